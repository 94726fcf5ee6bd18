#include "renderer_watch.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineScript>

#include <csignal>
#include <utility>

namespace browser {

namespace {

// How long a renderer may stay silent before it is ended. With the fresh
// renderer's start and the page's load, the user's request is answered
// within two seconds.
constexpr int kPatienceMs = 800;
// How often it is asked meanwhile: an answer lost to a document that was
// just replaced is asked for again of the new one.
constexpr int kPingMs = 150;

}  // namespace

RendererWatch::RendererWatch(QWebEnginePage *page, std::function<bool()> waitingForUser)
    : QObject(page), m_page(page), m_waitingForUser(std::move(waitingForUser)), m_pings(new QTimer(this))
{
    m_pings->setInterval(kPingMs);
    connect(m_pings, &QTimer::timeout, this, &RendererWatch::ping);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, &RendererWatch::terminated);
}

void RendererWatch::check(std::function<void()> again)
{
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
            self->m_pings->stop();
    });
}

void RendererWatch::end(Reason reason)
{
    const qint64 pid = m_page->renderProcessPid();
    if (pid <= 0 || pid == m_ending)
        return;
    m_pings->stop();
    m_ending = pid;
    m_reason = reason;
    if (reason != Reason::Unresponsive)
        m_again = nullptr;
    ::kill(pid_t(pid), SIGKILL);
}

void RendererWatch::terminated(QWebEnginePage::RenderProcessTerminationStatus status)
{
    m_pings->stop();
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
