#include "explain/save_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace explain {

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &suffix,
                    const QString &filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Started from a folder the user cannot write to, the suggested name
    // would fail: without a documents folder, the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, caption, QDir(folder).filePath(suggestedName + u'.' + suffix), filter);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void reportSaveFailure(QWidget *parent, const QString &path, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("无法保存"),
                    QStringLiteral("无法保存文件“%1”：%2。").arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
}

}  // namespace explain
