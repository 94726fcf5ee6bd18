#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: its configuration, spool and socket in
// a temporary folder, and one queue, "Quorvel-Test", whose backend writes each
// job to a file in that folder. Nothing of the machine's own printing setup is
// used or changed; stop() ends the scheduler and removes the folder.
class PrivateCups {
public:
    ~PrivateCups() { stop(); }

    // Starts the scheduler and makes the queue; on failure `why` says what failed.
    bool start(QString *why);
    void stop();

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    static QString queue() { return QStringLiteral("Quorvel-Test"); }
    // The file the backend wrote for job `id`.
    QString jobFile(int id) const { return m_dir.filePath(QStringLiteral("job-%1").arg(id)); }
    // The ids of the jobs written so far.
    QList<int> jobs() const;

private:
    QTemporaryDir m_dir;
    QProcess m_cupsd;
};
