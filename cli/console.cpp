#include "console.h"

#include "sheets/atomic_file.h"
#include "wording/cli_text.h"

#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace cli {
namespace {

// Blocks as large as a pipe takes at once.
constexpr qsizetype kBlock = 64 * 1024;

[[noreturn]] void endQuietly()
{
    // The reader has all it wanted: no message, and the status a shell
    // expects of a pipeline cut short, even where SIGPIPE was ignored.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    ::_exit(128 + SIGPIPE);
}

QFile &standardOutputFile()
{
    static QFile file;
    if (!file.isOpen())
        file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    return file;
}

}  // namespace

Output::Output(QIODevice &device) : device_(device) { buffer_.reserve(kBlock); }

bool Output::write(QByteArrayView bytes)
{
    if (failed_)
        return false;
    if (buffer_.size() + bytes.size() > kBlock && !flush())
        return false;
    // A block's worth goes straight to the device, not through a copy.
    if (bytes.size() >= kBlock)
        return writeAll(bytes);
    buffer_.append(bytes);
    return true;
}

bool Output::flush()
{
    if (failed_)
        return false;
    const bool written = writeAll(buffer_);
    // Kept for the next lines, not given back and taken again.
    buffer_.resize(0);
    return written;
}

bool Output::writeAll(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = device_.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                endQuietly();
            error_ = errno;
            failed_ = true;
            return false;
        }
        done += qsizetype(written);
    }
    return true;
}

Output &standardOutput()
{
    static Output output(standardOutputFile());
    return output;
}

void writeOutBytes(QByteArrayView bytes) { standardOutput().write(bytes); }

void writeOut(const QString &text) { writeOutBytes(text.toUtf8()); }

bool finishStandardOutput()
{
    Output &output = standardOutput();
    int error = output.flush() ? 0 : output.error();
    // A close is where some devices and network files report a failed write.
    if (error == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR && errno != EBADF)
        error = errno;
    if (error == 0)
        return true;
    writeErr(wording::cliUnwritableOutputText(sheets::writeFailureReason(error)) + u'\n');
    return false;
}

int finishedStatus(int status) { return finishStandardOutput() ? status : kExitUsage; }

void writeErr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString programName() { return QStringLiteral("quorvel-fees"); }

}  // namespace cli
