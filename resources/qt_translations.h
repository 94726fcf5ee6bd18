#pragma once

namespace resources {

// Qt's own texts (the boxes' context menus, the message box buttons, standard
// dialogs) in Simplified Chinese, whatever the desktop's language, to match
// the windows. Read from Qt's translations folder, where Debian's
// qt6-translations-l10n puts them; without that package Qt's texts stay
// English. Call right after QApplication.
void installQtTranslations();

}  // namespace resources
