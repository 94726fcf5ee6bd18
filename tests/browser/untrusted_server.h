#pragma once

#include <QObject>
#include <QSslServer>
#include <QString>

// An HTTPS server on 127.0.0.1 with a self-signed certificate that nobody
// trusts, made with openssl into a folder the caller owns (and removes).
class UntrustedServer : public QObject {
public:
    // `subjectAltName` as openssl writes it, e.g. "IP:127.0.0.1"; empty for
    // a certificate that names its site in the common name only.
    bool start(const QString &folder, const QString &subjectAltName = {});
    QString url() const;

    int handshakes = 0;
    int requests = 0;

private:
    QSslServer m_server;
};
