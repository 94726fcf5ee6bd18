#include "sheets/delimited_text.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace sheets {
namespace {

const QString kUtf8 = QStringLiteral("UTF-8");
const QString kGb18030 = QStringLiteral("GB18030");

// The length of the well-formed UTF-8 sequence at `p`, or 0: no overlong
// forms, no surrogates, nothing past U+10FFFF.
int utf8SequenceAt(const unsigned char *p, qsizetype left)
{
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (p[k] < 0x80 || p[k] > 0xBF)
            return 0;
    }
    return length;
}

// Where UTF-8 first fails in `bytes` from `from` (-1: nowhere), and how
// many characters of more than one byte and how many broken bytes it has:
// a UTF-8 text with a stray byte has many more of the former.
struct Utf8Scan {
    qsizetype firstError = -1;
    qsizetype multibyte = 0;
    qsizetype broken = 0;
};

Utf8Scan scanUtf8(const QByteArray &bytes, qsizetype from)
{
    Utf8Scan scan;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = from; i < size;) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = utf8SequenceAt(data + i, size - i);
        if (length == 0) {
            if (scan.firstError < 0)
                scan.firstError = i;
            ++scan.broken;
            ++i;
        } else {
            ++scan.multibyte;
            i += length;
        }
    }
    return scan;
}

// GB18030 through the C library's converter, which every Debian system has,
// strictly: the offset of the first byte that starts no GB18030 sequence
// (or a sequence cut off at the end) is `failure`, and nothing is replaced.
struct Gb18030Text {
    QString text;
    qsizetype failure = -1;
};

Gb18030Text fromGb18030(const QByteArray &bytes)
{
    Gb18030Text result;
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        result.failure = 0;
        return result;
    }
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::vector<char> buffer(1 << 16);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = buffer.size();
        const size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), qsizetype(buffer.size() - outLeft));
        if (done == size_t(-1) && errno != E2BIG) {
            result.failure = in - bytes.constData();
            break;
        }
    }
    iconv_close(converter);
    if (result.failure < 0)
        result.text = QString::fromUtf8(out);
    return result;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The comma at `i` stands between a digit and exactly three digits.
bool commaGroupsDigits(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    if (i == 0 || !isAsciiDigit(text[i - 1]) || i + 3 >= n)
        return false;
    for (qsizetype k = i + 1; k <= i + 3; ++k) {
        if (!isAsciiDigit(text[k]))
            return false;
    }
    return i + 4 == n || !isAsciiDigit(text[i + 4]);
}

}  // namespace

DecodedText decodeSpreadsheetText(const QByteArray &bytes)
{
    DecodedText decoded;
    const bool marked = bytes.startsWith(QByteArrayView(kUtf8ByteOrderMark));
    const qsizetype from = marked ? qsizetype(sizeof(kUtf8ByteOrderMark) - 1) : 0;
    const Utf8Scan utf8 = scanUtf8(bytes, from);
    if (utf8.firstError < 0) {
        decoded.text = QString::fromUtf8(bytes.constData() + from, bytes.size() - from);
        decoded.encoding = kUtf8;
        return decoded;
    }
    qsizetype failure = utf8.firstError;
    decoded.failedEncoding = kUtf8;
    // A byte-order mark says UTF-8; so do characters of UTF-8 that outnumber
    // the bytes that break it.
    if (!marked && utf8.multibyte <= utf8.broken) {
        Gb18030Text gb = fromGb18030(bytes);
        if (gb.failure < 0) {
            decoded.text = std::move(gb.text);
            decoded.encoding = kGb18030;
            return decoded;
        }
        if (gb.failure > failure) {
            failure = gb.failure;
            decoded.failedEncoding = kGb18030;
        }
    }
    const QByteArrayView before(bytes.constData(), failure);
    decoded.line = before.count('\n') + 1;
    decoded.byte = failure - (before.lastIndexOf('\n') + 1) + 1;
    decoded.value = static_cast<unsigned char>(bytes.at(failure));
    return decoded;
}

QList<Record> parseDelimited(QStringView text, QChar separator)
{
    QList<Record> records;
    records.reserve(text.count(u'\n') + 1);
    forEachRecord(text, separator, [&](Record &record) { records << std::move(record); });
    return records;
}

void forEachRecord(QStringView text, QChar separator, const std::function<void(Record &)> &take)
{
    const bool splitting = !separator.isNull();
    const bool comma = separator == u',';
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
        // The next record most likely has as many fields as this one: where
        // `take` left the fields, their list is kept for it.
        const qsizetype width = record.fields.size();
        take(record);
        record.fields.clear();
        record.fields.reserve(width);
        record.splitsAmount = false;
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
        } else if (splitting && c == separator) {
            if (comma && commaGroupsDigits(text, i))
                record.splitsAmount = true;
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
}

void forEachRecordShape(QStringView text, QChar separator, const std::function<bool(const RecordShape &)> &shape)
{
    // The states of parseDelimited, without its fields.
    const bool splitting = !separator.isNull();
    const bool comma = separator == u',';
    RecordShape record;
    int line = 1;
    record.line = line;
    bool quoted = false;
    bool fieldBegun = false;   // a quote may open a field only before anything else in it
    bool recordBegun = false;  // the record has a field or separator
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    record.blank = false;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                    ++line;
                if (!c.isSpace())
                    record.blank = false;
            }
            continue;
        }
        if (c == u'"' && !fieldBegun) {
            quoted = true;
            fieldBegun = recordBegun = record.quoted = true;
        } else if (splitting && c == separator) {
            if (comma && commaGroupsDigits(text, i))
                record.splitsAmount = true;
            ++record.fields;
            fieldBegun = false;
            recordBegun = true;
        } else if (c == u'\r' || c == u'\n') {
            record.end = i;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (recordBegun)
                ++record.fields;
            if (!shape(record))
                return;
            ++line;
            record = RecordShape();
            record.line = line;
            record.start = i + 1;
            fieldBegun = recordBegun = false;
        } else {
            fieldBegun = recordBegun = true;
            if (!c.isSpace())
                record.blank = false;
        }
    }
    if (recordBegun) {
        record.end = n;
        ++record.fields;
        shape(record);
    }
}

}  // namespace sheets
