#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace browser {

// Tells when a top-level widget's window is on the screen: `exposed` fires
// each time its platform window becomes exposed. The web view may make the
// platform window afresh while it sets up its drawing; the watch follows the
// window that exists.
class ExposureWatch : public QObject {
    Q_OBJECT
public:
    explicit ExposureWatch(QWidget *widget);

    bool isExposed() const;

signals:
    void exposed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_widget;
    QPointer<QWindow> m_window;
};

}  // namespace browser
