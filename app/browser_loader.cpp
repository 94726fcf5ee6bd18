#include "browser_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace app {

namespace {
using CreateBrowser = QWidget *(*)();
}

QWidget *createBrowserWindow()
{
    // Kept loaded for the rest of the run: the engine cannot be unloaded.
    static QLibrary library(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("libquorvel_browser.so")));
    static CreateBrowser create = nullptr;
    if (!create) {
        if (!library.load())
            return nullptr;
        create = reinterpret_cast<CreateBrowser>(library.resolve("quorvel_create_browser"));
        if (!create)
            return nullptr;
    }
    return create();
}

}  // namespace app
