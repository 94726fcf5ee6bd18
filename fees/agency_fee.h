#pragma once

namespace fees {

struct AgencyLimits {
    double upper;
    double lower;
};

// Upper and lower limits of a lawyer's agency fee in a civil or
// administrative case concerning property, by the banded percentages of the
// provincial temporary standard (1000/500 up to 10,000 yuan, then 5 %-4 %,
// 4 %-3 %, 3 %-2 %, 2 %-1 % and 1 %-0.5 % of the successive parts),
// evaluated on the whole amount per band.
AgencyLimits AgencyFeeBounds(double amount);

}  // namespace fees
