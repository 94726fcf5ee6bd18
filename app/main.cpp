/*
 * Prepares application-wide settings, then shows the launcher and connects its requests to
 * AppWindows. The settings come first because load() already puts the greeting on screen and waits
 * there. The connections can follow it, as launcher clicks are handled only once exec() runs.
 */
#include "app_windows.h"
#include "launcher_window.h"
#include "pixmap_cache.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"
#include "resources/qt_translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    resources::setApplicationIdentity();
    resources::installQtTranslations();
    resources::installFontSubstitutions();
    app::turnOffPixmapCache();

    // Declared after the application, so it is destroyed first, taking its browser process down
    // while Qt still exists.
    app::AppWindows windows;
    Form4 *launcher = Form4::load();  // deletes itself when closed
    QObject::connect(launcher, &Form4::courtWindowRequested, &windows, &app::AppWindows::showCourtWindow);
    QObject::connect(launcher, &Form4::agencyWindowRequested, &windows, &app::AppWindows::showAgencyWindow);
    QObject::connect(launcher, &Form4::batchWindowRequested, &windows, &app::AppWindows::showBatchWindow);
    QObject::connect(launcher, &Form4::estimateWindowRequested, &windows, &app::AppWindows::showEstimateWindow);
    QObject::connect(launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);

    // The program ends when its last window closes, not with the launcher.
    return application.exec();
}
