#pragma once

#include "options.h"

namespace cli {

// One case from the command line: its fee, its explanation or its JSON
// object on standard output. Returns the exit status.
int runCase(const Options &options);

// Every case type the program takes, one a line.
int runList();

}  // namespace cli
