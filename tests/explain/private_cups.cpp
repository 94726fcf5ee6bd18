/*
 * Runs a private cupsd out of one temporary folder and collects what it prints as files. start()
 * builds the folder tree, writes a shell backend and two configuration files, launches the
 * scheduler, waits for its socket and then has lpadmin create the queue, each step needing the
 * ones before it. A printed job reaches the backend, which leaves a file named after the job id,
 * and jobs() finds those files by name. If a step fails after the launch, start() stops the
 * process before it returns false.
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// A short write counts as failure. With the default empty permissions the mode is left as the
// system made it.
bool writeFile(const QString &path, const QByteArray &text, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    // Closing flushes the buffered text before the mode changes.
    file.close();
    return permissions == QFileDevice::Permissions() || file.setPermissions(permissions);
}

// Blocks for up to ten seconds. `why` is written only on failure, and then holds the program's
// output and errors together.
bool run(const QString &program, const QStringList &arguments, QString *why)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait comes first because exit status and code mean something only once the process has
    // ended. It also returns false if the program could not be started.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

}  // namespace

bool PrivateCups::start(QString *why)
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    // isValid() is false when the temporary folder could not be made, and all later paths hang on
    // it.
    if (!QFileInfo(cupsd).isExecutable() || !m_dir.isValid()) {
        *why = QStringLiteral("no cupsd or no temporary folder");
        return false;
    }
    const QDir dir(m_dir.path());
    // bin must exist before the links below are placed in it.
    for (const char *sub : {"spool", "cache", "state", "log", "bin", "bin/backend"})
        dir.mkpath(QString::fromLatin1(sub));
    // The system's filters and helpers, and a backend of our own beside them.
    for (const char *sub : {"filter", "daemon", "cgi-bin", "monitor", "notifier", "driver"})
        QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub), dir.filePath(QStringLiteral("bin/") + QLatin1String(sub)));
    const QByteArray root = m_dir.path().toUtf8();
    // CUPS runs a backend without arguments to list its devices, hence the one line printed and
    // the early exit. For a job, $1 is the job id and $6 the file, if given; otherwise the data
    // comes on standard input. The copy goes to a .part name and is moved when complete, so a file
    // called job-7 is never half written.
    const QByteArray backend =
        "#!/bin/sh\n"
        "if [ $# -eq 0 ]; then echo 'direct quorvelfile \"Unknown\" \"Quorvel test file\"'; exit 0; fi\n"
        "out='" + root + "/job-'\"$1\"\n"
        "if [ $# -ge 6 ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
        "mv \"$out.part\" \"$out\"\n";
    // Owner-only: CUPS runs such a backend as the scheduler's own user.
    if (!writeFile(dir.filePath(QStringLiteral("bin/backend/quorvelfile")), backend,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        *why = QStringLiteral("cannot write the backend");
        return false;
    }
    // The scheduler listens on the Unix socket alone, with no network port. Without
    // authentication, and with /admin open, lpadmin can add the queue with no password prompt.
    const QByteArray conf = "Listen " + socket().toUtf8() +
                            "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    // These paths keep the spool, cache, state and logs inside the temporary folder instead of the
    // system's directories.
    const QByteArray files = "ServerRoot " + root + "\nServerBin " + root + "/bin\nRequestRoot " + root +
                             "/spool\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root +
                             "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                             "/log/page_log\nSandboxing Relaxed\n";
    if (!writeFile(dir.filePath(QStringLiteral("cupsd.conf")), conf) ||
        !writeFile(dir.filePath(QStringLiteral("cups-files.conf")), files)) {
        *why = QStringLiteral("cannot write the configuration");
        return false;
    }
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. If it detached, m_cupsd would see its child exit, and
    // stop() would have nothing to end.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                          QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
    m_cupsd.waitForStarted(5000);
    // A started process is not yet a listening one, so the socket file is the sign of readiness.
    // The loop also ends if cupsd exits early or five seconds pass.
    const QDeadlineTimer deadline(5000);
    while (!QFileInfo::exists(socket()) && m_cupsd.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(20);
    // The loop has three ways out, so the socket is looked for again.
    if (!QFileInfo::exists(socket())) {
        QFile log(dir.filePath(QStringLiteral("log/error_log")));
        // If cupsd died before making a log, this open fails and the message carries just its
        // console output.
        log.open(QIODevice::ReadOnly);
        *why = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_cupsd.readAll() + log.readAll());
        stop();
        return false;
    }
    const QString lpadmin = QStringLiteral("/usr/sbin/lpadmin");
    // -E must follow -p: there it enables the queue and accepts jobs, while before it would ask
    // for encryption. The scheme of the device URI is the backend's file name. The second call
    // makes the queue the default, and is skipped if the first fails, so `why` keeps the first
    // error.
    if (!run(lpadmin, {QStringLiteral("-h"), socket(), QStringLiteral("-p"), queue(), QStringLiteral("-E"),
                       QStringLiteral("-v"), QStringLiteral("quorvelfile:/")}, why) ||
        !run(lpadmin, {QStringLiteral("-h"), socket(), QStringLiteral("-d"), queue()}, why)) {
        stop();
        return false;
    }
    return true;
}

// Does nothing when the process is not running, so a failed start() and the destructor can both
// call it. The files stay until m_dir is destroyed.
void PrivateCups::stop()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        // cupsd gets five seconds to end by itself before it is killed.
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
    }
}

QList<int> PrivateCups::jobs() const
{
    QList<int> ids;
    // The pattern also matches unfinished files. Names sort as text, so job 10 comes before job 9.
    for (const QString &name : QDir(m_dir.path()).entryList({QStringLiteral("job-*")}, QDir::Files)) {
        bool ok = false;
        // The text after "job-" must be a whole number: "job-12" gives 12, while "job-12.part"
        // fails to convert and is skipped.
        const int id = name.mid(4).toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}
