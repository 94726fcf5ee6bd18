#pragma once

#include <QList>
#include <QString>

// Another process's windows, seen and handled the way a window manager does,
// over the X connection of $DISPLAY. The browser runs in a process of its
// own, so its window is reached from outside, as the desktop reaches it.
namespace x11 {

struct Window {
    quint32 id = 0;
    QString title;
    bool viewable = false;
};

// The top-level windows whose _NET_WM_PID is `pid` (Qt sets it on every window).
QList<Window> windowsOf(qint64 pid);

// Asks a window to close, as its close box does: WM_DELETE_WINDOW.
bool requestClose(quint32 window);

// While one exists, the functions above use another display, with its
// authority file, instead of $DISPLAY.
class OtherDisplay {
public:
    OtherDisplay(const QByteArray &display, const QByteArray &authority);
    ~OtherDisplay();

private:
    QByteArray m_display, m_authority;
};

}  // namespace x11
