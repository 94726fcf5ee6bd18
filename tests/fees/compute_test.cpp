#include "fees/compute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fees_test {
namespace {

using fees::Box;
using fees::CaseType;

struct WriteCase {
    CaseType type;
    std::string typed;
    // Each write as "box:text", in order; a box emptied is "box:".
    std::vector<std::string> writes;
};

std::string BoxName(Box box)
{
    switch (box) {
    case Box::Amount: return "amount";
    case Box::Fee: return "fee";
    case Box::FeeHigh: return "high";
    case Box::FeeLow: return "low";
    }
    return "?";
}

// What a calculator writes, and in which order, for the cases its windows
// are known by.
const WriteCase kWriteCases[] = {
    {CaseType::Property, "10,000", {"amount:10", "fee:50"}},
    {CaseType::Property, "150000", {"amount:150000", "fee:3300"}},
    {CaseType::Divorce, "", {"amount:0", "fee:50-- 300"}},
    {CaseType::Divorce, "300000", {"amount:300000", "fee:550-- 800"}},
    {CaseType::PersonalityRights, "150000", {"amount:150000", "fee:850-- 1250"}},
    {CaseType::NonProperty, "123", {"amount:", "fee:50--100"}},
    {CaseType::IntellectualProperty, "0", {"amount:", "fee:500--1000"}},
    {CaseType::IntellectualProperty, "abc", {"amount:", "fee:500--1000"}},
    {CaseType::IntellectualProperty, "20000", {"amount:20000", "fee:300"}},
    {CaseType::LabourDispute, "5000", {"fee:10"}},
    {CaseType::JurisdictionObjection, "5000", {"fee:50--100"}},
    {CaseType::AdministrativeOther, "5000", {"fee:50"}},
    {CaseType::AdministrativeTrademarkPatent, "", {"fee:100"}},
    {CaseType::Execution, "10300", {"amount:10300", "fee:54"}},
    {CaseType::ExecutionWithoutAmount, "7", {"fee:50--500"}},
    {CaseType::Preservation, "1000000", {"amount:1000000", "fee:5000"}},
    {CaseType::PaymentOrder, "10000", {"amount:10000", "fee:17"}},
    {CaseType::PublicSummons, "", {"fee:100"}},
    {CaseType::ArbitralAward, "", {"fee:400"}},
    {CaseType::Bankruptcy, "10040", {"amount:10040", "fee:26"}},
    // The rounded half first, then the maximum over it.
    {CaseType::Bankruptcy, "200000000", {"amount:200000000", "fee:520900", "fee:300000"}},
    {CaseType::MaritimeLiabilityFund, "9", {"fee:1000--10000"}},
    {CaseType::MaritimeInjunction, "", {"fee:1000--5000"}},
    {CaseType::MaritimeLienSummons, "", {"fee:1000--5000"}},
    {CaseType::MaritimeClaimRegistration, "", {"fee:1000"}},
    {CaseType::MaritimeGeneralAverage, "", {"fee:1000"}},
    // The upper limit is written before the lower.
    {CaseType::AgencyFee, "10030", {"amount:10030", "high:1002", "low:501"}},
    {CaseType::AgencyFee, "5万", {"amount:5", "high:1000", "low:500"}},
};

class ComputeWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ComputeWrites, InTheCalculatorsOrder)
{
    const WriteCase &given = GetParam();
    const fees::FeeResult result = fees::Compute(given.type, given.typed);
    std::vector<std::string> writes;
    for (const fees::BoxWrite &write : result.writes)
        writes.push_back(BoxName(write.box) + ":" + write.text);
    EXPECT_EQ(writes, given.writes);
    // The explanation is of the same fee.
    if (result.type != CaseType::AgencyFee) {
        EXPECT_EQ(result.explanation.shownText, result.shown.text);
    }
    EXPECT_EQ(result.explanation.shownLow, result.shown.low);
    EXPECT_EQ(result.explanation.shownHigh, result.shown.high);
}

INSTANTIATE_TEST_SUITE_P(EachCaseType, ComputeWrites, testing::ValuesIn(kWriteCases));

TEST(CaseCatalogue, EveryTypeHasOneRowInOrderWithAFeeAndAnExplanation)
{
    const auto rows = fees::CaseCatalogue();
    ASSERT_EQ(rows.size(), std::size_t(CaseType::AgencyFee) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const fees::CaseTypeRow &row = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(std::size_t(row.type), i);
        EXPECT_EQ(&fees::CatalogueRow(row.type), &row);
        ASSERT_NE(row.explain, nullptr);
        // A fee from a schedule reads an amount; one without is fixed.
        EXPECT_EQ(row.schedule != nullptr, row.readsAmount);
        EXPECT_TRUE(row.schedule != nullptr || row.fixedFee.has_value());
        // Every row of a calculator fills that calculator's box.
        EXPECT_EQ(row.feeBox, fees::FeeBoxOf(row.calculator));
    }
}

}  // namespace
}  // namespace fees_test
