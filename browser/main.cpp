// The browser process. The program starts it when a link label is first
// clicked and talks to it over standard input and output (see
// control_channel.h); it ends when its window closes or when the program
// that started it ends.
//   quorvel-browser [--control] [--starting-address ADDRESS]
#include "browser_window.h"
#include "control_channel.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"
#include "resources/qt_translations.h"
#include "scratch_home.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLoggingCategory>

#include <csignal>
#include <sys/prctl.h>

int main(int argc, char *argv[])
{
    // Should the program die without closing our input, we die with it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);

    // Before anything reads HOME or the XDG folders.
    browser::ScratchHome scratch;
    if (!scratch.isValid())
        return 3;

    // The engine shares its OpenGL context with Qt's; this must be set
    // before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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

    browser::ControlChannel *channel = nullptr;
    if (options.isSet(control)) {
        channel = new browser::ControlChannel(&application);
        browser::ControlChannel::send("scratch " + QFile::encodeName(scratch.path()));
        QObject::connect(channel, &browser::ControlChannel::raiseRequested, &window, [&window] {
            if (window.isMinimized())
                window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.show();
            window.raise();
            window.activateWindow();
            browser::ControlChannel::send("shown");
        });
        QObject::connect(channel, &browser::ControlChannel::programGone, &application, &QCoreApplication::quit);
    }

    window.show();
    window.raise();
    window.activateWindow();
    if (channel)
        browser::ControlChannel::send("shown");
    return application.exec();
}
