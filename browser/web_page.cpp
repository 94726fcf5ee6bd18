#include "web_page.h"

#include "url_policy.h"

#include <QWebEngineCertificateError>
#include <QWebEngineNewWindowRequest>
#include <QWidget>

WebPage::WebPage(QWebEngineProfile *profile, QWidget *window, QObject *parent)
    : QWebEnginePage(profile, parent), m_dialogs(window)
{
    connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError &error) {
        QWebEngineCertificateError refused = error;
        refused.rejectCertificate();
    });
    // A page asking for a new window or tab gets this one.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (browser::isAllowedTopLevel(request.requestedUrl()))
            load(request.requestedUrl());
    });
    connect(this, &QWebEnginePage::loadStarted, this, [this] { m_dialogs.allowAgain(); });
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Refusing here also keeps the engine from handing an unknown scheme to
    // the desktop's handler.
    return isMainFrame ? browser::isAllowedTopLevel(url) : browser::isAllowedInFrame(url);
}

void WebPage::javaScriptAlert(const QUrl &securityOrigin, const QString &message)
{
    m_dialogs.ask(browser::PageDialogs::Kind::Alert, securityOrigin.host(), message);
}

bool WebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &message)
{
    return m_dialogs.ask(browser::PageDialogs::Kind::Confirm, securityOrigin.host(), message);
}

bool WebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                               QString *result)
{
    QString value = defaultValue;
    if (!m_dialogs.ask(browser::PageDialogs::Kind::Prompt, securityOrigin.host(), message, &value))
        return false;
    *result = value;
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &)
{
}
