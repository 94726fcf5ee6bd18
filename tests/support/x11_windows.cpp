/*
 * Asks the X server directly about windows and sends them messages, over a connection that
 * windowsOf() and requestClose() each open for one call. The server is chosen from the environment
 * when that connection is made, so OtherDisplay only has to change the variables and put them
 * back. Failures come back as an empty list or false.
 */
#include "x11_windows.h"

#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace x11 {

namespace {

// Holds one connection and the root window of its default screen. When connecting fails, root
// stays 0 and ok() is false; the other methods need ok() to be true.
struct Connection {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    Connection()
    {
        int screen = 0;
        c = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(c))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
    }
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return c && !xcb_connection_has_error(c) && root; }

    xcb_atom_t atom(const char *name) const
    {
        auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
        // xcb allocates replies with malloc, so they are released with free, not delete.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        // The length counts units of four bytes, so at most 16384 bytes are read. A property of
        // another type than asked for gives no bytes.
        auto cookie = xcb_get_property(c, 0, window, name, type, 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(c, cookie, nullptr), &free);
        if (!reply || reply->type == XCB_ATOM_NONE)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }
};

}  // namespace

QList<Window> windowsOf(qint64 pid)
{
    QList<Window> found;
    Connection x;
    if (!x.ok())
        return found;
    const xcb_atom_t pidAtom = x.atom("_NET_WM_PID");
    const xcb_atom_t nameAtom = x.atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = x.atom("UTF8_STRING");
    auto cookie = xcb_query_tree(x.c, x.root);
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(xcb_query_tree_reply(x.c, cookie, nullptr), &free);
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // Looks at direct children of the root only; windows nested deeper are not searched.
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QByteArray owner = x.property(children[i], pidAtom, XCB_ATOM_CARDINAL);
        // A CARDINAL of 32 bits is four bytes long. The size test also drops windows without the
        // property, before the bytes are read as a number.
        if (owner.size() != 4 || *reinterpret_cast<const quint32 *>(owner.constData()) != quint32(pid))
            continue;
        Window window;
        window.id = children[i];
        window.title = QString::fromUtf8(x.property(children[i], nameAtom, utf8));
        auto attributes = xcb_get_window_attributes(x.c, children[i]);
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
            xcb_get_window_attributes_reply(x.c, attributes, nullptr), &free);
        window.viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        found.append(window);
    }
    return found;
}

bool requestClose(quint32 window)
{
    Connection x;
    if (!x.ok())
        return false;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = x.atom("WM_PROTOCOLS");
    event.data.data32[0] = x.atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the event to the client that created the window.
    xcb_send_event(x.c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    // The request may still be buffered, so it is flushed before the connection closes. True means
    // it was sent, not that the window has closed.
    return xcb_flush(x.c) > 0;
}

OtherDisplay::OtherDisplay(const QByteArray &display, const QByteArray &authority)
    : m_display(qgetenv("DISPLAY")), m_authority(qgetenv("XAUTHORITY"))
{
    qputenv("DISPLAY", display);
    qputenv("XAUTHORITY", authority);
}

OtherDisplay::~OtherDisplay()
{
    qputenv("DISPLAY", m_display);
    // qgetenv() returns an empty value for an unset variable, so an empty one is restored by
    // unsetting it.
    if (m_authority.isEmpty())
        qunsetenv("XAUTHORITY");
    else
        qputenv("XAUTHORITY", m_authority);
}

}  // namespace x11
