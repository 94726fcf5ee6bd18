#include "batch/batch_sheet.h"

#include "fees/case_catalogue.h"
#include "resources/maker_texts.h"
#include "sheets/batch_table.h"
#include "wording/batch_text.h"
#include "wording/sheet_text.h"

#include <QFont>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace batch {

std::unique_ptr<QTextDocument> buildBatchSheet(const QList<sheets::RowResult> &rows, const sheets::BatchTotals &totals,
                                               const QDateTime &made, const std::function<bool(qsizetype)> &rowDone)
{
    auto sheet = std::make_unique<QTextDocument>();
    sheet->setMetaInformation(QTextDocument::DocumentTitle, wording::batchTitle());
    QFont body(QStringLiteral("宋体"));
    body.setPointSizeF(8);
    sheet->setDefaultFont(body);
    QTextCursor cursor(sheet.get());

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat title;
    title.setFont(QFont(QStringLiteral("华文行楷")));
    title.setFontPointSize(18);
    cursor.setBlockFormat(centred);
    cursor.insertText(wording::batchTitle(), title);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(wording::batchMadeText(QLocale(QLocale::Chinese, QLocale::China)
                                                 .toString(made, QStringLiteral("yyyy年M月d日 HH:mm"))));

    const QList<QStringList> texts = sheets::tableTexts(rows);
    const int columns = int(texts.first().size());
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *table = cursor.insertTable(int(texts.size()) + 1, columns, format);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int r = 0; r < texts.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            cell.insertText(texts[r][c], r == 0 ? bold : QTextCharFormat());
        }
        if (rowDone && r > 0 && !rowDone(r))
            return nullptr;
    }
    // The totals row: its label, each summed column's sum, and the line
    // under the window's table in the note column.
    const int last = int(texts.size());
    const auto totalsCell = [&](wording::BatchColumn column, const QString &text) {
        table->cellAt(last, int(wording::batchColumnIndex(column))).firstCursorPosition().insertText(text, bold);
    };
    totalsCell(wording::totalsLabelColumn(), wording::totalsLabel());
    for (wording::BatchColumn column : wording::batchColumns())
        totalsCell(column, sheets::totalText(totals, column));
    totalsCell(wording::BatchColumn::Note, sheets::summaryLine(totals));

    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    bool agency = false, court = false;
    for (const sheets::RowResult &row : rows) {
        if (row.type && row.computed())
            (fees::CatalogueRow(*row.type).calculator == fees::Calculator::Agency ? agency : court) = true;
    }
    if (court || !agency)
        cursor.insertText(wording::measuresClosingLine());
    if (agency) {
        if (court)
            cursor.insertBlock();
        cursor.insertText(wording::lawyerStandardClosingLine());
    }
    cursor.insertBlock();
    cursor.insertText(QString::fromUtf8(maker::kRightsNoticeWithUrl));
    return sheet;
}

}  // namespace batch
