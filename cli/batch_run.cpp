#include "batch_run.h"

#include "case_json.h"
#include "console.h"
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

bool write(const QList<sheets::RowResult> &rows, const Options &options)
{
    if (options.output.isEmpty()) {
        writeOutBytes(formatted(rows, options.format));
        return std::fflush(stdout) == 0;
    }
    QString reason;
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    bool written = false;
    if (suffix == QStringLiteral("xlsx")) {
        written = sheets::writeBatchWorkbook(rows, options.output, &reason);
    } else if (suffix == QStringLiteral("csv") && !options.formatGiven) {
        written = sheets::writeBatchCsv(rows, options.output, &reason);
    } else {
        QSaveFile file(options.output);
        written = file.open(QIODevice::WriteOnly) && file.write(formatted(rows, options.format)) >= 0 && file.commit();
        if (!written)
            reason = file.errorString();
    }
    if (!written)
        writeErr(wording::cliUnwritableFileText(options.output, reason) + u'\n');
    return written;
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
    const QString text = sheets::decodeSpreadsheetText(*bytes);
    const sheets::BatchInput input = sheets::readBatch(sheets::parseDelimited(text, sheets::detectSeparator(text)));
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
