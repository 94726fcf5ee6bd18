#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

// The page both benchmark programs load, served by the program itself on
// 127.0.0.1 so that both see the same bytes over the same path. Once loaded,
// the page asks for /loaded: that request is the moment both programs time,
// whichever process shows the page.
class PageServer : public QObject {
public:
    explicit PageServer(std::function<void()> loaded = {}) : m_loaded(std::move(loaded))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    if (request.startsWith("GET /loaded ")) {
                        socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                        socket->disconnectFromHost();
                        if (m_loaded)
                            m_loaded();
                        return;
                    }
                    socket->write(response());
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    static QString title() { return QStringLiteral("Benchmark page"); }

private:
    static QByteArray response()
    {
        QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title().toUtf8()
                          + "</title><style>body{font-family:sans-serif;margin:2em}p{line-height:1.5}</style>"
                            "</head><body><h1>诉讼费用交纳办法</h1>";
        for (int i = 0; i < 40; ++i)
            body += "<p>第" + QByteArray::number(i + 1)
                    + "条 当事人应当按照规定交纳案件受理费、申请费和其他诉讼费用。</p>";
        body += "<script>addEventListener('load', function () { fetch('/loaded'); });</script></body></html>";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    std::function<void()> m_loaded;
    QTcpServer m_server;
};

// Milliseconds since the driver launched this process (BENCH_LAUNCH_NS,
// CLOCK_REALTIME nanoseconds), or -1 when run on its own.
inline double msSinceLaunch()
{
    const char *launch = std::getenv("BENCH_LAUNCH_NS");
    if (!launch)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    return (nowNs - std::strtod(launch, nullptr)) / 1e6;
}

inline void report(double fromCreation)
{
    std::printf("%.1f %.1f\n", fromCreation, msSinceLaunch());
    std::fflush(stdout);
}
