#pragma once

#include "wording/case_types.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace sheets {

// How a cell named its case type.
enum class TypeMatch {
    Entry,      // a list entry, as the windows have it
    Alias,      // a short name that stands for one entry only ("离婚", "支付令")
    Cause,      // a cause of action (案由) whose fee follows one entry ("信用卡纠纷": 财产案件)
    Ambiguous,  // a short name of more than one entry ("执行")
    Unknown,    // none of these
};

struct TypeReading {
    std::optional<wording::CaseType> type;
    TypeMatch match = TypeMatch::Unknown;
    // Ambiguous: the entries the name could mean.
    QList<wording::CaseType> candidates;
};

// The case type a cell names. A cause of action is taken only where its fee
// cannot be mistaken: a claim for money under a contract, a loan, a card or
// for damages is a property case (第十三条第（一）项); divorce, personality
// rights, intellectual property and labour causes follow their own entries.
// Any other cause is refused, since the cause alone does not say whether
// the claim is for property.
TypeReading readCaseType(QStringView cell);

}  // namespace sheets
