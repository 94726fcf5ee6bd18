#include "scratch_home.h"

#include <QDir>

#include <cstdlib>

namespace browser {

namespace {

void pointAt(const char *variable, const QString &folder)
{
    QDir().mkpath(folder);
    ::setenv(variable, QFile::encodeName(folder).constData(), 1);
}

}  // namespace

ScratchHome::ScratchHome() : m_folder(QDir::tempPath() + QStringLiteral("/quorvel-browser-XXXXXX"))
{
    if (!m_folder.isValid())
        return;
    const QDir home(m_folder.path());
    pointAt("HOME", home.path());
    pointAt("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
    pointAt("XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache")));
    pointAt("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")));
    pointAt("XDG_STATE_HOME", home.filePath(QStringLiteral(".local/state")));
}

}  // namespace browser
