/*
 * Computes the fee of one batch row and explains it. computeRow() meets the possible refusals in
 * order (the whole line, the type, the amount) and returns early where nothing can be computed;
 * otherwise it hands the type and the amount's decimal text to fees::Compute and copies the result
 * out. differenceOf() then classes why the shown fee departs from the exact one. explainRow() and
 * explainedRow() compute again from the type and decimal kept in the row, so they need a RowResult
 * that computeRow() has filled.
 */
#include "sheets/batch_row.h"

#include "fees/compute.h"
#include "fees/fee_text.h"
#include "fees/uppercase_amount.h"

namespace sheets {
namespace {

using wording::CaseType;

// The shortest decimal of `value`, from the explanation's end that shows it.
fees::ExactAmount shortestOf(const fees::Explanation &explanation, double value)
{
    const fees::ShownEnd *end = fees::EndShowing(explanation, value);
    return end ? end->shown.shortest : fees::ExactAmount::FromDouble(value);
}

Difference differenceOf(const fees::Explanation &explanation, const RowResult &row)
{
    // Both ends must equal the exact result; a range with only one rounded end counts as
    // different. A shown 14 against an exact 13.5 differs.
    const bool same = shortestOf(explanation, row.low) == explanation.exact.low
                      && shortestOf(explanation, row.high) == explanation.exact.high;
    if (same)
        return Difference::None;
    // Tested before the causes, so a derived fee is put down to Share even where one of its ends
    // also has a rounding cause.
    if (explanation.derived)
        return Difference::Share;
    fees::Cause cause = fees::Cause::Rounding;
    // The low end speaks first: the high end's cause counts only where the low end has none. With
    // neither, the cause stays Rounding.
    for (const auto &way : {explanation.lowWay, explanation.highWay}) {
        if (way && way->cause != fees::Cause::None) {
            cause = way->cause;
            break;
        }
    }
    switch (cause) {
    case fees::Cause::HalfToEven: return Difference::HalfToEven;
    case fees::Cause::DoubleProduct: return Difference::DoubleProduct;
    case fees::Cause::Other: return Difference::Other;
    default: return Difference::Rounding;
    }
}

QString fromStd(const std::string &text) { return QString::fromStdString(text); }

bool sameRange(const fees::ExactRange &a, const fees::ExactRange &b) { return a.low == b.low && a.high == b.high; }

}  // namespace

bool readsAmount(CaseType type) { return fees::CatalogueRow(type).readsAmount; }

RowResult computeRow(const BatchRow &row, CaseType defaultType, int unitPower, fees::Explanation *explained)
{
    RowResult result;
    result.line = row.line;
    result.typeCell = row.type;
    result.input = row.amount;
    result.unitPower = unitPower;
    if (row.refusal != LineRefusal::None) {
        result.refusal = RowRefusal::Line;
        result.lineRefusal = row.refusal;
        result.cells = row.cells;
        result.columns = row.columns;
        return result;
    }
    // The blank cell stays in typeCell, which is how typeNote() later knows that the default was
    // taken and adds no note.
    if (row.type.trimmed().isEmpty()) {
        result.type = defaultType;
        result.typeMatch = TypeMatch::Entry;
    } else {
        const TypeReading reading = readCaseType(row.type);
        result.type = reading.type;
        result.typeMatch = reading.match;
        result.typeCandidates = reading.candidates;
        if (reading.match == TypeMatch::Unknown)
            result.refusal = RowRefusal::UnknownType;
        if (reading.match == TypeMatch::Ambiguous)
            result.refusal = RowRefusal::AmbiguousType;
        if (!result.type)
            return result;
    }
    const CaseType type = *result.type;

    std::string typed;
    if (readsAmount(type)) {
        const AmountCell cell = readAmountCell(row.amount, unitPower);
        // A type with a fee for the case without an amount takes an empty cell.
        result.amountMissing = fees::CatalogueRow(type).amountOptional() && cell.refusal == AmountRefusal::Empty;
        // Only an empty cell is forgiven, and only where the amount is optional; a cell with
        // unreadable text refuses the row for such a type too.
        if (!cell.ok() && !result.amountMissing) {
            result.refusal = RowRefusal::Amount;
            result.amountRefusal = cell.refusal;
            return result;
        }
        // The decimal already has the column's unit applied, so nothing after this may scale it by
        // unitPower again.
        typed = cell.decimal.toStdString();
        result.amountDecimal = cell.decimal;
        result.amount = cell.amount;
        // amountRounded() compares this text with amountDecimal, so both have to keep the same
        // plain form; a change of format in one would make unrounded amounts look rounded.
        result.amountUsed = fromStd(fees::ExactAmount::FromDouble(cell.amount).PlainText());
        result.amountRead = cell.ok();
    } else {
        result.amountIgnored = !row.amount.trimmed().isEmpty();
    }

    // The shown fee as the window writes it, and what it is set beside (the
    // exact result, the halves).
    // A writer that shows the explanation takes all of it; a row alone needs
    // only the result.
    fees::FeeResult computed = fees::Compute(type, typed, explained ? fees::Detail::Full : fees::Detail::Result);
    const fees::Explanation &explanation = computed.explanation;
    // A type whose fixed fee stands for an amount of 0 has no amount either.
    result.amountRead = result.amountRead && computed.amountEchoed;
    result.low = computed.shown.low;
    result.high = computed.shown.high;
    result.range = computed.shown.range;
    result.feeText = fromStd(computed.shown.text);
    result.exact = explanation.exact;
    if (!explanation.halvings.empty()) {
        result.halved = true;
        result.half = explanation.halvings.front().fee;
    }
    // A range has no single end to take words from, so its words are made from the shown text. A
    // single fee takes those of the end that shows it, or has them made from the number where no
    // end does.
    const fees::ShownEnd *lowEnd = result.range ? nullptr : fees::EndShowing(explanation, result.low);
    const std::optional<std::string> upper = result.range ? fees::UppercaseFeeText(computed.shown.text)
                                             : lowEnd    ? lowEnd->uppercase
                                                         : fees::UppercaseYuan(result.low);
    if (upper)
        result.uppercase = fromStd(*upper);
    // Reads result.low, result.high and result.exact through its arguments, so it has to follow
    // their assignment. The cause found here may still give way to Reading below.
    result.difference = differenceOf(explanation, result);
    // The exact result is of the amount as written; where the double read
    // holds fewer digits and its own exact result differs, the reading is
    // the cause.
    if (result.difference != Difference::None && result.amountRounded()
        && !sameRange(fees::Compute(type, result.amountUsed.toStdString(), fees::Detail::Result).explanation.exact,
                     explanation.exact))
        result.difference = Difference::Reading;
    // `explanation` refers to this same object, so the move has to come after its last use.
    if (explained)
        *explained = std::move(computed.explanation);
    return result;
}

fees::Explanation explainRow(const RowResult &row)
{
    // amountDecimal is the text computeRow() passed on, empty where the type reads no amount, so
    // the explanation is of the same input and not of the rounded double.
    return fees::Compute(row.type.value_or(CaseType::Property), row.amountDecimal.toStdString()).explanation;
}

RowExplanation explainedRow(const RowResult &row)
{
    const wording::CaseTypeEntry &entry = wording::caseTypeEntry(row.type.value_or(CaseType::Property));
    const fees::Explanation explanation = explainRow(row);
    return {explain::formatExplanation(entry.text, explanation, wording::feeBoxNames(entry.type)),
            explain::sheetWords(entry.text, explanation),
            explanation.typed ? fromStd(fees::NumberText(explanation.reading.amount)) : QString()};
}

}  // namespace sheets
