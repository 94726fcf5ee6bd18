/*
 * Gives the case types of the fee catalogue their list texts and the fee boxes their names. The
 * entry list is built once from the catalogue's rows, joining each type and calculator with its
 * text. Lookups by type index into that list, while lookups by calculator or by text scan it in
 * order.
 */
#include "wording/case_types.h"

namespace wording {
namespace {

// These strings are also what caseTypeOf() compares with, so changing one changes which text is
// accepted. Without a default label, a compiler's switch warnings can point out an enumerator that
// has no text.
QString listText(CaseType type)
{
    switch (type) {
    case CaseType::Property: return QStringLiteral("财产案件");
    case CaseType::NonProperty: return QStringLiteral("非财产案件");
    case CaseType::Divorce: return QStringLiteral("离婚案件");
    case CaseType::PersonalityRights: return QStringLiteral("姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件");
    case CaseType::IntellectualProperty: return QStringLiteral("知识产权案件");
    case CaseType::LabourDispute: return QStringLiteral("劳动争议案件");
    case CaseType::JurisdictionObjection: return QStringLiteral("管辖权异议不成立");
    case CaseType::AdministrativeTrademarkPatent: return QStringLiteral("商标/专利/海事行政案件");
    case CaseType::AdministrativeOther: return QStringLiteral("其他行政案件");
    case CaseType::Execution: return QStringLiteral("财产案件执行");
    case CaseType::ExecutionWithoutAmount: return QStringLiteral("其他案件执行");
    case CaseType::Preservation: return QStringLiteral("申请保全");
    case CaseType::PaymentOrder: return QStringLiteral("申请支付令");
    case CaseType::PublicSummons: return QStringLiteral("申请公示催告");
    case CaseType::ArbitralAward: return QStringLiteral("申请撤销仲裁裁决或者认定仲裁协议效力");
    case CaseType::Bankruptcy: return QStringLiteral("破产案件");
    case CaseType::MaritimeLiabilityFund: return QStringLiteral("申请设立海事赔偿责任限制基金");
    case CaseType::MaritimeInjunction: return QStringLiteral("申请海事强制令");
    case CaseType::MaritimeLienSummons: return QStringLiteral("申请船舶优先权催告");
    case CaseType::MaritimeClaimRegistration: return QStringLiteral("申请海事债权登记");
    case CaseType::MaritimeGeneralAverage: return QStringLiteral("申请共同海损理算");
    case CaseType::AgencyFee: return QStringLiteral("律师代理费");
    }
    return {};
}

}  // namespace

const QList<CaseTypeEntry> &caseTypes()
{
    static const QList<CaseTypeEntry> entries = [] {
        QList<CaseTypeEntry> list;
        // Rows are taken in catalogue order, with no sorting or filtering; caseTypeEntry() depends
        // on that, because it uses the enumerator's value as the index. Moving a catalogue row
        // without its enumerator would return another type's entry.
        for (const fees::CaseTypeRow &row : fees::CaseCatalogue())
            list.append({row.type, row.calculator, listText(row.type)});
        return list;
    }();
    return entries;
}

const CaseTypeEntry &caseTypeEntry(CaseType type)
{
    // The table is in enumerator order.
    return caseTypes().at(static_cast<qsizetype>(type));
}

QString caseTypeText(CaseType type) { return caseTypeEntry(type).text; }

// Either `whole` is filled or `low` and `high` are, never all three; an empty name means the box
// does not exist for that case.
FeeBoxNames feeBoxNames(fees::FeeBox box)
{
    switch (box) {
    case fees::FeeBox::AcceptanceFee: return {QStringLiteral("案件受理费"), {}, {}};
    case fees::FeeBox::ApplicationFee: return {QStringLiteral("申请费"), {}, {}};
    case fees::FeeBox::PreservationFee: return {QStringLiteral("保全费"), {}, {}};
    case fees::FeeBox::AgencyLimits: return {{}, QStringLiteral("代理费下限"), QStringLiteral("代理费上限")};
    }
    return {};
}

FeeBoxNames feeBoxNames(CaseType type) { return feeBoxNames(fees::CatalogueRow(type).feeBox); }

QStringList caseTypeTexts(Calculator calculator)
{
    QStringList texts;
    for (const CaseTypeEntry &entry : caseTypes()) {
        if (entry.calculator == calculator)
            texts << entry.text;
    }
    return texts;
}

// Compares the full text without trimming or short forms: “离婚” does not match “离婚案件”. A text from
// another calculator's list gives nullopt too.
std::optional<CaseType> caseTypeOf(const QString &text, Calculator calculator)
{
    for (const CaseTypeEntry &entry : caseTypes()) {
        if (entry.calculator == calculator && entry.text == text)
            return entry.type;
    }
    return std::nullopt;
}

}  // namespace wording
