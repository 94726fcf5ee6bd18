/*
 * Flattens a sheet into plain text lines in a fixed order, sharing its case type and time lines
 * through two small helpers.
 */
#include "wording/sheet_lines.h"

namespace explain {

QString caseTypeLine(const QString &caseType) { return QStringLiteral("案件类型：%1").arg(caseType); }

QString madeLine(const QDateTime &made)
{
    // Month and day are unpadded, hour and minute have two digits: 9:05 reads 09:05.
    return QStringLiteral("制作时间：%1").arg(made.toString(QStringLiteral("yyyy年M月d日 HH:mm")));
}

QStringList sheetLines(const QList<ExplanationBlock> &blocks, const SheetWords &words, const QDateTime &made,
                       const QString &makerLine)
{
    QStringList lines{words.title};
    if (!words.caseType.isEmpty())
        lines << caseTypeLine(words.caseType);
    lines << madeLine(made);
    // The case type heading has its own line above.
    const bool caseHeading = !words.caseType.isEmpty() && !blocks.isEmpty()
                             && blocks.first().kind == ExplanationBlock::Heading;
    // Starting at 1 drops the first heading only when the case type line replaces it; otherwise
    // every block is kept.
    for (qsizetype i = caseHeading ? 1 : 0; i < blocks.size(); ++i) {
        const ExplanationBlock &block = blocks[i];
        if (block.kind == ExplanationBlock::Link)
            lines << QStringLiteral("【") + block.text + QStringLiteral("】");
        else if (block.kind == ExplanationBlock::Text)
            lines << block.text.split(u'\n');
        else
            lines << block.text;
    }
    lines << words.closing << makerLine;
    return lines;
}

}  // namespace explain
