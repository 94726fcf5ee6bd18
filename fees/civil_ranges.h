#pragma once

namespace fees {

struct FeeRange {
    double low;
    double high;
};

// Divorce case: 50 to 300 yuan per case, plus 0.5 % of the property above
// 200,000 (the sum is rounded once). high = low + 250.
FeeRange DivorceFeeRange(double amount);

// Cases on name, likeness, reputation, honour and other personality rights:
// 100 to 500 yuan per case, plus 1 % of damages from 50,000 to 100,000 and
// 0.5 % above 100,000. high = low + 400.
FeeRange PersonalityFeeRange(double amount);

}  // namespace fees
