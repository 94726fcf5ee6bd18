#pragma once

class QIcon;
class QString;

namespace resources {

// The program's reverse-DNS application id. The desktop entry, the software
// centre's metadata and the icon carry the same name, so the desktop matches
// the running windows to the menu entry and its icon.
QString applicationId();

// The program's icon, a red closed book, drawn from SVG at any size.
QIcon applicationIcon();

// Names the running program by that id: as its application name, which Qt's
// X11 plug-in writes into every window's WM_CLASS, and as its desktop file
// name, which Wayland compositors read; gives every window the program's
// icon. Call right after QApplication.
void setApplicationIdentity();

}  // namespace resources
