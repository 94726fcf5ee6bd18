#pragma once

#include "page_dialogs.h"

#include <QWebEnginePage>

// The browser's page and its policies:
// - it goes only to web addresses (see url_policy.h); a refused link is
//   reported by `refused`;
// - a page's new windows open in place;
// - certificate errors are refused;
// - every permission a page asks for (location, notifications, camera,
//   microphone, screen, full screen, files, protocol handlers) is denied at
//   once, so that the page never waits for an answer;
// - its dialogs never block the window (see page_dialogs.h);
// - its console output stays inside (the program writes no log).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `window` is the window the page's dialogs belong to.
    WebPage(QWebEngineProfile *profile, QWidget *window, QObject *parent);

    // The page shows a dialog and waits for the user: its renderer is not deaf.
    bool isWaitingForUser() const { return m_dialogs.isWaitingForUser(); }

signals:
    // Something the page asked for was refused; `notice` says what, in one line.
    void refused(const QString &notice);
    // The page keeps opening dialogs that the user has refused.
    void dialogFlood();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    bool ask(browser::PageDialogs::Kind kind, const QUrl &origin, const QString &message, QString *value = nullptr);

    browser::PageDialogs m_dialogs;
};
