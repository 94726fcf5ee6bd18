#include "wording/explanation_text.h"

#include "wording/sheet_text.h"

#include "fees/exact_amount.h"
#include "fees/fee_explanation.h"
#include "fees/fee_text.h"
#include "fees/uppercase_amount.h"

#include <QStringList>

#include <tuple>

namespace explain {
namespace {

constexpr qsizetype kLongestQuote = 40;  // characters of typed text shown
// The longest exact amount written out; beyond, 15 significant digits after "≈".
constexpr qsizetype kLongestExactText = 40;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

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
    return QStringLiteral(" %1 %2").arg(value.IsDecimal() ? QStringLiteral("=") : QStringLiteral("≈"),
                                        QString::fromStdString(value.Text()));
}

QString number(double value) { return QString::fromStdString(fees::NumberText(value)); }

QString yuan(const fees::ExactAmount &value) { return QStringLiteral("%1 元").arg(amount(value)); }

QString yuanRange(const fees::ExactRange &range)
{
    if (range.low == range.high)
        return yuan(range.low);
    return QStringLiteral("%1至 %2").arg(yuan(range.low), yuan(range.high));
}

QString percent(int perMille)
{
    if (perMille % 10 == 0)
        return QStringLiteral("%1%").arg(perMille / 10);
    return QStringLiteral("%1.%2%").arg(perMille / 10).arg(perMille % 10);
}

QString quoted(const QString &text)
{
    const QString shown = text.size() > kLongestQuote ? text.left(kLongestQuote) + QStringLiteral("…") : text;
    return QStringLiteral("“%1”").arg(shown);
}

QString firstCharacter(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.left(text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
}

// " − 200" or " + 300".
QString signedTerm(long long value)
{
    return value < 0 ? QStringLiteral(" − %1").arg(-value) : QStringLiteral(" + %1").arg(value);
}

// A double exactly as the calculator holds it: every digit of its binary
// value, or, for a magnitude whose digits run beyond the plain form, its
// shortest reading after "≈".
QString binary(const fees::Binary &value)
{
    const std::string exact = value.exact.Text();
    if (exact.find('E') == std::string::npos)
        return QString::fromStdString(exact);
    return QStringLiteral("≈") + QString::fromStdString(value.shortest.Text());
}

// A double that the calculator rounds: the shortest decimal that reads back
// as it, which shows where it lies against the half (12037.499999999998);
// a whole double exactly.
QString roundedFrom(const fees::Binary &value)
{
    return value.exact.IsWhole() ? binary(value) : QString::fromStdString(value.shortest.Text());
}

// "取整：A → B", a rounding to whole yuan.
QString roundingText(const fees::Rounding &rounding)
{
    return QStringLiteral("取整%1：%2 → %3")
        .arg(rounding.half ? QStringLiteral("，恰为半元时取双数（四舍六入五成双）") : QString(), amount(rounding.from),
             binary(rounding.to));
}

// "A + B = C", or the double sum where it is not the true one.
QString sumText(const fees::Sum &sum)
{
    return QStringLiteral("%1%2%3%4")
        .arg(binary(sum.left), signedTerm(sum.right),
             sum.result.exact == sum.exact ? QStringLiteral(" = ") : QStringLiteral("，以双精度相加得 "),
             binary(sum.result));
}

// Why the calculator's fee differs from the exact one, after `subject`
// ("相差"); empty for the causes that the rounding of the exact result tells.
QString causeSentence(fees::Cause cause, const QString &subject)
{
    switch (cause) {
    case fees::Cause::DoubleProduct:
        return QStringLiteral("。%1的原因是乘积的二进制浮点误差，不是按元取整").arg(subject);
    case fees::Cause::Other:
        return QStringLiteral("。%1的原因是数额超出了双精度浮点能逐元精确计算的范围（2 的 53 次方，约 9E+15），不是按元取整")
            .arg(subject);
    case fees::Cause::None:
    case fees::Cause::HalfToEven:
    case fees::Cause::Rounding:
        break;
    }
    return {};
}

// The cause of a difference, or how the fee is the exact result rounded.
QString causeOrRounding(fees::Cause cause, const QString &subject, const std::optional<fees::Rounding> &exactRounding)
{
    const QString sentence = causeSentence(cause, subject);
    if (!sentence.isEmpty() || !exactRounding)
        return sentence;
    return QStringLiteral("；即精确结果按元") + roundingText(*exactRounding);
}

QString differenceSentence(const fees::ExactAmount &exact, const fees::ExactAmount &difference)
{
    if (difference.IsZero())
        return QStringLiteral("与精确结果相同。");
    return QStringLiteral("与精确结果 %1相差 %2。").arg(yuan(exact), yuan(difference));
}

QStringList inputLines(const fees::Explanation &explanation)
{
    const std::string &typed = *explanation.typed;
    const fees::AmountReading &reading = explanation.reading;
    QStringList lines;
    lines << QStringLiteral("输入的文字：%1")
                 .arg(typed.empty() ? QStringLiteral("（空）") : quoted(QString::fromStdString(typed)));
    lines << QStringLiteral("读得金额：%1").arg(number(reading.amount));
    if (reading.outOfRange)
        lines << QStringLiteral("这个数太%1，无法计算，按 0 计。").arg(reading.tooSmall ? QStringLiteral("小") : QStringLiteral("大"));
    if (reading.number && (reading.radix == 16 || reading.radix == 8)) {
        const bool hex = reading.radix == 16;
        lines << QStringLiteral("以“%1”开头的数是%2进制数：其后的数字按%2进制读，不是十进制，所以读得 %3。")
                     .arg(hex ? QStringLiteral("&H") : QStringLiteral("&O"), hex ? QStringLiteral("十六") : QStringLiteral("八"),
                          number(reading.amount));
    }
    if (reading.used < typed.size()) {
        const QString rest = QString::fromStdString(typed.substr(reading.used));
        if (reading.number) {
            lines << QStringLiteral("读到%1为止：其后的%2没有读入。金额只读开头的数字，逗号、“元”“万”等字都会使读取停止。")
                         .arg(quoted(firstCharacter(rest)), quoted(rest));
        } else {
            lines << QStringLiteral("开头不是数字，金额按 0 计：%1没有读入。").arg(quoted(rest));
        }
    }
    return lines;
}

QString stepLine(int number, const fees::Step &step)
{
    const QString rule = qs(step.rule);
    switch (step.kind) {
    case fees::StepKind::PerCase:
        return QStringLiteral("%1. %2：%3。").arg(QString::number(number), rule, yuanRange(step.amount));
    case fees::StepKind::BandPart:
        if (step.rateLow == step.rateHigh) {
            return QStringLiteral("%1. %2：%3 × %4 = %5，累计 %6。")
                .arg(QString::number(number), rule, amount(step.base), percent(step.rateLow), yuan(step.amount.low),
                     yuanRange(step.partialSum));
        }
        // Rates "5%至4%": the higher rate gives the upper limit.
        return QStringLiteral("%1. %2：上限 %3 × %4 = %5，下限 %3 × %6 = %7；累计上限 %8，下限 %9。")
            .arg(QString::number(number), rule, amount(step.base), percent(step.rateHigh), yuan(step.amount.high),
                 percent(step.rateLow), yuan(step.amount.low), yuan(step.partialSum.high), yuan(step.partialSum.low));
    case fees::StepKind::Share:
        return QStringLiteral("%1. %2：%3 × 1/%4%5 元。")
            .arg(QString::number(number), rule, amount(step.base), QString::number(step.shareDenominator),
                 equals(step.amount.low));
    case fees::StepKind::Cap:
        if (step.capped)
            return QStringLiteral("%1. %2：%3超过 %4，按 %4。").arg(QString::number(number), rule, yuan(step.base), yuan(step.cap));
        return QStringLiteral("%1. %2：%3未超过 %4。").arg(QString::number(number), rule, yuan(step.base), yuan(step.cap));
    case fees::StepKind::Reference:
        break;
    }
    return QStringLiteral("%1. %2。").arg(QString::number(number), rule);
}

// How the calculator reached one end by its double arithmetic, from its
// formula to the end's fee before any maximum.
QString calculatorWay(const fees::CalculatorEnd &way)
{
    const fees::BandEvaluation &evaluation = way.evaluation;
    if (evaluation.band == 0)
        return QStringLiteral("本计算器按每件的固定费用得 %1 元").arg(binary(way.fee));
    const QString rate = percent(evaluation.rate.perMille);
    QString formula;
    if (way.multiplicand == fees::Multiplicand::WholeAmount)
        formula = QStringLiteral("%1 × %2").arg(amount(way.exactMultiplicand), rate);
    else
        formula = QStringLiteral("(%1 − %2) × %3").arg(amount(way.exactAmount), QString::number(way.lowerBound), rate);
    if (way.multiplicand == fees::Multiplicand::ExcessPlusBase)
        formula += signedTerm(evaluation.rate.base);
    QString text = QStringLiteral("本计算器的算法（第 %1 档）：%2%3")
                       .arg(QString::number(evaluation.band + 1), formula, equals(way.exactProduct));
    // A double that reads as the exact product is the nearest to it and
    // rounds as it does: only one that reads otherwise is named.
    bool endsInValue = true;
    if (!way.productReadsExact) {
        text += QStringLiteral("，但本计算器以二进制浮点（双精度）计算乘积，得 %1，比精确值略%2")
                    .arg(roundedFrom(way.product),
                         way.product.exact < way.exactProduct ? QStringLiteral("小") : QStringLiteral("大"));
        endsInValue = false;
    }
    if (way.productRounding) {
        text += QStringLiteral("；") + roundingText(*way.productRounding);
        endsInValue = true;
    }
    if (way.baseSum) {
        text += QStringLiteral("；") + sumText(*way.baseSum);
        endsInValue = true;
    }
    const QString unit = endsInValue ? QStringLiteral(" 元") : QString();
    if (way.spanSum) {
        return text + QStringLiteral("%1，即下限；上限为下限加 %2 元：%3 元")
                          .arg(unit, QString::number(way.span), sumText(*way.spanSum));
    }
    return text + unit;
}

// "与精确结果相同" or exactly how the calculator's doubles reached the shown
// fee instead.
QString reconciliation(const fees::ShownEnd &end, const std::optional<fees::CalculatorEnd> &way)
{
    QString text = differenceSentence(end.exact, end.difference);
    if (end.difference.IsZero() || !way)
        return text;
    text += calculatorWay(*way);
    if (end.capped)
        text += QStringLiteral("，按最高额为 %1 元").arg(binary(end.shown));
    return text + causeOrRounding(end.cause, QStringLiteral("相差"), end.exactRounding) + u'。';
}

// A payment order's or a bankruptcy's fee: the calculator's own
// property-case fee first, then the share of that double.
QStringList derivedLines(const fees::Explanation &explanation)
{
    const fees::ShareWay &derived = *explanation.derived;
    const fees::ShareSteps &steps = derived.steps;
    QStringList lines;
    if (derived.propertyFee.exact == derived.exactPropertyFee) {
        lines << QStringLiteral("本计算器先算出财产案件受理费 %1 元，与其精确值相同。").arg(binary(derived.propertyFee));
    } else {
        lines << QStringLiteral("本计算器先算出财产案件受理费 %1 元，其精确值为 %2。%3%4。")
                     .arg(binary(derived.propertyFee), yuan(derived.exactPropertyFee), calculatorWay(derived.property),
                          causeOrRounding(derived.property.cause, QStringLiteral("此处与精确值相差"),
                                          derived.propertyRounding));
    }
    QString share = QStringLiteral("再取 1/%1：%2 × 1/%1%3%4")
                        .arg(QString::number(steps.denominator), binary(derived.propertyFee),
                             derived.share.exact == derived.exactShare ? QStringLiteral(" = ")
                                                                       : QStringLiteral("，按双精度计算得 "),
                             roundedFrom(derived.share));
    if (steps.capped) {
        share += QStringLiteral(" 元，超过 %1，按 %1").arg(yuan(*derived.cap));
    } else {
        if (derived.shareRounding)
            share += QStringLiteral("；") + roundingText(*derived.shareRounding);
        share += QStringLiteral(" 元");
        if (derived.cap)
            share += QStringLiteral("，未超过 %1").arg(yuan(*derived.cap));
    }
    lines << share + u'。';
    lines << differenceSentence(explanation.exact.low, derived.difference);
    return lines;
}

// Where the fee box's 15 significant digits hold less than the fee.
QString shortenedBox(const QString &box, const fees::ShownEnd &end)
{
    return QStringLiteral("%1的文字只有 15 位有效数字：%2 实为 %3 元。")
        .arg(box, QString::fromStdString(end.boxText), binary(end.shown));
}

QStringList shownLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    if (!names.low.isEmpty()) {
        // Two boxes: the upper limit is written first.
        for (const auto &[name, end, way] : {std::tuple(names.high, &explanation.highEnd, &explanation.highWay),
                                             std::tuple(names.low, &explanation.lowEnd, &explanation.lowWay)}) {
            lines << QStringLiteral("%1：%2 元，%3").arg(name, QString::fromStdString(end->boxText), reconciliation(*end, *way));
            if (end->boxShortened)
                lines << shortenedBox(name, *end);
        }
        return lines;
    }
    lines << QStringLiteral("%1：%2").arg(names.whole, QString::fromStdString(explanation.shownText));
    for (const fees::ShownEnd *end : {&explanation.lowEnd, &explanation.highEnd}) {
        if (end->boxShortened && (end == &explanation.lowEnd || explanation.range))
            lines << shortenedBox(names.whole, *end);
    }
    if (explanation.derived) {
        lines << derivedLines(explanation);
        return lines;
    }
    if (explanation.range) {
        lines << QStringLiteral("下限 %1 元，%2")
                     .arg(QString::fromStdString(explanation.lowEnd.boxText), reconciliation(explanation.lowEnd, explanation.lowWay));
        lines << QStringLiteral("上限 %1 元，%2")
                     .arg(QString::fromStdString(explanation.highEnd.boxText),
                          reconciliation(explanation.highEnd, explanation.highWay));
    } else {
        lines << reconciliation(explanation.lowEnd, explanation.lowWay);
    }
    return lines;
}

// A half: exactly where it has at most two decimals, else rounded to the fen
// after "≈".
QString half(const fees::ExactAmount &value)
{
    if (value.IsDecimal() && value.Decimals() <= 2)
        return yuan(value);
    return QStringLiteral("≈%1").arg(yuan(value.RoundedTo(2)));
}

QString halvingLine(const fees::Halving &halving, const fees::Explanation &explanation)
{
    const fees::ExactRange &exact = explanation.exact;
    const bool single = exact.low == exact.high && explanation.shownLow == explanation.shownHigh;
    QString text;
    if (single)
        text = QStringLiteral("%1：精确结果 %2的一半为 %3").arg(qs(halving.rule), yuan(exact.low), half(halving.fee.low));
    else
        text = QStringLiteral("%1：精确结果的一半为 %2至 %3").arg(qs(halving.rule), half(halving.fee.low), half(halving.fee.high));
    if (halving.ofShown) {
        if (single)
            text += QStringLiteral("；按显示的费用 %1减半则为 %2").arg(yuan(explanation.lowEnd.shown.exact), half(halving.ofShown->low));
        else
            text += QStringLiteral("；按显示的费用减半则为 %1至 %2").arg(half(halving.ofShown->low), half(halving.ofShown->high));
    }
    return text + u'。';
}

QString noteText(fees::NoteKind kind)
{
    switch (kind) {
    case fees::NoteKind::Appeal:
        return QStringLiteral("上诉案件：对财产案件提起上诉的，按照不服一审判决部分的上诉请求数额交纳，"
                              "金额处应输入这一部分的数额，而不是一审的全部标的。");
    case fees::NoteKind::Retrial:
        return QStringLiteral("再审案件：需要交纳案件受理费的再审案件，按照不服原判决部分的再审请求数额交纳，"
                              "金额处应输入这一部分的数额。");
    case fees::NoteKind::ProvincialRange:
        return QStringLiteral("本项的费用是一个幅度：省、自治区、直辖市人民政府可以在第十三条第（二）项、第（三）项、"
                              "第（六）项规定的幅度内制定具体交纳标准，实际交纳多少以当地的标准为准。");
    }
    return {};
}

QString noHalvingText(fees::NoHalving reason)
{
    switch (reason) {
    case fees::NoHalving::None:
        break;
    case fees::NoHalving::ApplicationFee:
        return QStringLiteral("申请费不减半：第十五条、第十六条、第十八条减半交纳的都是案件受理费。");
    case fees::NoHalving::JurisdictionObjection:
        return QStringLiteral("不列减半：第十五条、第十六条、第十八条减半交纳的是案件受理费，"
                              "哪一条都没有明确适用于管辖权异议不成立的费用。");
    case fees::NoHalving::AgencyFee:
        return QStringLiteral("代理费不减半：诉讼费用交纳办法第十五条、第十六条、第十八条减半的是法院的案件受理费，"
                              "不是律师的代理费。");
    }
    return {};
}

QStringList uppercaseLines(const fees::Explanation &explanation, const FeeNames &names)
{
    QStringList lines;
    auto add = [&lines](const QString &name, const std::optional<std::string> &words) {
        if (words)
            lines << QStringLiteral("%1：%2").arg(name, QString::fromStdString(*words));
    };
    if (!names.low.isEmpty()) {
        add(names.high, explanation.highEnd.uppercase);
        add(names.low, explanation.lowEnd.uppercase);
    } else {
        add(names.whole, explanation.uppercase);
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
        addText(blocks, {noteText(note.kind)});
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
    if (!names.low.isEmpty())
        lines << QStringLiteral("精确结果：上限 %1，下限 %2。").arg(yuan(explanation.exact.high), yuan(explanation.exact.low));
    else
        lines << QStringLiteral("精确结果：%1。").arg(yuanRange(explanation.exact));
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
    if (explanation.noHalving != fees::NoHalving::None) {
        addHeading(blocks, QStringLiteral("减半交纳"));
        addText(blocks, {noHalvingText(explanation.noHalving)});
    }

    const QStringList uppercase = uppercaseLines(explanation, names);
    if (!uppercase.isEmpty()) {
        addHeading(blocks, QStringLiteral("大写"));
        addText(blocks, uppercase);
    }
    return blocks;
}

SheetWords sheetWords(const QString &caseType, fees::FeeDocument document)
{
    switch (document) {
    case fees::FeeDocument::LawyerFeeStandard:
        return {QStringLiteral("律师代理费计算明细"), caseType, wording::lawyerStandardClosingLine()};
    case fees::FeeDocument::LitigationFeeMeasures:
        break;
    }
    return {QStringLiteral("诉讼费计算明细"), caseType, wording::measuresClosingLine()};
}

SheetWords sheetWords(const QString &caseType, const fees::Explanation &explanation)
{
    const fees::FeeDocument document = explanation.steps.empty() ? fees::FeeDocument::LitigationFeeMeasures
                                                                 : explanation.steps.front().citation.document;
    return sheetWords(caseType, document);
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
