#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace browser {

// The dialogs a page may open (alert, confirm, prompt), shown without
// blocking anything but the page: the page waits while the window stays
// responsive, so a page that opens dialogs in a loop never locks the user out
// and the window can always be closed. Each dialog offers to stop the page
// from opening more until the next page loads.
class PageDialogs {
public:
    enum class Kind { Alert, Confirm, Prompt };

    explicit PageDialogs(QWidget *window);

    // Shows one dialog and waits for the answer. Returns true when the user
    // accepted it; `value` carries a prompt's text in and out. Returns false
    // at once while the page's dialogs are refused or the window is going.
    bool ask(Kind kind, const QString &title, const QString &text, QString *value = nullptr);

    // A new page may open dialogs again.
    void allowAgain() { m_refused = false; }

private:
    QPointer<QWidget> m_window;
    bool m_refused = false;
};

}  // namespace browser
