#include "sheets/amount_cell.h"

#include "fees/amount_reading.h"

#include <QList>
#include <QStringList>

namespace sheets {
namespace {

// Full-width forms typed with a Chinese input method, as their ASCII selves.
QChar narrow(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(char16_t(u - 0xFF01 + 0x21));
    if (u == 0x3000)
        return QChar(u' ');
    return c;
}

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0xFEFF); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool allDigits(QStringView text)
{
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
    const QList<QStringView> groups = whole.split(u',');
    if (groups.size() < 2 || groups.first().size() > 3)
        return false;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!allDigits(groups[i]) || (i > 0 && groups[i].size() != 3))
            return false;
    }
    return true;
}

// Moves the decimal point `power` places to the right and drops leading and
// trailing zeros: ("133", "75", 4) gives "1337500".
QString shifted(QString whole, QString fraction, int power)
{
    while (power > 0) {
        whole += fraction.isEmpty() ? QChar(u'0') : fraction.front();
        if (!fraction.isEmpty())
            fraction.remove(0, 1);
        --power;
    }
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

AmountCell refused(AmountRefusal why)
{
    AmountCell cell;
    cell.refusal = why;
    return cell;
}

}  // namespace

AmountCell readAmountCell(QStringView cell, int unitPower)
{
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
    if (placeholders.contains(text))
        return refused(AmountRefusal::Placeholder);
    if (text.contains(QStringLiteral("约")) || text.contains(QStringLiteral("左右")) || text.contains(u'≈')
        || text.contains(QStringLiteral("余")) || text.contains(QStringLiteral("多")))
        return refused(AmountRefusal::Approximate);

    // The currency's marks around the number.
    if (text.startsWith(u'¥') || text.startsWith(u'￥'))
        text.remove(0, 1);
    if (text.endsWith(QStringLiteral("元")))
        text.chop(1);
    text = text.trimmed();
    // "12万元" has lost its 元 above.
    if (text.endsWith(QStringLiteral("万")) || text.endsWith(QStringLiteral("亿")) || text.contains(QStringLiteral("千"))
        || text.contains(QStringLiteral("百")))
        return refused(AmountRefusal::UnitWord);
    if (text.startsWith(u'-') || text.startsWith(u'−') || (text.startsWith(u'(') && text.endsWith(u')')))
        return refused(AmountRefusal::Negative);

    const qsizetype exponent = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (exponent > 0 && isAsciiDigit(text.front()))
        return refused(AmountRefusal::Scientific);

    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    if (point >= 0 && !allDigits(fraction))
        return refused(AmountRefusal::NotANumber);
    QString digits;
    if (whole.contains(u',')) {
        if (!groupedByThree(whole))
            return refused(allDigits(whole.toString().remove(u',')) ? AmountRefusal::BadGrouping
                                                                  : AmountRefusal::NotANumber);
        digits = whole.toString().remove(u',');
    } else if (allDigits(whole)) {
        digits = whole.toString();
    } else {
        return refused(AmountRefusal::NotANumber);
    }

    AmountCell result;
    result.decimal = shifted(digits, fraction.toString(), unitPower);
    // The digits are plain ASCII now: the shared reader takes them whole.
    const fees::AmountReading reading = fees::ReadLeadingAmount(result.decimal.toStdString());
    if (reading.outOfRange)
        return refused(AmountRefusal::TooLarge);
    result.amount = reading.amount;
    return result;
}

}  // namespace sheets
