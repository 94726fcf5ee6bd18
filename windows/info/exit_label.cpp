/*
 * A label that acts as a button: a press only arms m_pressed, and the release decides whether it
 * was a click.
 */
#include "info/exit_label.h"

#include "info/exit_cursor.h"

#include <QMouseEvent>

namespace info {

ExitLabel::ExitLabel(QWidget *parent) : QLabel(QStringLiteral("退   出"), parent)
{
    setObjectName(QStringLiteral("Label23"));
    setAccessibleName(QStringLiteral("退出"));
    QFont font(QStringLiteral("宋体"), 9);
    font.setBold(true);
    setFont(font);
    setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its green Window colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(palette);
    setCursor(exitCursor());
}

void ExitLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ExitLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the label before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, after the state is reset, since a connected slot may close the window.
    if (click)
        emit clicked();
}

}  // namespace info
