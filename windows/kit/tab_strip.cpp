#include "kit/tab_strip.h"

#include "kit/twips.h"

#include <QEvent>
#include <QTabBar>

namespace kit {

namespace {
// The tab row is drawn about 295 twips high: 20 pixels.
constexpr int kTabRowHeight = twips(295);
}  // namespace

TabStrip::TabStrip(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("SSTab1"));
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(kTabRowHeight));
    // The strip takes the focus by keyboard and by click, so the arrow keys reach every tab.
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

QWidget *TabStrip::addPage(const QString &caption)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    auto *canvas = new QWidget(page);
    canvas->resize(size());
    m_canvases << canvas;
    addTab(page, caption);
    // The pages move when the strip lays out its tab row; the canvases follow.
    if (m_canvases.size() == 1)
        page->parentWidget()->installEventFilter(this);
    placeCanvases();
    return canvas;
}

bool TabStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeCanvases();
    return QTabWidget::eventFilter(watched, event);
}

void TabStrip::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    placeCanvases();
}

void TabStrip::placeCanvases()
{
    for (QWidget *canvas : std::as_const(m_canvases)) {
        canvas->resize(size());
        canvas->move(-canvas->parentWidget()->mapTo(this, QPoint(0, 0)));
    }
}

}  // namespace kit
