/*
 * Watches a widget and its current platform window through one event filter: widget events that
 * may bring a new window lead to follow(), and an expose event on the followed window leads to the
 * signal.
 */
#include "exposure_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace browser {

ExposureWatch::ExposureWatch(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
    // A window that already exists may send no further event, so it is picked up here.
    follow();
}

bool ExposureWatch::isExposed() const
{
    return m_window && m_window->isExposed();
}

void ExposureWatch::follow()
{
    QWindow *window = m_widget->windowHandle();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool ExposureWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The widget gets one of these events when its platform window is created anew or first shown.
    if (watched == m_widget && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        follow();
    else if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
        emit exposed();
    return QObject::eventFilter(watched, event);
}

}  // namespace browser
