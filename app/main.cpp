#include "app_windows.h"
#include "launcher_window.h"
#include "resources/font_substitutions.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    resources::installFontSubstitutions();

    app::AppWindows windows;
    auto *launcher = new Form4;  // deletes itself when closed
    QObject::connect(launcher, &Form4::courtWindowRequested, &windows, &app::AppWindows::showCourtWindow);
    QObject::connect(launcher, &Form4::agencyWindowRequested, &windows, &app::AppWindows::showAgencyWindow);
    QObject::connect(launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);
    launcher->load();

    // The program ends when its last window closes, not with the launcher.
    return application.exec();
}
