#pragma once

#include "sheets/delimited_text.h"

#include <QList>
#include <QString>

namespace sheets {

// One case as a spreadsheet gives it: the line it stands on, and the two
// cells as they were (an empty type takes the batch's default).
struct BatchRow {
    int line = 0;
    QString type;
    QString amount;
};

// Which columns hold what, as found from a header row or from the cells.
struct BatchLayout {
    bool header = false;
    int typeColumn = -1;  // -1: no type column; every row takes the default
    int amountColumn = 0;
    QString amountTitle;  // the header's title of the amount column, as it stands
    int unitPower = 0;    // 4 where the amount column's title names 万元
};

struct BatchInput {
    BatchLayout layout;
    QList<BatchRow> rows;
};

// The cases of a table of cells: one column of amounts, or two (type and
// amount, in either order), with or without a header row. A header is
// recognised by its titles (案件类型, 案由, 类型; 标的额, 金额, 诉讼标的,
// 争议金额 …); a title that names its unit ("标的额（万元）") gives the
// power of ten of the amounts below it. Records with no text are skipped.
BatchInput readBatch(const QList<Record> &records);

// A header title that names an amount, and its unit's power of ten; -1 when
// `title` names no amount.
int amountTitleUnit(QStringView title);
bool isTypeTitle(QStringView title);

}  // namespace sheets
