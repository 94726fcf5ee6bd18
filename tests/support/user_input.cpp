/*
 * Drives widgets with the events a user would cause, so tests go through real focus, hit testing
 * and popups instead of setters. Typing goes to whichever widget has the focus, which is why
 * replaceText() clicks into the field before it types, and pickFromList() opens the list before it
 * clicks an entry. Most helpers report failure by their return value and leave the verdict to the
 * caller.
 */
#include "user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

void typeText(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "typing with no widget holding the keyboard focus");
    QString pending;
    // Sends the gathered run as one commit. Running it before each key click keeps the order:
    // "a计算b" becomes a click, one commit of two characters, and a click.
    auto commit = [&] {
        if (pending.isEmpty())
            return;
        QInputMethodEvent event;
        event.setCommitString(pending);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        pending.clear();
    };
    for (QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            commit();
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        } else {
            pending += ch;
        }
    }
    commit();
}

bool clickInto(QWidget *field)
{
    QWidget *window = field->window();
    const QPoint middle = field->mapTo(window, field->rect().center());
    QWidget *under = window->childAt(middle);
    if (!under || (under != field && !field->isAncestorOf(under))) {
        qWarning("clickInto: %s is covered at its middle", qPrintable(field->objectName()));
        return false;
    }
    // QTest delivers straight to the widget it is given, without hit testing, so the child found
    // above gets the click, at the point in its own coordinates.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window, middle));
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus) || focus->isAncestorOf(field));
}

bool replaceText(QWidget *field, const QString &text)
{
    if (!clickInto(field))
        return false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    typeText(text);
    return true;
}

QString focusName(QWidget *widget)
{
    static const QRegularExpression control(QStringLiteral("^(Combo|Text|Command)\\d"));
    // A control's name is met before the tab widget around it. A widget with no such name on the
    // way up climbs to that QTabWidget and reports as the strip.
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QTabBar *>(widget) || qobject_cast<QTabWidget *>(widget))
            return QStringLiteral("SSTab1");
        if (control.match(widget->objectName()).hasMatch())
            return widget->objectName();
    }
    return QStringLiteral("(none)");
}

bool openList(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    // The style decides where the arrow lies, so its place is asked for, not assumed.
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    return QTest::qWaitFor([combo] { return combo->view()->isVisible(); });
}

bool pickFromList(QComboBox *combo, int index)
{
    if (!openList(combo)) {
        qWarning("pickFromList: the list did not open");
        return false;
    }
    // Opening the list ends an edit of the combo's text, which may itself be reported.
    QSignalSpy activated(combo, &QComboBox::activated);
    QAbstractItemView *view = combo->view();
    const QRect item = view->visualRect(view->model()->index(index, 0));
    // The list is not scrolled: an entry whose middle is out of view counts as not picked.
    if (!view->viewport()->rect().contains(item.center()))
        return false;
    // Across the entry first: the list takes a release so soon after the
    // click that opened it for the end of that click unless the pointer has
    // moved. Two positions, since a move to where the pointer already is
    // is no move.
    QTest::mouseMove(view->viewport(), item.topLeft() + QPoint(1, 1));
    QTest::mouseMove(view->viewport(), item.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    const bool picked = QTest::qWaitFor([&] { return activated.count() == 1; });
    if (!picked)
        qWarning("pickFromList: no pick; list visible %d, current row %d", combo->view()->isVisible(), view->currentIndex().row());
    return picked && combo->currentIndex() == index;
}

void closeAllWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // Windows that delete themselves on closing only post that deletion; it is carried out here
    // without waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
