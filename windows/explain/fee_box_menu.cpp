/*
 * Replaces a line edit's standard context menu with one built for fee amounts. An event filter on
 * the box turns a right-click or a menu key into a freshly built menu, whose enabled states are
 * read from the box, the clipboard and the hasExplanation callback at that moment. The edit
 * actions work directly on the box, while the last action hands control back to the owner through
 * the explain callback.
 */
#include "explain/fee_box_menu.h"

#include "fees/uppercase_amount.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace explain {
namespace {

QAction *addAction(QMenu *menu, const QString &text, QKeySequence::StandardKey key, bool enabled)
{
    QAction *action = menu->addAction(text);
    if (key != QKeySequence::UnknownKey) {
        // Shown beside the text as a reminder; the box itself handles the keys.
        action->setShortcut(key);
        // Ties the shortcut to the menu the action belongs to; the default context would claim the
        // key for the whole window.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setEnabled(enabled);
    return action;
}

}  // namespace

// The box is also the QObject parent, so this object is deleted with it and m_box stays valid for
// as long as the filter runs.
FeeBoxMenu::FeeBoxMenu(QLineEdit *box, std::function<bool()> hasExplanation, std::function<void()> explain)
    : QObject(box), m_box(box), m_hasExplanation(std::move(hasExplanation)), m_explain(std::move(explain))
{
    box->installEventFilter(this);
}

QMenu *FeeBoxMenu::createMenu()
{
    QLineEdit *box = m_box;
    auto *menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("feeBoxMenu"));
    menu->setAccessibleName(box->accessibleName() + QStringLiteral("菜单"));

    const bool editable = !box->isReadOnly();
    const bool selected = box->hasSelectedText();
    const bool any = !box->text().isEmpty();
    if (editable) {
        connect(addAction(menu, QStringLiteral("撤销"), QKeySequence::Undo, box->isUndoAvailable()),
                &QAction::triggered, box, &QLineEdit::undo);
        connect(addAction(menu, QStringLiteral("重做"), QKeySequence::Redo, box->isRedoAvailable()),
                &QAction::triggered, box, &QLineEdit::redo);
        menu->addSeparator();
        connect(addAction(menu, QStringLiteral("剪切"), QKeySequence::Cut, selected), &QAction::triggered, box,
                &QLineEdit::cut);
    }
    connect(addAction(menu, QStringLiteral("复制"), QKeySequence::Copy, selected), &QAction::triggered, box,
            &QLineEdit::copy);
    if (editable) {
        const bool canPaste = !QApplication::clipboard()->text().isEmpty();
        connect(addAction(menu, QStringLiteral("粘贴"), QKeySequence::Paste, canPaste), &QAction::triggered, box,
                &QLineEdit::paste);
        // del() removes the selection if there is one and otherwise the character after the
        // cursor, so the action is enabled only with a selection.
        connect(addAction(menu, QStringLiteral("删除"), QKeySequence::UnknownKey, selected), &QAction::triggered, box,
                [box] { box->del(); });
    }
    menu->addSeparator();
    // With 150000 in the box, selecting 150 leaves this enabled; selecting all six digits, or
    // emptying the box, disables it.
    connect(addAction(menu, QStringLiteral("全选"), QKeySequence::SelectAll, any && box->selectedText() != box->text()),
            &QAction::triggered, box, &QLineEdit::selectAll);

    menu->addSeparator();
    const std::optional<std::string> uppercase = fees::UppercaseFeeText(box->text().toStdString());
    QAction *copyUppercase = addAction(menu, QStringLiteral("复制大写金额"), QKeySequence::UnknownKey, uppercase.has_value());
    copyUppercase->setObjectName(QStringLiteral("copyUppercase"));
    // Captured by value below, so the action copies the wording worked out when the menu was
    // built.
    const QString words = uppercase ? QString::fromStdString(*uppercase) : QString();
    connect(copyUppercase, &QAction::triggered, box, [words] { QApplication::clipboard()->setText(words); });
    QAction *explain = addAction(menu, QStringLiteral("计算明细…"), QKeySequence::UnknownKey, m_hasExplanation());
    explain->setObjectName(QStringLiteral("explain"));
    // Queued, so that the menu is gone before the window takes the focus.
    connect(explain, &QAction::triggered, this, [this] { m_explain(); }, Qt::QueuedConnection);
    return menu;
}

void FeeBoxMenu::open(const QPoint &globalPosition)
{
    QMenu *menu = createMenu();
    // popup() returns at once, so nobody is left here to delete the menu; it deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

bool FeeBoxMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        // A right-click, or the Menu key where the platform turns it into one.
        auto *request = static_cast<QContextMenuEvent *>(event);
        // Returning true afterwards keeps the event from the box, which would otherwise open its
        // own menu too.
        open(request->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            // From the keyboard there is no mouse position to use, so the menu opens under the
            // text cursor; the rectangle is in box coordinates and needs mapping to the screen.
            const QRect caret = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            open(m_box->mapToGlobal(caret.bottomLeft()));
            return true;
        }
    }
    return false;
}

}  // namespace explain
