#pragma once

class QWidget;

namespace kit {

// Asks the window manager to leave `window` off the taskbar and the pager.
// Qt has no portable switch for this; on X11 it is the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR, which must be set before the window is first
// mapped (Qt keeps states it did not set itself). Elsewhere this does nothing.
void keepOffTaskbar(QWidget *window);

}  // namespace kit
