/*
 * Answers what a page asks of the engine on the spot and tells the window what was refused. The
 * constructor ties the engine's request signals to handlers that deny them, send them elsewhere or
 * ask the user; the overrides below answer the calls the engine makes directly, such as navigation
 * and script dialogs. Navigation and certificates share `m_mainFrameTarget`:
 * acceptNavigationRequest sets it, and refuseCertificate compares the failed address with it.
 * Script dialogs all pass through `ask` to `m_dialogs`, which is also told when a load finishes or
 * the renderer ends.
 */
#include "web_page.h"

#include "certificate_refusal.h"
#include "clipboard_guard.h"
#include "login_dialog.h"
#include "notices.h"
#include "url_policy.h"

#include <QAuthenticator>
#include <QWebEngineCertificateError>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWidget>

namespace {

QString permissionNotice(QWebEnginePage::Feature feature)
{
    using namespace browser::notice;
    switch (feature) {
    case QWebEnginePage::Notifications:
        return QString::fromUtf8(kNoNotifications);
    case QWebEnginePage::Geolocation:
        return QString::fromUtf8(kNoLocation);
    case QWebEnginePage::MediaAudioCapture:
        return QString::fromUtf8(kNoMicrophone);
    case QWebEnginePage::MediaVideoCapture:
        return QString::fromUtf8(kNoCamera);
    case QWebEnginePage::MediaAudioVideoCapture:
        return QString::fromUtf8(kNoCameraMicrophone);
    case QWebEnginePage::MouseLock:
        return QString::fromUtf8(kNoPointerLock);
    case QWebEnginePage::DesktopVideoCapture:
        return QString::fromUtf8(kNoScreen);
    case QWebEnginePage::DesktopAudioVideoCapture:
        return QString::fromUtf8(kNoScreenSound);
    }
    // A feature without a case above ends here, so its refusal still gets a general notice.
    return QString::fromUtf8(kNoFeature);
}

// The same resource, whatever the fragment.
bool sameResource(const QUrl &a, const QUrl &b)
{
    // "/list#top" and "/list" match; "/list?p=2" does not, as the query is compared.
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

}  // namespace

WebPage::WebPage(QWebEngineProfile *profile, QWidget *window, QObject *parent)
    : QWebEnginePage(profile, parent), m_dialogs(window), m_window(window)
{
    connect(this, &QWebEnginePage::certificateError, this, &WebPage::refuseCertificate);
    // This signal carries no proxy host, so an empty one is passed; the proxy signal below has all
    // three arguments and connects directly. Both connections must stay synchronous, because the
    // engine reads the authenticator once the handlers return.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl &requestUrl, QAuthenticator *authenticator) {
                askForLogin(requestUrl, authenticator, {});
            });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this, &WebPage::askForLogin);
    // A page asking for a new window or tab gets this one.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        // The request is never given a page of its own, so no second window appears. load()
        // fetches with a plain GET: a form posted to a new window loses its body.
        if (browser::isAllowedTopLevel(request.requestedUrl()))
            load(request.requestedUrl());
        else
            emit refused(QString::fromUtf8(browser::notice::kOnlyWeb));
    });
    // The load's success flag is ignored, so a failed load counts too.
    connect(this, &QWebEnginePage::loadFinished, this, [this] { m_dialogs.allowAgain(); });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { m_dialogs.dismiss(); });

    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        // The answer must name the same origin and feature as the request, or the page's request
        // stays open.
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
        emit refused(permissionNotice(feature));
    });
    // Without this the engine refuses full screen on its own, and nothing
    // could say so.
    settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(this, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.reject();
        // A request to leave full screen is rejected without a notice.
        if (request.toggleOn())
            emit refused(QString::fromUtf8(browser::notice::kNoFullScreen));
    });
    browser::guardClipboard(this);
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [this](QWebEngineFileSystemAccessRequest request) {
        request.reject();
        emit refused(QString::fromUtf8(browser::notice::kNoLocalFiles));
    });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [this](QWebEngineRegisterProtocolHandlerRequest request) {
                request.reject();
                emit refused(QString::fromUtf8(browser::notice::kNoProtocolHandler));
            });
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [this](QWebEngineClientCertificateSelection selection) {
                // The connection goes on without a certificate, and the site decides whether to
                // answer.
                selection.selectNone();
                emit refused(QString::fromUtf8(browser::notice::kNoClientCertificate));
            });
    // Nothing is printed: the engine does nothing with a page's print() but
    // tell us.
    connect(this, &QWebEnginePage::printRequested, this,
            [this] { emit refused(QString::fromUtf8(browser::notice::kNoPrint)); });
}

bool WebPage::isWaitingForUser() const
{
    // The login dialog is not one of `m_dialogs`, so it is asked about separately.
    return m_dialogs.isWaitingForUser() || browser::LoginDialog::isOpen();
}

void WebPage::askForLogin(const QUrl &requestUrl, QAuthenticator *authenticator, const QString &proxyHost)
{
    if (!browser::LoginDialog::ask(m_window, requestUrl, authenticator, proxyHost))
        emit refused(QString::fromUtf8(browser::notice::kLoginCancelled));
}

void WebPage::refuseCertificate(const QWebEngineCertificateError &error)
{
    // The parameter is const, and rejecting needs a mutable object; copies share one underlying
    // request, so this answers the original.
    QWebEngineCertificateError refusal = error;
    refusal.rejectCertificate();
    // The page asked for goes before the engine can put its error page, which
    // would blame the connection, in place of the page shown.
    if (sameResource(error.url(), m_mainFrameTarget))
        triggerAction(Stop);
    // Sent for a frame's certificate as well; only the Stop above depends on the target.
    emit certificateRefused(browser::certificateNotice(error));
}

QStringList WebPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    // The browser keeps away from the user's files, both ways: as it saves
    // no download, it hands no file to a page.
    emit refused(QString::fromUtf8(browser::notice::kNoUpload));
    // An empty list reads as a cancelled choice.
    return {};
}

// Returning false cancels the load. A "data" address passes in a frame but not as the page itself,
// and a refused frame gives no notice.
bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Refusing here also keeps the engine from handing an unknown scheme to
    // the desktop's handler.
    if (!isMainFrame)
        return browser::isAllowedInFrame(url);
    if (browser::isAllowedTopLevel(url)) {
        // Kept before loading starts, since a certificate error comes later. A refused address
        // leaves the earlier target standing.
        m_mainFrameTarget = url;
        return true;
    }
    emit refused(QString::fromUtf8(browser::notice::kOnlyWeb));
    return false;
}

bool WebPage::ask(browser::PageDialogs::Kind kind, const QUrl &origin, const QString &message, QString *value)
{
    const bool accepted = m_dialogs.ask(kind, origin.host(), message, value);
    // Checked after the dialog call, so that this very request can be the one that reports the
    // flood.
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
    // The user edits a copy, so `result` is written only on acceptance; an accepted empty text
    // stays distinct from a cancelled prompt.
    QString value = defaultValue;
    if (!ask(browser::PageDialogs::Kind::Prompt, securityOrigin, message, &value))
        return false;
    *result = value;
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &)
{
    // Otherwise the page's console output stays inside.
    const QString refusal = browser::clipboardRefusal(message);
    // An empty answer means an ordinary message, which is dropped here because the base class is
    // not called.
    if (!refusal.isEmpty())
        emit refused(refusal);
}
