#include "sheets/batch_input.h"

#include "sheets/amount_cell.h"
#include "sheets/case_type_reading.h"
#include "wording/batch_text.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <iterator>

namespace sheets {
namespace {

bool blankRecord(const Record &record)
{
    for (const QString &field : record.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The record's cells up to its last that holds text.
int filledWidth(const Record &record)
{
    qsizetype width = record.fields.size();
    while (width > 0 && record.fields.at(width - 1).trimmed().isEmpty())
        --width;
    return int(width);
}

// The record fits a table of `columns` columns: it has a cell for each, and
// nothing beyond them but empty cells.
bool fits(const Record &record, int columns)
{
    return record.fields.size() >= columns && filledWidth(record) <= columns;
}

bool isHeader(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (amountTitleUnit(field) >= 0 || isTypeTitle(field))
            return true;
    }
    return false;
}

// A line that can only be one amount, written with digit groups, marks or
// a sign: "2,000,000", "¥1,337,500.00元", "-1,000".
bool amountShaped(QStringView line)
{
    bool digit = false;
    for (QChar c : line) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'０' && u <= u'９')) {
            digit = true;
            continue;
        }
        if (!QStringView(u",.．，¥￥元万亿-−()（） \u00A0\u3000").contains(c))
            return false;
    }
    return digit;
}

// The number of columns of a table without a header: the most lines fit
// it, a wider table where two widths fit as many. Lines that may split an
// amount do not count.
int commonWidth(const QList<Record> &records, qsizetype first)
{
    // Each record fits every width from its filled cells to all its cells.
    QMap<int, qsizetype> changes;
    for (qsizetype i = first; i < records.size(); ++i) {
        const Record &record = records.at(i);
        if (blankRecord(record) || record.splitsAmount)
            continue;
        ++changes[filledWidth(record)];
        --changes[int(record.fields.size()) + 1];
    }
    // A count holds from its key to the next key; the widest of a tie wins.
    int best = 0;
    qsizetype bestCount = 0, count = 0;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        count += it.value();
        const auto next = std::next(it);
        if (count > 0 && count >= bestCount && next != changes.cend()) {
            best = next.key() - 1;
            bestCount = count;
        }
    }
    return best;
}

QString lineText(const Record &record, QChar separator)
{
    return separator.isNull() ? record.fields.value(0) : record.fields.join(separator);
}

QString cell(const Record &record, int column)
{
    return column >= 0 && column < record.fields.size() ? record.fields.at(column) : QString();
}

// The title without its unit: "标的额（万元）" gives "标的额" and "万元".
QString bareTitle(QStringView title, QString *unit = nullptr)
{
    static const QRegularExpression unitPart(QStringLiteral("^(.*?)\\s*[（(]\\s*(.*?)\\s*[)）]\\s*$"));
    const QString text = title.trimmed().toString();
    const QRegularExpressionMatch match = unitPart.match(text);
    if (!match.hasMatch())
        return text;
    if (unit)
        *unit = match.captured(2);
    return match.captured(1);
}

// The header's layout, where `head`, the first record with text, is one:
// any of its titles is one of ours.
bool readHeader(const Record &head, BatchLayout &layout)
{
    int amountColumn = -1, typeColumn = -1, unit = 0;
    for (int i = 0; i < head.fields.size(); ++i) {
        const int power = amountTitleUnit(head.fields.at(i));
        if (power >= 0 && amountColumn < 0) {
            amountColumn = i;
            unit = power;
        } else if (isTypeTitle(head.fields.at(i)) && typeColumn < 0) {
            typeColumn = i;
        }
    }
    if (amountColumn < 0 && typeColumn < 0)
        return false;
    layout.header = true;
    if (amountColumn < 0)
        amountColumn = typeColumn == 0 ? 1 : 0;
    layout.amountColumn = amountColumn;
    // A header of a type column alone names no amount column.
    layout.amountTitle = cell(head, amountColumn).trimmed();
    layout.typeColumn = typeColumn;
    layout.unitPower = unit;
    layout.columns = filledWidth(head);
    return true;
}

// The row of a record below the header, laid out as `layout` says; none
// for a record with no text.
void appendRow(QList<BatchRow> &rows, const Record &record, const BatchLayout &layout, QChar separator)
{
    if (blankRecord(record))
        return;
    const int columns = layout.columns;
    if (!layout.header && record.splitsAmount) {
        rows.append({record.line, {}, lineText(record, separator), LineRefusal::SplitAmount,
                     int(record.fields.size()), columns});
    } else if (!fits(record, columns)) {
        const int filled = filledWidth(record);
        rows.append({record.line, {}, lineText(record, separator),
                     separator == u'\t' ? LineRefusal::TabCells : LineRefusal::Cells,
                     filled > columns ? filled : int(record.fields.size()), columns});
    } else {
        rows.append({record.line, cell(record, layout.typeColumn), cell(record, layout.amountColumn)});
    }
}

}  // namespace

int amountTitleUnit(QStringView title)
{
    static const QStringList names = {
        QStringLiteral("标的额"),   QStringLiteral("标的"),     QStringLiteral("金额"),
        QStringLiteral("诉讼标的"), QStringLiteral("诉讼标的额"), QStringLiteral("争议金额"),
        QStringLiteral("申请标的"), QStringLiteral("申请金额"),   QStringLiteral("代理标的"),
        QStringLiteral("涉案金额"), QStringLiteral("起诉金额"),   QStringLiteral("数额"),
    };
    QString unit;
    QString name = bareTitle(title, &unit);
    // "金额(元)", "金额：元" and "标的额万元" name their unit too.
    for (const QString &suffix : {QStringLiteral("万元"), QStringLiteral("元")}) {
        if (unit.isEmpty() && name.size() > suffix.size() && name.endsWith(suffix)
            && names.contains(name.chopped(suffix.size()))) {
            unit = suffix;
            name.chop(suffix.size());
        }
    }
    if (!names.contains(name))
        return -1;
    if (unit == QStringLiteral("万元") || unit == QStringLiteral("万"))
        return 4;
    if (unit.isEmpty() || unit == QStringLiteral("元") || unit == QStringLiteral("人民币元"))
        return 0;
    return -1;
}

bool isTypeTitle(QStringView title)
{
    static const QStringList names = {QStringLiteral("案件类型"), QStringLiteral("案由"), QStringLiteral("类型"),
                                      QStringLiteral("案件类别"), QStringLiteral("费用类型")};
    return names.contains(bareTitle(title));
}

BatchInput readBatch(const QList<Record> &records, QChar separator)
{
    BatchInput input;
    BatchLayout &layout = input.layout;
    qsizetype first = 0;
    while (first < records.size() && blankRecord(records.at(first)))
        ++first;
    if (first == records.size())
        return input;

    if (readHeader(records.at(first), layout)) {
        ++first;
    } else {
        const int columns = commonWidth(records, first);
        // No header: the first row that fits the table tells which column
        // is which. The amount column is the first that reads as an amount,
        // else the one that does not read as a case type.
        qsizetype top = first;
        while (top < records.size()
               && (blankRecord(records.at(top)) || records.at(top).splitsAmount || !fits(records.at(top), columns)))
            ++top;
        if (top < records.size() && columns >= 2) {
            const QStringList &cells = records.at(top).fields;
            int readable = -1, typed = -1;
            for (int i = 0; i < columns; ++i) {
                if (readable < 0 && readAmountCell(cells.at(i)).ok())
                    readable = i;
                else if (typed < 0 && readCaseType(cells.at(i)).match != TypeMatch::Unknown)
                    typed = i;
            }
            layout.amountColumn = readable >= 0 ? readable : (typed == 0 ? 1 : typed == 1 ? 0 : 1);
            layout.typeColumn = typed >= 0 && typed != layout.amountColumn ? typed
                                                                           : (layout.amountColumn == 0 ? 1 : 0);
        }
        layout.columns = columns;
    }

    input.rows.reserve(records.size() - first);
    for (qsizetype i = first; i < records.size(); ++i)
        appendRow(input.rows, records.at(i), layout, separator);
    return input;
}

QList<BatchRow> batchRows(QStringView text, int linesBefore, const BatchLayout &layout, QChar separator)
{
    QList<BatchRow> rows;
    rows.reserve(text.count(u'\n') + 1);
    forEachRecord(text, separator, [&](Record &record) {
        record.line += linesBefore;
        appendRow(rows, record, layout, separator);
    });
    return rows;
}

QChar chooseSeparator(QStringView text)
{
    if (text.contains(u'\t'))
        return u'\t';
    struct Vote {
        QChar separator;
        int headerWidth = 0;  // the first line's titles, where it is a header
        qsizetype splitting = 0;
        qsizetype agreeing = 0;
    };
    QList<Vote> votes;
    for (QChar separator : {QChar(u','), QChar(u';')}) {
        if (!text.contains(separator))
            continue;
        Vote vote{separator};
        QHash<int, qsizetype> widths;
        bool first = true;
        forEachRecordShape(text, separator, [&](const RecordShape &shape) {
            if (shape.blank)
                return true;
            const QStringView line = text.mid(shape.start, shape.end - shape.start);
            if (first) {
                first = false;
                const QList<Record> head = parseDelimited(line, separator);
                if (!head.isEmpty() && isHeader(head.first().fields)) {
                    vote.headerWidth = filledWidth(head.first());
                    return false;
                }
            }
            if (shape.fields < 2 || (!shape.quoted && amountShaped(line)))
                return true;
            ++vote.splitting;
            if (!shape.splitsAmount)
                vote.agreeing = std::max(vote.agreeing, ++widths[shape.fields]);
            return true;
        });
        votes << vote;
    }
    // A header decides: its titles are split on the separator, or on none.
    const Vote *chosen = nullptr;
    bool header = false;
    for (const Vote &vote : votes) {
        if (vote.headerWidth > 0) {
            header = true;
            if (vote.headerWidth >= 2 && (!chosen || vote.headerWidth > chosen->headerWidth))
                chosen = &vote;
        }
    }
    if (header)
        return chosen ? chosen->separator : QChar();
    for (const Vote &vote : votes) {
        if (vote.splitting == 0)
            continue;
        if (!chosen || vote.agreeing > chosen->agreeing
            || (vote.agreeing == chosen->agreeing && vote.splitting > chosen->splitting))
            chosen = &vote;
    }
    return chosen ? chosen->separator : QChar();
}

BatchInput readBatchText(QStringView text)
{
    const QChar separator = chooseSeparator(text);
    // A table with a header is laid out by it, and its rows are taken as
    // they are read: a long paste does not hold every record beside its
    // rows. One without is laid out by all its lines, which are read first.
    BatchInput input;
    QList<Record> records;  // from the first with text on, where it is no header
    bool headed = false;
    forEachRecord(text, separator, [&](Record &record) {
        if (headed) {
            appendRow(input.rows, record, input.layout, separator);
        } else if (!records.isEmpty()) {
            records << std::move(record);
        } else if (!blankRecord(record)) {
            headed = readHeader(record, input.layout);
            if (headed)
                input.rows.reserve(text.count(u'\n') + 1);
            else
                records << std::move(record);
        }
    });
    return headed ? input : readBatch(records, separator);
}

std::optional<BatchInput> readBatchBytes(const QByteArray &bytes, QString *reason)
{
    const DecodedText decoded = decodeSpreadsheetText(bytes);
    if (!decoded.ok()) {
        if (reason)
            *reason = wording::undecodableReason(decoded.failedEncoding, decoded.line, decoded.byte,
                                                 wording::shownByte(decoded.value));
        return std::nullopt;
    }
    return readBatchText(decoded.text);
}

}  // namespace sheets
