/*
 * Reads a document into m_content at construction but attaches it to the editor only at the first
 * show. A showParagraph call before that leaves its block number in m_pendingParagraph, and
 * showEvent carries it out once the document is attached. Until then document() is still the
 * editor's own empty one, so searches go through m_content.
 */
#include "info/document_view.h"

#include "info/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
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
    // True only until the document is attached, so showing the view again keeps the reader's
    // place.
    if (document() != m_content) {
        setDocument(m_content);
        moveCursor(QTextCursor::Start);
    }
    QTextEdit::showEvent(event);
    // Block 0 is a valid target, so -1 stands for nothing pending.
    if (m_pendingParagraph >= 0) {
        scrollToParagraph(m_pendingParagraph);
        m_pendingParagraph = -1;
    }
}

bool DocumentView::showParagraph(const std::function<bool(const QString &paragraph)> &opens)
{
    for (QTextBlock block = m_content->begin(); block.isValid(); block = block.next()) {
        if (!opens(block.text()))
            continue;
        // Otherwise the number is kept for the next show; a later match replaces it, and a failed
        // search leaves it alone.
        if (isVisible() && document() == m_content)
            scrollToParagraph(block.blockNumber());
        else
            m_pendingParagraph = block.blockNumber();
        return true;
    }
    return false;
}

void DocumentView::scrollToParagraph(int blockNumber)
{
    const QTextBlock block = m_content->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    setTextCursor(cursor);
    // Lay the whole text out at the view's width first, so that the scroll
    // range is final; then the paragraph's top becomes the top of the view.
    QAbstractTextDocumentLayout *layout = m_content->documentLayout();
    layout->documentSize();
    const QRectF place = layout->blockBoundingRect(block);
    // The scroll bar limits the value to its range, so a paragraph near the end may stay below the
    // top line.
    verticalScrollBar()->setValue(qRound(place.top()));
}

}  // namespace info
