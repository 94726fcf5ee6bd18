#pragma once

#include <QLabel>

namespace info {

// A transparent label that looks and acts like a link: pointing-hand cursor,
// underlined on hover, and a clicked() signal. The maker lines and web-address labels are these.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setUnderlined(bool on);

    bool m_pressed = false;
};

}  // namespace info
