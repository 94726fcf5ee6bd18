#pragma once

#include <QTextEdit>

namespace info {

// `RichTextBox2`: a fee document, read-only, wrapped at the view's width and
// shown from its first line, in "宋体" 9 pt. The user can scroll, select and
// copy. Built from its RTF resource when created; an empty path gives an
// empty view.
class DocumentView : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentView(const QString &resourcePath, QWidget *parent = nullptr);
};

}  // namespace info
