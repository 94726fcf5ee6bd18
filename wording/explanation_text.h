#pragma once

#include "fees/citation.h"
#include "wording/case_types.h"

#include <QList>
#include <QString>

namespace fees {
struct Explanation;
}

namespace explain {

// One piece of an explanation as the window lays it out.
struct ExplanationBlock {
    enum Kind { Heading, Text, Link };
    Kind kind = Text;
    QString text;             // the heading, the lines of text, or the citation as shown
    fees::Citation citation;  // Link only
};

// What the fee boxes of a calculator are called: one box (`whole`), or, for
// the agency limits, a box for each end of the range.
using FeeNames = wording::FeeBoxNames;

// The explanation of one result, formatted: the case type as the first
// heading, the input as read, the regulation's computation with its
// citations as links, the shown fee reconciled with the exact result, the
// halved fee of a case acceptance fee, and the fee in uppercase.
QList<ExplanationBlock> formatExplanation(const QString &caseType, const fees::Explanation &explanation,
                                          const FeeNames &names);

// What a sheet of an explanation says around its blocks: the title and the
// closing line after the document whose figures it follows, and the case
// type, which the sheet shows in place of the blocks' first heading.
struct SheetWords {
    QString title;     // "诉讼费计算明细" or "律师代理费计算明细"
    QString caseType;
    QString closing;
};
SheetWords sheetWords(const QString &caseType, fees::FeeDocument document);
// The words of the sheet of `explanation`: its document is the one its
// first step cites.
SheetWords sheetWords(const QString &caseType, const fees::Explanation &explanation);

// The blocks as plain text, citations in 【】, for copying as a whole.
QString plainText(const QList<ExplanationBlock> &blocks);

}  // namespace explain
