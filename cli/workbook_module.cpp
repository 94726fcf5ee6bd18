#include "workbook_module.h"

#include "wording/cli_text.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace cli {
namespace {

constexpr char kModuleName[] = "quorvel-fees-workbook.so";

using WriteWorkbook = bool (*)(const QString &, const std::function<bool(sheets::WorkbookRows &)> &, QString *);

// Beside the program when it runs from a build tree, which puts programs
// and modules in one folder; in the private folder once installed. The
// program's own file, not the name it was started by, says where it is.
QString modulePath()
{
    const QDir here = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).dir();
    const QString beside = here.filePath(QString::fromLatin1(kModuleName));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(
        here.filePath(QStringLiteral(QUORVEL_PRIVATE_DIR_FROM_BIN "/") + QString::fromLatin1(kModuleName)));
}

}  // namespace

bool writeWorkbookThroughModule(const QString &path, const std::function<bool(sheets::WorkbookRows &)> &fill,
                                QString *reason)
{
    QLibrary module(modulePath());
    const auto write = reinterpret_cast<WriteWorkbook>(module.resolve("quorvelFeesWriteWorkbook"));
    if (!write) {
        if (reason)
            *reason = wording::cliWorkbookModuleMissingReason(QDir::toNativeSeparators(module.fileName()),
                                                              module.errorString());
        return false;
    }
    return write(path, fill, reason);
}

}  // namespace cli
