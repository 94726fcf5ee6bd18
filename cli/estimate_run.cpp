/*
 * Runs one estimate from the command line: the case type and amounts are read into an input, the
 * fees library computes it, and the result goes out as JSON or as the lines of a sheet. Reading
 * stops at the first argument that cannot be used, with a sentence on standard error and nothing
 * on standard output. An unusable case type gives the usage status, an unusable amount the refused
 * one. Output is handed to the shared buffered writer, so a successful status here does not yet
 * mean that the last bytes were written.
 */
#include "estimate_run.h"

#include "console.h"
#include "fees/estimate.h"
#include "resources/maker_texts.h"
#include "sheets/amount_cell.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/case_type_reading.h"
#include "wording/batch_text.h"
#include "wording/case_types.h"
#include "wording/cli_text.h"
#include "wording/estimate_text.h"
#include "wording/sheet_lines.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {
namespace {

// Used both for a line's own `line` key and in a total's `parts`, so a reader of the JSON can
// match a total to the lines it adds up.
QString lineKey(fees::EstimateLineKind kind)
{
    switch (kind) {
    case fees::EstimateLineKind::FirstInstance: return QStringLiteral("firstInstance");
    case fees::EstimateLineKind::Mediation: return QStringLiteral("mediation");
    case fees::EstimateLineKind::SimpleProcedure: return QStringLiteral("simpleProcedure");
    case fees::EstimateLineKind::Preservation: return QStringLiteral("preservation");
    case fees::EstimateLineKind::Appeal: return QStringLiteral("appeal");
    case fees::EstimateLineKind::Execution: return QStringLiteral("execution");
    case fees::EstimateLineKind::AgencyFee: return QStringLiteral("agencyFee");
    }
    return {};
}

QString pathKey(fees::EstimatePath path)
{
    switch (path) {
    case fees::EstimatePath::Judgment: return QStringLiteral("judgment");
    case fees::EstimatePath::Mediation: return QStringLiteral("mediation");
    case fees::EstimatePath::Appeal: return QStringLiteral("appeal");
    case fees::EstimatePath::Execution: return QStringLiteral("execution");
    }
    return {};
}

// A missing text becomes an explicit null, so the key stays in the object and its readers find the
// same keys in every case.
QJsonValue optionalText(const std::optional<std::string> &text)
{
    return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonObject estimateObject(const fees::Estimate &estimate)
{
    QJsonArray lines;
    for (const fees::EstimateLine &line : estimate.lines) {
        // Qt's objects keep their keys sorted, so the order written here is not the order in the
        // output. `range` is true where the two ends differ; with one fee, `feeLow` and `feeHigh`
        // hold the same text.
        lines.append(QJsonObject{
            {QStringLiteral("line"), lineKey(line.kind)},
            {QStringLiteral("name"), wording::estimateLineName(line.kind)},
            {QStringLiteral("article"), wording::estimateCitationText(line)},
            {QStringLiteral("amount"), optionalText(line.amount)},
            {QStringLiteral("fee"), wording::estimateFeeText(line.fee)},
            {QStringLiteral("range"), !(line.fee.low == line.fee.high)},
            {QStringLiteral("feeLow"), sheets::exactText(line.fee.low)},
            {QStringLiteral("feeHigh"), sheets::exactText(line.fee.high)},
            {QStringLiteral("text"), wording::estimateLineSentence(line)},
        });
    }
    QJsonArray totals;
    for (const fees::EstimateTotal &total : estimate.totals) {
        QJsonArray parts;
        for (fees::EstimateLineKind kind : total.parts)
            parts.append(lineKey(kind));
        totals.append(QJsonObject{
            {QStringLiteral("path"), pathKey(total.path)},
            {QStringLiteral("name"), wording::estimatePathName(total.path)},
            {QStringLiteral("parts"), parts},
            {QStringLiteral("fee"), wording::estimateFeeText(total.fee)},
            {QStringLiteral("range"), total.range},
            {QStringLiteral("feeLow"), sheets::exactText(total.fee.low)},
            {QStringLiteral("feeHigh"), sheets::exactText(total.fee.high)},
            {QStringLiteral("uppercase"), optionalText(total.uppercase)},
        });
    }
    QJsonArray notes;
    for (const QString &note : {wording::advancePaymentSentence(), wording::feeBurdenSentence()})
        notes.append(note);
    // The third note is added only where the estimate has a mediation line; the two before it are
    // always there.
    if (estimate.Line(fees::EstimateLineKind::Mediation))
        notes.append(wording::halvingsApartSentence());
    return QJsonObject{
        {QStringLiteral("estimate"), wording::estimateTitle()},
        {QStringLiteral("caseType"), wording::caseTypeText(wording::caseTypeOf(estimate.type))},
        {QStringLiteral("amount"), optionalText(estimate.amount)},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("totals"), totals},
        {QStringLiteral("notes"), notes},
    };
}

// An amount argument as the batch reader reads a cell; the refusal is the
// batch's sentence for the same cell.
bool readAmount(const QString &argument, std::optional<std::string> *into, QString *refusal)
{
    const sheets::AmountCell cell = sheets::readAmountCell(argument);
    // On success only `into` is set, on a refusal only `refusal`; the other is left as it was.
    if (cell.ok()) {
        *into = cell.decimal.toStdString();
        return true;
    }
    // A row made up just to get the sentence: it carries the kind of refusal, its reason and the
    // text as typed.
    sheets::RowResult row;
    row.refusal = sheets::RowRefusal::Amount;
    row.amountRefusal = cell.refusal;
    row.input = argument;
    *refusal = sheets::noteText(row);
    return false;
}

}  // namespace

int runEstimate(const Options &options)
{
    const QString typeCell = options.positional.value(0);
    const sheets::TypeReading reading = sheets::readCaseType(typeCell);
    // Three readings end without a case: an unknown type, an ambiguous one, and one that carries
    // no type. A type that was read can still be turned down by civilCaseOf.
    const std::optional<fees::CivilCase> civil =
        reading.match == sheets::TypeMatch::Unknown || reading.match == sheets::TypeMatch::Ambiguous || !reading.type
            ? std::nullopt
            : wording::civilCaseOf(*reading.type);
    if (!civil) {
        writeErr(wording::cliEstimateCivilOnlyText(typeCell.trimmed()) + u'\n' + wording::cliSeeHelpText(programName())
                 + u'\n');
        return kExitUsage;
    }
    fees::EstimateInput input;
    input.type = *civil;
    QString refusal;
    // A missing argument reads as an empty string here, so leaving the amount out and giving only
    // blanks come to the same.
    const QString amount = options.positional.value(1);
    if (amount.trimmed().isEmpty()) {
        // A property case is nothing without its amount; the others may have none.
        if (*civil == fees::CivilCase::Property) {
            writeErr(wording::emptyAmountText() + u'\n');
            return kExitRefused;
        }
    } else if (!readAmount(amount, &input.amount, &refusal)) {
        writeErr(refusal + u'\n');
        return kExitRefused;
    }
    // Each pair holds references, so the loop below writes straight into `input`. The order also
    // decides which refusal is reported when several amounts are bad: --preserve comes first.
    const struct {
        const std::optional<QString> &given;
        fees::OptionalAmount &into;
    } optionals[] = {{options.preserve, input.preserve}, {options.appeal, input.appeal}, {options.execute, input.execute}};
    for (const auto &optional : optionals) {
        if (!optional.given)
            continue;
        // Set before the amount is looked at, since the option alone asks for the line: `--appeal
        // ''` leaves `included` true with no amount, while `--appeal 5000` sets both.
        optional.into.included = true;
        // Given empty: the amount in dispute.
        if (optional.given->trimmed().isEmpty())
            continue;
        if (!readAmount(*optional.given, &optional.into.amount, &refusal)) {
            writeErr(refusal + u'\n');
            return kExitRefused;
        }
    }
    const fees::Estimate estimate = fees::EstimateLawsuit(input);
    // checkEstimateOptions lets --estimate through only with the Fee and Json modes, so what is
    // not Json here is the text.
    if (options.mode == Mode::Json) {
        // Qt's indented form already ends with a line end, so none is added, unlike the joined
        // lines below.
        writeOutBytes(QJsonDocument(estimateObject(estimate)).toJson(QJsonDocument::Indented));
        return kExitComputed;
    }
    // The sheet the estimate window prints, line by line.
    const QStringList lines =
        explain::sheetLines(wording::estimateBlocks(estimate), wording::estimateSheetWords(estimate),
                            QDateTime::currentDateTime(), QString::fromUtf8(maker::kRightsNoticeWithUrl));
    writeOut(lines.join(u'\n') + u'\n');
    return kExitComputed;
}

}  // namespace cli
