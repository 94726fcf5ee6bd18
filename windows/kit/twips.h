#pragma once

#include <QRect>

// Window geometry is drawn in twips, 1/1440 inch: 15 twips are one
// device-independent pixel at 96 dots per inch.
namespace kit {

// To the nearest pixel, not cut off: 5393 twips are 359.5 pixels, drawn as
// 360. A twip count never falls exactly halfway between two pixels.
constexpr int twips(int value) { return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15); }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

}  // namespace kit
