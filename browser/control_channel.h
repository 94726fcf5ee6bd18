#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace browser {

// The browser process talks to the program that started it over its standard
// input and output, one line per message:
//   program -> browser: "raise"            bring the window to the front
//   browser -> program: "scratch <folder>" where the browser keeps its scratch home
//                       "shown"            the window is on the screen
// The end of standard input means the program has gone (closed, crashed or
// killed): the browser ends with it.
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
