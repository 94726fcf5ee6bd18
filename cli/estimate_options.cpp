/*
 * Handles the command line's side of an estimate: one function gives the parser the place for an
 * amount option's value, the other checks the filled options for combinations that cannot stand.
 */
#include "estimate_options.h"

#include "wording/cli_text.h"
#include "wording/estimate_text.h"

namespace cli {

// The pointer leads into `options` itself, so it holds only while that object lives.
std::optional<QString> *estimateAmountOption(Options &options, const QString &argument)
{
    if (argument == QStringLiteral("--preserve"))
        return &options.preserve;
    if (argument == QStringLiteral("--appeal"))
        return &options.appeal;
    if (argument == QStringLiteral("--execute"))
        return &options.execute;
    return nullptr;
}

bool checkEstimateOptions(const Options &options, const QString &modeOption, QString *error)
{
    if (!options.estimate) {
        // Presence counts, not content: `--appeal ''` without --estimate is still refused. Of
        // several, the first in this order is named.
        const QString given = options.preserve ? QStringLiteral("--preserve")
                              : options.appeal ? QStringLiteral("--appeal")
                              : options.execute ? QStringLiteral("--execute")
                                                : QString();
        if (given.isEmpty())
            return true;
        *error = wording::cliEstimateOnlyOptionText(given);
        return false;
    }
    if (options.mode != Mode::Fee && options.mode != Mode::Json) {
        *error = wording::cliConflictingOptionsText(QStringLiteral("--estimate"), modeOption);
        return false;
    }
    return true;
}

}  // namespace cli
