#include "sheets/atomic_file.h"

#include "wording/file_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace sheets {
namespace {

using wording::FileFailure;

// Why a new file at `path` could not be made, in words a user can act on.
QString openFailure(const QString &path, int error)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return wording::fileFailureText(FileFailure::NoFolder);
    if (!folder.isDir())
        return wording::fileFailureText(FileFailure::NotAFolder);
    if (target.exists() && !target.isWritable())
        return wording::fileFailureText(FileFailure::ReadOnly);
    if (!folder.isWritable())
        return wording::fileFailureText(FileFailure::FolderNotWritable);
    if (error == ENOSPC || error == EDQUOT || error == EACCES || error == EPERM || error == EROFS)
        return writeFailureReason(error);
    return wording::fileFailureText(FileFailure::BadName);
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

// What stands at the target's name.
enum class Target { New, Regular, Folder, InPlace };

// A name for one of the program's own open files ("/dev/stdout",
// "/dev/fd/1", "/proc/self/fd/1"): written through the descriptor it
// already has, so that its position and append mode hold ("-o /dev/stdout
// >> log.txt" adds to the log).
std::optional<int> ownDescriptor(const QString &path)
{
    static const QRegularExpression name(QStringLiteral("^/(?:dev/fd|proc/self/fd)/(\\d{1,9})$"));
    if (path == QStringLiteral("/dev/stdout"))
        return STDOUT_FILENO;
    if (path == QStringLiteral("/dev/stderr"))
        return STDERR_FILENO;
    const QRegularExpressionMatch match = name.match(QDir::cleanPath(path));
    if (match.hasMatch())
        return match.captured(1).toInt();
    return std::nullopt;
}

Target targetOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Target::New;
    if (S_ISDIR(status.st_mode))
        return Target::Folder;
    if (S_ISREG(status.st_mode) && !ownDescriptor(path))
        return Target::Regular;
    return Target::InPlace;
}

bool refuseFolder(QString *reason)
{
    if (reason)
        *reason = wording::fileFailureText(FileFailure::IsFolder);
    return false;
}

// A device, a FIFO or an open descriptor of ours: written as it stands.
bool writeInPlace(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason)
{
    QFile file;
    bool opened = false;
    if (const std::optional<int> descriptor = ownDescriptor(path))
        opened = file.open(*descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    else {
        file.setFileName(path);
        opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    if (!opened) {
        const int error = errno;
        if (reason)
            *reason = writeFailureReason(error);
        return false;
    }
    if (!write(file)) {
        const int error = errno;
        if (reason)
            *reason = writeFailureReason(error);
        return false;
    }
    if (file.handle() > STDERR_FILENO && !ownDescriptor(path)) {
        // A close is where some devices and network files report a failed write.
        const int descriptor = ::dup(file.handle());
        file.close();
        if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR) {
            if (reason)
                *reason = writeFailureReason(errno);
            return false;
        }
    }
    return true;
}

}  // namespace

QString writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC: return wording::fileFailureText(FileFailure::DiskFull);
    case EDQUOT: return wording::fileFailureText(FileFailure::QuotaExceeded);
    case EFBIG: return wording::fileFailureText(FileFailure::FileTooLarge);
    case EIO: return wording::fileFailureText(FileFailure::DeviceError);
    case EACCES:
    case EPERM:
    case EROFS: return wording::fileFailureText(FileFailure::NoPermission);
    case EISDIR: return wording::fileFailureText(FileFailure::IsFolder);
    default: return wording::fileFailureText(FileFailure::WriteFailed, error);
    }
}

bool writeAtomically(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason)
{
    switch (targetOf(path)) {
    case Target::Folder: return refuseFolder(reason);
    case Target::InPlace: return writeInPlace(path, write, reason);
    case Target::New:
    case Target::Regular: break;
    }
    QSaveFile file(path);
    // Only a fully written file replaces the target: no direct writing as a
    // fallback. Unbuffered, so that a failed write fails where it happens,
    // with its own error number.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        if (reason)
            *reason = openFailure(path, error);
        return false;
    }
    errno = 0;
    if (!write(file)) {
        const int error = errno;
        if (reason)
            *reason = writeFailureReason(error);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (file.error() == QFileDevice::NoError && file.commit())
        return true;
    const int error = errno;
    if (reason)
        *reason = writeFailureReason(error);
    file.cancelWriting();
    return false;
}

bool writeAtomicallyByName(const QString &path, const std::function<bool(const QString &)> &write, QString *reason)
{
    const Target kind = targetOf(path);
    if (kind == Target::Folder)
        return refuseFolder(reason);
    const QFileInfo target(path);
    // A name of our own beside the target, on the same file system; for a
    // device or FIFO, among the temporary files, to be copied in whole.
    const QString pattern = kind == Target::InPlace ? QDir::tempPath() + QStringLiteral("/quorvel.XXXXXX")
                                                    : target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                                          + QStringLiteral(".XXXXXX");
    QTemporaryFile temporary(pattern);
    if (!temporary.open()) {
        const int error = errno;
        if (reason)
            *reason = openFailure(kind == Target::InPlace ? temporary.fileTemplate() : path, error);
        return false;
    }
    const QString name = temporary.fileName();
    temporary.close();
    if (kind == Target::Regular && !target.isWritable()) {
        if (reason)
            *reason = wording::fileFailureText(FileFailure::ReadOnly);
        return false;
    }
    errno = 0;
    if (!write(name)) {
        const int error = errno;
        if (reason && reason->isEmpty())
            *reason = writeFailureReason(error);
        return false;  // the temporary file goes with `temporary`
    }
    if (kind == Target::InPlace) {
        QFile finished(name);
        if (!finished.open(QIODevice::ReadOnly)) {
            if (reason)
                *reason = writeFailureReason(errno);
            return false;
        }
        return writeInPlace(
            path,
            [&finished](QIODevice &file) {
                while (!finished.atEnd()) {
                    const QByteArray block = finished.read(1 << 16);
                    if (block.isEmpty() || file.write(block) != block.size())
                        return false;
                }
                return true;
            },
            reason);
    }
    // The file gets the permissions a new file of the user's gets, or the old one's.
    QFile::setPermissions(name, kind == Target::Regular ? QFile::permissions(path) : newFilePermissions());
    // rename() replaces the target in one step, as QSaveFile does.
    if (std::rename(QFile::encodeName(name).constData(), QFile::encodeName(path).constData()) != 0) {
        if (reason)
            *reason = writeFailureReason(errno);
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

}  // namespace sheets
