#include "console.h"

#include <cstdio>

namespace cli {

void writeOutBytes(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void writeOut(const QString &text) { writeOutBytes(text.toUtf8()); }

void writeErr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

QString programName() { return QStringLiteral("quorvel-fees"); }

}  // namespace cli
