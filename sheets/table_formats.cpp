#include "sheets/table_formats.h"

#include "fees/fee_text.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace sheets {

void appendDelimitedLine(QString &text, const QStringList &fields, QChar separator, QStringView lineEnd)
{
    // One pass over each field decides its quoting. A line begun on its own
    // (a batch writes one per row) is sized once; a growing table keeps
    // QString's own growth.
    if (text.isEmpty()) {
        qsizetype size = fields.size() + lineEnd.size();
        for (const QString &field : fields)
            size += field.size() + 2;
        text.reserve(size);
    }
    const char16_t sep = separator.unicode();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        const QString &field = fields.at(i);
        const bool quoted = std::any_of(field.cbegin(), field.cend(), [sep](QChar c) {
            const char16_t u = c.unicode();
            return u == sep || u == u'"' || u == u'\n' || u == u'\r';
        });
        if (quoted) {
            QString doubled = field;
            doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            text += u'"' + doubled + u'"';
        } else {
            text += field;
        }
    }
    text += lineEnd;
}

QString delimitedText(const QList<QStringList> &cells, QChar separator)
{
    QString text;
    for (const QStringList &row : cells)
        appendDelimitedLine(text, row, separator, u"\r\n");
    return text;
}

QString htmlTable(const QList<QList<QVariant>> &cells)
{
    QString html;
    QXmlStreamWriter writer(&html);
    writer.writeStartElement(QStringLiteral("html"));
    writer.writeStartElement(QStringLiteral("body"));
    writer.writeStartElement(QStringLiteral("table"));
    for (const QList<QVariant> &row : cells) {
        writer.writeStartElement(QStringLiteral("tr"));
        for (const QVariant &cell : row) {
            writer.writeStartElement(QStringLiteral("td"));
            if (cell.typeId() == QMetaType::Double) {
                // Excel and WPS read x:num as a number whatever the locale.
                const QString text = QString::fromStdString(fees::NumberText(cell.toDouble()));
                writer.writeAttribute(QStringLiteral("x:num"), text);
                writer.writeCharacters(text);
            } else {
                // Text stays text: a leading zero or a long digit run is not a number.
                writer.writeAttribute(QStringLiteral("style"), QStringLiteral("mso-number-format:\\@"));
                writer.writeCharacters(cell.toString());
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    return html;
}

}  // namespace sheets
