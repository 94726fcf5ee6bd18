#include "case_json.h"

#include "fees/citation.h"
#include "fees/fee_explanation.h"
#include "sheets/batch_table.h"
#include "wording/case_types.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace cli {
namespace {

const char *differenceKey(sheets::Difference difference)
{
    switch (difference) {
    case sheets::Difference::None: return "none";
    case sheets::Difference::Rounding: return "rounding";
    case sheets::Difference::HalfToEven: return "halfToEven";
    case sheets::Difference::DoubleProduct: return "doubleProduct";
    case sheets::Difference::Share: return "share";
    case sheets::Difference::Other: return "other";
    case sheets::Difference::Reading: return "reading";
    }
    return "";
}

const char *stepKindKey(fees::StepKind kind)
{
    switch (kind) {
    case fees::StepKind::PerCase: return "perCase";
    case fees::StepKind::BandPart: return "bandPart";
    case fees::StepKind::Share: return "share";
    case fees::StepKind::Cap: return "cap";
    case fees::StepKind::Reference: return "reference";
    }
    return "";
}

// Qt's compact JSON of one value, for the forms Qt decides in its own way.
QByteArray qtJson(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// A record written key by key with RapidJSON's streaming writer: a batch
// writes one per row, and building Qt's JSON objects for it cost four
// times the row's computation. The keys go in the order Qt's objects keep
// them (sorted), strings and numbers as Qt's compact JSON writes them, so
// that the bytes are the same.
class Record {
public:
    void key(const char *name) { writer_.Key(name); }
    void text(std::string_view utf8)
    {
        // Qt writes a control character as \u00xx in lower case, RapidJSON
        // in upper case: such a text, rare, is written by Qt. A quote or a
        // backslash RapidJSON escapes as Qt does. Any other text, nearly
        // every one, needs no escape: it is copied whole between quotes
        // rather than byte by byte through the writer's escaping.
        bool control = false;
        bool escaped = false;
        for (const char c : utf8) {
            control = control || static_cast<unsigned char>(c) < 0x20;
            escaped = escaped || c == '"' || c == '\\';
        }
        if (control) {
            raw(qtJson(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))));
        } else if (escaped) {
            writer_.String(utf8.data(), static_cast<rapidjson::SizeType>(utf8.size()));
        } else {
            // The writer puts the comma or colon before the value; the value
            // itself follows.
            writer_.RawValue("", 0, rapidjson::kStringType);
            char *at = buffer_.Push(utf8.size() + 2);
            at[0] = '"';
            std::memcpy(at + 1, utf8.data(), utf8.size());
            at[utf8.size() + 1] = '"';
        }
    }
    void text(const char *ascii) { text(std::string_view(ascii)); }
    void text(const std::string &utf8) { text(std::string_view(utf8)); }
    void text(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        this->text(std::string_view(utf8.constData(), size_t(utf8.size())));
    }
    void null() { writer_.Null(); }
    void boolean(bool value) { writer_.Bool(value); }
    void number(int value) { writer_.Int(value); }
    void number(double value)
    {
        // Qt keeps a whole double up to 2^53 as an integer and writes its
        // digits; any other it writes in its own shortest form.
        constexpr double kWholeLimit = 9007199254740992.0;
        if (value == std::trunc(value) && std::fabs(value) <= kWholeLimit && !(value == 0 && std::signbit(value)))
            writer_.Int64(static_cast<long long>(value));
        else
            raw(qtJson(value));
    }
    void startObject() { writer_.StartObject(); }
    void endObject() { writer_.EndObject(); }
    void startArray() { writer_.StartArray(); }
    void endArray() { writer_.EndArray(); }
    QByteArray bytes() const { return QByteArray(buffer_.GetString(), qsizetype(buffer_.GetSize())); }

private:
    void raw(const QByteArray &json) { writer_.RawValue(json.constData(), size_t(json.size()), rapidjson::kStringType); }

    // A computed row's record runs to some 3 KB: room for it from the start.
    rapidjson::StringBuffer buffer_{nullptr, 4096};
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

// A range's two ends under `highKey` and `lowKey`, after the whole range
// under `rangeKey` where one is given. Most ranges are one amount, whose
// text is then made once.
void writeEnds(Record &out, const char *rangeKey, const char *highKey, const char *lowKey,
               const fees::ExactRange &range)
{
    const bool one = range.low == range.high;
    // One amount's text is made once, in UTF-8; only a range has words
    // between its ends, which the sheets' sentence puts there.
    std::string whole;
    if (one)
        whole = sheets::exactUtf8(range.low);
    else if (rangeKey)
        whole = sheets::exactRangeText(range).toStdString();
    if (rangeKey) {
        out.key(rangeKey);
        out.text(whole);
    }
    out.key(highKey);
    if (one)
        out.text(whole);
    else
        out.text(sheets::exactUtf8(range.high));
    out.key(lowKey);
    if (one)
        out.text(whole);
    else
        out.text(sheets::exactUtf8(range.low));
}

void writeHalves(Record &out, const fees::Explanation &explanation)
{
    out.startArray();
    for (const fees::Halving &halving : explanation.halvings) {
        out.startObject();
        out.key("article");
        out.text(fees::CitationText(halving.citation));
        writeEnds(out, nullptr, "high", "low", halving.fee);
        out.endObject();
    }
    out.endArray();
}

void writeSteps(Record &out, const fees::Explanation &explanation)
{
    out.startArray();
    for (const fees::Step &step : explanation.steps) {
        out.startObject();
        writeEnds(out, "amount", "amountHigh", "amountLow", step.amount);
        out.key("article");
        out.text(step.citation.article);
        out.key("citation");
        out.text(fees::CitationText(step.citation));
        out.key("item");
        out.text(step.citation.item);
        out.key("kind");
        out.text(stepKindKey(step.kind));
        out.key("rule");
        out.text(step.rule);
        out.endObject();
    }
    out.endArray();
}

// A computed case's keys, in Qt's order, with a batch record's own keys
// (line, refusal, typeCell) in their places where `batch` is set.
void writeComputed(Record &out, const sheets::RowResult &row, const fees::Explanation &shown, bool batch)
{
    out.startObject();
    out.key("amount");
    if (row.amountRead)
        out.text(row.amountUsed);
    else
        out.null();
    out.key("caseType");
    out.text(wording::caseTypeText(row.type.value_or(wording::CaseType::Property)));
    out.key("difference");
    out.text(differenceKey(row.difference));
    writeEnds(out, "exact", "exactHigh", "exactLow", row.exact);
    out.key("fee");
    out.text(row.feeText);
    out.key("feeHigh");
    out.number(row.high);
    out.key("feeLow");
    out.number(row.low);
    out.key("halves");
    writeHalves(out, shown);
    out.key("input");
    out.text(row.input);
    if (batch) {
        out.key("line");
        out.number(row.line);
    }
    out.key("note");
    out.text(sheets::noteText(row));
    out.key("range");
    out.boolean(row.range);
    if (batch) {
        out.key("refusal");
        out.null();
    }
    out.key("steps");
    writeSteps(out, shown);
    if (batch) {
        out.key("typeCell");
        out.text(row.typeCell);
    }
    out.key("uppercase");
    out.text(row.uppercase);
    out.endObject();
}

// The row's own explanation where its computation kept it, else made here.
// No empty or optional explanation stands in for the kept one: the compiler
// fills its room, 9 KB, with zeros, which was a JSON Lines row's largest
// single cost.
void writeCase(Record &out, const sheets::RowResult &row, const fees::Explanation *given, bool batch)
{
    if (given)
        writeComputed(out, row, *given, batch);
    else
        writeComputed(out, row, sheets::explainRow(row), batch);
}

}  // namespace

QJsonObject caseObject(const sheets::RowResult &row, const fees::Explanation *explanation)
{
    // One description of the record: the --json object is the same bytes
    // read back, for Qt to indent.
    Record out;
    writeCase(out, row, explanation, false);
    return QJsonDocument::fromJson(out.bytes()).object();
}

QByteArray batchRowJson(const sheets::RowResult &row, const fees::Explanation *explanation)
{
    Record out;
    if (row.computed()) {
        writeCase(out, row, explanation, true);
        return out.bytes();
    }
    out.startObject();
    out.key("caseType");
    if (row.type)
        out.text(wording::caseTypeText(*row.type));
    else
        out.null();
    out.key("input");
    out.text(row.input);
    out.key("line");
    out.number(row.line);
    const QString note = sheets::noteText(row);
    out.key("note");
    out.text(note);
    out.key("refusal");
    out.text(note);
    out.key("typeCell");
    out.text(row.typeCell);
    out.endObject();
    return out.bytes();
}

}  // namespace cli
