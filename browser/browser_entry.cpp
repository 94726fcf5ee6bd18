#include "browser_window.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <unistd.h>

namespace {

// Chromium ends the whole process when it is started as root with its
// sandbox on. The sandbox is never switched off here, so as root the browser
// stays closed unless whoever started the program switched it off.
bool engineMayStart()
{
    if (geteuid() != 0)
        return true;
    return qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"))
           || QCoreApplication::arguments().contains(QLatin1String("--no-sandbox"));
}

}  // namespace

// The program loads this library only when the browser is first opened, so
// that the web engine costs nothing before then. This is its one entry point;
// it returns nullptr when the engine cannot start.
extern "C" Q_DECL_EXPORT QWidget *quorvel_create_browser()
{
    if (!engineMayStart())
        return nullptr;
    auto *window = new frmBrowser;
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}
