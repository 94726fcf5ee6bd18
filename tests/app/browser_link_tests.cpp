// The link labels and the browser in its own process, with the real engine:
// one browser window at most, raised without reloading; a browser that is
// closed, killed or stuck in dialogs never takes the calculators with it;
// the program lives as long as any of its windows, the browser's included,
// and the browser dies with the program. As root the sandbox is off for these
// tests only, except in the last one, which runs the program as a normal user
// with the sandbox on, as real users run it.
#include "app_windows.h"
#include "browser_process.h"
#include "launcher_window.h"
#include "modal_guard.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"
#include "test_server.h"
#include "x11_windows.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeout = 60000;

bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

// The viewable windows of a process.
QList<x11::Window> shownWindows(qint64 pid)
{
    QList<x11::Window> shown;
    for (const x11::Window &w : x11::windowsOf(pid)) {
        if (w.viewable)
            shown << w;
    }
    return shown;
}

// Chooses a tab of the window's tab strip by a click on it.
void showTab(QWidget *window, int index)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    if (tabs->currentIndex() == index)
        return;
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, bar->mapTo(window, bar->tabRect(index).center()));
    QTRY_COMPARE(tabs->currentIndex(), index);
}

// Types into the window's focused box, through the window as the platform
// delivers keys; the window need not be the active one, since the browser in
// its other process may hold the X input focus.
void typeInto(QWidget *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

// A page's dialogs are titled with the page's host.
const QString kDialogTitle = QStringLiteral("127.0.0.1");

// Closes a process's main window through its close box (the shown window
// that is not a page's dialog) and waits until `closed` says it has gone. The
// browser's window may be made afresh once while the web view sets up its
// drawing, so the close goes to whichever window exists at the time.
bool closeWindowOf(qint64 pid, const std::function<bool()> &closed)
{
    return QTest::qWaitFor([&] {
        for (const x11::Window &w : shownWindows(pid)) {
            if (w.title != kDialogTitle)
                x11::requestClose(w.id);
        }
        return QTest::qWaitFor(closed, 500);
    }, kStartTimeout);
}

// Lines a child program printed, read as they come.
class ProgramOutput {
public:
    explicit ProgramOutput(QProcess *process) : m_process(process) {}
    // Waits for a line starting with `prefix`; returns the rest of it.
    QString waitFor(const QString &prefix, int timeout = kStartTimeout)
    {
        QString found;
        (void)QTest::qWaitFor([&] {
            m_text += QString::fromLocal8Bit(m_process->readAllStandardOutput());
            for (const QString &line : m_text.split(QLatin1Char('\n'))) {
                if (line.startsWith(prefix)) {
                    found = line.mid(prefix.size()).trimmed();
                    return true;
                }
            }
            return m_process->state() == QProcess::NotRunning;
        }, timeout);
        return found;
    }

private:
    QProcess *m_process;
    QString m_text;
};

}  // namespace

class BrowserLinkTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyLinkShowsTheOneBrowser();
    void killedBrowserLeavesCalculators();
    void dialogLoopLeavesCalculatorsWorking();
    void browserThatCannotStartSaysWhy_data();
    void browserThatCannotStartSaysWhy();
    void rootWithSandboxSaysWhy();
    void programOutlivesLauncherWhileBrowserOpen();
    void browserEndsWithKilledProgram_data();
    void browserEndsWithKilledProgram();
    void sandboxedAsNormalUser();

private:
    // Clicks a link label as a user does: on the tab that holds it, at its
    // place in the window.
    void clickLink(QWidget *window, const QString &name);
    QProcess *startHarness(const QStringList &arguments);
    QString messageAfterClick(app::AppWindows &windows);

    TestServer m_server;
    ModalGuard m_guard;
    QList<QProcess *> m_harnesses;
};

void BrowserLinkTests::initTestCase()
{
    resources::installFontSubstitutions();
    QVERIFY(m_server.start());
    QVERIFY2(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") || geteuid() != 0,
             "run as root with QTWEBENGINE_DISABLE_SANDBOX=1");
}

void BrowserLinkTests::cleanup()
{
    for (QProcess *harness : std::as_const(m_harnesses)) {
        harness->kill();
        harness->waitForFinished();
        delete harness;
    }
    m_harnesses.clear();
    QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
    m_guard.reset();
}

void BrowserLinkTests::clickLink(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    QVERIFY2(label, qPrintable(name));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(label))
                showTab(window, i);
        }
    }
    QVERIFY(label->isVisible());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, label->mapTo(window, label->rect().center()));
}

// Clicks the launcher's web-address label; returns the text of the message
// box that follows, closing it.
QString BrowserLinkTests::messageAfterClick(app::AppWindows &windows)
{
    QString text;
    m_guard.expect([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        text = box ? box->text() : QStringLiteral("(not a message box)");
        modal->close();
    });
    Form4 launcher;
    connect(&launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);
    launcher.show();
    clickLink(&launcher, QStringLiteral("Label1"));
    if (!QTest::qWaitFor([&] { return !text.isEmpty(); }, kStartTimeout))
        return QStringLiteral("(no message)");
    return text;
}

QProcess *BrowserLinkTests::startHarness(const QStringList &arguments)
{
    auto *harness = new QProcess;
    m_harnesses << harness;
    harness->setProcessChannelMode(QProcess::SeparateChannels);
    harness->start(QStringLiteral(QUORVEL_PROGRAM_HARNESS), arguments);
    return harness;
}

void BrowserLinkTests::everyLinkShowsTheOneBrowser()
{
    app::AppWindows windows;
    windows.browser()->setStartingAddress(m_server.url(QStringLiteral("/start")));
    QSignalSpy shown(windows.browser(), &app::BrowserProcess::shown);
    QSignalSpy finished(windows.browser(), &app::BrowserProcess::finished);
    Form4 launcher;
    connect(&launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);
    launcher.show();
    QWidget *court = windows.showCourtWindow();
    QWidget *agency = windows.showAgencyWindow();
    QVERIFY(court && agency);
    QVERIFY(!windows.browser()->isRunning());

    clickLink(&launcher, QStringLiteral("Label1"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kStartTimeout);
    const qint64 pid = windows.browser()->processId();
    QTRY_COMPARE_WITH_TIMEOUT(m_server.hits(QStringLiteral("/start")), 1, kStartTimeout);
    QTRY_VERIFY(!shownWindows(pid).isEmpty());

    // Every other link brings the same window forward without reloading it.
    const QList<QPair<QWidget *, QString>> links = {
        {&launcher, QStringLiteral("Label4")}, {court, QStringLiteral("Label3")},
        {court, QStringLiteral("Label4")},     {court, QStringLiteral("Label5")},
        {court, QStringLiteral("Label6")},     {court, QStringLiteral("Label22")},
        {agency, QStringLiteral("Label4")},    {agency, QStringLiteral("Label22")},
    };
    for (const auto &[window, name] : links) {
        const qsizetype before = shown.count();
        clickLink(window, name);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), before + 1, kStartTimeout);
        QCOMPARE(windows.browser()->processId(), pid);
    }
    QCOMPARE(shownWindows(pid).size(), 1);
    QCOMPARE(m_server.hits(QStringLiteral("/start")), 1);

    // Closed through its close box, it ends; the next click opens it afresh.
    QVERIFY(closeWindowOf(pid, [&] { return finished.count() == 1; }));
    QVERIFY(!windows.browser()->isRunning());
    clickLink(court, QStringLiteral("Label22"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), links.size() + 2, kStartTimeout);
    QVERIFY(windows.browser()->processId() != pid);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.hits(QStringLiteral("/start")), 2, kStartTimeout);
    court->close();
    agency->close();
}

void BrowserLinkTests::killedBrowserLeavesCalculators()
{
    app::AppWindows windows;
    QSignalSpy shown(windows.browser(), &app::BrowserProcess::shown);
    QSignalSpy finished(windows.browser(), &app::BrowserProcess::finished);
    QWidget *court = windows.showCourtWindow();
    QVERIFY(QTest::qWaitForWindowExposed(court));
    showTab(court, 0);
    auto *amount = court->findChild<QLineEdit *>(QStringLiteral("Text12"));
    auto *fee = court->findChild<QLineEdit *>(QStringLiteral("Text11"));
    auto *compute = court->findChild<QPushButton *>(QStringLiteral("Command6"));
    QTest::mouseClick(court->windowHandle(), Qt::LeftButton, {}, amount->mapTo(court, amount->rect().center()));
    typeInto(court, QStringLiteral("150000"));
    QTest::mouseClick(court->windowHandle(), Qt::LeftButton, {}, compute->mapTo(court, compute->rect().center()));
    QCOMPARE(fee->text(), QStringLiteral("3300"));

    // The civil tab's own maker line: choosing another tab would empty the boxes.
    clickLink(court, QStringLiteral("Label3"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kStartTimeout);
    const qint64 pid = windows.browser()->processId();
    QVERIFY(::kill(pid_t(pid), SIGKILL) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kStartTimeout);

    QVERIFY(court->isVisible());
    QCOMPARE(amount->text(), QStringLiteral("150000"));
    QCOMPARE(fee->text(), QStringLiteral("3300"));
    clickLink(court, QStringLiteral("Label3"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, kStartTimeout);
    QVERIFY(windows.browser()->processId() != pid);
    court->close();
}

void BrowserLinkTests::dialogLoopLeavesCalculatorsWorking()
{
    app::AppWindows windows;
    windows.browser()->setStartingAddress(m_server.url(QStringLiteral("/alerts")));
    QSignalSpy shown(windows.browser(), &app::BrowserProcess::shown);
    QSignalSpy finished(windows.browser(), &app::BrowserProcess::finished);
    QWidget *agency = windows.showAgencyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(agency));
    clickLink(agency, QStringLiteral("Label22"));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, kStartTimeout);
    const qint64 pid = windows.browser()->processId();
    // The browser window and the page's dialog.
    QTRY_COMPARE_WITH_TIMEOUT(shownWindows(pid).size(), 2, kStartTimeout);

    showTab(agency, 0);
    QVERIFY(!QApplication::activeModalWidget());
    auto *amount = agency->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(amount);
    QTest::mouseClick(agency->windowHandle(), Qt::LeftButton, {}, amount->mapTo(agency, amount->rect().center()));
    typeInto(agency, QStringLiteral("100000"));
    auto *compute = agency->findChild<QPushButton *>(QStringLiteral("Command1"));
    QTest::mouseClick(agency->windowHandle(), Qt::LeftButton, {}, compute->mapTo(agency, compute->rect().center()));
    QVERIFY(!agency->findChild<QLineEdit *>(QStringLiteral("Text2"))->text().isEmpty());

    // The browser window still closes, dialog and all.
    QVERIFY(closeWindowOf(pid, [&] { return finished.count() == 1; }));
    agency->close();
}

void BrowserLinkTests::browserThatCannotStartSaysWhy_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("said");
    QTest::newRow("no usable sandbox")
        << QStringLiteral("echo 'No usable sandbox! Update your kernel' >&2; exit 1") << QStringLiteral("普通用户");
    QTest::newRow("no scratch home")
        << QStringLiteral("echo 'cannot set up a scratch home' >&2; exit 3") << QStringLiteral("临时文件夹");
    QTest::newRow("other failure") << QStringLiteral("echo 'something else' >&2; kill -SEGV $$")
                                   << QStringLiteral("内置浏览器未能启动。");
}

void BrowserLinkTests::browserThatCannotStartSaysWhy()
{
    QFETCH(QString, script);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("quorvel-browser"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    app::AppWindows windows;
    windows.browser()->setProgram(program);
    QSignalSpy finished(windows.browser(), &app::BrowserProcess::finished);
    const QString text = messageAfterClick(windows);
    QCOMPARE(finished.count(), 1);
    QVERIFY2(text.contains(said), qPrintable(text));
}

void BrowserLinkTests::rootWithSandboxSaysWhy()
{
    if (geteuid() != 0)
        QSKIP("only root cannot start the sandbox");
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    app::AppWindows windows;
    const QString text = messageAfterClick(windows);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
    QVERIFY(!windows.browser()->isRunning());
    QVERIFY2(text.contains(QStringLiteral("普通用户")) && text.contains(QStringLiteral("root")), qPrintable(text));
    // This program runs in the build tree: the message also says how to start it from the source.
    QVERIFY2(text.contains(QStringLiteral("scripts/quorvel.sh")), qPrintable(text));
}

void BrowserLinkTests::programOutlivesLauncherWhileBrowserOpen()
{
    QProcess *harness = startHarness({});
    ProgramOutput output(harness);
    const qint64 browser = output.waitFor(QStringLiteral("browser ")).toLongLong();
    QVERIFY(browser > 0);
    QTRY_VERIFY(!shownWindows(browser).isEmpty());

    // The launcher closes first: the program goes on while the browser is open.
    QTRY_VERIFY(!shownWindows(harness->processId()).isEmpty());
    QVERIFY(closeWindowOf(harness->processId(), [&] { return shownWindows(harness->processId()).isEmpty(); }));
    QVERIFY(!harness->waitForFinished(1000));
    QVERIFY(processAlive(browser));

    // The browser closes last: the program ends.
    QVERIFY(closeWindowOf(browser, [&] { return harness->state() == QProcess::NotRunning; }));
    QCOMPARE(harness->exitStatus(), QProcess::NormalExit);
    QCOMPARE(harness->exitCode(), 0);
    QTRY_VERIFY(!processAlive(browser));
}

void BrowserLinkTests::browserEndsWithKilledProgram_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM (as at logout)") << int(SIGTERM);
}

// The program is killed while the browser is open: the browser ends too, and
// leaves no scratch folder behind.
void BrowserLinkTests::browserEndsWithKilledProgram()
{
    QFETCH(int, signal);
    QProcess *harness = startHarness({QStringLiteral("--starting-address"), m_server.url(QStringLiteral("/killed"))});
    ProgramOutput output(harness);
    const qint64 browser = output.waitFor(QStringLiteral("browser ")).toLongLong();
    QVERIFY(browser > 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.hits(QStringLiteral("/killed")) > 0, kStartTimeout);
    const QDir temp(QDir::tempPath());
    const QStringList itsScratch{QStringLiteral("quorvel-browser-%1-*").arg(browser)};
    QCOMPARE(temp.entryList(itsScratch, QDir::Dirs | QDir::Hidden).size(), 1);

    QVERIFY(::kill(pid_t(harness->processId()), signal) == 0);
    QVERIFY(harness->waitForFinished());
    QCOMPARE(harness->exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(browser), 10000);
    QVERIFY2(temp.entryList(itsScratch, QDir::Dirs | QDir::Hidden).isEmpty(),
             qPrintable(temp.entryList(itsScratch, QDir::Dirs | QDir::Hidden).join(QLatin1Char(' '))));
}

void BrowserLinkTests::sandboxedAsNormalUser()
{
    if (geteuid() != 0)
        QSKIP("run as a normal user, every browser test already has the sandbox on");
    // A normal user of our own making.
    const QString user = QStringLiteral("quorvel-sandbox-test");
    if (QProcess::execute(QStringLiteral("id"), {QStringLiteral("-u"), user}) != 0) {
        QCOMPARE(QProcess::execute(QStringLiteral("useradd"),
                                   {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                    QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), user}),
                 0);
    }
    // Whatever happens, the user goes again once its processes have ended
    // (the guards end in the reverse order).
    const auto removeUser = qScopeGuard([&user] {
        QProcess::execute(QStringLiteral("userdel"), {user});
        // With no XDG_RUNTIME_DIR of its own, Qt made one for that user in
        // the temporary folder: it goes with the user.
        QDir(QDir::tempPath() + QStringLiteral("/runtime-") + user).removeRecursively();
    });
    // Whatever happens, nothing of that user's outlives the test.
    const auto endAll = qScopeGuard([&user] {
        QProcess::execute(QStringLiteral("pkill"), {QStringLiteral("-KILL"), QStringLiteral("-u"), user});
        // pkill returns before the processes are gone; userdel refuses a user
        // with processes.
        (void)QTest::qWaitFor([&user] {
            return QProcess::execute(QStringLiteral("pgrep"), {QStringLiteral("-u"), user}) != 0;
        }, 10000);
    });
    // The programs, where that user can reach them, and a home of its own.
    QTemporaryDir place;
    QVERIFY(place.isValid());
    QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0755) == 0);
    const QString harness = place.filePath(QStringLiteral("quorvel_program_harness"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_PROGRAM_HARNESS), harness));
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_BROWSER_PROGRAM), place.filePath(QStringLiteral("quorvel-browser"))));
    const QString home = place.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), {user, home}), 0);
    // An X display that user may use: our own, with its own authority file.
    const QString authority = place.filePath(QStringLiteral("xauthority"));
    QFile(authority).open(QIODevice::WriteOnly);
    QCOMPARE(QProcess::execute(QStringLiteral("chown"), {user, authority}), 0);
    QProcess display;
    display.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-f"), authority, QStringLiteral("-s"),
                   QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("chown %1 \"$XAUTHORITY\"; echo \"display $$ $DISPLAY\"; exec sleep 600").arg(user)});
    ProgramOutput displayOutput(&display);
    const QStringList said = displayOutput.waitFor(QStringLiteral("display "), 20000).split(QLatin1Char(' '));
    QVERIFY2(said.size() == 2, display.readAllStandardError().constData());
    const QString name = said.at(1);
    // Whatever happens, the display goes: ending the command it runs lets
    // xvfb-run end its X server (killing xvfb-run itself would orphan it).
    const pid_t displayCommand = pid_t(said.at(0).toLongLong());
    const auto endDisplay = qScopeGuard([&display, displayCommand] {
        ::kill(displayCommand, SIGTERM);
        if (!display.waitForFinished(10000)) {
            display.kill();
            display.waitForFinished();
        }
    });

    QProcess program;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.insert(QStringLiteral("XAUTHORITY"), authority);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A sanitized build's run-time settings go along (see cmake/Sanitizers.cmake).
    const QProcessEnvironment ours = QProcessEnvironment::systemEnvironment();
    for (const QString &name : ours.keys()) {
        if (name.endsWith(QLatin1String("SAN_OPTIONS")))
            environment.insert(name, ours.value(name));
    }
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                       QStringLiteral("--disable-background-networking --disable-component-update --no-first-run"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral("runuser"), {QStringLiteral("-u"), user, QStringLiteral("--"), harness});
    ProgramOutput output(&program);
    const qint64 programId = output.waitFor(QStringLiteral("program ")).toLongLong();
    const qint64 browser = output.waitFor(QStringLiteral("browser ")).toLongLong();
    QVERIFY2(programId > 0 && browser > 0, program.readAllStandardError().constData());

    // Alt+A, the address typed, Enter: on that display's keyboard.
    const QString page = m_server.url(QStringLiteral("/sandboxed"));
    QProcessEnvironment keyboard = QProcessEnvironment::systemEnvironment();
    keyboard.insert(QStringLiteral("DISPLAY"), name);
    keyboard.insert(QStringLiteral("XAUTHORITY"), authority);
    auto typeKeys = [&](const QStringList &arguments) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(keyboard);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return xdotool.waitForFinished() && xdotool.exitCode() == 0;
    };
    // With no window manager on that display, the test gives the browser
    // window the keyboard focus, as a window manager would on a click. The
    // window may be made afresh once while the web view sets up its drawing,
    // so the focus goes to the window that exists then.
    auto focusBrowser = [&] {
        const x11::OtherDisplay other(name.toLocal8Bit(), QFile::encodeName(authority));
        for (const x11::Window &w : x11::windowsOf(browser)) {
            if (w.viewable && w.title == QString::fromUtf8(maker::kUrl))
                return typeKeys({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(w.id)});
        }
        return false;
    };
    // A window made afresh after it took the focus has lost it again, and the
    // keys typed meanwhile went nowhere: then the user focuses and types again.
    bool loaded = false;
    for (int attempt = 0; attempt < 5 && !loaded; ++attempt) {
        // Focused once per attempt: asking again for a window that has the
        // focus waits for a change that never comes.
        QVERIFY(QTest::qWaitFor(focusBrowser, kStartTimeout));
        QVERIFY(typeKeys({QStringLiteral("key"), QStringLiteral("alt+a")}));
        QVERIFY(typeKeys({QStringLiteral("key"), QStringLiteral("ctrl+a")}));
        QVERIFY(typeKeys({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), page}));
        QVERIFY(typeKeys({QStringLiteral("key"), QStringLiteral("Return")}));
        loaded = QTest::qWaitFor([&] { return m_server.hits(QStringLiteral("/sandboxed")) > 0; }, 15000);
    }
    QCOMPARE(m_server.hits(QStringLiteral("/sandboxed")), 1);

    // The sandbox was on: no engine process of the browser was told otherwise.
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    int engines = 0;
    while (processes.hasNext()) {
        const QString folder = processes.next();
        QFile commandLine(folder + QStringLiteral("/cmdline"));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = commandLine.readAll();
        if (!line.contains("QtWebEngineProcess"))
            continue;
        QFile status(folder + QStringLiteral("/status"));
        status.open(QIODevice::ReadOnly);
        if (!status.readAll().contains("\nPPid:\t" + QByteArray::number(browser) + "\n"))
            continue;
        ++engines;
        QVERIFY2(!line.contains("--no-sandbox"), line.constData());
    }
    QVERIFY(engines > 0);

    // Closing the browser and the launcher ends the program; the user's home stays empty.
    {
        const x11::OtherDisplay other(name.toLocal8Bit(), QFile::encodeName(authority));
        QVERIFY(closeWindowOf(browser, [&] { return !processAlive(browser); }));
        QVERIFY(closeWindowOf(programId, [&] { return program.state() == QProcess::NotRunning; }));
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QStringList left;
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left << it.next();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

QTEST_MAIN(BrowserLinkTests)
#include "browser_link_tests.moc"
