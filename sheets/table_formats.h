#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace sheets {

// Cells as delimited text: a field holding the separator, a quote or a line
// break is quoted as RFC 4180 says, which WPS, Excel and LibreOffice also
// read from tab-separated text on the clipboard. Lines end in CRLF.
QString delimitedText(const QList<QStringList> &cells, QChar separator);
// One line of such text, quoted the same way, ended by `lineEnd`: CRLF in
// CSV files and on the clipboard, LF on standard output.
void appendDelimitedLine(QString &text, const QStringList &fields, QChar separator, QStringView lineEnd);

// Cells as an HTML table for the clipboard; a cell whose value is a double is
// marked as a number, so that spreadsheets paste it as one.
QString htmlTable(const QList<QList<QVariant>> &cells);

}  // namespace sheets
