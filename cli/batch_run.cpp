#include "batch_run.h"

#include "case_json.h"
#include "console.h"
#include "fee_lines.h"
#include "sheets/batch_files.h"
#include "sheets/batch_input.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/case_type_reading.h"
#include "sheets/delimited_text.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"
#include "wording/cli_text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace cli {
namespace {

std::optional<QByteArray> readInput(const QString &path)
{
    QFile file;
    if (path == QStringLiteral("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            writeErr(wording::cliUnreadableFileText(path, file.errorString()) + u'\n');
            return std::nullopt;
        }
        return file.readAll();
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        writeErr(wording::cliIsDirectoryText(path) + u'\n');
        return std::nullopt;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = !info.exists()      ? wording::cliFileMissingReason()
                               : !info.isReadable() ? wording::cliNoReadPermissionReason()
                                                    : file.errorString();
        writeErr(wording::cliUnreadableFileText(path, reason) + u'\n');
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        writeErr(wording::cliUnreadableFileText(path, file.errorString()) + u'\n');
        return std::nullopt;
    }
    return bytes;
}

QByteArray formatted(const QList<sheets::RowResult> &rows, Format format)
{
    switch (format) {
    case Format::Jsonl: {
        QByteArray lines;
        for (const sheets::RowResult &row : rows)
            lines += QJsonDocument(batchRowObject(row)).toJson(QJsonDocument::Compact) + '\n';
        return lines;
    }
    case Format::Csv: return sheets::delimitedText(sheets::tableTexts(rows), u',').toUtf8();
    case Format::Fee: {
        // The fee as the window writes it, one a line; a refused row's line is empty.
        QByteArray lines;
        for (const sheets::RowResult &row : rows)
            lines += row.computed() ? row.feeText.toUtf8() + '\n' : QByteArray("\n");
        return lines;
    }
    case Format::Tsv: break;
    }
    return sheets::delimitedText(sheets::tableTexts(rows), u'\t').toUtf8();
}

// Where the output goes decides its form before --format does: a workbook
// for NAME.xlsx, the batch window's CSV for NAME.csv without --format.
enum class Target { Text, Workbook, BatchCsv };

Target targetOf(const Options &options)
{
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    if (options.output.isEmpty())
        return Target::Text;
    if (suffix == QStringLiteral("xlsx"))
        return Target::Workbook;
    if (suffix == QStringLiteral("csv") && !options.formatGiven)
        return Target::BatchCsv;
    return Target::Text;
}

bool reportUnwritable(const Options &options, const QString &reason)
{
    writeErr(wording::cliUnwritableFileText(options.output, reason) + u'\n');
    return false;
}

bool writeText(const QByteArray &text, const Options &options)
{
    if (options.output.isEmpty()) {
        writeOutBytes(text);
        return std::fflush(stdout) == 0;
    }
    QSaveFile file(options.output);
    if (file.open(QIODevice::WriteOnly) && file.write(text) >= 0 && file.commit())
        return true;
    return reportUnwritable(options, file.errorString());
}

bool write(const QList<sheets::RowResult> &rows, const Options &options)
{
    QString reason;
    switch (targetOf(options)) {
    case Target::Workbook:
        return sheets::writeBatchWorkbook(rows, options.output, &reason) || reportUnwritable(options, reason);
    case Target::BatchCsv:
        return sheets::writeBatchCsv(rows, options.output, &reason) || reportUnwritable(options, reason);
    case Target::Text: break;
    }
    return writeText(formatted(rows, options.format), options);
}

}  // namespace

int runBatch(const Options &options)
{
    wording::CaseType defaultType = wording::CaseType::Property;
    if (!options.defaultType.isEmpty()) {
        const sheets::TypeReading reading = sheets::readCaseType(options.defaultType);
        if (!reading.type || reading.match == sheets::TypeMatch::Ambiguous
            || reading.match == sheets::TypeMatch::Unknown) {
            // The batch's own sentence for the type, about the option's value.
            sheets::RowResult row = sheets::computeRow({0, options.defaultType, {}}, defaultType, 0);
            writeErr(sheets::noteText(row) + u'\n' + wording::cliSeeHelpText(programName()) + u'\n');
            return kExitUsage;
        }
        defaultType = *reading.type;
    }
    const std::optional<QByteArray> bytes = readInput(options.batchFile);
    if (!bytes)
        return kExitUsage;
    if (options.format == Format::Fee && targetOf(options) == Target::Text) {
        if (const std::optional<FeeLines> lines = feeLines(*bytes, defaultType)) {
            if (!writeText(lines->fees, options))
                return kExitUsage;
            writeErr(lines->reasons);
            return lines->refused ? kExitRefused : kExitComputed;
        }
    }
    QString undecodable;
    const std::optional<sheets::BatchInput> read = sheets::readBatchBytes(*bytes, &undecodable);
    if (!read) {
        writeErr(wording::cliUnreadableFileText(options.batchFile, undecodable) + u'\n');
        return kExitUsage;
    }
    const sheets::BatchInput &input = *read;
    QList<sheets::RowResult> rows;
    rows.reserve(input.rows.size());
    bool refused = false;
    QString reasons;
    for (const sheets::BatchRow &batchRow : input.rows) {
        rows.append(sheets::computeRow(batchRow, defaultType, input.layout.unitPower));
        const sheets::RowResult &row = rows.constLast();
        if (!row.computed()) {
            refused = true;
            reasons += wording::refusedLineText(row.line, sheets::noteText(row)) + u'\n';
        }
    }
    if (!write(rows, options))
        return kExitUsage;
    writeErr(reasons);
    return refused ? kExitRefused : kExitComputed;
}

}  // namespace cli
