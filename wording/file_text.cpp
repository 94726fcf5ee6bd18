#include "wording/file_text.h"

namespace wording {

QString fileFailureText(FileFailure failure, const QString &detail)
{
    QString why;
    switch (failure) {
    case FileFailure::NoFolder: why = QStringLiteral("所在的文件夹不存在"); break;
    case FileFailure::NotAFolder: why = QStringLiteral("所在的位置不是文件夹"); break;
    case FileFailure::FolderNotWritable: why = QStringLiteral("没有在该文件夹中写入的权限"); break;
    case FileFailure::ReadOnly: why = QStringLiteral("这个文件是只读的"); break;
    case FileFailure::DiskFull: why = QStringLiteral("磁盘空间不足"); break;
    case FileFailure::NoPermission: why = QStringLiteral("没有写入的权限"); break;
    case FileFailure::BadName: why = QStringLiteral("不能用这个名称建立文件"); break;
    case FileFailure::WriteFailed: why = QStringLiteral("写入失败，磁盘可能已满"); break;
    }
    return detail.isEmpty() ? why : QStringLiteral("%1（%2）").arg(why, detail);
}

}  // namespace wording
