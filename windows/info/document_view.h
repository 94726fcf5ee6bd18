#pragma once

#include <QTextEdit>

#include <functional>

class QTextDocument;

namespace info {

// `RichTextBox2`: a fee document, read-only, wrapped at the view's width and
// shown from its first line, in "宋体" 9 pt. The user can scroll, select and
// copy. The document is read from its RTF resource when the view is created
// (an empty path gives an empty view); the view takes it over, and lays it
// out, when it is first shown, so that a window opening on another tab does
// not pay for laying out text nobody sees yet.
class DocumentView : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentView(const QString &resourcePath, QWidget *parent = nullptr);

    // The document read from the resource; document() returns it too once
    // the view has been shown.
    QTextDocument *content() const { return m_content; }

    // Scrolls so that the first paragraph for which `opens` holds is the first
    // line shown, with the caret at its start; false if there is none. A view
    // not shown yet does it when it is shown.
    bool showParagraph(const std::function<bool(const QString &paragraph)> &opens);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scrollToParagraph(int block);

    QTextDocument *m_content;
    int m_pendingParagraph = -1;  // block to show once the view is shown
};

}  // namespace info
