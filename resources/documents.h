#pragma once

// The fee documents compiled into the program, as rich text in code page 936.
namespace resources {

// The national 诉讼费用交纳办法, shown by the court fee window.
inline constexpr char kLitigationFeeMeasures[] = ":/documents/litigation_fee_measures.rtf";
// The provincial temporary standard for lawyer service fees, shown by the agency fee window.
inline constexpr char kLawyerFeeStandard[] = ":/documents/lawyer_fee_standard.rtf";

}  // namespace resources
