#pragma once

#include <QFrame>

namespace info {

struct AboutTexts;

// `Frame5`: the about panel (5415 x 3375 twips, pink, no caption) with the
// maker's picture `Image1`, the maker lines `Label14` to `Label22`, the
// disclaimer and `Label20`, and the exit label `Label23`. The window moves it
// into place and connects its two requests:
//
//   auto *frame5 = new info::AboutPanel(court::aboutTexts(), canvas);
//   frame5->move(kit::twips(120), kit::twips(960));
//   connect(frame5, &info::AboutPanel::browserRequested, this, &Form7::browserRequested);
//   connect(frame5, &info::AboutPanel::exitRequested, this, &QWidget::close);
class AboutPanel : public QFrame {
    Q_OBJECT
public:
    explicit AboutPanel(const AboutTexts &texts, QWidget *parent = nullptr);

signals:
    // `Label22`, the web address, was clicked: show the browser window.
    void browserRequested();
    // `Label23`, "退   出", was clicked: close the window.
    void exitRequested();
};

}  // namespace info
