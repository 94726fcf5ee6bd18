#pragma once

#include <QLabel>

namespace info {

// `Label23`, "退   出" on the about panel: a green label in red bold
// "宋体" 9 pt with its own mouse pointer; a click asks to close the window.
class ExitLabel : public QLabel {
    Q_OBJECT
public:
    explicit ExitLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

}  // namespace info
