#pragma once

#include <QFrame>

class QRect;

namespace info {

class DocumentView;

// `Frame4`: the pink panel of the document tab (5415 x 3375 twips) holding
// the document view `RichTextBox2`. The window moves the panel into place:
//
//   auto *frame4 = new info::DocumentPanel(QString::fromLatin1(resources::kLitigationFeeMeasures),
//                                          QRect(60, 120, 5310, 3165), canvas);
//   frame4->move(kit::twips(120), kit::twips(960));
class DocumentPanel : public QFrame {
    Q_OBJECT
public:
    // `viewTwips`: the view's place and size inside the panel, in twips.
    DocumentPanel(const QString &resourcePath, const QRect &viewTwips, QWidget *parent = nullptr);

    DocumentView *view() const { return m_view; }

private:
    DocumentView *m_view;
};

}  // namespace info
