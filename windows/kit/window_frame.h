#pragma once

class QString;
class QWidget;

namespace kit {

// Makes `window` a calculator window: borderless, without title bar, minimise
// or maximise button, off the taskbar, of a fixed outer size in twips, with
// the application's icon and "宋体" 9 pt as its base font. It is discarded
// when closed and counts when the program decides to end with its last
// window. `title` is never displayed; window managers and screen readers use it.
void setUpCalculatorWindow(QWidget *window, const QString &title, int widthTwips, int heightTwips);

// Centres a top-level window on its screen (the launcher and the calculator
// windows have no owner to centre over).
void centreOnScreen(QWidget *window);

}  // namespace kit
