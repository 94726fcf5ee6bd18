#include "fees/amount_reading.h"

#include "case_support.h"
#include "text_cases.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace fees_test {
namespace {

class ReadAmountTable : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAmountTable, ReadsTheLeadingNumber)
{
    ExpectSameDouble(fees::ReadAmount(GetParam().text), GetParam().amount);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadAmountTable, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return CaseName(info.index, info.param.text);
                         });

// Long texts built at run time: radix numbers at the edges of the double
// range, and hostile input that must be read in one linear pass.
struct BuiltCase {
    const char* label;
    std::string (*text)();  // built only by the test that needs it
    double amount;
};

std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

constexpr std::size_t kMegabyte = 1 << 20;

std::string EveryByte()
{
    std::string text;
    for (int round = 0; round < 4096; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            text += static_cast<char>((byte * 37 + round) & 0xFF);
    }
    return "7" + text;
}

const BuiltCase kBuiltCases[] = {
    {"HexLargestDouble", [] { return "&HFFFFFFFFFFFFF8" + Repeat("0", 242); }, kMax},
    {"HexRoundsToTwoTo1024", [] { return "&HFFFFFFFFFFFFFC" + Repeat("0", 242); }, 0},
    {"HexTwoTo1023", [] { return "&H8" + Repeat("0", 255); }, 0x1p1023},
    {"HexTwoTo1024", [] { return "&H1" + Repeat("0", 256); }, 0},
    {"OctalTwoTo1023", [] { return "&O1" + Repeat("0", 341); }, 0x1p1023},
    {"OctalTwoTo1024", [] { return "&O2" + Repeat("0", 341); }, 0},
    {"MegabyteOfNines", [] { return Repeat("9", kMegabyte); }, 0},
    {"MegabyteOfZerosThenOne", [] { return Repeat("0", kMegabyte) + "1"; }, 1},
    {"MegabyteOfZerosThenFraction", [] { return Repeat("0", kMegabyte) + ".25"; }, 0.25},
    {"OneThenMegabyteOfZerosScaledBack", [] { return "1" + Repeat("0", kMegabyte) + "E-" + std::to_string(kMegabyte); }, 1},
    {"TinyFractionScaledBack", [] { return "0." + Repeat("0", kMegabyte) + "1E" + std::to_string(kMegabyte + 1); }, 1},
    {"ExponentWithMegabyteOfZeros", [] { return "1E" + Repeat("0", kMegabyte) + "5"; }, 100000},
    {"ExponentWithMegabyteOfNines", [] { return "1E" + Repeat("9", kMegabyte); }, 0},
    {"MegabyteOfBlanksThenFive", [] { return Repeat(" \t\n", kMegabyte / 3) + "5"; }, 5},
    {"MegabyteOfIdeographicSpacesThenFive", [] { return Repeat("\u3000", kMegabyte / 3) + "5"; }, 5},
    {"MegabyteOfFullWidthOnes", [] { return Repeat("１", kMegabyte / 3); }, 0},
    {"DigitsBetweenBlanks", [] { return Repeat("1 ", kMegabyte / 2); }, 0},
    {"HexMegabyteOfF", [] { return "&H" + Repeat("F", kMegabyte); }, 0},
    {"HexMegabyteOfZerosThenOne", [] { return "&H" + Repeat("0", kMegabyte) + "1"; }, 1},
    {"OctalMegabyteOfSevens", [] { return "&O" + Repeat("7", kMegabyte); }, 0},
    {"MegabyteOfNulBytes", [] { return std::string(kMegabyte, '\0'); }, 0},
    {"MegabyteOfInvalidUtf8", [] { return Repeat("\xC0\xFF\xEF\xBC", kMegabyte / 4); }, 0},
    {"SevenThenEveryByte", [] { return EveryByte(); }, 7},
};

class ReadAmountBuilt : public testing::TestWithParam<std::size_t> {};

TEST_P(ReadAmountBuilt, ReadsInOnePass)
{
    const BuiltCase& row = kBuiltCases[GetParam()];
    ExpectSameDouble(fees::ReadAmount(row.text()), row.amount);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadAmountBuilt, testing::Range<std::size_t>(0, std::size(kBuiltCases)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(kBuiltCases[info.param].label);
                         });

}  // namespace
}  // namespace fees_test
