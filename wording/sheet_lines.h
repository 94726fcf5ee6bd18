#pragma once

#include "wording/explanation_text.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace explain {

// The lines under the sheet's title: the case type, and when it was made.
QString caseTypeLine(const QString &caseType);
QString madeLine(const QDateTime &made);

// The whole sheet as lines of plain text, in the order the sheet lays them
// out and as its text reads when copied: the title, the case type, the time
// it was made, every block (citations in 【】), the closing line and the
// maker line.
QStringList sheetLines(const QList<ExplanationBlock> &blocks, const SheetWords &words, const QDateTime &made,
                       const QString &makerLine);

}  // namespace explain
