/*
 * Turns a computed fee explanation into the list of heading, link and text blocks that the sheet
 * is built from. formatExplanation() fixes the order: case type, typed input, calculation steps,
 * shown fees, halvings, uppercase amounts, with sections left out where they have no data. The
 * small helpers write amounts, rates and ranges, and the functions ending in Lines gather the
 * sentences of one section. Nothing is computed anew except the share behind a derived fee and the
 * differences between shown and exact fees. An empty names.low means the fee has one box,
 * otherwise it has separate upper and lower boxes.
 */
#include "explain/explanation_text.h"

#include "fees/exact_amount.h"
#include "fees/fee_explanation.h"
#include "fees/fee_text.h"
#include "fees/uppercase_amount.h"

#include <QStringList>

namespace explain {
namespace {

constexpr qsizetype kLongestQuote = 40;  // characters of typed text shown

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// An exact amount; one that does not end in decimals shows its two-decimal
// rounding after "≈".
QString amount(const fees::ExactAmount &value)
{
    const QString text = QString::fromStdString(value.Text());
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
    // A range whose ends agree is a fixed fee and is written as one amount.
    if (range.low == range.high)
        return yuan(range.low);
    return yuan(range.low) + QStringLiteral("至 ") + yuan(range.high);
}

QString percent(int perMille)
{
    // Rates are whole per mille, so one decimal is enough: 25 gives 2 and remainder 5, written
    // "2.5%", while 10 gives "1%" without a decimal.
    QString text = QString::number(perMille / 10);
    if (perMille % 10 != 0)
        text += u'.' + QString::number(perMille % 10);
    return text + u'%';
}

QString quoted(const QString &text)
{
    QString shown = text;
    // The limit is inclusive: 40 characters are shown whole, 41 become the first 40 and an
    // ellipsis.
    if (shown.size() > kLongestQuote)
        shown = shown.left(kLongestQuote) + QStringLiteral("…");
    return QStringLiteral("“") + shown + QStringLiteral("”");
}

QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return {};
    // A character outside the basic plane takes two QChars; taking only the first would quote half
    // a character.
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

QStringList inputLines(const fees::Explanation &explanation)
{
    // Dereferenced unchecked: call this only when explanation.typed has a value, as
    // formatExplanation() does.
    const std::string &typed = *explanation.typed;
    const fees::AmountReading &reading = explanation.reading;
    QStringList lines;
    lines << (typed.empty() ? QStringLiteral("输入的文字：（空）") : QStringLiteral("输入的文字：") + quoted(QString::fromStdString(typed)));
    lines << QStringLiteral("读得金额：") + number(reading.amount);
    if (reading.outOfRange)
        lines << QStringLiteral("这个数超出了可以计算的范围，按 0 计。");
    // `used` is an offset in bytes into the UTF-8 text. For "150000元" read up to the sixth digit,
    // it is 6 against a size of 9, and the rest is the three bytes of "元". The rest is cut from
    // the std::string before conversion because QString counts differently.
    if (reading.used < typed.size()) {
        const QString rest = QString::fromStdString(typed.substr(reading.used));
        // Tells input that began with a number and then stopped from input with no number at its
        // start; the latter counts as 0.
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
        // With equal rates the line shows one product: a base of 1000 at 25 per mille reads "1000
        // × 2.5% = 25 元". The running total may still be a range, from other steps, and so goes
        // through yuanRange().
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
    // The division may not end in decimals, so equals() picks the sign: 50 × 1/3 is written with
    // "≈ 16.67", not "=".
    case fees::StepKind::Share:
        line += QStringLiteral("：") + amount(step.base) + QStringLiteral(" × 1/") + QString::number(step.shareDenominator) +
                equals(step.amount.low) + QStringLiteral(" 元");
        break;
    // Here step.base is the fee tested against the cap. Both outcomes name the cap, so the reader
    // sees the comparison even when it changes nothing.
    case fees::StepKind::Cap:
        line += QStringLiteral("：") + yuan(step.base) +
                (step.capped ? QStringLiteral("超过 ") + yuan(step.cap) + QStringLiteral("，按 ") + yuan(step.cap)
                             : QStringLiteral("未超过 ") + yuan(step.cap));
        break;
    // A reference step has no figures; its line is just the number and the rule.
    case fees::StepKind::Reference:
        break;
    }
    return line + QStringLiteral("。");
}

// "与精确结果相同" or how the calculator's rounding reached the shown fee.
QString reconciliation(double shown, const fees::ExactAmount &exact)
{
    // Compares the shown fee with the unrounded one. Abs() drops the sign, so rounding up and
    // rounding down share one wording, and the arrow at the end shows the direction. The
    // half-to-even remark appears only when Reconcile() reports that case.
    const fees::Reconciliation result = fees::Reconcile(shown, exact);
    if (result.difference.IsZero())
        return QStringLiteral("与精确结果相同。");
    QString text = QStringLiteral("与精确结果相差 ") + yuan(result.difference.Abs()) + QStringLiteral("：本计算器把费用按元取整");
    if (result.halfToEven)
        text += QStringLiteral("，恰为半元时取双数（四舍六入五成双）");
    return text + QStringLiteral("，") + amount(exact) + QStringLiteral(" → ") + number(shown) + QStringLiteral("。");
}

QStringList shownLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    if (!names.low.isEmpty()) {
        // Two boxes: the upper limit is written first.
        lines << names.high + QStringLiteral("：") + number(explanation.shownHigh) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownHigh, explanation.exact.high);
        lines << names.low + QStringLiteral("：") + number(explanation.shownLow) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownLow, explanation.exact.low);
        return lines;
    }
    lines << names.whole + QStringLiteral("：") + QString::fromStdString(explanation.shownText);
    // A derived fee is rounded twice: the property fee to whole yuan first, then its share. With a
    // property fee of 50 and a denominator of 3, the share is 50/3, and a shown fee of 17 is
    // explained as "≈16.67 → 17".
    if (const auto &derived = explanation.derived) {
        const fees::ExactAmount share = fees::ExactAmount::FromDouble(derived->propertyFee).DividedBy(derived->shareDenominator);
        QString how = QStringLiteral("本计算器先把财产案件受理费按元取整为 ") + number(derived->propertyFee) +
                      QStringLiteral(" 元，再取 1/") + QString::number(derived->shareDenominator) + QStringLiteral("：") +
                      number(derived->propertyFee) + QStringLiteral(" × 1/") + QString::number(derived->shareDenominator) +
                      equals(share) + QStringLiteral(" 元");
        if (derived->capped) {
            how += QStringLiteral("，超过 ") + yuan(derived->cap) + QStringLiteral("，按 ") + yuan(derived->cap) + u'。';
        } else {
            // Measured against the share of the already rounded property fee, since that is the
            // figure the calculator rounded. The comparison with explanation.exact follows
            // separately below.
            const fees::Reconciliation rounding = fees::Reconcile(explanation.shownLow, share);
            how += rounding.difference.IsZero() ? QStringLiteral("。")
                                                : (rounding.halfToEven ? QStringLiteral("，按元取整，恰为半元时取双数（四舍六入五成双）：")
                                                                       : QStringLiteral("，按元取整：")) +
                                                      amount(share) + QStringLiteral(" → ") + number(explanation.shownLow) +
                                                      QStringLiteral("。");
        }
        lines << how;
        // The early rounding can move the result away from the exact fee, so the total distance is
        // stated too, whether or not the cap applied.
        const fees::ExactAmount apart = (fees::ExactAmount::FromDouble(explanation.shownLow) - explanation.exact.low).Abs();
        lines << (apart.IsZero() ? QStringLiteral("与精确结果相同。")
                                 : QStringLiteral("与不先取整的精确结果 ") + yuan(explanation.exact.low) +
                                       QStringLiteral("相差 ") + yuan(apart) + QStringLiteral("。"));
        return lines;
    }
    // One box holding a range: lower limit first, unlike the two-box case above, which starts with
    // the upper.
    if (explanation.range) {
        lines << QStringLiteral("下限 ") + number(explanation.shownLow) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownLow, explanation.exact.low);
        lines << QStringLiteral("上限 ") + number(explanation.shownHigh) + QStringLiteral(" 元，") +
                     reconciliation(explanation.shownHigh, explanation.exact.high);
    } else {
        lines << reconciliation(explanation.shownLow, explanation.exact.low);
    }
    return lines;
}

QStringList uppercaseLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    // An amount without an uppercase form adds no line. If none has one, the list stays empty and
    // formatExplanation() drops the heading as well.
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
    // No lines, no block. formatExplanation() relies on this when it flushes before the first
    // step, where nothing has been gathered yet.
    if (!lines.isEmpty())
        blocks.append({ExplanationBlock::Text, lines.join(u'\n'), {}});
}

void addLink(QList<ExplanationBlock> &blocks, const fees::Citation &citation)
{
    // The block keeps the citation itself beside its text, so that following the link needs no
    // parsing.
    blocks.append({ExplanationBlock::Link, QString::fromStdString(fees::CitationText(citation)), citation});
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
    }

    addHeading(blocks, QStringLiteral("按规定计算"));
    // Steps under the same article and item share one link.
    QStringList lines;
    // Only neighbouring steps are compared. Citations A, A, B give link A, a text with steps 1 and
    // 2, link B, and a text beginning with step 3; an A after B would get a new link. Step numbers
    // run on across the groups.
    for (qsizetype i = 0; i < qsizetype(explanation.steps.size()); ++i) {
        const fees::Step &step = explanation.steps[std::size_t(i)];
        if (i == 0 || !(explanation.steps[std::size_t(i - 1)].citation == step.citation)) {
            addText(blocks, lines);
            lines.clear();
            addLink(blocks, step.citation);
        }
        lines << stepLine(int(i) + 1, step);
    }
    // The exact result joins the lines of the last group and is flushed with them, so it stands
    // directly under the final step.
    if (!names.low.isEmpty()) {
        lines << QStringLiteral("精确结果：上限 ") + yuan(explanation.exact.high) + QStringLiteral("，下限 ") +
                     yuan(explanation.exact.low) + u'。';
    } else {
        lines << QStringLiteral("精确结果：") + yuanRange(explanation.exact) + u'。';
    }
    addText(blocks, lines);

    addHeading(blocks, QStringLiteral("显示的费用"));
    addText(blocks, shownLines(explanation, names));

    if (!explanation.halvings.empty()) {
        addHeading(blocks, QStringLiteral("减半交纳（精确的一半，不取整）"));
        // Each halving gets its own link, even when neighbours cite the same article.
        for (const fees::Halving &halving : explanation.halvings) {
            addLink(blocks, halving.citation);
            addText(blocks, {qs(halving.rule) + QStringLiteral("：") + yuanRange(halving.fee) + u'。'});
        }
    }

    const QStringList uppercase = uppercaseLines(explanation, names);
    if (!uppercase.isEmpty()) {
        addHeading(blocks, QStringLiteral("大写"));
        addText(blocks, uppercase);
    }
    return blocks;
}

// Links get the same brackets as in the sheet, and lines within a text block keep their newlines.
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
