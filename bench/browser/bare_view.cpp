// The floor: a bare Qt program with one QWebEngineView loading the page.
// Prints the milliseconds from creating the view to the page's load beacon,
// and from process launch to then.
#include "page_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QElapsedTimer clock;
    PageServer server([&] {
        report(double(clock.nsecsElapsed()) / 1e6);
        application.quit();
    });

    clock.start();
    QWebEngineView view;
    view.resize(800, 600);
    view.show();
    view.load(QUrl(server.url()));
    return application.exec();
}
