#pragma once

#include <QString>

class QWebEngineCertificateError;

namespace browser {

// The notice for a site whose certificate the engine does not trust: it names
// the certificate and every reason found, e.g. "签发者未知、与网址中的名称不符".
// The engine reports one error only, the gravest; the certificate itself
// tells whether it has also expired or names another site.
QString certificateNotice(const QWebEngineCertificateError &error);

}  // namespace browser
