#pragma once

#include "fees/fee_explanation.h"
#include "sheets/amount_cell.h"
#include "sheets/batch_input.h"
#include "sheets/case_type_reading.h"
#include "wording/case_types.h"
#include "wording/explanation_text.h"

#include <QString>

#include <optional>

namespace sheets {

// Why a row gives no fee.
enum class RowRefusal { None, UnknownType, AmbiguousType, Amount, Line };

// Why the shown fee differs from the regulation's exact result.
enum class Difference {
    None,
    Rounding,       // the exact result has a fraction of a yuan; the calculator rounds to the yuan
    HalfToEven,     // the exact result ends in half a yuan; the even yuan was taken
    DoubleProduct,  // the calculator's double product lies on the other side of the half
    Share,          // a share of the property-case fee as rounded to the yuan, then rounded again
    Other,          // amounts beyond what a double holds to the yuan
    Reading,        // the amount written has more digits than a double holds; the fee is of the amount read
};

// One case of a batch, computed as the calculator window computes it.
struct RowResult {
    int line = 0;
    QString typeCell;  // the type cell as given; empty where the default was taken
    QString input;     // the amount cell as given
    std::optional<wording::CaseType> type;
    TypeMatch typeMatch = TypeMatch::Entry;
    QList<wording::CaseType> typeCandidates;  // an ambiguous type cell: what it could mean
    RowRefusal refusal = RowRefusal::None;
    AmountRefusal amountRefusal = AmountRefusal::None;
    // A line refused whole by the reader: why, and its cells against the columns.
    LineRefusal lineRefusal = LineRefusal::None;
    int cells = 0;
    int columns = 0;
    int unitPower = 0;
    // The amount read, as the window echoes it; empty where the case type
    // reads no amount.
    bool amountRead = false;
    QString amountDecimal;  // exact digits of the amount as written, the unit applied ("1337500")
    double amount = 0;
    // The amount the fee was computed on, in plain digits: the shortest
    // decimal that reads back as `amount`. It differs from `amountDecimal`
    // only where the digits written are more than a double holds.
    QString amountUsed;
    bool amountIgnored = false;  // a cell for a fee that reads no amount
    bool amountMissing = false;  // no amount: the per-case fee of a type that takes none
    // The fee as the window writes it, and its ends.
    QString feeText;
    bool range = false;
    double low = 0;
    double high = 0;
    fees::ExactRange exact;
    bool halved = false;  // 第十五、十六、十八条 apply
    fees::ExactRange half;
    QString uppercase;
    Difference difference = Difference::None;

    bool computed() const { return refusal == RowRefusal::None; }
    // The digits written are more than the double the fee is computed with holds.
    bool amountRounded() const { return amountRead && amountUsed != amountDecimal; }
};

// Computes one row: reads its type (an empty cell takes `defaultType`) and
// its amount (with the column's unit), then takes the fee from the function
// the calculator window calls for that type. Where `explanation` is given,
// a computed row's explanation is put there, for a writer that shows it
// (JSON Lines), so that it is not computed a second time.
RowResult computeRow(const BatchRow &row, wording::CaseType defaultType, int unitPower,
                     fees::Explanation *explanation = nullptr);

// The explanation of a computed row, as a fee box of the calculator window
// explains the same input.
fees::Explanation explainRow(const RowResult &row);

// That explanation as its sheet shows it: the blocks formatted with the fee
// box names of the row's calculator, the sheet's words, and the amount read
// as the box echoes it (empty for fees that read none), for file names.
struct RowExplanation {
    QList<explain::ExplanationBlock> blocks;
    explain::SheetWords words;
    QString amount;
};
RowExplanation explainedRow(const RowResult &row);

// Does the case type read an amount at all? (The fixed fees do not.)
bool readsAmount(wording::CaseType type);

}  // namespace sheets
