#include "wording/sheet_lines.h"

#include "wording/sheet_text.h"

namespace explain {

bool citesLawyerStandard(const QList<ExplanationBlock> &blocks)
{
    for (const ExplanationBlock &block : blocks)
        if (block.kind == ExplanationBlock::Link)
            return block.citation.document == fees::FeeDocument::LawyerFeeStandard;
    return false;
}

QString caseTypeOf(const QList<ExplanationBlock> &blocks)
{
    return !blocks.isEmpty() && blocks.first().kind == ExplanationBlock::Heading ? blocks.first().text : QString();
}

QString sheetTitle(const QList<ExplanationBlock> &blocks)
{
    return citesLawyerStandard(blocks) ? QStringLiteral("律师代理费计算明细") : QStringLiteral("诉讼费计算明细");
}

QString sheetClosingLine(const QList<ExplanationBlock> &blocks)
{
    return citesLawyerStandard(blocks) ? wording::lawyerStandardClosingLine() : wording::measuresClosingLine();
}

QString caseTypeLine(const QString &caseType) { return QStringLiteral("案件类型：%1").arg(caseType); }

QString madeLine(const QDateTime &made)
{
    return QStringLiteral("制作时间：%1").arg(made.toString(QStringLiteral("yyyy年M月d日 HH:mm")));
}

QStringList sheetLines(const QList<ExplanationBlock> &blocks, const QDateTime &made, const QString &makerLine)
{
    QStringList lines{sheetTitle(blocks)};
    const QString caseType = caseTypeOf(blocks);
    if (!caseType.isEmpty())
        lines << caseTypeLine(caseType);
    lines << madeLine(made);
    // The case type heading has its own line above.
    for (qsizetype i = caseType.isEmpty() ? 0 : 1; i < blocks.size(); ++i) {
        const ExplanationBlock &block = blocks[i];
        if (block.kind == ExplanationBlock::Link)
            lines << QStringLiteral("【") + block.text + QStringLiteral("】");
        else if (block.kind == ExplanationBlock::Text)
            lines << block.text.split(u'\n');
        else
            lines << block.text;
    }
    lines << sheetClosingLine(blocks) << makerLine;
    return lines;
}

}  // namespace explain
