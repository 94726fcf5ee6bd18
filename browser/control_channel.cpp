/*
 * Exchanges newline-terminated messages over the standard streams. Input is gathered as the
 * notifier reports it and cut into lines; sending writes straight to the output until the whole
 * line is out.
 */
#include "control_channel.h"

#include "browser_protocol.h"

#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

namespace browser {

ControlChannel::ControlChannel(QObject *parent)
    : QObject(parent), m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &ControlChannel::readInput);
}

void ControlChannel::send(const QByteArray &line)
{
    const QByteArray data = line + '\n';
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the program is gone; the end of input will follow
        // A pipe may take only part of the data; the next round continues from there.
        written += n;
    }
}

void ControlChannel::readInput()
{
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        // At end of input the descriptor stays readable, so an enabled notifier would fire again
        // and again.
        m_notifier->setEnabled(false);
        emit programGone();
        return;
    }
    m_pending.append(buffer, n);
    qsizetype end;
    // One read may bring several lines or part of one; an unfinished tail waits in m_pending for
    // more.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line == browser_protocol::kRaise)
            emit raiseRequested();
    }
    // A line that never ends is not ours to keep.
    if (m_pending.size() > 1024)
        m_pending.clear();
}

}  // namespace browser
