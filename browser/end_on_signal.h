#pragma once

#include <QObject>

class QSocketNotifier;

namespace browser {

// SIGTERM (the parent-death signal, a logout, kill), SIGINT and SIGHUP end the
// browser through its event loop like a closed window does, so that its
// scratch home is removed on the way out. The handler only writes a byte to a
// pipe; the event loop reads it and emits `requested`.
class EndOnSignal : public QObject {
    Q_OBJECT
public:
    explicit EndOnSignal(QObject *parent = nullptr);
    ~EndOnSignal() override;

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

}  // namespace browser
