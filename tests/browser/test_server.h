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
//              it loads)
//   /alert-once
//              a page that calls alert() once while it loads
//   /alert-loop
//              a page that calls alert() for ever, answered or not
//   /permissions
//              a page that asks for the location and to show notifications,
//              and puts the answers in its title: "geolocation <error code>
//              notifications <permission>"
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

    static QString titleFor(const QString &path);
    static QString slowTitle();

private:
    void accept();
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, int> m_hits;
    QHash<QString, QByteArray> m_languages;
    QList<QPointer<QTcpSocket>> m_held;
};
