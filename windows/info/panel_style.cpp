/*
 * Gives a frame its sunken box, fixed size and pink background, which shows only because auto-fill
 * is switched on.
 */
#include "info/panel_style.h"

#include "info/twips.h"

#include <QFrame>

namespace info {

void stylePanel(QFrame &panel)
{
    panel.setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel.setFixedSize(twips(5415), twips(3375));
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 192));
    panel.setPalette(palette);
}

}  // namespace info
