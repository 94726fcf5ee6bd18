#pragma once

#include "fees/citation.h"

#include <QLabel>

namespace explain {

// A citation shown as a link ("第十三条第（一）项"): it takes the keyboard
// focus, and Enter, Return, Space or a click activates it. Screen readers see
// a link named by the citation, with a press action.
class CitationLink : public QLabel {
    Q_OBJECT
public:
    CitationLink(const fees::Citation &citation, QWidget *parent = nullptr);

    const fees::Citation &citation() const { return m_citation; }
    void activate();

signals:
    void activated(const fees::Citation &citation);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    fees::Citation m_citation;
    bool m_pressed = false;
};

}  // namespace explain
