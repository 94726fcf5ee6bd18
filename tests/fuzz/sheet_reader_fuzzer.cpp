// Feeds arbitrary bytes to the batch reader as a CSV or TSV file, and checks
// what must hold for every file:
// - decoding gives UTF-8 only where the bytes are UTF-8, and a refusal names
//   a byte that is there;
// - the separator is a tab exactly where the text has one, and none where it
//   has no comma or semicolon either;
// - the shapes of the records agree with the records, and the records written
//   back as delimited text read back the same;
// - every amount cell is either refused or read whole as plain digits that
//   the shared amount reader gives the same finite amount for;
// - amounts made from the bytes and written with digit groups, one a line or
//   beside a case type, read back as exactly those amounts, or their line is
//   refused whole: a row never takes part of an amount.
#include "fees/amount_reading.h"
#include "sheets/amount_cell.h"
#include "sheets/batch_input.h"
#include "sheets/case_type_reading.h"
#include "sheets/delimited_text.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The writer's rule, kept here in its simplest form to check the reader.
QString written(const QList<QStringList> &records, QChar separator)
{
    QString text;
    for (const QStringList &fields : records) {
        QStringList quoted;
        for (QString field : fields)
            quoted << u'"' + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        text += quoted.join(separator) + QStringLiteral("\r\n");
    }
    return text;
}

void CheckDecoding(const QByteArray &bytes, const sheets::DecodedText &decoded)
{
    const QByteArray mark(sheets::kUtf8ByteOrderMark);
    if (decoded.ok()) {
        if (decoded.encoding == QStringLiteral("UTF-8")) {
            // A byte-order mark at the start says UTF-8 and is dropped; the
            // converter drops one more that follows it. Any further one is
            // text, an invisible character the messages show as \uFEFF.
            const QByteArray got = decoded.text.toUtf8();
            QByteArray body = bytes;
            bool dropped = !bytes.startsWith(mark) && got == body;
            for (int marks = 0; marks < 2 && body.startsWith(mark); ++marks) {
                body = body.mid(mark.size());
                dropped = dropped || got == body;
            }
            Check(dropped);
        } else {
            Check(decoded.encoding == QStringLiteral("GB18030"));
            Check(!bytes.startsWith(mark));
            Check(QString::fromUtf8(bytes).toUtf8() != bytes);
        }
        return;
    }
    Check(decoded.failedEncoding == QStringLiteral("UTF-8") || decoded.failedEncoding == QStringLiteral("GB18030"));
    Check(decoded.line >= 1 && decoded.byte >= 1);
    qsizetype start = 0;
    for (qsizetype line = 1; line < decoded.line; ++line) {
        start = bytes.indexOf('\n', start) + 1;
        Check(start > 0);
    }
    const qsizetype at = start + decoded.byte - 1;
    Check(at < bytes.size() && (at == start || bytes.at(at - 1) != '\n'));
    Check(static_cast<unsigned char>(bytes.at(at)) == decoded.value);
    Check(static_cast<unsigned char>(decoded.value) >= 0x80);
}

void CheckSeparator(const QString &text, QChar separator)
{
    Check((separator == u'\t') == text.contains(u'\t'));
    if (separator != u'\t')
        Check(separator.isNull() || separator == u',' || separator == u';');
    if (!text.contains(u',') && !text.contains(u';') && !text.contains(u'\t'))
        Check(separator.isNull());
}

void CheckShapes(const QString &text, QChar separator, const QList<sheets::Record> &records)
{
    qsizetype index = 0;
    sheets::forEachRecordShape(text, separator, [&](const sheets::RecordShape &shape) {
        Check(index < records.size());
        const sheets::Record &record = records.at(index++);
        Check(shape.line == record.line);
        Check(shape.fields == record.fields.size());
        Check(shape.splitsAmount == record.splitsAmount);
        bool blank = true;
        for (const QString &field : record.fields)
            blank = blank && field.trimmed().isEmpty();
        Check(shape.blank == blank);
        Check(0 <= shape.start && shape.start <= shape.end && shape.end <= text.size());
        return true;
    });
    Check(index == records.size());
}

// An amount with digit groups, as a spreadsheet shows it.
std::string grouped(std::uint64_t amount)
{
    std::string digits = std::to_string(amount), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// Amounts from the bytes, each with a byte of choices: how it is written.
struct Amount {
    std::uint64_t value;
    unsigned choice;
};

std::vector<Amount> amountsOf(const std::uint8_t *data, std::size_t size)
{
    std::vector<Amount> amounts;
    for (std::size_t i = 1; i + 5 <= size && amounts.size() < 64; i += 5) {
        std::uint64_t value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = value << 8 | data[i + k];
        // Small amounts, and amounts up to the trillions, alike.
        value = (data[i + 4] & 0x80) ? value % 1000 : value * (data[i + 4] & 0x0F) % 10000000000000ULL;
        amounts.push_back({value, data[i + 4]});
    }
    return amounts;
}

void CheckGroupedAmounts(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    const std::vector<Amount> amounts = amountsOf(data, size);
    if (amounts.empty())
        return;
    const unsigned flags = data[0];
    const QString lineEnd = (flags & 2) ? QStringLiteral("\r\n") : QStringLiteral("\n");

    // One amount a line: every line reads as its amount.
    QString column = (flags & 1) ? QStringLiteral("金额") + lineEnd : QString();
    for (const Amount &amount : amounts) {
        QString cell = QString::fromStdString(grouped(amount.value));
        if (amount.choice & 0x10)
            cell += QStringLiteral(".00");
        if (amount.choice & 0x20)
            cell = u'¥' + cell;
        column += cell + lineEnd;
    }
    const sheets::BatchInput one = sheets::readBatchText(column);
    Check(one.rows.size() == qsizetype(amounts.size()));
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const sheets::BatchRow &row = one.rows.at(qsizetype(i));
        Check(row.refusal == sheets::LineRefusal::None);
        const sheets::AmountCell cell = sheets::readAmountCell(row.amount, one.layout.unitPower);
        Check(cell.ok() && cell.decimal == QString::number(amounts[i].value));
    }

    // Beside a case type, with commas, with or without a header: an unquoted
    // amount with digit groups has its line refused whole; any other reads
    // as its amount.
    const bool header = flags & 4;
    QString table = header ? QStringLiteral("案件类型,金额") + lineEnd : QString();
    for (const Amount &amount : amounts) {
        const QString cell = QString::fromStdString(grouped(amount.value));
        table += QStringLiteral("财产案件,") + ((amount.choice & 0x40) ? u'"' + cell + u'"' : cell) + lineEnd;
    }
    const sheets::BatchInput two = sheets::readBatchText(table);
    Check(two.rows.size() == qsizetype(amounts.size()));
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const sheets::BatchRow &row = two.rows.at(qsizetype(i));
        const bool split = !(amounts[i].choice & 0x40) && amounts[i].value >= 1000;
        if (row.refusal != sheets::LineRefusal::None) {
            Check(split);
            continue;
        }
        Check(!split);
        const sheets::AmountCell cell = sheets::readAmountCell(row.amount, two.layout.unitPower);
        Check(cell.ok() && cell.decimal == QString::number(amounts[i].value));
        Check(sheets::readCaseType(row.type).type == wording::CaseType::Property);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const sheets::DecodedText decoded = sheets::decodeSpreadsheetText(bytes);
    CheckDecoding(bytes, decoded);
    // Text that is not refused only for its encoding still tests the rest.
    const QString text = decoded.ok() ? decoded.text : QString::fromLatin1(bytes);
    const QChar separator = sheets::chooseSeparator(text);
    CheckSeparator(text, separator);
    const QList<sheets::Record> records = sheets::parseDelimited(text, separator);
    CheckShapes(text, separator, records);

    QList<QStringList> kept;
    for (const sheets::Record &record : records) {
        Check(record.line >= 1);
        Check(!separator.isNull() || record.fields.size() <= 1);
        if (!record.fields.isEmpty())
            kept << record.fields;
    }
    QList<QStringList> back;
    for (const sheets::Record &record : sheets::parseDelimited(written(kept, separator), separator))
        back << record.fields;
    Check(back == kept);

    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    const sheets::BatchInput input = sheets::readBatch(records, separator);
    // A paste takes a headed table's rows as it reads them, holding no
    // records: the same rows.
    const sheets::BatchInput pasted = sheets::readBatchText(text);
    Check(pasted.layout.header == input.layout.header && pasted.layout.columns == input.layout.columns
          && pasted.layout.amountColumn == input.layout.amountColumn
          && pasted.layout.typeColumn == input.layout.typeColumn && pasted.rows.size() == input.rows.size());
    for (qsizetype i = 0; i < input.rows.size(); ++i) {
        const sheets::BatchRow &a = pasted.rows.at(i), &b = input.rows.at(i);
        Check(a.line == b.line && a.type == b.type && a.amount == b.amount && a.refusal == b.refusal
              && a.cells == b.cells && a.columns == b.columns);
    }
    for (const sheets::BatchRow &row : input.rows) {
        if (row.refusal != sheets::LineRefusal::None) {
            Check(row.type.isEmpty() && row.cells >= 0 && row.columns >= 0);
            continue;
        }
        sheets::readCaseType(row.type);
        for (int power : {0, input.layout.unitPower}) {
            const sheets::AmountCell cell = sheets::readAmountCell(row.amount, power);
            if (!cell.ok()) {
                Check(cell.decimal.isEmpty());
                continue;
            }
            Check(plain.match(cell.decimal).hasMatch());
            Check(std::isfinite(cell.amount) && cell.amount >= 0);
            Check(fees::ReadAmount(cell.decimal.toStdString()) == cell.amount);
        }
    }

    CheckGroupedAmounts(data, size);
    return 0;
}
