#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace sheets {

// Writes a file where the user asked, all or nothing: into a temporary file
// beside `path`, put in place only once complete, so that a failure leaves
// neither a partial file nor a changed old one. On failure `reason` says why
// in Chinese, for a message box.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason);

// The same for a writer that wants a file name of its own (libxlsxwriter):
// `write` makes the file at the temporary name it is given.
bool writeAtomicallyByName(const QString &path, const std::function<bool(const QString &)> &write,
                           QString *reason);

}  // namespace sheets
