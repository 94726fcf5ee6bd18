// The batch window's way in when it is a module of its own, loaded the
// first time the window opens: the libraries only this window needs
// (libxlsxwriter and its zip library, Qt Concurrent) are then mapped only
// by those who open it, not at every start of the program.
#include "batch/batch_window.h"

extern "C" Q_DECL_EXPORT QWidget *quorvelNewBatchWindow()
{
    return new batch::BatchWindow;
}
