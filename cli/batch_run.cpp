#include "batch_run.h"

#include "batch_stream.h"
#include "case_json.h"
#include "console.h"
#include "workbook_module.h"
#include "sheets/atomic_file.h"
#include "sheets/batch_files.h"
#include "sheets/batch_workbook.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/case_type_reading.h"
#include "sheets/delimited_text.h"
#include "wording/cli_text.h"
#include "wording/file_text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace cli {
namespace {

// The batch's input, opened; a reason on standard error where it cannot be.
std::unique_ptr<QFile> openInput(const QString &path)
{
    auto file = std::make_unique<QFile>();
    if (path == QStringLiteral("-")) {
        if (!file->open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
            writeErr(wording::cliUnreadableFileText(path, file->errorString()) + u'\n');
            return nullptr;
        }
        return file;
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        writeErr(wording::cliIsDirectoryText(path) + u'\n');
        return nullptr;
    }
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QString reason = !info.exists()      ? wording::cliFileMissingReason()
                               : !info.isReadable() ? wording::cliNoReadPermissionReason()
                                                    : file->errorString();
        writeErr(wording::cliUnreadableFileText(path, reason) + u'\n');
        return nullptr;
    }
    return file;
}

// Where the output goes decides its form before --format does: a workbook
// for NAME.xlsx, the batch window's CSV for NAME.csv without --format.
// "-o -" is standard output.
enum class Target { StandardOutput, Text, Workbook, BatchCsv };

Target targetOf(const Options &options)
{
    if (options.output.isEmpty() || options.output == QStringLiteral("-"))
        return Target::StandardOutput;
    const QString suffix = QFileInfo(options.output).suffix().toLower();
    if (suffix == QStringLiteral("xlsx"))
        return Target::Workbook;
    if (suffix == QStringLiteral("csv") && !options.formatGiven)
        return Target::BatchCsv;
    return Target::Text;
}

// The rows a file holds at least: its lines with text outside quotes
// ended, less one for a header. A workbook too long for a sheet is refused
// from this count before anything is written; from a pipe, it is refused
// when its row past the limit comes, and nothing is left behind either.
qint64 rowsAtLeast(const QString &path)
{
    QFile file(path);
    if (path == QStringLiteral("-") || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return 0;
    qint64 records = 0;
    bool quoted = false, text = false;
    char buffer[1 << 16];
    for (qint64 got; (got = file.read(buffer, sizeof buffer)) > 0;) {
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == '\n' || c == '\r')) {
                records += text;
                text = false;
            } else if (c != ' ' && c != '\t' && c != ',' && c != ';') {
                text = true;
            }
        }
    }
    return std::max<qint64>(records + text - 1, 0);
}

// A batch written as text, a row at a time.
class TextRows {
public:
    TextRows(Output &out, Format format, bool toFile) : out_(out), format_(format)
    {
        // Standard output ends lines in LF; a CSV file keeps CSV's CRLF.
        lineEnd_ = toFile && format == Format::Csv ? u"\r\n" : u"\n";
    }

    bool begin()
    {
        if (format_ == Format::Tsv || format_ == Format::Csv)
            return out_.write(sheets::batchTitlesLine(separator(), lineEnd_));
        return true;
    }

    // `--format fee`: the fee as the window writes it, one a line; a
    // refused row's line is empty, and so is a blank input line's.
    bool feeRow(const sheets::RowResult &row)
    {
        if (!blankLinesTo(row.line))
            return false;
        nextLine_ = row.line + 1;
        return out_.write(row.computed() ? row.feeText.toUtf8() + '\n' : QByteArray("\n"));
    }

    // A row's line in TSV, CSV or JSON Lines, which depends on that row
    // alone: made beside the others' (BatchSink::line).
    QByteArray lineOf(const sheets::RowResult &row, const fees::Explanation *explanation, int index) const
    {
        if (format_ == Format::Jsonl)
            return batchRowJson(row, explanation) + '\n';
        return sheets::batchRowLine(row, index, separator(), lineEnd_);
    }
    // Lines made apart: a part's rows, or the fees of --format fee's
    // line-by-line reading.
    bool write(QByteArrayView lines) { return out_.write(lines); }
    void firstLine(int line) { nextLine_ = line; }
    // The blank lines at the end of the input.
    bool end(int lines) { return format_ != Format::Fee || blankLinesTo(lines + 1); }

private:
    QChar separator() const { return format_ == Format::Csv ? QChar(u',') : QChar(u'\t'); }
    bool blankLinesTo(int line)
    {
        if (line <= nextLine_)
            return true;
        const bool written = out_.write(QByteArray(line - nextLine_, '\n'));
        nextLine_ = line;
        return written;
    }

    Output &out_;
    Format format_;
    QStringView lineEnd_;
    int nextLine_ = 1;
};

// Refusal sentences go to standard error as they come, a block at a time.
void sayReasons(BatchStream &stream, bool all = false)
{
    static QString gathered;
    gathered += stream.takeReasons();
    if (!gathered.isEmpty() && (all || gathered.size() > 16 * 1024)) {
        writeErr(gathered);
        gathered.clear();
    }
}

// Streams the batch as text into `out`. False where the input stopped
// (`stopped` is set and the reason said) or a write failed.
bool streamText(BatchStream &stream, Output &out, const Options &options, bool toFile, bool *stopped)
{
    TextRows rows(out, options.format, toFile);
    BatchSink sink;
    sink.explained = options.format == Format::Jsonl;
    if (options.format == Format::Fee) {
        sink.row = [&](const sheets::RowResult &row, const fees::Explanation *) {
            sayReasons(stream);
            return rows.feeRow(row);
        };
    } else {
        sink.line = [&](const sheets::RowResult &row, const fees::Explanation *explanation, int index) {
            return rows.lineOf(row, explanation, index);
        };
        sink.lines = [&](QByteArrayView lines) {
            sayReasons(stream);
            return rows.write(lines);
        };
    }
    if (options.format == Format::Fee) {
        sink.fees = [&](QByteArrayView fees) {
            sayReasons(stream);
            return rows.write(fees);
        };
        sink.firstLine = [&](int line) { rows.firstLine(line); };
    }
    if (!rows.begin())
        return false;
    if (!stream.run(sink)) {
        if (!stream.failure().isEmpty()) {
            *stopped = true;
            return false;
        }
        return false;
    }
    return rows.end(stream.lines()) && out.flush();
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
    const std::unique_ptr<QFile> input = openInput(options.batchFile);
    if (!input)
        return kExitUsage;
    BatchStream stream(*input, options.batchFile, defaultType);

    bool stopped = false;  // the input could not be read on
    QString reason;
    bool written = false;
    switch (targetOf(options)) {
    case Target::StandardOutput:
        written = streamText(stream, standardOutput(), options, false, &stopped);
        if (!written && !stopped) {
            sayReasons(stream, true);
            finishStandardOutput();
            return kExitUsage;
        }
        if (written && !finishStandardOutput())
            return kExitUsage;
        break;
    case Target::Text:
        written = sheets::writeAtomically(
            options.output,
            [&](QIODevice &file) {
                Output out(file);
                return streamText(stream, out, options, true, &stopped);
            },
            &reason);
        break;
    case Target::BatchCsv:
        written = sheets::writeAtomically(
            options.output,
            [&](QIODevice &file) {
                Output out(file);
                BatchSink sink;
                sink.line = [](const sheets::RowResult &row, const fees::Explanation *, int index) {
                    return sheets::batchRowLine(row, index, u',', u"\r\n");
                };
                sink.lines = [&](QByteArrayView lines) {
                    sayReasons(stream);
                    return out.write(lines);
                };
                if (!out.write(QByteArrayView(sheets::kUtf8ByteOrderMark))
                    || !out.write(sheets::batchTitlesLine(u',', u"\r\n")))
                    return false;
                if (!stream.run(sink)) {
                    stopped = !stream.failure().isEmpty();
                    return false;
                }
                return out.flush();
            },
            &reason);
        break;
    case Target::Workbook:
        if (const qint64 rows = rowsAtLeast(options.batchFile); rows > sheets::kMaxWorkbookCases) {
            writeErr(wording::cliUnwritableFileText(
                         options.output, wording::fileFailureText(wording::FileFailure::TooManyRows))
                     + u'\n');
            return kExitUsage;
        }
        written = writeWorkbookThroughModule(
            options.output,
            [&](sheets::WorkbookRows &book) {
                // The totals row's exact sums, added up once as the rows go by.
                sheets::BatchTotals totals;
                BatchSink sink;
                sink.row = [&](const sheets::RowResult &row, const fees::Explanation *) {
                    sayReasons(stream);
                    sheets::addToTotals(totals, row);
                    return book.addRow(row);
                };
                if (!stream.run(sink)) {
                    stopped = !stream.failure().isEmpty();
                    return false;
                }
                book.setTotals(totals);
                return true;
            },
            &reason);
        break;
    }
    sayReasons(stream, true);
    if (stopped) {
        writeErr(stream.failure() + u'\n');
        return kExitUsage;
    }
    if (!written) {
        writeErr(wording::cliUnwritableFileText(options.output, reason) + u'\n');
        return kExitUsage;
    }
    return stream.refused() ? kExitRefused : kExitComputed;
}

}  // namespace cli
