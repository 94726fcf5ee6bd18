// The batch window as a user drives it: cells pasted with Ctrl+V from the
// clipboard, a cell edited by typing, a row explained by double-click and
// Enter, the table copied back, a PDF whose header row repeats, a paste
// of 100 000 rows, finished or cancelled, and their copy and PDF beside the
// window, finished or cancelled.
#include "batch/batch_model.h"
#include "batch/batch_window.h"
#include "explain/explanation_window.h"
#include "user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The block a user copies from a spreadsheet: causes of action, a column in 万元.
const QString kSample = QStringLiteral(
    "案由\t标的额（万元）\r\n"
    "金融借款合同纠纷\t133.75\r\n"
    "信用卡纠纷\t1,000.5\r\n"
    "离婚\t30\r\n"
    "申请执行\t12万\r\n"
    "财产案件\t#N/A\r\n");

enum Column { Index, Type, Input, Amount, Fee, FeeLow, FeeHigh, Exact, Half, Uppercase, Note };

QString cell(batch::BatchWindow &window, int row, int column)
{
    return window.model()->index(row, column).data().toString();
}

QPoint cellCentre(QTableView *table, int row, int column)
{
    return table->visualRect(table->model()->index(row, column)).center();
}

QString amountsBlock(int rows)
{
    QString text = QStringLiteral("标的额\n");
    for (int i = 0; i < rows; ++i)
        text += QString::number(10000 + i * 37) + u'\n';
    return text;
}

}  // namespace

class BatchWindowTests : public QObject {
    Q_OBJECT

private:
    batch::BatchWindow *open()
    {
        auto *window = new batch::BatchWindow;
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

    // Pastes `text` as a user does: onto the clipboard, then Ctrl+V to the
    // widget that has the focus.
    void pasteByKeys(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void cleanup() { closeAllWindows(); }

    void pastedSpreadsheetCellsAreComputedRowByRow()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("frmBatch"));
        QCOMPARE(window->windowTitle(), QStringLiteral("批量计算"));
        pasteByKeys(kSample);
        QCOMPARE(window->model()->rowCount(), 5);

        struct Expected { const char *type, *amount, *fee, *exact, *half; bool computed; };
        const Expected rows[] = {
            {"财产案件", "1337500", "16837", "16837.5", "8418.75", true},
            {"财产案件", "10005000", "81830", "81830", "40915", true},
            {"离婚案件", "300000", "550-- 800", "550 至 800", "275 至 400", true},
            {"申请执行", "", "", "", "", false},
            {"财产案件", "", "", "", "", false},
        };
        for (int r = 0; r < 5; ++r) {
            const Expected &e = rows[r];
            QCOMPARE(cell(*window, r, Index), QString::number(r + 1));
            QCOMPARE(cell(*window, r, Type), QString::fromUtf8(e.type));
            QCOMPARE(cell(*window, r, Amount), QString::fromUtf8(e.amount));
            QCOMPARE(cell(*window, r, Fee), QString::fromUtf8(e.fee));
            QCOMPARE(cell(*window, r, Exact), QString::fromUtf8(e.exact));
            QCOMPARE(cell(*window, r, Half), QString::fromUtf8(e.half));
            QCOMPARE(cell(*window, r, Note).startsWith(QStringLiteral("未计算")), !e.computed);
        }
        QCOMPARE(cell(*window, 0, Input), QStringLiteral("133.75"));
        QCOMPARE(cell(*window, 0, Uppercase), QStringLiteral("人民币壹万陆仟捌佰叁拾柒元整"));
        QVERIFY(cell(*window, 0, Note).contains(QStringLiteral("案由“金融借款合同纠纷”按“财产案件”计算。")));
        QVERIFY(cell(*window, 3, Note).contains(QStringLiteral("“申请执行”可以指“财产案件执行”或“其他案件执行”")));
        QVERIFY(cell(*window, 4, Note).contains(QStringLiteral("“#N/A”是电子表格的公式错误")));

        auto *unitLine = window->findChild<QLabel *>(QStringLiteral("unitLine"));
        QVERIFY(unitLine->isVisible());
        QCOMPARE(unitLine->text(),
                 QStringLiteral("“标的额（万元）”一列的单位不是元：各金额已乘以 10000，“读得金额”一列是乘得的元数。"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("summaryLine"))->text(),
                 QStringLiteral("已计算 3 行，未计算 2 行；费用合计 99217 至 99467 元；减半合计 49608.75 至 49733.75 元。"));
    }

    // A spreadsheet's single column on the clipboard has no tab: its digit
    // groups are not separators.
    void aColumnOfGroupedAmountsIsReadWhole()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(QStringLiteral("金额\r\n1,337,500\r\n20000\r\n"));
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(cell(*window, 0, Input), QStringLiteral("1,337,500"));
        QCOMPARE(cell(*window, 0, Amount), QStringLiteral("1337500"));
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("16837"));
        QCOMPARE(cell(*window, 0, Uppercase), QStringLiteral("人民币壹万陆仟捌佰叁拾柒元整"));
        QCOMPARE(cell(*window, 1, Amount), QStringLiteral("20000"));
        QCOMPARE(cell(*window, 1, Fee), QStringLiteral("300"));

        // Under a header of two columns, a line of four cells is refused whole.
        pasteByKeys(QStringLiteral("案件类型,金额\n财产案件,2,000,000\n财产案件,\"2,000,000\"\n"));
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(cell(*window, 0, Fee), QString());
        QCOMPARE(cell(*window, 0, Input), QStringLiteral("财产案件,2,000,000"));
        QVERIFY(cell(*window, 0, Note).startsWith(QStringLiteral("未计算：这一行“财产案件,2,000,000”分成了 4 格")));
        QCOMPARE(cell(*window, 1, Fee), QStringLiteral("22800"));
        // The amount typed into the refused line's cell makes it a row.
        QTableView *table = window->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Input));
        typeText(QStringLiteral("2,000,000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(cell(*window, 0, Input), QStringLiteral("2,000,000"));
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("22800"));
    }

    // A file in neither UTF-8 nor GB18030 is refused whole, naming where.
    void aFileOfNoKnownEncodingIsRefused()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(QStringLiteral("150000\n"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cases.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray("\xE9\x87\x91\xE9\xA2\x9D\n30\xFF" "0000\n")) > 0);
        file.close();
        QString shown;
        QTimer::singleShot(0, window, [&] {
            auto *box = window->findChild<QMessageBox *>(QStringLiteral("openFailed"));
            if (box) {
                shown = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        QVERIFY(!window->openFile(path));
        QVERIFY2(shown.contains(QStringLiteral("按 UTF-8 读到第 2 行第 3 个字节 \\xFF 时无法解读")), qPrintable(shown));
        QCOMPARE(window->model()->rowCount(), 1);
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("3300"));
    }

    void typingIntoACellRecomputesItsRow()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(QStringLiteral("150000\n200000\n"));
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("3300"));
        QTableView *table = window->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Input));
        // The first key starts the edit in place of the old text.
        typeText(QStringLiteral("1,337,500"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor hands its text over once the Enter key has been handled.
        QTRY_COMPARE(cell(*window, 0, Input), QStringLiteral("1,337,500"));
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("16837"));
        // The type too, with a short name; the other row is untouched.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 1, Type));
        typeText(QStringLiteral("支付令"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(cell(*window, 1, Type), QStringLiteral("申请支付令"));
        QCOMPARE(cell(*window, 1, Fee), QStringLiteral("1433"));
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("16837"));
        // The totals follow each edit: the old result out, the new one in.
        auto *summary = window->findChild<QLabel *>(QStringLiteral("summaryLine"));
        QCOMPARE(summary->text(), QStringLiteral("已计算 2 行，未计算 0 行；费用合计 18270 元；减半合计 8418.75 元。"));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Input));
        typeText(QStringLiteral("约5万"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(cell(*window, 0, Input), QStringLiteral("约5万"));
        QCOMPARE(summary->text(), QStringLiteral("已计算 1 行，未计算 1 行；费用合计 1433 元；减半合计 0 元。"));
    }

    void aRowIsExplainedAsItsFeeBoxWouldBe()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(kSample);
        QTableView *table = window->table();
        // A double-click arrives as a click, then the second press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Fee));
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Fee));
        explain::ExplanationWindow *explanation = window->explanationWindow();
        QVERIFY(explanation && explanation->isVisible());
        QString text = explanation->plainText();
        QVERIFY(text.contains(QStringLiteral("案件类型：财产案件")));
        QVERIFY(text.contains(QStringLiteral("案件受理费：16837")));
        QVERIFY(text.contains(QStringLiteral("精确结果：16837.5 元。")));

        // Enter on the divorce row explains that row in the same window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 2, Index));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->explanationWindow(), explanation);
        text = explanation->plainText();
        QVERIFY(text.contains(QStringLiteral("案件类型：离婚案件")));
        QVERIFY(text.contains(QStringLiteral("550-- 800")));
    }

    void copyGivesCellsAsTextAndHtml()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(kSample);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->hasHtml());
        const QStringList lines = copied->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith(QStringLiteral("序号\t案件类型\t输入\t读得金额\t费用")));
        QVERIFY(lines[1].startsWith(QStringLiteral("1\t财产案件\t133.75\t1337500\t16837\t")));
        QVERIFY(copied->html().contains(QStringLiteral("x:num=\"16837\"")));

        // A selection copies just its cells, without titles.
        QTableView *table = window->table();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, Fee));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(table, 2, Fee));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("16837\r\n81830\r\n550-- 800\r\n"));
    }

    void workbookAndCsvAreWrittenBesideTheWindow()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(kSample);
        QTemporaryDir folder;
        QSignalSpy finished(window, &batch::BatchWindow::workFinished);
        const QString workbook = folder.filePath(QStringLiteral("批量计算.xlsx"));
        QVERIFY(window->exportWorkbook(workbook));
        QVERIFY(finished.wait(60000));
        QFile book(workbook);
        QVERIFY(book.open(QIODevice::ReadOnly));
        QVERIFY(book.read(2) == "PK");  // a zip, as every workbook is
        const QString csv = folder.filePath(QStringLiteral("批量计算.csv"));
        QVERIFY(window->exportCsv(csv));
        QVERIFY(finished.wait(60000));
        QFile table(csv);
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QByteArray bytes = table.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        QVERIFY(text.startsWith(QStringLiteral("序号,案件类型,输入")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 6);
        // Only the two files: no temporary one is left beside them.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void pdfRepeatsTheHeaderOnEveryPage()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(amountsBlock(120));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("批量计算结果.pdf"));
        QVERIFY(window->exportPdf(path));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                  QStringLiteral("2"), QStringLiteral("-layout"), path,
                                                  QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString page2 = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(page2.contains(QStringLiteral("序号")) && page2.contains(QStringLiteral("费用下限")), qPrintable(page2));
        QVERIFY(page2.contains(QStringLiteral("第 2 页")));
        QProcess first;
        first.start(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(first.readAllStandardOutput()).contains(QStringLiteral("批量计算结果")));
        // The totals row on the last page: the exact sums of 10000 + 37 i
        // yuan, i < 120, worked out apart from the program (in Python).
        QProcess all;
        all.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(all.waitForFinished(60000));
        const QString whole = QString::fromUtf8(all.readAllStandardOutput());
        for (const QString &total : {QStringLiteral("合计"), QStringLiteral("12604.5"), QStringLiteral("6302.25"),
                                     QStringLiteral("费用合计 12604 元；减半合计 6302.25 元。")})
            QVERIFY2(whole.contains(total), qPrintable(total));
    }

    void aHundredThousandRowsArePastedOrCancelled()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        pasteByKeys(QStringLiteral("150000\n"));
        QCOMPARE(window->model()->rowCount(), 1);

        auto *summary = window->findChild<QLabel *>(QStringLiteral("summaryLine"));
        const QString oneRow = summary->text();
        QCOMPARE(oneRow, QStringLiteral("已计算 1 行，未计算 0 行；费用合计 3300 元；减半合计 1650 元。"));

        // Cancelled: the work is held back until 取消 has been pressed, so
        // the cancel is what ends it; the table stays as it was.
        auto gate = std::make_shared<QSemaphore>(0);
        // Bounded, so that a failing test cannot hold the work for ever.
        window->setWorkGate([gate] { gate->tryAcquire(1, 120000); });
        QSignalSpy finished(window, &batch::BatchWindow::workFinished);
        pasteByKeys(amountsBlock(100000));
        auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancel"));
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 60000);
        QVERIFY(finished.isEmpty());
        QTest::mouseClick(cancel, Qt::LeftButton);
        gate->release();
        QVERIFY(finished.wait(60000));
        QCOMPARE(window->model()->rowCount(), 1);
        QCOMPARE(cell(*window, 0, Fee), QStringLiteral("3300"));
        QCOMPARE(summary->text(), oneRow);

        // The text is read beside the window, then the rows show while the
        // totals are still being added up; the totals follow once the work
        // is let go.
        finished.clear();
        pasteByKeys(amountsBlock(100000));
        QCOMPARE(window->model()->rowCount(), 1);
        gate->release();
        QTRY_COMPARE_WITH_TIMEOUT(window->model()->rowCount(), 100000, 60000);
        QVERIFY(finished.isEmpty());
        QCOMPARE(cell(*window, 99999, Amount), QString::number(10000 + 99999 * 37));
        QCOMPARE(summary->text(), QStringLiteral("共 100000 行，正在合计……"));
        gate->release();
        QVERIFY(finished.wait(600000));
        QCOMPARE(window->model()->rowCount(), 100000);
        // The fees of 10000 + 37 i yuan, i < 100000, each RoundHalfEven of
        // the band's double product plus its base, and half of each exact
        // result, added up apart from the program (in Python).
        QCOMPARE(summary->text(), QStringLiteral("已计算 100000 行，未计算 0 行；费用合计 2082012858 元；"
                                                 "减半合计 1041006433.012 元。"));
        QVERIFY(!cancel->isVisible());
    }

    // Ctrl+C and 导出 PDF… of a large table run beside the window: a cancel
    // leaves the clipboard as it was and writes no file; a finished copy
    // holds every row as the table shows it.
    void aLargeTableIsCopiedOrCancelled()
    {
        batch::BatchWindow *window = open();
        QVERIFY(window);
        QSignalSpy finished(window, &batch::BatchWindow::workFinished);
        pasteByKeys(amountsBlock(100000));
        QVERIFY(finished.wait(600000));  // the totals
        // The 取消 button shows after half a second of work; work that ends
        // sooner leaves nothing to cancel.
        auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancel"));
        const QString before = QStringLiteral("复制之前的内容");
        QApplication::clipboard()->setText(before);
        finished.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(window->busy());
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible() || !finished.isEmpty(), 60000);
        if (finished.isEmpty()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(finished.wait(60000));
            QCOMPARE(QApplication::clipboard()->text(), before);
        }

        QTemporaryDir folder;
        finished.clear();
        QVERIFY(window->exportPdf(folder.filePath(QStringLiteral("批量计算结果.pdf"))));
        QVERIFY(window->busy());
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible() || !finished.isEmpty(), 60000);
        if (finished.isEmpty()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(finished.wait(600000));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        }

        finished.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(finished.wait(600000));
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        const QStringList lines = copied->text().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 100002);  // the titles, the rows and the empty rest after the last line end
        QVERIFY(lines.last().isEmpty());
        QVERIFY(lines[0].startsWith(QStringLiteral("序号\t案件类型\t输入\t读得金额\t费用")));
        QVERIFY2(lines[1].startsWith(QStringLiteral("1\t财产案件\t10000\t10000\t50\t")), qPrintable(lines[1]));
        for (int row : {0, 1, 2047, 2048, 50000, 99999}) {
            QStringList cells;
            for (int column = Index; column <= Note; ++column)
                cells << cell(*window, row, column);
            QCOMPARE(lines[row + 1], cells.join(u'\t'));
        }
        QVERIFY(copied->html().contains(QStringLiteral("x:num=\"%1\"").arg(10000 + 99999 * 37)));
    }
};

QTEST_MAIN(BatchWindowTests)
#include "batch_window_tests.moc"
