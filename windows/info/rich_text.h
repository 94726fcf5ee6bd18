#pragma once

class QString;
class QTextDocument;

namespace rtf {
struct Document;
}

namespace info {

// Appends the paragraphs and runs of `source` to `target` as text blocks, with
// bold, italic and point size per run; the family is the document's default font.
void fillTextDocument(QTextDocument &target, const rtf::Document &source);

// Reads an RTF file (usually a resource) into `target`; leaves it empty if
// the file cannot be read.
void loadRichText(QTextDocument &target, const QString &path);

}  // namespace info
