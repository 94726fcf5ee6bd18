#include "engine_setup.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstring>

namespace browser {

namespace {

QLoggingCategory::CategoryFilter previousFilter = nullptr;

// Qt 6.4's engine start-up logs the shared OpenGL context's format at info
// level without checking that the context exists, and crashes when it does
// not. Keep that category to warnings; every other category is left as set.
void quietContextLog(QLoggingCategory *category)
{
    if (previousFilter)
        previousFilter(category);
    if (std::strcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

}  // namespace

void prepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;

    // Linked into a program before QApplication, the engine sets up its
    // shared OpenGL context itself and needs nothing more.
    if (QOpenGLContext::globalShareContext())
        return;

    // Loaded on demand there is no shared context, and it can no longer be
    // made one: the engine draws pages in software, so the web view's scene
    // is drawn in software as well.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    previousFilter = QLoggingCategory::installFilter(&quietContextLog);
}

}  // namespace browser
