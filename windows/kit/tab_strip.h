#pragma once

#include <QList>
#include <QTabWidget>

namespace kit {

// `SSTab1`, the tab strip that fills a calculator window: one row of tabs
// about 295 twips (20 pixels) high, reachable and switchable from the keyboard.
//
// Controls on a tab are drawn in the strip's own coordinates, tab row
// included. addPage() therefore returns a transparent canvas that is kept
// shifted by the page's offset in the strip: a control placed on the canvas
// at (x, y) sits at (x, y) of the strip whatever the style does to the tab
// row and the pane frame.
class TabStrip : public QTabWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);

    // Adds a tab with `caption` and returns its canvas.
    QWidget *addPage(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeCanvases();

    QList<QWidget *> m_canvases;
};

}  // namespace kit
