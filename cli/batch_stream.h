#pragma once

#include "fee_lines.h"
#include "sheets/batch_input.h"
#include "sheets/batch_row.h"
#include "wording/case_types.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace cli {

// Where the rows of a batch go, as they are computed.
struct BatchSink {
    // Each row, in order, with its explanation where `explained` asks for
    // it and the row was computed (null otherwise).
    std::function<bool(const sheets::RowResult &row, const fees::Explanation *explanation)> row;
    // The writer shows each row's explanation (JSON Lines): it is kept from
    // the row's computation rather than computed again.
    bool explained = false;
    // A writer of a line a row may give `line` and `lines` instead of
    // `row`: the rows of a part are then computed and made into their lines
    // side by side on the machine's cores, `line` getting each row, its
    // explanation (as `row` does) and its number from 1, and `lines` then
    // gets the part's lines in order.
    std::function<QByteArray(const sheets::RowResult &row, const fees::Explanation *explanation, int index)> line;
    std::function<bool(QByteArrayView lines)> lines;
    // `--format fee` only: fees already written one a line by the
    // line-by-line reading, blank lines included.
    std::function<bool(QByteArrayView fees)> fees;
    // The first line whose row is the first output line: the one below the
    // header, or 1.
    std::function<void(int line)> firstLine;
};

// A batch read and computed part by part as it comes, so that memory does
// not grow with the number of rows and the first rows are written before
// the last are read. The first part (64 KiB of whole lines, or all of a
// shorter text) decides what the whole text would decide: the encoding
// (once a line is not ASCII), the separator and the columns. A later line
// that contradicts them stops the reading with the line and byte, since
// rows already written cannot be taken back.
class BatchStream {
public:
    BatchStream(QIODevice &input, const QString &name, wording::CaseType defaultType);

    // Reads to the end, handing every row to `sink`. False where the input
    // could not be read on (failure() says why) or the sink refused a row.
    bool run(const BatchSink &sink);
    QString failure() const { return failure_; }
    // Refusal sentences with their line numbers, gathered since the last call.
    QString takeReasons();
    bool refused() const { return refused_; }
    // Lines of the input read so far.
    int lines() const { return lines_; }

private:
    std::optional<QByteArray> nextBlock();
    bool takeBlock(const QByteArray &block, const BatchSink &sink);
    bool takeRows(const QList<sheets::BatchRow> &rows, const BatchSink &sink);
    std::optional<QString> decoded(const QByteArray &block);

    QIODevice &input_;
    QString name_;
    wording::CaseType defaultType_;
    QByteArray pending_;
    bool ended_ = false;
    bool fastPath_ = true;
    FeeLineState feeState_;
    bool layoutKnown_ = false;
    sheets::BatchLayout layout_;
    QChar separator_;
    QString encoding_;  // empty while every line is ASCII
    int lines_ = 0;
    int rows_ = 0;  // rows handed to the sink
    QByteArray joined_;  // a part's lines, in order
    bool refused_ = false;
    QString reasons_;
    QString failure_;
};

}  // namespace cli
