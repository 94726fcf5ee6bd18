#pragma once

#include <QPointer>

#include <functional>

class QWidget;

namespace app {

// Shows the window kept in `slot` modelessly and without an owner, and
// returns it.
// - The slot is empty (never shown, or closed since: every window sets
//   Qt::WA_DeleteOnClose, so closing empties the QPointer): `create` makes
//   the window afresh with its initial field values.
// - The window is open: it is only brought to the front, restored if it was
//   minimised, with its fields as the user left them.
// `create` may return nullptr (the window cannot be made); nothing is shown.
QWidget *showOnce(QPointer<QWidget> &slot, const std::function<QWidget *()> &create);

}  // namespace app
