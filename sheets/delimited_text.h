#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace sheets {

// One record of a delimited text, and the line it starts on (from 1).
struct Record {
    int line = 0;
    QStringList fields;
};

// The byte-order mark that starts a UTF-8 text, which Excel and WPS write
// before a CSV file so as to read it back as UTF-8.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The text of a CSV or TSV file as spreadsheets save it: UTF-8 with or
// without a byte-order mark, else GB18030 (which includes GBK), as WPS and
// Excel save on Chinese systems. `encoding` receives the name used.
QString decodeSpreadsheetText(const QByteArray &bytes, QString *encoding = nullptr);

// The separator of `text`: tab, comma or semicolon, whichever the first line
// with any of them has most of outside quotes; tab when none.
QChar detectSeparator(QStringView text);

// The records of `text` as RFC 4180 reads them, with any separator: a field
// in double quotes may hold separators, line breaks and doubled quotes. CRLF,
// LF and CR end records.
QList<Record> parseDelimited(QStringView text, QChar separator);

}  // namespace sheets
