#include "web_page.h"

#include "notices.h"
#include "url_policy.h"

#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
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
        else
            emit refused(QString::fromUtf8(browser::notice::kOnlyWeb));
    });
    connect(this, &QWebEnginePage::loadFinished, this, [this] { m_dialogs.allowAgain(); });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_dialogs.dismiss(); });

    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
        emit refused(QString::fromUtf8(browser::notice::kNoPermission));
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [this](QWebEngineFileSystemAccessRequest request) {
        request.reject();
        emit refused(QString::fromUtf8(browser::notice::kNoPermission));
    });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Refusing here also keeps the engine from handing an unknown scheme to
    // the desktop's handler.
    if (!isMainFrame)
        return browser::isAllowedInFrame(url);
    if (browser::isAllowedTopLevel(url))
        return true;
    emit refused(QString::fromUtf8(browser::notice::kOnlyWeb));
    return false;
}

bool WebPage::ask(browser::PageDialogs::Kind kind, const QUrl &origin, const QString &message, QString *value)
{
    const bool accepted = m_dialogs.ask(kind, origin.host(), message, value);
    if (m_dialogs.isFlooding())
        emit dialogFlood();
    return accepted;
}

void WebPage::javaScriptAlert(const QUrl &securityOrigin, const QString &message)
{
    ask(browser::PageDialogs::Kind::Alert, securityOrigin, message);
}

bool WebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &message)
{
    return ask(browser::PageDialogs::Kind::Confirm, securityOrigin, message);
}

bool WebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                               QString *result)
{
    QString value = defaultValue;
    if (!ask(browser::PageDialogs::Kind::Prompt, securityOrigin, message, &value))
        return false;
    *result = value;
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &)
{
}
