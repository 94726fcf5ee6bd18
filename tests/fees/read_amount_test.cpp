#include "fees/amount_reading.h"

#include "case_support.h"
#include "text_cases.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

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

// Where reading stops: the rest of the text, from the character that ended
// the number, is what the explanation shows as not read.
struct StopCase {
    std::string_view text;
    double amount;
    bool number;
    std::string_view rest;  // text.substr(used)
    bool outOfRange = false;
};

constexpr StopCase kStopCases[] = {
    {"1,000,000"sv, 1, true, ",000,000"sv},
    {"10,000"sv, 10, true, ",000"sv},
    {"1，000"sv, 1, true, "，000"sv},       // full-width comma
    {"１，０００"sv, 1, true, "，０００"sv},  // full-width digits and comma
    {"12元"sv, 12, true, "元"sv},
    {"5万"sv, 5, true, "万"sv},
    {"12 元"sv, 12, true, "元"sv},  // blanks before the stop were read with the number
    {"12abc"sv, 12, true, "abc"sv},
    {"1.2.3"sv, 1.2, true, ".3"sv},
    {"1E+"sv, 1, true, "E+"sv},      // an exponent letter without digits is not read
    {"1 E x"sv, 1, true, "E x"sv},
    {"1.E2x"sv, 100, true, "x"sv},
    {"&H1F.5"sv, 31, true, ".5"sv},
    {"12\0" "34"sv, 12, true, "\0" "34"sv},
    {"12\xff"sv, 12, true, "\xff"sv},
    {"￥500"sv, 0, false, "￥500"sv},
    {"abc"sv, 0, false, "abc"sv},
    {"  abc"sv, 0, false, "abc"sv},  // only the leading blanks are taken
    {"-"sv, 0, false, "-"sv},
    {"&H"sv, 0, false, "&H"sv},
    {"."sv, 0, false, "."sv},
    // The whole text read.
    {""sv, 0, false, ""sv},
    {"   "sv, 0, false, ""sv},
    {"150000"sv, 150000, true, ""sv},
    {" 1 000 "sv, 1000, true, ""sv},
    {"1　"sv, 1, true, ""sv},
    {"1."sv, 1, true, ""sv},
    {"&H10"sv, 16, true, ""sv},
    {"0"sv, 0, true, ""sv},
    // A number beyond the double range is read whole, as 0.
    {"1E400"sv, 0, true, ""sv, true},
    {"1E400元"sv, 0, true, "元"sv, true},
    {"-1E-400"sv, 0, true, ""sv, true},
    {"0E99999999999999999999"sv, 0, true, ""sv},
};

class ReadingStop : public testing::TestWithParam<StopCase> {};

TEST_P(ReadingStop, ReportsTheRestNotRead)
{
    const StopCase& row = GetParam();
    const fees::AmountReading reading = fees::ReadLeadingAmount(row.text);
    ExpectSameDouble(reading.amount, row.amount);
    EXPECT_EQ(reading.number, row.number);
    ASSERT_LE(reading.used, row.text.size());
    EXPECT_EQ(row.text.substr(reading.used), row.rest);
    EXPECT_EQ(reading.outOfRange, row.outOfRange);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingStop, testing::ValuesIn(kStopCases),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return CaseName(info.index, info.param.text);
                         });

// What the explanation tells of a reading: the radix of '&H' and '&O'
// numbers, and whether a number out of range was too large or too small.
struct KindCase {
    std::string_view text;
    int radix;
    bool outOfRange;
    bool tooSmall;
};

constexpr KindCase kKindCases[] = {
    {"&H10"sv, 16, false, false},
    {"&h1F"sv, 16, false, false},
    {"&O17"sv, 8, false, false},
    {"&o7"sv, 8, false, false},
    {"10"sv, 10, false, false},
    {"&H"sv, 10, false, false},  // no digits: no number at all
    {"1E400"sv, 10, true, false},
    {"-1E400"sv, 10, true, false},
    {"0.0001E309"sv, 10, false, false},
    {"100000E304"sv, 10, true, false},
    {"1E-400"sv, 10, true, true},
    {"-1E-400"sv, 10, true, true},
    {"5E-324"sv, 10, true, true},   // a subnormal
    {"0.00001E-304"sv, 10, true, true},
    {"1000E-310"sv, 10, false, false},
    {"1E99999999999999999999"sv, 10, true, false},
    {"1E-99999999999999999999"sv, 10, true, true},
};

class ReadingKind : public testing::TestWithParam<KindCase> {};

TEST_P(ReadingKind, IsTold)
{
    const KindCase& row = GetParam();
    const fees::AmountReading reading = fees::ReadLeadingAmount(row.text);
    EXPECT_EQ(reading.radix, row.radix);
    EXPECT_EQ(reading.outOfRange, row.outOfRange);
    EXPECT_EQ(reading.tooSmall, row.tooSmall);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingKind, testing::ValuesIn(kKindCases),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return CaseName(info.index, info.param.text);
                         });

// One reader: ReadAmount is what ReadLeadingAmount finds, and the part of the
// text that reading took holds the whole number.
TEST(ReadingStop, UsedPartReadsAlikeForEveryTableText)
{
    for (const ReadCase& row : kReadCases) {
        SCOPED_TRACE(std::string(row.text));
        const fees::AmountReading reading = fees::ReadLeadingAmount(row.text);
        ExpectSameDouble(reading.amount, fees::ReadAmount(row.text));
        ASSERT_LE(reading.used, row.text.size());
        ExpectSameDouble(fees::ReadAmount(row.text.substr(0, reading.used)), reading.amount);
        const fees::AmountReading again = fees::ReadLeadingAmount(row.text.substr(0, reading.used));
        EXPECT_EQ(again.used, reading.used);
    }
}

}  // namespace
}  // namespace fees_test
