#pragma once

namespace fees {

// Which end of a fee range.
enum class FeeEnd { Low, High };

// A fee held as a range: low and high are equal for a single fee. For the
// agency fee, low is the lower limit (代理费下限) and high the upper limit
// (代理费上限). The calculators hold doubles; the explanation holds exact
// amounts.
template <typename Amount>
struct Range {
    Amount low{};
    Amount high{};
};

using FeeRange = Range<double>;

}  // namespace fees
