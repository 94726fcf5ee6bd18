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

void typeText(QWidget *widget, const QString &text)
{
    QString pending;
    auto commit = [&] {
        if (pending.isEmpty())
            return;
        QInputMethodEvent event;
        event.setCommitString(pending);
        QApplication::sendEvent(widget, &event);
        pending.clear();
    };
    for (QChar ch : text) {
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            commit();
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            pending += ch;
        }
    }
    commit();
}

QString focusName(QWidget *widget)
{
    static const QRegularExpression control(QStringLiteral("^(Combo|Text|Command)\\d"));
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
