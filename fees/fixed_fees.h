#pragma once

#include "fees/citation.h"

#include <string_view>

namespace fees {

// The fees that are fixed, whatever the amount; each one's fee and words are
// in FixedFeeData (fixed_fees.cpp).
enum class FixedFee {
    NonProperty,                     // 其他非财产案件
    IntellectualPropertyNoAmount,
    LabourDispute,
    JurisdictionObjection,           // 管辖权异议不成立
    AdministrativeTrademarkPatent,   // 商标/专利/海事行政案件
    AdministrativeOther,             // 其他行政案件
    ExecutionWithoutAmount,          // 其他案件执行
    PublicSummons,                   // 申请公示催告
    ArbitralAward,                   // 申请撤销仲裁裁决或者认定仲裁协议效力
    MaritimeLiabilityFund,
    MaritimeInjunction,
    MaritimeLienSummons,
    MaritimeClaimRegistration,
    MaritimeGeneralAverage,
};

// What kind of fee a fixed fee is, for the halving rules: case acceptance
// fees are halved by 第十五条, 第十六条 and 第十八条; application fees are not.
enum class FeeKind { AcceptanceFee, JurisdictionObjection, ApplicationFee };

struct FixedFeeEntry {
    Citation citation;
    std::string_view rule;  // the document's own words
    long long low = 0;
    long long high = 0;
    FeeKind kind = FeeKind::AcceptanceFee;
    // The per-case range is one that the provinces fix within (第十三条第二款).
    bool provincialRange = false;
};

FixedFeeEntry FixedFeeData(FixedFee fee);

// The text a calculator writes into the fee box, from the entry's low and
// high: "10" for a single fee, "50--100" (no blanks) for a range.
std::string_view FixedFeeText(FixedFee fee);

}  // namespace fees
