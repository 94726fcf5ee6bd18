/*
 * Turns a sheet into a PDF or PNG file, with each write going through writeAtomically. The PDF
 * overloads narrow down to writePaintedPdf, which paints into memory, lets the caller's mend
 * rewrite the bytes and only then writes them out. A PDF that already exists on disk is instead
 * read back, mended and replaced if the mend changed it.
 */
#include "explain/sheet_files.h"

#include "explain/pdf_text_layer.h"
#include "explain/sheet_pages.h"
#include "sheets/atomic_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPdfWriter>
#include <QTextDocument>

namespace explain {

bool writeSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason)
{
    return writeSheetPdf(sheet, sheetPageLayout(), path, reason);
}

bool writeSheetPdf(const QTextDocument &sheet, const QPageLayout &paper, const QString &path, QString *reason,
                   const std::function<bool(int, int)> &nextPage)
{
    return writePaintedPdf(
        sheet.metaInformation(QTextDocument::DocumentTitle), paper, path, reason,
        [&](QPagedPaintDevice *device, bool &stopped) {
            return printSheet(sheet, device, [&](int page, int pages) {
                // An empty nextPage never stops the printing; otherwise its false both ends
                // printSheet and is remembered as a stop.
                stopped = nextPage && !nextPage(page, pages);
                return !stopped;
            });
        },
        [&](const QByteArray &pdf) { return withIdeographsForRadicals(pdf, sheet); });
}

bool writePaintedPdf(const QString &title, const QPageLayout &paper, const QString &path, QString *reason,
                     const PaintPages &paint, const std::function<QByteArray(const QByteArray &)> &mend)
{
    // Shared with the paint callback, to tell a stop by the user from a failure once writing has
    // ended.
    bool stopped = false;
    const bool written = sheets::writeAtomically(path, [&](QIODevice &file) {
        // Made in memory first, so that its text layer can be mended before a
        // byte reaches the disk.
        QBuffer made;
        made.open(QIODevice::WriteOnly);
        bool written = false;
        {
            QPdfWriter pdf(&made);
            pdf.setTitle(title);
            pdf.setCreator(QStringLiteral("Quorvel"));
            pdf.setPageLayout(paper);
            written = paint(&pdf, stopped) > 0;
        }  // the writer finishes the PDF here
        // Zero pages, whether stopped or failed, makes the whole write fail before anything is put
        // into the file.
        if (!written)
            return false;
        const QByteArray bytes = mend(made.data());
        // A short write counts as a failure.
        return file.write(bytes) == bytes.size();
    }, reason);
    // A stop also comes back as false, so an empty reason is how the caller knows there is no
    // error to show.
    if (stopped && reason)
        reason->clear();
    return written;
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
    // Closed before the replacement, since Windows can refuse to replace a file that is still
    // open.
    printed.close();
    const QByteArray mended = withIdeographsForRadicals(bytes, sheet);
    if (mended == bytes)
        return true;
    return sheets::writeAtomically(path, [&](QIODevice &file) { return file.write(mended) == mended.size(); }, reason);
}

bool writeSheetPicture(const QImage &picture, const QString &path, QString *reason)
{
    return sheets::writeAtomically(path, [&](QIODevice &file) {
        // The format is named here, so the picture is PNG whatever suffix the path has.
        QImageWriter writer(&file, "png");
        return writer.write(picture);
    }, reason);
}

}  // namespace explain
