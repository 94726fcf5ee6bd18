// frmEstimate through the keyboard and the mouse: an amount typed, options
// ticked, refusals under their fields, a line's 计算明细 opened with Enter, and
// the sheet exported through the save dialog and read back with pdftotext.

#include "estimate/estimate_window.h"
#include "explain/explanation_window.h"
#include "modal_guard.h"
#include "user_input.h"
#include "wording/estimate_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QTextBrowser>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// pdftotext puts spaces and line breaks where the page layout has them. Removing whitespace from
// both the page and the expected sentence lets a wrapped sentence still match.
QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The texts of one column from top to bottom, so that a test can compare the order of the rows as
// well as their content. Each cell needs an item, as none is checked for null.
QStringList column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

}  // namespace

// Qt Test runs each private slot as a test, with cleanup() after it. Every test opens its own
// window and reaches the fields by object name, so renaming a widget breaks the tests even where
// the window looks the same.
class EstimateWindowTests : public QObject {
    Q_OBJECT

    ModalGuard m_guard;

    template <typename T>
    static T *child(QWidget *window, const char *name)
    {
        // A wrong name gives null, which the callers mostly use straight away. The warning leaves
        // the missing name in the log before that happens.
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }

private slots:
    // Runs after each test, passed or failed. It closes the windows the test left open, then fails
    // the test if the guard met a dialog nobody had announced, and clears the guard for the next
    // one.
    void cleanup()
    {
        closeAllWindows();
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
    }

    void typedAmountsAndTicksMakeTheSheet()
    {
        auto *window = new estimate::EstimateWindow;
        window->show();
        // Keys go to the application's focus widget, and there is none until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->objectName(), QStringLiteral("frmEstimate"));
        QCOMPARE(window->windowTitle(), QStringLiteral("费用预估"));
        auto *amount = child<QLineEdit>(window, "amount");
        // The amount field must have the focus from the start: typeText is given no widget, so the
        // digits below land wherever the focus is.
        QCOMPARE(QApplication::focusWidget(), amount);
        QCOMPARE(window->lines()->rowCount(), 0);  // a property case waits for its amount

        // Grouped digits; the sheet follows each key.
        typeText(QStringLiteral("1,337,500"));
        QCOMPARE(column(window->lines(), 0).first(), QStringLiteral("一审案件受理费"));
        QCOMPARE(column(window->lines(), 1).first(), QStringLiteral("16837"));
        // Without options there are two totals: the judgment at the full fee, and mediation at
        // half of it, 16837 / 2 = 8418.5.
        QCOMPARE(column(window->totals(), 1),
                 (QStringList{QStringLiteral("16837"), QStringLiteral("8418.5")}));

        // Tab to 财产保全, tick it with the space bar, type full-width digits.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(window, "preserve"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(window, "preserveAmount"));
        // Ticked and empty: the amount in dispute, 5000 at the cap.
        QVERIFY(column(window->lines(), 0).contains(QStringLiteral("财产保全申请费")));
        // Row 3 is the preservation line, after the first-instance fee and its two halves. For
        // 100000 it is 1020, below the cap.
        typeText(QStringLiteral("１０００００"));
        QCOMPARE(column(window->lines(), 2).at(3), QStringLiteral("100000 元"));
        QCOMPARE(column(window->lines(), 1).at(3), QStringLiteral("1020"));
        // Added to what is already there, so the field reads 1000000 with its unit: 1020 + 900000
        // x 0.5% = 5520, capped at 5000.
        typeText(QStringLiteral("０元"));
        QCOMPARE(column(window->lines(), 1).at(3), QStringLiteral("5000"));

        // 上诉 ticked with a click where it is drawn; its amount typed.
        auto *appeal = child<QCheckBox>(window, "appeal");
        // Near the left edge, where the box is, since the widget can be wider than its label and a
        // click at its centre might miss both.
        QTest::mouseClick(appeal, Qt::LeftButton, {}, QPoint(8, appeal->height() / 2));
        QVERIFY(appeal->isChecked());
        QVERIFY(clickInto(child<QLineEdit>(window, "appealAmount")));
        typeText(QStringLiteral("¥500,000"));
        QCOMPARE(column(window->lines(), 0),
                 (QStringList{QStringLiteral("一审案件受理费"), QStringLiteral("一审案件受理费（调解或撤诉结案）"),
                              QStringLiteral("一审案件受理费（适用简易程序）"), QStringLiteral("财产保全申请费"),
                              QStringLiteral("二审案件受理费"), QStringLiteral("律师代理费")}));
        QCOMPARE(column(window->lines(), 1),
                 (QStringList{QStringLiteral("16837"), QStringLiteral("8418.5"), QStringLiteral("8418.5"),
                              QStringLiteral("5000"), QStringLiteral("8800"),
                              QStringLiteral("下限 29475 元，上限 43250 元")}));
        // 16837 + 5000 = 21837 for the judgment, 8418.5 + 5000 = 13418.5 for mediation, and 21837
        // + 8800 = 30637 once the appeal is added.
        QCOMPARE(column(window->totals(), 1),
                 (QStringList{QStringLiteral("21837"), QStringLiteral("13418.5"), QStringLiteral("30637")}));
        QCOMPARE(window->totals()->item(0, 2)->text(), QStringLiteral("人民币贰万壹仟捌佰叁拾柒元整"));
        const QString notes = child<QTextBrowser>(window, "notes")->toPlainText();
        for (const QString &sentence : {wording::advancePaymentSentence(), wording::feeBurdenSentence(),
                                        wording::halvingsApartSentence()})
            QVERIFY2(notes.contains(sentence), qPrintable(notes));

        // 调解或撤诉结案 unticked from the keyboard: its total goes.
        auto *mediation = child<QCheckBox>(window, "mediation");
        mediation->setFocus();
        QTest::keyClick(mediation, Qt::Key_Space);
        QCOMPARE(column(window->totals(), 0),
                 (QStringList{QStringLiteral("一审判决结案"), QStringLiteral("一审判决后上诉")}));
    }

    void unreadableAmountsAreRefusedUnderTheirField()
    {
        auto *window = new estimate::EstimateWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *amount = child<QLineEdit>(window, "amount");
        auto *refusal = child<QLabel>(window, "amountRefusal");
        // Text that isn't a plain amount is refused whole, not read as the 50 inside it. The
        // refusal repeats what was typed, the table empties and the export is disabled.
        QVERIFY(replaceText(amount, QStringLiteral("约50万")));
        QVERIFY(refusal->isVisible());
        QVERIFY2(refusal->text().contains(QStringLiteral("约50万")), qPrintable(refusal->text()));
        QCOMPARE(window->lines()->rowCount(), 0);
        QVERIFY(!window->findChild<QToolButton *>(QStringLiteral("exportPdfButton"))->isEnabled());
        // Below the amount field, beside nothing else.
        QVERIFY(refusal->geometry().top() >= amount->geometry().bottom());

        // A readable amount takes the refusal away at once, without leaving the field.
        QVERIFY(replaceText(amount, QStringLiteral("300000")));
        QVERIFY(!refusal->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // 财产保全
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Without its commas this would be 1337500, but the groups are in the wrong places, so it
        // is refused where 1,337,500 is accepted.
        typeText(QStringLiteral("1,33,7500"));
        auto *preserveRefusal = child<QLabel>(window, "preserveRefusal");
        QVERIFY(preserveRefusal->isVisible());
        QVERIFY2(preserveRefusal->text().contains(QStringLiteral("1,33,7500")), qPrintable(preserveRefusal->text()));
        // One unreadable option empties the whole table, although the amount in dispute is
        // readable: no partial estimate is shown.
        QCOMPARE(window->lines()->rowCount(), 0);
        // Unticked, the field is not read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!preserveRefusal->isVisible());
        // The lines come back from the amount in dispute alone: 300000 x 1.5% + 1300 = 5800.
        QCOMPARE(column(window->lines(), 1).first(), QStringLiteral("5800"));
    }

    void enterOpensTheLinesExplanationAndThePdfReadsBack()
    {
        auto *window = new estimate::EstimateWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeText(QStringLiteral("1337500"));
        // Ticked before their amounts are typed, since the amount of an unticked option isn't
        // read.
        for (const char *name : {"preserve", "appeal"}) {
            auto *tick = child<QCheckBox>(window, name);
            QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
        }
        QVERIFY(clickInto(child<QLineEdit>(window, "preserveAmount")));
        typeText(QStringLiteral("1000000"));
        QVERIFY(clickInto(child<QLineEdit>(window, "appealAmount")));
        typeText(QStringLiteral("500000"));

        // Down to the preservation line, Enter: its 计算明细.
        QTableWidget *lines = window->lines();
        QVERIFY(clickInto(lines));
        // The click may select any row. Ctrl+Home goes back to the first, so that three steps down
        // end on row 3, the preservation line.
        QTest::keyClick(lines, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->currentRow(), 3);
        QTest::keyClick(lines, Qt::Key_Return);
        explain::ExplanationWindow *explanation = window->explanationWindow();
        QVERIFY(explanation && explanation->isVisible());
        QVERIFY(explanation->plainText().contains(QStringLiteral("案件类型：申请保全")));
        QVERIFY(explanation->plainText().contains(QStringLiteral("5000")));
        // The name carries the line's own amount, 1000000, and not the 1337500 in dispute.
        QCOMPARE(explanation->suggestedFileName(), QStringLiteral("诉讼费计算明细-1000000"));
        // A double-click on the lawyer's line: the agency fee's own sheet.
        lines->scrollToItem(lines->item(5, 0));
        const QRect agency = lines->visualItemRect(lines->item(5, 0));
        QVERIFY(lines->viewport()->rect().contains(agency.center()));
        // A double-click arrives as a click, then the second press.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, agency.center());
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, agency.center());
        // Read through the pointer fetched earlier: the second line must be shown in the same
        // explanation window, not in a new one.
        QVERIFY(explanation->plainText().contains(QStringLiteral("律师代理费计算明细")));
        explanation->close();

        // 导出 PDF… through the save dialog, answered as a user answers it.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("estimate.pdf"));
        // Announced before the click that opens the dialog, because the guard reports a dialog it
        // wasn't told to expect. The path is captured by value, so the handler keeps its own copy.
        m_guard.expect([path](QWidget *dialog) {
            QVERIFY(qobject_cast<QFileDialog *>(dialog));
            // The keys below go to the focus widget, so the handler waits until the focus is
            // inside the dialog, and then takes that widget to be the file name field.
            QVERIFY(QTest::qWaitFor([dialog] {
                return dialog->isActiveWindow() && QApplication::focusWidget()
                       && dialog->isAncestorOf(QApplication::focusWidget());
            }));
            auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(name);
            QCOMPARE(name->text(), QStringLiteral("费用预估-1337500.pdf"));
            // Selects the suggested name, so that typing replaces it instead of adding to it.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            typeText(path);
            // Typing a path can open the completer's list, which would take the Return meant for
            // the dialog. Escape closes the list first.
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            // Return is sent from the event loop after this handler has returned, so the dialog
            // doesn't close while the handler is still using it. With the dialog as context, the
            // call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        });
        auto *export_ = window->findChild<QToolButton *>(QStringLiteral("exportPdfButton"));
        QVERIFY(export_ && export_->isEnabled());
        QCOMPARE(export_->accessibleName(), QStringLiteral("导出 PDF…"));
        QTest::mouseClick(export_, Qt::LeftButton, {}, export_->rect().center());
        // Polls for up to ten seconds, as the file need not exist the moment the click returns.
        QVERIFY(QTest::qWaitFor([&path] { return QFile::exists(path); }, 10000));

        QProcess pdftotext;
        // Needs pdftotext on the search path; if it can't start, the wait below fails. Only page 1
        // is converted, to standard output, so the sentences expected below must all fit on the
        // first page.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-l"), QStringLiteral("1"), path,
                         QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = withoutBlanks(QString::fromUtf8(pdftotext.readAllStandardOutput()));
        for (const QString &line :
             {QStringLiteral("费用预估"), QStringLiteral("案件类型：财产案件"), QStringLiteral("争议金额：1337500 元"),
              QStringLiteral("一审案件受理费：按 1337500 元计，依第十三条第（一）项为 16837 元。"),
              QStringLiteral("财产保全申请费：按 1000000 元计，依第十四条第（二）项为 5000 元。"),
              QStringLiteral("二审案件受理费：按 500000 元计，依第十七条为 8800 元。"),
              QStringLiteral("一审判决后上诉：合计 30637 元（一审案件受理费＋财产保全申请费＋二审案件受理费），大写人民币叁万零陆佰叁拾柒元整。"),
              wording::advancePaymentSentence(), wording::feeBurdenSentence(), wording::halvingsApartSentence()})
            QVERIFY2(text.contains(withoutBlanks(line)), qPrintable(line + QStringLiteral("\n--- in ---\n") + text));
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EstimateWindowTests)
#include "estimate_window_tests.moc"
