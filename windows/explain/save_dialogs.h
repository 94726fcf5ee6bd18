#pragma once

#include <QString>

class QWidget;

namespace explain {

// The save dialog every file the user asks for goes through: it opens in
// the documents folder (the home folder where there is none) with
// `suggestedName` and `suffix`, asks before replacing a file, and returns
// the chosen path, or nothing when cancelled.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &suffix,
                    const QString &filter);

// Where the file dialogs open: the documents folder, or the home folder
// where there is none (started from a folder the user cannot write to, a
// suggested name there would fail).
QString fileDialogFolder();

// Tells the user that `path` could not be written, and why.
void reportSaveFailure(QWidget *parent, const QString &path, const QString &reason);

}  // namespace explain
