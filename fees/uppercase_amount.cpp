#include "fees/uppercase_amount.h"

#include "fees/amount_reading.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace fees {
namespace {

constexpr const char* kDigits[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Within a group of four digits, from the left.
constexpr const char* kPlaces[] = {"仟", "佰", "拾", ""};
constexpr std::size_t kMostDigits = 16;  // up to 9999 万亿

struct YuanDigits {
    std::string whole;  // no leading zeros; empty for less than one yuan
    int jiao = 0;
    int fen = 0;
};

std::optional<YuanDigits> Split(double amount)
{
    if (!(amount >= 0) || !std::isfinite(amount))
        return std::nullopt;
    if (amount == 0)
        amount = 0;  // no sign for negative zero
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    if (result.ec != std::errc{})
        return std::nullopt;
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (fraction.size() > 2)
        return std::nullopt;
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    if (whole.size() > kMostDigits)
        return std::nullopt;
    YuanDigits digits;
    digits.whole = std::string(whole);
    if (!fraction.empty())
        digits.jiao = fraction[0] - '0';
    if (fraction.size() > 1)
        digits.fen = fraction[1] - '0';
    return digits;
}

// The whole yuan in words, without "元".
std::string WholeWords(const std::string& whole)
{
    const std::size_t count = whole.size();
    auto digitAt = [&](std::size_t fromRight) {
        return fromRight < count ? whole[count - 1 - fromRight] - '0' : 0;
    };
    // Whether any of the places [from, to) from the right holds a non-zero digit.
    auto anyIn = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (digitAt(i) != 0)
                return true;
        return false;
    };

    std::string words;
    words.reserve(96);  // 16 digits, their places and group units: one allocation
    bool zeroPending = false;
    for (std::size_t i = count; i-- > 0;) {  // i counts places from the right
        const int digit = digitAt(i);
        if (digit == 0) {
            zeroPending = zeroPending || !words.empty();
        } else {
            if (zeroPending)
                words += "零";
            zeroPending = false;
            words += kDigits[digit];
            words += kPlaces[3 - i % 4];
        }
        // Group units: 万 after the 万 and 万亿 groups, 亿 after the 亿 group
        // whenever anything stands at or above it (1万亿 is 壹万亿).
        if (i == 4 && anyIn(4, 8))
            words += "万";
        if (i == 8 && anyIn(8, kMostDigits))
            words += "亿";
        if (i == 12 && anyIn(12, kMostDigits))
            words += "万";
    }
    return words;
}

// The amount without "人民币" and without "整".
std::string Words(const YuanDigits& digits)
{
    const bool anyWhole = !digits.whole.empty();
    std::string words = anyWhole ? WholeWords(digits.whole) : std::string();
    if (anyWhole || (digits.jiao == 0 && digits.fen == 0))
        words += anyWhole ? "元" : "零元";
    if (digits.jiao != 0) {
        words += kDigits[digits.jiao];
        words += "角";
    }
    if (digits.fen != 0) {
        if (digits.jiao == 0 && anyWhole)
            words += "零";
        words += kDigits[digits.fen];
        words += "分";
    }
    return words;
}

// The number that the whole of `text` holds, if it holds exactly one.
std::optional<double> WholeNumber(std::string_view text)
{
    const AmountReading reading = ReadLeadingAmount(text);
    if (!reading.number || reading.outOfRange || reading.used != text.size())
        return std::nullopt;
    return reading.amount;
}

}  // namespace

std::optional<std::string> UppercaseYuan(double amount)
{
    const std::optional<YuanDigits> digits = Split(amount);
    if (!digits)
        return std::nullopt;
    std::string text = Words(*digits);
    text.insert(0, "人民币");
    if (digits->jiao == 0 && digits->fen == 0)
        text += "整";
    return text;
}

std::optional<std::string> UppercaseFeeText(std::string_view text)
{
    if (const std::optional<double> single = WholeNumber(text))
        return UppercaseYuan(*single);

    const AmountReading low = ReadLeadingAmount(text);
    if (!low.number || low.outOfRange || text.substr(low.used, 2) != "--")
        return std::nullopt;
    const std::optional<double> high = WholeNumber(text.substr(low.used + 2));
    if (!high)
        return std::nullopt;
    return UppercaseYuanRange(low.amount, *high);
}

std::optional<std::string> UppercaseYuanRange(double low, double high)
{
    const std::optional<YuanDigits> lowDigits = Split(low);
    const std::optional<YuanDigits> highDigits = Split(high);
    if (!lowDigits || !highDigits)
        return std::nullopt;
    return "人民币" + Words(*lowDigits) + "至" + Words(*highDigits);
}

}  // namespace fees
