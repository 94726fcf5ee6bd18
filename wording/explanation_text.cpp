#include "wording/explanation_text.h"

#include "fees/exact_amount.h"
#include "fees/fee_explanation.h"
#include "fees/fee_text.h"
#include "fees/uppercase_amount.h"

#include <QStringList>

namespace explain {
namespace {

constexpr qsizetype kLongestQuote = 40;  // characters of typed text shown

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The longest exact amount written out; beyond, 15 significant digits after "≈".
constexpr qsizetype kLongestExactText = 40;

// An exact amount; one that does not end in decimals shows its two-decimal
// rounding after "≈", and one too long to read its first digits.
QString amount(const fees::ExactAmount &value)
{
    const QString text = QString::fromStdString(value.Text());
    if (text.size() > kLongestExactText)
        return QStringLiteral("≈") + QString::number(text.toDouble(), 'g', 15).toUpper();
    return value.IsDecimal() ? text : QStringLiteral("≈") + text;
}

// " = 2250" for an exact value, " ≈ 16.67" for one rounded to show it.
QString equals(const fees::ExactAmount &value)
{
    const QString text = QString::fromStdString(value.Text());
    return (value.IsDecimal() ? QStringLiteral(" = ") : QStringLiteral(" ≈ ")) + text;
}

QString number(double value) { return QString::fromStdString(fees::NumberText(value)); }

QString yuan(const fees::ExactAmount &value) { return amount(value) + QStringLiteral(" 元"); }

QString yuanRange(const fees::ExactRange &range)
{
    if (range.low == range.high)
        return yuan(range.low);
    return yuan(range.low) + QStringLiteral("至 ") + yuan(range.high);
}

QString percent(int perMille)
{
    QString text = QString::number(perMille / 10);
    if (perMille % 10 != 0)
        text += u'.' + QString::number(perMille % 10);
    return text + u'%';
}

QString quoted(const QString &text)
{
    QString shown = text;
    if (shown.size() > kLongestQuote)
        shown = shown.left(kLongestQuote) + QStringLiteral("…");
    return QStringLiteral("“") + shown + QStringLiteral("”");
}

QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

QStringList inputLines(const fees::Explanation &explanation)
{
    const std::string &typed = *explanation.typed;
    const fees::AmountReading &reading = explanation.reading;
    QStringList lines;
    lines << (typed.empty() ? QStringLiteral("输入的文字：（空）") : QStringLiteral("输入的文字：") + quoted(QString::fromStdString(typed)));
    lines << QStringLiteral("读得金额：") + number(reading.amount);
    if (reading.outOfRange)
        lines << (reading.tooSmall ? QStringLiteral("这个数太小，无法计算，按 0 计。")
                                   : QStringLiteral("这个数太大，无法计算，按 0 计。"));
    if (reading.number && reading.radix == 16)
        lines << QStringLiteral("以“&H”开头的数是十六进制数：其后的数字按十六进制读，不是十进制，所以读得 ") + number(reading.amount) +
                     QStringLiteral("。");
    if (reading.number && reading.radix == 8)
        lines << QStringLiteral("以“&O”开头的数是八进制数：其后的数字按八进制读，不是十进制，所以读得 ") + number(reading.amount) +
                     QStringLiteral("。");
    if (reading.used < typed.size()) {
        const QString rest = QString::fromStdString(typed.substr(reading.used));
        if (reading.number) {
            lines << QStringLiteral("读到") + quoted(firstCharacter(rest)) + QStringLiteral("为止：其后的") + quoted(rest) +
                         QStringLiteral("没有读入。金额只读开头的数字，逗号、“元”“万”等字都会使读取停止。");
        } else {
            lines << QStringLiteral("开头不是数字，金额按 0 计：") + quoted(rest) + QStringLiteral("没有读入。");
        }
    }
    return lines;
}

QString stepLine(int number, const fees::Step &step)
{
    QString line = QString::number(number) + QStringLiteral(". ") + qs(step.rule);
    switch (step.kind) {
    case fees::StepKind::PerCase:
        line += QStringLiteral("：") + yuanRange(step.amount);
        break;
    case fees::StepKind::BandPart: {
        const QString base = amount(step.base);
        if (step.rateLow == step.rateHigh) {
            line += QStringLiteral("：") + base + QStringLiteral(" × ") + percent(step.rateLow) + QStringLiteral(" = ") +
                    yuan(step.amount.low) + QStringLiteral("，累计 ") + yuanRange(step.partialSum);
        } else {
            // Rates "5%至4%": the higher rate gives the upper limit.
            line += QStringLiteral("：上限 ") + base + QStringLiteral(" × ") + percent(step.rateHigh) + QStringLiteral(" = ") +
                    yuan(step.amount.high) + QStringLiteral("，下限 ") + base + QStringLiteral(" × ") +
                    percent(step.rateLow) + QStringLiteral(" = ") + yuan(step.amount.low) + QStringLiteral("；累计上限 ") +
                    yuan(step.partialSum.high) + QStringLiteral("，下限 ") + yuan(step.partialSum.low);
        }
        break;
    }
    case fees::StepKind::Share:
        line += QStringLiteral("：") + amount(step.base) + QStringLiteral(" × 1/") + QString::number(step.shareDenominator) +
                equals(step.amount.low) + QStringLiteral(" 元");
        break;
    case fees::StepKind::Cap:
        line += QStringLiteral("：") + yuan(step.base) +
                (step.capped ? QStringLiteral("超过 ") + yuan(step.cap) + QStringLiteral("，按 ") + yuan(step.cap)
                             : QStringLiteral("未超过 ") + yuan(step.cap));
        break;
    case fees::StepKind::Reference:
        break;
    }
    return line + QStringLiteral("。");
}

// A double exactly as the calculator holds it: every digit of its binary
// value, or, for a magnitude whose digits run beyond the plain form, its
// shortest reading after "≈".
QString binary(double value)
{
    const std::string exact = fees::ExactAmount::OfBinaryValue(value).Text();
    if (exact.find('E') == std::string::npos)
        return QString::fromStdString(exact);
    return QStringLiteral("≈") + QString::fromStdString(fees::ExactAmount::FromDouble(value).Text());
}

// A double that the calculator rounds: the shortest decimal that reads back
// as it, which shows where it lies against the half (12037.499999999998);
// a whole double exactly.
QString roundedFrom(double value)
{
    if (fees::ExactAmount::OfBinaryValue(value).IsWhole())
        return binary(value);
    return QString::fromStdString(fees::ExactAmount::FromDouble(value).Text());
}

// An exact decimal as it is, or its first digits after "≈" where it runs too long.
QString plainAmount(const fees::ExactAmount &value)
{
    const QString text = QString::fromStdString(value.Text());
    if (text.size() > kLongestExactText)
        return QStringLiteral("≈") + QString::number(text.toDouble(), 'g', 15).toUpper();
    return text;
}

// "A → B", the rounding to whole yuan of a double the calculator rounds.
QString roundingClaim(double value, double rounded)
{
    const fees::ExactAmount exact = fees::ExactAmount::OfBinaryValue(value);
    QString text = QStringLiteral("取整");
    if (exact.IsHalf())
        text += QStringLiteral("，恰为半元时取双数（四舍六入五成双）");
    return text + QStringLiteral("：") + roundedFrom(value) + QStringLiteral(" → ") + binary(rounded);
}

QString signedTerm(long long value)
{
    return value < 0 ? QStringLiteral(" − ") + QString::number(-value) : QStringLiteral(" + ") + QString::number(value);
}

// How the calculator reached one end by its double arithmetic, from its
// formula to the end's fee before any maximum.
QString calculatorWay(const fees::CalculatorEnd &way)
{
    const fees::BandEvaluation &evaluation = way.evaluation;
    if (evaluation.band == 0)
        return QStringLiteral("本计算器按每件的固定费用得 ") + binary(evaluation.fee) + QStringLiteral(" 元");
    const long long base = evaluation.rate.base;
    QString formula;
    if (way.multiplicand == fees::Multiplicand::WholeAmount) {
        formula = plainAmount(way.exactMultiplicand) + QStringLiteral(" × ") + percent(evaluation.rate.perMille);
    } else {
        formula = u'(' + plainAmount(way.exactMultiplicand + fees::ExactAmount::Whole(way.lowerBound)) +
                  QStringLiteral(" − ") + QString::number(way.lowerBound) + QStringLiteral(") × ") +
                  percent(evaluation.rate.perMille);
        if (way.multiplicand == fees::Multiplicand::ExcessPlusBase)
            formula += signedTerm(base);
    }
    QString text = QStringLiteral("本计算器的算法（第 ") + QString::number(evaluation.band + 1) + QStringLiteral(" 档）：") +
                   formula + equals(way.exactProduct);
    const fees::ExactAmount product = fees::ExactAmount::OfBinaryValue(evaluation.product);
    // A double that reads as the exact product is the nearest to it and
    // rounds as it does: only one that reads otherwise is named.
    if (!(fees::ExactAmount::FromDouble(evaluation.product) == way.exactProduct)) {
        text += QStringLiteral("，但本计算器以二进制浮点（双精度）计算乘积，得 ") + roundedFrom(evaluation.product) +
                (product < way.exactProduct ? QStringLiteral("，比精确值略小") : QStringLiteral("，比精确值略大"));
    }
    if (!product.IsWhole())
        text += QStringLiteral("；") + roundingClaim(evaluation.product, evaluation.rounded);
    double fee = evaluation.rounded;
    if (way.multiplicand != fees::Multiplicand::ExcessPlusBase) {
        fee = evaluation.rounded + double(base);
        text += QStringLiteral("；") + binary(evaluation.rounded) + signedTerm(base);
        const fees::ExactAmount sum = fees::ExactAmount::OfBinaryValue(evaluation.rounded) + fees::ExactAmount::Whole(base);
        text += sum == fees::ExactAmount::OfBinaryValue(fee) ? QStringLiteral(" = ") : QStringLiteral("，以双精度相加得 ");
        text += binary(fee);
    }
    if (way.lowPlusSpan) {
        text += QStringLiteral(" 元，即下限；上限为下限加 ") + QString::number(way.span) + QStringLiteral(" 元：") + binary(fee) +
                QStringLiteral(" + ") + QString::number(way.span) + QStringLiteral(" = ") + binary(evaluation.fee);
    }
    return text + QStringLiteral(" 元");
}

// "即精确结果按元取整：50.5 → 50", where that is how the shown fee stands
// to the exact result.
QString exactRoundingClaim(double shown, const fees::ExactAmount &exact)
{
    if (exact.IsWhole() || !(exact.RoundedHalfEven() == fees::ExactAmount::OfBinaryValue(shown)))
        return {};
    return QStringLiteral("；即精确结果按元取整") +
           (exact.IsHalf() ? QStringLiteral("，恰为半元时取双数（四舍六入五成双）") : QString()) + QStringLiteral("：") +
           plainAmount(exact) + QStringLiteral(" → ") + binary(shown);
}

// "与精确结果相同" or exactly how the calculator's doubles reached the shown
// fee instead.
QString reconciliation(double shown, const fees::ExactAmount &exact, const std::optional<fees::CalculatorEnd> &way)
{
    const fees::ExactAmount difference = fees::ExactAmount::OfBinaryValue(shown) - exact;
    if (difference.IsZero())
        return QStringLiteral("与精确结果相同。");
    QString text = QStringLiteral("与精确结果 ") + yuan(exact) + QStringLiteral("相差 ") + yuan(difference.Abs()) +
                   QStringLiteral("。");
    if (!way)
        return text;
    text += calculatorWay(*way);
    if (!(fees::ExactAmount::OfBinaryValue(way->evaluation.fee) == fees::ExactAmount::OfBinaryValue(shown)))
        text += QStringLiteral("，按最高额为 ") + binary(shown) + QStringLiteral(" 元");
    if (way->cause == fees::Cause::DoubleProduct)
        text += QStringLiteral("。相差的原因是乘积的二进制浮点误差，不是按元取整");
    else if (way->cause == fees::Cause::Other)
        text += QStringLiteral("。相差的原因是数额超出了双精度浮点能逐元精确计算的范围（2 的 53 次方，约 9E+15），不是按元取整");
    else
        text += exactRoundingClaim(shown, exact);
    return text + QStringLiteral("。");
}

// A payment order's or a bankruptcy's fee: the calculator's own
// property-case fee first, then the share of that double.
QStringList derivedLines(const fees::Explanation &explanation)
{
    const fees::DerivedFee &derived = *explanation.derived;
    QStringList lines;
    const fees::ExactAmount property = fees::ExactAmount::OfBinaryValue(derived.propertyFee);
    if (property == derived.exactPropertyFee) {
        lines << QStringLiteral("本计算器先算出财产案件受理费 ") + binary(derived.propertyFee) + QStringLiteral(" 元，与其精确值相同。");
    } else {
        QString text = QStringLiteral("本计算器先算出财产案件受理费 ") + binary(derived.propertyFee) + QStringLiteral(" 元，其精确值为 ") +
                       yuan(derived.exactPropertyFee) + QStringLiteral("。") + calculatorWay(derived.property);
        if (derived.property.cause == fees::Cause::DoubleProduct)
            text += QStringLiteral("。此处与精确值相差的原因是乘积的二进制浮点误差，不是按元取整");
        else if (derived.property.cause == fees::Cause::Other)
            text += QStringLiteral("。此处与精确值相差的原因是数额超出了双精度浮点能逐元精确计算的范围（2 的 53 次方，约 9E+15）");
        else
            text += exactRoundingClaim(derived.propertyFee, derived.exactPropertyFee);
        lines << text + QStringLiteral("。");
    }
    const QString denominator = QString::number(derived.shareDenominator);
    const fees::ExactAmount exactShare = property.DividedBy(derived.shareDenominator);
    QString share = QStringLiteral("再取 1/") + denominator + QStringLiteral("：") + binary(derived.propertyFee) +
                    QStringLiteral(" × 1/") + denominator;
    share += fees::ExactAmount::OfBinaryValue(derived.share) == exactShare ? QStringLiteral(" = ")
                                                                          : QStringLiteral("，按双精度计算得 ");
    share += roundedFrom(derived.share);
    if (derived.capped) {
        share += QStringLiteral(" 元，超过 ") + yuan(derived.cap) + QStringLiteral("，按 ") + yuan(derived.cap);
    } else {
        if (!fees::ExactAmount::OfBinaryValue(derived.share).IsWhole())
            share += QStringLiteral("；") + roundingClaim(derived.share, explanation.shownLow);
        share += QStringLiteral(" 元");
        if (derived.hasCap)
            share += QStringLiteral("，未超过 ") + yuan(derived.cap);
    }
    lines << share + QStringLiteral("。");
    const fees::ExactAmount apart = (fees::ExactAmount::OfBinaryValue(explanation.shownLow) - explanation.exact.low).Abs();
    lines << (apart.IsZero() ? QStringLiteral("与精确结果相同。")
                             : QStringLiteral("与精确结果 ") + yuan(explanation.exact.low) + QStringLiteral("相差 ") +
                                   yuan(apart) + QStringLiteral("。"));
    return lines;
}

QStringList shownLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    if (!names.low.isEmpty()) {
        // Two boxes: the upper limit is written first.
        lines << names.high + QStringLiteral("：") + number(explanation.shownHigh) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownHigh, explanation.exact.high, explanation.highWay);
        lines << names.low + QStringLiteral("：") + number(explanation.shownLow) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownLow, explanation.exact.low, explanation.lowWay);
        return lines;
    }
    lines << names.whole + QStringLiteral("：") + QString::fromStdString(explanation.shownText);
    if (explanation.derived) {
        lines << derivedLines(explanation);
        return lines;
    }
    if (explanation.range) {
        lines << QStringLiteral("下限 ") + number(explanation.shownLow) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownLow, explanation.exact.low, explanation.lowWay);
        lines << QStringLiteral("上限 ") + number(explanation.shownHigh) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownHigh, explanation.exact.high, explanation.highWay);
    } else {
        lines << reconciliation(explanation.shownLow, explanation.exact.low, explanation.lowWay);
    }
    return lines;
}

// Half of an exact fee: exactly where it has at most two decimals, else
// rounded to the fen after "≈".
QString half(const fees::ExactAmount &fee)
{
    const fees::ExactAmount value = fee.DividedBy(2);
    if (value.IsDecimal() && value.Decimals() <= 2)
        return plainAmount(value) + QStringLiteral(" 元");
    return QStringLiteral("≈") + plainAmount(value.RoundedTo(2)) + QStringLiteral(" 元");
}

QString halvingLine(const fees::Halving &halving, const fees::Explanation &explanation)
{
    const fees::ExactRange &exact = explanation.exact;
    const bool single = exact.low == exact.high && explanation.shownLow == explanation.shownHigh;
    QString text = qs(halving.rule) + QStringLiteral("：");
    if (single)
        text += QStringLiteral("精确结果 ") + yuan(exact.low) + QStringLiteral("的一半为 ") + half(exact.low);
    else
        text += QStringLiteral("精确结果的一半为 ") + half(exact.low) + QStringLiteral("至 ") + half(exact.high);
    const bool differs = !(fees::ExactAmount::OfBinaryValue(explanation.shownLow) == exact.low) ||
                         !(fees::ExactAmount::OfBinaryValue(explanation.shownHigh) == exact.high);
    if (differs) {
        const fees::ExactAmount low = fees::ExactAmount::OfBinaryValue(explanation.shownLow);
        const fees::ExactAmount high = fees::ExactAmount::OfBinaryValue(explanation.shownHigh);
        if (single)
            text += QStringLiteral("；按显示的费用 ") + yuan(low) + QStringLiteral("减半则为 ") + half(low);
        else
            text += QStringLiteral("；按显示的费用减半则为 ") + half(low) + QStringLiteral("至 ") + half(high);
    }
    return text + u'。';
}

QStringList uppercaseLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    auto add = [&lines](const QString &name, const std::optional<std::string> &words) {
        if (words)
            lines << name + QStringLiteral("：") + QString::fromStdString(*words);
    };
    if (!names.low.isEmpty()) {
        add(names.high, fees::UppercaseYuan(explanation.shownHigh));
        add(names.low, fees::UppercaseYuan(explanation.shownLow));
    } else {
        add(names.whole, fees::UppercaseFeeText(explanation.shownText));
    }
    return lines;
}

void addHeading(QList<ExplanationBlock> &blocks, const QString &text)
{
    blocks.append({ExplanationBlock::Heading, text, {}});
}

void addText(QList<ExplanationBlock> &blocks, const QStringList &lines)
{
    if (!lines.isEmpty())
        blocks.append({ExplanationBlock::Text, lines.join(u'\n'), {}});
}

void addLink(QList<ExplanationBlock> &blocks, const fees::Citation &citation)
{
    blocks.append({ExplanationBlock::Link, QString::fromStdString(fees::CitationText(citation)), citation});
}

// Each note under the link to its article.
void addNotes(QList<ExplanationBlock> &blocks, const std::vector<fees::Note> &notes)
{
    for (const fees::Note &note : notes) {
        addLink(blocks, note.citation);
        addText(blocks, {qs(note.text)});
    }
}

}  // namespace

QList<ExplanationBlock> formatExplanation(const QString &caseType, const fees::Explanation &explanation,
                                          const FeeNames &names)
{
    QList<ExplanationBlock> blocks;
    addHeading(blocks, caseType);

    if (explanation.typed) {
        addHeading(blocks, QStringLiteral("输入"));
        addText(blocks, inputLines(explanation));
        addNotes(blocks, explanation.inputNotes);
    }

    addHeading(blocks, QStringLiteral("按规定计算"));
    // Steps under the same article and item share one link.
    QStringList lines;
    for (qsizetype i = 0; i < qsizetype(explanation.steps.size()); ++i) {
        const fees::Step &step = explanation.steps[std::size_t(i)];
        if (i == 0 || !(explanation.steps[std::size_t(i - 1)].citation == step.citation)) {
            addText(blocks, lines);
            lines.clear();
            addLink(blocks, step.citation);
        }
        lines << stepLine(int(i) + 1, step);
    }
    if (!names.low.isEmpty()) {
        lines << QStringLiteral("精确结果：上限 ") + yuan(explanation.exact.high) + QStringLiteral("，下限 ") +
                     yuan(explanation.exact.low) + u'。';
    } else {
        lines << QStringLiteral("精确结果：") + yuanRange(explanation.exact) + u'。';
    }
    addText(blocks, lines);

    addHeading(blocks, QStringLiteral("显示的费用"));
    addText(blocks, shownLines(explanation, names));
    addNotes(blocks, explanation.notes);

    if (!explanation.halvings.empty()) {
        addHeading(blocks, QStringLiteral("减半交纳（按规定的精确结果减半）"));
        for (const fees::Halving &halving : explanation.halvings) {
            addLink(blocks, halving.citation);
            addText(blocks, {halvingLine(halving, explanation)});
        }
    }
    if (!explanation.noHalving.empty()) {
        addHeading(blocks, QStringLiteral("减半交纳"));
        addText(blocks, {qs(explanation.noHalving)});
    }

    const QStringList uppercase = uppercaseLines(explanation, names);
    if (!uppercase.isEmpty()) {
        addHeading(blocks, QStringLiteral("大写"));
        addText(blocks, uppercase);
    }
    return blocks;
}

QString plainText(const QList<ExplanationBlock> &blocks)
{
    QStringList lines;
    for (const ExplanationBlock &block : blocks) {
        if (block.kind == ExplanationBlock::Link)
            lines << QStringLiteral("【") + block.text + QStringLiteral("】");
        else
            lines << block.text;
    }
    return lines.join(u'\n');
}

}  // namespace explain
