// The workbook module's one entry, which quorvel-fees looks up by name when
// it writes a workbook (workbook_module.cpp).
#include "sheets/batch_workbook.h"

extern "C" __attribute__((visibility("default"))) bool
quorvelFeesWriteWorkbook(const QString &path, const std::function<bool(sheets::WorkbookRows &)> &fill,
                         QString *reason)
{
    return sheets::writeBatchWorkbook(path, fill, reason);
}
