#pragma once

#include <QString>

#include <functional>

namespace sheets {
class WorkbookRows;
}

namespace cli {

// Writes the batch's workbook at `path` all or nothing, as
// sheets::writeBatchWorkbook does, through the workbook module
// (quorvel-fees-workbook.so), which is loaded on the first call: a run that
// writes no workbook never maps libxlsxwriter and the libraries under it.
// Where the module cannot be loaded, `reason` says so and nothing is written.
bool writeWorkbookThroughModule(const QString &path, const std::function<bool(sheets::WorkbookRows &)> &fill,
                                QString *reason);

}  // namespace cli
