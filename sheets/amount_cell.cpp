/*
 * Reads a spreadsheet cell as an exact decimal amount or says why it is refused. Cells of plain
 * digits take a short path; the others are narrowed to ASCII, trimmed, tested for each kind of
 * refusal, and split at the point. Both paths end in readAmountDigits(), which applies the
 * column's unit to the digit strings, so no floating-point scaling can alter them, and only then
 * asks the fee reader for the double. The refusal tests run in a fixed order, which decides the
 * reason reported when several would fit.
 */
#include "sheets/amount_cell.h"

#include "fees/amount_reading.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace sheets {
namespace {

// Full-width forms typed with a Chinese input method, as their ASCII selves.
QChar narrow(QChar c)
{
    // The full-width block lies at a constant distance from ASCII: U+FF11 becomes 0x31, "1". The
    // ideographic space and ￥ lie outside it, so the space is mapped separately and ￥ is left for
    // the currency check.
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(char16_t(u - 0xFF01 + 0x21));
    if (u == 0x3000)
        return QChar(u' ');
    return c;
}

// U+FEFF is named because QChar::isSpace() does not count it as a space.
bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0xFEFF); }

// Narrower than QChar::isDigit(), which accepts digits of other scripts that could not be cast to
// char later.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allDigits(QStringView text)
{
    // Because empty text fails, "5.", ".5" and "1,,000" are all refused.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// "1,337,500": the first group one to three digits, every other three.
bool groupedByThree(QStringView whole)
{
    // "1,33,7500" fails at "33", "1337,500" at its four-digit first group, and ",500" at its empty
    // one.
    const QList<QStringView> groups = whole.split(u',');
    if (groups.size() < 2 || groups.first().size() > 3)
        return false;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!allDigits(groups[i]) || (i > 0 && groups[i].size() != 3))
            return false;
    }
    return true;
}

AmountCell refused(AmountRefusal why)
{
    AmountCell cell;
    cell.refusal = why;
    return cell;
}

// Plain digits with at most one point between digits ("1337500",
// "19999999.99"), as nearly every cell of a table is: in ASCII, split at
// the point. Such a cell has nothing to narrow, trim or refuse.
bool plainDigits(QStringView cell, std::string &whole, std::string &fraction)
{
    // Points to the side of the point being filled. Once it has moved to the fraction, a second
    // point fails the test below, as does a point with no digit before it.
    std::string *part = &whole;
    for (const QChar c : cell) {
        if (isAsciiDigit(c)) {
            part->push_back(char(c.unicode()));
        } else if (c == u'.' && part == &whole && !whole.empty()) {
            part = &fraction;
        } else {
            return false;
        }
    }
    return !whole.empty() && (part == &whole || !fraction.empty());
}

AmountCell readDigits(std::string_view whole, std::string_view fraction, int unitPower)
{
    const AmountDigits read = readAmountDigits(whole, fraction, unitPower);
    if (!read)
        return refused(AmountRefusal::TooLarge);
    AmountCell result;
    result.decimal = QString::fromStdString(read.decimal);
    result.amount = read.amount;
    return result;
}

}  // namespace

AmountDigits readAmountDigits(std::string_view whole, std::string_view fraction, int unitPower)
{
    AmountDigits result;
    // The decimal point moves `unitPower` places to the right, then leading
    // zeros and trailing zeros of the fraction go.
    const std::size_t shift = std::size_t(std::max(unitPower, 0));
    // For ("133", "75", 4) two digits move over and two zeros are added: "133" + "75" + "00" =
    // "1337500". A negative unitPower counts as zero.
    const std::size_t moved = std::min(shift, fraction.size());
    std::string digits(whole);
    digits.append(fraction.substr(0, moved)).append(shift - moved, '0');
    fraction.remove_prefix(moved);
    // Keeps size() - 1 below from wrapping when a caller passes no whole digits; ("", "5") gives
    // "0.5".
    if (digits.empty())
        digits.push_back('0');
    // One digit stays, a zero if all are.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // "7.50" becomes "7.5", and "7.00" loses its point as well.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (!fraction.empty())
        digits.append(".").append(fraction);
    // The shared reader takes the digits whole.
    const fees::AmountReading reading = fees::ReadLeadingAmount(digits);
    // The decimal is still empty here, which is what makes the result false; a successful one has
    // at least one digit.
    if (reading.outOfRange)
        return result;
    result.decimal = std::move(digits);
    result.amount = reading.amount;
    return result;
}

AmountCell readAmountCell(QStringView cell, int unitPower)
{
    // When this fails, the strings may be partly filled; they are dropped and the cell is read
    // again from its start.
    if (std::string whole, fraction; plainDigits(cell, whole, fraction))
        return readDigits(whole, fraction, unitPower);
    QString text;
    text.reserve(cell.size());
    for (QChar c : cell)
        text += narrow(c);
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    if (text.isEmpty())
        return refused(AmountRefusal::Empty);
    if (text.startsWith(u'#'))
        return refused(AmountRefusal::FormulaError);
    static const QStringList placeholders = {QStringLiteral("-"), QStringLiteral("--"), QStringLiteral("—"),
                                             QStringLiteral("——"), QStringLiteral("–"), QStringLiteral("/"),
                                             QStringLiteral("无")};
    // Matches the whole text, and before the sign test, so a lone "-" is a placeholder and not a
    // negative amount.
    if (placeholders.contains(text))
        return refused(AmountRefusal::Placeholder);
    // Tested before unit words, so "约50万" is reported as approximate.
    if (text.contains(QStringLiteral("约")) || text.contains(QStringLiteral("左右")) || text.contains(u'≈')
        || text.contains(QStringLiteral("余")) || text.contains(QStringLiteral("多")))
        return refused(AmountRefusal::Approximate);

    // The currency's marks around the number.
    if (text.startsWith(u'¥') || text.startsWith(u'￥'))
        text.remove(0, 1);
    if (text.endsWith(QStringLiteral("元")))
        text.chop(1);
    // Removing the marks can expose blanks, as in "¥ 500 元".
    text = text.trimmed();
    // "12万元" has lost its 元 above.
    if (text.endsWith(QStringLiteral("万")) || text.endsWith(QStringLiteral("亿")) || text.contains(QStringLiteral("千"))
        || text.contains(QStringLiteral("百")))
        return refused(AmountRefusal::UnitWord);
    // Runs after the currency mark is gone, so "¥-500" is caught as well as "-500".
    if (text.startsWith(u'-') || text.startsWith(u'−') || (text.startsWith(u'(') && text.endsWith(u')')))
        return refused(AmountRefusal::Negative);

    const qsizetype exponent = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    // A position above zero also guarantees that front() has a character to read.
    if (exponent > 0 && isAsciiDigit(text.front()))
        return refused(AmountRefusal::Scientific);

    // Splits at the first point, so "1.2.3" leaves "2.3" as the fraction and is refused. Both
    // parts are views into text, which must not change from here on.
    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    if (point >= 0 && !allDigits(fraction))
        return refused(AmountRefusal::NotANumber);
    QString digits;
    if (whole.contains(u',')) {
        // If only digits remain without the commas, the grouping was at fault; "1,a" is not a
        // number at all.
        if (!groupedByThree(whole))
            return refused(allDigits(whole.toString().remove(u',')) ? AmountRefusal::BadGrouping
                                                                  : AmountRefusal::NotANumber);
        digits = whole.toString().remove(u',');
    } else if (allDigits(whole)) {
        digits = whole.toString();
    } else {
        return refused(AmountRefusal::NotANumber);
    }

    // The digits are plain ASCII now.
    return readDigits(digits.toStdString(), fraction.toString().toStdString(), unitPower);
}

}  // namespace sheets
