/*
 * Polls on a timer for a visible modal dialog and either hands it to a handler that serves once or
 * records and closes it; timer events still arrive while a dialog runs its own event loop.
 */
#include "modal_guard.h"

#include <QApplication>
#include <QWidget>

ModalGuard::ModalGuard(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalGuard::poll);
    m_timer.start();
}

void ModalGuard::expect(std::function<void(QWidget *)> handler)
{
    m_handler = std::move(handler);
}

QString ModalGuard::report() const
{
    return QStringLiteral("unexpected modal dialog(s): ") + m_unexpected.join(QStringLiteral(" | "));
}

void ModalGuard::reset()
{
    m_unexpected.clear();
    m_handler = nullptr;
}

void ModalGuard::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (m_handler) {
        // Emptied before the call, so the handler can itself call expect() for a dialog that
        // follows.
        auto handler = std::exchange(m_handler, nullptr);
        handler(modal);
        return;
    }
    m_unexpected << (modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + QStringLiteral("\""));
    modal->close();
}
