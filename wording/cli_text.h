#pragma once

#include <QString>

namespace wording {

// What the command-line program quorvel-fees says of itself, one whole
// sentence apiece. The sentences about cases, amounts and rows are those of
// the batch table (batch_text.h).

// The whole of --help.
QString cliHelpText(const QString &program);
// --version: the program's name and version.
QString cliVersionText(const QString &program, const QString &version);

// Usage errors, each followed by cliSeeHelpText.
QString cliUnknownOptionText(const QString &option);
QString cliMissingValueText(const QString &option);
QString cliUnknownFormatText(const QString &format);
QString cliMissingTypeText();
QString cliTooManyArgumentsText(const QString &argument);
QString cliConflictingOptionsText(const QString &first, const QString &second);
QString cliBatchArgumentsText();
QString cliBatchOnlyOptionText(const QString &option);
QString cliSeeHelpText(const QString &program);

// Files that cannot be read or written.
QString cliUnreadableFileText(const QString &path, const QString &reason);
QString cliIsDirectoryText(const QString &path);
// The reasons cliUnreadableFileText gives where the system's words would be English.
QString cliFileMissingReason();
QString cliNoReadPermissionReason();
QString cliUnwritableFileText(const QString &path, const QString &reason);
// Why a workbook cannot be written where the program's workbook module is
// missing or broken; `error` is the loader's.
QString cliWorkbookModuleMissingReason(const QString &module, const QString &error);
// quorvel-fees reads a batch as it comes and cannot go back: a later line
// that contradicts the encoding or separator its first lines chose stops it.
QString cliEncodingChangedText(const QString &path, qint64 line, qint64 byte, int value, const QString &encoding);
QString cliSeparatorChangedText(const QString &path, qint64 line, qint64 byte);
// What the messages call the file "-".
QString cliStandardInputName();
// Standard output refused a write (a full disk, /dev/full, a file-size limit).
QString cliUnwritableOutputText(const QString &reason);

}  // namespace wording
