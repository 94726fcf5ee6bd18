// The browser process. The program starts it when a link label is first
// clicked and talks to it over standard input and output (see
// browser_protocol.h); it ends when its window closes, when the program that
// started it ends, or on SIGTERM, and removes its scratch home on the way.
//   quorvel-browser [--control] [--starting-address ADDRESS]
#include "browser_protocol.h"
#include "browser_window.h"
#include "control_channel.h"
#include "end_on_signal.h"
#include "engine_setup.h"
#include "exposure_watch.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"
#include "resources/qt_translations.h"
#include "scratch_home.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>

#include <csignal>
#include <cstdio>
#include <memory>
#include <utility>
#include <sys/prctl.h>

int main(int argc, char *argv[])
{
    // Should the program die without closing our input, we are told with
    // SIGTERM, which ends us through the event loop below.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Before anything reads HOME or the XDG folders.
    browser::ScratchHome::removeStale();
    browser::ScratchHome scratch;
    if (!scratch.isValid()) {
        std::fputs("quorvel-browser: cannot set up a scratch home in the temporary folder\n", stderr);
        return browser_protocol::kExitNoScratch;
    }

    browser::prepareEngine();
    // The engine reports how it set up OpenGL at info level; the program
    // writes no log.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QApplication application(argc, argv);
    resources::setApplicationIdentity();
    resources::installQtTranslations();

    QCommandLineParser options;
    const QCommandLineOption control(QStringLiteral("control"), QStringLiteral("Talk to the program on stdin/stdout."));
    const QCommandLineOption starting(QStringLiteral("starting-address"),
                                      QStringLiteral("Address to load when the window opens."),
                                      QStringLiteral("address"));
    options.addOptions({control, starting});
    options.process(application);

    resources::installFontSubstitutions();

    frmBrowser window;
    window.setStartingAddress(options.value(starting));
    // After the engine has started, so that these handlers are the last word.
    browser::EndOnSignal endOnSignal;
    QObject::connect(&endOnSignal, &browser::EndOnSignal::requested, &application, &QCoreApplication::quit);

    if (options.isSet(control)) {
        auto *channel = new browser::ControlChannel(&application);
        browser::ControlChannel::send(browser_protocol::kScratch + QFile::encodeName(scratch.path()));
        // "shown" once the window is on the screen: at its first exposure,
        // and after each "raise" as soon as it is exposed again.
        auto *exposure = new browser::ExposureWatch(&window);
        auto shownOwed = std::make_shared<bool>(true);
        QObject::connect(exposure, &browser::ExposureWatch::exposed, &window, [shownOwed] {
            if (std::exchange(*shownOwed, false))
                browser::ControlChannel::send(browser_protocol::kShown);
        });
        QObject::connect(channel, &browser::ControlChannel::raiseRequested, &window, [&window, exposure, shownOwed] {
            if (window.isMinimized())
                window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.show();
            window.raise();
            window.activateWindow();
            if (exposure->isExposed())
                browser::ControlChannel::send(browser_protocol::kShown);
            else
                *shownOwed = true;
        });
        QObject::connect(channel, &browser::ControlChannel::programGone, &application, &QCoreApplication::quit);
    }

    window.show();
    window.raise();
    window.activateWindow();
    return application.exec();
}
