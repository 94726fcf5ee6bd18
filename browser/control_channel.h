#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace browser {

// The browser's end of its talk with the program that started it, over its
// standard input and output (the words are in browser_protocol.h). The end of
// standard input means the program has gone: the browser ends with it.
class ControlChannel : public QObject {
    Q_OBJECT
public:
    explicit ControlChannel(QObject *parent = nullptr);

    static void send(const QByteArray &line);

signals:
    void raiseRequested();
    void programGone();

private:
    void readInput();

    QSocketNotifier *m_notifier;
    QByteArray m_pending;
};

}  // namespace browser
