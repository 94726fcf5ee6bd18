#include "explain/sheet_files.h"

#include "explain/pdf_text_layer.h"
#include "explain/sheet_pages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace explain {
namespace {

// Why `file` could not be written, in words a user can act on; the system's
// own message follows in brackets for whoever needs the detail.
QString failure(const QSaveFile &file, bool opening)
{
    const QFileInfo target(file.fileName());
    const QFileInfo folder(target.absolutePath());
    QString why;
    if (opening && !folder.exists())
        why = QStringLiteral("所在的文件夹不存在");
    else if (opening && !folder.isDir())
        why = QStringLiteral("所在的位置不是文件夹");
    else if (opening && !folder.isWritable())
        why = QStringLiteral("没有在该文件夹中写入的权限");
    else if (opening && target.exists() && !target.isWritable())
        why = QStringLiteral("这个文件是只读的");
    else if (file.error() == QFileDevice::ResourceError)
        why = QStringLiteral("磁盘空间不足");
    else if (file.error() == QFileDevice::PermissionsError)
        why = QStringLiteral("没有写入的权限");
    else if (opening)
        why = QStringLiteral("不能用这个名称建立文件");
    else
        why = QStringLiteral("写入失败，磁盘可能已满");
    const QString detail = file.errorString();
    return detail.isEmpty() ? why : why + QStringLiteral("（") + detail + QStringLiteral("）");
}

bool finish(QSaveFile &file, bool written, QString *reason)
{
    if (written && file.commit())
        return true;
    if (reason)
        *reason = failure(file, false);
    file.cancelWriting();
    return false;
}

bool open(QSaveFile &file, QString *reason)
{
    // Only a fully written file replaces the target: no direct writing as a fallback.
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (reason)
        *reason = failure(file, true);
    return false;
}

}  // namespace

bool writeSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason)
{
    QSaveFile file(path);
    if (!open(file, reason))
        return false;
    // Made in memory first, so that its text layer can be mended before a
    // byte reaches the disk.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    bool written = false;
    {
        QPdfWriter pdf(&made);
        pdf.setTitle(sheet.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Quorvel"));
        pdf.setPageLayout(sheetPageLayout());
        written = printSheet(sheet, &pdf) > 0;
    }  // the writer finishes the PDF here
    if (written) {
        const QByteArray bytes = withIdeographsForRadicals(made.data(), sheet);
        written = file.write(bytes) == bytes.size() && file.error() == QFileDevice::NoError;
    }
    return finish(file, written, reason);
}

bool mendSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason)
{
    QFile printed(path);
    if (!printed.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = printed.errorString();
        return false;
    }
    const QByteArray bytes = printed.readAll();
    printed.close();
    const QByteArray mended = withIdeographsForRadicals(bytes, sheet);
    if (mended == bytes)
        return true;
    QSaveFile file(path);
    if (!open(file, reason))
        return false;
    return finish(file, file.write(mended) == mended.size() && file.error() == QFileDevice::NoError, reason);
}

bool writeSheetPicture(const QImage &picture, const QString &path, QString *reason)
{
    QSaveFile file(path);
    if (!open(file, reason))
        return false;
    QImageWriter writer(&file, "png");
    const bool written = writer.write(picture) && file.error() == QFileDevice::NoError;
    return finish(file, written, reason);
}

}  // namespace explain
