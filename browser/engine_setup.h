#pragma once

namespace browser {

// Readies Qt WebEngine for a program that loads it after QApplication exists.
// Call before the first web view or profile is made; later calls do nothing.
void prepareEngine();

}  // namespace browser
