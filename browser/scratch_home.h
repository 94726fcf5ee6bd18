#pragma once

#include <QTemporaryDir>

namespace browser {

// The browser keeps no files. Chromium and the libraries under it still write
// to the user's folders (~/.pki/nssdb on the first HTTPS page, the Mesa shader
// cache, fontconfig's cache), so the whole browser process runs with HOME and
// the XDG folders in a private scratch folder, removed when this goes.
// Must exist before QApplication, which reads them.
class ScratchHome {
public:
    ScratchHome();

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

}  // namespace browser
