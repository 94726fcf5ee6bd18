#include "wording/case_types.h"

namespace wording {

const QList<CaseTypeEntry> &caseTypes()
{
    static const QList<CaseTypeEntry> entries = {
        {CaseType::Property, Calculator::Civil, QStringLiteral("财产案件")},
        {CaseType::NonProperty, Calculator::Civil, QStringLiteral("非财产案件")},
        {CaseType::Divorce, Calculator::Civil, QStringLiteral("离婚案件")},
        {CaseType::PersonalityRights, Calculator::Civil,
         QStringLiteral("姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件")},
        {CaseType::IntellectualProperty, Calculator::Civil, QStringLiteral("知识产权案件")},
        {CaseType::LabourDispute, Calculator::Civil, QStringLiteral("劳动争议案件")},
        {CaseType::JurisdictionObjection, Calculator::Civil, QStringLiteral("管辖权异议不成立")},
        {CaseType::AdministrativeTrademarkPatent, Calculator::Administrative, QStringLiteral("商标/专利/海事行政案件")},
        {CaseType::AdministrativeOther, Calculator::Administrative, QStringLiteral("其他行政案件")},
        {CaseType::Execution, Calculator::Application, QStringLiteral("财产案件执行")},
        {CaseType::ExecutionWithoutAmount, Calculator::Application, QStringLiteral("其他案件执行")},
        {CaseType::Preservation, Calculator::Application, QStringLiteral("申请保全")},
        {CaseType::PaymentOrder, Calculator::Application, QStringLiteral("申请支付令")},
        {CaseType::PublicSummons, Calculator::Application, QStringLiteral("申请公示催告")},
        {CaseType::ArbitralAward, Calculator::Application, QStringLiteral("申请撤销仲裁裁决或者认定仲裁协议效力")},
        {CaseType::Bankruptcy, Calculator::Application, QStringLiteral("破产案件")},
        {CaseType::MaritimeLiabilityFund, Calculator::Maritime, QStringLiteral("申请设立海事赔偿责任限制基金")},
        {CaseType::MaritimeInjunction, Calculator::Maritime, QStringLiteral("申请海事强制令")},
        {CaseType::MaritimeLienSummons, Calculator::Maritime, QStringLiteral("申请船舶优先权催告")},
        {CaseType::MaritimeClaimRegistration, Calculator::Maritime, QStringLiteral("申请海事债权登记")},
        {CaseType::MaritimeGeneralAverage, Calculator::Maritime, QStringLiteral("申请共同海损理算")},
        {CaseType::AgencyFee, Calculator::Agency, QStringLiteral("律师代理费")},
    };
    return entries;
}

const CaseTypeEntry &caseTypeEntry(CaseType type)
{
    // The table is in enumerator order.
    return caseTypes().at(static_cast<qsizetype>(type));
}

QString caseTypeText(CaseType type) { return caseTypeEntry(type).text; }

FeeBoxNames feeBoxNames(Calculator calculator)
{
    switch (calculator) {
    case Calculator::Civil:
    case Calculator::Administrative: return {QStringLiteral("案件受理费"), {}, {}};
    case Calculator::Application: return {QStringLiteral("申请费"), {}, {}};
    case Calculator::Maritime: return {QStringLiteral("保全费"), {}, {}};
    case Calculator::Agency: return {{}, QStringLiteral("代理费下限"), QStringLiteral("代理费上限")};
    }
    return {};
}

QStringList caseTypeTexts(Calculator calculator)
{
    QStringList texts;
    for (const CaseTypeEntry &entry : caseTypes()) {
        if (entry.calculator == calculator)
            texts << entry.text;
    }
    return texts;
}

}  // namespace wording
