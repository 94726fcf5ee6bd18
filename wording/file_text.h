#pragma once

#include <QString>

namespace wording {

// Why a file the user asked for could not be written.
enum class FileFailure {
    NoFolder,
    NotAFolder,
    FolderNotWritable,
    ReadOnly,
    IsFolder,
    DiskFull,
    QuotaExceeded,
    FileTooLarge,
    DeviceError,
    NoPermission,
    BadName,
    TooManyRows,
    WriteFailed,
};

// The reason in words a user can act on. The system's own words are English
// and stay out; `code`, the system's error number where there is one, follows
// in brackets for whoever needs to look it up.
QString fileFailureText(FileFailure failure, int code = 0);

}  // namespace wording
