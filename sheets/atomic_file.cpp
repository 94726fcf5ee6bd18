#include "sheets/atomic_file.h"

#include "wording/file_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cstdio>

namespace sheets {
namespace {

// Why `path` could not be written, in words a user can act on.
QString failure(const QString &path, bool opening, QFileDevice::FileError error, const QString &detail)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    wording::FileFailure why = wording::FileFailure::WriteFailed;
    if (opening && !folder.exists())
        why = wording::FileFailure::NoFolder;
    else if (opening && !folder.isDir())
        why = wording::FileFailure::NotAFolder;
    else if (opening && !folder.isWritable())
        why = wording::FileFailure::FolderNotWritable;
    else if (opening && target.exists() && !target.isWritable())
        why = wording::FileFailure::ReadOnly;
    else if (error == QFileDevice::ResourceError)
        why = wording::FileFailure::DiskFull;
    else if (error == QFileDevice::PermissionsError)
        why = wording::FileFailure::NoPermission;
    else if (opening)
        why = wording::FileFailure::BadName;
    return wording::fileFailureText(why, detail);
}

QFileDevice::Permissions newFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & 0400) permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200) permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040) permissions |= QFileDevice::ReadGroup;
    if (mode & 0020) permissions |= QFileDevice::WriteGroup;
    if (mode & 0004) permissions |= QFileDevice::ReadOther;
    if (mode & 0002) permissions |= QFileDevice::WriteOther;
    return permissions;
}

}  // namespace

bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason)
{
    QSaveFile file(path);
    // Only a fully written file replaces the target: no direct writing as a fallback.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = failure(path, true, file.error(), file.errorString());
        return false;
    }
    if (write(file) && file.error() == QFileDevice::NoError && file.commit())
        return true;
    if (reason)
        *reason = failure(path, false, file.error(), file.errorString());
    file.cancelWriting();
    return false;
}

bool writeAtomicallyByName(const QString &path, const std::function<bool(const QString &)> &write, QString *reason)
{
    const QFileInfo target(path);
    // A name of our own beside the target, on the same file system.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        if (reason)
            *reason = failure(path, true, temporary.error(), temporary.errorString());
        return false;
    }
    const QString name = temporary.fileName();
    temporary.close();
    if (target.exists() && !target.isWritable()) {
        if (reason)
            *reason = failure(path, true, QFileDevice::NoError, {});
        return false;
    }
    if (!write(name)) {
        if (reason)
            *reason = failure(path, false, QFileDevice::WriteError, {});
        return false;  // the temporary file goes with `temporary`
    }
    // The file gets the permissions a new file of the user's gets, or the old one's.
    QFile::setPermissions(name, target.exists() ? QFile::permissions(path) : newFilePermissions());
    // rename() replaces the target in one step, as QSaveFile does.
    if (std::rename(QFile::encodeName(name).constData(), QFile::encodeName(path).constData()) != 0) {
        if (reason)
            *reason = failure(path, false, QFileDevice::RenameError, {});
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace sheets
