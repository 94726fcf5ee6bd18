/*
 * Injects a script that replaces the page's clipboard functions, and translates what that script
 * logs. The two halves meet only in the console text: a mark followed by the word for reading or
 * writing, which clipboardRefusal turns back into a notice.
 */
#include "clipboard_guard.h"

#include "notices.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace browser {

namespace {

// These three are substituted into single-quoted JavaScript strings, so none may contain a quote
// or a backslash.
constexpr char kMark[] = "quorvel-browser-refused:";
constexpr char kRead[] = "clipboard-read";
constexpr char kWrite[] = "clipboard-write";

// In the page's own world, which is where its scripts call the clipboard.
// The report function is taken before any script of the page runs, so that
// a page replacing console.info cannot silence it.
constexpr char kScript[] = R"JS((function () {
  var mark = '%1';
  var report = console.info.bind(console);
  function refuse(what) {
    report(mark + what);
    return Promise.reject(new DOMException('The browser does not share its clipboard with pages.', 'NotAllowedError'));
  }
  if (typeof Clipboard !== 'undefined') {
    Clipboard.prototype.readText = function () { return refuse('%2'); };
    Clipboard.prototype.read = function () { return refuse('%2'); };
    Clipboard.prototype.writeText = function () { return refuse('%3'); };
    Clipboard.prototype.write = function () { return refuse('%3'); };
  }
  var execCommand = Document.prototype.execCommand;
  Document.prototype.execCommand = function (command) {
    var name = String(command).toLowerCase();
    if (name === 'paste') { report(mark + '%2'); return false; }
    if (name === 'copy' || name === 'cut') { report(mark + '%3'); return false; }
    return execCommand.apply(this, arguments);
  };
})();)JS";

}  // namespace

void guardClipboard(QWebEnginePage *page)
{
    QWebEngineScript script;
    script.setName(QStringLiteral("clipboard guard"));
    // One call takes all three arguments: %1 is the mark, %2 the read word and %3 the write word,
    // each filled in wherever it occurs.
    script.setSourceCode(QString::fromLatin1(kScript).arg(QLatin1String(kMark), QLatin1String(kRead),
                                                          QLatin1String(kWrite)));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    // Without this, a frame inside the page would keep the engine's own clipboard functions.
    script.setRunsOnSubFrames(true);
    page->scripts().insert(script);
}

QString clipboardRefusal(const QString &consoleMessage)
{
    if (!consoleMessage.startsWith(QLatin1String(kMark)))
        return {};
    // sizeof counts the terminating zero, hence the 1 taken off; the rest must equal a word
    // exactly, so trailing text yields no notice.
    const QStringView what = QStringView(consoleMessage).mid(qsizetype(sizeof kMark) - 1);
    if (what == QLatin1String(kRead))
        return QString::fromUtf8(notice::kNoClipboardRead);
    if (what == QLatin1String(kWrite))
        return QString::fromUtf8(notice::kNoClipboardWrite);
    return {};
}

}  // namespace browser
