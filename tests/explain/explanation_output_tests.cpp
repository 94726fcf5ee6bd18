// The sheet of an explanation as it leaves the program: printed through a
// private CUPS scheduler, previewed, exported as PDF, pictured on the
// clipboard and saved as PNG. Every dialog is driven as a user drives it:
// the buttons clicked, names typed and keys pressed to the focused widget.
#include "agency/agency_fee_window.h"
#include "court/court_fee_window.h"
#include "explain/explanation_window.h"
#include "modal_guard.h"
#include "private_cups.h"
#include "resources/font_substitutions.h"
#include "resources/qt_translations.h"
#include "user_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QScopeGuard>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>
#include <QToolButton>

namespace {

// The paper, in millimetres: A4, and the margins the sheet must keep clear.
constexpr qreal kPaperWidthMm = 210;
constexpr qreal kPaperHeightMm = 297;
constexpr qreal kClearMm = 15;  // no text nearer the paper's edge than this

struct Case {
    const char *name;
    bool agency;
    int tab;
    const char *combo;
    const char *caseType;
    const char *amountBox;
    const char *computeButton;
    const char *feeBox;
    const char *amount;
    const char *title;
    const char *fileName;   // suggested, without suffix
    const char *uppercase;  // in the sheet's uppercase lines, worked out by hand from the regulation
};

// A property case in the top band's neighbour, a range, an application fee and the agency window.
const Case kCases[] = {
    {"property 1337500", false, 0, "Combo1", "财产案件", "Text12", "Command6", "Text11", "1337500", "诉讼费计算明细",
     "诉讼费计算明细-1337500", "人民币壹万陆仟捌佰叁拾柒元整"},
    {"divorce range", false, 0, "Combo1", "离婚案件", "Text12", "Command6", "Text11", "300000", "诉讼费计算明细",
     "诉讼费计算明细-300000", "人民币伍佰伍拾元至捌佰元"},
    {"preservation", false, 2, "Combo3", "申请保全", "Text8", "Command4", "Text7", "1000000", "诉讼费计算明细",
     "诉讼费计算明细-1000000", "人民币伍仟元整"},
    {"agency", true, 0, nullptr, "财产案件", "Text1", "Command1", "Text2", "2000000", "律师代理费计算明细",
     "律师代理费计算明细-2000000", "人民币伍万陆仟伍佰元整"},
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Whether the text pdftotext read from a PDF holds `needle`, blanks and line
// breaks aside. A print job is drawn by Qt's printer, whose text layer names
// a glyph by the lowest code point the font gives it, and the CJK fonts draw
// a radical and its ideograph with one glyph (人 and ⼈, 民 and ⺠): in a job's
// text, where only the paper counts, a radical may stand for the ideograph
// drawn. An exported PDF must read back exactly.
enum class Radicals { Refused, StandForIdeographs };
bool pdfTextHolds(const QString &pdfText, const QString &needle, Radicals radicals = Radicals::Refused)
{
    const QString hay = withoutBlanks(pdfText);
    const QString want = withoutBlanks(needle);
    if (radicals == Radicals::Refused)
        return hay.contains(want);
    auto same = [](QChar read, QChar drawn) {
        return read == drawn || (read.unicode() >= 0x2E80 && read.unicode() <= 0x2FDF && drawn.unicode() >= 0x3400);
    };
    for (qsizetype start = 0; start + want.size() <= hay.size(); ++start) {
        qsizetype i = 0;
        while (i < want.size() && same(hay.at(start + i), want.at(i)))
            ++i;
        if (i == want.size())
            return true;
    }
    return false;
}

// The first radical (U+2E80 to U+2FDF) in a PDF's text, or a null character.
// The sheet has none, but the CJK fonts draw a radical and its ideograph with
// one glyph, and a text layer that names the glyph by the radical would copy
// 人民币 out as ⼈⺠币.
QChar firstRadical(const QString &pdfText)
{
    for (QChar c : pdfText)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF)
            return c;
    return QChar();
}

// The box around every pixel darker than mid-grey; empty for a blank picture.
QRect inkBox(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

int inkPixels(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            count += line[x] < 128;
    }
    return count;
}

}  // namespace

class ExplanationOutputTests : public QObject {
    Q_OBJECT

private:
    ModalGuard m_guard;
    QPointer<QWidget> m_window;
    QTemporaryDir m_files;
    PrivateCups m_cups;
    bool m_cupsRunning = false;
    QString m_cupsProblem;

    static const Case &caseAt(int index) { return kCases[index]; }

    template <typename T>
    T *child(const char *name) const
    {
        return m_window ? m_window->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    explain::ExplanationWindow *explanationWindow() const
    {
        return child<explain::ExplanationWindow>("explanationWindow");
    }

    // Computes the case in a fresh calculator window and opens its explanation
    // from the fee box's menu.
    explain::ExplanationWindow *open(const Case &c)
    {
        delete m_window.data();
        m_window = c.agency ? static_cast<QWidget *>(new Form3) : static_cast<QWidget *>(new Form7);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window))
            return nullptr;
        auto *strip = child<QTabWidget>("SSTab1");
        QTest::mouseClick(strip->tabBar(), Qt::LeftButton, {}, strip->tabBar()->tabRect(c.tab).center());
        if (c.combo) {
            auto *combo = child<QComboBox>(c.combo);
            if (!pickFromList(combo, combo->findText(QString::fromUtf8(c.caseType))))
                return nullptr;
            if (!QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }))
                return nullptr;
        }
        auto *amountBox = child<QLineEdit>(c.amountBox);
        QTest::mouseClick(amountBox, Qt::LeftButton, {}, amountBox->rect().center());
        typeText(QString::fromUtf8(c.amount));
        QTest::mouseClick(child<QPushButton>(c.computeButton), Qt::LeftButton);
        auto *feeBox = child<QLineEdit>(c.feeBox);
        QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, feeBox->mapTo(m_window, feeBox->rect().center()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("计算明细…"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        if (!QTest::qWaitFor([this] { return explanationWindow() && explanationWindow()->isActiveWindow(); }))
            return nullptr;
        return explanationWindow();
    }

    // A guard handler for the next dialog of type T; until that opens, the
    // guard keeps waiting for it.
    std::vector<std::shared_ptr<std::function<void(QWidget *)>>> m_waiting;
    template <typename T>
    std::function<void(QWidget *)> when(std::function<void(T *)> act)
    {
        auto handler = std::make_shared<std::function<void(QWidget *)>>();
        std::weak_ptr<std::function<void(QWidget *)>> self = handler;
        *handler = [this, act, self](QWidget *dialog) {
            if (auto *wanted = qobject_cast<T *>(dialog))
                act(wanted);
            else if (auto again = self.lock())
                m_guard.expect(*again);
        };
        m_waiting.push_back(handler);
        return *handler;
    }

    // Clicks the window's button for an output; modal dialogs it opens are
    // handled by what the test gave the guard.
    void clickOutput(explain::ExplanationWindow *window, const char *button)
    {
        auto *tool = window->findChild<QToolButton *>(QLatin1String(button));
        QVERIFY2(tool, button);
        QVERIFY(tool->isVisible());
        QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    }

    // The save dialog as a user answers it: checks what it suggests, types
    // `path` over it and presses Enter. `next` handles the dialog that follows.
    std::function<void(QWidget *)> answerSaveDialog(const QString &caption, const QString &suggested, const QString &path,
                                                    std::function<void(QWidget *)> next = nullptr)
    {
        return [this, caption, suggested, path, next](QWidget *dialog) {
            QVERIFY(qobject_cast<QFileDialog *>(dialog));
            // Left open on a failed check, the dialog would hold the test.
            auto closeOnFailure = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->close();
            });
            QVERIFY(waitForFocusIn(dialog));
            QCOMPARE(dialog->windowTitle(), caption);
            auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(name);
            QCOMPARE(name->text(), suggested);
            // Qt's own texts in Chinese.
            bool chineseButton = false;
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                chineseButton |= button->text().contains(QStringLiteral("保存"));
            QVERIFY(chineseButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeText(path);
            if (QWidget *popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            closeOnFailure.dismiss();
            // After this handler returns: the guard does not look for a
            // dialog that opens while it runs one of its handlers.
            QTimer::singleShot(0, dialog, [this, next] {
                if (next)
                    m_guard.expect(next);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            });
        };
    }

    // A dialog takes the keyboard once the platform has activated it.
    static bool waitForFocusIn(QWidget *dialog)
    {
        return QTest::qWaitFor([dialog] {
            return dialog->isActiveWindow() && QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget());
        });
    }

    // The sheet exported through the dialog, into the test's folder.
    QString exportThroughDialog(explain::ExplanationWindow *window, const Case &c)
    {
        const QString path = m_files.filePath(QString::fromUtf8(c.name).replace(u' ', u'-') + QStringLiteral(".pdf"));
        QFile::remove(path);
        m_guard.expect(answerSaveDialog(QStringLiteral("导出 PDF"), QString::fromUtf8(c.fileName) + QStringLiteral(".pdf"), path));
        clickOutput(window, "exportPdfButton");
        return path;
    }

    // Every line of the window's text is in `text`, blanks, line breaks and
    // page numbers aside; a sheet of more than one page numbers each page.
    void containsEveryLine(QString text, const QString &window, Radicals radicals = Radicals::Refused)
    {
        // Any character where "页" stands: a print job may read it back as a radical.
        static const QRegularExpression pageNumber(QStringLiteral("第\\s*(\\d+)\\s*\\S\\s*，\\s*共\\s*(\\d+)\\s*\\S"));
        const int pages = int(text.count(u'\f'));
        int numbered = 0;
        for (auto match = pageNumber.globalMatch(text); match.hasNext(); ++numbered) {
            const QRegularExpressionMatch found = match.next();
            QCOMPARE(found.captured(1).toInt(), numbered + 1);
            QCOMPARE(found.captured(2).toInt(), pages);
        }
        QCOMPARE(numbered, pages > 1 ? pages : 0);
        text.remove(pageNumber);
        for (const QString &line : window.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(pdfTextHolds(text, line, radicals), qPrintable(line + QStringLiteral("\n--- in ---\n") + text));
    }

private slots:
    void initTestCase()
    {
        resources::installFontSubstitutions();
        resources::installQtTranslations();
        QVERIFY(m_files.isValid());
        for (const char *tool : {"pdftotext", "pdffonts", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
        m_cupsRunning = m_cups.start(&m_cupsProblem);
        // Before the print support asks for any printer.
        if (m_cupsRunning)
            qputenv("CUPS_SERVER", m_cups.socket().toLocal8Bit());
    }

    void cleanupTestCase() { m_cups.stop(); }

    void cleanup()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        m_waiting.clear();
        const QStringList unexpected = m_guard.unexpected();
        const QString report = m_guard.report();
        m_guard.reset();
        delete m_window.data();
        QVERIFY2(unexpected.isEmpty(), qPrintable(report));
    }

    void pdf_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }
    void pdf()
    {
        QFETCH(int, index);
        const Case &c = caseAt(index);
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        const QString path = exportThroughDialog(window, c);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // Nothing beside it: no temporary file left over.
        QCOMPARE(QDir(m_files.path()).entryList({QFileInfo(path).fileName() + u'*'}, QDir::Files | QDir::Hidden),
                 QStringList({QFileInfo(path).fileName()}));

        // The text: title, case type, steps, fee and uppercase, as the window shows them.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        for (const QString &needle : {QString::fromUtf8(c.title), QStringLiteral("案件类型：") + QString::fromUtf8(c.caseType),
                                      QString::fromUtf8(c.uppercase), QStringLiteral("按规定计算")})
            QVERIFY2(pdfTextHolds(text, needle), qPrintable(needle + QStringLiteral("\n--- in ---\n") + text));
        containsEveryLine(text, window->plainText());
        // Copying or searching the PDF finds the ideographs drawn, never radicals.
        QVERIFY2(firstRadical(text).isNull(), qPrintable(QStringLiteral("radical ") + firstRadical(text) + QStringLiteral(" in\n") + text));

        // The CJK fonts go with the file.
        const QStringList fonts = run(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        bool song = false;
        for (const QString &font : fonts) {
            const QStringList columns = font.simplified().split(u' ');
            // name type [encoding] emb sub uni object id: "emb" is the fifth from the end.
            QVERIFY2(columns.size() >= 7, qPrintable(font));
            QVERIFY2(columns.at(columns.size() - 5) == QStringLiteral("yes"), qPrintable(font));
            song |= font.contains(QStringLiteral("CJK")) || font.contains(QStringLiteral("UMing"));
        }
        QVERIFY2(song, qPrintable(fonts.join(u'\n')));

        // A page rendered: not blank, and every word inside the margins.
        const QString prefix = m_files.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path, prefix});
        const QStringList pages = QDir(m_files.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files);
        QCOMPARE(pages.size(), 1);
        const QImage page(m_files.filePath(pages.first()));
        QVERIFY(QFile::remove(m_files.filePath(pages.first())));
        QVERIFY(qAbs(page.width() - kPaperWidthMm / 25.4 * 50) <= 1);
        QVERIFY(qAbs(page.height() - kPaperHeightMm / 25.4 * 50) <= 1);
        QVERIFY2(inkPixels(page) > 800, qPrintable(QString::number(inkPixels(page))));
        const int clear = qRound(kClearMm / 25.4 * 50);
        const QRect ink = inkBox(page);
        QVERIFY2(page.rect().adjusted(clear, clear, -clear, -clear).contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                 .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        const QString words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
        const qreal clearPoints = kClearMm / 25.4 * 72;
        int count = 0;
        for (auto match = word.globalMatch(words); match.hasNext(); ++count) {
            const QRegularExpressionMatch w = match.next();
            QVERIFY(w.captured(1).toDouble() >= clearPoints);
            QVERIFY(w.captured(2).toDouble() >= clearPoints);
            QVERIFY2(w.captured(3).toDouble() <= kPaperWidthMm / 25.4 * 72 - clearPoints, qPrintable(w.captured(0)));
            QVERIFY(w.captured(4).toDouble() <= kPaperHeightMm / 25.4 * 72 - clearPoints);
        }
        QVERIFY(count > 10);
    }

    // An existing file is replaced only after the user confirms.
    void pdfOverwriteIsConfirmed()
    {
        const Case &c = kCases[0];
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        const QString path = m_files.filePath(QStringLiteral("existing.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // First refused: the old file stays, and the file dialog, left with Esc.
        bool asked = false;
        const QString suggested = QString::fromUtf8(c.fileName) + QStringLiteral(".pdf");
        m_guard.expect(answerSaveDialog(QStringLiteral("导出 PDF"), suggested, path, when<QMessageBox>([&asked, this](QMessageBox *box) {
            asked = waitForFocusIn(box);
            m_guard.expect(when<QFileDialog>([](QFileDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        })));
        clickOutput(window, "exportPdfButton");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(asked);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        old.close();
        // Then confirmed: replaced by the sheet.
        asked = false;
        m_guard.expect(answerSaveDialog(QStringLiteral("导出 PDF"), suggested, path, when<QMessageBox>([&asked](QMessageBox *box) {
            asked = waitForFocusIn(box);
            // Tab to "是" (the box offers "否" first), then Space.
            for (int i = 0; i < 4; ++i) {
                auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
                if (button && button->text().startsWith(QStringLiteral("是")))
                    break;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        })));
        clickOutput(window, "exportPdfButton");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(asked);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(old.readAll().startsWith("%PDF"));
    }

    // Places that cannot take the file: a message naming file and reason, and nothing written.
    void unwritablePlace_data()
    {
        QTest::addColumn<QString>("place");   // relative to the test's folder
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("readOnly");  // the folder is made read-only first
        QTest::newRow("under a file") << "plain-file/sheet.pdf" << "所在的位置不是文件夹" << false;
        QTest::newRow("read-only folder") << "locked/sheet.pdf" << "没有在该文件夹中写入的权限" << true;
    }
    void unwritablePlace()
    {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        QFETCH(bool, readOnly);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QFile plain(root.filePath(QStringLiteral("plain-file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString locked = root.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(locked));
        if (readOnly) {
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The administrator writes anywhere; the case needs a folder that really refuses.
            QFile probe(QDir(locked).filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("this user writes into read-only folders (root); the case under a file covers the message");
            }
        }
        const Case &c = kCases[1];
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        const QString path = root.filePath(place);
        QString message;
        m_guard.expect(answerSaveDialog(QStringLiteral("导出 PDF"), QString::fromUtf8(c.fileName) + QStringLiteral(".pdf"), path,
                                        when<QMessageBox>([&message](QMessageBox *box) {
                                            QVERIFY(waitForFocusIn(box));
                                            message = box->text();
                                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                        })));
        clickOutput(window, "exportPdfButton");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(message.contains(QStringLiteral("无法保存文件“") + path + QStringLiteral("”")), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({"locked", "plain-file"}));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void picture_data() { pdf_data(); }
    void picture()
    {
        QFETCH(int, index);
        const Case &c = caseAt(index);
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        QApplication::clipboard()->clear();
        clickOutput(window, "copyPictureButton");
        const QImage copied = QApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        // As wide as the paper at the screen's scale, as tall as the text with the paper's margins.
        const qreal scale = window->devicePixelRatioF();
        const qreal pixelsPerMm = 96 / 25.4 * scale;
        QCOMPARE(copied.width(), qRound(QPageSize(QPageSize::A4).sizePixels(96).width() * scale));
        QVERIFY(copied.height() > 40 * pixelsPerMm);
        QVERIFY(inkPixels(copied) > 5000 * scale * scale);
        const QRect ink = inkBox(copied);
        const int clear = qFloor(kClearMm * pixelsPerMm);
        QVERIFY2(copied.rect().adjusted(clear, clear, -clear, -clear).contains(ink),
                 qPrintable(QStringLiteral("ink at %1,%2 %3x%4 in %5x%6").arg(ink.x()).arg(ink.y()).arg(ink.width())
                            .arg(ink.height()).arg(copied.width()).arg(copied.height())));

        // The same picture saved as PNG through the dialog.
        const QString path = m_files.filePath(QStringLiteral("sheet.png"));
        QFile::remove(path);
        m_guard.expect(answerSaveDialog(QStringLiteral("保存为图片"), QString::fromUtf8(c.fileName) + QStringLiteral(".png"), path));
        clickOutput(window, "savePictureButton");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QImage saved(path);
        QVERIFY(!saved.isNull());
        // A file has pixels only; the clipboard's picture knows its scale too.
        saved.setDevicePixelRatio(copied.devicePixelRatio());
        QCOMPARE(saved.size(), copied.size());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));
        QVERIFY(QFile::remove(path));
    }

    // Ctrl+P opens Qt's print dialog in Chinese; Enter prints to the private
    // scheduler's default queue, whose job is the sheet.
    void print_data() { pdf_data(); }
    void print()
    {
        if (!m_cupsRunning)
            QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + m_cupsProblem));
        QFETCH(int, index);
        const Case &c = caseAt(index);
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        const QList<int> before = m_cups.jobs();
        QString title;
        QString printer;
        m_guard.expect([&](QWidget *dialog) {
            QVERIFY(waitForFocusIn(dialog));
            title = dialog->windowTitle();
            for (const QComboBox *box : dialog->findChildren<QComboBox *>())
                if (box->findText(PrivateCups::queue()) >= 0)
                    printer = box->currentText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(title, QStringLiteral("打印"));
        QCOMPARE(printer, PrivateCups::queue());
        QTRY_VERIFY_WITH_TIMEOUT(m_cups.jobs().size() == before.size() + 1, 15000);
        int job = 0;
        for (int id : m_cups.jobs())
            if (!before.contains(id))
                job = id;
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), m_cups.jobFile(job), QStringLiteral("-")});
        QVERIFY2(pdfTextHolds(text, QString::fromUtf8(c.title), Radicals::StandForIdeographs), qPrintable(m_cups.jobFile(job)));
        containsEveryLine(text, window->plainText(), Radicals::StandForIdeographs);
    }

    // "打印…" to Qt's Print to File: the dialog proposes the name every save
    // dialog of the sheet suggests, and the file reads back the ideographs
    // drawn, as an exported PDF does. Run under xvfb-run with
    // QT_QPA_PLATFORM=xcb to see the name proposed.
    void printToFile()
    {
        const Case &c = caseAt(0);
        explain::ExplanationWindow *window = open(c);
        QVERIFY(window);
        const QString path = m_files.filePath(QStringLiteral("printed.pdf"));
        QString proposed;
        m_guard.expect([&](QWidget *dialog) {
            QVERIFY(waitForFocusIn(dialog));
            QComboBox *printers = nullptr;
            for (QComboBox *box : dialog->findChildren<QComboBox *>())
                if (box->count() > 0 && box->itemText(box->count() - 1).contains(QStringLiteral("PDF")))
                    printers = box;
            QVERIFY(printers);
            printers->setCurrentIndex(printers->count() - 1);
            QLineEdit *file = nullptr;
            for (QLineEdit *edit : dialog->findChildren<QLineEdit *>(QStringLiteral("filename")))
                if (edit->isVisible())
                    file = edit;
            QVERIFY(file);
            proposed = QFileInfo(file->text()).fileName();
            QVERIFY(replaceText(file, path));
            QTest::keyClick(file, Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Qt proposes a file named for the document on X11 only; elsewhere
        // (the offscreen platform) it proposes the folder alone.
        if (QGuiApplication::platformName() == QStringLiteral("xcb"))
            QCOMPARE(proposed, QString::fromUtf8(c.fileName) + QStringLiteral(".pdf"));
        else
            QVERIFY2(!proposed.contains(QStringLiteral("计算明细")), qPrintable(proposed));
        QTRY_VERIFY(QFile::exists(path));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        containsEveryLine(text, window->plainText());
        QVERIFY2(firstRadical(text).isNull(), qPrintable(QStringLiteral("radical ") + firstRadical(text) + QStringLiteral(" in\n") + text));
    }

    // A one-page sheet (the range) in the preview.
    void preview()
    {
        explain::ExplanationWindow *window = open(kCases[1]);
        QVERIFY(window);
        int pages = 0;
        QString title;
        m_guard.expect([&](QWidget *dialog) {
            QVERIFY(waitForFocusIn(dialog));
            title = dialog->windowTitle();
            if (auto *view = dialog->findChild<QPrintPreviewWidget *>()) {
                if (QTest::qWaitFor([view] { return view->pageCount() > 0; }))
                    pages = view->pageCount();
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        clickOutput(window, "printPreviewButton");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(title, QStringLiteral("打印预览"));
        QCOMPARE(pages, 1);
    }

    // Every output has a button named for screen readers, and a menu entry.
    void outputsAreReachable()
    {
        explain::ExplanationWindow *window = open(kCases[3]);
        QVERIFY(window);
        const QStringList names = {"打印…", "打印预览…", "导出 PDF…", "复制为图片", "保存为图片…"};
        QStringList shown;
        for (const QToolButton *button : window->findChildren<QToolButton *>())
            if (button->isVisible() && names.contains(button->accessibleName()))
                shown << button->accessibleName();
        QCOMPARE(shown, names);
    }
};

QTEST_MAIN(ExplanationOutputTests)
#include "explanation_output_tests.moc"
