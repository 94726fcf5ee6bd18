/*
 * Has the openssl command make a self-signed certificate, then listens with it on a loopback port
 * and counts handshakes begun and reads that bring decrypted data. A client that refuses the
 * certificate raises only the first count. No reply is ever sent, and start() blocks while openssl
 * runs.
 */
#include "untrusted_server.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTcpSocket>

bool UntrustedServer::start(const QString &folder, const QString &subjectAltName)
{
    const QString key = folder + QStringLiteral("/key.pem"), cert = folder + QStringLiteral("/cert.pem");
    // With -nodes the key is written unencrypted, so QSslKey can read it without a passphrase.
    QStringList arguments{QStringLiteral("req"),    QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                          QStringLiteral("1"),      QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-keyout"), key,                     QStringLiteral("-out"),
                          cert};
    if (!subjectAltName.isEmpty())
        arguments << QStringLiteral("-addext") << QStringLiteral("subjectAltName=") + subjectAltName;
    QProcess openssl;
    // Its progress dots say nothing a test needs.
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"), arguments);
    // Also fails here when openssl cannot be started at all.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return false;
    QFile keyFile(key), certFile(cert);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    configuration.setLocalCertificate(QSslCertificate(certFile.readAll()));
    m_server.setSslConfiguration(configuration);
    // Emitted as the handshake begins, before the client has judged the certificate, so refusals
    // count too.
    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes; });
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Counts reads, not parsed requests: one request arriving in two pieces may add two,
            // while zero means nothing came through.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().isEmpty())
                    ++requests;
            });
        }
    });
    connect(&m_server, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError) {});
    // The system picks the port, so url() is valid only after this succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString UntrustedServer::url() const
{
    return QStringLiteral("https://127.0.0.1:%1/secure").arg(m_server.serverPort());
}
