#include "case_json.h"

#include "fees/citation.h"
#include "fees/fee_explanation.h"
#include "sheets/batch_table.h"
#include "wording/case_types.h"

#include <QJsonArray>

namespace cli {
namespace {

QString differenceKey(sheets::Difference difference)
{
    switch (difference) {
    case sheets::Difference::None: return QStringLiteral("none");
    case sheets::Difference::Rounding: return QStringLiteral("rounding");
    case sheets::Difference::HalfToEven: return QStringLiteral("halfToEven");
    case sheets::Difference::DoubleProduct: return QStringLiteral("doubleProduct");
    case sheets::Difference::Share: return QStringLiteral("share");
    case sheets::Difference::Other: return QStringLiteral("other");
    case sheets::Difference::Reading: return QStringLiteral("reading");
    }
    return {};
}

QString stepKindKey(fees::StepKind kind)
{
    switch (kind) {
    case fees::StepKind::PerCase: return QStringLiteral("perCase");
    case fees::StepKind::BandPart: return QStringLiteral("bandPart");
    case fees::StepKind::Share: return QStringLiteral("share");
    case fees::StepKind::Cap: return QStringLiteral("cap");
    case fees::StepKind::Reference: return QStringLiteral("reference");
    }
    return {};
}

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QJsonArray halvesArray(const fees::Explanation &explanation)
{
    QJsonArray halves;
    for (const fees::Halving &halving : explanation.halvings) {
        halves.append(QJsonObject{
            {QStringLiteral("article"), QString::fromStdString(fees::CitationText(halving.citation))},
            {QStringLiteral("low"), sheets::exactText(halving.fee.low)},
            {QStringLiteral("high"), sheets::exactText(halving.fee.high)},
        });
    }
    return halves;
}

QJsonArray stepsArray(const fees::Explanation &explanation)
{
    QJsonArray steps;
    for (const fees::Step &step : explanation.steps) {
        steps.append(QJsonObject{
            {QStringLiteral("kind"), stepKindKey(step.kind)},
            {QStringLiteral("citation"), QString::fromStdString(fees::CitationText(step.citation))},
            {QStringLiteral("article"), text(step.citation.article)},
            {QStringLiteral("item"), text(step.citation.item)},
            {QStringLiteral("rule"), text(step.rule)},
            {QStringLiteral("amount"), sheets::exactRangeText(step.amount)},
            {QStringLiteral("amountLow"), sheets::exactText(step.amount.low)},
            {QStringLiteral("amountHigh"), sheets::exactText(step.amount.high)},
        });
    }
    return steps;
}

}  // namespace

QJsonObject caseObject(const sheets::RowResult &row, const fees::Explanation *given)
{
    // The row's own explanation where its computation kept it.
    const fees::Explanation explanation = given ? fees::Explanation() : sheets::explainRow(row);
    const fees::Explanation &shown = given ? *given : explanation;
    return QJsonObject{
        {QStringLiteral("caseType"), wording::caseTypeText(row.type.value_or(wording::CaseType::Property))},
        {QStringLiteral("input"), row.input},
        {QStringLiteral("amount"), row.amountRead ? QJsonValue(row.amountUsed) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("fee"), row.feeText},
        {QStringLiteral("range"), row.range},
        {QStringLiteral("feeLow"), row.low},
        {QStringLiteral("feeHigh"), row.high},
        {QStringLiteral("exact"), sheets::exactRangeText(row.exact)},
        {QStringLiteral("exactLow"), sheets::exactText(row.exact.low)},
        {QStringLiteral("exactHigh"), sheets::exactText(row.exact.high)},
        {QStringLiteral("difference"), differenceKey(row.difference)},
        {QStringLiteral("halves"), halvesArray(shown)},
        {QStringLiteral("uppercase"), row.uppercase},
        {QStringLiteral("steps"), stepsArray(shown)},
        {QStringLiteral("note"), sheets::noteText(row)},
    };
}

QJsonObject batchRowObject(const sheets::RowResult &row, const fees::Explanation *explanation)
{
    QJsonObject object;
    if (row.computed()) {
        object = caseObject(row, explanation);
        object.insert(QStringLiteral("refusal"), QJsonValue::Null);
    } else {
        object.insert(QStringLiteral("caseType"), row.type ? QJsonValue(wording::caseTypeText(*row.type))
                                                           : QJsonValue(QJsonValue::Null));
        object.insert(QStringLiteral("input"), row.input);
        object.insert(QStringLiteral("refusal"), sheets::noteText(row));
    }
    object.insert(QStringLiteral("line"), row.line);
    object.insert(QStringLiteral("typeCell"), row.typeCell);
    object.insert(QStringLiteral("note"), sheets::noteText(row));
    return object;
}

}  // namespace cli
