/*
 * Turns a failure kind into a Chinese reason through one switch, then adds the error number when
 * there is one.
 */
#include "wording/file_text.h"

namespace wording {

QString fileFailureText(FileFailure failure, int code)
{
    QString why;
    // With no default branch, a new enumerator needs its own case here, or its reason stays empty.
    switch (failure) {
    case FileFailure::NoFolder: why = QStringLiteral("所在的文件夹不存在"); break;
    case FileFailure::NotAFolder: why = QStringLiteral("所在的位置不是文件夹"); break;
    case FileFailure::FolderNotWritable: why = QStringLiteral("没有在该文件夹中写入的权限"); break;
    case FileFailure::ReadOnly: why = QStringLiteral("这个文件是只读的"); break;
    case FileFailure::IsFolder: why = QStringLiteral("这是一个文件夹，不是文件"); break;
    case FileFailure::DiskFull: why = QStringLiteral("磁盘空间不足"); break;
    case FileFailure::QuotaExceeded: why = QStringLiteral("超出了磁盘配额"); break;
    case FileFailure::FileTooLarge: why = QStringLiteral("文件超过了允许的最大大小"); break;
    case FileFailure::DeviceError: why = QStringLiteral("磁盘或设备读写出错"); break;
    case FileFailure::NoPermission: why = QStringLiteral("没有写入的权限"); break;
    case FileFailure::BadName: why = QStringLiteral("不能用这个名称建立文件"); break;
    case FileFailure::TooManyRows:
        // 1048576 rows less the heading and totals rows leaves 1048574.
        why = QStringLiteral("一张工作表最多 1048576 行，除去标题行和合计行只能放 1048574 个案件，"
                             "这个表格的案件更多；请分成几个文件，或改存为 CSV");
        break;
    case FileFailure::WriteFailed: why = QStringLiteral("写入失败"); break;
    }
    // Zero means no system number, so the reason stands alone; DiskFull with 112 gives 磁盘空间不足（错误代码
    // 112）.
    return code == 0 ? why : QStringLiteral("%1（错误代码 %2）").arg(why).arg(code);
}

}  // namespace wording
