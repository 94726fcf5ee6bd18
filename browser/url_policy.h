#pragma once

#include <QString>
#include <QUrl>

namespace browser {

// The browser shows the web and nothing else. A page in the window may come
// only from http or https; "about:blank" is the empty start page. Every other
// scheme (file, chrome, view-source, data, javascript, and any scheme the
// desktop would hand to another program) is refused, so nothing outside the
// engine is ever launched from a page or a typed address.
bool isAllowedTopLevel(const QUrl &url);

// Inside a page, frames may also hold the page's own inline documents (data,
// blob, about:srcdoc), which never leave the engine; nothing else.
bool isAllowedInFrame(const QUrl &url);

}  // namespace browser

namespace browser {

// What the user typed into the address box, read as an address: `url` is
// where to go when `refusal` is empty; otherwise `refusal` is the notice that
// says why not. Nothing typed gives neither.
struct TypedAddress {
    QUrl url;
    QString refusal;
};
TypedAddress readTypedAddress(const QString &typed);

}  // namespace browser
