#pragma once

class QString;
class QTextDocument;

namespace rtf {
struct Document;
}

namespace info {

// Replaces the content of `target` with the paragraphs of `source` as text
// blocks, with bold, italic and point size per run. The family is the
// document's default font; its style and size become those of most runs.
void fillTextDocument(QTextDocument &target, const rtf::Document &source);

// Reads an RTF file (usually a resource) into `target`; leaves it empty if
// the file cannot be read.
void loadRichText(QTextDocument &target, const QString &path);

}  // namespace info
