#pragma once

#include <QWebEnginePage>

// The browser's page: it opens a page's new windows in place, refuses
// certificate errors, and keeps the pages' console output to itself (the
// program writes no log).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    WebPage(QWebEngineProfile *profile, QObject *parent);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
};
