#pragma once

#include <QString>

#include <functional>

class QImage;
class QPageLayout;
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
bool writeSheetPicture(const QImage &picture, const QString &path, QString *reason);

// Gives the PDF of the sheet that a printer wrote to `path` ("打印…" to a
// file) the text layer an exported PDF has (withIdeographsForRadicals),
// replacing the file whole; a file the mend leaves as it is stays untouched.
bool mendSheetPdf(const QTextDocument &sheet, const QString &path, QString *reason);

}  // namespace explain
