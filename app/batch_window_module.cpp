#include "batch_window_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>

namespace app {
namespace {

constexpr char kModuleName[] = "quorvel-batch-window.so";

// Beside the program when it runs from a build tree, as the build puts the
// program and its modules in one folder; in the private folder otherwise.
QString modulePath()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(QString::fromLatin1(kModuleName));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(here.filePath(QStringLiteral(QUORVEL_PRIVATE_DIR_FROM_BIN "/") + QString::fromLatin1(kModuleName)));
}

}  // namespace

QWidget *newBatchWindow()
{
    using Factory = QWidget *(*)();
    static Factory factory = nullptr;
    if (!factory) {
        QLibrary module(modulePath());
        factory = reinterpret_cast<Factory>(module.resolve("quorvelNewBatchWindow"));
        if (!factory) {
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Quorvel"),
                                        QStringLiteral("无法打开批量计算窗口：程序的组成部分“%1”缺失或已损坏（%2）。请重新安装本程序。")
                                            .arg(QDir::toNativeSeparators(module.fileName()), module.errorString()),
                                        QMessageBox::Ok);
            box->setObjectName(QStringLiteral("BatchWindowUnavailable"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            return nullptr;
        }
    }
    return factory();
}

}  // namespace app
