/*
 * Computes one case by treating the two positional arguments as a row of a batch, so that a single
 * case gets its fee, refusals and notes from the same functions as a table. Results go to standard
 * output, refusals and notes to standard error, and the exit status tells a usage error from a
 * refused amount. The list of case types is written here too.
 */
#include "single_case.h"

#include "case_json.h"
#include "console.h"
#include "resources/maker_texts.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "wording/case_types.h"
#include "wording/cli_text.h"
#include "wording/explanation_text.h"
#include "wording/sheet_lines.h"

#include <QDateTime>
#include <QJsonDocument>

namespace cli {
namespace {

QString explanationText(const sheets::RowResult &row)
{
    // The sheet the batch window's explanation window shows for the same row.
    const sheets::RowExplanation explained = sheets::explainedRow(row);
    const QStringList lines = explain::sheetLines(explained.blocks, explained.words, QDateTime::currentDateTime(),
                                                  QString::fromUtf8(maker::kRightsNoticeWithUrl));
    return lines.join(u'\n') + u'\n';
}

}  // namespace

int runCase(const Options &options)
{
    const QString typeCell = options.positional.value(0);
    // parseOptions counts arguments without looking into them, so a type of blanks gets this far
    // and is refused before computeRow can apply its default type.
    if (typeCell.trimmed().isEmpty()) {
        writeErr(wording::cliMissingTypeText() + u'\n' + wording::cliSeeHelpText(programName()) + u'\n');
        return kExitUsage;
    }
    const sheets::BatchRow case_{1, typeCell, options.positional.value(1)};
    const sheets::RowResult row = sheets::computeRow(case_, wording::CaseType::Property, 0);
    // A type that cannot be settled counts as a usage error and points to the help; other refusals
    // give their reason alone and kExitRefused.
    if (row.refusal == sheets::RowRefusal::UnknownType || row.refusal == sheets::RowRefusal::AmbiguousType) {
        writeErr(sheets::noteText(row) + u'\n' + wording::cliSeeHelpText(programName()) + u'\n');
        return kExitUsage;
    }
    if (!row.computed()) {
        writeErr(sheets::noteText(row) + u'\n');
        return kExitRefused;
    }
    switch (options.mode) {
    case Mode::Explain: writeOut(explanationText(row)); break;
    case Mode::Json: writeOutBytes(QJsonDocument(caseObject(row)).toJson(QJsonDocument::Indented)); break;
    default:
        // The note below goes to standard error, so a script reading standard output gets the fee
        // line alone.
        writeOut(row.feeText + u'\n');
        // The fee alone would not say how the amount was taken.
        if (const QString note = sheets::inputNoteText(row); !note.isEmpty())
            writeErr(note + u'\n');
        break;
    }
    return kExitComputed;
}

int runList()
{
    QString list;
    for (const wording::CaseTypeEntry &entry : wording::caseTypes())
        list += entry.text + u'\n';
    writeOut(list);
    return kExitComputed;
}

}  // namespace cli
