#pragma once

#include "sheets/batch_row.h"

#include <QByteArray>
#include <QJsonObject>

namespace cli {

// One computed case as the --json object and a JSON Lines record have it;
// the keys are documented in quorvel-fees(1) and checked against
// quorvel-fees.schema.json.
QJsonObject caseObject(const sheets::RowResult &row, const fees::Explanation *explanation = nullptr);

// One row of a batch as a JSON Lines record, without its line end: its
// line and 说明, and either the case's keys or, for a refused row, the
// reason. The bytes are those Qt's compact JSON gives the same object.
QByteArray batchRowJson(const sheets::RowResult &row, const fees::Explanation *explanation = nullptr);

}  // namespace cli
