// The greeting, the launcher window and the show-once helper.
#include "app_windows.h"
#include "kit/twips.h"
#include "launcher_window.h"
#include "modal_guard.h"
#include "pixmap_cache.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"
#include "show_once.h"
#include "user_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The allocator's own count; GCC ships no header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Drives the launcher, the windows it opens and the show-once helper with synthetic clicks and
// keys, then checks what a user would see. Tests that need real windows connect the launcher's
// signals to an AppWindows themselves; the others only count signals. Outside a running event loop
// a closed window is not deleted by itself, so tests flush the DeferredDelete events before
// checking that it is gone. The modal guard is the one piece of state shared between tests,
// checked and reset after each. The last test runs the application's own event loop.
QPoint twipsPoint(int x, int y) { return {kit::twips(x), kit::twips(y)}; }

// Bytes the program holds on the heap now.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer replaces malloc, so glibc's own statistics would not count these
    // allocations.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted only in hblkhd, so both figures are
    // added. The signed result lets a later reading be smaller than an earlier one.
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// Shows a window through the program's helper, chooses its first calculator
// tab, draws it, and closes it with that tab's exit button. Returns whether
// the window is gone.
bool openDrawAndClose(app::AppWindows &windows, QWidget *(app::AppWindows::*show)(), const char *exitButton)
{
    // The QPointer turns null when the widget is destroyed, which is what the final isNull()
    // reports; a plain pointer could not tell.
    QPointer<QWidget> window = (windows.*show)();
    if (!window)
        return false;
    auto *strip = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(0).center());
    // The picture is thrown away. Grabbing forces the controls to be painted, and painting is what
    // would fill a pixmap cache.
    window->grab();
    QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(exitButton)), Qt::LeftButton);
    // processEvents() does not carry out deferred deletions, so they are sent explicitly, for all
    // receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();  // as the event loop would between openings
    return window.isNull();
}

// Shows the launcher the way start-up does, answering the greeting with OK
// and recording what it looked like.
struct GreetingSeen {
    // Each default is the opposite of what the greeting test expects, such as the Information icon
    // where NoIcon is wanted and 0 buttons where 1 is, so a value that was never recorded fails
    // the test.
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    bool windowIcon = false;
    bool launcherVisibleMeanwhile = true;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, so moving a test changes what ran
// before it.
class LauncherTests : public QObject {
    Q_OBJECT

private slots:
    // Called once, ahead of the first test, so the windows of all tests are built with the
    // identity and fonts in place.
    void initTestCase()
    {
        // As start-up does.
        resources::setApplicationIdentity();
        resources::installFontSubstitutions();
    }
    // Called after each test, including one that failed half-way and left its windows open.
    void cleanup()
    {
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
        // The list is a copy, and a window that deletes itself on closing does so through a
        // deferred event, so the pointers stay valid throughout the loop.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        // Lets the events caused by closing be handled first; the next line then flushes the
        // deletions still waiting.
        QTest::qWait(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void greetingComesFirstThenLauncher()
    {
        GreetingSeen seen;
        // Registered before load(), because the greeting is answered while load() is still running
        // and the results are checked as soon as it returns.
        m_guard.expect([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            seen.shown = box != nullptr;
            if (!box)
                return;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = int(box->buttons().size());
            // Two levels are checked: the widget's icon and the icon that reached the native
            // window. windowHandle() can be null, so it is tested before use.
            seen.windowIcon = !box->windowIcon().isNull() && box->windowHandle() && !box->windowHandle()->icon().isNull();
            // Starts from false and is raised by a visible Form4 among the top-level widgets. It
            // stays true only if this handler never got this far or the launcher was already
            // showing.
            seen.launcherVisibleMeanwhile = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                seen.launcherVisibleMeanwhile |= w->inherits("Form4") && w->isVisible();
            // Dismisses the box, which lets load() go on to show the launcher.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        Form4 *launcher = Form4::load();

        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Quorvel"));
        QCOMPARE(seen.text, QStringLiteral("欢迎试用本软件，有疑问请与作者本人联系。"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.windowIcon);  // no message icon, but the program's own in its title bar
        QVERIFY(!seen.launcherVisibleMeanwhile);
        QVERIFY(launcher->isVisible());
        // There is no focus widget until a window of the program is active, so the focus check has
        // to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(launcher));
        QCOMPARE(QApplication::focusWidget(), launcher->findChild<QPushButton *>("Command1"));
    }

    void launcherLooksAsDrawn()
    {
        // Never shown: size, flags, palette and positions must already be right after
        // construction.
        Form4 launcher;
        QCOMPARE(launcher.windowTitle(), QStringLiteral("Quorvel"));
        // 3135 twips, and 840 for each of the batch and estimate buttons' rows.
        QCOMPARE(launcher.size(), QSize(280, 321));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(launcher.minimumSize(), launcher.maximumSize());
        QVERIFY(!launcher.windowIcon().isNull());
        QVERIFY(launcher.windowFlags() & Qt::WindowCloseButtonHint);
        // Neither flag may be set; the mask fails if just one of them is.
        QVERIFY(!(launcher.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(launcher.palette().color(QPalette::Window), QColor(192, 255, 192));

        struct Button { const char *name; QString text; QPoint at; };
        // The rows are 840 twips apart. At 15 twips to a pixel, the ratio by which 4815 twips make
        // the height of 321, the tops fall at 40, 96, 152 and 208 pixels, leaving 23 pixels
        // between buttons 33 high.
        for (const Button &b : {Button{"Command1", QStringLiteral("诉讼费速算"), twipsPoint(600, 600)},
                                Button{"Command2", QStringLiteral("代理费速算"), twipsPoint(600, 1440)},
                                Button{"Command3", QStringLiteral("批量计算"), twipsPoint(600, 2280)},
                                Button{"Command4", QStringLiteral("费用预估"), twipsPoint(600, 3120)}}) {
            auto *button = launcher.findChild<QPushButton *>(b.name);
            QVERIFY2(button, b.name);
            QCOMPARE(button->text(), b.text);
            QCOMPARE(button->accessibleName(), b.text);
            QCOMPARE(button->geometry(), QRect(b.at, QSize(185, 33)));
            QCOMPARE(button->font().family(), QStringLiteral("宋体"));
            QCOMPARE(button->font().pointSizeF(), 12.0);
            // An auto-default button in a dialog is pressed by Enter when it has the focus;
            // keyboardOrderAndNoDefaultButton() checks the resulting behaviour.
            QVERIFY(!button->autoDefault() && !button->isDefault());
        }
        auto *label4 = launcher.findChild<QLabel *>("Label4");
        auto *label1 = launcher.findChild<QLabel *>("Label1");
        QVERIFY(label4 && label1);
        QCOMPARE(label4->pos(), twipsPoint(1080, 4080));
        QCOMPARE(label1->pos(), twipsPoint(600, 4440));
        QCOMPARE(label1->text(), QStringLiteral("网址    ") + QString::fromUtf8(maker::kUrl));
        QCOMPARE(label4->text(), QString::fromUtf8(maker::kRightsNotice));
        // Without focus the links stay out of the Tab order, which runs through the four buttons
        // only.
        QCOMPARE(label4->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label1->focusPolicy(), Qt::NoFocus);
        // Sized to their text and inside the client area.
        for (QLabel *label : {label4, label1}) {
            // The text's width depends on the font in use, so this is a lower bound instead of a
            // fixed size.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            QVERIFY(launcher.rect().contains(label->geometry()));
        }
    }

    void keyboardOrderAndNoDefaultButton()
    {
        Form4 launcher;
        QSignalSpy court(&launcher, &Form4::courtWindowRequested);
        launcher.show();
        QVERIFY(QTest::qWaitForWindowActive(&launcher));
        auto *command1 = launcher.findChild<QPushButton *>("Command1");
        auto *command2 = launcher.findChild<QPushButton *>("Command2");
        auto *command3 = launcher.findChild<QPushButton *>("Command3");
        auto *command4 = launcher.findChild<QPushButton *>("Command4");
        QCOMPARE(QApplication::focusWidget(), command1);
        QTest::keyClick(&launcher, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command2);
        QTest::keyClick(&launcher, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command3);
        QTest::keyClick(&launcher, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command4);
        // The fourth Tab must wrap round to the first button, passing over the link labels.
        QTest::keyClick(&launcher, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command1);
        // Focus is back on Command1, so a Return that pressed the focused button would show up in
        // the court spy. Escape likewise must not close the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(court.count(), 0);
        QVERIFY(launcher.isVisible());
    }

    void buttonsAndLinksAskForTheirWindows()
    {
        Form4 launcher;
        launcher.show();
        // Nothing but the spies is connected, so the clicks open no window and each count shows
        // exactly what the launcher emitted.
        QSignalSpy court(&launcher, &Form4::courtWindowRequested);
        QSignalSpy agency(&launcher, &Form4::agencyWindowRequested);
        QSignalSpy batch(&launcher, &Form4::batchWindowRequested);
        QSignalSpy estimate(&launcher, &Form4::estimateWindowRequested);
        QSignalSpy browser(&launcher, &Form4::browserRequested);
        QTest::mouseClick(launcher.findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTest::mouseClick(launcher.findChild<QPushButton *>("Command2"), Qt::LeftButton);
        QTest::mouseClick(launcher.findChild<QPushButton *>("Command3"), Qt::LeftButton);
        QTest::mouseClick(launcher.findChild<QPushButton *>("Command4"), Qt::LeftButton);
        QTest::mouseClick(launcher.findChild<QLabel *>("Label4"), Qt::LeftButton);
        QTest::mouseClick(launcher.findChild<QLabel *>("Label1"), Qt::LeftButton);
        QCOMPARE(court.count(), 1);
        QCOMPARE(agency.count(), 1);
        QCOMPARE(batch.count(), 1);
        QCOMPARE(estimate.count(), 1);
        // Both labels emit the same signal, one click each.
        QCOMPARE(browser.count(), 2);
    }

    void showOnceCreatesRaisesAndRecreates()
    {
        QPointer<QWidget> slot;
        int created = 0;
        // The counter shows whether showOnce() called the factory or reused the widget in the
        // slot.
        auto make = [&] {
            ++created;
            auto *w = new QLineEdit;
            // Closing must destroy the widget, since that is what empties the slot and makes the
            // next call create another.
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        };
        QWidget *first = app::showOnce(slot, make);
        QVERIFY(first && first->isVisible() && first->isWindow());
        QVERIFY(!first->parentWidget());
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        // Marks this instance: the text must survive being minimised and shown again, and be
        // missing from the later, fresh widget.
        typeText(QStringLiteral("typed"));

        first->showMinimized();
        QWidget *again = app::showOnce(slot, make);
        QCOMPARE(again, first);
        QCOMPARE(created, 1);
        QVERIFY(!again->isMinimized());
        QCOMPARE(static_cast<QLineEdit *>(again)->text(), QStringLiteral("typed"));

        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(slot.isNull());
        QWidget *fresh = app::showOnce(slot, make);
        // The counter and the empty text prove a new widget. Comparing pointers would not, because
        // the allocator may reuse the old address.
        QCOMPARE(created, 2);
        QVERIFY(fresh->isVisible());
        QCOMPARE(static_cast<QLineEdit *>(fresh)->text(), QString());

        QPointer<QWidget> none;
        // A factory that yields nothing must give a null result, with no attempt to show it.
        QCOMPARE(app::showOnce(none, [] { return static_cast<QWidget *>(nullptr); }), nullptr);
    }

    // Pressing "诉讼费速算" twice leaves one court window with the user's fields;
    // closing it and pressing again brings a fresh one.
    void courtWindowOpensOnceAndFreshAfterClose()
    {
        app::AppWindows windows;
        Form4 launcher;
        connect(&launcher, &Form4::courtWindowRequested, &windows, &app::AppWindows::showCourtWindow);
        connect(&launcher, &Form4::agencyWindowRequested, &windows, &app::AppWindows::showAgencyWindow);
        launcher.show();
        auto *command1 = launcher.findChild<QPushButton *>("Command1");

        QTest::mouseClick(command1, Qt::LeftButton);
        QWidget *court = windows.courtWindow();
        QVERIFY(court && court->isVisible() && !court->parentWidget());
        court->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(court));
        QTabBar *tabs = court->findChild<QTabWidget *>("SSTab1")->tabBar();
        // A fresh window opens on tab index 5, as checked further down, so the first tab is chosen
        // before typing.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        auto *amount = court->findChild<QLineEdit *>("Text12");
        QVERIFY(amount);
        QVERIFY(replaceText(amount, QStringLiteral("150000")));
        QCOMPARE(amount->text(), QStringLiteral("150000"));

        QTest::mouseClick(command1, Qt::LeftButton);
        QCOMPARE(windows.courtWindow(), court);
        QCOMPARE(amount->text(), QStringLiteral("150000"));
        // An unchanged pointer would not rule out a stray second window, so the visible ones are
        // counted too.
        int courtWindows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            courtWindows += w->inherits("Form7") && w->isVisible();
        QCOMPARE(courtWindows, 1);

        court->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // From here on court and amount point to deleted widgets; only the pointer held by windows
        // may be asked.
        QVERIFY(!windows.courtWindow());
        QTest::mouseClick(command1, Qt::LeftButton);
        QWidget *fresh = windows.courtWindow();
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(fresh->findChild<QLineEdit *>("Text12")->text(), QString());
        QCOMPARE(fresh->findChild<QTabWidget *>("SSTab1")->currentIndex(), 5);

        QTest::mouseClick(launcher.findChild<QPushButton *>("Command2"), Qt::LeftButton);
        QVERIFY(windows.agencyWindow() && windows.agencyWindow()->isVisible());
    }

    // "批量计算" opens one batch window, brought to the front when pressed again.
    void batchWindowOpensOnce()
    {
        app::AppWindows windows;
        Form4 launcher;
        connect(&launcher, &Form4::batchWindowRequested, &windows, &app::AppWindows::showBatchWindow);
        launcher.show();
        auto *command3 = launcher.findChild<QPushButton *>("Command3");
        QTest::mouseClick(command3, Qt::LeftButton);
        // Held in a QPointer so that the check after closing can see the widget itself destroyed,
        // as well as windows forgetting it.
        QPointer<QWidget> batch = windows.batchWindow();
        QVERIFY(batch && batch->isVisible() && !batch->parentWidget());
        QCOMPARE(batch->objectName(), QStringLiteral("frmBatch"));
        QCOMPARE(batch->windowTitle(), QStringLiteral("批量计算"));
        QTest::mouseClick(command3, Qt::LeftButton);
        QCOMPARE(windows.batchWindow(), batch.data());
        batch->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(batch.isNull() && !windows.batchWindow());
    }

    // "费用预估" opens one estimate window, brought to the front with what the
    // user typed when pressed again, and made afresh after closing.
    void estimateWindowOpensOnce()
    {
        app::AppWindows windows;
        Form4 launcher;
        connect(&launcher, &Form4::estimateWindowRequested, &windows, &app::AppWindows::showEstimateWindow);
        launcher.show();
        auto *command4 = launcher.findChild<QPushButton *>("Command4");
        QTest::mouseClick(command4, Qt::LeftButton);
        QPointer<QWidget> estimate = windows.estimateWindow();
        QVERIFY(estimate && estimate->isVisible() && !estimate->parentWidget());
        QCOMPARE(estimate->objectName(), QStringLiteral("frmEstimate"));
        QCOMPARE(estimate->windowTitle(), QStringLiteral("费用预估"));
        // A modal window would block the second click on the launcher's button below.
        QVERIFY(!estimate->isModal());
        auto *amount = estimate->findChild<QLineEdit *>("amount");
        QVERIFY(QTest::qWaitForWindowActive(estimate));
        QVERIFY(clickInto(amount));
        typeText(QStringLiteral("150000"));
        QTest::mouseClick(command4, Qt::LeftButton);
        QCOMPARE(windows.estimateWindow(), estimate.data());
        QCOMPARE(amount->text(), QStringLiteral("150000"));
        estimate->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(estimate.isNull() && !windows.estimateWindow());
        QTest::mouseClick(command4, Qt::LeftButton);
        QVERIFY(windows.estimateWindow());
        QCOMPARE(windows.estimateWindow()->findChild<QLineEdit *>("amount")->text(), QString());
        windows.estimateWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opening and closing the calculator windows leaves nothing behind. Qt's
    // style would keep pictures of every window's controls under the palettes
    // of windows long gone; the program draws without that cache.
    void reopeningLeavesNothingBehind()
    {
        // Must precede the first drawing; otherwise pictures could already be cached before the
        // baseline is taken.
        app::turnOffPixmapCache();  // as start-up does
        app::AppWindows windows;
        // Each cycle opens and closes one court and one agency window, stopping at the first that
        // fails to open or to go away.
        auto cycles = [&](int count) {
            for (int i = 0; i < count; ++i) {
                if (!openDrawAndClose(windows, &app::AppWindows::showCourtWindow, "Command9")
                    || !openDrawAndClose(windows, &app::AppWindows::showAgencyWindow, "Command10_0"))
                    return false;
            }
            return true;
        };
        QVERIFY(cycles(3));  // first openings load fonts, pictures and documents
        // Taken after the warm-up, so one-time loading does not count as growth.
        const qint64 before = heapInUse();
        QVERIFY(cycles(20));
        // The limit of 256 KiB allows about 13 kB for each of the 20 cycles. At 75 kB a pair, the
        // cache would leave some 1500 kB, far beyond it.
        const qint64 grown = heapInUse() - before;
        // With Qt's pixmap cache each pair of windows leaves about 75 kB.
        QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(grown)));
    }

    // The program ends with its last window, not with the launcher. Runs the
    // real event loop, so it comes last.
    void applicationEndsWithItsLastWindow()
    {
        app::AppWindows windows;
        auto *launcher = new Form4;
        connect(launcher, &Form4::agencyWindowRequested, &windows, &app::AppWindows::showAgencyWindow);
        launcher->show();
        QTest::mouseClick(launcher->findChild<QPushButton *>("Command2"), Qt::LeftButton);
        QPointer<QWidget> agency = windows.agencyWindow();
        QVERIFY(agency);

        bool runningAfterLauncherClosed = false;
        // Queued now, but run only once exec() has started the loop.
        QTimer::singleShot(0, launcher, &QWidget::close);
        // Tied to the agency window: if the loop ends with the launcher, or the window is already
        // gone, this never runs and the flag stays false.
        QTimer::singleShot(300, agency, [&] {
            runningAfterLauncherClosed = true;
            agency->close();
        });
        QTimer watchdog;  // ends the loop if closing the last window did not
        watchdog.setSingleShot(true);
        bool timedOut = false;
        connect(&watchdog, &QTimer::timeout, this, [&] { timedOut = true; QCoreApplication::exit(1); });
        watchdog.start(5000);
        QApplication::setQuitOnLastWindowClosed(true);
        // Returns 0 when closing the last window quits the program and 1 when the watchdog ends it
        // after five seconds.
        const int code = QApplication::exec();
        QVERIFY(runningAfterLauncherClosed);
        QVERIFY(!timedOut);
        QCOMPARE(code, 0);
    }

private:
    // Tests announce the modal boxes they await through expect(); what the guard lists as
    // unexpected fails the test in cleanup().
    ModalGuard m_guard;
};

// Creates the QApplication before the test object, so the guard is constructed with an application
// already in place.
QTEST_MAIN(LauncherTests)
#include "launcher_tests.moc"
