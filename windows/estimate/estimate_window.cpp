/*
 * Turns one form into a full fee estimate for a lawsuit and shows it as tables, notes and a
 * printable sheet. A change to a field runs recompute(), which reads the form, sets or empties
 * m_estimate and calls showEstimate() to refill both tables. The rest depends on that optional:
 * the output actions are enabled only while it holds a value, and sheet() builds a fresh document
 * from it for printing, PDF and pictures. Table rows match the estimate's lines by index, which is
 * how a row picked by mouse, key or menu finds its explanation.
 */
#include "estimate/estimate_window.h"

#include "explain/explanation_sheet.h"
#include "explain/explanation_window.h"
#include "explain/save_dialogs.h"
#include "explain/sheet_files.h"
#include "explain/sheet_pages.h"
#include "resources/app_identity.h"
#include "sheets/amount_cell.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "wording/case_types.h"
#include "wording/estimate_text.h"
#include "wording/explanation_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace estimate {
namespace {

const wording::EstimateWindowTexts &texts() { return wording::estimateWindowTexts(); }

// A field's text as the batch reader reads a cell: the digits read, or why not.
struct FieldReading {
    bool empty = true;
    std::optional<std::string> decimal;
    QString refusal;
};

// Gives one of three results: blank text leaves only empty set, a readable amount fills decimal,
// and other text fills refusal. Spaces alone count as blank, so they are not refused.
FieldReading readField(const QLineEdit *field)
{
    FieldReading reading;
    const QString text = field->text();
    reading.empty = text.trimmed().isEmpty();
    if (reading.empty)
        return reading;
    const sheets::AmountCell cell = sheets::readAmountCell(text);
    if (cell.ok()) {
        reading.decimal = cell.decimal.toStdString();
        return reading;
    }
    // The batch's own sentence for the same cell.
    sheets::RowResult row;
    row.refusal = sheets::RowRefusal::Amount;
    row.amountRefusal = cell.refusal;
    row.input = text;
    reading.refusal = sheets::noteText(row);
    return reading;
}

void showRefusal(QLabel *label, const QString &refusal)
{
    label->setText(refusal);
    label->setVisible(!refusal.isEmpty());
}

QTableWidget *makeTable(const char *name, const QString &accessible, const QStringList &columns, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(columns.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessible);
    table->setHorizontalHeaderLabels(columns);
    // Editing is off, which leaves double-click free to open a line's explanation.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

// The caller sets the row count first, since setItem() places nothing in a row that does not
// exist. The table owns each item and deletes the one it replaces.
void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        // Column 1 holds the fee in both tables, so the amounts line up at the right.
        if (column == 1)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}

}  // namespace

// The optional fields connect to recompute() while the window is still being built, but nothing
// changes them here, so the first run is the explicit one at the end.
EstimateWindow::EstimateWindow(QWidget *parent)
    : QWidget(parent),
      m_tools(new QToolBar(this)),
      m_caseType(new QComboBox(this)),
      m_amount(new QLineEdit(this)),
      m_amountRefusal(new QLabel(this)),
      m_judgment(new QCheckBox(texts().judgment, this)),
      m_mediation(new QCheckBox(texts().mediation, this)),
      m_lines(makeTable("lines", texts().lines, texts().lineColumns, this)),
      m_totals(makeTable("totals", texts().totals, texts().totalColumns, this)),
      m_notes(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmEstimate"));
    setWindowTitle(wording::estimateTitle());
    setAccessibleName(wording::estimateTitle());
    setWindowIcon(resources::applicationIcon());
    // The window deletes itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1120, 640);

    buildTools();

    auto *typeLabel = new QLabel(texts().caseType, this);
    m_caseType->setObjectName(QStringLiteral("caseType"));
    m_caseType->setAccessibleName(texts().caseType.chopped(1));
    // Filled before currentIndexChanged is connected, because adding the first items selects one
    // and would start a recompute.
    m_caseType->addItems(wording::caseTypeTexts(wording::Calculator::Civil));
    typeLabel->setBuddy(m_caseType);

    auto *amountLabel = new QLabel(texts().amount, this);
    m_amount->setObjectName(QStringLiteral("amount"));
    m_amount->setAccessibleName(texts().amount.chopped(1));
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountLabel->setBuddy(m_amount);
    m_amountRefusal->setObjectName(QStringLiteral("amountRefusal"));

    m_preserve = makeOptional("preserve", texts().preserve);
    m_appeal = makeOptional("appeal", texts().appeal);
    m_execute = makeOptional("execute", texts().execute);
    for (QCheckBox *path : {m_judgment, m_mediation}) {
        path->setChecked(true);
        path->setAccessibleName(path->text());
        connect(path, &QCheckBox::toggled, this, &EstimateWindow::recompute);
    }
    m_judgment->setObjectName(QStringLiteral("judgment"));
    m_mediation->setObjectName(QStringLiteral("mediation"));

    for (QLabel *refusal : {m_amountRefusal, m_preserve.refusal, m_appeal.refusal, m_execute.refusal}) {
        refusal->setWordWrap(true);
        refusal->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        refusal->hide();
    }

    auto *fields = new QGridLayout;
    int row = 0;
    fields->addWidget(typeLabel, row, 0);
    fields->addWidget(m_caseType, row++, 1);
    fields->addWidget(amountLabel, row, 0);
    fields->addWidget(m_amount, row++, 1);
    fields->addWidget(m_amountRefusal, row++, 0, 1, 2);
    // Each optional field takes two grid rows, one for tick and amount and one for the refusal
    // across both columns. Counting from row 0, they fill rows 3 to 8, the two path ticks take 9
    // and 10, and the stretch lands on the empty row 11, which keeps the form at the top.
    for (const OptionalField &field : {m_preserve, m_appeal, m_execute}) {
        fields->addWidget(field.tick, row, 0);
        fields->addWidget(field.amount, row++, 1);
        fields->addWidget(field.refusal, row++, 0, 1, 2);
    }
    fields->addWidget(m_judgment, row++, 0, 1, 2);
    fields->addWidget(m_mediation, row++, 0, 1, 2);
    fields->setRowStretch(row, 1);
    for (QLineEdit *field : {m_amount, m_preserve.amount, m_appeal.amount, m_execute.amount})
        field->setFixedWidth(180);
    m_caseType->setFixedWidth(180);
    m_caseType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    m_lines->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lines->installEventFilter(this);
    connect(m_lines, &QTableWidget::cellDoubleClicked, this, [this](int line, int) { explainLine(line); });
    connect(m_lines, &QWidget::customContextMenuRequested, this, &EstimateWindow::showLineMenu);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setAccessibleName(texts().notes);
    m_notes->setOpenLinks(false);
    m_notes->setFocusPolicy(Qt::TabFocus);

    auto *sheet = new QVBoxLayout;
    sheet->addWidget(m_lines, 3);
    sheet->addWidget(m_totals, 2);
    sheet->addWidget(m_notes, 2);
    auto *body = new QHBoxLayout;
    body->addLayout(fields);
    body->addLayout(sheet, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tools);
    layout->addLayout(body, 1);

    setTabOrder(m_caseType, m_amount);
    QWidget *previous = m_amount;
    for (const OptionalField &field : {m_preserve, m_appeal, m_execute}) {
        setTabOrder(previous, field.tick);
        setTabOrder(field.tick, field.amount);
        previous = field.amount;
    }
    setTabOrder(previous, m_judgment);
    setTabOrder(m_judgment, m_mediation);
    setTabOrder(m_mediation, m_lines);
    setTabOrder(m_lines, m_totals);
    setTabOrder(m_totals, m_notes);

    connect(m_caseType, &QComboBox::currentIndexChanged, this, &EstimateWindow::recompute);
    connect(m_amount, &QLineEdit::textChanged, this, &EstimateWindow::recompute);
    recompute();
    m_amount->setFocus();
}

EstimateWindow::~EstimateWindow() = default;

// Null until a line has first been explained, and null again if that window is deleted, since
// m_explanation is a QPointer.
explain::ExplanationWindow *EstimateWindow::explanationWindow() const { return m_explanation; }

EstimateWindow::OptionalField EstimateWindow::makeOptional(const char *name, const QString &text)
{
    OptionalField field{new QCheckBox(text, this), new QLineEdit(this), new QLabel(this)};
    field.tick->setObjectName(QLatin1String(name));
    field.tick->setAccessibleName(text);
    field.amount->setObjectName(QLatin1String(name) + QStringLiteral("Amount"));
    field.amount->setAccessibleName(text + texts().amount.chopped(1));
    field.amount->setPlaceholderText(texts().amountHint);
    field.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field.amount->setEnabled(false);
    field.refusal->setObjectName(QLatin1String(name) + QStringLiteral("Refusal"));
    // The lambda keeps this pointer, because field is a local that is gone by the time the tick
    // changes.
    QLineEdit *amount = field.amount;
    connect(field.tick, &QCheckBox::toggled, this, [this, amount](bool on) {
        // Unticking disables the box but keeps its text, which counts again once the field is
        // ticked.
        amount->setEnabled(on);
        recompute();
    });
    connect(field.amount, &QLineEdit::textChanged, this, &EstimateWindow::recompute);
    return field;
}

// Makes one action per table entry and puts it in three places: on the window, so its shortcut
// works there, on the tool bar, and in m_outputs, from which showEstimate() switches it on or off
// and showLineMenu() reuses it.
void EstimateWindow::buildTools()
{
    m_tools->setObjectName(QStringLiteral("estimateTools"));
    m_tools->setAccessibleName(texts().outputs);
    m_tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char *name;
        QString text;
        QKeySequence key;
        void (EstimateWindow::*slot)();
    } outputs[] = {
        {"print", texts().print, QKeySequence::Print, &EstimateWindow::print},
        {"exportPdf", texts().exportPdf, {}, &EstimateWindow::askExportPdf},
        {"copyPicture", texts().copyPicture, {}, &EstimateWindow::copyPicture},
        {"savePicture", texts().savePicture, {}, &EstimateWindow::askSavePicture},
    };
    for (const auto &output : outputs) {
        auto *action = new QAction(output.text, this);
        action->setObjectName(QLatin1String(output.name));
        action->setShortcut(output.key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, output.slot);
        addAction(action);
        m_tools->addAction(action);
        // The tool bar makes this button itself when the action is added, so it can be named only
        // afterwards.
        QWidget *button = m_tools->widgetForAction(action);
        button->setObjectName(QLatin1String(output.name) + QStringLiteral("Button"));
        button->setAccessibleName(action->text());
        button->setFocusPolicy(Qt::TabFocus);
        m_outputs << action;
    }
}

// Reads the whole form each time, so nothing depends on which field changed. One refused field is
// enough to drop the estimate, yet the others are still read so that each message is up to date.
void EstimateWindow::recompute()
{
    fees::EstimateInput input;
    // The list shows only texts, so the civil entry with the same text gives the type. An entry
    // without a civil case falls back to Property.
    for (const wording::CaseTypeEntry &entry : wording::caseTypes()) {
        if (entry.calculator == wording::Calculator::Civil && entry.text == m_caseType->currentText())
            input.type = wording::civilCaseOf(entry.type).value_or(fees::CivilCase::Property);
    }
    const FieldReading amount = readField(m_amount);
    showRefusal(m_amountRefusal, amount.refusal);
    bool refused = !amount.refusal.isEmpty();
    input.amount = amount.decimal;
    // A property case is nothing without its amount.
    const bool needsAmount = input.type == fees::CivilCase::Property;
    // With no field refused, a Property case with a blank amount gives no estimate and no message,
    // while another type goes on to EstimateLawsuit() without an amount.
    const bool missing = needsAmount && amount.empty;
    const auto optional = [&](const OptionalField &field, fees::OptionalAmount &into) {
        into.included = field.tick->isChecked();
        // An unticked field gets an empty reading, which hides an old message and ignores text
        // left in its box. A ticked blank field is included without an amount of its own.
        const FieldReading reading = into.included ? readField(field.amount) : FieldReading{};
        showRefusal(field.refusal, reading.refusal);
        refused = refused || !reading.refusal.isEmpty();
        into.amount = reading.decimal;
    };
    optional(m_preserve, input.preserve);
    optional(m_appeal, input.appeal);
    optional(m_execute, input.execute);
    input.judgment = m_judgment->isChecked();
    input.mediation = m_mediation->isChecked();
    if (refused || missing)
        m_estimate.reset();
    else
        m_estimate = fees::EstimateLawsuit(input);
    showEstimate();
}

void EstimateWindow::showEstimate()
{
    // Disabled actions ignore their shortcuts too, so the print key does nothing while there is no
    // estimate.
    for (QAction *output : std::as_const(m_outputs))
        output->setEnabled(m_estimate.has_value());
    if (!m_estimate) {
        m_lines->setRowCount(0);
        m_totals->setRowCount(0);
        m_notes->clear();
        return;
    }
    const fees::Estimate &estimate = *m_estimate;
    m_lines->setRowCount(int(estimate.lines.size()));
    for (int row = 0; row < int(estimate.lines.size()); ++row) {
        const fees::EstimateLine &line = estimate.lines[size_t(row)];
        const QString fee = line.kind == fees::EstimateLineKind::AgencyFee ? wording::agencyLimitsText(line.fee)
                                                                           : wording::estimateFeeText(line.fee);
        setRow(m_lines, row,
               {wording::estimateLineName(line.kind), fee, wording::estimateBasisText(line),
                wording::estimateCitationText(line)});
    }
    m_totals->setRowCount(int(estimate.totals.size()));
    for (int row = 0; row < int(estimate.totals.size()); ++row) {
        const fees::EstimateTotal &total = estimate.totals[size_t(row)];
        setRow(m_totals, row,
               {wording::estimatePathName(total.path), wording::estimateFeeText(total.fee),
                total.uppercase ? QString::fromStdString(*total.uppercase) : QString()});
        m_totals->item(row, 0)->setToolTip(wording::estimatePartsText(total));
    }
    m_lines->resizeColumnsToContents();
    m_totals->resizeColumnsToContents();
    m_lines->horizontalHeader()->setStretchLastSection(true);
    m_totals->horizontalHeader()->setStretchLastSection(true);
    // The sentences under the tables, as the sheet has them.
    QStringList notes;
    const QList<explain::ExplanationBlock> blocks = wording::estimateBlocks(estimate);
    // Each heading switches collecting on or off, so just the blocks under the notes heading are
    // kept. Given a heading, text a, the notes heading and texts b and c, the result is b and c on
    // two lines.
    bool after = false;
    for (const explain::ExplanationBlock &block : blocks) {
        if (block.kind == explain::ExplanationBlock::Heading)
            after = block.text == texts().notes;
        else if (after)
            notes << block.text;
    }
    m_notes->setPlainText(notes.join(u'\n'));
}

// Returns a new document that the caller owns, or null without an estimate. It is given the time
// of this call, not the time of the estimate.
std::unique_ptr<QTextDocument> EstimateWindow::sheet() const
{
    if (!m_estimate)
        return nullptr;
    const explain::SheetFacts facts{QString::fromStdString(m_estimate->amount.value_or(std::string())),
                                    QDateTime::currentDateTime(), wording::estimateSheetWords(*m_estimate)};
    return explain::buildSheet(wording::estimateBlocks(*m_estimate), facts);
}

// Built from the same amount and words as the sheet, with the time left empty. Without an estimate
// it is the window title.
QString EstimateWindow::suggestedFileName() const
{
    if (!m_estimate)
        return wording::estimateTitle();
    return explain::suggestedFileName({QString::fromStdString(m_estimate->amount.value_or(std::string())), {},
                                       wording::estimateSheetWords(*m_estimate)});
}

// Opens the current line on Return or Enter. Returning true keeps the key from the table; with no
// current row the key takes its normal way.
bool EstimateWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lines && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_lines->currentRow() >= 0) {
            explainLine(m_lines->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Double-click, key and menu lead here with the row as it was when chosen, so it is checked
// against the estimate now held. A row of -1 does nothing.
void EstimateWindow::explainLine(int row)
{
    if (!m_estimate || row < 0 || row >= int(m_estimate->lines.size()))
        return;
    const fees::EstimateLine &line = m_estimate->lines[size_t(row)];
    // The case type is looked up for this line, not read from the list, and supplies the text and
    // fee box names.
    const wording::CaseTypeEntry &entry = wording::caseTypeEntry(wording::lineCaseType(*m_estimate, line));
    // One explanation window is made on first use and refilled afterwards.
    if (!m_explanation)
        m_explanation = new explain::ExplanationWindow(this);
    m_explanation->setExplanation(
        explain::formatExplanation(entry.text, line.explanation, wording::feeBoxNames(entry.type)),
        explain::sheetWords(entry.text, line.explanation), QString::fromStdString(line.amount.value_or(std::string())));
    m_explanation->present();
}

// The position is in viewport coordinates, which rowAt() and the mapping to the screen both need.
// Below the last row rowAt() gives -1; the menu still opens there, with its first entry disabled.
void EstimateWindow::showLineMenu(const QPoint &position)
{
    const int row = m_lines->rowAt(position.y());
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu cannot be a local; it deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(texts().lines);
    QAction *open = menu->addAction(texts().openLine, this, [this, row] { explainLine(row); });
    open->setObjectName(QStringLiteral("openLine"));
    open->setEnabled(row >= 0);
    menu->addSeparator();
    // These are the tool bar's own action objects, so their enabled state carries over, and
    // deleting the menu leaves them alone.
    menu->addActions(m_outputs);
    menu->popup(m_lines->viewport()->mapToGlobal(position));
}

// Without an estimate the write is skipped and the failure is reported with an empty reason.
bool EstimateWindow::exportPdf(const QString &path)
{
    const std::unique_ptr<QTextDocument> made = sheet();
    QString reason;
    if (made && explain::writeSheetPdf(*made, path, &reason))
        return true;
    explain::reportSaveFailure(this, path, reason);
    return false;
}

bool EstimateWindow::savePicture(const QString &path)
{
    const std::unique_ptr<QTextDocument> made = sheet();
    QString reason;
    if (made && explain::writeSheetPicture(explain::sheetPicture(*made, devicePixelRatioF()), path, &reason))
        return true;
    explain::reportSaveFailure(this, path, reason);
    return false;
}

void EstimateWindow::askExportPdf()
{
    const QString path = explain::askSavePath(this, QStringLiteral("导出 PDF"), suggestedFileName(), QStringLiteral("pdf"),
                                              QStringLiteral("PDF 文件 (*.pdf)"));
    // An empty path means no file was chosen, so nothing is written or reported. The result of
    // exportPdf() can be ignored because it reports its own failures.
    if (!path.isEmpty())
        exportPdf(path);
}

void EstimateWindow::askSavePicture()
{
    const QString path = explain::askSavePath(this, QStringLiteral("保存为图片"), suggestedFileName(),
                                              QStringLiteral("png"), QStringLiteral("PNG 图片 (*.png)"));
    if (!path.isEmpty())
        savePicture(path);
}

// Without an estimate the clipboard keeps what it had.
void EstimateWindow::copyPicture()
{
    if (const std::unique_ptr<QTextDocument> made = sheet())
        QApplication::clipboard()->setImage(explain::sheetPicture(*made, devicePixelRatioF()));
}

// The sheet is made before the dialog opens, so what is printed is the estimate at the moment
// printing was chosen, and no dialog appears without one.
void EstimateWindow::print()
{
    const std::unique_ptr<QTextDocument> made = sheet();
    if (!made)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Layout and name are set before the dialog opens, so the user's choices there come last.
    printer.setPageLayout(explain::sheetPageLayout());
    printer.setDocName(suggestedFileName());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A result of 0 is taken as failure; the message names the document and the PDF step is
    // skipped.
    if (explain::printSheet(*made, &printer) == 0) {
        QMessageBox box(QMessageBox::Warning, wording::printFailedTitle(), wording::printFailedText(printer.docName()),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("printFailed"));
        box.exec();
        return;
    }
    // Printed to a PDF file: its text layer gets the mend an exported PDF gets.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The print itself has succeeded by now, so a failure here concerns the written file and
        // is reported as a save failure.
        QString reason;
        if (!explain::mendSheetPdf(*made, printer.outputFileName(), &reason))
            explain::reportSaveFailure(this, printer.outputFileName(), reason);
    }
}

}  // namespace estimate
