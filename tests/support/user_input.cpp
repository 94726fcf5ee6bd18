#include "user_input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QRegularExpression>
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
