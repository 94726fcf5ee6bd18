#pragma once

#include "fees/citation.h"
#include "fees/fee_explanation.h"

#include <optional>
#include <string>
#include <vector>

namespace fees {

// The case types of the court window's civil list, in its order: the cases
// a whole-lawsuit estimate is made for.
enum class CivilCase {
    Property,
    NonProperty,
    Divorce,
    PersonalityRights,
    IntellectualProperty,
    LabourDispute,
    JurisdictionObjection,
};

// Whether the first-instance fee of `type` reads the amount in dispute; the
// per-case fees do not.
bool ReadsDisputeAmount(CivilCase type);

// An amount the estimate may take besides the amount in dispute: left out,
// or taken, as given or (none given) the amount in dispute.
struct OptionalAmount {
    bool included = false;
    std::optional<std::string> amount;  // plain decimal digits ("1000000")
};

struct EstimateInput {
    CivilCase type = CivilCase::Property;
    // The amount in dispute in plain decimal digits; none where no amount is
    // given (a divorce without property, an intellectual property case without
    // an amount, the per-case fees).
    std::optional<std::string> amount;
    OptionalAmount preserve;  // 财产保全
    OptionalAmount appeal;    // 不服一审判决部分
    OptionalAmount execute;   // 申请执行
    // The ways the case may end at first instance that get a total.
    bool judgment = true;
    bool mediation = true;
};

enum class EstimateLineKind {
    FirstInstance,    // 一审案件受理费, 第十三条
    Mediation,        // half of it, 第十五条
    SimpleProcedure,  // half of it, 第十六条
    Preservation,     // 财产保全申请费, 第十四条第（二）项
    Appeal,           // 二审案件受理费, 第十七条
    Execution,        // 申请执行费, 第十四条第（一）项, paid after execution
    AgencyFee,        // 律师代理费, the lawyer fee standard's limits
};

struct EstimateLine {
    EstimateLineKind kind = EstimateLineKind::FirstInstance;
    Citation citation;  // the article the line rests on
    // The amount the line is computed on; none where its calculator reads none.
    std::optional<std::string> amount;
    // The calculator's explanation of the line: for the halves, that of the
    // first-instance fee, which states them.
    Explanation explanation;
    ExactRange fee;  // for the agency fee: low is the lower limit, high the upper
    bool range = false;
};

enum class EstimatePath {
    Judgment,     // 一审判决结案
    Mediation,    // 调解或撤诉结案
    Appeal,       // 一审判决后上诉
    Execution,    // 判决（或二审）后申请执行
};

struct EstimateTotal {
    EstimatePath path = EstimatePath::Judgment;
    std::vector<EstimateLineKind> parts;  // the lines added up, in sheet order
    ExactRange fee;
    bool range = false;
    std::optional<std::string> uppercase;  // 中文大写; none where it cannot be written
};

struct Estimate {
    CivilCase type = CivilCase::Property;
    std::optional<std::string> amount;  // the amount in dispute taken; none where not read
    std::vector<EstimateLine> lines;    // in sheet order
    std::vector<EstimateTotal> totals;  // court fees only; the lawyer's fee is no court fee

    const EstimateLine* Line(EstimateLineKind kind) const;
};

// Every fee of one lawsuit from one amount: each line from its calculator's
// own computation and explanation, the halves as that explanation states
// them, and each path's total of the court fees added up exactly.
Estimate EstimateLawsuit(const EstimateInput& input);

}  // namespace fees
