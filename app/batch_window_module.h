#pragma once

class QWidget;

namespace app {

// A new batch window, from the module that holds it (beside the program in
// a build tree, in the private folder once installed), loaded on first use
// and kept loaded. When the module cannot be loaded, says why in a message
// box and returns nullptr.
QWidget *newBatchWindow();

}  // namespace app
