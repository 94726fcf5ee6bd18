#pragma once

namespace fees {

// The nearest whole number to `value`; an exact half goes to the even
// neighbour (250.5 -> 250, 251.5 -> 252). The double is rounded exactly as it
// is, so a product such as 10020 * 0.025 == 250.5 rounds to 250. Independent
// of the floating-point rounding mode. NaN and infinities come back unchanged.
double RoundHalfEven(double value);

}  // namespace fees
