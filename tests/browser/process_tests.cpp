// The browser as the program uses it, in a process of its own.
// It keeps nothing on disk: with HOME and the XDG folders in an empty folder,
// using it leaves nothing there beyond what any Qt window does. And as root
// with the sandbox on, where the engine cannot start, it stays closed instead
// of taking the program down.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class ProcessTests : public QObject {
    Q_OBJECT

private slots:
    void browserWritesNothingUnderHome();
    void rootWithSandboxLeavesProgramRunning();

private:
    // Runs the helper in an empty home; lists what it left there.
    static bool run(const QString &mode, QSet<QString> *files, QString *output);
};

bool ProcessTests::run(const QString &mode, QSet<QString> *files, QString *output)
{
    QTemporaryDir home;
    if (!home.isValid())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral(".local/state")));
    environment.insert(QStringLiteral("XDG_DOWNLOAD_DIR"), home.filePath(QStringLiteral("Downloads")));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(QUORVEL_HOME_USE), {mode});
    const bool finished = child.waitForFinished(90000);
    *output = QString::fromLocal8Bit(child.readAll());
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *output += QStringLiteral("\nhelper failed, exit code %1").arg(child.exitCode());
        return false;
    }
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files->insert(QDir(home.path()).relativeFilePath(it.next()));
    return true;
}

void ProcessTests::browserWritesNothingUnderHome()
{
    QSet<QString> qtOwn, browser;
    QString plainOutput, browserOutput;
    QVERIFY2(run(QStringLiteral("plain"), &qtOwn, &plainOutput), qPrintable(plainOutput));
    QVERIFY2(run(QStringLiteral("browser"), &browser, &browserOutput), qPrintable(browserOutput));
    const QStringList written = (browser - qtOwn).values();
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1String(", ")) + QLatin1Char('\n') + browserOutput));
}

void ProcessTests::rootWithSandboxLeavesProgramRunning()
{
    if (geteuid() != 0)
        QSKIP("only root cannot start the engine with its sandbox on");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(QUORVEL_HOME_USE), {QStringLiteral("open")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 10, qPrintable(QString::fromLocal8Bit(child.readAll())));
}

QTEST_GUILESS_MAIN(ProcessTests)
#include "process_tests.moc"
