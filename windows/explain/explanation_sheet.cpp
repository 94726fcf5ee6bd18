/*
 * Lays the blocks of an explanation out as one QTextDocument and derives the words and file name
 * that go with it. buildSheet() writes from top to bottom through a single cursor: title, case
 * type, time made, the blocks, then the closing and maker lines. Each paragraph goes through
 * addParagraph(), which handles the document's initial block. Links carry the index of their
 * block, so a reader of the sheet needs the same block list to resolve them.
 */
#include "explain/explanation_sheet.h"

#include "resources/maker_texts.h"
#include "wording/sheet_lines.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace explain {
namespace {

constexpr qreal kTextPoints = 10.5;
constexpr qreal kTitlePoints = 20;
constexpr qreal kHeadingGap = 8;  // pixels above a heading

QFont songFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat plain(bool bold = false)
{
    QTextCharFormat format;
    // FontPropertiesAll copies the complete font into the format, not just the properties set
    // explicitly, so size and weight are stated for each run of text.
    format.setFont(songFont(kTextPoints, bold), QTextCharFormat::FontPropertiesAll);
    return format;
}

// One paragraph per line, the first one in the block the cursor stands in.
void addParagraph(QTextCursor &cursor, bool &first, const QTextBlockFormat &format)
{
    // A new QTextDocument already contains one empty block. The first paragraph formats that
    // block; inserting another would leave a blank line above the title.
    if (first)
        cursor.setBlockFormat(format);
    else
        cursor.insertBlock(format);
    first = false;
}

}  // namespace

SheetWords sheetWordsOf(const QList<ExplanationBlock> &blocks)
{
    QString caseType;
    if (!blocks.isEmpty() && blocks.first().kind == ExplanationBlock::Heading)
        caseType = blocks.first().text;
    // This document stands when the blocks contain no link; otherwise the first link decides and
    // the search stops.
    fees::FeeDocument document = fees::FeeDocument::LitigationFeeMeasures;
    for (const ExplanationBlock &block : blocks) {
        if (block.kind == ExplanationBlock::Link) {
            document = block.citation.document;
            break;
        }
    }
    return sheetWords(caseType, document);
}

QString suggestedFileName(const SheetFacts &facts)
{
    // The amount takes precedence over the case type. Each character listed below is replaced by
    // "、", so "A/B" becomes "A、B"; with neither amount nor case type the title stands alone,
    // without a trailing hyphen.
    QString what = facts.amount.isEmpty() ? facts.words.caseType : facts.amount;
    // Characters that no desktop's file names take.
    for (const QChar bad : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        what.replace(bad, u'、');
    return what.isEmpty() ? facts.words.title : facts.words.title + u'-' + what;
}

std::unique_ptr<QTextDocument> buildSheet(const QList<ExplanationBlock> &blocks, const SheetFacts &facts)
{
    auto sheet = std::make_unique<QTextDocument>();
    // The sheet is generated in one go, so no undo history is kept for the insertions.
    sheet->setUndoRedoEnabled(false);
    sheet->setDefaultFont(songFont(kTextPoints));
    sheet->setMetaInformation(QTextDocument::DocumentTitle, facts.words.title);
    QTextCursor cursor(sheet.get());
    bool first = true;

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    addParagraph(cursor, first, centred);
    QTextCharFormat title;
    QFont brush(QStringLiteral("华文行楷"));
    brush.setPointSizeF(kTitlePoints);
    title.setFont(brush, QTextCharFormat::FontPropertiesAll);
    cursor.insertText(facts.words.title, title);

    QTextBlockFormat body;
    body.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
    QTextBlockFormat heading = body;
    heading.setTopMargin(kHeadingGap);
    const QString &caseType = facts.words.caseType;
    if (!caseType.isEmpty()) {
        addParagraph(cursor, first, body);
        cursor.insertText(caseTypeLine(caseType), plain());
    }
    addParagraph(cursor, first, body);
    cursor.insertText(madeLine(facts.made), plain());

    // One format serves all links; its href is overwritten for each before the text is inserted.
    // The colour is taken from the application palette at this moment and stays in the sheet.
    QTextCharFormat link = plain();
    link.setAnchor(true);
    link.setFontUnderline(true);
    link.setForeground(QGuiApplication::palette().link());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const ExplanationBlock &block = blocks[i];
        // The case type's heading: shown above as "案件类型：".
        if (i == 0 && block.kind == ExplanationBlock::Heading && block.text == caseType)
            continue;
        switch (block.kind) {
        case ExplanationBlock::Heading:
            addParagraph(cursor, first, heading);
            cursor.insertText(block.text, plain(true));
            break;
        case ExplanationBlock::Link:
            addParagraph(cursor, first, body);
            cursor.insertText(QStringLiteral("【"), plain());
            // The index counts every block, including a skipped first heading: the link at
            // blocks[3] gets "citation:3". Numbering only the blocks shown would make links
            // resolve to the wrong citation.
            link.setAnchorHref(QString::fromLatin1(kCitationScheme) + u':' + QString::number(i));
            link.setToolTip(QStringLiteral("在“执行标准”中显示此条"));
            cursor.insertText(block.text, link);
            cursor.insertText(QStringLiteral("】"), plain());
            break;
        case ExplanationBlock::Text:
            // Text blocks hold their lines joined by newlines; each becomes a paragraph of its own
            // and so gets the body's line height.
            for (const QString &line : block.text.split(u'\n')) {
                addParagraph(cursor, first, body);
                cursor.insertText(line, plain());
            }
            break;
        }
    }

    QTextBlockFormat closing = body;
    // Three times the heading gap, 24 pixels, sets the closing lines apart from the calculation.
    closing.setTopMargin(3 * kHeadingGap);
    addParagraph(cursor, first, closing);
    cursor.insertText(facts.words.closing, plain());
    addParagraph(cursor, first, body);
    cursor.insertText(QString::fromUtf8(maker::kRightsNoticeWithUrl), plain());
    return sheet;
}

}  // namespace explain
