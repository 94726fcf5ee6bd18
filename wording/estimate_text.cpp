#include "wording/estimate_text.h"

#include "wording/sheet_text.h"

#include "fees/citation.h"
#include "fees/exact_amount.h"

namespace wording {
namespace {

using fees::EstimateLineKind;

QString qs(const std::string &text) { return QString::fromStdString(text); }

const struct {
    fees::CivilCase civil;
    CaseType type;
} kCivilTypes[] = {
    {fees::CivilCase::Property, CaseType::Property},
    {fees::CivilCase::NonProperty, CaseType::NonProperty},
    {fees::CivilCase::Divorce, CaseType::Divorce},
    {fees::CivilCase::PersonalityRights, CaseType::PersonalityRights},
    {fees::CivilCase::IntellectualProperty, CaseType::IntellectualProperty},
    {fees::CivilCase::LabourDispute, CaseType::LabourDispute},
    {fees::CivilCase::JurisdictionObjection, CaseType::JurisdictionObjection},
};

bool isHalf(EstimateLineKind kind)
{
    return kind == EstimateLineKind::Mediation || kind == EstimateLineKind::SimpleProcedure;
}

explain::ExplanationBlock heading(const QString &text) { return {explain::ExplanationBlock::Heading, text, {}}; }
explain::ExplanationBlock text(const QString &text) { return {explain::ExplanationBlock::Text, text, {}}; }

}  // namespace

CaseType caseTypeOf(fees::CivilCase type)
{
    for (const auto &entry : kCivilTypes) {
        if (entry.civil == type)
            return entry.type;
    }
    return CaseType::Property;
}

std::optional<fees::CivilCase> civilCaseOf(CaseType type)
{
    for (const auto &entry : kCivilTypes) {
        if (entry.type == type)
            return entry.civil;
    }
    return std::nullopt;
}

CaseType lineCaseType(const fees::Estimate &estimate, const fees::EstimateLine &line)
{
    switch (line.kind) {
    case EstimateLineKind::Preservation: return CaseType::Preservation;
    case EstimateLineKind::Execution: return line.amount ? CaseType::Execution : CaseType::ExecutionWithoutAmount;
    case EstimateLineKind::AgencyFee: return CaseType::AgencyFee;
    default: return caseTypeOf(estimate.type);
    }
}

QString estimateTitle() { return QStringLiteral("费用预估"); }

QString estimateLineName(EstimateLineKind kind)
{
    switch (kind) {
    case EstimateLineKind::FirstInstance: return QStringLiteral("一审案件受理费");
    case EstimateLineKind::Mediation: return QStringLiteral("一审案件受理费（调解或撤诉结案）");
    case EstimateLineKind::SimpleProcedure: return QStringLiteral("一审案件受理费（适用简易程序）");
    case EstimateLineKind::Preservation: return QStringLiteral("财产保全申请费");
    case EstimateLineKind::Appeal: return QStringLiteral("二审案件受理费");
    case EstimateLineKind::Execution: return QStringLiteral("申请执行费");
    case EstimateLineKind::AgencyFee: return QStringLiteral("律师代理费");
    }
    return {};
}

QString estimatePathName(fees::EstimatePath path)
{
    switch (path) {
    case fees::EstimatePath::Judgment: return QStringLiteral("一审判决结案");
    case fees::EstimatePath::Mediation: return QStringLiteral("调解或撤诉结案");
    case fees::EstimatePath::Appeal: return QStringLiteral("一审判决后上诉");
    case fees::EstimatePath::Execution: return QStringLiteral("判决后申请执行");
    }
    return {};
}

QString estimateCitationText(const fees::EstimateLine &line) { return qs(fees::CitationText(line.citation)); }

QString estimateBasisText(const fees::EstimateLine &line)
{
    if (!line.amount)
        return QStringLiteral("不涉及金额");
    return QStringLiteral("%1 元").arg(QString::fromStdString(*line.amount));
}

QString estimateAmountText(const fees::ExactAmount &amount) { return qs(amount.Text()); }

QString estimateFeeText(const fees::ExactRange &fee)
{
    if (fee.low == fee.high)
        return estimateAmountText(fee.low);
    return QStringLiteral("%1 至 %2").arg(estimateAmountText(fee.low), estimateAmountText(fee.high));
}

QString agencyLimitsText(const fees::ExactRange &fee)
{
    return QStringLiteral("下限 %1 元，上限 %2 元").arg(estimateAmountText(fee.low), estimateAmountText(fee.high));
}

QString estimateLineSentence(const fees::EstimateLine &line)
{
    const QString name = estimateLineName(line.kind);
    const QString article = estimateCitationText(line);
    const QString fee = estimateFeeText(line.fee);
    if (isHalf(line.kind))
        return QStringLiteral("%1：依%2减半，为 %3 元。").arg(name, article, fee);
    if (line.kind == EstimateLineKind::AgencyFee) {
        return QStringLiteral("%1：按 %2 元计，依《律师服务收费临时标准》%3，%4。")
            .arg(name, QString::fromStdString(line.amount.value_or("0")), article, agencyLimitsText(line.fee));
    }
    if (line.kind == EstimateLineKind::Execution) {
        if (!line.amount)
            return QStringLiteral("%1：没有执行金额，依%2为 %3 元，执行后交纳。").arg(name, article, fee);
        return QStringLiteral("%1：按 %2 元计，依%3为 %4 元，执行后交纳。")
            .arg(name, QString::fromStdString(*line.amount), article, fee);
    }
    if (!line.amount)
        return QStringLiteral("%1：依%2为 %3 元。").arg(name, article, fee);
    return QStringLiteral("%1：按 %2 元计，依%3为 %4 元。").arg(name, QString::fromStdString(*line.amount), article, fee);
}

QString estimatePartsText(const fees::EstimateTotal &total)
{
    QStringList names;
    for (EstimateLineKind kind : total.parts)
        names << estimateLineName(kind);
    return names.join(QStringLiteral("＋"));
}

QString estimateTotalSentence(const fees::Estimate &, const fees::EstimateTotal &total)
{
    const QString upper = total.uppercase ? QString::fromStdString(*total.uppercase) : QString();
    if (upper.isEmpty()) {
        return QStringLiteral("%1：合计 %2 元（%3）。")
            .arg(estimatePathName(total.path), estimateFeeText(total.fee), estimatePartsText(total));
    }
    return QStringLiteral("%1：合计 %2 元（%3），大写%4。")
        .arg(estimatePathName(total.path), estimateFeeText(total.fee), estimatePartsText(total), upper);
}

QString advancePaymentSentence()
{
    return QStringLiteral("由谁预交：《诉讼费用交纳办法》第二十条规定，“案件受理费由原告、有独立请求权的第三人、上诉人预交。”"
                          "“申请费由申请人预交。”其中“执行申请费执行后交纳”。");
}

QString feeBurdenSentence()
{
    return QStringLiteral("由谁负担：第二十九条规定，“诉讼费用由败诉方负担，胜诉方自愿承担的除外。”"
                          "“部分胜诉、部分败诉的，人民法院根据案件的具体情况决定当事人各自负担的诉讼费用数额。”");
}

QString halvingsApartSentence()
{
    return QStringLiteral("第十五条规定“以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费。”"
                          "第十六条规定“适用简易程序审理的案件减半交纳案件受理费。”"
                          "两处减半各自单独列出，本表不将两者相加。");
}

QString totalsWithoutAgencySentence()
{
    return QStringLiteral("以上合计只含人民法院收取的诉讼费用，不含律师代理费。");
}

QString disputeAmountLine(const fees::Estimate &estimate)
{
    if (!estimate.amount)
        return QStringLiteral("争议金额：不涉及金额");
    return QStringLiteral("争议金额：%1 元").arg(QString::fromStdString(*estimate.amount));
}

explain::SheetWords estimateSheetWords(const fees::Estimate &estimate)
{
    return {estimateTitle(), caseTypeText(caseTypeOf(estimate.type)), measuresClosingLine()};
}

QList<explain::ExplanationBlock> estimateBlocks(const fees::Estimate &estimate)
{
    QList<explain::ExplanationBlock> blocks{heading(caseTypeText(caseTypeOf(estimate.type))),
                                            text(disputeAmountLine(estimate)), heading(QStringLiteral("各项费用"))};
    bool halves = false;
    bool agency = false;
    for (const fees::EstimateLine &line : estimate.lines) {
        blocks << text(estimateLineSentence(line));
        halves = halves || isHalf(line.kind);
        agency = agency || line.kind == EstimateLineKind::AgencyFee;
    }
    if (!estimate.totals.empty()) {
        blocks << heading(QStringLiteral("合计"));
        for (const fees::EstimateTotal &total : estimate.totals)
            blocks << text(estimateTotalSentence(estimate, total));
    }
    blocks << heading(QStringLiteral("说明")) << text(advancePaymentSentence()) << text(feeBurdenSentence());
    if (halves)
        blocks << text(halvingsApartSentence());
    if (agency)
        blocks << text(totalsWithoutAgencySentence()) << text(lawyerStandardClosingLine());
    return blocks;
}

const EstimateWindowTexts &estimateWindowTexts()
{
    static const EstimateWindowTexts texts{
        QStringLiteral("案件类型："),
        QStringLiteral("争议金额："),
        QStringLiteral("财产保全"),
        QStringLiteral("上诉"),
        QStringLiteral("申请执行"),
        QStringLiteral("同争议金额"),
        QStringLiteral("一审判决结案"),
        QStringLiteral("调解或撤诉结案"),
        QStringLiteral("各项费用"),
        QStringLiteral("合计"),
        QStringLiteral("说明"),
        {QStringLiteral("费用项目"), QStringLiteral("金额（元）"), QStringLiteral("计算基数"), QStringLiteral("依据")},
        {QStringLiteral("结案方式"), QStringLiteral("合计（元）"), QStringLiteral("中文大写")},
        QStringLiteral("计算明细…"),
        QStringLiteral("打印…"),
        QStringLiteral("导出 PDF…"),
        QStringLiteral("复制为图片"),
        QStringLiteral("保存图片…"),
        QStringLiteral("输出"),
    };
    return texts;
}

}  // namespace wording

namespace wording {
QString printFailedTitle() { return QStringLiteral("无法打印"); }
QString printFailedText(const QString &document)
{
    return QStringLiteral("无法打印“%1”：打印机没有接受这份文档。").arg(document);
}
}  // namespace wording

namespace wording {
QString cliEstimateOnlyOptionText(const QString &option)
{
    return QStringLiteral("选项“%1”只用于费用预估（--estimate）。").arg(option);
}

QString cliEstimateCivilOnlyText(const QString &typeCell)
{
    return QStringLiteral("费用预估只算民事案件：“%1”不在“民 事”的案件类型之列。").arg(typeCell);
}
}  // namespace wording
