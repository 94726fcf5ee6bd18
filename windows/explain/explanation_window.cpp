/*
 * Shows an explanation in a modeless dialog and sends it to printer, PDF, clipboard or picture
 * file. setExplanation() stores the blocks and facts and builds the sheet that the text view then
 * holds; every output reads that same document through sheet(), so the window and its copies
 * agree. A clicked citation is resolved through m_blocks and leaves as citationActivated().
 * present() places the window on its first showing and brings it to the front with the focus in
 * the text.
 */
#include "explain/explanation_window.h"

#include "explain/save_dialogs.h"
#include "explain/sheet_files.h"
#include "explain/sheet_pages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace explain {
namespace {

constexpr QSize kSize(520, 520);
constexpr int kGap = 8;  // between the calculator window and this one
constexpr int kNarrowest = 320;
constexpr int kSheetMargin = 12;  // around the text in the window; the paper has its own

// The sheet's paper and name, for printing and its preview alike. The name
// is the one every save dialog of the sheet suggests: printing to a file
// proposes it too.
void setUpPrinter(QPrinter &printer, const QString &name)
{
    printer.setPageLayout(sheetPageLayout());
    printer.setDocName(name);
}

}  // namespace

ExplanationWindow::ExplanationWindow(QWidget *calculatorWindow)
    : QDialog(calculatorWindow), m_tools(new QToolBar(this)), m_view(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("explanationWindow"));
    setWindowTitle(QStringLiteral("计算明细"));
    setAccessibleName(QStringLiteral("计算明细"));
    setAccessibleDescription(
        QStringLiteral("按 Tab 键转到条文链接，按 Ctrl+C 复制全部明细，按 Ctrl+P 打印，按 Esc 键关闭"));
    setModal(false);
    setSizeGripEnabled(true);
    resize(kSize);

    m_view->setObjectName(QStringLiteral("explanationText"));
    m_view->setAccessibleName(QStringLiteral("计算明细内容"));
    // Otherwise the browser would try to load "citation:…" as a page of its own. With this off, a
    // click only emits anchorClicked, which followLink() handles.
    m_view->setOpenLinks(false);
    m_view->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    connect(m_view, &QTextBrowser::anchorClicked, this, &ExplanationWindow::followLink);
    connect(m_view, &QWidget::customContextMenuRequested, this, &ExplanationWindow::showTextMenu);

    m_tools->setObjectName(QStringLiteral("explanationTools"));
    m_tools->setAccessibleName(QStringLiteral("输出"));
    m_tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each row becomes one action, shared by the toolbar, the window's shortcuts and the text's
    // context menu. The name serves as object name, and with "Button" appended as that of the tool
    // button; an empty key leaves the action without a shortcut.
    const struct {
        const char *name;
        const char *text;
        QKeySequence key;
        void (ExplanationWindow::*slot)();
    } outputs[] = {
        {"print", "打印…", QKeySequence::Print, &ExplanationWindow::print},
        {"printPreview", "打印预览…", {}, &ExplanationWindow::preview},
        {"exportPdf", "导出 PDF…", {}, &ExplanationWindow::askExportPdf},
        {"copyPicture", "复制为图片", {}, &ExplanationWindow::copyPicture},
        {"savePicture", "保存为图片…", {}, &ExplanationWindow::askSavePicture},
    };
    for (const auto &output : outputs) {
        auto *action = new QAction(QString::fromUtf8(output.text), this);
        action->setObjectName(QLatin1String(output.name));
        action->setShortcut(output.key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, output.slot);
        addAction(action);  // the shortcut works wherever the focus is in the window
        m_tools->addAction(action);
        QWidget *button = m_tools->widgetForAction(action);
        button->setObjectName(QLatin1String(output.name) + QStringLiteral("Button"));
        button->setAccessibleName(action->text());
        // Tab reaches the buttons, but clicking one leaves the focus, normally in the text, where
        // it was.
        button->setFocusPolicy(Qt::TabFocus);
        m_outputs << action;
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tools);
    layout->addWidget(m_view, 1);
    // The text first: the window opens on it, Tab goes through its links,
    // then on to the buttons.
    setTabOrder(m_view, m_tools);
}

void ExplanationWindow::setBlocks(const QList<ExplanationBlock> &blocks, const QString &amount)
{
    setExplanation(blocks, sheetWordsOf(blocks), amount);
}

void ExplanationWindow::setExplanation(const QList<ExplanationBlock> &blocks, const SheetWords &words,
                                       const QString &amount)
{
    // The hrefs in the sheet are indices into this list, so blocks and sheet must be replaced
    // together.
    m_blocks = blocks;
    // The time is taken once here, so printing or exporting later still shows when the explanation
    // was made.
    m_facts = SheetFacts{amount, QDateTime::currentDateTime(), words};
    std::unique_ptr<QTextDocument> made = buildSheet(blocks, m_facts);
    made->setDocumentMargin(kSheetMargin);
    // Ownership passes from the unique_ptr to the view as QObject parent. That parent also marks
    // the sheet as one of ours when the next one replaces it.
    QTextDocument *sheet = made.release();
    sheet->setParent(m_view);
    // The browser deletes the document it made itself; earlier sheets are ours.
    const QPointer<QTextDocument> old = m_view->document();
    // If setDocument() deletes the previous document, the QPointer becomes null and the test below
    // skips it, so it is not deleted twice.
    m_view->setDocument(sheet);
    if (old && old->parent() == m_view)
        delete old;
    m_view->verticalScrollBar()->setValue(0);
}

QString ExplanationWindow::plainText() const { return m_view->document()->toPlainText(); }

const QTextDocument *ExplanationWindow::sheet() const { return m_view->document(); }

// The qualification is needed: the member hides the free function of the same name.
QString ExplanationWindow::suggestedFileName() const { return explain::suggestedFileName(m_facts); }

void ExplanationWindow::present()
{
    // Only the first showing places the window; afterwards it stays where the user has moved it.
    if (!m_placed) {
        // Beside the calculator window, on the side where the screen has room,
        // narrowed to that room when the screen is small.
        const QWidget *calculator = parentWidget();
        const QRect screen = calculator->screen()->availableGeometry();
        const QRect beside = calculator->frameGeometry();
        // Free width on either side after the gap. With a screen from 0 to 1365 and the calculator
        // from 400 to 999, right is 358 and left is 392; neither holds 520, so the larger, left,
        // is chosen.
        const int right = screen.right() - beside.right() - kGap;
        const int left = beside.left() - kGap - screen.left();
        const bool onRight = right >= width() || right >= left;
        const int room = onRight ? right : left;
        // In that example the window shrinks to 392 and lands at x = 0. Room under 320 is judged
        // too narrow to read: the width is kept and the window may overlap the calculator.
        if (room < width() && room >= kNarrowest)
            resize(room, height());
        QPoint place(onRight ? beside.right() + kGap : beside.left() - kGap - width(), beside.top());
        // Clamps the window onto the screen. qMax keeps the upper bound from falling below the
        // lower one, which qBound requires, so a window larger than the screen starts at its left
        // or top edge.
        place.setX(qBound(screen.left(), place.x(), qMax(screen.left(), screen.right() - width())));
        place.setY(qBound(screen.top(), place.y(), qMax(screen.top(), screen.bottom() - height())));
        move(place);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
    m_view->setFocus(Qt::OtherFocusReason);
}

bool ExplanationWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The text copies a selection itself; with none, Ctrl+C takes it all.
    if (watched == m_view && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        // Ctrl+C may arrive first as ShortcutOverride; accepting it makes Qt deliver the key as a
        // KeyPress rather than a shortcut. Copying waits for the KeyPress, so it happens once.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && !m_view->textCursor().hasSelection()) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                copyAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ExplanationWindow::copyAll() { QApplication::clipboard()->setText(plainText()); }

void ExplanationWindow::followLink(const QUrl &link)
{
    if (link.scheme() != QLatin1String(kCitationScheme))
        return;
    bool ok = false;
    // For "citation:3" the path is "3". Index and block kind are both checked, so an href that
    // matches no link block is ignored.
    const qsizetype index = link.path().toLongLong(&ok);
    if (ok && index >= 0 && index < m_blocks.size() && m_blocks[index].kind == ExplanationBlock::Link)
        emit citationActivated(m_blocks[index].citation);
}

void ExplanationWindow::showTextMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu must outlive this function and delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("计算明细菜单"));
    QAction *copy = menu->addAction(QStringLiteral("复制"), m_view, &QTextBrowser::copy);
    copy->setEnabled(m_view->textCursor().hasSelection());
    menu->addAction(QStringLiteral("全选"), m_view, &QTextBrowser::selectAll);
    menu->addSeparator();
    menu->addAction(QStringLiteral("复制全部明细"), this, &ExplanationWindow::copyAll);
    menu->addSeparator();
    menu->addActions(m_outputs);
    menu->popup(m_view->viewport()->mapToGlobal(position));
}

QString ExplanationWindow::askSavePath(const QString &caption, const QString &suffix, const QString &filter)
{
    // Qualified for the same reason as in suggestedFileName(). Callers take an empty path to mean
    // that nothing is to be saved.
    return explain::askSavePath(this, caption, suggestedFileName(), suffix, filter);
}

void ExplanationWindow::reportFailure(const QString &path, const QString &reason)
{
    reportSaveFailure(this, path, reason);
}

bool ExplanationWindow::exportPdf(const QString &path)
{
    QString reason;
    if (writeSheetPdf(*sheet(), path, &reason))
        return true;
    reportFailure(path, reason);
    return false;
}

void ExplanationWindow::askExportPdf()
{
    const QString path = askSavePath(QStringLiteral("导出 PDF"), QStringLiteral("pdf"), QStringLiteral("PDF 文件 (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path);
}

void ExplanationWindow::copyPicture()
{
    // The window's pixel ratio goes into the picture, here and when saving, so both outputs follow
    // the screen the window is on.
    QApplication::clipboard()->setImage(sheetPicture(*sheet(), devicePixelRatioF()));
}

void ExplanationWindow::askSavePicture()
{
    const QString path = askSavePath(QStringLiteral("保存为图片"), QStringLiteral("png"), QStringLiteral("PNG 图片 (*.png)"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writeSheetPicture(sheetPicture(*sheet(), devicePixelRatioF()), path, &reason))
        reportFailure(path, reason);
}

void ExplanationWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, suggestedFileName());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A result of 0 is treated as failure; the message names the document as the printer was given
    // it.
    if (printSheet(*sheet(), &printer) == 0) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("无法打印"),
                        QStringLiteral("无法打印“%1”：打印机没有接受这份文档。").arg(printer.docName()), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("printFailed"));
        box.exec();
        return;
    }
    // Printed to a PDF file: its text layer gets the mend an exported PDF gets.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QString reason;
        if (!mendSheetPdf(*sheet(), printer.outputFileName(), &reason))
            reportFailure(printer.outputFileName(), reason);
    }
}

void ExplanationWindow::preview()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, suggestedFileName());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // The dialog asks for a repaint whenever its settings change, so the sheet is printed anew to
    // the printer it passes in. The connection ends with the dialog, which lives only for this
    // call.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { printSheet(*sheet(), target); });
    dialog.exec();
}

}  // namespace explain
