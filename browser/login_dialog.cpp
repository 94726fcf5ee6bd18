/*
 * Builds a login form and runs it synchronously for a caller that holds an authenticator. ask()
 * saves the realm, empties the authenticator, shows the form and waits in a local event loop; only
 * an accepted dialog that still exists has its fields copied back. The constructor picks its
 * wording by whether a proxy host is given and shows the realm as foreign text. A file-wide count
 * is raised for the length of each wait, and isOpen() reads it.
 */
#include "login_dialog.h"

#include "caption_text.h"

#include <QAuthenticator>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace browser {

namespace {

// A count rather than a flag: the nested event loop can let a second ask() start before the first
// returns, and isOpen() must stay true until both have.
int openDialogs = 0;

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // the site's words, never markup
    label->setWordWrap(true);
    return label;
}

}  // namespace

LoginDialog::LoginDialog(const QUrl &requestUrl, const QString &realm, const QString &proxyHost, QWidget *window)
    : QDialog(window)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("需要登录"));
    setWindowModality(Qt::WindowModal);

    auto *layout = new QVBoxLayout(this);
    // Scheme, host and any explicit port remain, so a user name or password written into the URL
    // is not shown.
    const QString site = requestUrl.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                             | QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
    auto *who = plainLabel(proxyHost.isEmpty()
                               ? QStringLiteral("%1 要求输入用户名和密码。").arg(site)
                               : QStringLiteral("代理服务器 %1 要求输入用户名和密码。").arg(proxyHost),
                           this);
    who->setObjectName(QStringLiteral("LoginSite"));
    layout->addWidget(who);
    // The realm is the site's own text: it may not turn the dialog's words around.
    const QString shownRealm = captionText(realm).trimmed();
    // A realm with nothing left after cleaning and trimming gets no line, rather than a pair of
    // empty quotation marks.
    if (!shownRealm.isEmpty()) {
        auto *said = plainLabel(proxyHost.isEmpty() ? QStringLiteral("网站称：“%1”").arg(shownRealm)
                                                    : QStringLiteral("代理服务器称：“%1”").arg(shownRealm),
                                this);
        said->setObjectName(QStringLiteral("LoginRealm"));
        layout->addWidget(said);
    }
    if (requestUrl.scheme() == QLatin1String("http")) {
        auto *warning = plainLabel(
            QStringLiteral("此连接未加密：用户名和密码将以明文发送，途中的任何人都可能看到。"), this);
        warning->setObjectName(QStringLiteral("LoginUnencrypted"));
        warning->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        layout->addWidget(warning);
    }

    auto *form = new QFormLayout;
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("LoginUser"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("LoginPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // The ampersand makes Alt+U a shortcut, and the buddy tells it which field to focus.
    auto *userLabel = new QLabel(QStringLiteral("用户名(&U):"), this);
    userLabel->setBuddy(m_user);
    auto *passwordLabel = new QLabel(QStringLiteral("密码(&P):"), this);
    passwordLabel->setBuddy(m_password);
    form->addRow(userLabel, m_user);
    form->addRow(passwordLabel, m_password);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("登录"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_user->setFocus();
}

QString LoginDialog::userName() const
{
    return m_user->text();
}

QString LoginDialog::password() const
{
    return m_password->text();
}

bool LoginDialog::isOpen()
{
    return openDialogs > 0;
}

bool LoginDialog::ask(QWidget *window, const QUrl &requestUrl, QAuthenticator *authenticator,
                      const QString &proxyHost)
{
    // Read first, because the assignment below wipes the realm along with the rest.
    const QString realm = authenticator->realm();
    // Cancelled unless the user logs in: the engine must never answer by itself.
    *authenticator = QAuthenticator();
    // With no visible window to ask over, the request counts as cancelled: the authenticator is
    // already empty.
    if (!window || !window->isVisible())
        return false;

    // On the heap, and waited for in a loop of our own rather than exec():
    // the window, and the dialog with it, may go while the engine waits.
    QPointer<LoginDialog> dialog = new LoginDialog(requestUrl, realm, proxyHost, window);
    QEventLoop wait;
    connect(dialog, &QDialog::finished, &wait, &QEventLoop::quit);
    // Covers a dialog deleted along with its window before anyone answered: without this
    // connection the loop would go on waiting for a dialog that is gone.
    connect(dialog, &QObject::destroyed, &wait, &QEventLoop::quit);
    ++openDialogs;
    dialog->show();
    wait.exec();
    --openDialogs;
    // The QPointer is null once the dialog has been deleted during the wait, so its result and
    // fields must not be read.
    if (!dialog)
        return false;
    const bool accepted = dialog->result() == QDialog::Accepted;
    if (accepted) {
        authenticator->setUser(dialog->userName());
        authenticator->setPassword(dialog->password());
    }
    // The window owns the dialog, so without this each answered one would stay hidden in memory,
    // typed password included, until the window goes.
    dialog->deleteLater();
    return accepted;
}

}  // namespace browser
