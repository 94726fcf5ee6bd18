#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QImage;
class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

namespace explain {

// Writes the sheet where the user asked, all or nothing: into a temporary
// file beside `path`, renamed into place once complete, so that a failure
// leaves neither a partial file nor a changed old one. On failure `reason`
// says why, in Chinese, for a message box.
bool writeSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason);
// `nextPage` is as printSheet's: it may stop the writing, which then leaves
// no file and no reason.
bool writeSheetPdf(const QTextDocument &sheet, const QPageLayout &paper, const QString &path, QString *reason,
                   const std::function<bool(int page, int pages)> &nextPage = {});
// The same for a sheet painted by `paint` on the PDF's pages: it returns the
// number of pages, 0 where it could not paint or was stopped, and then sets
// `stopped` (no file, no reason). `mend` gives the finished PDF its text
// layer (withIdeographsForRadicals).
using PaintPages = std::function<int(QPagedPaintDevice *device, bool &stopped)>;
bool writePaintedPdf(const QString &title, const QPageLayout &paper, const QString &path, QString *reason,
                     const PaintPages &paint, const std::function<QByteArray(const QByteArray &)> &mend);
bool writeSheetPicture(const QImage &picture, const QString &path, QString *reason);

// Gives the PDF of the sheet that a printer wrote to `path` ("打印…" to a
// file) the text layer an exported PDF has (withIdeographsForRadicals),
// replacing the file whole; a file the mend leaves as it is stays untouched.
bool mendSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason);

}  // namespace explain
