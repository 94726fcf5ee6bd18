/*
 * Provides a label that behaves as a link to one citation, for mouse, keyboard and screen reader
 * alike. The key handler, the mouse release handler and the accessible press action all end in
 * activate(), which emits activated() with the citation stored at construction. A click takes a
 * press and a release, with m_pressed carrying the state between the two events. The constructor
 * also registers the factory through which Qt obtains the link's accessible interface.
 */
#include "explain/citation_link.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace explain {
namespace {

// The link as a screen reader sees it: role Link, pressed like a button.
class CitationLinkAccessible : public QAccessibleWidget {
public:
    explicit CitationLinkAccessible(CitationLink *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<CitationLink *>(widget())->activate();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface *citationLinkAccessible(const QString &, QObject *object)
{
    if (auto *link = qobject_cast<CitationLink *>(object))
        return new CitationLinkAccessible(link);
    // Null tells Qt that this factory does not handle the object, so other factories get their
    // turn.
    return nullptr;
}

}  // namespace

CitationLink::CitationLink(const fees::Citation &citation, QWidget *parent)
    : QLabel(parent), m_citation(citation)
{
    // The function-local static runs its initializer once, so the factory is installed a single
    // time however many links are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(citationLinkAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    const QString text = QString::fromStdString(fees::CitationText(citation));
    setText(text);
    setAccessibleName(text);
    setAccessibleDescription(QStringLiteral("在“执行标准”中显示此条"));
    setToolTip(QStringLiteral("在“执行标准”中显示"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setContentsMargins(2, 1, 2, 1);
}

void CitationLink::activate() { emit activated(m_citation); }

void CitationLink::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the numeric keypad arrives with KeypadModifier, so that one is let through;
        // combinations such as Ctrl+Enter go on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            activate();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void CitationLink::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, which cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CitationLink::mouseReleaseEvent(QMouseEvent *event)
{
    // The release reaches this widget even after the pointer has been dragged off it, so the
    // position is tested: letting go outside cancels.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Activation comes last, once the flag is reset and QLabel has handled the event, so no member
    // is touched after the slots have run.
    if (clicked)
        activate();
}

void CitationLink::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace explain
