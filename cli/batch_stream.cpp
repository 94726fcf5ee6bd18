#include "batch_stream.h"

#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "wording/batch_text.h"
#include "wording/cli_text.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace cli {
namespace {

// Threads that compute a part's rows side by side, at most, and the rows
// a thread takes at a time.
constexpr qsizetype kMostRuns = 8;
constexpr qsizetype kSlice = 64;

// A part of the input: enough lines for the first part to show the text's
// encoding, separator and columns, and small enough to stay in memory.
constexpr qsizetype kBlock = 64 * 1024;

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The lines a part holds: each line end (CRLF, LF or a lone CR) and a last
// line without one.
int lineCount(QByteArrayView bytes)
{
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    return lines;
}

// Where `bytes` stop being UTF-8: the offset of the first byte that no
// UTF-8 sequence accounts for, or -1.
qsizetype firstNonUtf8(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = data[i];
        int length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                                                                 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        if (length == 0 || i + length > n)
            return i;
        for (int k = 1; k < length; ++k) {
            const unsigned char t = data[i + k];
            bool ok = (t & 0xC0) == 0x80;
            if (k == 1 && c == 0xE0) ok = ok && t >= 0xA0;
            if (k == 1 && c == 0xED) ok = ok && t <= 0x9F;
            if (k == 1 && c == 0xF0) ok = ok && t >= 0x90;
            if (k == 1 && c == 0xF4) ok = ok && t <= 0x8F;
            if (!ok)
                return i + k;
        }
        i += length;
    }
    return -1;
}

// The line (from 1) and the byte in it (from 1) of `offset` in a part
// whose first line is `firstLine`.
std::pair<qint64, qint64> lineAndByte(QByteArrayView bytes, qsizetype offset, int firstLine)
{
    const QByteArrayView before = bytes.first(offset);
    const int lines = lineCount(before);
    const bool atLineStart = before.isEmpty() || before.back() == '\n' || before.back() == '\r';
    qsizetype start = offset;
    while (start > 0 && bytes[start - 1] != '\n' && bytes[start - 1] != '\r')
        --start;
    return {qint64(firstLine) + lines - (atLineStart ? 0 : 1), qint64(offset - start) + 1};
}

}  // namespace

BatchStream::BatchStream(QIODevice &input, const QString &name, wording::CaseType defaultType)
    : input_(input), name_(name), defaultType_(defaultType)
{
}

QString BatchStream::takeReasons() { return std::exchange(reasons_, QString()); }

// The next part of whole lines, cut where no quoted field is open; empty at
// the end, nothing where the input could not be read.
std::optional<QByteArray> BatchStream::nextBlock()
{
    qsizetype scanned = 0;
    bool quoted = false;
    qsizetype cut = 0;
    for (;;) {
        for (; scanned < pending_.size(); ++scanned) {
            const char c = pending_[scanned];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '\n')
                cut = scanned + 1;
            else if (!quoted && c == '\r' && scanned + 1 < pending_.size() && pending_[scanned + 1] != '\n')
                cut = scanned + 1;
        }
        if (ended_ || (pending_.size() >= kBlock && cut > 0))
            break;
        const qsizetype had = pending_.size();
        pending_.resize(had + kBlock);
        const qint64 got = input_.read(pending_.data() + had, kBlock);
        pending_.resize(had + qsizetype(std::max<qint64>(got, 0)));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            ended_ = true;
    }
    if (ended_)
        cut = pending_.size();
    QByteArray block = pending_.left(cut);
    pending_.remove(0, cut);
    return block;
}

std::optional<QString> BatchStream::decoded(const QByteArray &block)
{
    const bool first = lines_ == 0;
    const QByteArrayView bom(sheets::kUtf8ByteOrderMark);
    const bool marked = first && block.startsWith(bom);
    if (marked)
        encoding_ = QStringLiteral("UTF-8");
    const QByteArray bytes = marked ? block.mid(bom.size()) : block;
    if (encoding_.isEmpty()) {
        if (isAscii(bytes))
            return QString::fromLatin1(bytes);
        sheets::DecodedText text = sheets::decodeSpreadsheetText(bytes);
        if (!text.ok()) {
            failure_ = wording::cliUnreadableFileText(
                name_, wording::undecodableReason(text.failedEncoding, text.line + lines_, text.byte,
                                                  wording::shownByte(text.value)));
            return std::nullopt;
        }
        encoding_ = text.encoding;
        return std::move(text.text);
    }
    if (encoding_ == QStringLiteral("UTF-8")) {
        const qsizetype bad = firstNonUtf8(bytes);
        if (bad >= 0) {
            const auto [line, byte] = lineAndByte(bytes, bad, lines_ + 1);
            failure_ = wording::cliEncodingChangedText(name_, line, byte, static_cast<unsigned char>(bytes[bad]),
                                                       encoding_);
            return std::nullopt;
        }
        return QString::fromUtf8(bytes);
    }
    // Bytes the C library's GB18030 converter reads as the rest did.
    QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
    QString text = gb18030.decode(bytes);
    if (gb18030.isValid() && !gb18030.hasError())
        return text;
    sheets::DecodedText whole = sheets::decodeSpreadsheetText(bytes);
    if (whole.ok() && whole.encoding == encoding_)
        return std::move(whole.text);
    failure_ = wording::cliUnreadableFileText(
        name_, wording::undecodableReason(encoding_, whole.line + lines_, whole.byte, wording::shownByte(whole.value)));
    return std::nullopt;
}

bool BatchStream::takeBlock(const QByteArray &block, const BatchSink &sink)
{
    const std::optional<QString> text = decoded(block);
    if (!text)
        return false;
    const int offset = lines_;
    QList<sheets::BatchRow> rows;
    if (!layoutKnown_) {
        separator_ = sheets::chooseSeparator(*text);
        QList<sheets::Record> records = sheets::parseDelimited(*text, separator_);
        for (sheets::Record &record : records)
            record.line += offset;
        sheets::BatchInput input = sheets::readBatch(records, separator_);
        for (const sheets::Record &record : records) {
            if (record.fields.join(QString()).trimmed().isEmpty())
                continue;
            layoutKnown_ = true;
            if (sink.firstLine)
                sink.firstLine(input.layout.header ? record.line + 1 : offset + 1);
            break;
        }
        layout_ = input.layout;
        rows = std::move(input.rows);
    } else {
        if (separator_ != u'\t') {
            if (const char *tab = static_cast<const char *>(std::memchr(block.constData(), '\t', size_t(block.size())))) {
                const auto [line, byte] = lineAndByte(block, tab - block.constData(), offset + 1);
                failure_ = wording::cliSeparatorChangedText(name_, line, byte);
                return false;
            }
        }
        rows = sheets::batchRows(*text, offset, layout_, separator_);
    }
    return takeRows(rows, sink);
}

bool BatchStream::takeRows(const QList<sheets::BatchRow> &rows, const BatchSink &sink)
{
    // One row computed, its explanation kept where the sink shows it; its
    // refusal sentence, empty for a computed row.
    const auto compute = [&](const sheets::BatchRow &input, fees::Explanation &explanation, QString &refusal) {
        sheets::RowResult row =
            sheets::computeRow(input, defaultType_, layout_.unitPower, sink.explained ? &explanation : nullptr);
        if (!row.computed())
            refusal = wording::refusedLineText(row.line, sheets::noteText(row));
        return row;
    };
    const auto shown = [&](const sheets::RowResult &row, const fees::Explanation &explanation) {
        return sink.explained && row.computed() ? &explanation : nullptr;
    };
    const auto noteRefusal = [&](const QString &refusal) {
        if (refusal.isEmpty())
            return;
        refused_ = true;
        reasons_ += refusal + u'\n';
    };
    if (!sink.line) {
        fees::Explanation explanation;
        for (const sheets::BatchRow &input : rows) {
            QString refusal;
            const sheets::RowResult row = compute(input, explanation, refusal);
            noteRefusal(refusal);
            ++rows_;
            if (!sink.row(row, shown(row, explanation)))
                return false;
        }
        return true;
    }
    // Each row's computation and line depend on that row alone: the
    // machine's cores take the part's rows a slice at a time (a refused row
    // costs far less than a computed one, so fixed halves would leave a
    // core idle), and the lines and refusals are put together in the rows'
    // order.
    const qsizetype count = rows.size();
    std::vector<QByteArray> lines(static_cast<size_t>(count));
    std::vector<QString> refusals(static_cast<size_t>(count));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        fees::Explanation explanation;
        for (qsizetype first; (first = next.fetch_add(kSlice)) < count;) {
            for (qsizetype i = first, end = std::min(first + kSlice, count); i < end; ++i) {
                const sheets::RowResult row = compute(rows.at(i), explanation, refusals[size_t(i)]);
                lines[size_t(i)] = sink.line(row, shown(row, explanation), rows_ + int(i) + 1);
            }
        }
    };
    const qsizetype cores = std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, kMostRuns);
    std::vector<std::thread> helpers;
    for (qsizetype helper = 1; helper < std::min(cores, (count + kSlice - 1) / kSlice); ++helper) {
        // Under a memory or thread limit a helper may not start: the
        // threads that did start, this one at least, take its slices.
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();

    // One buffer for the part's lines, sized once and kept for the next
    // part: growing it line by line copied it again and again, and a fresh
    // one faulted in new pages every part.
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size();
    joined_.resize(0);
    joined_.reserve(size);
    for (qsizetype i = 0; i < count; ++i) {
        joined_.append(lines[size_t(i)]);
        noteRefusal(refusals[size_t(i)]);
    }
    rows_ += int(count);
    return sink.lines(joined_);
}

bool BatchStream::run(const BatchSink &sink)
{
    fastPath_ = bool(sink.fees);
    bool afterFastBlock = false;
    for (;;) {
        const std::optional<QByteArray> block = nextBlock();
        if (!block) {
            failure_ = wording::cliUnreadableFileText(name_, input_.errorString());
            return false;
        }
        if (block->isEmpty())
            return true;
        if (fastPath_) {
            FeeLineState state = feeState_;
            if (const std::optional<FeeLines> lines = feeLines(*block, defaultType_, &state)) {
                feeState_ = state;
                lines_ = state.line;
                reasons_ += lines->reasons;
                refused_ = refused_ || lines->refused;
                if (!sink.fees(lines->fees))
                    return false;
                // Lines above the first with text wait for it to show whether it is a title.
                if (sink.firstLine)
                    sink.firstLine(lines_ + 1 - (feeState_.first ? feeState_.blanksAbove : 0));
                afterFastBlock = true;
                continue;
            }
            if (afterFastBlock) {
                // A later part the line-by-line reading leaves to the whole
                // reader: read as the single column it has been so far.
                layoutKnown_ = true;
                layout_ = sheets::BatchLayout();
                layout_.header = !feeState_.first;
                layout_.unitPower = feeState_.unitPower;
                separator_ = QChar();  // each line one cell
                if (feeState_.utf8)
                    encoding_ = *feeState_.utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GB18030");
                if (sink.firstLine)
                    sink.firstLine(lines_ + 1 - feeState_.blanksAbove);
                feeState_.blanksAbove = 0;  // the whole reader writes them now
                feeState_.first = false;
                afterFastBlock = false;
            } else if (feeState_.line == 0) {
                // The first part is no plain column: the whole reader reads it all.
                fastPath_ = false;
            }
        }
        if (!takeBlock(*block, sink))
            return false;
        lines_ += lineCount(*block);
        feeState_.line = lines_;
    }
}

}  // namespace cli
