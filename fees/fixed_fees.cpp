/*
 * Gives the amounts, legal source and wording of each court fee that does not depend on a sum in
 * dispute, and its fee-box text. A switch holds one entry per fee; the text is built from the
 * entry's low and high, so the two cannot disagree. The first request for a text builds them all,
 * using the enum's values as array indexes, and later requests only look one up.
 */
#include "fees/fixed_fees.h"

#include <array>
#include <string>

namespace fees {
namespace {

constexpr FeeKind kAcceptance = FeeKind::AcceptanceFee;
constexpr FeeKind kApplication = FeeKind::ApplicationFee;
// The last enumerator's value 13 plus one gives 14; a fee added after MaritimeGeneralAverage must
// replace it here, or its text would lie past the end of the array.
constexpr std::size_t kFixedFeeCount = static_cast<std::size_t>(FixedFee::MaritimeGeneralAverage) + 1;

}  // namespace

FixedFeeEntry FixedFeeData(FixedFee fee)
{
    switch (fee) {
    case FixedFee::NonProperty:
        return {Measures("第十三条", "（二）"), "其他非财产案件每件交纳50元至100元", 50, 100, kAcceptance, true};
    case FixedFee::IntellectualPropertyNoAmount:
        return {Measures("第十三条", "（三）"), "知识产权民事案件，没有争议金额或者价额的，每件交纳500元至1000元", 500,
                1000, kAcceptance, true};
    case FixedFee::LabourDispute:
        return {Measures("第十三条", "（四）"), "劳动争议案件每件交纳10元", 10, 10, kAcceptance, false};
    case FixedFee::JurisdictionObjection:
        return {Measures("第十三条", "（六）"), "当事人提出案件管辖权异议，异议不成立的，每件交纳50元至100元", 50, 100,
                FeeKind::JurisdictionObjection, true};
    case FixedFee::AdministrativeTrademarkPatent:
        return {Measures("第十三条", "（五）"), "商标、专利、海事行政案件每件交纳100元", 100, 100, kAcceptance,
                false};
    case FixedFee::AdministrativeOther:
        return {Measures("第十三条", "（五）"), "其他行政案件每件交纳50元", 50, 50, kAcceptance, false};
    // The last field stays false although 50 and 500 differ: it marks ranges under 第十三条 only, so
    // it cannot be derived from low and high.
    case FixedFee::ExecutionWithoutAmount:
        return {Measures("第十四条", "（一）"), "没有执行金额或者价额的，每件交纳50元至500元", 50, 500,
                kApplication, false};
    case FixedFee::PublicSummons:
        return {Measures("第十四条", "（四）"), "依法申请公示催告的，每件交纳100元", 100, 100, kApplication, false};
    case FixedFee::ArbitralAward:
        return {Measures("第十四条", "（五）"), "申请撤销仲裁裁决或者认定仲裁协议效力的，每件交纳400元", 400, 400,
                kApplication, false};
    case FixedFee::MaritimeLiabilityFund:
        return {Measures("第十四条", "（七）"), "申请设立海事赔偿责任限制基金的，每件交纳1000元至1万元", 1000, 10000,
                kApplication, false};
    case FixedFee::MaritimeInjunction:
        return {Measures("第十四条", "（七）"), "申请海事强制令的，每件交纳1000元至5000元", 1000, 5000,
                kApplication, false};
    case FixedFee::MaritimeLienSummons:
        return {Measures("第十四条", "（七）"), "申请船舶优先权催告的，每件交纳1000元至5000元", 1000, 5000,
                kApplication, false};
    case FixedFee::MaritimeClaimRegistration:
        return {Measures("第十四条", "（七）"), "申请海事债权登记的，每件交纳1000元", 1000, 1000, kApplication,
                false};
    case FixedFee::MaritimeGeneralAverage:
        return {Measures("第十四条", "（七）"), "申请共同海损理算的，每件交纳1000元", 1000, 1000, kApplication,
                false};
    }
    // Reached only for a value that is no enumerator; the entry then has zero fees and an empty
    // rule.
    return {};
}

std::string_view FixedFeeText(FixedFee fee)
{
    // Written once per fee, kept for the program's life.
    static const std::array<std::string, kFixedFeeCount> texts = [] {
        std::array<std::string, kFixedFeeCount> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const FixedFeeEntry entry = FixedFeeData(static_cast<FixedFee>(i));
            all[i] = std::to_string(entry.low);
            // Equal ends give one number, 10 and 10 "10"; 50 and 100 give "50--100".
            if (entry.high != entry.low)
                all[i] += "--" + std::to_string(entry.high);
        }
        return all;
    }();
    return texts[static_cast<std::size_t>(fee)];
}

}  // namespace fees
