#pragma once

#include "page_dialogs.h"

#include <QWebEnginePage>

// The browser's page and its policies:
// - it goes only to web addresses (see url_policy.h); a refused link does nothing;
// - a page's new windows open in place;
// - certificate errors are refused;
// - its dialogs never block the window (see page_dialogs.h);
// - its console output stays inside (the program writes no log).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `window` is the window the page's dialogs belong to.
    WebPage(QWebEngineProfile *profile, QWidget *window, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    browser::PageDialogs m_dialogs;
};
