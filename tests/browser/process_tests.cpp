// The browser program on its own, as the program starts it: it keeps nothing
// on disk, refuses a certificate it cannot trust, and ends when its window
// closes or when the program that started it goes away.
#include "test_server.h"
#include "untrusted_server.h"
#include "x11_windows.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int kTimeout = 60000;

QStringList entriesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    return found;
}

// The id of a process that has just ended, and so is surely free.
qint64 endedProcessId()
{
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    if (!shell.waitForFinished())
        return 0;
    return shell.readAllStandardOutput().trimmed().toLongLong();
}

// The browser program with a home of its own; reads what it says.
class Browser {
public:
    explicit Browser(const QString &home, const QString &startingAddress = {}, const QString &temp = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        if (!temp.isEmpty())
            environment.insert(QStringLiteral("TMPDIR"), temp);
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        QStringList arguments{QStringLiteral("--control")};
        if (!startingAddress.isEmpty())
            arguments << QStringLiteral("--starting-address") << startingAddress;
        process.start(QStringLiteral(QUORVEL_BROWSER_PROGRAM), arguments);
    }
    ~Browser()
    {
        process.kill();
        process.waitForFinished();
    }
    // Waits until the browser has said `line`.
    bool waitFor(const QByteArray &line)
    {
        return QTest::qWaitFor([&] {
            output += process.readAllStandardOutput();
            return output.split('\n').contains(line) || process.state() == QProcess::NotRunning;
        }, kTimeout) && output.split('\n').contains(line);
    }
    QString scratch() const
    {
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("scratch "))
                return QFile::decodeName(line.mid(8));
        }
        return {};
    }

    QProcess process;
    QByteArray output;
};

}  // namespace

class ProcessTests : public QObject {
    Q_OBJECT

private slots:
    void untrustedHttpsLeavesHomeEmpty();
    void endsWhenItsProgramGoes();
    void endsWhenItsWindowCloses();
    void signalsEndItCleanly_data();
    void signalsEndItCleanly();
    void staleScratchFoldersGo();
    void noScratchHomeNoStart_data();
    void noScratchHomeNoStart();
};

void ProcessTests::untrustedHttpsLeavesHomeEmpty()
{
    QTemporaryDir home, keys;
    UntrustedServer server;
    QVERIFY(server.start(keys.path()));
    Browser browser(home.path(), server.url());
    QVERIFY2(browser.waitFor("shown"), browser.process.readAllStandardError().constData());
    const QString scratch = browser.scratch();
    QVERIFY(!scratch.isEmpty() && QDir(scratch).exists());

    // The engine reached the server, then refused its certificate: no request
    // ever came through.
    QTRY_VERIFY_WITH_TIMEOUT(server.handshakes > 0, kTimeout);
    QTest::qWait(1500);
    QCOMPARE(server.requests, 0);

    browser.process.closeWriteChannel();
    QVERIFY(browser.process.waitForFinished(kTimeout));
    QCOMPARE(browser.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(entriesUnder(home.path()).isEmpty(), qPrintable(entriesUnder(home.path()).join(QLatin1Char('\n'))));
    QVERIFY2(!QDir(scratch).exists(), qPrintable(scratch));
}

void ProcessTests::endsWhenItsProgramGoes()
{
    QTemporaryDir home;
    Browser browser(home.path());
    QVERIFY(browser.waitFor("shown"));
    // The end of its input is how it learns the program has gone.
    browser.process.closeWriteChannel();
    QVERIFY(browser.process.waitForFinished(kTimeout));
    QCOMPARE(browser.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(browser.process.exitCode(), 0);
    QVERIFY(!QDir(browser.scratch()).exists());
}

void ProcessTests::endsWhenItsWindowCloses()
{
    QTemporaryDir home;
    TestServer pages;
    QVERIFY(pages.start());
    Browser browser(home.path(), pages.url(QStringLiteral("/closing")));
    QVERIFY(browser.waitFor("shown"));
    QTRY_COMPARE_WITH_TIMEOUT(pages.hits(QStringLiteral("/closing")), 1, kTimeout);
    // "raise" is answered by showing the window again.
    browser.process.write("raise\n");
    browser.output.clear();
    QVERIFY(browser.waitFor("shown"));

    // The web view may make the window afresh while it sets up its drawing;
    // the close box of the window that exists is what counts.
    QVERIFY(QTest::qWaitFor([&] {
        for (const x11::Window &w : x11::windowsOf(browser.process.processId())) {
            if (w.viewable)
                x11::requestClose(w.id);
        }
        return browser.process.waitForFinished(500);
    }, kTimeout));
    QCOMPARE(browser.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(browser.process.exitCode(), 0);
    QVERIFY(entriesUnder(home.path()).isEmpty());
}

void ProcessTests::signalsEndItCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM (the parent-death signal, kill)") << int(SIGTERM);
    QTest::newRow("SIGHUP (the end of the session)") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// However it is told to go, the browser takes its scratch home with it.
void ProcessTests::signalsEndItCleanly()
{
    QFETCH(int, signal);
    QTemporaryDir home;
    TestServer pages;
    QVERIFY(pages.start());
    Browser browser(home.path(), pages.url(QStringLiteral("/signalled")));
    QVERIFY(browser.waitFor("shown"));
    QTRY_COMPARE_WITH_TIMEOUT(pages.hits(QStringLiteral("/signalled")), 1, kTimeout);
    const QString scratch = browser.scratch();
    QVERIFY(QDir(scratch).exists());
    // Named for the browser, so that a folder left behind can be told from one in use.
    QVERIFY2(QFileInfo(scratch).fileName().startsWith(
                 QStringLiteral("quorvel-browser-%1-").arg(browser.process.processId())),
             qPrintable(scratch));

    QVERIFY(::kill(pid_t(browser.process.processId()), signal) == 0);
    QVERIFY(browser.process.waitForFinished(kTimeout));
    QCOMPARE(browser.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(!QDir(scratch).exists(), qPrintable(scratch));
    QVERIFY(entriesUnder(home.path()).isEmpty());
}

// Folders left by browsers that were killed outright go when the next one
// starts; a folder in use, another user's, or a link, stays.
void ProcessTests::staleScratchFoldersGo()
{
    QTemporaryDir temp, home, elsewhere;
    const qint64 stalePid = endedProcessId();
    QVERIFY(stalePid > 0);
    QFile precious(elsewhere.filePath(QStringLiteral("precious")));
    QVERIFY(precious.open(QIODevice::WriteOnly));
    precious.write("keep");
    precious.close();

    const QDir tempDir(temp.path());
    const QString stale = QStringLiteral("quorvel-browser-%1-aaaaaa").arg(stalePid);
    QVERIFY(tempDir.mkpath(stale + QStringLiteral("/.cache/deep")));
    QVERIFY(QFile::link(elsewhere.path(), tempDir.filePath(stale + QStringLiteral("/link"))));
    const QString inUse = QStringLiteral("quorvel-browser-%1-bbbbbb").arg(QCoreApplication::applicationPid());
    QVERIFY(tempDir.mkpath(inUse));
    const QString link = QStringLiteral("quorvel-browser-%1-cccccc").arg(stalePid);
    QVERIFY(QFile::link(elsewhere.path(), tempDir.filePath(link)));
    const QString unnamed = QStringLiteral("quorvel-browser-dddddd");
    QVERIFY(tempDir.mkpath(unnamed));
    // Only root can make a folder that belongs to someone else.
    const QString othersName = QStringLiteral("quorvel-browser-%1-eeeeee").arg(stalePid);
    const bool others = ::geteuid() == 0;
    if (others) {
        QVERIFY(tempDir.mkpath(othersName));
        QVERIFY(::chown(QFile::encodeName(tempDir.filePath(othersName)).constData(), 65534, 65534) == 0);
    }

    Browser browser(home.path(), {}, temp.path());
    QVERIFY(browser.waitFor("shown"));
    QVERIFY(!tempDir.exists(stale));
    QVERIFY(tempDir.exists(inUse));
    QVERIFY(QFileInfo(tempDir.filePath(link)).isSymLink());
    QVERIFY(tempDir.exists(unnamed));
    QVERIFY(!others || tempDir.exists(othersName));
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("precious"))));
    QVERIFY(browser.scratch().startsWith(temp.path()));
    browser.process.closeWriteChannel();
    QVERIFY(browser.process.waitForFinished(kTimeout));
}

// Without a scratch home of its own the browser does not start: it would
// write into the user's real folders.
void ProcessTests::noScratchHomeNoStart_data()
{
    QTest::addColumn<QString>("temp");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/quorvel-temp");
    QTest::newRow("read-only") << QStringLiteral("/proc");
}

void ProcessTests::noScratchHomeNoStart()
{
    QFETCH(QString, temp);
    QTemporaryDir home;
    // A temporary folder that does not exist, or where nothing can be made.
    Browser browser(home.path(), {}, temp);
    QTRY_COMPARE_WITH_TIMEOUT(browser.process.state(), QProcess::NotRunning, kTimeout);
    QCOMPARE(browser.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(browser.process.exitCode(), 3);
    browser.output += browser.process.readAllStandardOutput();
    QVERIFY(!browser.output.contains("shown"));
    QVERIFY(entriesUnder(home.path()).isEmpty());
}

QTEST_GUILESS_MAIN(ProcessTests)
#include "process_tests.moc"
