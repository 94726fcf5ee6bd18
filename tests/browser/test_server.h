#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the browser tests.
//   /slow      sends its head and title, then keeps the connection open
//   /download  an attachment, which the browser must refuse
//   /opener    a page that opens /opened in a new window
//   /stored    a page that sets a cookie, local storage and a cache entry,
//              which a profile on disk would keep
//   /alerts    a page that calls alert() in a loop for as long as each
//              dialog waits for its answer
//   /anchors   a page with an anchor "#part" far down, that also pushes the
//              history entry "/anchors-pushed" once loaded when asked (?push)
//   /follow?to=ADDRESS
//              a page that follows a link to ADDRESS as soon as it loads
//   /loop      a page whose script never returns, once loaded (?inline: while
//              it loads), titled loopingTitle() as the loop begins
//   /alert-once
//              a page that calls alert() once while it loads
//   /alert-loop
//              a page that calls alert() for ever, answered or not
//   /permissions
//              a page that asks for the location and to show notifications,
//              and puts the answers in its title: "geolocation <error code>
//              notifications <permission>"
//   /login     a page behind HTTP Basic authentication (realm loginRealm()),
//              shown only for loginUser() and loginPassword(); without
//              them the answer is 401
//   /ask?what=WHAT
//              a page that is one large button; a click asks for WHAT
//              (fullscreen, clipboard-read, clipboard-write, copy,
//              pointer-lock, notifications, location, print, upload,
//              protocol-handler)
//   /bidi      a page whose title carries bidirectional controls and other
//              format characters: bidiTitle()
//   /worker    a page that starts a dedicated worker (/spinner.js) spinning
//              for ever, and is titled "worker spinning" once the worker runs
//   /<name>    a page titled titleFor("/<name>")
class TestServer : public QObject {
    Q_OBJECT
public:
    explicit TestServer(QObject *parent = nullptr);
    ~TestServer() override;

    bool start();
    QString url(const QString &path) const;
    quint16 port() const { return m_server.serverPort(); }
    int hits(const QString &path) const { return m_hits.value(path); }
    // The Accept-Language header of the last request for `path`.
    QByteArray acceptLanguage(const QString &path) const { return m_languages.value(path); }
    // The Authorization headers of every request for `path`, empty ones
    // included for requests that had none.
    QList<QByteArray> authorizations(const QString &path) const { return m_authorizations.value(path); }

    static QString titleFor(const QString &path);
    // The title /loop sets as its script's endless loop begins.
    static QString loopingTitle();
    static QString slowTitle();
    static QString loginRealm() { return QStringLiteral("Fee archive"); }
    static QString loginUser() { return QStringLiteral("clerk"); }
    static QString loginPassword() { return QStringLiteral("s3cret"); }
    static QString bidiTitle();

private:
    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, int> m_hits;
    QHash<QString, QByteArray> m_languages;
    QHash<QString, QList<QByteArray>> m_authorizations;
    QList<QPointer<QTcpSocket>> m_held;
};
