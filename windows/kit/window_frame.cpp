#include "kit/window_frame.h"

#include "kit/taskbar.h"
#include "kit/twips.h"
#include "resources/app_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace kit {

void setUpCalculatorWindow(QWidget *window, const QString &title, int widthTwips, int heightTwips)
{
    // A frameless tool window: no title bar, no buttons, no taskbar entry.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not count tool windows when deciding to quit; these must count,
    // since the program ends when its last window closes.
    window->setAttribute(Qt::WA_QuitOnClose, true);
    window->setWindowIcon(resources::applicationIcon());
    window->setWindowTitle(title);
    QFont base(QStringLiteral("宋体"));
    base.setPointSizeF(9);
    window->setFont(base);
    window->setFixedSize(twips(widthTwips), twips(heightTwips));
    keepOffTaskbar(window);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace kit
