#pragma once

class QCursor;

namespace info {

// The mouse pointer over the exit label: a white hand with a red cuff
// pressing a grey key, 32 x 32 in the 16 standard colours, hot spot at the
// fingertip.
QCursor exitCursor();

// Size and hot spot in device-independent pixels.
inline constexpr int kExitCursorSize = 32;
inline constexpr int kExitCursorHotX = 15;
inline constexpr int kExitCursorHotY = 23;

}  // namespace info
