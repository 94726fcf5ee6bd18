#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace cli {

// Bytes on their way to a file or standard output, gathered into blocks
// and handed on with every write checked. After the first failure nothing
// more is written and error() holds the system's error number. A reader
// that has gone away (a closed pipe, as under "| head -1") ends the program
// at once and quietly, by SIGPIPE, as command-line programs end.
class Output {
public:
    explicit Output(QIODevice &device);
    bool write(QByteArrayView bytes);
    // Hands on whatever is gathered.
    bool flush();
    bool failed() const { return failed_; }
    int error() const { return error_; }

private:
    bool writeAll(QByteArrayView bytes);

    QIODevice &device_;
    QByteArray buffer_;
    bool failed_ = false;
    int error_ = 0;
};

// Standard output in UTF-8, whatever the locale says: the fees and
// sentences are Chinese, and a C locale must not garble them.
Output &standardOutput();
void writeOut(const QString &text);
void writeOutBytes(QByteArrayView bytes);
// Flushes and closes standard output. On a failure says why on standard
// error and returns false.
bool finishStandardOutput();
// The exit status of a program whose result is `status` once standard
// output is finished: kExitUsage where it could not be.
int finishedStatus(int status);

void writeErr(const QString &text);

// The program's name in its messages.
QString programName();

// Exit statuses.
inline constexpr int kExitComputed = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

}  // namespace cli
