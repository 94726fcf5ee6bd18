// Uses the browser the way the program does: loads the library on demand,
// opens a page that sets a cookie and local storage, asks for a download,
// then closes. The files test runs this with HOME in an empty folder.
// With the argument "open" it only tries to open the browser and reports
// (exit code 10) when the library declined to make one.
// With the argument "plain" it shows an ordinary window and makes an OpenGL
// context instead, to tell what Qt itself writes from what the web view writes.
#include "test_server.h"

#include <QApplication>
#include <QComboBox>
#include <QLibrary>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    const bool plain = argc > 1 && qstrcmp(argv[1], "plain") == 0;
    const bool openOnly = argc > 1 && qstrcmp(argv[1], "open") == 0;

    QWidget *window = nullptr;
    if (plain) {
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        QLibrary library(QStringLiteral(QUORVEL_BROWSER_LIBRARY));
        auto create = reinterpret_cast<QWidget *(*)()>(library.resolve("quorvel_create_browser"));
        if (!create) {
            std::fprintf(stderr, "cannot load the browser: %s\n", qPrintable(library.errorString()));
            return 2;
        }
        window = create();
        if (!window)
            return openOnly ? 10 : 7;
    }
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return 3;
    if (openOnly) {
        window->close();
        return 0;
    }
    if (plain) {
        // What any Qt program that draws with OpenGL leaves behind (the
        // graphics driver's shader cache, for one) is not the browser's doing.
        QOpenGLContext context;
        context.create();
        window->close();
        return 0;
    }

    TestServer server;
    if (!server.start())
        return 4;
    auto *address = window->findChild<QComboBox *>(QStringLiteral("cboAddress"));
    address->setEditText(server.url(QStringLiteral("/stored")));
    QTest::keyClick(address->lineEdit(), Qt::Key_Return);
    const QString title = TestServer::titleFor(QStringLiteral("/stored"));
    if (!QTest::qWaitFor([&] { return window->windowTitle() == title; }, 30000))
        return 5;
    address->setEditText(server.url(QStringLiteral("/download")));
    QTest::keyClick(address->lineEdit(), Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return server.hits(QStringLiteral("/download")) > 0; }, 30000))
        return 6;
    QTest::qWait(1000);
    window->close();
    QTest::qWait(500);
    return 0;
}
