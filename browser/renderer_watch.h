#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QWebEnginePage>

#include <functional>

class QTimer;

namespace browser {

// Keeps a page from holding the window hostage. A page's script runs in its
// renderer process; a script that never returns (an endless loop) leaves the
// renderer deaf to Stop, Back, Reload and to any address on the same site.
// After each such request the watch asks the renderer for a sign of life; a
// renderer that gives none within the patience below is ended, and the
// request is made again on a fresh one.
//
// Stop asks more: the page's scripts end, its workers' too. A worker runs on
// a thread of its own in the renderer, which answers while the worker spins;
// a renderer that still keeps a core busy shortly after Stop is ended.
class RendererWatch : public QObject {
    Q_OBJECT
public:
    enum class Reason { Unresponsive, DialogFlood, StillRunning };

    // `waitingForUser` tells when the renderer waits for the user's answer to
    // one of the page's dialogs: it cannot answer meanwhile, and is not deaf.
    RendererWatch(QWebEnginePage *page, std::function<bool()> waitingForUser);

    // Checks the renderer after a request; `again` repeats the request once a
    // deaf renderer has been ended (empty for Stop, which needs nothing more).
    void check(std::function<void()> again);

    // Checks the renderer after Stop: deaf, or still busy once it answers.
    void checkStopped();

    // Ends the page's renderer at once.
    void end(Reason reason);

signals:
    // The watch ended a renderer, for `reason`.
    void ended(browser::RendererWatch::Reason reason);
    // The renderer ended without being asked to (it crashed or was killed).
    void crashed();

private:
    void ping();
    void answered();
    void measureBusy();
    void terminated(QWebEnginePage::RenderProcessTerminationStatus status);

    QWebEnginePage *m_page;
    std::function<bool()> m_waitingForUser;
    QTimer *m_pings;
    // After Stop, the renderer's CPU time is read twice, this far apart.
    QTimer *m_busy;
    bool m_stopping = false;
    qint64 m_ticksBefore = -1;
    QElapsedTimer m_sinceAnswer;
    QElapsedTimer m_since;
    qint64 m_checked = 0;  // the renderer being checked
    int m_round = 0;        // answers from an earlier check do not count
    std::function<void()> m_again;
    qint64 m_ending = 0;  // the renderer the watch has ended
    Reason m_reason = Reason::Unresponsive;
};

}  // namespace browser
