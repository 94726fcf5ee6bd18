// The program as main() builds it, less the greeting, for tests that watch it
// as a whole process. On start it clicks the launcher's web-address label as
// a user does and reports on standard output:
//   "program <pid>"   its own process id, at start
//   "browser <pid>"   the browser's window is on the screen
//   "browser-ended"   the browser process has ended
//   quorvel_program_harness [--starting-address ADDRESS]
#include "app_windows.h"
#include "browser_process.h"
#include "launcher_window.h"
#include "resources/font_substitutions.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    resources::installFontSubstitutions();

    std::printf("program %lld\n", static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);

    app::AppWindows windows;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--starting-address"));
    if (at > 0 && at + 1 < arguments.size())
        windows.browser()->setStartingAddress(arguments.at(at + 1));
    QObject::connect(windows.browser(), &app::BrowserProcess::shown, &windows, [&windows] {
        std::printf("browser %lld\n", static_cast<long long>(windows.browser()->processId()));
        std::fflush(stdout);
    });
    QObject::connect(windows.browser(), &app::BrowserProcess::finished, &windows, [] {
        std::printf("browser-ended\n");
        std::fflush(stdout);
    });

    auto *launcher = new Form4;  // deletes itself when closed
    QObject::connect(launcher, &Form4::courtWindowRequested, &windows, &app::AppWindows::showCourtWindow);
    QObject::connect(launcher, &Form4::agencyWindowRequested, &windows, &app::AppWindows::showAgencyWindow);
    QObject::connect(launcher, &Form4::batchWindowRequested, &windows, &app::AppWindows::showBatchWindow);
    QObject::connect(launcher, &Form4::estimateWindowRequested, &windows, &app::AppWindows::showEstimateWindow);
    QObject::connect(launcher, &Form4::browserRequested, &windows, &app::AppWindows::showBrowser);
    launcher->show();
    QTimer::singleShot(0, launcher, [launcher] {
        if (!QTest::qWaitForWindowExposed(launcher))
            return;
        auto *label = launcher->findChild<QLabel *>(QStringLiteral("Label1"));
        const QPoint at = label->mapTo(launcher, label->rect().center());
        QTest::mouseClick(launcher->windowHandle(), Qt::LeftButton, {}, at);
    });
    return application.exec();
}
