#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QEventLoopLocker;
class QProcess;

namespace app {

// The browser window runs in a process of its own (the quorvel-browser
// program beside this one), so that a page can neither crash nor block the
// calculators. This starts it on first use and brings its window to the front
// on later ones; after it has closed or died, the next use starts it afresh.
// While it runs, the program keeps running too, even with no window of its
// own left; when the program ends, the browser ends with it.
class BrowserProcess : public QObject {
    Q_OBJECT
public:
    explicit BrowserProcess(QObject *parent = nullptr);
    ~BrowserProcess() override;

    // Where the browser program is: beside this program when it runs from a
    // build tree (the one rule, runsFromBuildTree in browser_process.cpp), in
    // the private folder of an installed one.
    static QString defaultProgram();
    void setProgram(const QString &program) { m_program = program; }
    // The browser's StartingAddress; nothing in the program sets it.
    void setStartingAddress(const QString &address) { m_startingAddress = address; }

    // Shows the browser window: starts the browser, or raises its window.
    void show();

    bool isRunning() const;
    qint64 processId() const;

signals:
    // The browser's window is on the screen.
    void shown();
    // The browser process has ended, however it ended.
    void finished();

private:
    void start();
    void readOutput();
    void ended();
    void explainFailure() const;

    QString m_program;
    QString m_startingAddress;
    QProcess *m_process = nullptr;
    std::unique_ptr<QEventLoopLocker> m_keepRunning;
    QByteArray m_output;
    QByteArray m_errors;
    QString m_scratch;
    bool m_shown = false;
};

}  // namespace app
