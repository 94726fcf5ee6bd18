#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

namespace browser {

// The dialogs a page may open (alert, confirm, prompt), shown without
// blocking anything but the page: the page waits while the window stays
// responsive, so a page that opens dialogs in a loop never locks the user out
// and the window can always be closed. Each dialog offers to stop the page
// from opening more, until a page of another site asks or the next page has
// loaded.
class PageDialogs {
public:
    enum class Kind { Alert, Confirm, Prompt };

    explicit PageDialogs(QWidget *window);

    // Shows one dialog and waits for the answer. Returns true when the user
    // accepted it; `value` carries a prompt's text in and out. Returns false
    // at once while the page's dialogs are refused or the window is going.
    bool ask(Kind kind, const QString &site, const QString &text, QString *value = nullptr);

    // A new page may open dialogs again.
    void allowAgain();

    // A dialog is on the screen and the page waits for the user's answer.
    bool isWaitingForUser() const;

    // The page has gone (its renderer ended): its open dialog goes too.
    void dismiss();

    // The page keeps asking for dialogs that are refused, faster than anyone
    // could read them: it is looping, and every refusal costs the window a
    // little time.
    bool isFlooding() const { return m_refusedInRow >= kFloodCount; }

private:
    static constexpr int kFloodCount = 20;
    static constexpr int kFloodWindowMs = 1000;

    QPointer<QWidget> m_window;
    QPointer<QDialog> m_open;
    // Dialogs from this site are refused; empty when none are.
    QString m_refusedSite;
    bool m_refused = false;
    int m_refusedInRow = 0;
    QElapsedTimer m_refusedSince;
};

}  // namespace browser
