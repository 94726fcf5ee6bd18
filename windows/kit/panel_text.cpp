/*
 * Lifts a label's text off its panel's bottom border: reaching 3 pixels into it earns a 3-pixel
 * bottom margin, so geometry must be set first.
 */
#include "kit/panel_text.h"

#include <QFrame>
#include <QLabel>

namespace kit {

void keepTextInsidePanel(QLabel *label)
{
    const auto *panel = qobject_cast<const QFrame *>(label->parentWidget());
    if (!panel)
        return;
    const int intoBorder = label->geometry().bottom() - panel->contentsRect().bottom();
    if (intoBorder <= 0)
        return;
    label->setContentsMargins(0, 0, 0, intoBorder);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace kit
