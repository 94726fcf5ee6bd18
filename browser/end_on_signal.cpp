/*
 * Turns termination signals into a Qt signal through a pipe: the handler writes one byte, and the
 * notifier on the other end emits requested() from the event loop, where ordinary code may run.
 */
#include "end_on_signal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace browser {

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

EndOnSignal::EndOnSignal(QObject *parent) : QObject(parent)
{
    // Both ends are non-blocking: a full pipe cannot stall the handler, and the draining loop ends
    // once the pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
        }
        emit requested();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

EndOnSignal::~EndOnSignal()
{
    // The browser is on its way out: a further signal must not cut short the
    // removal of its scratch home.
    for (int signal : kSignals)
        std::signal(signal, SIG_IGN);
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

}  // namespace browser
