#pragma once

#include <QDialog>

class QAuthenticator;
class QLineEdit;
class QUrl;

namespace browser {

// Asks the user for a user name and password when a site (HTTP 401) or a
// proxy (407) asks for them. The dialog names who asks and the realm it
// gives, and warns when the password would travel unencrypted. It blocks the
// browser window only (window-modal): the calculators run in a program of
// their own and are never held by it.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // `proxyHost` is empty for a site's own challenge.
    LoginDialog(const QUrl &requestUrl, const QString &realm, const QString &proxyHost, QWidget *window);

    QString userName() const;
    QString password() const;

    // Shows the dialog over `window` and waits for the answer while the window
    // stays painted. Fills `authenticator` when the user logs in; otherwise
    // empties it, which cancels the request (an authenticator left as the
    // engine gave it would send an empty name and password). Returns whether
    // the user logged in.
    static bool ask(QWidget *window, const QUrl &requestUrl, QAuthenticator *authenticator,
                    const QString &proxyHost = {});

    // A login dialog is on the screen.
    static bool isOpen();

private:
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
};

}  // namespace browser
