// Every explanation true at every amount where it matters: each band of every
// schedule is swept at the amounts whose exact band product ends in exactly
// half a yuan, and at the band's bounds one yuan and one fen either side. For
// each amount the calculator window is driven as a user drives it (the case
// type chosen, the amount typed, "计算" clicked, "计算明细…" chosen from the
// fee box's menu), and what it shows is read back: the fee box must hold the
// fee the fee functions give, the explanation window's text must show it,
// every rounding it claims ("A → B") must be one, every sum it writes must
// be true, and its difference from the exact result and every half it gives
// must be true.
#include "agency/agency_fee_window.h"
#include "court/court_fee_window.h"
#include "explain/explanation_window.h"
#include "explain/fee_box_menu.h"
#include "fees/fees.h"
#include "resources/font_substitutions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>

#include <charconv>
#include <memory>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Reading the formatted text back ----------------------------------------------------

// A decimal written in the text, as a whole part and the fraction's digits.
struct Decimal {
    std::uint64_t whole = 0;
    std::string fraction;  // without trailing zeros
};

bool ParseDecimal(const QString &text, Decimal &decimal)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,19})(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    decimal.whole = match.captured(1).toULongLong(&ok);
    decimal.fraction = match.captured(2).toStdString();
    while (!decimal.fraction.empty() && decimal.fraction.back() == '0')
        decimal.fraction.pop_back();
    return ok;
}

// Whether `rounded` is `value` rounded to the nearest whole number, an exact
// half going to the even neighbour; decided on the decimal digits alone.
bool IsHalfEvenRounding(const Decimal &value, const Decimal &rounded)
{
    if (!rounded.fraction.empty())
        return false;
    const std::string &f = value.fraction;
    std::uint64_t expected = value.whole;
    if (!f.empty()) {
        if (f == "5")
            expected += value.whole % 2;  // an exact half: to the even one
        else if (f[0] >= '5')
            expected += 1;
    }
    return rounded.whole == expected;
}

struct Claim {
    QString from;
    QString to;
};

// Every match of `form` in the text, its two captures as written.
QList<Claim> Claims(const QRegularExpression &form, const QString &text)
{
    QList<Claim> claims;
    for (QRegularExpressionMatchIterator it = form.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        claims.append({match.captured(1), match.captured(2)});
    }
    return claims;
}

// Every "A → B" in the text.
QList<Claim> RoundingClaims(const QString &text)
{
    static const QRegularExpression claim(QStringLiteral("([≈\\-0-9.E+]+) → ([≈\\-0-9.E+]+)"));
    return Claims(claim, text);
}

// Every "A + B = C" and "A − B = C" of whole numbers in the text, as
// ("A + B", "C").
QList<Claim> Sums(const QString &text)
{
    static const QRegularExpression sum(QStringLiteral("(?<![0-9.])(\\d{1,19} [+−] \\d{1,19}) = (\\d{1,19})(?![0-9.])"));
    return Claims(sum, text);
}

bool IsTrueSum(const Claim &sum)
{
    const QStringList terms = sum.from.split(u' ');
    bool ok[3] = {};
    const unsigned long long left = terms[0].toULongLong(&ok[0]);
    const unsigned long long right = terms[2].toULongLong(&ok[1]);
    const unsigned long long result = sum.to.toULongLong(&ok[2]);
    const __int128 value = terms[1] == QStringLiteral("+") ? __int128(left) + right : __int128(left) - right;
    return ok[0] && ok[1] && ok[2] && value == __int128(result);
}

// A plain decimal of the text as a whole number of 10^-12 yuan; none for a
// text that is not one ("≈16.67", "1E+15") or is finer than that.
using Scaled = __int128;
constexpr int kScaleDigits = 12;
std::optional<Scaled> ScaledDecimal(const QString &text)
{
    Decimal decimal;
    if (!ParseDecimal(text, decimal) || decimal.fraction.size() > std::size_t(kScaleDigits))
        return std::nullopt;
    Scaled value = Scaled(decimal.whole);
    for (int i = 0; i < kScaleDigits; ++i)
        value = value * 10 + (std::size_t(i) < decimal.fraction.size() ? decimal.fraction[std::size_t(i)] - '0' : 0);
    return value;
}

// `value` rounded to whole yuan, an exact half to the even one.
Scaled HalfEven(Scaled value)
{
    Scaled unit = 1;
    for (int i = 0; i < kScaleDigits; ++i)
        unit *= 10;
    const Scaled whole = value / unit;
    const Scaled rest = value % unit;
    if (2 * rest > unit || (2 * rest == unit && whole % 2 != 0))
        return (whole + 1) * unit;
    return whole * unit;
}

// Whether `written` ("8418.75" or "≈2525.75") is the half of `value` as the
// explanation writes it: exact where that takes at most two decimals, else
// after "≈" rounded to the fen.
bool IsWrittenHalf(Scaled value, const QString &written)
{
    Scaled fen = 1;
    for (int i = 0; i < kScaleDigits - 2; ++i)
        fen *= 10;
    // The half has at most two decimals where the value is a whole number of
    // twice the fen.
    const bool exact = value % (2 * fen) == 0;
    if (!written.startsWith(u'≈')) {
        const std::optional<Scaled> shown = ScaledDecimal(written);
        return exact && shown && *shown * 2 == value;
    }
    const std::optional<Scaled> shown = ScaledDecimal(written.mid(1));
    if (exact || !shown || *shown % fen != 0)
        return false;
    // |2 x shown - value| <= one fen: the nearest fen (ties either way).
    const Scaled apart = *shown * 2 - value;
    return apart <= fen && apart >= -fen;
}

bool ReadAsWritten(const std::string &typed, double read)
{
    const std::optional<fees::ExactAmount> digits = fees::ExactAmount::FromDecimal(typed);
    return !digits || *digits == fees::ExactAmount::FromDouble(read);
}

// The sentences that set the fee beside the exact result, read back and
// checked by exact decimal arithmetic: the difference, and each half (at both
// ends of a range). Returns whether the exact result is a decimal the text
// writes out, and so whether anything was checked. `readAsWritten`: the
// double read holds every digit typed.
bool CheckExactSentences(const QString &text, fees::FeeRange fee, bool readAsWritten)
{
    static const QRegularExpression exactLine(QStringLiteral("^精确结果：([0-9.]+) 元(?:至 ([0-9.]+) 元)?。$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch exactMatch = exactLine.match(text);
    if (!exactMatch.hasMatch())
        return false;  // a result with no finite decimal ("≈")
    const bool range = exactMatch.hasCaptured(2);
    const std::optional<Scaled> exactLow = ScaledDecimal(exactMatch.captured(1));
    const std::optional<Scaled> exactHigh = range ? ScaledDecimal(exactMatch.captured(2)) : exactLow;
    // The fee itself, every digit of it: the box may show fewer.
    const std::optional<Scaled> shownLow = ScaledDecimal(QString::fromStdString(fees::ExactAmount::OfBinaryValue(fee.low).Text()));
    const std::optional<Scaled> shownHigh =
        ScaledDecimal(QString::fromStdString(fees::ExactAmount::OfBinaryValue(fee.high).Text()));
    EXPECT_TRUE(exactLow && exactHigh && shownLow && shownHigh) << text.toStdString();
    if (!(exactLow && exactHigh && shownLow && shownHigh))
        return false;
    const bool same = *shownLow == *exactLow && *shownHigh == *exactHigh;
    // A fee that is the exact result rounded half to even is not put down to
    // the magnitude of doubles, unless the amount typed was itself beyond
    // what a double holds (the exact result is of the digits typed).
    const bool roundedExact = *shownLow == HalfEven(*exactLow) && *shownHigh == HalfEven(*exactHigh);
    if (roundedExact && readAsWritten && !text.contains(QStringLiteral("本计算器先算出"))) {
        EXPECT_FALSE(text.contains(QStringLiteral("2 的 53 次方"))) << text.toStdString();
    }

    if (!range) {
        static const QRegularExpression apart(QStringLiteral("与精确结果 ([0-9.]+) 元相差 ([0-9.]+) 元"));
        const QRegularExpressionMatch apartMatch = apart.match(text);
        if (same) {
            EXPECT_TRUE(text.contains(QStringLiteral("与精确结果相同。"))) << text.toStdString();
            EXPECT_FALSE(apartMatch.hasMatch()) << text.toStdString();
        } else {
            EXPECT_TRUE(apartMatch.hasMatch()) << text.toStdString();
            const Scaled difference = *shownLow > *exactLow ? *shownLow - *exactLow : *exactLow - *shownLow;
            EXPECT_EQ(ScaledDecimal(apartMatch.captured(1)), exactLow) << text.toStdString();
            EXPECT_EQ(ScaledDecimal(apartMatch.captured(2)), std::optional<Scaled>(difference)) << text.toStdString();
        }
    }

    static const QRegularExpression halfOfExact(QStringLiteral("精确结果 ([0-9.]+) 元的一半为 (≈?[0-9.]+) 元"));
    static const QRegularExpression halfOfShown(QStringLiteral("按显示的费用 ([0-9.]+) 元减半则为 (≈?[0-9.]+) 元"));
    static const QRegularExpression halvesOfExact(
        QStringLiteral("精确结果的一半为 (≈?[0-9.]+) 元至 (≈?[0-9.]+) 元"));
    static const QRegularExpression halvesOfShown(
        QStringLiteral("按显示的费用减半则为 (≈?[0-9.]+) 元至 (≈?[0-9.]+) 元"));
    int ofExact = 0;
    int ofShown = 0;
    for (auto it = halfOfExact.globalMatch(text); it.hasNext(); ++ofExact) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_EQ(ScaledDecimal(match.captured(1)), exactLow) << text.toStdString();
        EXPECT_TRUE(IsWrittenHalf(*exactLow, match.captured(2))) << match.captured(0).toStdString();
    }
    for (auto it = halfOfShown.globalMatch(text); it.hasNext(); ++ofShown) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_EQ(ScaledDecimal(match.captured(1)), shownLow) << text.toStdString();
        EXPECT_TRUE(IsWrittenHalf(*shownLow, match.captured(2))) << match.captured(0).toStdString();
    }
    for (auto it = halvesOfExact.globalMatch(text); it.hasNext(); ++ofExact) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_TRUE(IsWrittenHalf(*exactLow, match.captured(1)) && IsWrittenHalf(*exactHigh, match.captured(2)))
            << match.captured(0).toStdString();
    }
    for (auto it = halvesOfShown.globalMatch(text); it.hasNext(); ++ofShown) {
        const QRegularExpressionMatch match = it.next();
        EXPECT_TRUE(IsWrittenHalf(*shownLow, match.captured(1)) && IsWrittenHalf(*shownHigh, match.captured(2)))
            << match.captured(0).toStdString();
    }
    // Each half of the exact result is joined by half of the shown fee
    // exactly where the two differ.
    EXPECT_EQ(ofShown, same ? 0 : ofExact) << text.toStdString();
    return true;
}

std::string Shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// ---- The schedules and the window's own functions ----------------------------------------

QString Q(const std::string &text) { return QString::fromStdString(text); }

// What the window writes into its fee box (or boxes) for an amount, through
// the very functions the window calls.
struct BoxText {
    QString whole;
    QString low;
    QString high;
    std::optional<std::string> uppercase;  // of the whole box's fee
    fees::FeeRange fee;                    // the fee the box shows, as computed
};

BoxText Single(double fee) { return {Q(fees::NumberText(fee)), {}, {}, fees::UppercaseYuan(fee), {fee, fee}}; }
BoxText Range(fees::FeeRange range)
{
    return {Q(fees::RangeText(range.low, range.high)), {}, {}, fees::UppercaseYuanRange(range.low, range.high), range};
}

BoxText PropertyBox(double x) { return Single(fees::PropertyCaseFee(x)); }
BoxText ExecutionBox(double x) { return Single(fees::ExecutionFee(x)); }
BoxText PreservationBox(double x) { return Single(fees::PreservationFee(x)); }
BoxText PaymentOrderBox(double x) { return Single(fees::PaymentOrderFee(x)); }
BoxText BankruptcyBox(double x) { return Single(fees::BankruptcyFee(x)); }
BoxText DivorceBox(double x) { return Range(fees::DivorceFeeRange(x)); }
BoxText PersonalityBox(double x) { return Range(fees::PersonalityFeeRange(x)); }
BoxText AgencyBox(double x)
{
    const fees::FeeRange limits = fees::AgencyFeeBounds(x);
    return {{}, Q(fees::NumberText(limits.low)), Q(fees::NumberText(limits.high)), std::nullopt, limits};
}

// The controls a user goes through on a calculator tab.
struct Calculator {
    bool agency;        // the agency window, else the court window
    int tab;
    const char *combo;  // nullptr: the agency window has no list
    const char *amountBox;
    const char *feeBox;      // the whole fee, or the upper limit
    const char *lowFeeBox;   // the lower limit, for the agency window
    const char *compute;
};

constexpr Calculator kCivil{false, 0, "Combo1", "Text12", "Text11", nullptr, "Command6"};
constexpr Calculator kApplicationTab{false, 2, "Combo3", "Text8", "Text7", nullptr, "Command4"};
constexpr Calculator kAgencyTab{true, 0, nullptr, "Text1", "Text2", "Text3", "Command1"};

struct SweptSchedule {
    const char *label;
    const Calculator *calculator;
    const char *caseType;
    const fees::Schedule *schedule;  // the bands swept
    fees::Explanation (*explain)(std::string_view typed, fees::Detail detail);
    BoxText (*box)(double amount);
    explain::FeeNames names;
    // Amounts swept whose double product falls on the other side of the half
    // and so changes the fee: the 242 from 1337500 to 1819500 in the
    // property-case schedule, none elsewhere.
    int crossings;
};

const explain::FeeNames kAcceptance{QStringLiteral("案件受理费"), {}, {}};
const explain::FeeNames kApplication{QStringLiteral("申请费"), {}, {}};
const explain::FeeNames kAgency{{}, QStringLiteral("代理费下限"), QStringLiteral("代理费上限")};

const SweptSchedule kSchedules[] = {
    {"PropertyCase", &kCivil, "财产案件", &fees::kPropertyCaseSchedule, fees::ExplainPropertyCase, PropertyBox, kAcceptance, 242},
    {"IntellectualProperty", &kCivil, "知识产权案件", &fees::kPropertyCaseSchedule, fees::ExplainIntellectualProperty,
     PropertyBox, kAcceptance, 242},
    {"Divorce", &kCivil, "离婚案件", &fees::kDivorceSchedule, fees::ExplainDivorce, DivorceBox, kAcceptance, 0},
    {"Personality", &kCivil, "姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件", &fees::kPersonalitySchedule,
     fees::ExplainPersonalityRights, PersonalityBox, kAcceptance, 0},
    {"Execution", &kApplicationTab, "财产案件执行", &fees::kExecutionSchedule, fees::ExplainExecution, ExecutionBox, kApplication, 0},
    {"Preservation", &kApplicationTab, "申请保全", &fees::kPreservationSchedule, fees::ExplainPreservation, PreservationBox,
     kApplication, 0},
    {"PaymentOrder", &kApplicationTab, "申请支付令", &fees::kPropertyCaseSchedule, fees::ExplainPaymentOrder, PaymentOrderBox,
     kApplication, 242},
    {"Bankruptcy", &kApplicationTab, "破产案件", &fees::kPropertyCaseSchedule, fees::ExplainBankruptcy, BankruptcyBox, kApplication, 242},
    {"Agency", &kAgencyTab, "财产案件", &fees::kAgencySchedule, fees::ExplainAgencyFee, AgencyBox, kAgency, 0},
};

void PrintTo(const SweptSchedule &row, std::ostream *out) { *out << row.label; }

// ---- The windows, driven as a user drives them ----------------------------------------

// What a calculator window shows after a compute: its fee box or boxes, and
// the text of its explanation window.
struct Shown {
    BoxText boxes;
    QString text;
};

class Windows {
public:
    Windows()
    {
        m_court.show();
        m_agency.show();
    }

    Shown Compute(const SweptSchedule &row, const std::string &typed)
    {
        const Calculator &calc = *row.calculator;
        QWidget *window = calc.agency ? static_cast<QWidget *>(&m_agency) : &m_court;
        window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(calc.tab);
        if (calc.combo) {
            auto *combo = window->findChild<QComboBox *>(QLatin1String(calc.combo));
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(row.caseType), Qt::MatchExactly));
        }
        window->findChild<QLineEdit *>(QLatin1String(calc.amountBox))->setText(Q(typed));
        window->findChild<QPushButton *>(QLatin1String(calc.compute))->click();

        auto *feeBox = window->findChild<QLineEdit *>(QLatin1String(calc.feeBox));
        Shown shown;
        if (calc.lowFeeBox) {
            shown.boxes.high = feeBox->text();
            shown.boxes.low = window->findChild<QLineEdit *>(QLatin1String(calc.lowFeeBox))->text();
        } else {
            shown.boxes.whole = feeBox->text();
        }
        // "计算明细…" from the fee box's menu; the menu asks for the window
        // once it is gone, through the event queue.
        {
            const std::unique_ptr<QMenu> menu(feeBox->findChild<explain::FeeBoxMenu *>()->createMenu());
            for (QAction *action : menu->actions())
                if (action->text() == QStringLiteral("计算明细…") && action->isEnabled())
                    action->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (auto *explanation = window->findChild<explain::ExplanationWindow *>(QStringLiteral("explanationWindow")))
            shown.text = explanation->plainText();
        return shown;
    }

private:
    Form7 m_court;
    Form3 m_agency;
};

// Made at the first compute, gone before the application is.
std::unique_ptr<Windows> g_windows;

Windows &TheWindows()
{
    if (!g_windows)
        g_windows = std::make_unique<Windows>();
    return *g_windows;
}

// ---- The amounts swept ---------------------------------------------------------------------

constexpr std::int64_t kFenPerYuan = 100;
// The open last band is swept up to here, where doubles still hold the fen.
constexpr std::int64_t kLastBandTop = 100000000000;  // 10^11 yuan
// Half-yuan amounts taken per band and rate, spread evenly over the band; a
// band with no more than kAllHalves gives all of them (the 1,000 amounts
// ending in 500 from 1,000,000 to 2,000,000, whose doubles fall below the half
// in 483 cases, are all swept).
constexpr std::int64_t kHalvesPerBand = 240;
constexpr std::int64_t kAllHalves = 1000;

// An amount in fen, written as typed.
std::string FenText(std::int64_t fen)
{
    std::string text = std::to_string(fen / kFenPerYuan);
    const std::int64_t rest = fen % kFenPerYuan;
    if (rest != 0) {
        text += '.';
        text += char('0' + rest / 10);
        if (rest % 10 != 0)
            text += char('0' + rest % 10);
    }
    return text;
}

// x in b^-1 (mod m) for coprime b and m.
std::int64_t Inverse(std::int64_t b, std::int64_t m)
{
    for (std::int64_t x = 1; x < m; ++x)
        if (b * x % m == 1)
            return x;
    return 1;
}

// Offsets o (in units of 1/scale yuan) in (from, to] with o x perMille / 1000 /
// scale ending in exactly half a yuan: o x perMille == 500 x scale (mod 1000 x scale).
std::vector<std::int64_t> HalfOffsets(int perMille, std::int64_t scale, std::int64_t from, std::int64_t to)
{
    const std::int64_t modulus = 1000 * scale;
    const std::int64_t target = 500 * scale;
    const std::int64_t g = std::gcd(std::int64_t(perMille), modulus);
    std::vector<std::int64_t> offsets;
    if (target % g != 0)
        return offsets;
    const std::int64_t period = modulus / g;
    const std::int64_t first = (target / g) % period * Inverse(perMille / g % period, period) % period;
    // The first solution above `from`.
    std::int64_t start = from + ((first - from) % period + period) % period;
    if (start == from)
        start += period;
    if (start > to)
        return offsets;
    const std::int64_t count = (to - start) / period + 1;
    const std::int64_t step = count > kAllHalves ? count / kHalvesPerBand : 1;
    for (std::int64_t k = 0; k < count; k += step)
        offsets.push_back(start + k * period);
    offsets.push_back(start + (count - 1) * period);  // the last one too
    return offsets;
}

struct SweptAmount {
    std::string typed;
    int band;  // 0: the per-case band
};

std::vector<SweptAmount> Amounts(const fees::Schedule &schedule)
{
    std::vector<SweptAmount> amounts;
    // Bounds one yuan and one fen either side.
    auto bounds = [&](std::int64_t bound, int band) {
        const std::int64_t fen = bound * kFenPerYuan;
        for (const std::int64_t delta : {-100, -1, 0, 1, 100})
            if (fen + delta > 0)
                amounts.push_back({FenText(fen + delta), band});
    };
    bounds(schedule.firstUpper, 0);
    for (std::size_t i = 0; i < schedule.bands.size(); ++i) {
        const fees::ScheduleBand &band = schedule.bands[i];
        const int number = int(i) + 1;
        const std::int64_t top = band.upper ? *band.upper : kLastBandTop;
        if (band.upper)
            bounds(*band.upper, number);
        // The product's multiplicand: the whole amount, or the part above the bound.
        const std::int64_t origin = schedule.multiplicand == fees::Multiplicand::WholeAmount ? 0 : band.lower;
        std::vector<int> rates = {band.low.perMille};
        if (band.high.perMille != band.low.perMille)
            rates.push_back(band.high.perMille);
        for (const int perMille : rates) {
            // Whole yuan and whole fen.
            for (const std::int64_t scale : {std::int64_t(1), kFenPerYuan}) {
                for (const std::int64_t offset :
                     HalfOffsets(perMille, scale, (band.lower - origin) * scale, (top - origin) * scale)) {
                    const std::int64_t fen = (origin * scale + offset) * (kFenPerYuan / scale);
                    if (scale == kFenPerYuan && fen % kFenPerYuan == 0)
                        continue;  // a whole yuan, swept already
                    amounts.push_back({FenText(fen), number});
                }
            }
        }
    }
    // Named rows: the doubles of 1337500 and 1819500 fall below the half;
    // 10020 is an exact half that goes to the even yuan. Beyond 10^15 yuan
    // the fee box shows 15 digits of longer fees (1234567890123456789;
    // 1999999999991639600, whose property-case fee 9999999999999998 shows
    // as "1E+16"); 2000000000000000300 gives a property-case fee that is the
    // exact result rounded half to even; and 10^20 gives a personality-rights
    // low end whose double sum with the span is not the true sum.
    for (const char *named : {"1337500", "1819500", "10020", "1234567890123456789", "1999999999991639600",
                              "2000000000000000300", "100000000000000000000"})
        amounts.push_back({named, -1});
    return amounts;
}

// ---- The check -----------------------------------------------------------------------------

class Sweep : public testing::TestWithParam<SweptSchedule> {};

TEST_P(Sweep, EveryRoundingClaimIsTrueAndTheShownFeeIsTheWindows)
{
    const SweptSchedule &row = GetParam();
    const std::vector<SweptAmount> amounts = Amounts(*row.schedule);
    // Every band is reached with at least 200 halves (or all there are).
    std::vector<int> perBand(row.schedule->bands.size() + 1, 0);
    for (const SweptAmount &amount : amounts)
        if (amount.band > 0)
            ++perBand[std::size_t(amount.band)];
    for (std::size_t band = 1; band < perBand.size(); ++band)
        EXPECT_GE(perBand[band], 200) << "band " << band;

    int claims = 0;
    int crossings = 0;
    int exactSentences = 0;  // amounts whose difference and halves were checked
    for (const SweptAmount &amount : amounts) {
        SCOPED_TRACE(amount.typed);
        const double x = fees::ReadAmount(amount.typed);
        const fees::Explanation explanation = row.explain(amount.typed, fees::Detail::Full);
        const BoxText box = row.box(x);
        const Shown shown = TheWindows().Compute(row, amount.typed);
        const QString &text = shown.text;
        const QStringList lines = text.split(u'\n');

        // The window's boxes hold the fee functions' fee, and so do the
        // explanation's data and its text.
        EXPECT_EQ(shown.boxes.whole, box.whole);
        EXPECT_EQ(shown.boxes.low, box.low);
        EXPECT_EQ(shown.boxes.high, box.high);
        if (!box.whole.isEmpty()) {
            EXPECT_EQ(Q(explanation.shownText), box.whole);
            ASSERT_TRUE(lines.contains(row.names.whole + u'：' + box.whole)) << text.toStdString();
        } else {
            EXPECT_EQ(Q(fees::NumberText(explanation.shownLow)), box.low);
            EXPECT_EQ(Q(fees::NumberText(explanation.shownHigh)), box.high);
            EXPECT_TRUE(text.contains(row.names.low + u'：' + box.low + QStringLiteral(" 元，"))) << text.toStdString();
            EXPECT_TRUE(text.contains(row.names.high + u'：' + box.high + QStringLiteral(" 元，"))) << text.toStdString();
        }

        // Every rounding claimed is one.
        for (const Claim &claim : RoundingClaims(text)) {
            ++claims;
            Decimal from;
            Decimal to;
            ASSERT_TRUE(ParseDecimal(claim.from, from) && ParseDecimal(claim.to, to))
                << claim.from.toStdString() << " → " << claim.to.toStdString();
            EXPECT_TRUE(IsHalfEvenRounding(from, to))
                << claim.from.toStdString() << " → " << claim.to.toStdString() << "\n" << text.toStdString();
        }

        // Where the double product crossed the half, the text names it with
        // the digits that show it.
        for (const auto &[way, end] : {std::pair(&explanation.lowWay, &explanation.lowEnd),
                                       std::pair(&explanation.highWay, &explanation.highEnd)}) {
            if (*way && (*way)->cause == fees::Cause::DoubleProduct && amount.band >= 0)
                ++crossings;
            // Told where the shown fee is not the exact result (a maximum can make it so).
            if (*way && (*way)->cause == fees::Cause::DoubleProduct && !end->difference.IsZero()) {
                EXPECT_TRUE(text.contains(Q(Shortest((*way)->evaluation.product)))) << text.toStdString();
            }
        }
        if (explanation.derived && explanation.derived->property.cause == fees::Cause::DoubleProduct && amount.band >= 0)
            ++crossings;
        if (explanation.derived && explanation.derived->property.cause == fees::Cause::DoubleProduct) {
            EXPECT_TRUE(text.contains(Q(Shortest(explanation.derived->property.evaluation.product))));
        }
        // The difference from the exact result and every half are true.
        if (!box.whole.isEmpty() && CheckExactSentences(text, box.fee, ReadAsWritten(amount.typed, x)))
            ++exactSentences;
        // Every sum written with "=" is the true sum.
        for (const Claim &sum : Sums(text)) {
            EXPECT_TRUE(IsTrueSum(sum)) << sum.from.toStdString() << " = " << sum.to.toStdString();
        }
        // The uppercase is written from the fee itself, whatever digits the box shows.
        if (box.uppercase) {
            EXPECT_TRUE(lines.contains(row.names.whole + u'：' + Q(*box.uppercase))) << text.toStdString();
        }
        // Every unit stands after an amount.
        EXPECT_FALSE(text.contains(QStringLiteral("略大 元")) || text.contains(QStringLiteral("略小 元")))
            << text.toStdString();
        if (HasFailure())
            return;
    }
    EXPECT_GT(claims, 0);
    EXPECT_EQ(crossings, row.crossings);
    if (!row.names.whole.isEmpty()) {
        EXPECT_GT(exactSentences, int(amounts.size()) / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Schedules, Sweep, testing::ValuesIn(kSchedules),
                         [](const testing::TestParamInfo<SweptSchedule> &info) { return std::string(info.param.label); });

// The claim reader itself: true roundings pass, false ones do not.
TEST(RoundingClaims, AreReadAndJudged)
{
    const QList<Claim> claims = RoundingClaims(QStringLiteral("取整：12037.499999999998 → 12037；即 50.5 → 50，51.5 → 52，16837.5 → 16837。"));
    ASSERT_EQ(claims.size(), 4);
    const bool expected[] = {true, true, true, false};
    for (qsizetype i = 0; i < claims.size(); ++i) {
        Decimal from;
        Decimal to;
        ASSERT_TRUE(ParseDecimal(claims[i].from, from) && ParseDecimal(claims[i].to, to));
        EXPECT_EQ(IsHalfEvenRounding(from, to), expected[i]) << claims[i].from.toStdString();
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // The windows are driven without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    resources::installFontSubstitutions();
    // The offscreen platform says once per explanation that it cannot raise
    // a window; nothing else is kept quiet.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message != QStringLiteral("This plugin does not support raise()"))
            standard(type, context, message);
    });
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    g_windows.reset();
    return result;
}
