#pragma once

#include <QTemporaryDir>

#include <memory>

namespace browser {

// The browser keeps no files. Chromium and the libraries under it still write
// to the user's folders (~/.pki/nssdb on the first HTTPS page, the Mesa shader
// cache, fontconfig's cache), so the whole browser process runs with HOME and
// the XDG folders in a private scratch folder, removed when this goes.
// Must exist before QApplication, which reads them.
//
// The folder's name carries the browser's process id, so that a folder left
// behind by a browser that was killed outright can be told from one in use:
// making a new one first removes the current user's folders whose browser is
// gone.
class ScratchHome {
public:
    ScratchHome();

    // False when the folder or any of the variables pointing into it could
    // not be set: the browser must not run with the user's real folders.
    bool isValid() const { return m_valid; }
    QString path() const { return m_folder ? m_folder->path() : QString(); }

    // Removes the folders of this user's browsers that are no longer running.
    static void removeStale();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_valid = false;
};

}  // namespace browser
