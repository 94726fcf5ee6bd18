/*
 * Answers HTTP requests on a loopback port with pages built in memory, and records what was asked
 * for. Each new connection is wired to answer(), which gathers bytes until the headers are
 * complete, notes the request under its path, and picks the reply by that path. Replies end by
 * closing the connection, except for /slow, whose socket is held until the client leaves or the
 * server is destroyed. The work is driven by socket signals, so the counts change only while the
 * event loop runs.
 */
#include "test_server.h"

#include <QTcpSocket>
#include <QUrl>

TestServer::TestServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestServer::accept);
}

TestServer::~TestServer()
{
    // Runs before m_server, the parent of these sockets, is destroyed. An entry is null once its
    // client has hung up and deleteLater has taken effect.
    for (const QPointer<QTcpSocket> &socket : m_held) {
        if (socket)
            socket->abort();
    }
}

bool TestServer::start()
{
    // Port 0 lets the system pick a free port, so url() is usable only after this has succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString TestServer::url(const QString &path) const
{
    // The path goes in last, so percent signs in it, as in "/follow?to=http%3A", are not taken for
    // placeholders.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

QString TestServer::titleFor(const QString &path)
{
    // Drops the leading slash: "/stored" gives "Page stored". answer() passes the path without its
    // query, so "/anchors?push" is titled "Page anchors".
    return QStringLiteral("Page ") + path.mid(1);
}

QString TestServer::loopingTitle()
{
    return QStringLiteral("Looping");
}

QString TestServer::slowTitle()
{
    return QStringLiteral("Slow page");
}

QString TestServer::bidiTitle()
{
    // An override that would show "fee.exe" as "exe.eef", marks, isolates, a
    // zero-width no-break space and a tag character beyond the first plane.
    return QStringLiteral("Fee \u202Eexe.eef\u202C \u200F\u2066list\u2069\uFEFF") + QString::fromUcs4(U"\U000E0041")
           + QStringLiteral(" end");
}

void TestServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // May fire several times for one request, which is why answer() keeps the partial text
        // between calls.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

namespace {

// A JavaScript string literal holding `text`.
QByteArray quoted(const QByteArray &text)
{
    // The backslash and quote are escaped so that the text cannot end the literal, and the angle
    // brackets so that it cannot close the script element around it: a less-than sign becomes
    // \x3c. Other bytes pass unchanged, as the page is declared UTF-8.
    QByteArray out = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'' || c == '<' || c == '>')
            out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + "'";
}

}  // namespace

void TestServer::answer(QTcpSocket *socket)
{
    // What has arrived so far is kept on the socket itself, so requests on connections open at the
    // same time do not mix.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    // Cleared so that more data on this socket starts a new request instead of counting this one
    // again.
    socket->setProperty("request", QByteArray());

    // "GET /ask?what=copy HTTP/1.1" gives the path "/ask" and the query "what=copy". A first line
    // without a space leaves the path empty and still gets an ordinary page.
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    const QString query = target.section(QLatin1Char('?'), 1);
    ++m_hits[path];
    QByteArray authorization;
    for (const QByteArray &header : request.split('\n')) {
        // Names are compared in lower case, while the value keeps its own case; trimmed() also
        // removes the carriage return left by splitting at line feeds.
        if (header.toLower().startsWith("accept-language:"))
            m_languages[path] = header.mid(header.indexOf(':') + 1).trimmed();
        if (header.toLower().startsWith("authorization:"))
            authorization = header.mid(header.indexOf(':') + 1).trimmed();
    }
    // Added even when empty, so that the position in the list matches the order of the requests.
    m_authorizations[path].append(authorization);

    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n";
    QByteArray body;
    if (path == QLatin1String("/slow")) {
        // No length and no end: the page stays loading until stopped.
        body = "<!DOCTYPE html><html><head><title>" + slowTitle().toUtf8()
               + "</title></head><body><p>Loading" + QByteArray(2048, ' ') + "</p>\n";
        socket->write(head + "Connection: close\r\n\r\n" + body);
        socket->flush();
        // Kept open without disconnecting; the list is how the destructor finds it.
        m_held.append(socket);
        return;
    }
    // Browsers ask for this unprompted; it is counted under its own path, apart from the pages.
    if (path == QLatin1String("/favicon.ico")) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (path == QLatin1String("/login")) {
        // Basic authentication sends user and password joined by a colon, in base64. A match falls
        // through to the ordinary page below; anything else gets the 401, whose title differs from
        // titleFor().
        const QByteArray expected =
            "Basic " + (loginUser() + QLatin1Char(':') + loginPassword()).toUtf8().toBase64();
        if (authorization != expected) {
            body = "<!DOCTYPE html><html><head><title>Login refused</title></head><body>401</body></html>";
            socket->write("HTTP/1.1 401 Unauthorized\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "WWW-Authenticate: Basic realm=\"" + loginRealm().toUtf8() + "\"\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
            return;
        }
    }
    if (path == QLatin1String("/spinner.js")) {
        head = "HTTP/1.1 200 OK\r\nContent-Type: text/javascript\r\n";
        // The message goes out before the loop starts, since nothing after the loop would run;
        // /worker changes its title on receiving it.
        body = "postMessage('spinning'); for (;;) {}";
    } else if (path == QLatin1String("/download")) {
        head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
               "Content-Disposition: attachment; filename=\"fees.bin\"\r\n";
        body = QByteArray(4096, 'x');
    } else {
        QByteArray script;
        if (path == QLatin1String("/opener")) {
            // Runs without a click, so hits("/opened") tells whether the window was let through.
            script = "window.open('/opened', '_blank');";
        } else if (path == QLatin1String("/alerts")) {
            // Until the dialogs stop waiting for an answer (refused), then the page ends.
            script = "for (;;) { var t = Date.now(); alert('again'); if (Date.now() - t < 50) break; }";
        } else if (path == QLatin1String("/loop")) {
            // Once loaded, after the title has reached the window; with ?inline
            // while still loading.
            // The title says the loop has begun.
            const QByteArray loop = "document.title = '" + loopingTitle().toLatin1() + "'; for (;;) {}";
            script = query == QLatin1String("inline") ? loop : "setTimeout(function () { " + loop + " }, 300);";
        } else if (path == QLatin1String("/alert-once")) {
            script = "alert('once');";
        } else if (path == QLatin1String("/alert-loop")) {
            script = "setTimeout(function () { for (;;) alert('again'); }, 100);";
        } else if (path == QLatin1String("/permissions")) {
            // The answers come in either order, so report() waits until both are set. Two refusals
            // give "geolocation 1 notifications denied".
            script = "var geo = null, note = null;"
                     "function report() { if (geo !== null && note !== null)"
                     "  document.title = 'geolocation ' + geo + ' notifications ' + note; }"
                     "navigator.geolocation.getCurrentPosition(function () { geo = 'granted'; report(); },"
                     "  function (e) { geo = String(e.code); report(); });"
                     "Notification.requestPermission().then(function (p) { note = p; report(); });";
        } else if (path == QLatin1String("/worker")) {
            script = "new Worker('/spinner.js').onmessage = function () { document.title = 'worker spinning'; };";
        } else if (path == QLatin1String("/ask")) {
            // An unknown name leaves the action empty, and the click then does nothing.
            const QByteArray what = query.section(QLatin1Char('='), 1).toLatin1();
            QByteArray action;
            if (what == "fullscreen")
                action = "document.documentElement.requestFullscreen().catch(function () {});";
            else if (what == "clipboard-read")
                action = "navigator.clipboard.readText().catch(function () {});";
            else if (what == "clipboard-write")
                action = "navigator.clipboard.writeText('fee').catch(function () {});";
            else if (what == "copy")
                action = "document.execCommand('copy');";
            else if (what == "pointer-lock")
                action = "document.body.requestPointerLock();";
            else if (what == "notifications")
                action = "Notification.requestPermission();";
            else if (what == "location")
                action = "navigator.geolocation.getCurrentPosition(function () {}, function () {});";
            else if (what == "print")
                action = "window.print();";
            else if (what == "upload")
                action = "document.getElementById('file').click();";
            else if (what == "protocol-handler")
                action = "navigator.registerProtocolHandler('web+quorvel', location.origin + '/handler?%s');";
            // Browsers tie many of these requests to a user's click, so the button fills the view
            // and a click anywhere hits it. The file input is there for "upload", which finds it
            // by its id.
            script = "document.body.insertAdjacentHTML('beforeend', '<input type=\"file\" id=\"file\">"
                     "<button id=\"ask\" style=\"position:fixed;left:0;top:0;width:100%;height:100%\">ask</button>');"
                     "document.getElementById('ask').onclick = function () { try { " + action + " } catch (e) {} };";
        } else if (path == QLatin1String("/anchors")) {
            // The push waits until after the load event, and changes the address without asking
            // the server for it.
            script = "document.body.insertAdjacentHTML('beforeend', '<div style=\"height:5000px\"></div><p id=\"part\">part</p>');"
                     "if (location.search == '?push') addEventListener('load', function () {"
                     "  setTimeout(function () { history.pushState({}, '', '/anchors-pushed'); }, 300); });";
        } else if (path == QLatin1String("/follow")) {
            const QByteArray to = QUrl::fromPercentEncoding(query.mid(3).toLatin1()).toUtf8();
            script = "var a = document.createElement('a'); a.href = " + quoted(to)
                     + "; document.body.appendChild(a); a.click();";
        } else if (path == QLatin1String("/stored")) {
            // Max-Age makes this a persistent cookie; one without a lifetime would end with the
            // session.
            head += "Cache-Control: max-age=3600\r\nSet-Cookie: visited=1; Max-Age=3600; Path=/\r\n";
            script = "try { localStorage.setItem('seen', '1'); indexedDB.open('fees'); } catch (e) {}";
        }
        // Paths with no branch of their own, such as /opened, arrive here with an empty script and
        // need only their title.
        const QString title = path == QLatin1String("/bidi") ? bidiTitle() : titleFor(path);
        body = "<!DOCTYPE html><html><head><title>" + title.toUtf8() + "</title></head><body><h1>"
               + path.toUtf8() + "</h1><script>" + script + "</script></body></html>";
    }
    socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the pending bytes are written, where abort() would drop them.
    socket->disconnectFromHost();
}
