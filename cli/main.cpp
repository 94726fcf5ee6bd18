// quorvel-fees: the calculators' fees on the command line.

#include "batch_run.h"
#include "console.h"
#include "estimate_run.h"
#include "options.h"
#include "single_case.h"
#include "wording/cli_text.h"

#include <QString>
#include <QStringList>

#include <csignal>

int main(int argc, char *argv[])
{
    // Arguments are taken as UTF-8, as Qt takes every local 8-bit text on
    // Unix; no QCoreApplication, which would warn on standard error under a
    // C locale.
    // Past a file-size limit a write fails with its own error, which is
    // said in Chinese, instead of the process being killed without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);

    QString error;
    const cli::Options options = cli::parseOptions(arguments, &error);
    if (!error.isEmpty()) {
        cli::writeErr(error + u'\n' + wording::cliSeeHelpText(cli::programName()) + u'\n');
        return cli::kExitUsage;
    }
    switch (options.mode) {
    case cli::Mode::Help:
        cli::writeOut(wording::cliHelpText(cli::programName()));
        return cli::finishedStatus(cli::kExitComputed);
    case cli::Mode::Version:
        cli::writeOut(wording::cliVersionText(cli::programName(), QStringLiteral(QUORVEL_VERSION)) + u'\n');
        return cli::finishedStatus(cli::kExitComputed);
    case cli::Mode::List: return cli::finishedStatus(cli::runList());
    case cli::Mode::Batch: return cli::runBatch(options);
    default: return cli::finishedStatus(options.estimate ? cli::runEstimate(options) : cli::runCase(options));
    }
}
