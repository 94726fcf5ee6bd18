// Every explanation true at every amount where it matters: each band of every
// schedule is swept at the amounts whose exact band product ends in exactly
// half a yuan, and at the band's bounds one yuan and one fen either side. For
// each amount the formatted explanation must show the fee the window's own
// function gives, every rounding it claims ("A → B") must be one, and its
// difference from the exact result and every half it gives must be true.
#include "wording/explanation_text.h"
#include "fees/fees.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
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

// Every "A → B" in the text, A and B as written.
QList<Claim> RoundingClaims(const QString &text)
{
    static const QRegularExpression claim(QStringLiteral("([≈\\-0-9.E+]+) → ([≈\\-0-9.E+]+)"));
    QList<Claim> claims;
    for (QRegularExpressionMatchIterator it = claim.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        claims.append({match.captured(1), match.captured(2)});
    }
    return claims;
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

// The sentences that set the fee beside the exact result, read back and
// checked by exact decimal arithmetic: the difference, and each half (at both
// ends of a range). Returns whether the exact result is a decimal the text
// writes out, and so whether anything was checked.
bool CheckExactSentences(const QString &text, const QString &shownFee)
{
    static const QRegularExpression exactLine(QStringLiteral("^精确结果：([0-9.]+) 元(?:至 ([0-9.]+) 元)?。$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch exactMatch = exactLine.match(text);
    if (!exactMatch.hasMatch())
        return false;  // a result with no finite decimal ("≈")
    const bool range = exactMatch.hasCaptured(2);
    const std::optional<Scaled> exactLow = ScaledDecimal(exactMatch.captured(1));
    const std::optional<Scaled> exactHigh = range ? ScaledDecimal(exactMatch.captured(2)) : exactLow;
    // The box: "3300", or a range "550-- 800".
    const QStringList ends = shownFee.split(QStringLiteral("--"));
    const std::optional<Scaled> shownLow = ScaledDecimal(ends.first().trimmed());
    const std::optional<Scaled> shownHigh = ScaledDecimal(ends.last().trimmed());
    EXPECT_TRUE(exactLow && exactHigh && shownLow && shownHigh) << text.toStdString();
    if (!(exactLow && exactHigh && shownLow && shownHigh))
        return false;
    const bool same = *shownLow == *exactLow && *shownHigh == *exactHigh;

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
};

BoxText PropertyBox(double x) { return {Q(fees::NumberText(fees::PropertyCaseFee(x))), {}, {}}; }
BoxText ExecutionBox(double x) { return {Q(fees::NumberText(fees::ExecutionFee(x))), {}, {}}; }
BoxText PreservationBox(double x) { return {Q(fees::NumberText(fees::PreservationFee(x))), {}, {}}; }
BoxText PaymentOrderBox(double x) { return {Q(fees::NumberText(fees::PaymentOrderFee(x))), {}, {}}; }
BoxText BankruptcyBox(double x) { return {Q(fees::NumberText(fees::BankruptcyFee(x))), {}, {}}; }
BoxText DivorceBox(double x)
{
    const fees::FeeRange range = fees::DivorceFeeRange(x);
    return {Q(fees::RangeText(range.low, range.high)), {}, {}};
}
BoxText PersonalityBox(double x)
{
    const fees::FeeRange range = fees::PersonalityFeeRange(x);
    return {Q(fees::RangeText(range.low, range.high)), {}, {}};
}
BoxText AgencyBox(double x)
{
    const fees::AgencyLimits limits = fees::AgencyFeeBounds(x);
    return {{}, Q(fees::NumberText(limits.lower)), Q(fees::NumberText(limits.upper))};
}

struct SweptSchedule {
    const char *label;
    const char *caseType;
    const fees::Schedule *schedule;  // the bands swept
    fees::Explanation (*explain)(std::string_view typed);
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
    {"PropertyCase", "财产案件", &fees::kPropertyCaseSchedule, fees::ExplainPropertyCase, PropertyBox, kAcceptance, 242},
    {"IntellectualProperty", "知识产权案件", &fees::kPropertyCaseSchedule, fees::ExplainIntellectualProperty,
     PropertyBox, kAcceptance, 242},
    {"Divorce", "离婚案件", &fees::kDivorceSchedule, fees::ExplainDivorce, DivorceBox, kAcceptance, 0},
    {"Personality", "姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件", &fees::kPersonalitySchedule,
     fees::ExplainPersonalityRights, PersonalityBox, kAcceptance, 0},
    {"Execution", "财产案件执行", &fees::kExecutionSchedule, fees::ExplainExecution, ExecutionBox, kApplication, 0},
    {"Preservation", "申请保全", &fees::kPreservationSchedule, fees::ExplainPreservation, PreservationBox,
     kApplication, 0},
    {"PaymentOrder", "申请支付令", &fees::kPropertyCaseSchedule, fees::ExplainPaymentOrder, PaymentOrderBox,
     kApplication, 242},
    {"Bankruptcy", "破产案件", &fees::kPropertyCaseSchedule, fees::ExplainBankruptcy, BankruptcyBox, kApplication, 242},
    {"Agency", "财产案件", &fees::kAgencySchedule, fees::ExplainAgencyFee, AgencyBox, kAgency, 0},
};

void PrintTo(const SweptSchedule &row, std::ostream *out) { *out << row.label; }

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
    // 10020 is an exact half that goes to the even yuan.
    for (const char *named : {"1337500", "1819500", "10020"})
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
        const fees::Explanation explanation = row.explain(amount.typed);
        const BoxText box = row.box(x);
        const QString text = explain::plainText(explain::formatExplanation(QString::fromUtf8(row.caseType), explanation, row.names));
        const QStringList lines = text.split(u'\n');

        // The shown fee, in the struct and in the text, is the window's.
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
        for (const std::optional<fees::CalculatorEnd> &way : {explanation.lowWay, explanation.highWay}) {
            if (way && way->cause == fees::Cause::DoubleProduct && amount.band >= 0)
                ++crossings;
            if (way && way->cause == fees::Cause::DoubleProduct) {
                EXPECT_TRUE(text.contains(Q(Shortest(way->evaluation.product)))) << text.toStdString();
            }
        }
        if (explanation.derived && explanation.derived->property.cause == fees::Cause::DoubleProduct && amount.band >= 0)
            ++crossings;
        if (explanation.derived && explanation.derived->property.cause == fees::Cause::DoubleProduct) {
            EXPECT_TRUE(text.contains(Q(Shortest(explanation.derived->property.evaluation.product))));
        }
        // The difference from the exact result and every half are true.
        if (!box.whole.isEmpty() && CheckExactSentences(text, box.whole))
            ++exactSentences;
        if (HasFailure())
            return;
        // No yuan rounding is ever given as the reason for a double's error.
        EXPECT_FALSE(text.contains(QStringLiteral("把费用按元取整")));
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
