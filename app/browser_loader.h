#pragma once

class QWidget;

namespace app {

// The browser lives in a library of its own, loaded the first time a link
// label asks for it: Qt WebEngine and its helper process cost nothing until
// then. The library is taken from the program's own folder only.
// Returns a new browser window, or nullptr when the library is missing.
QWidget *createBrowserWindow();

}  // namespace app
