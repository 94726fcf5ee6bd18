#pragma once

#include <QString>

namespace wording {

// Why a file the user asked for could not be written.
enum class FileFailure {
    NoFolder,
    NotAFolder,
    FolderNotWritable,
    ReadOnly,
    DiskFull,
    NoPermission,
    BadName,
    WriteFailed,
};

// The reason in words a user can act on; the system's own message `detail`
// follows in brackets for whoever needs it.
QString fileFailureText(FileFailure failure, const QString &detail);

}  // namespace wording
