#include "sheets/batch_input.h"

#include "sheets/amount_cell.h"
#include "sheets/case_type_reading.h"

#include <QRegularExpression>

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

BatchInput readBatch(const QList<Record> &records)
{
    BatchInput input;
    BatchLayout &layout = input.layout;
    qsizetype first = 0;
    while (first < records.size() && blankRecord(records.at(first)))
        ++first;
    if (first == records.size())
        return input;

    // A header row: any of its titles is one of ours.
    const Record &top = records.at(first);
    int amountColumn = -1, typeColumn = -1, unit = 0;
    for (int i = 0; i < top.fields.size(); ++i) {
        const int power = amountTitleUnit(top.fields.at(i));
        if (power >= 0 && amountColumn < 0) {
            amountColumn = i;
            unit = power;
        } else if (isTypeTitle(top.fields.at(i)) && typeColumn < 0) {
            typeColumn = i;
        }
    }
    if (amountColumn >= 0 || typeColumn >= 0) {
        layout.header = true;
        if (amountColumn < 0)
            amountColumn = typeColumn == 0 ? 1 : 0;
        layout.amountColumn = amountColumn;
        // A header of a type column alone names no amount column.
        layout.amountTitle = cell(top, amountColumn).trimmed();
        layout.typeColumn = typeColumn;
        layout.unitPower = unit;
        ++first;
    } else {
        // No header: the first row's cells tell which column is which. The
        // amount column is the first that reads as an amount, else the one
        // that does not read as a case type.
        int readable = -1, typed = -1;
        for (int i = 0; i < top.fields.size(); ++i) {
            if (readable < 0 && readAmountCell(top.fields.at(i)).ok())
                readable = i;
            else if (typed < 0 && readCaseType(top.fields.at(i)).match != TypeMatch::Unknown)
                typed = i;
        }
        if (top.fields.size() >= 2) {
            layout.amountColumn = readable >= 0 ? readable : (typed == 0 ? 1 : typed == 1 ? 0 : 1);
            layout.typeColumn = typed >= 0 && typed != layout.amountColumn ? typed
                                                                           : (layout.amountColumn == 0 ? 1 : 0);
        }
    }

    input.rows.reserve(records.size() - first);
    for (qsizetype i = first; i < records.size(); ++i) {
        const Record &record = records.at(i);
        if (blankRecord(record))
            continue;
        input.rows.append({record.line, cell(record, layout.typeColumn), cell(record, layout.amountColumn)});
    }
    return input;
}

}  // namespace sheets
