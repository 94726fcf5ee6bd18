#pragma once

#include <QRect>

// Window geometry is drawn in twips, 1/1440 inch: 15 twips are one
// device-independent pixel at 96 dots per inch.
namespace kit {

constexpr int twips(int value) { return value / 15; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

}  // namespace kit
