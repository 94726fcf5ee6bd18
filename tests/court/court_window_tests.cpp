// The court fee window, driven through its widgets as a user would.
#include "calculator_window_fixture.h"
#include "court/court_fee_window.h"
#include "kit/twips.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"
#include "user_input.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using kit::twips;

// The order matters as well as the names. Tests compare the recorded clearing of boxes with a list
// built by walking these names in turn, so the window has to empty its boxes in this order: with
// Text11 and Text12 filled, the record must read "Text11=", then "Text12=".
const QStringList kBoxes = {"Text1", "Text2", "Text7", "Text8", "Text9", "Text11", "Text12", "Text13"};

// One calculator tab: its list, boxes and buttons.
struct TabControls {
    // The tab's position in the strip, and also this entry's position in the array behind
    // tabControls(), so the two numberings have to stay equal.
    int index;
    // These strings are Qt object names. The tests look the widgets up by them through child<T>(),
    // so a renamed widget in the window needs the same change here.
    const char *combo;
    const char *amountBox;
    const char *feeBox;
    const char *compute;
    const char *exit;
};

const TabControls kCivil{0, "Combo1", "Text12", "Text11", "Command6", "Command9"};
const TabControls kAdministrative{1, "Combo2", "Text1", "Text2", "Command1", "Command10_0"};
const TabControls kApplication{2, "Combo3", "Text8", "Text7", "Command4", "Command10_1"};
const TabControls kMaritime{3, "Combo4", "Text9", "Text13", "Command7", "Command10_2"};

// Maps a tab number to its controls. Only 0 to 3 are valid, because tabs 4 and 5 have no
// calculator and the array access makes no check; fillBoxes() tests the number before it calls
// this.
const TabControls &tabControls(int index)
{
    static const TabControls all[] = {kCivil, kAdministrative, kApplication, kMaritime};
    return all[index];
}

// Collects what differs between this window and others into the facts the fixture is constructed
// with. Sizes and positions are in twips, and widgets are given by object name.
CalculatorWindowFacts courtFacts()
{
    CalculatorWindowFacts facts;
    // A fresh window is made on each call, so a test that closes its window can open another one
    // with nothing carried over.
    facts.create = [] { return new Form7; };
    facts.title = QStringLiteral("诉讼费速算");
    facts.sizeTwips = QSize(5670, 4470);
    // Tab 5 is the about tab. Tests rely on this start: reopenedWindowIsFresh() expects it again
    // after reopening, and the tab change rows that begin at 5 need no click first.
    facts.openingTab = 5;
    // Four compute buttons and four exit buttons, one of each on every calculator tab.
    facts.buttonCount = 8;
    // The last value repeats the number at the end of the object name, as 0 for Command10_0, and
    // is -1 for Command9, which has no such ending.
    facts.exitButtons = {{0, QStringLiteral("Command9"), -1},
                         {1, QStringLiteral("Command10_0"), 0},
                         {2, QStringLiteral("Command10_1"), 1},
                         {3, QStringLiteral("Command10_2"), 2}};
    // Every order starts at the exit button and ends at the list, but the middle differs. The
    // civil and application tabs go amount, fee, compute; the administrative and maritime tabs go
    // compute, fee, amount.
    facts.keyboardOrders = {
        {0, QStringLiteral("civil"), {"Command9", "Text12", "Text11", "Command6", "Combo1"}},
        {1, QStringLiteral("administrative"), {"Command10_0", "Command1", "Text2", "Text1", "Combo2"}},
        {2, QStringLiteral("application"), {"Command10_1", "Text8", "Text7", "Command4", "Combo3"}},
        {3, QStringLiteral("maritime"), {"Command10_2", "Command7", "Text13", "Text9", "Combo4"}},
    };
    facts.makerLines = {{0, QStringLiteral("Label3")},
                        {1, QStringLiteral("Label4")},
                        {2, QStringLiteral("Label5")},
                        {3, QStringLiteral("Label6")}};
    facts.amountBox = QStringLiteral("Text12");
    facts.feeBox = QStringLiteral("Text11");
    facts.aboutLines = {{QStringLiteral("Label18"), QStringLiteral("说明：本产品仅供参考，具体以立"), {2520, 1950}},
                        {QStringLiteral("Label19"), QStringLiteral("案庭审查为准。"), {2520, 2292}},
                        {QStringLiteral("Label20"), QString::fromUtf8(maker::kThanks), {120, 3000}}};
    facts.closingPointSize = 10.5;
    return facts;
}

}  // namespace

// Each test slot acts on widgets found by object name and then reads the box texts back. Qt Test
// pairs a slot with the slot of the same name ending in _data and runs it once per row. Three
// rules about the window shape the helpers: a pick from a list empties the boxes, a change of tab
// empties them too, and typing into a list does not. So a test has to choose the tab first, the
// case type second and the amount last.
class CourtWindowTests : public CalculatorWindowFixture {
    Q_OBJECT

public:
    CourtWindowTests() : CalculatorWindowFixture(courtFacts()) {}

private:
    // Chooses a case type (from the list when it is an entry, else by typing),
    // types the amount and presses the compute button.
    void compute(const TabControls &tab, const QString &caseType, const QString &amount)
    {
        // The order is tab, case type, amount, button. A pick made after the amount was typed
        // would empty the amount box again. QVERIFY and QCOMPARE return from this helper alone
        // when they fail, so the calling test goes on to its own checks.
        clickTab(tab.index);
        auto *combo = child<QComboBox>(tab.combo);
        QVERIFY(combo);
        // findText() gives -1 when no entry has exactly this text, and the text is then typed into
        // the edit field instead.
        const int entry = combo->findText(caseType, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0)
            QVERIFY(pickFromList(combo, entry));
        else
            QVERIFY(replaceText(combo, caseType));
        QCOMPARE(combo->currentText(), caseType);
        auto *box = child<QLineEdit>(tab.amountBox);
        QVERIFY(box);
        QVERIFY(replaceText(box, amount));
        QCOMPARE(box->text(), amount);
        auto *button = child<QPushButton>(tab.compute);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The columns shared by the four calculator tables. amountAfter is the text of the amount box
    // after compute, which can differ from what was typed: "10,000" turns into "10" for a property
    // case, and a non-property case leaves the box empty.
    void calculatorColumns()
    {
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("amountAfter");
        QTest::addColumn<QString>("fee");
    }

    // The shared body of the four calculator tests. It runs one row through compute() and checks
    // both boxes, since the button may rewrite the amount as well as the fee.
    void checkCalculator(const TabControls &tab)
    {
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QString, amountAfter);
        QFETCH(QString, fee);
        compute(tab, caseType, amount);
        QCOMPARE(child<QLineEdit>(tab.amountBox)->text(), amountAfter);
        QCOMPARE(child<QLineEdit>(tab.feeBox)->text(), fee);
    }

    // Records every change of the eight boxes as "name=text", in order.
    QStringList *recordBoxChanges()
    {
        // The log belongs to the window's lifetime: it is deleted when the window is destroyed.
        // Callers must neither delete it nor read it after closing the window.
        auto *log = new QStringList;
        connect(m_window, &QObject::destroyed, this, [log] { delete log; });
        for (const QString &name : kBoxes) {
            auto *box = child<QLineEdit>(name);
            // textChanged fires only when the text really changes. Emptying an empty box or
            // writing the same text again leaves no entry, so the log shows effective changes
            // rather than every call.
            connect(box, &QLineEdit::textChanged, m_window,
                    [log, name](const QString &text) { log->append(name + u'=' + text); });
        }
        return log;
    }

    // Fills what a user can fill on the shown tab: types an amount and
    // computes, which writes the fee. Only the shown calculator's boxes can
    // hold text, since every change of tab empties all eight. Returns the
    // texts of all eight boxes.
    QMap<QString, QString> fillBoxes()
    {
        // On tabs 4 and 5 there is nothing to fill, so the result is eight empty texts and the
        // tests then expect no clearing to be recorded.
        const int index = strip()->currentIndex();
        if (index < 4) {
            const TabControls &tab = tabControls(index);
            // QVERIFY contains a plain return and cannot be used in a function that returns a
            // value, so the failure is reported through qFail().
            if (!replaceText(child<QLineEdit>(tab.amountBox), QStringLiteral("7")))
                QTest::qFail("the amount box took no typing", __FILE__, __LINE__);
            QTest::mouseClick(child<QPushButton>(tab.compute), Qt::LeftButton);
        }
        return boxTexts();
    }

    // A snapshot of all eight boxes by name. Keys of a QMap are sorted as text, so Text11 comes
    // before Text2 here; code that needs the window's order must walk kBoxes instead.
    QMap<QString, QString> boxTexts()
    {
        QMap<QString, QString> texts;
        for (const QString &name : kBoxes)
            texts[name] = child<QLineEdit>(name)->text();
        return texts;
    }

    // The emptying of every box that held text, in the order of the eight.
    static QStringList emptied(const QMap<QString, QString> &before)
    {
        // Boxes that were already empty are left out, because emptying them sends no textChanged.
        // For a civil tab holding 7 and 50 the result is "Text11=", "Text12=".
        QStringList writes;
        for (const QString &name : kBoxes)
            if (!before.value(name).isEmpty())
                writes << name + u'=';
        return writes;
    }

private slots:
    // Qt Test runs this once before the first test, so the font substitutions are in place before
    // the tests measure or read fonts.
    void initTestCase()
    {
        resources::installFontSubstitutions();
    }

    // ---- The four calculators, one table each -------------------------------------------

    void civilTab_data()
    {
        // Amounts are read from the front and reading stops at the first character that cannot
        // continue the number: "10,000" gives 10 and "12元" gives 12. Blanks are skipped, so " 1 2
        // 3 " gives 123. An empty box counts as 0 in the property, divorce and personality rows.
        calculatorColumns();
        const QString property = QStringLiteral("财产案件");
        const QString divorce = QStringLiteral("离婚案件");
        const QString personality = QStringLiteral("姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件");
        const QString ip = QStringLiteral("知识产权案件");
        const QString labour = QStringLiteral("劳动争议案件");
        QTest::newRow("property 10,000 reads 10") << property << "10,000" << "10" << "50";
        // The fee adds up band by band. Of 150,000, the first 10,000 cost 50, the next 90,000 at
        // 2.5% cost 2250 and the last 50,000 at 2% cost 1000, together 3300.
        QTest::newRow("property 150000") << property << "150000" << "150000" << "3300";
        QTest::newRow("property empty") << property << "" << "0" << "50";
        // This amount lies exactly on a band edge: 50 + 90,000 × 2.5% = 2300.
        QTest::newRow("property 100000 band 2") << property << "100000" << "100000" << "2300";
        // The exact fee is 50 + 60 × 2.5% = 51.5, which is shown as the whole number 52.
        QTest::newRow("property 10060 half up") << property << "10060" << "10060" << "52";
        // The first million comes to 13,800 and the remaining 234,567 at 0.9% to 2111.103. The sum
        // 15,911.103 loses its fraction when shown.
        QTest::newRow("property 1234567") << property << "1234567" << "1234567" << "15911";
        QTest::newRow("property 30000000") << property << "30000000" << "30000000" << "191800";
        QTest::newRow("property blanks inside") << property << " 1 2 3 " << "123" << "50";
        QTest::newRow("property 12 yuan") << property << "12元" << "12" << "50";
        // A fixed range that does not depend on the amount, and the amount box is emptied.
        QTest::newRow("non-property") << QStringLiteral("非财产案件") << "5000" << "" << "50--100";
        QTest::newRow("divorce empty") << divorce << "" << "0" << "50-- 300";
        QTest::newRow("divorce 0") << divorce << "0" << "0" << "50-- 300";
        // Both ends of the range grow by the same sum. The 100,000 above 200,000 add 0.5%, which
        // is 500, so 50 and 300 become 550 and 800. Computed ranges have a blank after the dashes,
        // while fixed ones such as "50--100" have none.
        QTest::newRow("divorce 300000") << divorce << "300000" << "300000" << "550-- 800";
        // One yuan above the limit adds only 0.005, which disappears in rounding, so the range
        // equals the one for an empty box.
        QTest::newRow("divorce 200001") << divorce << "200001" << "200001" << "50-- 300";
        QTest::newRow("personality 80000") << personality << "80000" << "80000" << "400-- 800";
        // 50,000 at 1% gives 500 and the next 50,000 at 0.5% gives 250. The added 750 turns 100
        // and 500 into 850 and 1250.
        QTest::newRow("personality 150000") << personality << "150000" << "150000" << "850-- 1250";
        QTest::newRow("personality empty") << personality << "" << "0" << "100-- 500";
        // An amount that reads as 0 means a case without a disputed sum here: the amount box is
        // emptied and a fixed range is shown. Any text that yields 0, such as "abc", takes the
        // same path.
        QTest::newRow("ip 0") << ip << "0" << "" << "500--1000";
        QTest::newRow("ip empty") << ip << "" << "" << "500--1000";
        QTest::newRow("ip unreadable") << ip << "abc" << "" << "500--1000";
        // With a real amount the property schedule applies: 50 + 10,000 × 2.5% = 300.
        QTest::newRow("ip 20000 as property") << ip << "20000" << "20000" << "300";
        // For flat fees the amount is not read, so the box keeps even text that is no number.
        QTest::newRow("labour keeps amount") << labour << "5000" << "5000" << "10";
        QTest::newRow("labour keeps text") << labour << "abc" << "abc" << "10";
        QTest::newRow("jurisdiction keeps amount") << QStringLiteral("管辖权异议不成立") << "12元" << "12元"
                                                   << "50--100";
    }
    void civilTab() { checkCalculator(kCivil); }

    // Both case types have a flat fee, 50 or 100. The amount box keeps what was typed, whether a
    // number, letters or nothing.
    void administrativeTab_data()
    {
        calculatorColumns();
        QTest::newRow("other") << QStringLiteral("其他行政案件") << "123" << "123" << "50";
        QTest::newRow("trademark empty") << QStringLiteral("商标/专利/海事行政案件") << "" << "" << "100";
        QTest::newRow("trademark keeps text") << QStringLiteral("商标/专利/海事行政案件") << "abc" << "abc" << "100";
    }
    void administrativeTab() { checkCalculator(kAdministrative); }

    // These rows mix several schedules. Execution and preservation have bands of their own, while
    // payment orders and bankruptcy take a share of the property fee, a third and a half.
    void applicationTab_data()
    {
        calculatorColumns();
        const QString execution = QStringLiteral("财产案件执行");
        const QString preservation = QStringLiteral("申请保全");
        const QString paymentOrder = QStringLiteral("申请支付令");
        const QString bankruptcy = QStringLiteral("破产案件");
        QTest::newRow("execution 10000") << execution << "10000" << "10000" << "50";
        // The exact fee is 50 + 300 × 1.5% = 54.5. A tie goes to the even neighbour, so 54 is
        // shown; rounding half up would give 55.
        QTest::newRow("execution 10300 half even") << execution << "10300" << "10300" << "54";
        QTest::newRow("execution 20000") << execution << "20000" << "20000" << "200";
        QTest::newRow("execution 500000") << execution << "500000" << "500000" << "7400";
        QTest::newRow("execution 600000") << execution << "600000" << "600000" << "8400";
        // The bands add up to 7400 for the first 500,000, then 45,000 up to 5 million, 25,000 up
        // to 10 million and 10,000 for the last 10 million, which makes 87,400.
        QTest::newRow("execution 20000000") << execution << "20000000" << "20000000" << "87400";
        QTest::newRow("other execution") << QStringLiteral("其他案件执行") << "1234" << "1234" << "50--500";
        QTest::newRow("preservation 1000") << preservation << "1000" << "1000" << "30";
        // 30 + 50 × 1% = 30.5 is a tie and goes down to the even 30. The next row has the tie
        // 31.5, which goes up to the even 32.
        QTest::newRow("preservation 1050") << preservation << "1050" << "1050" << "30";
        QTest::newRow("preservation 1150") << preservation << "1150" << "1150" << "32";
        QTest::newRow("preservation 51000") << preservation << "51000" << "51000" << "530";
        // 30 for the first 1000, 990 for the next 99,000 at 1% and 500 for the last 100,000 at
        // 0.5% make 1520.
        QTest::newRow("preservation 200000") << preservation << "200000" << "200000" << "1520";
        // The bands alone would give 30 + 990 + 4500 = 5520, which the cap brings down to 5000.
        QTest::newRow("preservation capped") << preservation << "1000000" << "1000000" << "5000";
        // A third of the property fee of 50 is 16.67, shown as 17. In the next row a third of 2300
        // is 766.67, shown as 767.
        QTest::newRow("payment order 10000") << paymentOrder << "10000" << "10000" << "17";
        QTest::newRow("payment order 100000") << paymentOrder << "100000" << "100000" << "767";
        QTest::newRow("public summons") << QStringLiteral("申请公示催告") << "abc" << "abc" << "100";
        QTest::newRow("arbitral award") << QStringLiteral("申请撤销仲裁裁决或者认定仲裁协议效力") << "99" << "99"
                                        << "400";
        QTest::newRow("bankruptcy 10000") << bankruptcy << "10000" << "10000" << "25";
        // The property fee for 10,040 is 51. Half of it is 25.5, a tie that goes to the even 26.
        QTest::newRow("bankruptcy 10040 half even") << bankruptcy << "10040" << "10040" << "26";
        // Half of the property fee of 1,041,800 is 520,900, and the cap brings it down to 300,000.
        QTest::newRow("bankruptcy capped") << bankruptcy << "200000000" << "200000000" << "300000";
    }
    void applicationTab() { checkCalculator(kApplication); }

    // The fee is a fixed amount or a fixed range for every maritime case type, and the amount box
    // keeps its text.
    void maritimeTab_data()
    {
        calculatorColumns();
        QTest::newRow("limitation fund") << QStringLiteral("申请设立海事赔偿责任限制基金") << "500" << "500"
                                         << "1000--10000";
        QTest::newRow("injunction") << QStringLiteral("申请海事强制令") << "" << "" << "1000--5000";
        QTest::newRow("ship lien summons") << QStringLiteral("申请船舶优先权催告") << "abc" << "abc"
                                           << "1000--5000";
        QTest::newRow("claim registration") << QStringLiteral("申请海事债权登记") << "7" << "7" << "1000";
        QTest::newRow("general average") << QStringLiteral("申请共同海损理算") << "8" << "8" << "1000";
    }
    void maritimeTab() { checkCalculator(kMaritime); }

    // Pressing "计算" at once, without touching the list, uses the initial case type.
    void initialCaseTypeComputes_data()
    {
        // The amount box stays empty in these rows, so the two tabs that work out a fee by amount
        // show the lowest one, 50.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("fee");
        QTest::newRow("civil") << 0 << "50";
        QTest::newRow("administrative") << 1 << "50";
        QTest::newRow("application") << 2 << "50";
        QTest::newRow("maritime") << 3 << "1000--10000";
    }
    void initialCaseTypeComputes()
    {
        QFETCH(int, tab);
        QFETCH(QString, fee);
        const TabControls &controls = tabControls(tab);
        clickTab(tab);
        QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(controls.feeBox)->text(), fee);
    }

    // The amount box is written before the fee box; a capped fee is written twice.
    void writeOrder_data()
    {
        // The typed amounts are all forms that compute changes, such as "1E4" into "10000". If the
        // text stayed the same, textChanged would be silent and the amount write would be missing
        // from the record.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("property") << 0 << QStringLiteral("财产案件") << "10,000"
                                  << QStringList{"Text12=10", "Text11=50"};
        QTest::newRow("non-property empties amount first")
            << 0 << QStringLiteral("非财产案件") << "5" << QStringList{"Text12=", "Text11=50--100"};
        QTest::newRow("ip without amount") << 0 << QStringLiteral("知识产权案件") << "0"
                                           << QStringList{"Text12=", "Text11=500--1000"};
        QTest::newRow("payment order") << 2 << QStringLiteral("申请支付令") << "1E4"
                                       << QStringList{"Text8=10000", "Text7=17"};
        // Half of the property fee for 200 million, 520,900, is written first and the capped value
        // then replaces it. The record keeps both writes, which a look at the final text alone
        // could not show.
        QTest::newRow("bankruptcy cap overwrites")
            << 2 << QStringLiteral("破产案件") << "2E8" << QStringList{"Text8=200000000", "Text7=520900", "Text7=300000"};
    }
    void writeOrder()
    {
        QFETCH(int, tab);
        QFETCH(QString, caseType);
        QFETCH(QString, amount);
        QFETCH(QStringList, writes);
        const TabControls &controls = tabControls(tab);
        clickTab(tab);
        auto *combo = child<QComboBox>(controls.combo);
        // Pick before typing, since a pick empties the boxes. The recorder is attached after both
        // steps, so the log holds only what the compute button writes.
        QVERIFY(pickFromList(combo, combo->findText(caseType)));
        QVERIFY(replaceText(child<QLineEdit>(controls.amountBox), amount));
        QStringList *log = recordBoxChanges();
        QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
        QCOMPARE(*log, writes);
    }

    // ---- Clearing ------------------------------------------------------------------------

    void listPickClearsAllBoxes_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("entry");
        QTest::newRow("Combo1") << 0 << 2;
        // Entry 0 is already the current one when the window opens. Picking it again must still
        // clear, so the clearing cannot depend on a change of the list's current index.
        QTest::newRow("Combo1 same entry again") << 0 << 0;
        QTest::newRow("Combo2") << 1 << 0;
        QTest::newRow("Combo3") << 2 << 6;
        QTest::newRow("Combo4") << 3 << 4;
    }
    void listPickClearsAllBoxes()
    {
        QFETCH(int, tab);
        QFETCH(int, entry);
        clickTab(tab);
        const QMap<QString, QString> before = fillBoxes();
        const TabControls &controls = tabControls(tab);
        // Without text in both boxes the comparison below could succeed with nothing cleared, so
        // the test first makes sure that compute filled them.
        QVERIFY(!before.value(QLatin1String(controls.amountBox)).isEmpty());
        QVERIFY(!before.value(QLatin1String(controls.feeBox)).isEmpty());
        QStringList *log = recordBoxChanges();
        QVERIFY(pickFromList(child<QComboBox>(controls.combo), entry));
        QCOMPARE(*log, emptied(before));
        for (const QString &name : kBoxes)
            QVERIFY2(child<QLineEdit>(name)->text().isEmpty(), qPrintable(name));
    }

    void tabChangeClearsAllBoxes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Six starting tabs with five targets each give 30 rows, covering each move in both
        // directions. Tabs 4 and 5 hold no calculator, so a move away from them must record no
        // change at all.
        for (int from : {5, 0, 1, 2, 3, 4})
            for (int to : {0, 1, 2, 3, 4, 5})
                if (from != to)
                    QTest::addRow("%d to %d", from, to) << from << to;
    }
    void tabChangeClearsAllBoxes()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // The window opens on tab 5, so rows that start there work on the window just as it
        // opened.
        if (from != strip()->currentIndex())
            clickTab(from);
        const QMap<QString, QString> before = fillBoxes();
        QStringList *log = recordBoxChanges();
        clickTab(to);
        QCOMPARE(*log, emptied(before));
        for (const QString &name : kBoxes)
            QVERIFY2(child<QLineEdit>(name)->text().isEmpty(), qPrintable(name));
    }

    // Typing into a list's edit field is not a pick: nothing clears, and a text
    // that is no entry makes compute do nothing.
    void typedUnknownCaseTypeDoesNothing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("civil") << 0;
        QTest::newRow("administrative") << 1;
        QTest::newRow("application") << 2;
        QTest::newRow("maritime") << 3;
    }
    void typedUnknownCaseTypeDoesNothing()
    {
        QFETCH(int, tab);
        const TabControls &controls = tabControls(tab);
        clickTab(tab);
        auto *amountBox = child<QLineEdit>(controls.amountBox);
        auto *feeBox = child<QLineEdit>(controls.feeBox);
        QVERIFY(replaceText(amountBox, QStringLiteral("10,000")));
        QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
        // The amount is read back rather than written out, because compute can change it: on the
        // civil tab "10,000" has become "10" by now.
        const QString amountBefore = amountBox->text();
        const QString feeBefore = feeBox->text();
        QVERIFY(!feeBefore.isEmpty());

        auto *combo = child<QComboBox>(controls.combo);
        // The beginning of an entry and not an entry itself. It must stay as typed, without being
        // completed to "财产案件".
        QVERIFY(replaceText(combo, QStringLiteral("财产")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(combo->currentText(), QStringLiteral("财产"));
        QCOMPARE(amountBox->text(), amountBefore);
        QCOMPARE(feeBox->text(), feeBefore);

        QVERIFY(clickInto(amountBox));
        // End puts the caret behind the text so that the 5 is appended: "10" on the civil tab
        // becomes "105", and pressing compute must leave exactly that.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        typeText(QStringLiteral("5"));
        QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
        QCOMPARE(amountBox->text(), amountBefore + u'5');
        QCOMPARE(feeBox->text(), feeBefore);
    }

    // Typing an entry's exact text and pressing Enter is still typing: no clearing.
    void typedEntryTextDoesNotClear()
    {
        // An editable QComboBox activates the matching entry by itself when Enter follows a typed
        // text, so the window has to tell that activation from a real pick. Both boxes are filled
        // first to make any clearing visible.
        clickTab(0);
        auto *amountBox = child<QLineEdit>(QStringLiteral("Text12"));
        auto *feeBox = child<QLineEdit>(QStringLiteral("Text11"));
        QVERIFY(replaceText(amountBox, QStringLiteral("300000")));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command6")), Qt::LeftButton);
        // 50 + 2250 + 2000 + 1500 = 5800 over the bands up to 300,000.
        QCOMPARE(feeBox->text(), QStringLiteral("5800"));
        auto *combo = child<QComboBox>(QStringLiteral("Combo1"));
        QVERIFY(replaceText(combo, QStringLiteral("离婚案件")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(amountBox->text(), QStringLiteral("300000"));
        QCOMPARE(feeBox->text(), QStringLiteral("5800"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command6")), Qt::LeftButton);
        // The typed text does count for the next press of the button: the fee now follows the
        // divorce rule, 50 + 500 and 300 + 500.
        QCOMPARE(feeBox->text(), QStringLiteral("550-- 800"));
    }

    // A choice from the list clears the boxes however it is made; typed text
    // never does, even when it equals an entry and the list is used afterwards.
    // Steps: "pick:N" clicks entry N in the opened list, "key:K" presses K in
    // the focused widget, "type:T" replaces the edit field's text by T.
    void caseTypeChoiceClears_data()
    {
        // The list starts at entry 0. Two Down keys in the open list therefore reach entry 2, the
        // divorce entry, and one Down on the closed list reaches entry 1.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<bool>("cleared");
        const QString divorce = QStringLiteral("离婚案件");
        QTest::newRow("mouse pick") << QStringList{"pick:2"} << divorce << true;
        QTest::newRow("keyboard pick in the open list")
            << QStringList{"key:F4", "key:Down", "key:Down", "key:Return"} << divorce << true;
        QTest::newRow("arrow key on the closed list") << QStringList{"key:Down"} << QStringLiteral("非财产案件") << true;
        QTest::newRow("typed entry, Enter") << QStringList{"type:" + divorce, "key:Return"} << divorce << false;
        QTest::newRow("typed entry, Tab away") << QStringList{"type:" + divorce, "key:Tab"} << divorce << false;
        QTest::newRow("typed other text, Enter") << QStringList{"type:离婚", "key:Return"} << QStringLiteral("离婚") << false;
        // The pick leaves the visible text as it was, since the typed text already equals entry 2.
        // The boxes must clear all the same, so comparing old and new text is not enough to
        // recognise a pick.
        QTest::newRow("typed entry, then picked with the mouse")
            << QStringList{"type:" + divorce, "key:Return", "pick:2"} << divorce << true;
        QTest::newRow("typed entry, list opened at once, picked")
            << QStringList{"type:" + divorce, "pick:2"} << divorce << true;
        QTest::newRow("typed entry, then picked with the keyboard")
            << QStringList{"type:" + divorce, "key:Return", "key:F4", "key:Return"} << divorce << true;
        QTest::newRow("typed other text, then picked")
            << QStringList{"type:离婚", "key:Return", "pick:0"} << QStringLiteral("财产案件") << true;
    }
    void caseTypeChoiceClears()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, caseType);
        QFETCH(bool, cleared);
        clickTab(0);
        auto *combo = child<QComboBox>(QStringLiteral("Combo1"));
        // Fill the boxes after the change of tab, which would empty them, and before the steps.
        // The amount is then 7 and the fee 50.
        const QMap<QString, QString> before = fillBoxes();
        QVERIFY(clickInto(combo));
        // An editable combo box holds the focus itself and passes keys on to its edit field. Keys
        // sent to the focus widget therefore go through the box's own handling of F4 and the arrow
        // keys.
        QCOMPARE(QApplication::focusWidget(), combo);
        for (const QString &step : std::as_const(steps)) {
            // Takes all that follows the first colon, so a typed text may itself contain colons.
            const QString arg = step.section(u':', 1);
            if (step.startsWith(QLatin1String("pick:"))) {
                QVERIFY(pickFromList(combo, arg.toInt()));
            } else if (step.startsWith(QLatin1String("type:"))) {
                // Select everything first, so that the typed characters replace the old text
                // instead of being added to it.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                typeText(arg);
            } else {
                // QKeySequence turns a name such as "Return" or "F4" into its key code, so the
                // table can hold readable key names. The sequence has one key, found at position
                // 0.
                const QKeySequence key(arg);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key[0].key()));
                // Wait for the list to open. A Down key that arrived earlier would act on the
                // closed box and choose an entry at once.
                if (arg == QLatin1String("F4"))
                    QTRY_VERIFY(combo->view()->isVisible());
            }
        }
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(combo->currentText(), caseType);
        // The amount box must have held text, or a cleared and an untouched window would look
        // alike.
        QVERIFY(!before.value(QStringLiteral("Text12")).isEmpty());
        for (const QString &name : kBoxes)
            QCOMPARE(child<QLineEdit>(name)->text(), cleared ? QString() : before.value(name));
    }

    // ---- Closing and reopening -----------------------------------------------------------

    void reopenedWindowIsFresh()
    {
        // The window gets a choice on one tab and typed text in the list and amount box of
        // another, so that it has state worth losing before it closes.
        compute(kCivil, QStringLiteral("离婚案件"), QStringLiteral("300000"));
        clickTab(1);
        QVERIFY(replaceText(child<QComboBox>(QStringLiteral("Combo2")), QStringLiteral("自己写的")));
        QVERIFY(replaceText(child<QLineEdit>(QStringLiteral("Text1")), QStringLiteral("42")));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("自己写的"));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command10_0")), Qt::LeftButton);
        // m_window turns null once the window object is gone, so this waits for its destruction
        // and not just for it to be hidden. The new window must not start while the old one still
        // exists.
        QTRY_VERIFY(m_window.isNull());

        openWindow();
        QCOMPARE(strip()->currentIndex(), 5);
        for (const QString &name : kBoxes)
            QVERIFY2(child<QLineEdit>(name)->text().isEmpty(), qPrintable(name));
        // The initial entries must be back, including the one in Combo2, whose field held free
        // text before closing.
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("财产案件"));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("其他行政案件"));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo3"))->currentText(), QStringLiteral("财产案件执行"));
        QCOMPARE(child<QComboBox>(QStringLiteral("Combo4"))->currentText(),
                 QStringLiteral("申请设立海事赔偿责任限制基金"));
    }

    // ---- Bad input -----------------------------------------------------------------------

    // Whatever the box holds, the window computes by the rules and stays open.
    // The expected texts are worked out by hand: out-of-range numbers and
    // texts that start with no number read as 0; 1E308 falls in the top band
    // of every schedule (0.005 of it is 5E+305, far over every cap); -1E20
    // and the small amounts fall in the bottom band.
    void badInputComputesByTheRules_data()
    {
        // Fifteen inputs with five case types each give 75 rows. The five types cover a plain
        // schedule, a range, the special treatment of 0, and two capped fees.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caseType");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("amountAfter");
        QTest::addColumn<QString>("fee");
        // name labels the row in the test output, since some texts are far too long or cannot be
        // printed. amount is what a case type that reads the number writes back into the box.
        const struct {
            QString text;
            const char *name;
            QString amount;  // NumberText of what it reads as
        } inputs[] = {
            {QString(), "empty", "0"},
            {QStringLiteral("abc"), "letters", "0"},
            {QStringLiteral("1E400"), "over the double range", "0"},
            {QStringLiteral("-1E400"), "under the double range", "0"},
            {QStringLiteral("1E308"), "1E308", "1E+308"},
            {QStringLiteral("-99999999999999999999"), "twenty nines negative", "-1E+20"},
            {QStringLiteral("&H") + QString(10000, u'F'), "hexadecimal 40000 bits", "0"},
            {QStringLiteral("&O") + QString(10000, u'7'), "octal 30000 bits", "0"},
            {QString(100000, u'9'), "100000 nines", "0"},
            {QStringLiteral("💰🧧12元"), "pictures first", "0"},
            {QStringLiteral("12💰"), "pictures after", "12"},
            {QStringLiteral("\x01\x02\x7f\t12\r\n3"), "control characters first", "0"},
            {QString(QChar(0xD800)) + QStringLiteral("5"), "lone surrogate", "0"},
            {QStringLiteral("ＮａＮ"), "full-width NaN", "0"},
            {QStringLiteral("1.2.3e+-4"), "two points", "1.2"},
        };
        const QString property = QStringLiteral("财产案件");
        const QString divorce = QStringLiteral("离婚案件");
        const QString ip = QStringLiteral("知识产权案件");
        const QString preservation = QStringLiteral("申请保全");
        const QString bankruptcy = QStringLiteral("破产案件");
        for (const auto &input : inputs) {
            // 1E308 still fits a double. Next to 5E+305 the fixed parts of the fee are too small
            // to change the result, so both ends of the divorce range read the same.
            const bool top = input.amount == QLatin1String("1E+308");
            // Only the intellectual property row needs this: an amount of 0 empties the amount box
            // there and gives the fixed range, while the other types show "0" and their lowest
            // fee.
            const bool zero = input.amount == QLatin1String("0");
            auto row = [&](int tab, const QString &caseType, const QString &amountAfter, const char *fee) {
                QTest::addRow("%s, %s", qPrintable(caseType), input.name)
                    << tab << caseType << input.text << amountAfter << QString::fromUtf8(fee);
            };
            row(0, property, input.amount, top ? "5E+305" : "50");
            row(0, divorce, input.amount, top ? "5E+305-- 5E+305" : "50-- 300");
            row(0, ip, zero ? QString() : input.amount, zero ? "500--1000" : top ? "5E+305" : "50");
            // Both caps hold at the top end. All other inputs, negative ones included, give the
            // lowest fee, 30 here and 25 for bankruptcy.
            row(2, preservation, input.amount, top ? "5000" : "30");
            row(2, bankruptcy, input.amount, top ? "300000" : "25");
        }
    }
    void badInputComputesByTheRules()
    {
        QFETCH(int, tab);
        QFETCH(QString, caseType);
        QFETCH(QString, input);
        QFETCH(QString, amountAfter);
        QFETCH(QString, fee);
        const TabControls &controls = tabControls(tab);
        clickTab(tab);
        auto *combo = child<QComboBox>(controls.combo);
        // The pick empties the boxes, so it has to come before the paste.
        QVERIFY(pickFromList(combo, combo->findText(caseType)));
        // Pasted, as such texts reach a box.
        auto *amountBox = child<QLineEdit>(controls.amountBox);
        QApplication::clipboard()->setText(input);
        // Emptying the box also leaves the focus in it, which the paste needs because it goes to
        // the focus widget. The box then holds the pasted text alone, and the comparison that
        // follows shows that it took the text unchanged.
        QVERIFY(replaceText(amountBox, QString()));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        QCOMPARE(amountBox->text(), input);
        QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
        QCOMPARE(amountBox->text(), amountAfter);
        QCOMPARE(child<QLineEdit>(controls.feeBox)->text(), fee);
        QVERIFY(m_window->isVisible());
    }

    // A 100,000-character paste stays whole in the box and computes: a one
    // with 99,999 zeros lies beyond the double range and reads as 0.
    void longPasteIsKeptWhole()
    {
        clickTab(0);
        auto *box = child<QLineEdit>(QStringLiteral("Text12"));
        const QString pasted = QStringLiteral("1") + QString(99999, u'0');
        QApplication::clipboard()->setText(pasted);
        QVERIFY(clickInto(box));
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
        // The length is compared first, so a cut text is reported as two numbers instead of two
        // strings of up to 100,000 characters.
        QCOMPARE(box->text().size(), pasted.size());
        QCOMPARE(box->text(), pasted);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("Command6")), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(QStringLiteral("Text11"))->text(), QStringLiteral("50"));
    }

    // ---- Accessibility -------------------------------------------------------------------

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The object name of the label whose buddy the control is, or empty for lists and buttons,
        // which have no such label.
        QTest::addColumn<QString>("label");
        const QString none;
        for (const char *combo : {"Combo1", "Combo2", "Combo3", "Combo4"})
            QTest::newRow(combo) << combo << QStringLiteral("案件类型") << none;
        QTest::newRow("Text12") << "Text12" << QStringLiteral("诉讼标的") << "Label12";
        QTest::newRow("Text11") << "Text11" << QStringLiteral("案件受理费") << "Label11";
        QTest::newRow("Text1") << "Text1" << QStringLiteral("诉讼标的") << "Label1";
        QTest::newRow("Text2") << "Text2" << QStringLiteral("案件受理费") << "Label2";
        QTest::newRow("Text8") << "Text8" << QStringLiteral("申请标的") << "Label8";
        QTest::newRow("Text7") << "Text7" << QStringLiteral("申请费") << "Label7";
        QTest::newRow("Text9") << "Text9" << QStringLiteral("保全标的") << "Label9";
        QTest::newRow("Text13") << "Text13" << QStringLiteral("保全费") << "Label13";
        for (const char *button : {"Command6", "Command1", "Command4", "Command7"})
            QTest::newRow(button) << button << QStringLiteral("计算") << none;
        for (const char *button : {"Command9", "Command10_0", "Command10_1", "Command10_2"})
            QTest::newRow(button) << button << QStringLiteral("退出") << none;
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, label);
        auto *widget = child<QWidget>(control);
        QVERIFY(widget);
        // Qt owns and caches this object, so the test must not delete it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Qt on Linux names a combo box by its text and leaves the rest to its edit field.
            QCOMPARE(combo->accessibleName(), name);
            QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(combo->lineEdit());
            QVERIFY(edit);
            QCOMPARE(edit->text(QAccessible::Name), name);
            QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
        // A label's buddy ties its caption to the control, for the keyboard as well as for
        // assistive tools.
        if (!label.isEmpty())
            QCOMPARE(child<QLabel>(label)->buddy(), widget);
        // A box announces what it holds, typed or computed.
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            // Finds the calculator the box belongs to and fills it there. Text7, for example, is
            // the fee box of tab 2, so 12345 is typed into Text8 and computed. The other tabs are
            // skipped, since moving to them would empty the boxes again.
            for (int tab = 0; tab < 4; ++tab) {
                const TabControls &controls = tabControls(tab);
                if (control != QLatin1String(controls.amountBox) && control != QLatin1String(controls.feeBox))
                    continue;
                clickTab(tab);
                QVERIFY(replaceText(child<QLineEdit>(controls.amountBox), QStringLiteral("12345")));
                QTest::mouseClick(child<QPushButton>(controls.compute), Qt::LeftButton);
            }
            // Fails also when the loop found no tab for this box, so an empty value cannot pass
            // for a correct one.
            QVERIFY(!box->text().isEmpty());
            QCOMPARE(accessible->text(QAccessible::Value), box->text());
        }
    }

    // ---- Look and geometry ---------------------------------------------------------------

    void tabStrip()
    {
        QTabWidget *tabs = strip();
        // The strip is 15 twips smaller in each direction than the window size given in
        // courtFacts().
        QCOMPARE(tabs->geometry(), QRect(0, 0, twips(5655), twips(4455)));
        const QStringList captions = {"民 事", "行 政", "申 请", "海 事", "执行标准", "版  权"};
        QCOMPARE(tabs->count(), captions.size());
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->tabBar()->tabTextColor(i), QColor(0, 0, 192));
            QCOMPARE(tabs->widget(i)->palette().color(QPalette::Window), QColor(192, 255, 255));
        }
        // One row of tabs, about 20 pixels high.
        QVERIFY(tabs->tabBar()->width() <= tabs->width());
        QVERIFY(qAbs(tabs->tabBar()->height() - 20) <= 1);
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->tabBar()->tabRect(i).top(), 0);
    }

    // ---- The information tabs ------------------------------------------------------------

    // Where the document and about tabs put their parts, in the strip's coordinates.
    void informationTabGeometry_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // width -1: sized to its text
        QTest::newRow("slogan, document tab") << 4 << "Label24" << QRect(360, 480, -1, -1);
        QTest::newRow("document panel") << 4 << "Frame4" << QRect(120, 960, 5415, 3375);
        // Where a sum is written, the first number is the panel's place and the second the
        // control's place inside it: 120 + 60 and 960 + 120 put the view at 180, 1080.
        QTest::newRow("document view") << 4 << "RichTextBox2" << QRect(120 + 60, 960 + 120, 5310, 3165);
        QTest::newRow("slogan, about tab") << 5 << "Label10" << QRect(360, 480, -1, -1);
        QTest::newRow("about panel") << 5 << "Frame5" << QRect(120, 960, 5415, 3375);
        QTest::newRow("picture") << 5 << "Image1" << QRect(120 + 120, 960 + 240, 2115, 2595);
        QTest::newRow("exit label") << 5 << "Label23" << QRect(120 + 4440, 960 + 240, 705, 180);
        QTest::newRow("web address") << 5 << "Label22" << QRect(120 + 2520, 960 + 2640, -1, -1);
    }
    void informationTabGeometry()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        // The search starts at the page and not at the window, so the control is also shown to lie
        // on the right tab. The page is not brought to the front: mapTo() only adds up positions
        // and works for hidden widgets.
        auto *widget = strip()->widget(tab)->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->mapTo(strip(), QPoint(0, 0)), QPoint(twips(place.x()), twips(place.y())));
        if (place.width() >= 0)
            QCOMPARE(widget->size(), QSize(twips(place.width()), twips(place.height())));
    }

    // The slogan over the document and about panels: yellow, dark red "华文行楷" 15 pt, sized to its text.
    void slogans_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("label");
        QTest::newRow("document tab") << 4 << "Label24";
        QTest::newRow("about tab") << 5 << "Label10";
    }
    void slogans()
    {
        QFETCH(int, tab);
        QFETCH(QString, label);
        auto *slogan = strip()->widget(tab)->findChild<QLabel *>(label);
        QVERIFY(slogan);
        QCOMPARE(slogan->text(), QStringLiteral("以智慧给您帮助，以专业为您服务。"));
        // family() gives the name that was asked for, even where another font is substituted when
        // drawing.
        QCOMPARE(slogan->font().family(), QStringLiteral("华文行楷"));
        QCOMPARE(slogan->font().pointSize(), 15);
        // A label leaves its background unpainted by default, so the yellow in the palette would
        // not show without this flag.
        QVERIFY(slogan->autoFillBackground());
        QCOMPARE(slogan->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(slogan->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(slogan->size(), slogan->sizeHint());
        if (tab == 5)
            QVERIFY(slogan->isVisible());  // the window opens on the about tab
    }

    // The regulation from its title line, all eight chapters, read-only.
    void documentTabShowsTheMeasures()
    {
        // The visibility check below needs the document tab in front, since widgets on other pages
        // are hidden.
        clickTab(4);
        auto *view = child<QTextEdit>(QStringLiteral("RichTextBox2"));
        QVERIFY(view && view->isVisible());
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        const QString text = view->toPlainText();
        // trimmed() also removes the wide blank U+3000, so the title is compared without its
        // indent; the next check makes sure the indent is there.
        QCOMPARE(text.section(u'\n', 0, 0).trimmed(), QStringLiteral("诉讼费用交纳办法"));
        QVERIFY(text.startsWith(u'\u3000') || text.startsWith(u' '));  // the title is indented
        int from = 0;
        for (const char *chapter : {"第一章　总则", "第二章　诉讼费用交纳范围", "第三章　诉讼费用交纳标准",
                                    "第四章　诉讼费用的交纳和退还", "第五章　诉讼费用的负担", "第六章　司法救助",
                                    "第七章　诉讼费用的管理和监督", "第八章　附则"}) {
            const int at = text.indexOf(QString::fromUtf8(chapter), from);
            // Each search starts at the previous heading, so the headings must appear in this
            // order. A missing one gives -1 and fails the same test. The first cannot be at 0,
            // because the title comes before it.
            QVERIFY2(at > from, chapter);
            from = at;
        }
        QVERIFY(text.contains(QStringLiteral("第五十六条")));
        QVERIFY(text.contains(QStringLiteral("2007年4月1日")));
        // The view starts at the title line, with the caret before it.
        QCOMPARE(view->textCursor().position(), 0);
    }

    // Places in the tab strip's own coordinates (tab row included), in twips.
    void controlGeometry_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");  // width or height -1: sized to its text
        const struct {
            int tab;
            const char *combo, *frame, *amountLabel, *amountBox, *feeLabel, *feeBox, *compute, *exit, *maker;
        } tabs[] = {
            {0, "Combo1", "Frame1", "Label12", "Text12", "Label11", "Text11", "Command6", "Command9", "Label3"},
            {1, "Combo2", "Frame6", "Label1", "Text1", "Label2", "Text2", "Command1", "Command10_0", "Label4"},
            {2, "Combo3", "Frame2", "Label8", "Text8", "Label7", "Text7", "Command4", "Command10_1", "Label5"},
            {3, "Combo4", "Frame3", "Label9", "Text9", "Label13", "Text13", "Command7", "Command10_2", "Label6"},
        };
        // Nine controls on four tabs give 36 rows, and all four calculators share one layout, so a
        // moved control has to be moved on each tab.
        for (const auto &t : tabs) {
            // The panel lies at 120, 960; its controls are placed relative to it.
            QTest::newRow(t.combo) << t.tab << t.combo << QRect(240, 480, 3495, 300);
            QTest::newRow(t.frame) << t.tab << t.frame << QRect(120, 960, 5415, 3375);
            QTest::newRow(t.amountLabel) << t.tab << t.amountLabel << QRect(120 + 480, 960 + 600, -1, -1);
            QTest::newRow(t.amountBox) << t.tab << t.amountBox << QRect(120 + 2280, 960 + 600, 2415, 375);
            QTest::newRow(t.feeLabel) << t.tab << t.feeLabel << QRect(120 + 480, 960 + 1200, -1, -1);
            QTest::newRow(t.feeBox) << t.tab << t.feeBox << QRect(120 + 2280, 960 + 1200, 2415, 375);
            QTest::newRow(t.compute) << t.tab << t.compute << QRect(120 + 360, 960 + 2520, 2055, 375);
            QTest::newRow(t.exit) << t.tab << t.exit << QRect(120 + 3120, 960 + 2520, 2055, 375);
            // The maker line ends exactly in the panel's lower right corner: 240 + 5295 equals 120
            // + 5415, and 4080 + 255 equals 960 + 3375.
            QTest::newRow(t.maker) << t.tab << t.maker << QRect(120 + 120, 960 + 3120, 5295, 255);
        }
    }
    void controlGeometry()
    {
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        clickTab(tab);
        auto *widget = child<QWidget>(control);
        QVERIFY(widget);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->mapTo(strip(), QPoint(0, 0)), QPoint(twips(place.x()), twips(place.y())));
        // Only the two captions have no fixed size. They must be exactly as large as their text
        // needs, so a longer caption widens the label.
        if (place.width() > 0)
            QCOMPARE(widget->size(), QSize(twips(place.width()), twips(place.height())));
        else
            QCOMPARE(widget->size(), widget->sizeHint());
        // Nothing is cut off by the page.
        const QRect onStrip(widget->mapTo(strip(), QPoint(0, 0)), widget->size());
        const QWidget *page = strip()->currentWidget();
        QVERIFY(QRect(page->mapTo(strip(), QPoint(0, 0)), page->size()).contains(onStrip));
    }

    void calculatorTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The blanks inside the captions belong to the expected text and have to match exactly.
        QTest::newRow("Label12") << "Label12" << QStringLiteral("诉讼  标的：");
        QTest::newRow("Label11") << "Label11" << QStringLiteral("案件受理费：");
        QTest::newRow("Label1") << "Label1" << QStringLiteral("诉讼  标的：");
        QTest::newRow("Label2") << "Label2" << QStringLiteral("案件受理费：");
        QTest::newRow("Label8") << "Label8" << QStringLiteral("申请  标的：");
        QTest::newRow("Label7") << "Label7" << QStringLiteral("申  请  费：");
        QTest::newRow("Label9") << "Label9" << QStringLiteral("保全  标的：");
        QTest::newRow("Label13") << "Label13" << QStringLiteral("保  全  费：");
        for (const char *button : {"Command6", "Command1", "Command4", "Command7"})
            QTest::newRow(button) << button << QStringLiteral("计算");
        for (const char *button : {"Command9", "Command10_0", "Command10_1", "Command10_2"})
            QTest::newRow(button) << button << QStringLiteral("退出");
        for (const char *maker : {"Label3", "Label4", "Label5", "Label6"})
            QTest::newRow(maker) << maker << QString::fromUtf8(maker::kRightsNoticeWithUrl);
    }
    void calculatorTexts()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget *widget = child<QWidget>(control);
        QVERIFY(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    }

    void boxesAndLabelsLook_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("locked");
        QTest::newRow("Text12") << "Text12" << "Label12" << false;
        // Text11 is the only read-only box. The fee boxes of the other three tabs accept typing.
        QTest::newRow("Text11") << "Text11" << "Label11" << true;
        QTest::newRow("Text1") << "Text1" << "Label1" << false;
        QTest::newRow("Text2") << "Text2" << "Label2" << false;
        QTest::newRow("Text8") << "Text8" << "Label8" << false;
        QTest::newRow("Text7") << "Text7" << "Label7" << false;
        QTest::newRow("Text9") << "Text9" << "Label9" << false;
        QTest::newRow("Text13") << "Text13" << "Label13" << false;
    }
    void boxesAndLabelsLook()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(bool, locked);
        auto *edit = child<QLineEdit>(box);
        QCOMPARE(edit->font().family(), QStringLiteral("宋体"));
        // The size is not a whole number, so it is read with pointSizeF(); pointSize() would lose
        // the quarter.
        QCOMPARE(edit->font().pointSizeF(), 14.25);
        QCOMPARE(child<QLabel>(label)->font().family(), QStringLiteral("宋体"));
        QCOMPARE(child<QLabel>(label)->font().pointSizeF(), 14.25);
        // alignment() also contains the vertical part, so it is masked down to the horizontal one.
        // The outer conversion gives both sides the same type for QCOMPARE.
        QCOMPARE(Qt::Alignment(edit->alignment() & Qt::AlignHorizontal_Mask), Qt::Alignment(Qt::AlignRight));
        QCOMPARE(edit->isReadOnly(), locked);
        QVERIFY(edit->text().isEmpty());
        // QLineEdit takes at most 32,767 characters by default and cuts off the rest. The window
        // has to raise that limit, or the long pastes in the tests above would not stay whole.
        QVERIFY(edit->maxLength() >= 100000);
    }

    void panelsAreRose_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Frame1") << 0 << "Frame1";
        QTest::newRow("Frame6") << 1 << "Frame6";
        QTest::newRow("Frame2") << 2 << "Frame2";
        QTest::newRow("Frame3") << 3 << "Frame3";
    }
    void panelsAreRose()
    {
        QFETCH(int, tab);
        QFETCH(QString, frame);
        // grab() paints what is on show, so the tab must be in front before the picture is taken.
        clickTab(tab);
        auto *panel = child<QFrame>(frame);
        const QImage picture = m_window->grab().toImage();
        // Between the fee box and the buttons, and to the right of the list box.
        QCOMPARE(picture.pixelColor(panel->mapTo(m_window, QPoint(twips(480), twips(2040)))), QColor(255, 192, 192));
        // The list box ends at 240 + 3495 = 3735 and the panel starts only at 960, so the point
        // 4200, 600 shows the page's own colour.
        QCOMPARE(picture.pixelColor(strip()->mapTo(m_window, QPoint(twips(4200), twips(600)))), QColor(192, 255, 255));
    }

    void caseTypeLists_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("initial");
        QTest::newRow("Combo1") << "Combo1"
                                << QStringList{"财产案件", "非财产案件", "离婚案件",
                                               "姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件",
                                               "知识产权案件", "劳动争议案件", "管辖权异议不成立"}
                                << QStringLiteral("财产案件");
        // This is the only list that does not start on its first entry.
        QTest::newRow("Combo2") << "Combo2" << QStringList{"商标/专利/海事行政案件", "其他行政案件"}
                                << QStringLiteral("其他行政案件");
        QTest::newRow("Combo3") << "Combo3"
                                << QStringList{"财产案件执行", "其他案件执行", "申请保全", "申请支付令", "申请公示催告",
                                               "申请撤销仲裁裁决或者认定仲裁协议效力", "破产案件"}
                                << QStringLiteral("财产案件执行");
        QTest::newRow("Combo4") << "Combo4"
                                << QStringList{"申请设立海事赔偿责任限制基金", "申请海事强制令", "申请船舶优先权催告",
                                               "申请海事债权登记", "申请共同海损理算"}
                                << QStringLiteral("申请设立海事赔偿责任限制基金");
    }
    void caseTypeLists()
    {
        QFETCH(QString, combo);
        QFETCH(QStringList, entries);
        QFETCH(QString, initial);
        auto *box = child<QComboBox>(combo);
        QStringList actual;
        for (int i = 0; i < box->count(); ++i)
            actual << box->itemText(i);
        // The order counts too, because other tests pick entries by their number.
        QCOMPARE(actual, entries);
        QCOMPARE(box->currentText(), initial);
        QVERIFY(box->isEditable());
        // Typed text must not become a new entry when Enter is pressed.
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        // An editable combo box comes with a completer by default. It must be removed, or typing
        // "财产" could be completed to a full entry and the tests with unknown case types would no
        // longer see what was typed.
        QVERIFY(!box->completer());
    }
};

// Makes the main function, which creates the QApplication that the widgets need and runs the
// tests. The moc output is included after it because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(CourtWindowTests)
#include "court_window_tests.moc"
