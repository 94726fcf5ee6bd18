#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace sheets {

// Writes a file where the user asked, all or nothing. A regular file (or a
// new one) is written into a temporary file beside `path` and put in place
// only once every byte is written and flushed, so that a failure leaves
// neither a partial file nor a changed old one. Something that exists and
// is not a regular file (a device such as /dev/null, a FIFO, /dev/stdout)
// is written in place and never replaced or removed; a folder is refused.
// On failure `reason` says why in Chinese, for a message box. `write`
// returns false at the first failed write, before any other system call,
// so that the system's error number still tells why.
bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason);

// The same for a writer that wants a file name of its own (libxlsxwriter):
// `write` makes the file at the temporary name it is given; where `path` is
// not a regular file, the finished file is then copied into it.
bool writeAtomicallyByName(const QString &path, const std::function<bool(const QString &)> &write,
                           QString *reason);

// Why a write failed, from the system's error number, in Chinese.
QString writeFailureReason(int error);

}  // namespace sheets
