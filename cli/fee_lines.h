#pragma once

#include "wording/case_types.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace cli {

// A batch's fees, one a line, as `--format fee` writes them: the fee as the
// window writes it, or an empty line for a refused row, whose reason (with
// its line number) is in `reasons`.
struct FeeLines {
    QByteArray fees;
    QString reasons;
    bool refused = false;
};

// Where the line-by-line reading stands between two parts of a long text.
struct FeeLineState {
    int line = 0;               // lines read so far
    bool first = true;          // no line with text yet: the first may be the column's title
    int unitPower = 0;          // 4 under a title that names 万元
    int blanksAbove = 0;        // blank lines above the first line with text
    std::optional<bool> utf8;   // known once a line is not ASCII
};

// The fees of a single column of amounts, one a line, read line by line:
// what scripts pipe in, often by the million. A line of plain digits goes
// straight to the window's fee function; any other line (a header, a
// grouped or marked amount, a refusal) is read and computed as the batch
// reader would. Empty when the text is not such a column (it has quotes or
// separators, lone carriage returns, a type column's title, or is not
// UTF-8): the whole batch reader takes it then, with the same result. A
// blank line gives a blank line, so that the fees line up with the amounts
// below the title. With `state`, `bytes` is one part of a text cut at line
// ends, read on from where `state` stands.
std::optional<FeeLines> feeLines(const QByteArray &bytes, wording::CaseType defaultType,
                                 FeeLineState *state = nullptr);

}  // namespace cli
