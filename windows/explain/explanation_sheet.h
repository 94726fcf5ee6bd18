#pragma once

#include "wording/explanation_text.h"
#include "wording/sheet_lines.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QTextDocument;

namespace explain {

// What heads and names a sheet besides the explanation itself.
struct SheetFacts {
    QString amount;   // the amount as read, as the window writes it back; empty where none is read
    QDateTime made;   // when the explanation was made
    SheetWords words;  // title, case type and closing line
};

// The explanation as one document: the sheet that the window shows and that
// is printed, exported and pictured. It holds the facts' title, case type
// and the time it was made, every block of the explanation (its first, the
// case type as a heading, is shown as "案件类型：" instead), and the facts'
// closing line, with the maker line.
//
// Each citation is an anchor whose href is kCitationScheme and the index of
// its block in `blocks`; the brackets around it are plain text, so that the
// copied text reads "【第十三条第（一）项】".
std::unique_ptr<QTextDocument> buildSheet(const QList<ExplanationBlock> &blocks, const SheetFacts &facts);

inline constexpr char kCitationScheme[] = "citation";

// The words of a sheet of blocks held without their explanation: the case
// type of their first heading, the document of their first citation.
SheetWords sheetWordsOf(const QList<ExplanationBlock> &blocks);

// The file name every output of a sheet suggests, without suffix: the title
// and the amount ("诉讼费计算明细-150000"), or the title and the case type
// where no amount is read.
QString suggestedFileName(const SheetFacts &facts);

}  // namespace explain
