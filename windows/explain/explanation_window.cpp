#include "explain/explanation_window.h"

#include "explain/citation_link.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace explain {
namespace {

constexpr QSize kSize(470, 460);
constexpr int kGap = 8;  // between the calculator window and this one
constexpr int kNarrowest = 320;

QFont textFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    return font;
}

}  // namespace

ExplanationWindow::ExplanationWindow(QWidget *calculatorWindow)
    : QDialog(calculatorWindow), m_scrollArea(new QScrollArea(this))
{
    setObjectName(QStringLiteral("explanationWindow"));
    setWindowTitle(QStringLiteral("计算明细"));
    setAccessibleName(QStringLiteral("计算明细"));
    setAccessibleDescription(QStringLiteral("按 Tab 键转到条文链接，按 Ctrl+C 复制全部明细，按 Esc 键关闭"));
    setModal(false);
    setSizeGripEnabled(true);
    setFont(textFont());
    resize(kSize);

    m_scrollArea->setObjectName(QStringLiteral("explanationText"));
    m_scrollArea->setAccessibleName(QStringLiteral("计算明细内容"));
    m_scrollArea->setWidgetResizable(true);
    // The text wraps to the window's width instead.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFocusPolicy(Qt::StrongFocus);
    m_scrollArea->setBackgroundRole(QPalette::Base);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
}

void ExplanationWindow::setBlocks(const QList<ExplanationBlock> &blocks)
{
    m_blocks = blocks;
    // A fresh page; the old one, and the focus it may hold, go with it.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("explanationPage"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(4);
    for (const ExplanationBlock &block : blocks) {
        if (block.kind == ExplanationBlock::Link) {
            auto *link = new CitationLink(block.citation, content);
            connect(link, &CitationLink::activated, this, &ExplanationWindow::citationActivated);
            layout->addWidget(link, 0, Qt::AlignLeft);
            continue;
        }
        auto *label = new QLabel(block.text, content);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // A wrapping label would ask for a width of some eighty characters.
        label->setMinimumWidth(1);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QWidget::customContextMenuRequested, this,
                [this, label](const QPoint &position) { showTextMenu(label, position); });
        if (block.kind == ExplanationBlock::Heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            if (layout->count() > 0)
                layout->addSpacing(6);
        }
        layout->addWidget(label);
    }
    layout->addStretch(1);
    m_scrollArea->setWidget(content);  // deletes the previous page
    m_scrollArea->verticalScrollBar()->setValue(0);
    m_content = content;
}

QString ExplanationWindow::plainText() const { return explain::plainText(m_blocks); }

QList<CitationLink *> ExplanationWindow::links() const
{
    return m_content ? m_content->findChildren<CitationLink *>() : QList<CitationLink *>();
}

void ExplanationWindow::present()
{
    if (!m_placed) {
        // Beside the calculator window, on the side where the screen has room,
        // narrowed to that room when the screen is small.
        const QWidget *calculator = parentWidget();
        const QRect screen = calculator->screen()->availableGeometry();
        const QRect beside = calculator->frameGeometry();
        const int right = screen.right() - beside.right() - kGap;
        const int left = beside.left() - kGap - screen.left();
        const bool onRight = right >= width() || right >= left;
        const int room = onRight ? right : left;
        if (room < width() && room >= kNarrowest)
            resize(room, height());
        QPoint place(onRight ? beside.right() + kGap : beside.left() - kGap - width(), beside.top());
        place.setX(qBound(screen.left(), place.x(), qMax(screen.left(), screen.right() - width())));
        place.setY(qBound(screen.top(), place.y(), qMax(screen.top(), screen.bottom() - height())));
        move(place);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_scrollArea->setFocus(Qt::OtherFocusReason);
}

void ExplanationWindow::keyPressEvent(QKeyEvent *event)
{
    // A label with a selection copies that itself; anything else gets here.
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(plainText());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ExplanationWindow::showTextMenu(QWidget *widget, const QPoint &position)
{
    auto *label = static_cast<QLabel *>(widget);
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("计算明细菜单"));
    QAction *copy = menu->addAction(QStringLiteral("复制"), this, [label] {
        QApplication::clipboard()->setText(label->selectedText());
    });
    copy->setEnabled(label->hasSelectedText());
    menu->addAction(QStringLiteral("全选"), this, [label] { label->setSelection(0, int(label->text().size())); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("复制全部明细"), this, [this] { QApplication::clipboard()->setText(plainText()); });
    menu->popup(label->mapToGlobal(position));
}

}  // namespace explain
