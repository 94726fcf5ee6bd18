#include "info/document_panel.h"

#include "info/document_view.h"
#include "info/panel_style.h"
#include "info/twips.h"

#include <QRect>

namespace info {

DocumentPanel::DocumentPanel(const QString &resourcePath, const QRect &viewTwips, QWidget *parent)
    : QFrame(parent), m_view(new DocumentView(resourcePath, this))
{
    setObjectName(QStringLiteral("Frame4"));
    stylePanel(*this);
    m_view->setGeometry(twips(viewTwips.x()), twips(viewTwips.y()), twips(viewTwips.width()),
                        twips(viewTwips.height()));
}

}  // namespace info
