#include "browser_process.h"

#include "browser_protocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <cstring>
#include <unistd.h>

namespace app {

namespace {

constexpr char kBrowserName[] = "quorvel-browser";
// Enough of the browser's error output to tell why it could not start.
constexpr qsizetype kErrorTail = 16 * 1024;

// Chromium will not start its sandbox as root, and this program never
// switches the sandbox off. Only an environment that switched it off itself
// (the test suite does) may run the browser as root.
bool sandboxRefusesRoot()
{
    return geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

void showMessage(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quorvel"), text, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("BrowserUnavailable"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The browser program beside this one.
QString besideUs()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kBrowserName));
}

// The one rule for a program that runs from a build tree: a program built
// from the source has the browser program beside it, as the build puts them
// both in one folder (and as a test copies them); an installed one keeps it
// in its private folder.
bool runsFromBuildTree()
{
    return QFileInfo(besideUs()).isExecutable();
}

QString needsUser()
{
    QString text = QStringLiteral(
        "内置浏览器需要在普通用户帐户下运行：它的安全沙箱不能以管理员（root）身份启动，"
        "或者本机不支持这种沙箱。\n\n"
        "请以普通用户身份启动本程序，例如在终端中输入：\n"
        "sudo -u 用户名 quorvel");
    if (runsFromBuildTree())
        text += QStringLiteral("\n（用源代码启动时：sudo bash scripts/quorvel.sh start）");
    return text;
}

}  // namespace

BrowserProcess::BrowserProcess(QObject *parent) : QObject(parent), m_program(defaultProgram()) {}

BrowserProcess::~BrowserProcess()
{
    if (!isRunning())
        return;
    // The end of its input tells the browser to go; a browser that does not
    // go is ended.
    disconnect(m_process, nullptr, this, nullptr);
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    if (!m_scratch.isEmpty())
        QDir(m_scratch).removeRecursively();
}

QString BrowserProcess::defaultProgram()
{
    if (runsFromBuildTree())
        return besideUs();
    const QDir here(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(here.filePath(QStringLiteral(QUORVEL_PRIVATE_DIR_FROM_BIN "/") + QString::fromLatin1(kBrowserName)));
}

bool BrowserProcess::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 BrowserProcess::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

void BrowserProcess::show()
{
    if (isRunning()) {
        m_process->write(QByteArray(browser_protocol::kRaise) + '\n');
        return;
    }
    if (sandboxRefusesRoot()) {
        showMessage(needsUser());
        return;
    }
    start();
}

void BrowserProcess::start()
{
    m_output.clear();
    m_errors.clear();
    m_scratch.clear();
    m_shown = false;
    delete m_process;
    m_process = new QProcess(this);
    m_process->setProgram(m_program);
    QStringList arguments{QStringLiteral("--control")};
    if (!m_startingAddress.isEmpty())
        arguments << QStringLiteral("--starting-address") << m_startingAddress;
    m_process->setArguments(arguments);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &BrowserProcess::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        m_errors += m_process->readAllStandardError();
        if (m_errors.size() > kErrorTail)
            m_errors = m_errors.right(kErrorTail);
    });
    connect(m_process, &QProcess::finished, this, &BrowserProcess::ended);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended();
    });
    m_keepRunning = std::make_unique<QEventLoopLocker>();
    m_process->start();
}

void BrowserProcess::readOutput()
{
    m_output += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_output.indexOf('\n')) >= 0) {
        const QByteArray line = m_output.left(end);
        m_output.remove(0, end + 1);
        if (line.startsWith(browser_protocol::kScratch)) {
            const QString folder = QFile::decodeName(line.mid(qsizetype(std::strlen(browser_protocol::kScratch))));
            // Only ever a scratch folder of the browser's own making.
            if (QFileInfo(folder).fileName().startsWith(QLatin1String(browser_protocol::kScratchPrefix))
                && QFileInfo(folder).absolutePath() == QFileInfo(QDir::tempPath()).absoluteFilePath())
                m_scratch = folder;
        } else if (line == browser_protocol::kShown) {
            m_shown = true;
            emit shown();
        }
    }
}

void BrowserProcess::ended()
{
    if (!m_keepRunning)
        return;  // already handled (a failed start reports twice)
    // A browser that was killed could not remove its scratch home.
    if (!m_scratch.isEmpty())
        QDir(m_scratch).removeRecursively();
    m_scratch.clear();
    if (!m_shown)
        explainFailure();
    m_keepRunning.reset();  // may end the program when no window is left
    emit finished();
}

void BrowserProcess::explainFailure() const
{
    if (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == browser_protocol::kExitNoScratch)
        showMessage(QStringLiteral("内置浏览器未能在临时文件夹中建立它的工作文件夹，因此没有启动。"));
    else if (m_errors.contains("sandbox") || m_errors.contains("Sandbox"))
        showMessage(needsUser());
    else
        showMessage(QStringLiteral("内置浏览器未能启动。"));
}

}  // namespace app
