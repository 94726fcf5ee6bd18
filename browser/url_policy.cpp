#include "url_policy.h"

#include "notices.h"

#include <QRegularExpression>
#include <QUrl>

namespace browser {

namespace {

bool isWeb(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isBlank(const QUrl &url)
{
    return url.scheme() == QLatin1String("about") && url.path() == QLatin1String("blank");
}

}  // namespace

bool isAllowedTopLevel(const QUrl &url)
{
    return isWeb(url) || isBlank(url);
}

bool isAllowedInFrame(const QUrl &url)
{
    const QString scheme = url.scheme();
    return isAllowedTopLevel(url) || scheme == QLatin1String("data") || scheme == QLatin1String("blob")
           || (scheme == QLatin1String("about") && url.path() == QLatin1String("srcdoc"));
}

}  // namespace browser

namespace browser {

namespace {

// Words typed as a search, not an address: there is no search engine to send
// them to, and read as a host name they would only reach an error page.
bool isSearch(const QString &typed, const QUrl &url)
{
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (typed.contains(withScheme) && url.scheme() != QLatin1String("http"))
        return false;  // a scheme of its own, judged as such
    if (typed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || typed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : typed) {
        if (c.isSpace())
            return true;
    }
    // A host name of one word, such as 诉讼费 or hello, is no address on the web.
    const QString host = url.host();
    return !host.contains(QLatin1Char('.')) && !host.contains(QLatin1Char(':'))
           && host != QLatin1String("localhost");
}

}  // namespace

TypedAddress readTypedAddress(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const QString tooLong = QString::fromUtf8(notice::kTooLong).arg(notice::kLongestAddress);
    if (typed.size() > notice::kLongestAddress)
        return {{}, tooLong};
    const QUrl url = QUrl::fromUserInput(typed);
    if (url.toEncoded().size() > notice::kLongestAddress)
        return {{}, tooLong};
    if (isSearch(typed, url))
        return {{}, QString::fromUtf8(notice::kNoSearch)};
    if (!isAllowedTopLevel(url))
        return {{}, QString::fromUtf8(notice::kOnlyWeb)};
    return {url, {}};
}

}  // namespace browser
