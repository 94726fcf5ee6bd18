#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace sheets {

// Why a spreadsheet cell gives no amount.
enum class AmountRefusal {
    None,
    Empty,          // nothing in the cell
    FormulaError,   // "#N/A", "#VALUE!", "#DIV/0!" …: the spreadsheet's own error
    Placeholder,    // "—", "-", "/": a mark for "no amount"
    Negative,       // "-500", "(500)"
    UnitWord,       // "12万", "3亿": a unit inside the cell, not in the column's title
    Approximate,    // "约50万", "50万左右"
    BadGrouping,    // "1,33,7500": commas that do not group by three
    Scientific,     // "1.2E+07": a spreadsheet shows a long number rounded this way
    NotANumber,     // anything else
    TooLarge,       // beyond what a double holds
};

// What a cell, as a spreadsheet writes an amount, gives.
struct AmountCell {
    AmountRefusal refusal = AmountRefusal::None;
    // The amount in plain decimal digits, the column's unit applied exactly
    // ("1337500", "10005000", "0.5"); empty when refused.
    QString decimal;
    double amount = 0;
    bool ok() const { return refusal == AmountRefusal::None; }
};

// An amount's digits as the cell reader takes them, from the digits before
// and after its point: the point moved `unitPower` places to the right (the
// power of ten of the column's unit), then leading zeros and trailing zeros
// of the fraction dropped, so ("133", "75", 4) gives "1337500"; and the
// amount they read as. Empty (false) where the amount is beyond a double.
struct AmountDigits {
    std::string decimal;
    double amount = 0;
    explicit operator bool() const { return !decimal.empty(); }
};
AmountDigits readAmountDigits(std::string_view whole, std::string_view fraction, int unitPower = 0);

// Reads one cell strictly: the whole cell must be the amount, never a
// prefix of it. Taken as spreadsheets write amounts: blanks around it, a
// leading ¥ or ￥, a trailing 元, full-width digits and stops, and digit
// groups of three separated by commas ("1,337,500.00"). `unitPower` is the
// power of ten the column's title names (4 for 万元): the decimal point
// moves that many places, so 133.75 万元 reads as exactly 1337500.
AmountCell readAmountCell(QStringView cell, int unitPower = 0);

}  // namespace sheets
