/*
 * Runs one set of GUI tests against any calculator window described by a CalculatorWindowFacts
 * value, which supplies the function that creates it and the titles, sizes, names and texts to
 * expect. Qt Test calls init before and cleanup after each test function and each data row, so
 * every run starts with a new window on its opening tab and may close it. Apart from the keys of
 * everyTabReachableByKeyboard, the _data functions turn lists in the facts into rows, which the
 * function of the same name fetches by column name. Widgets are found by object name.
 */
#include "calculator_window_fixture.h"

#include "kit/twips.h"
#include "user_input.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using kit::twips;

CalculatorWindowFixture::CalculatorWindowFixture(CalculatorWindowFacts facts, QObject *parent)
    : QObject(parent), m_facts(std::move(facts))
{
}

// Looked up at each call and not kept, because reopensOnTheAboutTab replaces the window in the
// middle of a test.
QTabWidget *CalculatorWindowFixture::strip() const
{
    return child<QTabWidget>(QStringLiteral("SSTab1"));
}

void CalculatorWindowFixture::openWindow()
{
    m_window = m_facts.create();
    m_window->show();
    m_window->activateWindow();
    // The keyboard tests send keys to QApplication::focusWidget(), which is null while none of the
    // application's windows is active.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// Clicks as a user would, which also moves the focus to the strip; keyboardOrder starts from
// there. A failed comparison marks the test as failed but returns only from this helper.
void CalculatorWindowFixture::clickTab(int index)
{
    QTabBar *bar = strip()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(strip()->currentIndex(), index);
}

void CalculatorWindowFixture::init()
{
    openWindow();
}

void CalculatorWindowFixture::cleanup()
{
    QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
    m_guard.reset();
    // A test may have closed its window already. m_window is null then, and deleting a null
    // pointer does nothing.
    delete m_window.data();
}

void CalculatorWindowFixture::windowFrame()
{
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_window->windowType(), Qt::Tool);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_window->testAttribute(Qt::WA_DeleteOnClose));
    // Qt sets this attribute by default for plain windows but not for Qt::Tool, so the window has
    // to set it itself for its closing to count towards quitting the application.
    QVERIFY(m_window->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(m_window->windowTitle(), m_facts.title);
    QCOMPARE(m_window->size(), QSize(twips(m_facts.sizeTwips.width()), twips(m_facts.sizeTwips.height())));
    // Equal limits make the size fixed. The centre checks below allow one pixel, since the centre
    // of a rectangle is rounded to whole pixels.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY(qAbs(m_window->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_window->frameGeometry().center().y() - screen.center().y()) <= 1);
    QVERIFY(QFile::exists(QStringLiteral(":/icons/app_icon.svg")));
    QVERIFY(!m_window->windowIcon().isNull());
    // An icon made from a missing or unreadable file can still be non-null, so a pixmap is drawn
    // to prove that the picture loads.
    QVERIFY(!m_window->windowIcon().pixmap(32, 32).isNull());
}

void CalculatorWindowFixture::opensOnTheAboutTab()
{
    QCOMPARE(strip()->currentIndex(), m_facts.openingTab);
    auto *panel = child<QFrame>(QStringLiteral("Frame5"));
    QVERIFY(panel && panel->isVisible());
    // Finding the panel in the window doesn't tell which tab holds it, so it is looked up again
    // within the opening tab's page.
    QCOMPARE(strip()->widget(m_facts.openingTab)->findChild<QFrame *>(QStringLiteral("Frame5")), panel);
}

void CalculatorWindowFixture::shownWithFocusOnTheStrip()
{
    QCOMPARE(strip()->currentIndex(), m_facts.openingTab);
    // The window remembers its focus widget even while inactive; the next line checks that it
    // really receives the keys.
    QCOMPARE(m_window->focusWidget(), strip()->tabBar());
    QCOMPARE(QApplication::focusWidget(), strip()->tabBar());
}

// From the focused tab strip every tab can be reached with the keyboard.
void CalculatorWindowFixture::everyTabReachableByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("step");
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << -1;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
}

void CalculatorWindowFixture::everyTabReachableByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);
    QTabWidget *tabs = strip();
    QList<int> visited, expected;
    for (int i = 1; i < tabs->count(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        visited << tabs->currentIndex();
        // The expected tabs, wrapping at both ends. With four tabs opening on 3, Left gives 2, 1,
        // 0 and Ctrl+Tab gives 0, 1, 2. Adding the count keeps the value from going negative,
        // where % would give a negative index. One press fewer than there are tabs reaches all the
        // others.
        expected << (m_facts.openingTab + step * i + tabs->count()) % tabs->count();
    }
    QCOMPARE(visited, expected);
}

// The strip is added at the end of each order, so the test also proves that Tab comes round to
// where it started and isn't caught in a page.
void CalculatorWindowFixture::keyboardOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    for (const auto &order : m_facts.keyboardOrders)
        QTest::newRow(qPrintable(order.name)) << order.tab << (order.order + QStringList{QStringLiteral("SSTab1")});
}

void CalculatorWindowFixture::keyboardOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    clickTab(tab);
    QCOMPARE(focusName(QApplication::focusWidget()), QStringLiteral("SSTab1"));
    QStringList seen;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName(QApplication::focusWidget());
    }
    QCOMPARE(seen, order);
}

void CalculatorWindowFixture::noButtonIsDefault()
{
    const QList<QPushButton *> buttons = m_window->findChildren<QPushButton *>();
    // Also keeps the loop below from passing because it found no buttons.
    QCOMPARE(buttons.size(), m_facts.buttonCount);
    for (QPushButton *button : buttons) {
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        QVERIFY2(!button->autoDefault(), qPrintable(button->objectName()));
    }
    clickTab(0);
    auto *amount = child<QLineEdit>(m_facts.amountBox);
    QVERIFY(amount);
    QTest::mouseClick(amount, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), amount);
    typeText(QStringLiteral("150000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Return must not have started a calculation, and Escape must not have closed the window.
    QVERIFY(child<QLineEdit>(m_facts.feeBox)->text().isEmpty());
    QVERIFY(m_window->isVisible());
}

void CalculatorWindowFixture::exitButtonsCloseAndDiscard_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("element");
    for (const auto &exit : m_facts.exitButtons)
        QTest::newRow(qPrintable(exit.name)) << exit.tab << exit.name << exit.element;
}

void CalculatorWindowFixture::exitButtonsCloseAndDiscard()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(int, element);
    clickTab(tab);
    auto *exit = child<QPushButton>(button);
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("退出"));
    // An element of -1 means that the button has no "index" property.
    QCOMPARE(exit->property("index").isValid() ? exit->property("index").toInt() : -1, element);
    QTest::mouseClick(exit, Qt::LeftButton);
    // The click may leave the window destroyed or just hidden with its deletion pending; the line
    // below runs the event loop until it is gone.
    QVERIFY(!m_window || !m_window->isVisible());
    QTRY_VERIFY(m_window.isNull());
}

// A window closed from a calculator tab opens on its about tab again.
void CalculatorWindowFixture::reopensOnTheAboutTab()
{
    // Needs at least one exit button in the facts.
    const CalculatorWindowFacts::ExitButton &exit = m_facts.exitButtons.constFirst();
    clickTab(exit.tab);
    QTest::mouseClick(child<QPushButton>(exit.name), Qt::LeftButton);
    QTRY_VERIFY(m_window.isNull());
    openWindow();
    QCOMPARE(strip()->currentIndex(), m_facts.openingTab);
}

// "退   出" closes its own window only; the web address asks for the browser.
void CalculatorWindowFixture::aboutPanelLinks()
{
    QWidget other;
    other.show();
    // The signal is named as text and looked up at run time, so it is found on whatever class the
    // facts create.
    QSignalSpy browser(m_window.data(), SIGNAL(browserRequested()));
    QTest::mouseClick(child<QLabel>(QStringLiteral("Label22")), Qt::LeftButton);
    QCOMPARE(browser.count(), 1);
    auto *exit = child<QLabel>(QStringLiteral("Label23"));
    QCOMPARE(exit->text(), QStringLiteral("退   出"));
    QTest::mouseClick(exit, Qt::LeftButton);
    // Carries out the pending deletion at once, without running the event loop, so that m_window
    // is null on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window.isNull());
    QVERIFY(other.isVisible());
}

void CalculatorWindowFixture::makerLinesRequestBrowser_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    for (const auto &line : m_facts.makerLines)
        QTest::newRow(qPrintable(line.name)) << line.tab << line.name;
}

void CalculatorWindowFixture::makerLinesRequestBrowser()
{
    QFETCH(int, tab);
    QFETCH(QString, label);
    clickTab(tab);
    auto *line = child<QLabel>(label);
    QVERIFY(line);
    QVERIFY(!line->autoFillBackground());
    QCOMPARE(line->cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy requested(m_window.data(), SIGNAL(browserRequested()));
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(requested.count(), 1);
    QVERIFY(m_window->isVisible());
}

void CalculatorWindowFixture::aboutTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("placeTwips");
    for (const auto &line : m_facts.aboutLines)
        QTest::newRow(qPrintable(line.name)) << line.name << line.text << line.placeTwips;
}

// The window's disclaimer and closing line, where its about panel puts them.
void CalculatorWindowFixture::aboutTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QPoint, placeTwips);
    auto *panel = child<QFrame>(QStringLiteral("Frame5"));
    QVERIFY(panel);
    auto *line = panel->findChild<QLabel *>(label);
    QVERIFY(line);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), text);
    QCOMPARE(line->pos(), QPoint(twips(placeTwips.x()), twips(placeTwips.y())));
    // A label reaching beyond the panel would be cut off at its edge.
    QVERIFY(panel->contentsRect().contains(line->geometry()));
}

void CalculatorWindowFixture::closingLine()
{
    auto *closing = child<QLabel>(QStringLiteral("Label20"));
    QVERIFY(closing);
    QCOMPARE(closing->font().family(), QStringLiteral("宋体"));
    QCOMPARE(closing->font().pointSizeF(), m_facts.closingPointSize);
    QVERIFY(closing->font().bold());
    // One line under the picture, reaching across into the text column.
    QVERIFY(closing->geometry().right() > twips(2520));
    // The label is exactly as large as its text needs, so nothing is cut off.
    QCOMPARE(closing->size(), closing->sizeHint());
}
