#include "url_policy.h"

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
