#include "scratch_home.h"

#include "browser_protocol.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace browser {

namespace {

bool pointAt(const char *variable, const QString &folder)
{
    return QDir().mkpath(folder) && ::setenv(variable, QFile::encodeName(folder).constData(), 1) == 0;
}

// The process id in a scratch folder's name, or 0.
pid_t ownerOf(const char *name)
{
    const std::size_t prefix = std::strlen(browser_protocol::kScratchPrefix);
    if (std::strncmp(name, browser_protocol::kScratchPrefix, prefix) != 0)
        return 0;
    char *end = nullptr;
    errno = 0;
    const long pid = std::strtol(name + prefix, &end, 10);
    if (errno != 0 || end == name + prefix || *end != '-' || pid <= 0 || pid > 0x3fffffff)
        return 0;
    return pid_t(pid);
}

bool isRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    ::remove(path);
    return 0;  // go on with the rest
}

}  // namespace

void ScratchHome::removeStale()
{
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    DIR *folder = ::opendir(temp.constData());
    if (!folder)
        return;
    while (const dirent *entry = ::readdir(folder)) {
        const pid_t owner = ownerOf(entry->d_name);
        if (owner == 0 || owner == ::getpid() || isRunning(owner))
            continue;
        // Only a real folder of this user's own, never what a link points at.
        struct stat about;
        if (::fstatat(::dirfd(folder), entry->d_name, &about, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISDIR(about.st_mode) || about.st_uid != ::getuid())
            continue;
        const QByteArray path = temp + '/' + entry->d_name;
        ::nftw(path.constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    }
    ::closedir(folder);
}

ScratchHome::ScratchHome()
{
    // Qt names no temporary folder (an empty path) when TMPDIR names one that
    // does not exist; the folder would then be made in the root folder.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QDir::isAbsolutePath(temp))
        return;
    m_folder = std::make_unique<QTemporaryDir>(temp + QLatin1Char('/')
                                               + QLatin1String(browser_protocol::kScratchPrefix)
                                               + QString::number(QCoreApplication::applicationPid())
                                               + QStringLiteral("-XXXXXX"));
    if (!m_folder->isValid())
        return;
    const QDir home(m_folder->path());
    m_valid = pointAt("HOME", home.path()) && pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")))
              && pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")))
              && pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")))
              && pointAt("XDG_STATE_HOME", home.filePath(QStringLiteral(".local/state")));
}

}  // namespace browser
