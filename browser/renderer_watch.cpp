#include "renderer_watch.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWebEngineScript>

#include <csignal>
#include <utility>
#include <unistd.h>

namespace browser {

namespace {

// How long a renderer may stay silent before it is ended. With the fresh
// renderer's start and the page's load, the user's request is answered
// within two seconds.
constexpr int kPatienceMs = 800;
// How often it is asked meanwhile: an answer lost to a document that was
// just replaced is asked for again of the new one.
constexpr int kPingMs = 150;
// How long, after the renderer has answered Stop, its CPU time is watched,
// and the share of a core above which it is taken to run scripts still. An
// idle page uses next to nothing; a looping worker a whole core, or well
// under half of one on a machine busy with other work.
constexpr int kBusyWindowMs = 500;
constexpr double kBusyShare = 0.15;

// The CPU time process `pid` has used, all its threads together, in clock
// ticks; -1 when it cannot be read.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After the command's name in parentheses, the state is field 3 and
    // utime and stime are fields 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

}  // namespace

RendererWatch::RendererWatch(QWebEnginePage *page, std::function<bool()> waitingForUser)
    : QObject(page), m_page(page), m_waitingForUser(std::move(waitingForUser)), m_pings(new QTimer(this))
{
    m_pings->setInterval(kPingMs);
    connect(m_pings, &QTimer::timeout, this, &RendererWatch::ping);
    m_busy = new QTimer(this);
    m_busy->setSingleShot(true);
    m_busy->setInterval(kBusyWindowMs);
    connect(m_busy, &QTimer::timeout, this, &RendererWatch::measureBusy);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &RendererWatch::terminated);
}

void RendererWatch::checkStopped()
{
    check({});
    m_stopping = m_pings->isActive();
}

void RendererWatch::check(std::function<void()> again)
{
    m_stopping = false;
    m_busy->stop();
    m_checked = m_page->renderProcessPid();
    if (m_checked <= 0)
        return;  // no page yet, or its renderer is already gone
    ++m_round;
    m_again = std::move(again);
    m_since.start();
    m_pings->start();
    ping();
}

void RendererWatch::ping()
{
    if (m_page->renderProcessPid() != m_checked || m_waitingForUser()) {
        // Another renderer took over, and the request got through; or the
        // page has opened a dialog and waits for the user.
        m_pings->stop();
        return;
    }
    if (m_since.elapsed() >= kPatienceMs) {
        m_pings->stop();
        end(Reason::Unresponsive);
        return;
    }
    const int round = m_round;
    const QPointer<RendererWatch> self(this);
    // The page's own scripts never see this one.
    m_page->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld, [self, round](const QVariant &) {
        if (self && self->m_round == round)
            self->answered();
    });
}

void RendererWatch::answered()
{
    if (!m_pings->isActive())
        return;  // an answer to an earlier ping of this round
    m_pings->stop();
    if (!std::exchange(m_stopping, false))
        return;
    m_ticksBefore = cpuTicks(m_checked);
    m_sinceAnswer.start();
    if (m_ticksBefore >= 0)
        m_busy->start();
}

void RendererWatch::measureBusy()
{
    if (m_page->renderProcessPid() != m_checked)
        return;  // another renderer took over
    const qint64 ticks = cpuTicks(m_checked);
    const double seconds = double(m_sinceAnswer.elapsed()) / 1000;
    if (ticks < 0 || seconds <= 0)
        return;
    const double share = double(ticks - m_ticksBefore) / double(::sysconf(_SC_CLK_TCK)) / seconds;
    if (share > kBusyShare)
        end(Reason::StillRunning);
}

void RendererWatch::end(Reason reason)
{
    const qint64 pid = m_page->renderProcessPid();
    if (pid <= 0 || pid == m_ending)
        return;
    m_pings->stop();
    m_busy->stop();
    m_stopping = false;
    m_ending = pid;
    m_reason = reason;
    if (reason != Reason::Unresponsive)
        m_again = nullptr;
    ::kill(pid_t(pid), SIGKILL);
}

void RendererWatch::terminated(QWebEnginePage::RenderProcessTerminationStatus status)
{
    m_pings->stop();
    m_busy->stop();
    m_stopping = false;
    ++m_round;
    if (m_ending > 0) {
        m_ending = 0;
        emit ended(m_reason);
        // Straight from the engine's notice the page cannot load yet.
        if (auto again = std::exchange(m_again, nullptr))
            QTimer::singleShot(0, this, again);
        return;
    }
    m_again = nullptr;
    if (status != QWebEnginePage::NormalTerminationStatus)
        emit crashed();
}

}  // namespace browser
