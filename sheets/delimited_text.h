#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sheets {

// One record of a delimited text, and the line it starts on (from 1).
struct Record {
    int line = 0;
    QStringList fields;
    // A comma outside quotes stands between a digit and exactly three more,
    // as in 2,000,000: the comma may be an amount's digit grouping rather
    // than a separator. Only set where the separator is a comma.
    bool splitsAmount = false;
};

// The byte-order mark that starts a UTF-8 text, which Excel and WPS write
// before a CSV file so as to read it back as UTF-8.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The text of a CSV or TSV file's bytes, or where it cannot be had.
struct DecodedText {
    QString text;
    // "UTF-8" or "GB18030"; empty where the bytes are text in neither.
    QString encoding;
    // Where they are neither: the encoding that reads furthest, and the
    // line (from 1), the byte in that line (from 1) and the byte's value
    // where it stops.
    QString failedEncoding;
    qsizetype line = 0;
    qsizetype byte = 0;
    unsigned char value = 0;
    bool ok() const { return !encoding.isEmpty(); }
};

// The text of a CSV or TSV file as spreadsheets save it: UTF-8 (with or
// without a byte-order mark) where every byte of it is UTF-8; else GB18030
// (which includes GBK, as WPS and Excel save on Chinese systems) where every
// byte of it is GB18030 and the bytes are not UTF-8 spoiled by a few bad
// bytes. Anything else is refused: a text decoded the wrong way would garble
// every row.
DecodedText decodeSpreadsheetText(const QByteArray &bytes);

// The records of `text` as RFC 4180 reads them, with any separator: a field
// in double quotes may hold separators, line breaks and doubled quotes. CRLF,
// LF and CR end records. A null separator: each record is one field.
QList<Record> parseDelimited(QStringView text, QChar separator);

// The same records, each given to `take` as it is read: a long text's
// records need not all be held at once. The record is reused for the next
// one; `take` may move its fields out.
void forEachRecord(QStringView text, QChar separator, const std::function<void(Record &)> &take);

// What a record of `text` looks like when split on a separator, without
// taking out its fields: where it stands in `text` (line break excluded),
// how many fields it has, whether any is quoted or holds text, and whether
// it splits an amount as Record::splitsAmount says.
struct RecordShape {
    int line = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    int fields = 0;
    bool quoted = false;
    bool blank = true;
    bool splitsAmount = false;
};
// Calls `shape` for each record parseDelimited would give, in order, until
// it returns false.
void forEachRecordShape(QStringView text, QChar separator, const std::function<bool(const RecordShape &)> &shape);

}  // namespace sheets
