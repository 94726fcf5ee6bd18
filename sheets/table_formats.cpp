#include "sheets/table_formats.h"

#include "fees/fee_text.h"

#include <QXmlStreamWriter>

namespace sheets {

void appendDelimitedLine(QString &text, const QStringList &fields, QChar separator, QStringView lineEnd)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += separator;
        const QString &field = fields.at(i);
        if (field.contains(separator) || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')) {
            QString quoted = field;
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            text += u'"' + quoted + u'"';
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
