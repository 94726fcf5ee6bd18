#pragma once

#include "options.h"

namespace cli {

// quorvel-fees --estimate TYPE AMOUNT [--preserve N] [--appeal N] [--execute N]:
// every fee of one lawsuit, as the estimate window's sheet reads, or with
// --json as one object. Returns the exit status.
int runEstimate(const Options &options);

}  // namespace cli
