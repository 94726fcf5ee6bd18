#pragma once

#include "fees/citation.h"

#include <string_view>

namespace fees {

// The fees that are fixed texts, whatever the amount.
enum class FixedFee {
    NonProperty,                     // 其他非财产案件 "50--100"
    IntellectualPropertyNoAmount,    // "500--1000"
    LabourDispute,                   // "10"
    JurisdictionObjection,           // 管辖权异议不成立 "50--100"
    AdministrativeTrademarkPatent,   // 商标/专利/海事行政案件 "100"
    AdministrativeOther,             // 其他行政案件 "50"
    ExecutionWithoutAmount,          // 其他案件执行 "50--500"
    PublicSummons,                   // 申请公示催告 "100"
    ArbitralAward,                   // 申请撤销仲裁裁决或者认定仲裁协议效力 "400"
    MaritimeLiabilityFund,           // "1000--10000"
    MaritimeInjunction,              // "1000--5000"
    MaritimeLienSummons,             // "1000--5000"
    MaritimeClaimRegistration,       // "1000"
    MaritimeGeneralAverage,          // "1000"
};

// What kind of fee a fixed fee is, for the halving rules: case acceptance
// fees are halved by 第十五条, 第十六条 and 第十八条; application fees are not.
enum class FeeKind { AcceptanceFee, JurisdictionObjection, ApplicationFee };

struct FixedFeeEntry {
    Citation citation;
    std::string_view rule;  // the document's own words
    long long low = 0;
    long long high = 0;
    std::string_view text;  // as the calculator writes it into the fee box
    FeeKind kind = FeeKind::AcceptanceFee;
    // The per-case range is one that the provinces fix within (第十三条第二款).
    bool provincialRange = false;
};

FixedFeeEntry FixedFeeData(FixedFee fee);

// The text a calculator writes into the fee box.
std::string_view FixedFeeText(FixedFee fee);

}  // namespace fees
