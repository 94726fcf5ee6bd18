#pragma once

class QLabel;

namespace kit {

// Keeps the text of a label that reaches into the border of its panel (the
// maker line at a calculator panel's foot) clear of that border: the line is
// set on the border's inner edge instead of centred on the label. A line of
// the CJK fonts that stand in for "宋体" is taller than the label, so centred
// its descenders would run into the border.
void keepTextInsidePanel(QLabel *label);

}  // namespace kit
