/*
 * Reads a cell's text as a case type in three tries, strictest first: the entry texts of
 * wording::caseTypes(), a table of short names, then rules on how a cause is worded. The first try
 * that answers ends the reading, and the result records which try it was. Both tables are built on
 * first use and only read afterwards.
 */
#include "sheets/case_type_reading.h"

#include <QList>
#include <QString>

namespace sheets {
namespace {

using wording::CaseType;

struct Name {
    const char16_t *text;
    QList<CaseType> types;  // more than one: the name is ambiguous
};

// Short names, each of one entry only, and the short names that are not.
const QList<Name> &shortNames()
{
    static const QList<Name> names = {
        {u"财产", {CaseType::Property}},
        {u"非财产", {CaseType::NonProperty}},
        {u"离婚", {CaseType::Divorce}},
        {u"人格权", {CaseType::PersonalityRights}},
        {u"人格权案件", {CaseType::PersonalityRights}},
        {u"知识产权", {CaseType::IntellectualProperty}},
        {u"劳动争议", {CaseType::LabourDispute}},
        {u"管辖权异议", {CaseType::JurisdictionObjection}},
        {u"其他行政", {CaseType::AdministrativeOther}},
        {u"行政", {CaseType::AdministrativeOther}},
        {u"保全", {CaseType::Preservation}},
        {u"财产保全", {CaseType::Preservation}},
        {u"支付令", {CaseType::PaymentOrder}},
        {u"公示催告", {CaseType::PublicSummons}},
        {u"破产", {CaseType::Bankruptcy}},
        {u"代理费", {CaseType::AgencyFee}},
        {u"律师费", {CaseType::AgencyFee}},
        {u"执行", {CaseType::Execution, CaseType::ExecutionWithoutAmount}},
        {u"申请执行", {CaseType::Execution, CaseType::ExecutionWithoutAmount}},
        {u"海事", {CaseType::MaritimeLiabilityFund, CaseType::MaritimeInjunction, CaseType::MaritimeLienSummons,
                   CaseType::MaritimeClaimRegistration, CaseType::MaritimeGeneralAverage}},
    };
    return names;
}

struct CauseRule {
    const char16_t *part;
    bool suffix;  // the cause ends with `part`; else contains it
    CaseType type;
};

// Checked in order: the first that fits decides.
const QList<CauseRule> &causeRules()
{
    // Order matters where two rules fit: 劳动合同纠纷 also ends with 合同纠纷, and 专利权转让合同纠纷 contains 专利, so
    // both would become Property if the general endings at the bottom came first.
    static const QList<CauseRule> rules = {
        {u"离婚", false, CaseType::Divorce},
        {u"劳动争议", false, CaseType::LabourDispute},
        {u"劳动合同纠纷", true, CaseType::LabourDispute},
        {u"姓名权纠纷", true, CaseType::PersonalityRights},
        {u"名称权纠纷", true, CaseType::PersonalityRights},
        {u"肖像权纠纷", true, CaseType::PersonalityRights},
        {u"名誉权纠纷", true, CaseType::PersonalityRights},
        {u"荣誉权纠纷", true, CaseType::PersonalityRights},
        {u"人格权纠纷", true, CaseType::PersonalityRights},
        {u"著作权", false, CaseType::IntellectualProperty},
        {u"商标", false, CaseType::IntellectualProperty},
        {u"专利", false, CaseType::IntellectualProperty},
        {u"知识产权", false, CaseType::IntellectualProperty},
        {u"合同纠纷", true, CaseType::Property},
        {u"借贷纠纷", true, CaseType::Property},
        {u"借款纠纷", true, CaseType::Property},
        {u"信用卡纠纷", true, CaseType::Property},
        {u"追偿权纠纷", true, CaseType::Property},
        {u"损害赔偿纠纷", true, CaseType::Property},
        {u"责任纠纷", true, CaseType::Property},
    };
    return rules;
}

}  // namespace

TypeReading readCaseType(QStringView cell)
{
    // Only the ends are trimmed; a space inside a name stays and defeats the exact comparisons
    // below.
    const QString text = cell.trimmed().toString();
    for (const wording::CaseTypeEntry &entry : wording::caseTypes()) {
        if (text == entry.text)
            return {entry.type, TypeMatch::Entry, {}};
    }
    for (const Name &name : shortNames()) {
        // The whole text must match, so 财产 does not catch 财产保全 and the order of the short names is
        // free.
        if (text != QStringView(name.text))
            continue;
        if (name.types.size() == 1)
            return {name.types.first(), TypeMatch::Alias, {}};
        // No type is chosen here: 执行 hands back both execution types as candidates, and the cause
        // rules are not tried.
        return {std::nullopt, TypeMatch::Ambiguous, name.types};
    }
    // This gate keeps the loose "contains" rules off text that is not worded as a dispute: 商标注册
    // contains 商标 but passes neither test, so no rule sees it.
    if (text.endsWith(QStringLiteral("纠纷")) || text.contains(QStringLiteral("争议"))) {
        for (const CauseRule &rule : causeRules()) {
            const QStringView part(rule.part);
            if (rule.suffix ? text.endsWith(part) : text.contains(part))
                return {rule.type, TypeMatch::Cause, {}};
        }
    }
    // Also reached by a dispute that no rule fits, such as 相邻关系纠纷, rather than defaulting to
    // Property.
    return {std::nullopt, TypeMatch::Unknown, {}};
}

}  // namespace sheets
