#pragma once

#include <string>
#include <vector>

namespace rtf {

constexpr int kDefaultHalfPoints = 24;  // 12 pt, what \plain gives

// What the reader keeps of a rich-text document: paragraphs of uniformly
// formatted runs. Text is UTF-8; a tab is '\t' and a line break inside a
// paragraph (\line) is U+2028, the line separator.
struct Run {
    std::string text;
    bool bold = false;
    bool italic = false;
    int halfPoints = kDefaultHalfPoints;  // font size in half-points, as \fs gives it
};

struct Paragraph {
    std::vector<Run> runs;
    bool ended = false;  // closed by \par; only the last paragraph can be open
};

struct Document {
    std::vector<Paragraph> paragraphs;
};

// The text alone: every ended paragraph followed by '\n', line breaks as '\n'.
std::string PlainText(const Document &document);

}  // namespace rtf
