#include "fee_lines.h"

#include "fees/compute.h"
#include "sheets/amount_cell.h"
#include "sheets/batch_input.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "wording/batch_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, and a point with digits after it: nothing for the cell reader to
// take away or refuse.
bool plainAmount(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == 0)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
    }
    return true;
}

// Quotes and separators make cells of a line, and a carriage return inside
// a line ends a record on its own: the whole reader's work.
bool splitsCells(std::string_view text) { return text.find_first_of("\"\t,;\r") != std::string_view::npos; }

bool isAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

std::optional<FeeLines> feeLines(const QByteArray &input, wording::CaseType defaultType, FeeLineState *state)
{
    FeeLineState whole;
    FeeLineState &at = state ? *state : whole;
    const QByteArrayView bom(sheets::kUtf8ByteOrderMark);
    const bool marked = at.line == 0 && input.startsWith(bom);
    const QByteArray bytes = marked ? input.mid(bom.size()) : input;
    // Plain lines are ASCII; the text's encoding matters from the first other line on.
    std::optional<bool> &utf8 = at.utf8;
    if (marked)
        utf8 = true;

    FeeLines result;
    result.fees.reserve(bytes.size());
    bool &first = at.first;  // the first line with text may be the column's title
    int &unitPower = at.unitPower;
    int line = at.line;
    // A blank line gives a blank line, so that the fees line up with the
    // amounts; those above the first line with text wait to see whether it
    // is the column's title.
    const auto blankLine = [&] {
        if (first)
            ++at.blanksAbove;
        else
            result.fees += '\n';
    };
    const auto startColumn = [&](bool title) {
        if (!title)
            result.fees += QByteArray(at.blanksAbove, '\n');
        at.blanksAbove = 0;
        first = false;
    };
    const char *data = bytes.constData();
    const std::size_t size = std::size_t(bytes.size());
    for (std::size_t start = 0; start < size;) {
        const char *newline = static_cast<const char *>(std::memchr(data + start, '\n', size - start));
        const std::size_t end = newline ? std::size_t(newline - data) : size;
        std::string_view text(data + start, end - start);
        start = end + 1;
        ++line;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (text.empty()) {
            blankLine();
            continue;
        }

        if (plainAmount(text)) {
            const std::size_t point = std::min(text.find('.'), text.size());
            const sheets::AmountDigits read =
                sheets::readAmountDigits(text.substr(0, point), text.substr(std::min(point + 1, text.size())), unitPower);
            if (read) {
                if (first)
                    startColumn(false);
                result.fees += fees::ShownFeeOf(defaultType, read.amount).text;
                result.fees += '\n';
                continue;
            }
        }
        if (splitsCells(text))
            return std::nullopt;
        if (!utf8 && !isAscii(text)) {
            // Text that is not UTF-8 is the whole reader's to decode, or to refuse.
            utf8 = sheets::decodeSpreadsheetText(input).encoding == QStringLiteral("UTF-8");
        }
        if (utf8 == false)
            return std::nullopt;
        const QString cell = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (cell.trimmed().isEmpty()) {
            blankLine();
            continue;
        }
        if (first) {
            const int power = sheets::amountTitleUnit(cell);
            if (sheets::isTypeTitle(cell))
                return std::nullopt;
            startColumn(power >= 0);
            if (power >= 0) {
                unitPower = power;
                continue;
            }
        }
        const sheets::RowResult row = sheets::computeRow({line, QString(), cell}, defaultType, unitPower);
        if (row.computed()) {
            result.fees += row.feeText.toUtf8();
        } else {
            result.refused = true;
            result.reasons += wording::refusedLineText(row.line, sheets::noteText(row)) + u'\n';
        }
        result.fees += '\n';
    }
    at.line = line;
    return result;
}

}  // namespace cli
