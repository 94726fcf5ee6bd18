#include "browser_window.h"

#include <QtGlobal>

// The program loads this library only when the browser is first opened, so
// that the web engine costs nothing before then. This is its one entry point.
extern "C" Q_DECL_EXPORT QWidget *quorvel_create_browser()
{
    auto *window = new frmBrowser;
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}
