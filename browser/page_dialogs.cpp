/*
 * Shows a page's dialog and waits for the answer in a nested event loop, with the window's
 * controls disabled meanwhile. ask() first consults the refusal state, then builds the dialog,
 * waits, restores the controls and reads the result. A ticked box sets the refusal state, which
 * later calls obey until allowAgain() clears it, directly or because another site asks. The
 * pointer to the open dialog lets isWaitingForUser() and dismiss() act on it while ask() is still
 * waiting.
 */
#include "page_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace browser {

PageDialogs::PageDialogs(QWidget *window) : m_window(window) {}

void PageDialogs::allowAgain()
{
    m_refused = false;
    m_refusedSite.clear();
    m_refusedInRow = 0;
}

bool PageDialogs::isWaitingForUser() const
{
    return m_open && m_open->isVisible();
}

void PageDialogs::dismiss()
{
    // Rejecting emits finished, which ends the wait in ask(); that call then restores the controls
    // and returns false as if the user had cancelled.
    if (m_open)
        m_open->reject();
}

bool PageDialogs::ask(Kind kind, const QString &site, const QString &text, QString *value)
{
    // A dialog of another site (the page that was refused has gone) is
    // welcome again.
    if (m_refused && site != m_refusedSite)
        allowAgain();
    if (m_refused) {
        // The period runs from its first refusal and does not slide. Refusals at 0, 400 and 1200
        // ms count as 1, 2 and then 1 again, because 1200 exceeds the 1000 ms limit.
        if (m_refusedInRow == 0 || m_refusedSince.elapsed() > kFloodWindowMs) {
            m_refusedInRow = 0;
            m_refusedSince.start();
        }
        ++m_refusedInRow;
        return false;
    }
    if (!m_window || !m_window->isVisible() || QCoreApplication::closingDown())
        return false;

    // On the heap: the window, and the dialog with it, may go while the page
    // waits.
    QPointer<QDialog> dialog = new QDialog(m_window);
    dialog->setObjectName(QStringLiteral("PageDialog"));
    dialog->setWindowModality(Qt::NonModal);
    dialog->setWindowTitle(site);
    auto *layout = new QVBoxLayout(dialog);
    auto *message = new QLabel(text, dialog);
    message->setTextFormat(Qt::PlainText);  // the page's words, never markup
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
    QLineEdit *input = nullptr;
    if (kind == Kind::Prompt) {
        input = new QLineEdit(value ? *value : QString(), dialog);
        input->setObjectName(QStringLiteral("PageDialogInput"));
        input->setAccessibleName(QStringLiteral("输入"));
        layout->addWidget(input);
    }
    auto *refuseMore = new QCheckBox(QStringLiteral("禁止此网页再显示对话框"), dialog);
    refuseMore->setObjectName(QStringLiteral("PageDialogRefuse"));
    layout->addWidget(refuseMore);
    QDialogButtonBox::StandardButtons which = QDialogButtonBox::Ok;
    if (kind != Kind::Alert)
        which |= QDialogButtonBox::Cancel;
    auto *buttons = new QDialogButtonBox(which, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    // An alert has no Cancel button, so the lookup gives null there.
    if (auto *cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // While the page waits, the window's own controls rest, so that nothing
    // navigates under an open dialog; the window itself can still be closed,
    // which ends the wait.
    QList<QPointer<QWidget>> resting;
    // Only children enabled at this moment are remembered, so a control that was already disabled
    // stays disabled afterwards. The dialog is a direct child too, but as a window of its own it
    // is skipped.
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && child->isEnabled()) {
            child->setEnabled(false);
            resting.append(child);
        }
    }
    QEventLoop wait;
    QObject::connect(dialog, &QDialog::finished, &wait, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &wait, &QEventLoop::quit);
    m_open = dialog;
    dialog->show();
    wait.exec();
    for (const QPointer<QWidget> &child : std::as_const(resting)) {
        if (child)
            child->setEnabled(true);
    }
    if (!dialog)
        return false;  // gone with the window

    // The box counts however the dialog was closed, so cancelling with it ticked also refuses the
    // site's later dialogs.
    if (refuseMore->isChecked()) {
        m_refused = true;
        m_refusedSite = site;
        m_refusedInRow = 0;
    }
    const bool accepted = dialog->result() == QDialog::Accepted;
    // On a cancelled prompt the caller's text stays as it was.
    if (accepted && input && value)
        *value = input->text();
    dialog->deleteLater();
    return accepted;
}

}  // namespace browser
