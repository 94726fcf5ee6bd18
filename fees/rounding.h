#pragma once

namespace fees {

// The nearest whole number to `value`; an exact half goes to the even
// neighbour (250.5 -> 250, 251.5 -> 252). The double is rounded exactly as it
// is, so a product such as 10020 * 0.025 == 250.5 rounds to 250. Independent
// of the floating-point rounding mode. NaN and infinities come back unchanged.
double RoundHalfEven(double value);

// a x b + c as the schedules write it: the product rounded to a double, then
// the sum rounded again, never fused into one multiply-add (which rounds
// once and can land on the other side of a half yuan). The fee code is
// compiled without floating-point contraction; this is where it shows.
double ProductPlus(double a, double b, double c);

}  // namespace fees
