/*
 * Asks where to save a file and reports a failed save, both in modal dialogs that block until the
 * user answers.
 */
#include "explain/save_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace explain {

QString fileDialogFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &suffix,
                    const QString &filter)
{
    QFileDialog dialog(parent, caption, QDir(fileDialogFolder()).filePath(suggestedName + u'.' + suffix), filter);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without a suffix: with "pdf", "fees" comes back as "fees.pdf".
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void reportSaveFailure(QWidget *parent, const QString &path, const QString &reason)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // shown as it is.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("无法保存"),
                    QStringLiteral("无法保存文件“%1”：%2。").arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
}

}  // namespace explain
