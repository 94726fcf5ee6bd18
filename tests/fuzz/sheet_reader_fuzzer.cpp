// Feeds arbitrary bytes to the batch reader as a CSV or TSV file, and checks
// what must hold for every file: decoding and parsing never fail, the records
// written back as delimited text read back the same, and every amount cell
// is either refused or read whole as plain digits that the shared amount
// reader gives the same finite amount for.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = sheets::decodeSpreadsheetText(bytes);
    const QChar separator = sheets::detectSeparator(text);
    Check(separator == u'\t' || separator == u',' || separator == u';');
    const QList<sheets::Record> records = sheets::parseDelimited(text, separator);

    QList<QStringList> kept;
    for (const sheets::Record &record : records) {
        Check(record.line >= 1);
        if (!record.fields.isEmpty())
            kept << record.fields;
    }
    QList<QStringList> back;
    for (const sheets::Record &record : sheets::parseDelimited(written(kept, separator), separator))
        back << record.fields;
    Check(back == kept);

    static const QRegularExpression plain(QStringLiteral("^(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    const sheets::BatchInput input = sheets::readBatch(records);
    for (const sheets::BatchRow &row : input.rows) {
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
    return 0;
}
