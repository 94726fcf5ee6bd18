#include "sheets/batch_row.h"

#include "fees/fee_text.h"
#include "fees/fixed_fees.h"
#include "fees/uppercase_amount.h"
#include "sheets/shown_fee.h"

namespace sheets {
namespace {

using wording::CaseType;

fees::Explanation explain(CaseType type, const std::string &typed)
{
    if (const std::optional<fees::FixedFee> fee = fixedFeeOf(type))
        return fees::ExplainFixedFee(*fee);
    switch (type) {
    case CaseType::Divorce: return fees::ExplainDivorce(typed);
    case CaseType::PersonalityRights: return fees::ExplainPersonalityRights(typed);
    case CaseType::IntellectualProperty: return fees::ExplainIntellectualProperty(typed);
    case CaseType::Execution: return fees::ExplainExecution(typed);
    case CaseType::Preservation: return fees::ExplainPreservation(typed);
    case CaseType::PaymentOrder: return fees::ExplainPaymentOrder(typed);
    case CaseType::Bankruptcy: return fees::ExplainBankruptcy(typed);
    case CaseType::AgencyFee: return fees::ExplainAgencyFee(typed);
    default: return fees::ExplainPropertyCase(typed);
    }
}

Difference differenceOf(const fees::Explanation &explanation, const RowResult &row)
{
    const bool same = fees::ExactAmount::FromDouble(row.low) == explanation.exact.low
                      && fees::ExactAmount::FromDouble(row.high) == explanation.exact.high;
    if (same)
        return Difference::None;
    if (explanation.derived)
        return Difference::Share;
    fees::Cause cause = fees::Cause::Rounding;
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

}  // namespace

bool readsAmount(CaseType type) { return !fixedFeeOf(type).has_value(); }

RowResult computeRow(const BatchRow &row, CaseType defaultType, int unitPower)
{
    RowResult result;
    result.line = row.line;
    result.typeCell = row.type;
    result.input = row.amount;
    result.unitPower = unitPower;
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
        // An intellectual property case without an amount has its per-case range.
        const bool optional = type == CaseType::IntellectualProperty && cell.refusal == AmountRefusal::Empty;
        if (!cell.ok() && !optional) {
            result.refusal = RowRefusal::Amount;
            result.amountRefusal = cell.refusal;
            return result;
        }
        typed = cell.decimal.toStdString();
        result.amountDecimal = cell.decimal;
        result.amount = cell.amount;
        result.amountRead = cell.ok();
    } else {
        result.amountIgnored = !row.amount.trimmed().isEmpty();
    }

    // The shown fee from the window's own function; the explanation gives
    // what it is set beside (the exact result, the halves).
    const fees::Explanation explanation = explain(type, typed);
    // An intellectual property case with amount 0 has no amount either.
    if (type == CaseType::IntellectualProperty && result.amount == 0)
        result.amountRead = false;
    const ShownFee shown = shownFee(type, result.amount);
    result.low = shown.low;
    result.high = shown.high;
    result.range = shown.range;
    result.feeText = fromStd(shown.text);
    result.exact = explanation.exact;
    if (!explanation.halvings.empty()) {
        result.halved = true;
        result.half = explanation.halvings.front().fee;
    }
    const std::optional<std::string> upper = result.range
                                                 ? fees::UppercaseFeeText(result.feeText.toStdString())
                                                 : fees::UppercaseYuan(result.low);
    if (upper)
        result.uppercase = fromStd(*upper);
    result.difference = differenceOf(explanation, result);
    return result;
}

fees::Explanation explainRow(const RowResult &row)
{
    return explain(row.type.value_or(CaseType::Property), row.amountDecimal.toStdString());
}

RowExplanation explainedRow(const RowResult &row)
{
    const wording::CaseTypeEntry &entry = wording::caseTypeEntry(row.type.value_or(CaseType::Property));
    const wording::FeeBoxNames names = wording::feeBoxNames(entry.calculator);
    const fees::Explanation explanation = explainRow(row);
    return {explain::formatExplanation(entry.text, explanation, {names.whole, names.low, names.high}),
            explain::sheetWords(entry.text, explanation),
            explanation.typed ? fromStd(fees::NumberText(explanation.reading.amount)) : QString()};
}

}  // namespace sheets
