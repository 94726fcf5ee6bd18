#include "info/document_view.h"

#include "info/rich_text.h"

#include <QTextDocument>

namespace info {

DocumentView::DocumentView(const QString &resourcePath, QWidget *parent)
    : QTextEdit(parent), m_content(new QTextDocument(this))
{
    setObjectName(QStringLiteral("RichTextBox2"));
    setAccessibleName(QStringLiteral("执行标准"));
    const QFont font(QStringLiteral("宋体"), 9);
    setFont(font);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_content->setUndoRedoEnabled(false);
    m_content->setDefaultFont(font);
    if (!resourcePath.isEmpty())
        loadRichText(*m_content, resourcePath);
}

void DocumentView::showEvent(QShowEvent *event)
{
    if (document() != m_content) {
        setDocument(m_content);
        moveCursor(QTextCursor::Start);
    }
    QTextEdit::showEvent(event);
}

}  // namespace info
