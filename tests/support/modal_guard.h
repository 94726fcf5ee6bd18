#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Watches for modal dialogs while a window test runs. A dialog that the test
// did not announce with expect() is closed at once and recorded, so that a
// stray message box cannot hang the test and still makes it fail.
//
//   ModalGuard guard;                    // in the test class
//   void cleanup() { QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.report())); guard.reset(); }
class ModalGuard : public QObject {
    Q_OBJECT
public:
    explicit ModalGuard(QObject *parent = nullptr);

    // The next modal dialog is expected: hand it to `handler` instead of failing.
    void expect(std::function<void(QWidget *)> handler);
    QStringList unexpected() const { return m_unexpected; }
    QString report() const;
    void reset();

private:
    void poll();

    QTimer m_timer;
    std::function<void(QWidget *)> m_handler;
    QStringList m_unexpected;
};
