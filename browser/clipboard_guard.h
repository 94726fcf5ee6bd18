#pragma once

#include <QString>

class QWebEnginePage;

namespace browser {

// A page's scripts neither read nor write the clipboard; the user's own
// copy and paste (keys, context menu) work as ever. The engine refuses
// reading already, but says nothing, and lets a script write after a click.
// A script put into every document before the page's own refuses the
// clipboard calls (navigator.clipboard, document.execCommand copy, cut and
// paste) and reports each refusal in a console message of its own.
void guardClipboard(QWebEnginePage *page);

// The notice a console message of that script stands for; empty for every
// other message. A page could write such a message itself, and gain no more
// than a notice that says it was refused.
QString clipboardRefusal(const QString &consoleMessage);

}  // namespace browser
