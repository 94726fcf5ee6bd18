// The agency fee window, driven through its widgets as a user would.
#include "agency/agency_fee_window.h"
#include "calculator_window_fixture.h"
#include "kit/twips.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"
#include "user_input.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using kit::twips;

// The amount, the upper fee and the lower fee, in the order in which the window writes them.
const QStringList kBoxes = {"Text1", "Text2", "Text3"};

// What the shared fixture has to know about this window. Positions and sizes are in twips, and
// tabs count from 0.
CalculatorWindowFacts agencyFacts()
{
    CalculatorWindowFacts facts;
    facts.create = [] { return new Form3; };
    facts.title = QStringLiteral("律师事务代理费速算");
    facts.sizeTwips = QSize(5655, 3840);
    // The window opens on its last tab, so a test that works with the calculator has to call
    // clickTab(0) first.
    facts.openingTab = 2;
    facts.buttonCount = 2;
    facts.exitButtons = {{0, QStringLiteral("Command10_0"), 0}};
    facts.keyboardOrders = {{0, QStringLiteral("calculator"), {"Text1", "Text2", "Text3", "Command1", "Command10_0"}}};
    facts.makerLines = {{0, QStringLiteral("Label4")}};
    facts.amountBox = QStringLiteral("Text1");
    facts.feeBox = QStringLiteral("Text2");
    // Offsets are taken from the panel, not the window: informationTabGeometry expects Label19 at
    // 120 + 2520, 360 + 2295, with the panel itself at 120, 360.
    facts.aboutLines = {{QStringLiteral("Label18"), QStringLiteral("说明：本产品仅供参考，具体以各"), {2520, 1950}},
                        {QStringLiteral("Label19"), QStringLiteral("律师事务所协商确定为准。"), {2520, 2295}},
                        {QStringLiteral("Label20"), QStringLiteral("以专业为你服务，以智慧给你帮助！！！"), {480, 3000}}};
    facts.closingPointSize = 12;
    return facts;
}

}  // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each row.
// The window, its tab strip and the lookups by object name come from the fixture. Controls are
// found by those names, so renaming one in the window breaks the tests here.
class AgencyWindowTests : public CalculatorWindowFixture {
    Q_OBJECT

public:
    AgencyWindowTests() : CalculatorWindowFixture(agencyFacts()) {}

private:
    QLineEdit *box(const QString &name) const { return child<QLineEdit>(name); }

    // Leaves the calculator tab in front with the results written. A check that fails in here
    // returns from this helper only; the calling test is marked as failed but still runs its next
    // lines.
    void compute(const QString &amount)
    {
        clickTab(0);
        QVERIFY(replaceText(box("Text1"), amount));
        // The click rewrites Text1 with the amount it read, so what was typed has to be checked
        // before it.
        QCOMPARE(box("Text1")->text(), amount);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    }

private slots:
    // Qt Test calls this once, before the first test function. Labels sized to their text depend
    // on the font in use, so the substitutions have to be in place before anything is measured.
    void initTestCase()
    {
        resources::installFontSubstitutions();
    }

    // amountAfter is what the window writes back into Text1: the number it read, not the text
    // typed. Amounts up to 10000 all expect the flat 1000 and 500.
    void agencyTab_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("amountAfter");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("10000") << "10000" << "10000" << "1000" << "500";
        // The expected fees fit 5% above 10000 for the upper limit and 4% for the lower. 10010
        // gives 1000.5, which goes to the even 1000, while 10030 gives 1001.5, which goes to the
        // even 1002; rounding halves up would make the first 1001. The lower limits are 500.4 and
        // 501.2.
        QTest::newRow("10010 half even") << "10010" << "10010" << "1000" << "500";
        QTest::newRow("10030") << "10030" << "10030" << "1002" << "501";
        QTest::newRow("50000") << "50000" << "50000" << "3000" << "2100";
        QTest::newRow("100001") << "100001" << "100001" << "5500" << "4100";
        QTest::newRow("2000000") << "2000000" << "2000000" << "56500" << "36100";
        QTest::newRow("20000000") << "20000000" << "20000000" << "316500" << "166100";
        // Reading stops at the first character that cannot belong to the number, so the unit is
        // dropped and not multiplied in. The grouped row below stops at its comma in the same way
        // and reads 10.
        QTest::newRow("5 wan reads 5") << QStringLiteral("5万") << "5" << "1000" << "500";
        QTest::newRow("empty") << "" << "0" << "1000" << "500";
        QTest::newRow("unreadable") << "abc" << "0" << "1000" << "500";
        QTest::newRow("grouped") << "10,030" << "10" << "1000" << "500";
    }
    void agencyTab()
    {
        QFETCH(QString, amount);
        QFETCH(QString, amountAfter);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        compute(amount);
        QCOMPARE(box("Text1")->text(), amountAfter);
        QCOMPARE(box("Text2")->text(), upper);
        QCOMPARE(box("Text3")->text(), lower);
    }

    // textChanged fires only when the text really changes. The amount is therefore typed as 1E4,
    // which the window rewrites as 10000; typing 10000 would leave Text1 out of the log.
    void writesAmountUpperLowerInOrder()
    {
        clickTab(0);
        QVERIFY(replaceText(box("Text1"), QStringLiteral("1E4")));
        // Connected after the typing, so that the log holds only what the click writes.
        QStringList log;
        for (const QString &name : kBoxes)
            connect(box(name), &QLineEdit::textChanged, this,
                    [&log, name](const QString &text) { log << name + u'=' + text; });
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(log, (QStringList{"Text1=10000", "Text2=1000", "Text3=500"}));
        // The connections have the test object as their context, which outlives the local log they
        // write to, so they are cut here.
        for (const QString &name : kBoxes)
            disconnect(box(name), &QLineEdit::textChanged, this, nullptr);
    }

    void tabChangeKeepsBoxes_data()
    {
        QTest::addColumn<int>("to");
        QTest::newRow("执行标准") << 1;
        QTest::newRow("版权") << 2;
    }
    // Each box tells a different mistake apart. Clearing on a tab change would empty them all, and
    // computing again would turn the typed text in Text2 back into 1002.
    void tabChangeKeepsBoxes()
    {
        QFETCH(int, to);
        compute(QStringLiteral("10030"));
        QVERIFY(replaceText(box("Text2"), QStringLiteral("typed")));
        clickTab(to);
        clickTab(0);
        QCOMPARE(box("Text1")->text(), QStringLiteral("10030"));
        QCOMPARE(box("Text2")->text(), QStringLiteral("typed"));
        QCOMPARE(box("Text3")->text(), QStringLiteral("501"));
    }

    void reopenedWindowIsFresh()
    {
        compute(QStringLiteral("50000"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command10_0")), Qt::LeftButton);
        // The window may be destroyed only after the click has returned, so this keeps the event
        // loop running until the pointer is null. openWindow then makes a new one.
        QTRY_VERIFY(m_window.isNull());
        openWindow();
        // The opening tab again, as agencyFacts has it, though the old window was left on tab 0.
        QCOMPARE(strip()->currentIndex(), 2);
        for (const QString &name : kBoxes)
            QVERIFY2(box(name)->text().isEmpty(), qPrintable(name));
    }

    // Whatever the box holds, the window computes by the rules and stays open.
    // Worked out by hand: out-of-range numbers and texts that start with no
    // number read as 0, which falls in the bottom band (1000 and 500) with the
    // negative and small amounts; 1E308 falls in the top band, where 0.01 and
    // 0.005 of it dwarf the bases.
    void badInputComputesByTheRules_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("amountAfter");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("empty") << QString() << "0" << "1000" << "500";
        QTest::newRow("letters") << QStringLiteral("abc") << "0" << "1000" << "500";
        QTest::newRow("1E400") << QStringLiteral("1E400") << "0" << "1000" << "500";
        QTest::newRow("-1E400") << QStringLiteral("-1E400") << "0" << "1000" << "500";
        QTest::newRow("1E308") << QStringLiteral("1E308") << "1E+308" << "1E+306" << "5E+305";
        // The double nearest to this number is -1E20, and the box shows it in that form.
        QTest::newRow("negative") << QStringLiteral("-99999999999999999999") << "-1E+20" << "1000" << "500";
        QTest::newRow("long hex") << QStringLiteral("&H") + QString(10000, u'F') << "0" << "1000" << "500";
        QTest::newRow("long octal") << QStringLiteral("&O") + QString(10000, u'7') << "0" << "1000" << "500";
        QTest::newRow("100000 digits") << QString(100000, u'9') << "0" << "1000" << "500";
        // The digits after the emoji are never reached, because the text has to start with the
        // number. In the next row the number comes first and 12 is read.
        QTest::newRow("emoji first") << QStringLiteral("💰🧧12元") << "0" << "1000" << "500";
        QTest::newRow("emoji after") << QStringLiteral("12💰") << "12" << "1000" << "500";
        // The line break has to survive in the box until the click, since the test compares the
        // box with the whole input before computing.
        QTest::newRow("control characters") << QStringLiteral("\x01\x02\x7f\t12\r\n3") << "0" << "1000" << "500";
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("5") << "0" << "1000" << "500";
        QTest::newRow("full-width letters") << QStringLiteral("ＮａＮ") << "0" << "1000" << "500";
        // The second point ends the number, so neither the 3 nor the exponent counts.
        QTest::newRow("broken number") << QStringLiteral("1.2.3e+-4") << "1.2" << "1000" << "500";
    }
    void badInputComputesByTheRules()
    {
        QFETCH(QString, input);
        QFETCH(QString, amountAfter);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        clickTab(0);
        // Pasted, as such texts reach a box.
        QApplication::clipboard()->setText(input);
        // Emptied first, so that the paste is all the box holds. The paste keys go to whichever
        // widget has the focus, so this step also has to leave it in Text1.
        QVERIFY(replaceText(box("Text1"), QString()));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        // The box must take the paste unaltered; only the click may replace it. In the empty row
        // there is nothing to paste and the box stays empty.
        QCOMPARE(box("Text1")->text(), input);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(box("Text1")->text(), amountAfter);
        QCOMPARE(box("Text2")->text(), upper);
        QCOMPARE(box("Text3")->text(), lower);
        QVERIFY(m_window->isVisible());
    }

    // A 100,000-character paste stays whole in the box and computes: a two
    // with 99,999 fives lies beyond the double range and reads as 0.
    void longPasteIsKeptWhole()
    {
        clickTab(0);
        const QString pasted = QStringLiteral("2") + QString(99999, u'5');
        QApplication::clipboard()->setText(pasted);
        // Only clicked, not cleared: the test counts on an empty box, or the pasted text would not
        // be the whole of it.
        QVERIFY(clickInto(box("Text1")));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QCOMPARE(box("Text1")->text(), pasted);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(box("Text1")->text(), QStringLiteral("0"));
        QCOMPARE(box("Text2")->text(), QStringLiteral("1000"));
    }

    // The names are the captions of the labels without their spaces and colon: "代理  标的：" becomes
    // "代理标的". Buttons have no label of their own, so that column is empty for them.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("Text1") << "Text1" << QStringLiteral("代理标的") << "Label1";
        QTest::newRow("Text2") << "Text2" << QStringLiteral("代理费上限") << "Label2";
        QTest::newRow("Text3") << "Text3" << QStringLiteral("代理费下限") << "Label3";
        QTest::newRow("Command1") << "Command1" << QStringLiteral("计算") << QString();
        QTest::newRow("Command10_0") << "Command10_0" << QStringLiteral("退出") << QString();
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        auto *widget = child<QWidget>(control);
        QVERIFY(widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // The label has to name the box as its buddy, which ties the two together for keyboard and
        // assistive use.
        if (!label.isEmpty())
            QCOMPARE(child<QLabel>(label)->buddy(), widget);
        // Only the edit boxes have a value to read. It must follow the text typed, not stay as it
        // was when the interface was first queried.
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            clickTab(0);
            QVERIFY(replaceText(edit, QStringLiteral("3000")));
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("3000"));
        }
    }

    void tabStrip()
    {
        QTabWidget *tabs = strip();
        // The strip is 15 twips taller than the 3840 given as the window's height in agencyFacts.
        QCOMPARE(tabs->geometry(), QRect(0, 0, twips(5655), twips(3855)));
        const QStringList captions = {"财产案件", "执行标准", "版权"};
        QCOMPARE(tabs->count(), captions.size());
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->tabText(i), captions[i]);
        // The height of the tab row comes from the style and font, so one pixel either way is
        // accepted.
        QVERIFY(qAbs(tabs->tabBar()->height() - 20) <= 1);
    }

    // ---- The information tabs ------------------------------------------------------------

    void informationTabGeometry_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // width -1: sized to its text
        QTest::newRow("document panel") << 1 << "Frame4" << QRect(120, 360, 5415, 3375);
        // The view starts at the left edge of its panel and 120 below its top.
        QTest::newRow("document view") << 1 << "RichTextBox2" << QRect(120, 360 + 120, 5340, 3210);
        QTest::newRow("about panel") << 2 << "Frame5" << QRect(120, 360, 5415, 3375);
        QTest::newRow("second disclaimer line") << 2 << "Label19" << QRect(120 + 2520, 360 + 2295, -1, -1);
        QTest::newRow("closing line") << 2 << "Label20" << QRect(120 + 480, 360 + 3000, -1, -1);
        QTest::newRow("exit label") << 2 << "Label23" << QRect(120 + 4440, 360 + 240, 705, 180);
    }
    void informationTabGeometry()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        // Looked up inside the page of that tab, so a control placed on another tab is not found
        // and fails. The page need not be in front, since only positions are compared.
        auto *widget = strip()->widget(tab)->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->mapTo(strip(), QPoint(0, 0)), QPoint(twips(place.x()), twips(place.y())));
        if (place.width() >= 0)
            QCOMPARE(widget->size(), QSize(twips(place.width()), twips(place.height())));
    }

    // The standard from its title line, every section heading in order.
    void documentTabShowsTheStandard()
    {
        clickTab(1);
        auto *view = child<QTextEdit>(QStringLiteral("RichTextBox2"));
        // A page behind another one is not visible, so the tab has to be clicked before this
        // check.
        QVERIFY(view && view->isVisible() && view->isReadOnly());
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        const QString text = view->toPlainText();
        QCOMPARE(text.section(u'\n', 0, 0).trimmed(), QStringLiteral("律师服务收费临时标准"));
        int from = 0;
        for (const char *section : {"一、办理民事、行政案件", "二、办理刑事案件", "三、办理刑事案件以外的各类诉讼案件的申诉",
                                    "四、", "五、", "六、", "七、", "八、", "九、其它"}) {
            // Each search starts at the heading found before it, so headings out of order fail. A
            // missing one gives -1, which fails the same check. The first must lie beyond position
            // 0, where the title line stands.
            const int at = text.indexOf(QString::fromUtf8(section), from);
            QVERIFY2(at > from, section);
            from = at;
        }
    }

    // Places in the tab strip's own coordinates (tab row included), in twips.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // width -1: sized to its text
        // The panel lies at 120, 360; its controls are placed relative to it.
        QTest::newRow("Frame6") << "Frame6" << QRect(120, 360, 5415, 3375);
        QTest::newRow("Label1") << "Label1" << QRect(120 + 240, 360 + 360, -1, -1);
        QTest::newRow("Text1") << "Text1" << QRect(120 + 2040, 360 + 360, 2415, 375);
        QTest::newRow("Label2") << "Label2" << QRect(120 + 240, 360 + 840, -1, -1);
        QTest::newRow("Text2") << "Text2" << QRect(120 + 2040, 360 + 840, 2415, 375);
        QTest::newRow("Label3") << "Label3" << QRect(120 + 240, 360 + 1320, -1, -1);
        QTest::newRow("Text3") << "Text3" << QRect(120 + 2040, 360 + 1320, 2415, 375);
        QTest::newRow("Command1") << "Command1" << QRect(120 + 840, 360 + 2520, 1575, 375);
        QTest::newRow("Command10_0") << "Command10_0" << QRect(120 + 3240, 360 + 2520, 1575, 375);
        // Its width follows the text but its height is fixed, so the test decides width and height
        // separately.
        QTest::newRow("Label4") << "Label4" << QRect(120 + 720, 360 + 3120, -1, 255);
    }
    void controlGeometry()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        clickTab(0);
        auto *widget = child<QWidget>(control);
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->mapTo(strip(), QPoint(0, 0)), QPoint(twips(place.x()), twips(place.y())));
        // A size of -1 means sized to the text.
        const QSize hint = widget->sizeHint();
        QCOMPARE(widget->size(), QSize(place.width() > 0 ? twips(place.width()) : hint.width(),
                                       place.height() > 0 ? twips(place.height()) : hint.height()));
        // The whole control has to lie within the page, or part of it would be cut off.
        const QRect onStrip(widget->mapTo(strip(), QPoint(0, 0)), widget->size());
        const QWidget *page = strip()->currentWidget();
        QVERIFY(QRect(page->mapTo(strip(), QPoint(0, 0)), page->size()).contains(onStrip));
    }

    void calculatorTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("代理  标的：");
        QTest::newRow("Label2") << "Label2" << QStringLiteral("代理费上限：");
        QTest::newRow("Label3") << "Label3" << QStringLiteral("代理费下限：");
        QTest::newRow("Command1") << "Command1" << QStringLiteral("计算");
        QTest::newRow("Command10_0") << "Command10_0" << QStringLiteral("退出");
        QTest::newRow("Label4") << "Label4" << QString::fromUtf8(maker::kRightsNoticeWithUrl);
    }
    void calculatorTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget *widget = child<QWidget>(control);
        QVERIFY(widget);
        // Rows may name labels and push buttons only: whatever is not a label is taken for a
        // button, and its text is read without a further check.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    }

    void boxesAndLabelsLook_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("Text1") << "Text1" << "Label1";
        QTest::newRow("Text2") << "Text2" << "Label2";
        QTest::newRow("Text3") << "Text3" << "Label3";
    }
    void boxesAndLabelsLook()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        auto *edit = child<QLineEdit>(box);
        // family() gives the family that was asked for, not the one substituted for it, so this
        // holds on systems without that font.
        QCOMPARE(edit->font().family(), QStringLiteral("宋体"));
        // 14.25 points are 19 pixels at 96 dots per inch: 14.25 * 96 / 72.
        QCOMPARE(edit->font().pointSizeF(), 14.25);
        QCOMPARE(child<QLabel>(label)->font().family(), QStringLiteral("宋体"));
        QCOMPARE(child<QLabel>(label)->font().pointSizeF(), 14.25);
        // The alignment also carries a vertical part, which is masked out before comparing.
        QCOMPARE(Qt::Alignment(edit->alignment() & Qt::AlignHorizontal_Mask), Qt::Alignment(Qt::AlignLeft));
        QVERIFY(!edit->isReadOnly());
        // Holds only in a window where nothing has been typed or computed yet.
        QVERIFY(edit->text().isEmpty());
        // QLineEdit stops at 32767 characters by default, so the window has to raise the limit for
        // longPasteIsKeptWhole to pass.
        QVERIFY(edit->maxLength() >= 100000);
    }

    void panelIsRose()
    {
        clickTab(0);
        auto *panel = child<QFrame>(QStringLiteral("Frame6"));
        // The sample point is 2040 twips down the panel: Text3 ends at 1320 + 375 = 1695 and the
        // buttons start at 2520, so only the panel's own colour can be there. Moving either row
        // means choosing the point again.
        const QImage picture = m_window->grab().toImage();
        // Between the lower-limit box and the buttons.
        QCOMPARE(picture.pixelColor(panel->mapTo(m_window, QPoint(twips(480), twips(2040)))), QColor(255, 192, 192));
    }
};

// Supplies a main function that creates the QApplication the widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AgencyWindowTests)
#include "agency_window_tests.moc"
