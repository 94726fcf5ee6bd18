/*
 * Wraps a DocumentView in the shared panel style; the view is the panel's child, so it is
 * destroyed with it, and its twips rectangle is converted here.
 */
#include "info/document_panel.h"

#include "info/document_view.h"
#include "kit/panel_style.h"
#include "kit/twips.h"

#include <QRect>

namespace info {

DocumentPanel::DocumentPanel(const QString &resourcePath, const QRect &viewTwips, QWidget *parent)
    : QFrame(parent), m_view(new DocumentView(resourcePath, this))
{
    setObjectName(QStringLiteral("Frame4"));
    kit::stylePanel(*this);
    m_view->setGeometry(kit::twipsRect(viewTwips.x(), viewTwips.y(), viewTwips.width(), viewTwips.height()));
}

}  // namespace info
