#include "info/document_view.h"

#include "info/rich_text.h"

#include <QTextDocument>

namespace info {

DocumentView::DocumentView(const QString &resourcePath, QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichTextBox2"));
    setAccessibleName(QStringLiteral("执行标准"));
    const QFont font(QStringLiteral("宋体"), 9);
    setFont(font);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Fill a document that no view lays out yet, then hand it over: the text
    // is laid out once instead of after every paragraph.
    auto *document = new QTextDocument(this);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    if (!resourcePath.isEmpty())
        loadRichText(*document, resourcePath);
    setDocument(document);
    moveCursor(QTextCursor::Start);
}

}  // namespace info
