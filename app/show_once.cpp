#include "show_once.h"

#include <QWidget>

namespace app {

QWidget *showOnce(QPointer<QWidget> &slot, const std::function<QWidget *()> &create)
{
    if (!slot) {
        QWidget *window = create();
        if (!window)
            return nullptr;
        // Top-level and without an owner, so that no window keeps another alive.
        if (window->parentWidget())
            window->setParent(nullptr, window->windowFlags());
        slot = window;
        window->show();
    } else if (slot->isMinimized()) {
        slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
        slot->show();
    }
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace app
