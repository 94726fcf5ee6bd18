/*
 * Builds the notice text in two passes: the engine's error type gives the first reason, then the
 * site's own certificate is checked for expiry, early use and a name mismatch that the engine did
 * not report. A reason enters the list once, and the list is joined into the notice's placeholder.
 */
#include "certificate_refusal.h"

#include "notices.h"

#include <QDateTime>
#include <QHostAddress>
#include <QSslCertificate>
#include <QStringList>
#include <QUrl>
#include <QWebEngineCertificateError>

namespace browser {

namespace {

const QString kUnknownIssuer = QStringLiteral("签发者未知");
const QString kExpired = QStringLiteral("已过期");
const QString kNotYetValid = QStringLiteral("尚未生效");
const QString kWrongName = QStringLiteral("与网址中的名称不符");
const QString kRevoked = QStringLiteral("已被吊销");
const QString kWeak = QStringLiteral("加密强度不足");
const QString kTooLong = QStringLiteral("有效期过长");
// %1: the engine's error code.
const QString kOther = QStringLiteral("证书无效，错误代码 %1");

// Whether the certificate's names (its subject alternative names; the common
// name no longer counts) cover `host`, with a wildcard for one leftmost label.
bool namesHost(const QSslCertificate &certificate, const QString &host)
{
    // Null unless the host is a literal IP address, which decides the kind of entry compared: an
    // address matches only IP entries, a name only DNS entries.
    const QHostAddress address(host);
    const auto names = certificate.subjectAlternativeNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.key() == QSsl::IpAddressEntry) {
            if (!address.isNull() && QHostAddress(it.value()) == address)
                return true;
        } else if (it.key() == QSsl::DnsEntry && address.isNull()) {
            const QString name = it.value().toLower();
            if (name == host)
                return true;
            // The wildcard stands for exactly one label: for "*.b.c", host "a.b.c" leaves ".b.c"
            // and matches, while "x.a.b.c" leaves ".a.b.c" and "b.c" leaves ".c", so neither does.
            if (name.startsWith(QLatin1String("*.")) && host.indexOf(QLatin1Char('.')) > 0
                && host.mid(host.indexOf(QLatin1Char('.'))) == name.mid(1))
                return true;
        }
    }
    return false;
}

}  // namespace

QString certificateNotice(const QWebEngineCertificateError &error)
{
    QStringList reasons;
    const QList<QSslCertificate> chain = error.certificateChain();
    // An empty chain gives a null certificate; both date flags then stay false and the checks
    // after the switch are skipped.
    const QSslCertificate leaf = chain.value(0);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool expired = !leaf.isNull() && leaf.expiryDate() < now;
    const bool early = !leaf.isNull() && leaf.effectiveDate() > now;

    switch (error.type()) {
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        reasons << kUnknownIssuer;
        break;
    case QWebEngineCertificateError::CertificateDateInvalid:
        // One engine error covers both ends of the validity period, so the start date picks the
        // wording.
        reasons << (early ? kNotYetValid : kExpired);
        break;
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
        reasons << kWrongName;
        break;
    case QWebEngineCertificateError::CertificateRevoked:
        reasons << kRevoked;
        break;
    case QWebEngineCertificateError::CertificateWeakSignatureAlgorithm:
    case QWebEngineCertificateError::CertificateWeakKey:
        reasons << kWeak;
        break;
    case QWebEngineCertificateError::CertificateValidityTooLong:
        reasons << kTooLong;
        break;
    default:
        reasons << kOther.arg(int(error.type()));
        break;
    }
    if (!leaf.isNull()) {
        if (expired && !reasons.contains(kExpired))
            reasons << kExpired;
        if (early && !reasons.contains(kNotYetValid))
            reasons << kNotYetValid;
        // The host is lower-cased here because namesHost compares it as given with lower-cased
        // names.
        if (!reasons.contains(kWrongName) && !namesHost(leaf, error.url().host().toLower()))
            reasons << kWrongName;
    }
    return QString::fromUtf8(notice::kUntrustedCertificate).arg(reasons.join(QStringLiteral("、")));
}

}  // namespace browser
