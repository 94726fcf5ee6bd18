/*
 * Styles a frame in one call; only the palette's Window colour is replaced, so the panel's other
 * colours stay as they were.
 */
#include "kit/panel_style.h"

#include "kit/twips.h"

#include <QFrame>

namespace kit {

void stylePanel(QFrame &panel)
{
    panel.setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel.setFixedSize(twips(5415), twips(3375));
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 192));
    panel.setPalette(palette);
}

}  // namespace kit
