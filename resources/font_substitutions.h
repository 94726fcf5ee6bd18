#pragma once

namespace resources {

// The windows name their fonts "宋体" and "华文行楷", as Chinese desktops know
// them. Map those names to the CJK fonts that setup installs, so that the
// text renders with a Song (serif) face and a brush (kai) face.
void installFontSubstitutions();

}  // namespace resources
