#include "sheets/delimited_text.h"

#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace sheets {
namespace {

// GB18030 through the C library's converter, which every Debian system has.
QString fromGb18030(const QByteArray &bytes)
{
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return QString::fromUtf8(bytes);
    QByteArray out;
    std::vector<char> buffer(4096);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), qsizetype(buffer.size() - outLeft));
        if (done == size_t(-1) && errno != E2BIG) {
            // A byte that no GB18030 sequence starts with, or a sequence cut
            // off at the end: it stands as U+FFFD, as Qt's own decoders do.
            out.append("\xEF\xBF\xBD");
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return QString::fromUtf8(out);
}

}  // namespace

QString decodeSpreadsheetText(const QByteArray &bytes, QString *encoding)
{
    const QByteArrayView bom(kUtf8ByteOrderMark);
    if (bytes.startsWith(bom)) {
        if (encoding)
            *encoding = QStringLiteral("UTF-8");
        return QString::fromUtf8(bytes.mid(bom.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (encoding)
            *encoding = QStringLiteral("UTF-8");
        return text;
    }
    if (encoding)
        *encoding = QStringLiteral("GB18030");
    return fromGb18030(bytes);
}

QChar detectSeparator(QStringView text)
{
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == u'\n' || c == u'\r') {
            if (tabs + commas + semicolons > 0)
                break;
            continue;
        }
        tabs += c == u'\t';
        commas += c == u',';
        semicolons += c == u';';
    }
    if (tabs >= commas && tabs >= semicolons)
        return u'\t';
    return commas >= semicolons ? QChar(u',') : QChar(u';');
}

QList<Record> parseDelimited(QStringView text, QChar separator)
{
    QList<Record> records;
    records.reserve(text.count(u'\n') + 1);
    Record record;
    QString field;
    int line = 1;
    record.line = line;
    bool quoted = false;
    bool fieldStarted = false;  // the record has a field or separator
    // An unquoted field is taken whole from the text, from its first
    // character to the separator or line break that ends it.
    qsizetype plainStart = -1;
    const qsizetype n = text.size();
    auto takePlain = [&](qsizetype end) {
        if (plainStart >= 0) {
            if (field.isEmpty())
                field = text.mid(plainStart, end - plainStart).toString();
            else
                field += text.mid(plainStart, end - plainStart);
            plainStart = -1;
        }
    };
    auto endField = [&] {
        record.fields << std::move(field);
        field = QString();
    };
    auto endRecord = [&] {
        if (fieldStarted || !field.isEmpty())
            endField();
        // The next record most likely has as many fields as this one.
        const qsizetype width = record.fields.size();
        records << std::move(record);
        record = Record();
        record.fields.reserve(width);
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"' && plainStart < 0 && field.isEmpty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            takePlain(i);
            fieldStarted = true;
            endField();
        } else if (c == u'\r' || c == u'\n') {
            takePlain(i);
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
            ++line;
            record.line = line;
        } else if (plainStart < 0) {
            plainStart = i;
        }
    }
    takePlain(n);
    if (fieldStarted || !field.isEmpty())
        endRecord();
    return records;
}

}  // namespace sheets
