#include "info/rich_text.h"

#include "rtf/rtf_reader.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <string_view>
#include <tuple>

namespace info {

namespace {

using Format = std::tuple<bool, bool, int>;  // bold, italic, half-points

Format formatOf(const rtf::Run &run) { return {run.bold, run.italic, run.halfPoints}; }

// The format that most of the text is in.
Format mainFormat(const rtf::Document &source)
{
    std::map<Format, std::size_t> sizes;
    for (const rtf::Paragraph &paragraph : source.paragraphs) {
        for (const rtf::Run &run : paragraph.runs)
            sizes[formatOf(run)] += run.text.size();
    }
    Format best{false, false, rtf::kDefaultHalfPoints};
    std::size_t bestSize = 0;
    for (const auto &[format, size] : sizes) {
        if (size > bestSize) {
            best = format;
            bestSize = size;
        }
    }
    return best;
}

QTextCharFormat charFormat(const Format &format)
{
    QTextCharFormat out;
    out.setFontWeight(std::get<0>(format) ? QFont::Bold : QFont::Normal);
    out.setFontItalic(std::get<1>(format));
    out.setFontPointSize(std::get<2>(format) / 2.0);
    return out;
}

}  // namespace

void fillTextDocument(QTextDocument &target, const rtf::Document &source)
{
    // Nearly all of a fee document is in one format. Make that the
    // document's default, lay the whole text down in one plain insertion,
    // and format only the runs that differ: far cheaper than a formatted
    // insertion per run.
    const Format main = mainFormat(source);
    QFont font = target.defaultFont();
    font.setBold(std::get<0>(main));
    font.setItalic(std::get<1>(main));
    font.setPointSizeF(std::get<2>(main) / 2.0);
    target.setDefaultFont(font);

    struct Span {
        int start;
        int end;
        Format format;
    };
    std::vector<Span> spans;
    QString text;
    for (std::size_t p = 0; p < source.paragraphs.size(); ++p) {
        if (p > 0)
            text += QChar(u'\n');  // one position, as the block separator it becomes
        for (const rtf::Run &run : source.paragraphs[p].runs) {
            const int start = int(text.size());
            // U+2028 stays a line break inside the block, '\t' a tab.
            text += QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
            if (formatOf(run) != main)
                spans.push_back({start, int(text.size()), formatOf(run)});
        }
    }
    target.setPlainText(text);

    QTextCursor cursor(&target);
    for (const Span &span : spans) {
        cursor.setPosition(span.start);
        cursor.setPosition(span.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(charFormat(span.format));
    }
}

void loadRichText(QTextDocument &target, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Resources are mapped in memory: read them in place.
    const qint64 size = file.size();
    if (const uchar *mapped = file.map(0, size)) {
        fillTextDocument(target, rtf::Read(std::string_view(reinterpret_cast<const char *>(mapped),
                                                            static_cast<std::size_t>(size))));
        return;
    }
    const QByteArray bytes = file.readAll();
    fillTextDocument(target, rtf::Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace info
