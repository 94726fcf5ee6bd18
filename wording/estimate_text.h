#pragma once

#include "fees/estimate.h"
#include "wording/case_types.h"
#include "wording/explanation_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every sentence of the whole-lawsuit estimate (费用预估): its lines, totals,
// notes and the words of its window, once for the window, its sheet and
// quorvel-fees.
namespace wording {

// The civil list's entries and the estimate's case types, both ways.
CaseType caseTypeOf(fees::CivilCase type);
std::optional<fees::CivilCase> civilCaseOf(CaseType type);

// The case type whose calculator a line comes from, as its 计算明细 is headed:
// the civil entry, 申请保全, 财产案件执行 (其他案件执行 without an amount), 律师代理费.
CaseType lineCaseType(const fees::Estimate &estimate, const fees::EstimateLine &line);

QString estimateTitle();
QString estimateLineName(fees::EstimateLineKind kind);
QString estimatePathName(fees::EstimatePath path);
// "第十三条第（一）项": the article a line rests on.
QString estimateCitationText(const fees::EstimateLine &line);
// The amount a line is computed on ("1000000"), or that it reads none.
QString estimateBasisText(const fees::EstimateLine &line);
// An exact amount or range as the estimate writes it: "16837", "8418.5", "50 至 300".
QString estimateAmountText(const fees::ExactAmount &amount);
QString estimateFeeText(const fees::ExactRange &fee);
// The agency fee's limits: "下限 45250 元，上限 63250 元".
QString agencyLimitsText(const fees::ExactRange &fee);
// A line as one sentence of the sheet.
QString estimateLineSentence(const fees::EstimateLine &line);
// A total as one sentence: the path, the sum, the lines it adds and its 中文大写.
QString estimateTotalSentence(const fees::Estimate &estimate, const fees::EstimateTotal &total);
// The lines a total adds, by name: "一审案件受理费＋财产保全申请费".
QString estimatePartsText(const fees::EstimateTotal &total);

// Who pays in advance (第二十条), who bears the fees (第二十九条), the two
// halves stated on their own (第十五条, 第十六条), and what the totals leave out.
QString advancePaymentSentence();
QString feeBurdenSentence();
QString halvingsApartSentence();
QString totalsWithoutAgencySentence();
QString disputeAmountLine(const fees::Estimate &estimate);

// The sheet: its words (title, case type, closing line) and its blocks.
explain::SheetWords estimateSheetWords(const fees::Estimate &estimate);
QList<explain::ExplanationBlock> estimateBlocks(const fees::Estimate &estimate);

// The window's own words.
struct EstimateWindowTexts {
    QString caseType;       // "案件类型："
    QString amount;         // "争议金额："
    QString preserve;       // "财产保全"
    QString appeal;         // "上诉"
    QString execute;        // "申请执行"
    QString amountHint;     // what an optional amount field holds when empty
    QString judgment;       // the path ticks
    QString mediation;
    QString lines;          // the table of lines, for screen readers
    QString totals;
    QString notes;
    QStringList lineColumns;   // 费用项目, 金额（元）, 计算基数, 依据
    QStringList totalColumns;  // 结案方式, 合计（元）, 中文大写
    QString openLine;          // "计算明细…"
    QString print;
    QString exportPdf;
    QString copyPicture;
    QString savePicture;
    QString outputs;           // the tool bar, for screen readers
};
const EstimateWindowTexts &estimateWindowTexts();

}  // namespace wording

namespace wording {
// What the estimate window says when the printer took nothing.
QString printFailedTitle();
QString printFailedText(const QString &document);
}  // namespace wording

namespace wording {
// quorvel-fees --estimate: its refusals.
QString cliEstimateOnlyOptionText(const QString &option);
QString cliEstimateCivilOnlyText(const QString &typeCell);
}  // namespace wording
