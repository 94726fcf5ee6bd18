#pragma once

#include <limits>
#include <string_view>

// Amount-reading and number-writing rows shared by the plain tests and the
// tests that repeat them under other C locales.
namespace fees_test {

using namespace std::string_view_literals;

struct ReadCase {
    std::string_view text;
    double amount;
};

inline constexpr double kMax = std::numeric_limits<double>::max();
inline constexpr double kMinNormal = std::numeric_limits<double>::min();

inline constexpr ReadCase kReadCases[] = {
    // The leading-number rule.
    {""sv, 0},
    {"abc"sv, 0},
    {"12abc"sv, 12},
    {" 1 2 3 "sv, 123},
    {"1 000"sv, 1000},
    {"1\t2\n3"sv, 123},
    {"1\r2"sv, 1},  // a carriage return is not a blank
    {".5"sv, 0.5},
    {"-.5"sv, -0.5},
    {"-20"sv, -20},
    {"+7"sv, 7},
    {"- 5"sv, -5},
    {"1 . 5"sv, 1.5},
    {"150000"sv, 150000},
    {"00012"sv, 12},
    {"12345.6"sv, 12345.6},
    {"0.1"sv, 0.1},
    {"123456789012345678"sv, 123456789012345678.0},
    {"1.5E3"sv, 1500},
    {"1.5e3"sv, 1500},
    {"1E+2"sv, 100},
    {"1E-2"sv, 0.01},
    {"1 E 3"sv, 1000},
    {"1.E2"sv, 100},
    {"1."sv, 1},
    {"1E"sv, 1},
    {"1E+"sv, 1},
    {"1Ex"sv, 1},
    {"1e2e3"sv, 100},
    {"E5"sv, 0},
    {".E5"sv, 0},
    {"1.2.3"sv, 1.2},
    {"10,000"sv, 10},
    {"1,5"sv, 1},  // a decimal comma is never a separator
    {"12元"sv, 12},
    {"5万"sv, 5},
    {"￥500"sv, 0},
    {"$500"sv, 0},
    {"1_000"sv, 1},
    {"0x10"sv, 0},
    {"inf"sv, 0},
    {"nan"sv, 0},
    {"-"sv, 0},
    {"+"sv, 0},
    {"."sv, 0},
    {"--5"sv, 0},
    {"+-5"sv, 0},
    {"0"sv, 0},
    {"-0"sv, -0.0},
    {"-0.0E5"sv, -0.0},
    // Hexadecimal and octal.
    {"&H10"sv, 16},
    {"&h10"sv, 16},
    {"& H 1 0"sv, 16},
    {"&HFFFF"sv, 65535},
    {"&HFFFFFFFF"sv, 4294967295.0},
    {"&H7FFFFFFFFFFFFFFF"sv, 0x1p63},
    {"&H20000000000001"sv, 0x1p53},                  // tie, to even
    {"&H20000000000003"sv, 0x1.0000000000002p53},    // tie, to even
    {"&H200000000000010000000001"sv, 0x1.0000000000001p93},  // just above a tie
    {"&H1F.5"sv, 31},
    {"&HG"sv, 0},
    {"&H"sv, 0},
    {"&O17"sv, 15},
    {"&o17"sv, 15},
    {"&O178"sv, 15},
    {"&O8"sv, 0},
    {"&X10"sv, 0},
    {"&"sv, 0},
    {"-&H10"sv, 0},
    {"&H-10"sv, 0},
    // Beyond the double range, and below its normal range.
    {"1E400"sv, 0},
    {"-1E400"sv, 0},
    {"1E-400"sv, 0},
    {"5E-324"sv, 0},
    {"1E99999999999999999999"sv, 0},
    {"0E99999999999999999999"sv, 0},
    {"1.8E308"sv, 0},
    {"1.7976931348623157E308"sv, kMax},
    {"2.2250738585072014E-308"sv, kMinNormal},
    // Full-width forms typed with a Chinese input method.
    {"１２３４５"sv, 12345},
    {"１２．５"sv, 12.5},
    {"＋７"sv, 7},
    {"－２０"sv, -20},
    {"１Ｅ３"sv, 1000},
    {"１ｅ３"sv, 1000},
    {"１0２"sv, 102},
    {"1\u30002\u3000"sv, 12},
    {"\u3000\u3000５"sv, 5},
    {"１，０００"sv, 1},
    {"１,０００"sv, 1},
    {"&H１０"sv, 16},
    {"&Ｈ10"sv, 0},
    {"１２元"sv, 12},
    // Broken text ends the number where it breaks.
    {"12\0" "34"sv, 12},
    {"\0" "12"sv, 0},
    {"12\xff" "34"sv, 12},
    {"\xff" "12"sv, 0},
    {"1\xEF\xBC"sv, 1},
    {"1\xEF"sv, 1},
    {"\xE3\x80" "5"sv, 0},
    {"1\xE3\x80\x80\xE3\x80"sv, 1},
};

struct NumberTextCase {
    double value;
    std::string_view text;
};

inline constexpr NumberTextCase kNumberTextCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {7400, "7400"},
    {100000, "100000"},
    {-50, "-50"},
    {12345.6, "12345.6"},
    {123.456, "123.456"},
    {0.5, "0.5"},
    {-0.5, "-0.5"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {1.0000000000000002, "1"},
    {12345678901234.5, "12345678901234.5"},
    {123456789012345.6, "123456789012346"},
    {99999999999999.99, "100000000000000"},
    {100000000000000, "100000000000000"},
    {999999999999999, "999999999999999"},
    {999999999999999.9, "1E+15"},  // the exponent follows the rounding
    {1e15, "1E+15"},
    {-1e15, "-1E+15"},
    {1000000000000002, "1E+15"},
    {0x1p53, "9.00719925474099E+15"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {1e21, "1E+21"},
    {1e100, "1E+100"},
    {kMax, "1.79769313486232E+308"},
    {0.0001, "0.0001"},
    {0.000123, "0.000123"},
    {-0.00012345, "-0.00012345"},
    {9.999999999999999e-5, "0.0001"},  // rounds up into the plain range
    {1e-5, "1E-05"},
    {1.5e-5, "1.5E-05"},
    {-1.5e-5, "-1.5E-05"},
    {1e-10, "1E-10"},
    {1.25e-100, "1.25E-100"},
    {kMinNormal, "2.2250738585072E-308"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {std::numeric_limits<double>::infinity(), "INF"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

}  // namespace fees_test
