/*
 * Turns a label into a link: press and release together make a click, while entering and leaving
 * switch the underline. Opening anything is left to the receiver of clicked().
 */
#include "link_label.h"

#include <QMouseEvent>

namespace info {

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    // Labels take no focus in the tab order; a screen reader still sees a link.
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(pal);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Both ends must be the left button and the release must fall inside, so a press can be
    // abandoned by dragging away.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setUnderlined(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setUnderlined(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::setUnderlined(bool on)
{
    // Changes a copy of the current font, so a family or size set from outside survives hovering.
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

}  // namespace info
