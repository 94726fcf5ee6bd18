#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace fees_test {

// A gtest parameter name: the row number and the row's label, with every
// character that gtest does not allow in a name turned into '_'.
inline std::string CaseName(std::size_t index, std::string_view label)
{
    std::string name = std::to_string(index);
    name += '_';
    for (const char c : label.substr(0, 40)) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        name += plain ? c : '_';
    }
    return name;
}

// Label for a numeric row, written without the code under test.
inline std::string AmountLabel(double amount)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

// Equal as doubles and with the same sign, so that -0 and 0 differ.
inline void ExpectSameDouble(double actual, double expected)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "sign of " << actual;
}

}  // namespace fees_test
