// Opening the browser the way a link label does: the program starts the
// browser process with the page as its starting address. Prints the
// milliseconds from the click to the page's load beacon, and from process
// launch to then. With --rss it instead opens and closes the browser once and
// prints the program's resident set in kB before opening and after closing.
#include "app_windows.h"
#include "browser_process.h"
#include "launcher_window.h"
#include "page_server.h"
#include "resources/font_substitutions.h"
#include "x11_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    resources::installFontSubstitutions();
    const bool rss = QCoreApplication::arguments().contains(QStringLiteral("--rss"));

    QElapsedTimer clock;
    bool loaded = false;
    PageServer server([&] {
        loaded = true;
        if (!rss) {
            report(double(clock.nsecsElapsed()) / 1e6);
            application.quit();
        }
    });
    app::AppWindows windows;
    windows.browser()->setStartingAddress(server.url());
    auto *launcher = new Form4;  // deletes itself when closed, as the program's does
    launcher->show();
    if (!QTest::qWaitForWindowExposed(launcher))
        return 1;

    if (!rss) {
        clock.start();
        windows.showBrowser();
        return application.exec();
    }

    // Settle the program as a user would find it before the first click.
    QTest::qWait(500);
    const long before = residentKb();
    windows.showBrowser();
    if (!QTest::qWaitFor([&] { return loaded; }, 60000))
        return 1;
    const qint64 pid = windows.browser()->processId();
    for (const x11::Window &w : x11::windowsOf(pid)) {
        if (w.viewable)
            x11::requestClose(w.id);
    }
    if (!QTest::qWaitFor([&] { return !windows.browser()->isRunning(); }, 60000))
        return 1;
    QTest::qWait(500);
    std::printf("%ld %ld\n", before, residentKb());
    return 0;
}
