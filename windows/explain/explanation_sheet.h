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
};

// The explanation as one document: the sheet that the window shows and that
// is printed, exported and pictured. It holds the title ("诉讼费计算明细" or
// "律师代理费计算明细", after the document the explanation cites), the case
// type, the time it was made, every block of the explanation, and a closing
// line naming the document the figures follow, with the maker line.
//
// Each citation is an anchor whose href is kCitationScheme and the index of
// its block in `blocks`; the brackets around it are plain text, so that the
// copied text reads "【第十三条第（一）项】".
std::unique_ptr<QTextDocument> buildSheet(const QList<ExplanationBlock> &blocks, const SheetFacts &facts);

inline constexpr char kCitationScheme[] = "citation";

// The file name a save dialog suggests, without suffix: the title and the
// amount ("诉讼费计算明细-150000"), or the title and the case type where no
// amount is read.
QString suggestedFileName(const QList<ExplanationBlock> &blocks, const SheetFacts &facts);

}  // namespace explain
