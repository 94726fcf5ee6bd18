#pragma once

#include "options.h"

#include <optional>

namespace cli {

// The field an estimate's amount option (--preserve, --appeal, --execute)
// goes into; none for any other argument.
std::optional<QString> *estimateAmountOption(Options &options, const QString &argument);

// Whether the estimate's options go together: --estimate takes the text or
// --json, and its amount options mean nothing without it. `modeOption` is
// the option that chose the mode. Sets `error` and returns false otherwise.
bool checkEstimateOptions(const Options &options, const QString &modeOption, QString *error);

}  // namespace cli
