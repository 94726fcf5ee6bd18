#include "info/rich_text.h"

#include "info/rtf/rtf_reader.h"

#include <QFile>
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>

namespace info {

void fillTextDocument(QTextDocument &target, const rtf::Document &source)
{
    QTextCursor cursor(&target);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    bool firstBlock = target.isEmpty();
    for (const rtf::Paragraph &paragraph : source.paragraphs) {
        if (!firstBlock)
            cursor.insertBlock();
        firstBlock = false;
        for (const rtf::Run &run : paragraph.runs) {
            QTextCharFormat format;
            if (run.bold)
                format.setFontWeight(QFont::Bold);
            if (run.italic)
                format.setFontItalic(true);
            format.setFontPointSize(run.halfPoints / 2.0);
            // U+2028 stays a line break inside the block, '\t' a tab.
            cursor.insertText(QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size())), format);
        }
    }
    cursor.endEditBlock();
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
