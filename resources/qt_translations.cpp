/*
 * Loads Simplified Chinese catalogues for Qt's own texts and installs each one that loads. A
 * catalogue that fails to load is deleted, and the loop carries on.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace resources {

void installQtTranslations()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    // The widgets' texts, and the web view's for the browser window.
    for (const char *catalogue : {"qtbase", "qtwebengine"}) {
        // Installing does not transfer ownership, so the application object, which must already
        // exist, is made the parent.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(chinese, QString::fromLatin1(catalogue), QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

}  // namespace resources
