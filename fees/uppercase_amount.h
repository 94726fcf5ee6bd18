#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fees {

// An amount of yuan in financial uppercase (中文大写), as cheques and receipts
// write it: "人民币" and the amount in 零壹贰叁肆伍陆柒捌玖 with the units
// 拾佰仟万亿, then 元, 角 and 分.
//  - Up to the yuan, "整" closes the amount (3300 -> 人民币叁仟叁佰元整); an
//    amount with 角 or 分 has none (1650.5 -> 人民币壹仟陆佰伍拾元伍角).
//  - A run of zeros between digits is written as one 零, across 万 and 亿
//    too (1005 -> 壹仟零伍元, 105000 -> 壹拾万零伍仟元, 100000001 ->
//    壹亿零壹元); trailing zeros are not written. 拾 always has its digit
//    (10 -> 壹拾元).
//  - A zero 角 before a 分 is written as 零 (16409.02 -> 壹万陆仟肆佰零玖元零贰分);
//    amounts below one yuan start with their 角 or 分 (0.5 -> 人民币伍角).
//  - 0 is 人民币零元整.
// Amounts up to the 万亿 (below 10^16) with at most two decimals are written;
// negative amounts, more decimals, larger amounts and non-finite values give
// nothing. The amount is the shortest decimal that reads back as the double.
std::optional<std::string> UppercaseYuan(double amount);

// A range of yuan: "人民币伍佰伍拾元至捌佰元" (no 整); nothing where either end
// cannot be written.
std::optional<std::string> UppercaseYuanRange(double low, double high);

// The uppercase of what a fee box holds: one number, or a range
// "low--high" ('550-- 800', "50--100"), each read whole by ReadLeadingAmount
// (blanks anywhere). A range becomes "人民币伍佰伍拾元至捌佰元" (no 整).
// Anything else, or an end that UppercaseYuan cannot write, gives nothing.
std::optional<std::string> UppercaseFeeText(std::string_view text);

}  // namespace fees
