// The document and about panels that both calculator windows carry. The
// windows' own about texts are checked with the windows.
#include "info/about_panel.h"
#include "info/about_texts.h"
#include "info/document_panel.h"
#include "info/document_view.h"
#include "info/exit_cursor.h"
#include "info/link_label.h"
#include "kit/twips.h"
#include "modal_guard.h"
#include "resources/documents.h"
#include "resources/font_substitutions.h"
#include "resources/maker_texts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>
#include <set>

namespace {

// Width and height are converted on their own, so an expected right edge is the converted left
// plus the converted width, not the conversion of their sum in twips.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(kit::twips(left), kit::twips(top), kit::twips(width), kit::twips(height));
}

QString utf8(const char *text) { return QString::fromUtf8(text); }

// Two panels' worth of texts, placed as the two windows place theirs.
info::AboutTexts shortTexts()
{
    // The values fill the struct by position: two disclaimer lines, the second line's top in
    // twips, the closing line, its place in twips and its point size. Both disclaimer lines are
    // strings, so swapping them would still compile.
    return {QStringLiteral("说明：第一行"), QStringLiteral("第二行。"), 2292, QStringLiteral("结束语"),
            QPoint(120, 3000), 10.5};
}

// Differs from the short set in each value a panel could wrongly hard-code: the second line's top
// is 2295 instead of 2292, the closing line starts at 480 instead of 120, and its size is 12
// instead of 10.5 points.
info::AboutTexts longTexts()
{
    return {QStringLiteral("说明：较长的第一行文字"), QStringLiteral("较长的第二行文字。"), 2295,
            QStringLiteral("一句较长的结束语！！！"), QPoint(480, 3000), 12};
}

}  // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot it is named after, which then runs once per row. The widgets are built inside the
// tests, so the guard is the one object carried from test to test.
class InfoWidgetTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void documentView_data();
    void documentView();
    void documentViewCopiesSelection();
    void documentViewShowsAParagraphFirst_data();
    void documentViewShowsAParagraphFirst();
    void documentPanel_data();
    void documentPanel();
    void aboutLabels_data();
    void aboutLabels();
    void aboutClosingLine_data();
    void aboutClosingLine();
    void aboutPicture();
    void exitLabel();
    void exitCursor();
    void exitLabelClickAsksToClose();
    void addressLabelClickAsksForBrowser();
    void panelsRenderTheirColours_data();
    void panelsRenderTheirColours();

private:
    // One guard serves the whole run. cleanup() reads it and resets it after each row, which ties
    // a report to the row that caused it.
    ModalGuard guard;
};

void InfoWidgetTests::initTestCase()
{
    // Runs once before the tests, because the substitutions must be in place before a widget
    // measures or lays out its text.
    resources::installFontSubstitutions();
}

void InfoWidgetTests::cleanup()
{
    // Qt Test calls this after each data row as well as after tests without data, so whatever the
    // guard lists as unexpected fails the row that has just run.
    QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.report()));
    guard.reset();
}

// Scrolled so that the paragraph asked for is the first line shown, whether
// asked before the view is shown or after.
void InfoWidgetTests::documentViewShowsAParagraphFirst_data()
{
    // Chooses whether the view is on screen when the paragraph is requested. A request made
    // earlier has to survive until the show, when the view takes over its document.
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<QString>("opening");
    QTest::newRow("shown, 第十五条") << true << QStringLiteral("第十五条");
    QTest::newRow("not yet shown, 第十五条") << false << QStringLiteral("第十五条");
    QTest::newRow("shown, 第二十四条") << true << QStringLiteral("第二十四条");
}

void InfoWidgetTests::documentViewShowsAParagraphFirst()
{
    QFETCH(bool, shownFirst);
    QFETCH(QString, opening);
    info::DocumentView view(QString::fromLatin1(resources::kLitigationFeeMeasures));
    // The size of the view in the court fee window: 5310 by 3165 twips, at 15 twips to the pixel,
    // is 354 by 211.
    view.resize(354, 211);
    if (shownFirst) {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // The blank after the number is part of the match, so a paragraph that starts with a reference
    // to the article but runs straight on into other text is not taken for the article itself.
    auto opens = [&opening](const QString &paragraph) { return paragraph.startsWith(opening + u' '); };
    QVERIFY(view.showParagraph(opens));
    // A search that matches nothing reports false and must leave the earlier request in force,
    // since the checks below still expect the first paragraph at the top.
    QVERIFY(!view.showParagraph([](const QString &) { return false; }));
    if (!shownFirst) {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // cursorForPosition() takes viewport coordinates, so a point just inside the top left corner
    // gives the block of the first visible line.
    const QTextBlock top = view.cursorForPosition(QPoint(4, 1)).block();
    QVERIFY2(opens(top.text()), qPrintable(top.text()));
    QCOMPARE(view.textCursor().block(), top);
    // The layout measures in fractions and the scroll bar in whole pixels, hence the rounding. The
    // equality needs at least a viewport's height of text from this paragraph on; nearer the end
    // the scroll bar would stop at its maximum, so choose new rows with that in mind.
    QCOMPARE(view.verticalScrollBar()->value(),
             qRound(view.document()->documentLayout()->blockBoundingRect(top).top()));
}

void InfoWidgetTests::documentView_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headings");
    // Headings are compared as whole paragraphs, so the wide blank between a chapter's number and
    // its name has to be typed here exactly as in the document.
    QTest::newRow("litigation fee measures")
        << QString::fromLatin1(resources::kLitigationFeeMeasures) << QStringLiteral("诉讼费用交纳办法")
        << QStringList{QStringLiteral("第一章　总则"), QStringLiteral("第二章　诉讼费用交纳范围"),
                       QStringLiteral("第三章　诉讼费用交纳标准"), QStringLiteral("第四章　诉讼费用的交纳和退还"),
                       QStringLiteral("第五章　诉讼费用的负担"), QStringLiteral("第六章　司法救助"),
                       QStringLiteral("第七章　诉讼费用的管理和监督"), QStringLiteral("第八章　附则")};
    QTest::newRow("lawyer fee standard")
        << QString::fromLatin1(resources::kLawyerFeeStandard) << QStringLiteral("律师服务收费临时标准")
        << QStringList{QStringLiteral("一、办理民事、行政案件"), QStringLiteral("二、办理刑事案件"),
                       QStringLiteral("三、办理刑事案件以外的各类诉讼案件的申诉"), QStringLiteral("四、代理仲裁案件"),
                       QStringLiteral("五、担任法律顾问"), QStringLiteral("六、办理非诉讼法律事务"),
                       QStringLiteral("七、解答法律咨询、代写法律文书"), QStringLiteral("八、办案费用"),
                       QStringLiteral("九、其它")};
}

void InfoWidgetTests::documentView()
{
    QFETCH(QString, resource);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);

    info::DocumentView view(resource);
    view.resize(354, 211);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QCOMPARE(view.objectName(), QStringLiteral("RichTextBox2"));
    QCOMPARE(view.accessibleName(), QStringLiteral("执行标准"));
    QVERIFY(view.isReadOnly());
    QVERIFY(view.textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(view.lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(view.font().family(), QStringLiteral("宋体"));
    QCOMPARE(view.font().pointSize(), 9);

    // The title line first, indented with blanks, and shown from the top.
    const QTextBlock first = view.document()->firstBlock();
    // The indent is made of ideographic blanks (U+3000), which QString::trimmed() also strips, so
    // the next check sees the bare title.
    QVERIFY(first.text().startsWith(QStringLiteral("\u3000\u3000\u3000")));
    QCOMPARE(first.text().trimmed(), title);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    QCOMPARE(view.textCursor().position(), 0);
    // Gives the zero above its meaning: the text is taller than the view, so the scroll bar could
    // have stood elsewhere.
    QVERIFY(view.verticalScrollBar()->maximum() > 0);

    // Paragraph texts are gathered first so that a heading has to be a paragraph of its own; the
    // same words inside a longer line would not count.
    QStringList blocks;
    for (QTextBlock block = first; block.isValid(); block = block.next())
        blocks << block.text();
    for (const QString &heading : headings)
        QVERIFY2(blocks.contains(heading), qPrintable(heading));

    // Every character in "宋体" 9 pt; the title in bold, the body not.
    const QFont base = view.document()->defaultFont();
    // A fragment's format holds just the properties set on it. Resolving against the default font
    // fills in the rest, so text that merely inherits its family or size is judged by what is
    // displayed.
    auto fontAt = [&](const QTextFragment &fragment) { return fragment.charFormat().font().resolve(base); };
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // The iterator walks stretches of equal formatting. An empty paragraph has none and passes
        // without a check.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QCOMPARE(fontAt(it.fragment()).family(), QStringLiteral("宋体"));
            QCOMPARE(fontAt(it.fragment()).pointSizeF(), 9.0);
        }
    }
    // Weight is sampled at the two ends of the document: the first stretch of the title line and
    // the first stretch of the last paragraph.
    QVERIFY(fontAt(first.begin().fragment()).bold());
    QVERIFY(!fontAt(view.document()->lastBlock().begin().fragment()).bold());
}

void InfoWidgetTests::documentViewCopiesSelection()
{
    info::DocumentView view(QString::fromLatin1(resources::kLitigationFeeMeasures));
    view.show();
    // Keyboard focus exists only in an active window. Without the activation and the wait,
    // focusWidget() could be null when the keys are sent.
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Emptied first, so that text left by an earlier copy cannot satisfy the checks below.
    QApplication::clipboard()->clear();
    // The keys go to whichever widget holds the focus, as they would for a user, so this also
    // requires the view to accept focus when its window becomes active.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
    const QString copied = QApplication::clipboard()->text();
    // The last article and, below, the title at the start together show that the selection ran
    // from one end of the document to the other.
    QVERIFY(copied.contains(QStringLiteral("第五十六条 本办法自2007年4月1日起施行。")));
    QVERIFY(copied.trimmed().startsWith(QStringLiteral("诉讼费用交纳办法")));
}

void InfoWidgetTests::documentPanel_data()
{
    QTest::addColumn<QString>("resource");
    // The rectangle is just a carrier for left, top, width and height in twips; the test converts
    // the four numbers before comparing.
    QTest::addColumn<QRect>("viewTwips");
    QTest::newRow("court fee window") << QString::fromLatin1(resources::kLitigationFeeMeasures) << QRect(60, 120, 5310, 3165);
    QTest::newRow("agency fee window") << QString::fromLatin1(resources::kLawyerFeeStandard) << QRect(0, 120, 5340, 3210);
}

void InfoWidgetTests::documentPanel()
{
    QFETCH(QString, resource);
    QFETCH(QRect, viewTwips);

    info::DocumentPanel panel(resource, viewTwips);
    QCOMPARE(panel.objectName(), QStringLiteral("Frame4"));
    QCOMPARE(panel.size(), QSize(kit::twips(5415), kit::twips(3375)));
    QVERIFY(panel.autoFillBackground());
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(255, 192, 192));

    // Looked up by object name as well as through the accessor, so the name and view() must lead
    // to the same widget.
    auto *view = panel.findChild<info::DocumentView *>(QStringLiteral("RichTextBox2"));
    QVERIFY(view);
    QCOMPARE(view, panel.view());
    QCOMPARE(view->geometry(),
             twipsRect(viewTwips.x(), viewTwips.y(), viewTwips.width(), viewTwips.height()));
    // The content is readable before the panel is shown, even though the view's own document is
    // not compared with it until after the show.
    QVERIFY(!view->content()->isEmpty());
    // The view takes the document over when it is first shown.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(view->document(), view->content());
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void InfoWidgetTests::aboutLabels_data()
{
    QTest::addColumn<bool>("longer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("placeTwips");

    // Ten labels for each of the two text sets give twenty rows. Seven labels read the same in
    // both sets; the last three take text or position from the set, so a panel that ignored its
    // argument would fail there.
    for (const bool longer : {false, true}) {
        const info::AboutTexts texts = longer ? longTexts() : shortTexts();
        auto row = [&](const char *name, const QString &text, int left, int top) {
            // The set is part of the row name, as in "short Label14", because the label names
            // repeat in the second pass.
            QTest::addRow("%s %s", longer ? "long" : "short", name)
                << longer << QString::fromLatin1(name) << text << QPoint(left, top);
        };
        row("Label14", QStringLiteral("姓名：") + utf8(maker::kName), 2520, 240);
        row("Label15", QStringLiteral("单位：") + utf8(maker::kUnit), 2520, 582);
        row("Label16", QStringLiteral("电话：") + utf8(maker::kPhone), 2520, 924);
        row("Label17", QStringLiteral("手机：") + utf8(maker::kMobile), 2520, 1260);
        row("Label21", QStringLiteral("电邮：") + utf8(maker::kEmail), 2520, 1608);
        row("Label22", QStringLiteral("网址：") + utf8(maker::kUrl), 2520, 2640);
        row("Label23", QStringLiteral("退   出"), 4440, 240);
        row("Label18", texts.disclaimerFirst, 2520, 1950);
        row("Label19", texts.disclaimerSecond, 2520, texts.disclaimerSecondTop);
        row("Label20", texts.closing, texts.closingPlace.x(), texts.closingPlace.y());
    }
}

void InfoWidgetTests::aboutLabels()
{
    QFETCH(bool, longer);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, placeTwips);

    // The panel stays hidden here: text, position and size must be settled by the constructor
    // alone.
    info::AboutPanel panel(longer ? longTexts() : shortTexts());
    QCOMPARE(panel.objectName(), QStringLiteral("Frame5"));
    QCOMPARE(panel.size(), QSize(kit::twips(5415), kit::twips(3375)));
    QCOMPARE(panel.palette().color(QPalette::Window), QColor(255, 192, 192));

    auto *label = panel.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->pos(), QPoint(kit::twips(placeTwips.x()), kit::twips(placeTwips.y())));
    // Sized to the text (the exit label has a fixed size), never past the frame.
    if (name != QLatin1String("Label23")) {
        QCOMPARE(label->height(), label->sizeHint().height());
        // QRect::right() is the last column inside the rectangle, so one is added to get the width
        // left over. With a right() of 359 and a label at x 168, at most 359 + 1 - 168 = 192
        // pixels remain, and a longer text is cut to that.
        QCOMPARE(label->width(), qMin(label->sizeHint().width(), panel.contentsRect().right() + 1 - label->x()));
    }
    // Applies to the exit label too, whose fixed size skips the checks above.
    QVERIFY(panel.contentsRect().contains(label->geometry()));
    // Only the exit label paints a background.
    QCOMPARE(label->autoFillBackground(), name == QLatin1String("Label23"));
}

void InfoWidgetTests::aboutClosingLine_data()
{
    QTest::addColumn<bool>("longer");
    QTest::newRow("short") << false;
    QTest::newRow("long") << true;
}

void InfoWidgetTests::aboutClosingLine()
{
    QFETCH(bool, longer);

    const info::AboutTexts texts = longer ? longTexts() : shortTexts();
    info::AboutPanel panel(texts);
    auto *closing = panel.findChild<QLabel *>(QStringLiteral("Label20"));
    QVERIFY(closing);
    QCOMPARE(closing->font().family(), QStringLiteral("宋体"));
    // Compared as a fraction because the short set asks for 10.5 points, which pointSize() cannot
    // express.
    QCOMPARE(closing->font().pointSizeF(), texts.closingPointSize);
    QVERIFY(closing->font().bold());
    QCOMPARE(closing->palette().color(QPalette::WindowText), QColor(128, 64, 64));
    QCOMPARE(closing->x(), kit::twips(texts.closingPlace.x()));
    // Stricter than the width rule in aboutLabels(): the closing line has to keep its full natural
    // width. Both sample sentences must therefore fit between their left edge and the frame, which
    // matters when lengthening one.
    QCOMPARE(closing->size(), closing->sizeHint());
}

void InfoWidgetTests::aboutPicture()
{
    info::AboutPanel panel(shortTexts());
    auto *picture = panel.findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), twipsRect(120, 240, 2115, 2595));
    QVERIFY(picture->hasScaledContents());
    QVERIFY(!picture->pixmap().isNull());
    // Twice the label's size in both directions: at 15 twips to the pixel the label is 141 by 173,
    // so the scaled contents are drawn at half size with their proportions kept.
    QCOMPARE(picture->pixmap().size(), QSize(282, 346));
}

void InfoWidgetTests::exitLabel()
{
    info::AboutPanel panel(longTexts());
    auto *exit = panel.findChild<QLabel *>(QStringLiteral("Label23"));
    QVERIFY(exit);
    QCOMPARE(exit->geometry(), twipsRect(4440, 240, 705, 180));
    // The visible text is spread out with blanks; the accessible name leaves them out so that it
    // reads as one word.
    QCOMPARE(exit->accessibleName(), QStringLiteral("退出"));
    QCOMPARE(exit->palette().color(QPalette::Window), QColor(128, 255, 128));
    QCOMPARE(exit->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(exit->font().family(), QStringLiteral("宋体"));
    QCOMPARE(exit->font().pointSize(), 9);
    QVERIFY(exit->font().bold());
    // Qt reports this shape for a cursor made from a picture, so a standard arrow or hand would
    // fail here.
    QCOMPARE(exit->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(exit->cursor().hotSpot(), QPoint(info::kExitCursorHotX, info::kExitCursorHotY));

    auto *address = panel.findChild<info::LinkLabel *>(QStringLiteral("Label22"));
    QVERIFY(address);
    QCOMPARE(address->accessibleName(), address->text());
}

void InfoWidgetTests::exitCursor()
{
    // Brought to a format with plain, unmultiplied alpha, so pixels can be compared directly with
    // qRgb() values, which carry an alpha of 255.
    const QImage image = info::exitCursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Clear pixels are left out of the colour count. The others must be fully opaque,
            // which rules out softened edges and the extra shades they would add.
            if (qAlpha(pixel) != 0) {
                QCOMPARE(qAlpha(pixel), 255);
                colours.insert(pixel);
            }
        }
    }
    // The set holds each colour once, so this limits the distinct opaque colours to a palette of
    // sixteen.
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    // A white hand, a red cuff, a grey key.
    QVERIFY(colours.count(qRgb(255, 255, 255)));
    QVERIFY(colours.count(qRgb(255, 0, 0)));
    // Either of the two greys will do for the key here, but the last check of this test needs the
    // lighter one below the hot spot.
    QVERIFY(colours.count(qRgb(128, 128, 128)) || colours.count(qRgb(192, 192, 192)));
    // The hot spot is on the fingertip's outline, just above the key.
    QVERIFY(qAlpha(image.pixel(info::kExitCursorHotX, info::kExitCursorHotY)) != 0);
    QCOMPARE(image.pixel(info::kExitCursorHotX, info::kExitCursorHotY + 1), qRgb(192, 192, 192));
}

void InfoWidgetTests::exitLabelClickAsksToClose()
{
    info::AboutPanel panel(shortTexts());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Both signals are watched before the click, so a label wired to the wrong request shows up as
    // a count on the other spy.
    QSignalSpy exit(&panel, &info::AboutPanel::exitRequested);
    QSignalSpy browser(&panel, &info::AboutPanel::browserRequested);
    auto *label = panel.findChild<QLabel *>(QStringLiteral("Label23"));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(exit.count(), 1);
    QCOMPARE(browser.count(), 0);
    // Clicks elsewhere on the panel ask for nothing.
    QTest::mouseClick(panel.findChild<QLabel *>(QStringLiteral("Label18")), Qt::LeftButton);
    // Spies add up over their lifetime, so a count still at one means the second click added
    // nothing.
    QCOMPARE(exit.count(), 1);
}

void InfoWidgetTests::addressLabelClickAsksForBrowser()
{
    // The mirror image of the exit test, run with the other text set: one browser request and no
    // exit request. The click is observed as a signal on the panel.
    info::AboutPanel panel(longTexts());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy exit(&panel, &info::AboutPanel::exitRequested);
    QSignalSpy browser(&panel, &info::AboutPanel::browserRequested);
    QTest::mouseClick(panel.findChild<QLabel *>(QStringLiteral("Label22")), Qt::LeftButton);
    QCOMPARE(browser.count(), 1);
    QCOMPARE(exit.count(), 0);
}

void InfoWidgetTests::panelsRenderTheirColours_data()
{
    // The value does three jobs: it selects the panel, names the saved picture, and by its ending
    // "about" switches on the exit label check. A new value has to work as a file name as well.
    QTest::addColumn<QString>("which");
    QTest::newRow("short about") << QStringLiteral("short_about");
    QTest::newRow("long about") << QStringLiteral("long_about");
    QTest::newRow("court document") << QStringLiteral("court_document");
    QTest::newRow("agency document") << QStringLiteral("agency_document");
}

// Renders each panel as the user sees it (the image is kept next to the test
// for a look) and checks the colours where the panel shows through.
void InfoWidgetTests::panelsRenderTheirColours()
{
    QFETCH(QString, which);
    // Held through the base class because showing, grabbing and saving are the same for both panel
    // types.
    std::unique_ptr<QWidget> panel;
    if (which == QLatin1String("short_about"))
        panel = std::make_unique<info::AboutPanel>(shortTexts());
    else if (which == QLatin1String("long_about"))
        panel = std::make_unique<info::AboutPanel>(longTexts());
    else if (which == QLatin1String("court_document"))
        panel = std::make_unique<info::DocumentPanel>(QString::fromLatin1(resources::kLitigationFeeMeasures),
                                                      QRect(60, 120, 5310, 3165));
    else
        panel = std::make_unique<info::DocumentPanel>(QString::fromLatin1(resources::kLawyerFeeStandard),
                                                      QRect(0, 120, 5340, 3210));
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    // Positions below are image pixels. They agree with widget coordinates at a device pixel ratio
    // of 1; a scaled display would give a larger image.
    const QImage image = panel->grab().toImage();
    // Written relative to the working directory, replacing the picture of an earlier run. A
    // directory without write access fails the test.
    QVERIFY(image.save(QStringLiteral("%1.png").arg(which)));

    // Pink panel between the frame line and the first control.
    QCOMPARE(image.pixelColor(6, 5), QColor(255, 192, 192));
    if (which.endsWith(QLatin1String("about"))) {
        // The exit label's green, left of its text.
        const QRect exit = twipsRect(4440, 240, 705, 180);
        // At 15 twips to the pixel the label starts at (296, 16) and is 12 pixels high, so the
        // sample is taken at (298, 21), close enough to the left edge to miss the letters.
        QCOMPARE(image.pixelColor(exit.left() + 2, exit.center().y()), QColor(128, 255, 128));
    }
}

// Creates the QApplication that widgets need before running the slots. The moc include below has
// to stay, since the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(InfoWidgetTests)
#include "info_widget_tests.moc"
