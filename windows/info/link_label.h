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

// Keeps the text of a label that reaches into the border of its panel (the
// maker line at a calculator panel's foot) clear of that border: the line is
// set on the border's inner edge instead of centred on the label. A line of
// the CJK fonts that stand in for "宋体" is taller than the label, so centred
// its descenders would run into the border.
void keepTextInsidePanel(QLabel *label);

}  // namespace info
