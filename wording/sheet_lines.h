#pragma once

#include "wording/explanation_text.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace explain {

// Whether an explanation follows the lawyer fee standard rather than the
// litigation fee measures: its citations say so.
bool citesLawyerStandard(const QList<ExplanationBlock> &blocks);

// The case type an explanation opens with, as its first heading; empty when
// it opens otherwise.
QString caseTypeOf(const QList<ExplanationBlock> &blocks);

// The sheet's title ("诉讼费计算明细" or "律师代理费计算明细") and its closing
// line, after the document the explanation cites.
QString sheetTitle(const QList<ExplanationBlock> &blocks);
QString sheetClosingLine(const QList<ExplanationBlock> &blocks);

// The lines under the title: the case type, and when the sheet was made.
QString caseTypeLine(const QString &caseType);
QString madeLine(const QDateTime &made);

// The whole sheet as lines of plain text, in the order the sheet lays them
// out and as its text reads when copied: the title, the case type, the time
// it was made, every block (citations in 【】), the closing line and the
// maker line.
QStringList sheetLines(const QList<ExplanationBlock> &blocks, const QDateTime &made, const QString &makerLine);

}  // namespace explain
