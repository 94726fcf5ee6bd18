#pragma once

#include "options.h"

namespace cli {

// A batch of cases from a CSV or TSV file, computed as the batch window
// computes it and written as a table, JSON Lines, a CSV or a workbook.
// Returns the exit status.
int runBatch(const Options &options);

}  // namespace cli
