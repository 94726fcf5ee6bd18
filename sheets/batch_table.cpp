/*
 * Turns computed rows into what a table shows: the text of a cell, its number where it has one,
 * the note that explains a row, and the totals of the columns. cellText() and cellNumber() are two
 * views of the same column, and the second gives nullopt where a single number would be wrong.
 * addToTotals() keeps the sums as exact amounts, so that a row can be taken out as well as added;
 * they become text or a double only when totalText(), totalNumber() or summaryLine() asks.
 * tableTexts() puts titles and cells together as a whole table.
 */
#include "sheets/batch_table.h"

#include "fees/fee_text.h"

#include <charconv>

namespace sheets {
namespace {

using wording::BatchColumn;

QString number(double value) { return QString::fromStdString(fees::NumberText(value)); }

QString typeNote(const RowResult &row)
{
    // Nothing is noted where the type was not settled or the default was taken. The empty string
    // returned here and at the end is dropped by noteText().
    if (!row.type || row.typeCell.trimmed().isEmpty())
        return {};
    const QString entry = wording::caseTypeText(*row.type);
    if (row.typeMatch == TypeMatch::Cause)
        return wording::causeTypeText(row.typeCell.trimmed(), entry);
    if (row.typeMatch == TypeMatch::Alias)
        return wording::aliasTypeText(row.typeCell.trimmed(), entry);
    return {};
}

QString amountRefusalText(const RowResult &row)
{
    const QString cell = row.input.trimmed();
    switch (row.amountRefusal) {
    case AmountRefusal::Empty: return wording::emptyAmountText();
    case AmountRefusal::FormulaError: return wording::formulaErrorText(cell);
    case AmountRefusal::Placeholder: return wording::placeholderText(cell);
    case AmountRefusal::Negative: return wording::negativeAmountText(cell);
    case AmountRefusal::UnitWord: return wording::unitWordText(cell);
    case AmountRefusal::Approximate: return wording::approximateText(cell);
    case AmountRefusal::BadGrouping: return wording::badGroupingText(cell);
    case AmountRefusal::Scientific: return wording::scientificText(cell);
    case AmountRefusal::TooLarge: return wording::tooLargeText(cell);
    // These two leave the switch for the general text below. As there is no default label, a
    // compiler can warn when a new refusal is not handled.
    case AmountRefusal::NotANumber:
    case AmountRefusal::None: break;
    }
    return wording::notANumberText(cell);
}

// How the amount cell was taken: before the unit's note (not used, missing)
// and after it (more digits than were computed with, where the exact
// result is the same; where it differs, the difference's note says so).
enum class Notes { Before, After };
QStringList cellNotes(const RowResult &row, Notes which)
{
    QStringList notes;
    if (which == Notes::Before) {
        if (row.amountIgnored)
            notes << wording::amountIgnoredText(row.input.trimmed());
        if (row.amountMissing)
            notes << wording::amountMissingText();
    } else if (row.amountRounded() && row.difference != Difference::Reading) {
        notes << wording::amountRoundedText(row.amountDecimal, row.amountUsed);
    }
    return notes;
}

}  // namespace

std::string exactUtf8(const fees::ExactAmount &amount) { return amount.PlainText(); }

QString exactText(const fees::ExactAmount &amount) { return QString::fromStdString(exactUtf8(amount)); }

QString exactRangeText(const fees::ExactRange &range)
{
    // Equal ends are written once: 100 and 100 give one number, 100 and 200 a range.
    if (range.low == range.high)
        return exactText(range.low);
    return wording::sumRangeText(exactText(range.low), exactText(range.high));
}

QString noteText(const RowResult &row)
{
    // The type and amount of a line refused whole were never read, so this note stands alone and
    // nothing below applies.
    switch (row.lineRefusal) {
    case LineRefusal::Cells: return wording::lineCellsText(row.input, row.cells, row.columns);
    case LineRefusal::TabCells: return wording::lineTabCellsText(row.input, row.cells, row.columns);
    case LineRefusal::SplitAmount: return wording::splitAmountText(row.input);
    case LineRefusal::None: break;
    }
    if (row.refusal == RowRefusal::UnknownType)
        return wording::unknownTypeText(row.typeCell.trimmed());
    if (row.refusal == RowRefusal::AmbiguousType) {
        QStringList entries;
        for (wording::CaseType type : row.typeCandidates)
            entries << wording::caseTypeText(type);
        return wording::ambiguousTypeText(row.typeCell.trimmed(), entries);
    }
    QStringList notes;
    // Comes before the refusal test, so a row refused for its amount still tells how its type was
    // taken.
    notes << typeNote(row);
    if (row.refusal == RowRefusal::Amount) {
        notes << amountRefusalText(row);
    } else {
        notes << cellNotes(row, Notes::Before);
        // A power of 0 changes no digits and needs no note. With 4, a cell of 133.75 is set beside
        // 1337500.
        if (row.unitPower > 0 && row.amountRead)
            notes << wording::unitAppliedText(row.input.trimmed(), row.amountDecimal);
        notes << cellNotes(row, Notes::After);
        const QString exact = row.difference == Difference::None ? QString() : exactRangeText(row.exact);
        switch (row.difference) {
        case Difference::None: break;
        case Difference::Rounding: notes << wording::roundingText(exact); break;
        case Difference::HalfToEven: notes << wording::halfToEvenText(exact); break;
        case Difference::DoubleProduct: notes << wording::doubleProductText(exact); break;
        case Difference::Share: notes << wording::shareText(exact); break;
        case Difference::Other: notes << wording::beyondDoubleText(exact); break;
        case Difference::Reading: notes << wording::readingText(row.amountDecimal, row.amountUsed, exact); break;
        }
    }
    // An empty note left in the list would put a stray separator into the joined text.
    notes.removeAll(QString());
    return notes.join(wording::noteSeparator());
}

// Notes on the amount cell alone; the type, the unit and the rounding of the fee are left out.
// cellNotes() holds back its own note on lost digits where the difference is Reading, so the two
// texts do not both appear.
QString inputNoteText(const RowResult &row)
{
    if (!row.computed())
        return {};
    QStringList notes = cellNotes(row, Notes::Before) + cellNotes(row, Notes::After);
    if (row.difference == Difference::Reading)
        notes << wording::readingText(row.amountDecimal, row.amountUsed, exactRangeText(row.exact));
    return notes.join(wording::noteSeparator());
}

// A refused row keeps its index, type, input and note, while its amount and fee cells stay empty
// and do not show a zero. A type that was not settled shows the cell as it was given.
QString cellText(const RowResult &row, int index, BatchColumn column)
{
    const bool computed = row.computed();
    switch (column) {
    case BatchColumn::Index: return QString::number(index);
    case BatchColumn::CaseType: return row.type ? wording::caseTypeText(*row.type) : row.typeCell;
    case BatchColumn::Input: return row.input;
    case BatchColumn::Amount: return computed && row.amountRead ? row.amountUsed : QString();
    case BatchColumn::Fee: return computed ? row.feeText : QString();
    case BatchColumn::FeeLow: return computed ? number(row.low) : QString();
    case BatchColumn::FeeHigh: return computed ? number(row.high) : QString();
    case BatchColumn::Exact: return computed ? exactRangeText(row.exact) : QString();
    case BatchColumn::Half: return computed && row.halved ? exactRangeText(row.half) : QString();
    case BatchColumn::Uppercase: return computed ? row.uppercase : QString();
    case BatchColumn::Note: return noteText(row);
    }
    return {};
}

std::optional<double> cellNumber(const RowResult &row, int index, BatchColumn column)
{
    const bool computed = row.computed();
    auto exactNumber = [](const fees::ExactRange &range) -> std::optional<double> {
        // Two different ends cannot be given as one number; the cell then has only its text.
        if (!(range.low == range.high))
            return std::nullopt;
        const std::string text = range.low.Text(2);
        double value = 0;
        // from_chars ignores the locale, so the point is read as the decimal mark everywhere. It
        // leaves `value` untouched where nothing parses, hence the 0 to start from.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    switch (column) {
    case BatchColumn::Index: return index;
    case BatchColumn::Amount:
        if (computed && row.amountRead)
            return row.amount;
        break;
    case BatchColumn::Fee:
        // The fee of a range has no single number; its ends are in the FeeLow and FeeHigh columns.
        if (computed && !row.range)
            return row.low;
        break;
    case BatchColumn::FeeLow:
        if (computed)
            return row.low;
        break;
    case BatchColumn::FeeHigh:
        if (computed)
            return row.high;
        break;
    case BatchColumn::Exact:
        if (computed)
            return exactNumber(row.exact);
        break;
    case BatchColumn::Half:
        if (computed && row.halved)
            return exactNumber(row.half);
        break;
    default: break;
    }
    return std::nullopt;
}

BatchTotals batchTotals(const QList<RowResult> &rows)
{
    BatchTotals totals;
    for (const RowResult &row : rows)
        addToTotals(totals, row);
    return totals;
}

// A positive `sign` adds the row, any other takes it out, and the counts move by `sign` itself. It
// therefore has to be 1 or -1: a 2 would count two rows but add their fees once. To take a row
// out, pass it as it was when added, or the sums keep a remainder.
void addToTotals(BatchTotals &totals, const RowResult &row, int sign)
{
    if (!row.computed()) {
        totals.refused += sign;
        return;
    }
    totals.computed += sign;
    // Whole yuan add up exactly in a double only up to 2^53; the sums are
    // kept exact, the halves too.
    const auto add = [sign](fees::ExactAmount &sum, const fees::ExactAmount &term) {
        sum = sign > 0 ? sum + term : sum - term;
    };
    // The ends are summed apart. A single fee with 100 at both ends and a range of 200 to 300 give
    // a total of 300 to 400.
    add(totals.fees.low, fees::ExactAmount::FromDouble(row.low));
    add(totals.fees.high, fees::ExactAmount::FromDouble(row.high));
    // Only halved rows count here, so this total is not half of the fees: 100 halved to 50 beside
    // an unhalved 200 gives fees of 300 and halves of 50.
    if (row.halved) {
        add(totals.halves.low, row.half.low);
        add(totals.halves.high, row.half.high);
    }
    add(totals.exact.low, row.exact.low);
    add(totals.exact.high, row.exact.high);
}

namespace {

// The total of a column as a pair of ends, or nullopt for a column not marked as summed. FeeLow
// and FeeHigh repeat their one end, so that exactRangeText() writes one number and totalNumber()
// accepts the pair.
std::optional<fees::ExactRange> columnTotal(const BatchTotals &totals, BatchColumn column)
{
    if (!wording::batchColumnInfo(column).summed)
        return std::nullopt;
    switch (column) {
    case BatchColumn::Fee: return totals.fees;
    case BatchColumn::FeeLow: return fees::ExactRange{totals.fees.low, totals.fees.low};
    case BatchColumn::FeeHigh: return fees::ExactRange{totals.fees.high, totals.fees.high};
    case BatchColumn::Exact: return totals.exact;
    case BatchColumn::Half: return totals.halves;
    default: return std::nullopt;
    }
}

}  // namespace

QString totalText(const BatchTotals &totals, BatchColumn column)
{
    const std::optional<fees::ExactRange> total = columnTotal(totals, column);
    return total ? exactRangeText(*total) : QString();
}

std::optional<double> totalNumber(const BatchTotals &totals, BatchColumn column)
{
    const std::optional<fees::ExactRange> total = columnTotal(totals, column);
    // A total whose ends differ has no single number, though totalText() still writes it as a
    // range.
    if (!total || !(total->low == total->high))
        return std::nullopt;
    // The double nearest the exact sum (a share that does not end in decimals
    // to the fen first).
    const std::string text = total->low.PlainText(2);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QString summaryLine(const BatchTotals &totals)
{
    return wording::summaryText(totals.computed, totals.refused, exactRangeText(totals.fees),
                                exactRangeText(totals.halves));
}

QList<QStringList> tableTexts(const QList<RowResult> &rows)
{
    QList<QStringList> table;
    table.reserve(rows.size() + 1);
    QStringList titles;
    for (BatchColumn column : wording::batchColumns())
        titles << wording::batchColumnTitle(column);
    table << titles;
    // Rows are numbered from 1 by their place in the list, refused rows included, so the numbers
    // have no gaps.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (BatchColumn column : wording::batchColumns())
            cells << cellText(rows.at(i), int(i + 1), column);
        table << cells;
    }
    return table;
}

}  // namespace sheets
