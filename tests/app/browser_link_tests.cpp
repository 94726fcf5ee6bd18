// Every link label shows the one browser window, loaded on demand from the
// program's folder; a second click brings it forward without reloading it, and
// after it is closed it opens afresh. Runs with the real web engine.
#include "app_windows.h"
#include "launcher_window.h"
#include "modal_guard.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <unistd.h>

class BrowserLinkTests : public QObject {
    Q_OBJECT

private:
    // Clicks a link label the way a user does, on the tab that holds it.
    static void clickLink(QWidget *window, const QString &name)
    {
        auto *label = window->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(label))
                    tabs->setCurrentIndex(i);
            }
        }
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // Whether a web engine helper process runs as a child of this test.
    static bool webEngineRunning()
    {
        const QString self = QString::number(QCoreApplication::applicationPid());
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(status.readAll());
            if (text.startsWith(QStringLiteral("Name:\tQtWebEngineProc"))
                && text.contains(QStringLiteral("\nPPid:\t%1\n").arg(self)))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        resources::installFontSubstitutions();
        // The engine's sandbox cannot run as root; only the test environment switches it off.
        QVERIFY2(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") || geteuid() != 0,
                 "run as root with QTWEBENGINE_DISABLE_SANDBOX=1");
    }

    void cleanup()
    {
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
    }

    void everyLinkShowsTheOneBrowser()
    {
        app::AppWindows windows;
        Form4 launcher;
        connect(&launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);
        launcher.show();
        QWidget *court = windows.showCourtWindow();
        QWidget *agency = windows.showAgencyWindow();
        QVERIFY(court && agency);
        QVERIFY2(!webEngineRunning(), "the web engine started before the browser was opened");

        clickLink(&launcher, QStringLiteral("Label1"));
        QPointer<QWidget> browser = windows.browser();
        QVERIFY2(browser, "the browser library did not load");
        QVERIFY(browser->inherits("frmBrowser"));
        QVERIFY(browser->isVisible() && !browser->parentWidget());
        QCOMPARE(browser->windowTitle(), QString::fromUtf8(maker::kUrl));

        // Load a page so that a reload would show.
        auto *address = browser->findChild<QComboBox *>(QStringLiteral("cboAddress"));
        QObject *view = browser->findChild<QObject *>(QStringLiteral("brwWebBrowser"));
        QVERIFY(address && view);
        QSignalSpy started(view, SIGNAL(loadStarted()));
        QSignalSpy finished(view, SIGNAL(loadFinished(bool)));
        address->setEditText(QStringLiteral("data:text/html,<title>here</title>page"));
        QTest::keyClick(address->lineEdit(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QTRY_COMPARE(browser->windowTitle(), QStringLiteral("here"));
        QVERIFY(webEngineRunning());  // it starts with the browser
        const int loads = started.count();

        const QList<QPair<QWidget *, QString>> links = {
            {&launcher, QStringLiteral("Label4")}, {court, QStringLiteral("Label3")},
            {court, QStringLiteral("Label4")},     {court, QStringLiteral("Label5")},
            {court, QStringLiteral("Label6")},     {court, QStringLiteral("Label22")},
            {agency, QStringLiteral("Label4")},    {agency, QStringLiteral("Label22")},
        };
        for (const auto &[window, name] : links) {
            browser->showMinimized();
            clickLink(window, name);
            QCOMPARE(windows.browser(), browser.data());
            QVERIFY2(!browser->isMinimized(), qPrintable(name));
        }
        QTest::qWait(200);
        QCOMPARE(started.count(), loads);
        QCOMPARE(browser->windowTitle(), QStringLiteral("here"));

        browser->close();
        QTRY_VERIFY(browser.isNull());
        clickLink(court, QStringLiteral("Label22"));
        QWidget *fresh = windows.browser();
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(fresh->windowTitle(), QString::fromUtf8(maker::kUrl));
        QCOMPARE(fresh->findChild<QComboBox *>(QStringLiteral("cboAddress"))->currentText(), QString::fromUtf8(maker::kUrl));
        fresh->close();
        court->close();
        agency->close();
    }

private:
    ModalGuard m_guard;
};

QTEST_MAIN(BrowserLinkTests)
#include "browser_link_tests.moc"
