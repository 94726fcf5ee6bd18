// Opening the browser window the way the program does: the library is loaded
// on demand, the window is created and shown, and loads the page as its
// starting address. Prints the milliseconds from loading the library to the
// page's first loadFinished (when the caption becomes the page title), and
// from process launch to then.
#include "page_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PageServer server;

    QElapsedTimer clock;
    clock.start();
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libquorvel_browser.so"));
    auto create = reinterpret_cast<QWidget *(*)()>(library.resolve("quorvel_create_browser"));
    if (!create) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }
    QWidget *window = create();
    if (!window) {
        std::fprintf(stderr, "the browser cannot start here (root with the sandbox on?)\n");
        return 1;
    }
    QObject::connect(window, &QWidget::windowTitleChanged, &application, [&](const QString &caption) {
        if (caption != PageServer::title())
            return;
        report(double(clock.nsecsElapsed()) / 1e6);
        application.quit();
    });
    window->setProperty("StartingAddress", server.url());
    window->show();
    return application.exec();
}
