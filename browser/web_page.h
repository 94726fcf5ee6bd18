#pragma once

#include "page_dialogs.h"

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QAuthenticator;
class QWebEngineCertificateError;

// The browser's page and its policies:
// - it goes only to web addresses (see url_policy.h); a refused link is
//   reported by `refused`;
// - a page's new windows open in place;
// - a site whose certificate the engine does not trust is refused, and the
//   page shown stays; there is no way past it;
// - a site or proxy asking for a login gets one only from the user (see
//   login_dialog.h), never an empty one from the engine;
// - every permission a page asks for (location, notifications, camera,
//   microphone, screen, pointer lock, full screen, clipboard, files,
//   protocol handlers, client certificates, printing, file choosers) is
//   denied at once, so that the page never waits for an answer;
// - every refusal is reported by `refused`, one line each;
// - its dialogs never block the window (see page_dialogs.h);
// - its console output stays inside (the program writes no log).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // `window` is the window the page's dialogs belong to.
    WebPage(QWebEngineProfile *profile, QWidget *window, QObject *parent);

    // The page shows a dialog and waits for the user: its renderer is not deaf.
    bool isWaitingForUser() const;

signals:
    // Something the page asked for was refused; `notice` says what, in one line.
    void refused(const QString &notice);
    // The site of the page asked for was refused for its certificate; the
    // page shown before stays.
    void certificateRefused(const QString &notice);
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
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;

private:
    bool ask(browser::PageDialogs::Kind kind, const QUrl &origin, const QString &message, QString *value = nullptr);

    void askForLogin(const QUrl &requestUrl, QAuthenticator *authenticator, const QString &proxyHost);
    void refuseCertificate(const QWebEngineCertificateError &error);

    browser::PageDialogs m_dialogs;
    QPointer<QWidget> m_window;
    // Where the main frame is going, so that a certificate refused there
    // (and not one of a frame's) leaves the page shown before.
    QUrl m_mainFrameTarget;
};
