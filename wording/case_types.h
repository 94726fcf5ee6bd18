#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace wording {

// Every fee the calculators compute: one for each entry of the court fee
// window's four case-type lists, and the agency fee.
enum class CaseType {
    Property,
    NonProperty,
    Divorce,
    PersonalityRights,
    IntellectualProperty,
    LabourDispute,
    JurisdictionObjection,
    AdministrativeTrademarkPatent,
    AdministrativeOther,
    Execution,
    ExecutionWithoutAmount,
    Preservation,
    PaymentOrder,
    PublicSummons,
    ArbitralAward,
    Bankruptcy,
    MaritimeLiabilityFund,
    MaritimeInjunction,
    MaritimeLienSummons,
    MaritimeClaimRegistration,
    MaritimeGeneralAverage,
    AgencyFee,
};

// The calculator a case type belongs to: a tab of the court fee window, or
// the agency fee window.
enum class Calculator { Civil, Administrative, Application, Maritime, Agency };

struct CaseTypeEntry {
    CaseType type;
    Calculator calculator;
    QString text;  // the list entry, the key the window dispatches on
};

// What a calculator's fee boxes are called, as their labels say: one box,
// or a box for each end of the agency fee's range.
struct FeeBoxNames {
    QString whole;
    QString low;
    QString high;
};
FeeBoxNames feeBoxNames(Calculator calculator);

// Every case type, in the order of the court window's lists, then 律师代理费.
const QList<CaseTypeEntry> &caseTypes();
const CaseTypeEntry &caseTypeEntry(CaseType type);
QString caseTypeText(CaseType type);
// One calculator's list, in its order.
QStringList caseTypeTexts(Calculator calculator);

}  // namespace wording
