/*
 * Turns the argument list into an Options in one pass, then checks the combination that came out.
 * In the pass an argument is either collected as positional or matched by name, and the mode
 * options go through one ModeChoice so that two different ones conflict. The first usage error
 * ends the parse with its sentence in `error` and the Options only partly filled, so the caller
 * must look at `error` before using the result. `error` is not cleared here and has to come in
 * empty.
 */
#include "options.h"

#include "estimate_options.h"

#include "wording/cli_text.h"

namespace cli {
namespace {

// The option that chose the mode, to name it when another one conflicts.
struct ModeChoice {
    // Stays Fee when no option picks a mode; `option` is then empty, which setMode reads as no
    // choice yet.
    Mode mode = Mode::Fee;
    QString option;
};

// Repeating a mode is accepted, so "--json --json" passes, while "--json --list" keeps the first
// choice and names both in the error.
bool setMode(ModeChoice &choice, Mode mode, const QString &option, QString *error)
{
    if (choice.option.isEmpty() || choice.mode == mode) {
        choice = {mode, option};
        return true;
    }
    *error = wording::cliConflictingOptionsText(choice.option, option);
    return false;
}

}  // namespace

Options parseOptions(const QStringList &arguments, QString *error)
{
    Options options;
    ModeChoice choice;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        // "-500" is an amount, which the amount reading refuses with its reason.
        const bool negativeAmount = argument.size() > 1 && argument.at(1).isDigit();
        // After "--" everything is positional, even a second "--".
        if (optionsEnded || argument == u'-' || !argument.startsWith(u'-') || negativeAmount) {
            options.positional << argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        // "--name=value" as well as "--name value".
        QString inlineValue;
        bool hasInlineValue = false;
        if (argument.startsWith(QStringLiteral("--"))) {
            // Cut at the first '=', so "--output=a=b.csv" gives the name "--output" and the value
            // "a=b.csv"; short options are not cut.
            const qsizetype equals = argument.indexOf(u'=');
            if (equals > 0) {
                inlineValue = argument.mid(equals + 1);
                argument = argument.left(equals);
                hasInlineValue = true;
            }
        }
        // The separate form takes the next argument whatever it looks like, which lets "--batch -"
        // through, and moves the loop's own index past it so that it is not read again.
        const auto value = [&](QString *into) {
            if (hasInlineValue) {
                *into = inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size()) {
                *error = wording::cliMissingValueText(argument);
                return false;
            }
            *into = arguments.at(++i);
            return true;
        };
        bool ok = true;
        if (argument == QStringLiteral("--explain")) {
            ok = setMode(choice, Mode::Explain, argument, error);
        } else if (argument == QStringLiteral("--json")) {
            ok = setMode(choice, Mode::Json, argument, error);
        } else if (argument == QStringLiteral("--list")) {
            ok = setMode(choice, Mode::List, argument, error);
        } else if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            // Help and version return at once: later arguments go unread and the checks after the
            // loop are skipped, though an error earlier on the line has already ended the parse.
            options.mode = Mode::Help;
            return options;
        } else if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version")) {
            options.mode = Mode::Version;
            return options;
        } else if (argument == QStringLiteral("--batch")) {
            // The && keeps value() from running after a conflict, so a missing-value sentence
            // cannot replace the conflict's.
            ok = setMode(choice, Mode::Batch, argument, error) && value(&options.batchFile);
        } else if (argument == QStringLiteral("--estimate")) {
            options.estimate = true;
        } else if (const auto amount = estimateAmountOption(options, argument)) {
            // emplace() marks the option as given, and value() then fills the string in place.
            ok = value(&amount->emplace());
        } else if (argument == QStringLiteral("--type")) {
            ok = value(&options.defaultType);
        } else if (argument == QStringLiteral("-o") || argument == QStringLiteral("--output")) {
            ok = value(&options.output);
        } else if (argument == QStringLiteral("--format")) {
            QString format;
            ok = value(&format);
            if (ok) {
                // Tsv is also the default, so `format` alone could not show that "--format tsv"
                // was written.
                options.formatGiven = true;
                if (format == QStringLiteral("tsv"))
                    options.format = Format::Tsv;
                else if (format == QStringLiteral("csv"))
                    options.format = Format::Csv;
                else if (format == QStringLiteral("jsonl"))
                    options.format = Format::Jsonl;
                else if (format == QStringLiteral("fee"))
                    options.format = Format::Fee;
                else {
                    *error = wording::cliUnknownFormatText(format);
                    ok = false;
                }
            }
        } else {
            *error = wording::cliUnknownOptionText(argument);
            ok = false;
        }
        if (!ok)
            return options;
    }
    options.mode = choice.mode;
    if (!checkEstimateOptions(options, choice.option, error))
        return options;
    // Batch returns before the check on batch-only options, since --type, --format and -o belong
    // to it.
    if (options.mode == Mode::Batch) {
        if (!options.positional.isEmpty())
            *error = wording::cliBatchArgumentsText();
        return options;
    }
    // The batch's own options mean nothing for one case.
    const QString batchOption = !options.defaultType.isEmpty() ? QStringLiteral("--type")
                                : options.formatGiven          ? QStringLiteral("--format")
                                : !options.output.isEmpty()    ? QStringLiteral("-o")
                                                               : QString();
    // One option is named even when several were given: with --format and -o it is --format.
    if (!batchOption.isEmpty()) {
        *error = wording::cliBatchOnlyOptionText(batchOption);
        return options;
    }
    if (options.mode == Mode::List) {
        if (!options.positional.isEmpty())
            *error = wording::cliTooManyArgumentsText(options.positional.first());
        return options;
    }
    // A type without an amount passes; runCase then hands the amount on as an empty string.
    if (options.positional.isEmpty())
        *error = wording::cliMissingTypeText();
    else if (options.positional.size() > 2)
        *error = wording::cliTooManyArgumentsText(options.positional.at(2));
    return options;
}

}  // namespace cli
