#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

enum class Mode { Fee, Explain, Json, List, Batch, Help, Version };
enum class Format { Tsv, Csv, Jsonl, Fee };

struct Options {
    Mode mode = Mode::Fee;
    QStringList positional;  // case type and amount
    QString batchFile;       // "-" for standard input
    QString defaultType;     // --type; empty for 财产案件
    Format format = Format::Tsv;
    bool formatGiven = false;
    QString output;          // -o; empty for standard output
    // --estimate: the whole lawsuit's fees; --preserve, --appeal and
    // --execute add their lines (estimate_options.cpp checks them).
    bool estimate = false;
    std::optional<QString> preserve;
    std::optional<QString> appeal;
    std::optional<QString> execute;
};

// The command line, read; `error` receives a usage error's sentence.
Options parseOptions(const QStringList &arguments, QString *error);

}  // namespace cli
