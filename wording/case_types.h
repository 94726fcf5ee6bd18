#pragma once

#include "fees/case_catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wording {

// The case types and their calculators are the catalogue's; the wording
// gives each its list text and each fee box its name.
using CaseType = fees::CaseType;
using Calculator = fees::Calculator;

struct CaseTypeEntry {
    CaseType type;
    Calculator calculator;
    QString text;  // the list entry, the key the window dispatches on
};

// What a fee box is called, as its label says: one box, or a box for each
// end of the agency fee's range.
struct FeeBoxNames {
    QString whole;
    QString low;
    QString high;
};
FeeBoxNames feeBoxNames(fees::FeeBox box);
// The names of the box `type` fills.
FeeBoxNames feeBoxNames(CaseType type);

// Every case type, in the order of the court window's lists, then 律师代理费.
const QList<CaseTypeEntry> &caseTypes();
const CaseTypeEntry &caseTypeEntry(CaseType type);
QString caseTypeText(CaseType type);
// One calculator's list, in its order.
QStringList caseTypeTexts(Calculator calculator);
// The entry of `calculator`'s list whose text is exactly `text`; none for a
// text that matches no entry of that list.
std::optional<CaseType> caseTypeOf(const QString &text, Calculator calculator);

}  // namespace wording
