#pragma once

#include <QByteArray>
#include <QString>

namespace cli {

// Standard output and standard error in UTF-8, whatever the locale says:
// the fees and sentences are Chinese, and a C locale must not garble them.
void writeOut(const QString &text);
void writeOutBytes(const QByteArray &bytes);
void writeErr(const QString &text);

// The program's name in its messages.
QString programName();

// Exit statuses.
inline constexpr int kExitComputed = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

}  // namespace cli
