#pragma once

namespace app {

// Qt's style keeps the pictures it draws for buttons, lists, boxes and tabs
// in an application-wide cache, keyed by the palette of the widget drawn.
// The calculator windows give their panels and tab strips palettes of their
// own, and Qt makes a new palette for every window, so nothing cached for one
// window serves the next: each opening would add pictures up to Qt's 10 MB
// budget, and the keys of pictures dropped from it stay until Qt tidies up
// after 30 idle seconds. The windows are small and redraw only on input, so
// the program draws them afresh instead. Call once, after QApplication.
void turnOffPixmapCache();

}  // namespace app
