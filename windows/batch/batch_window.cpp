/*
 * Takes a batch of cases in from the clipboard or a file, shows it in an editable table and gives
 * it out again as clipboard data, workbook, CSV, PDF or printout. Input of every kind ends in
 * fill(), which puts the rows in the model and adds up their totals. Long work goes through run()
 * to a Qt Concurrent thread, one piece at a time: it works on copies of the inputs and shares with
 * the window a step counter, a cancel flag and the holders of its results. The watcher's finished
 * handler then calls the completion step back on the window's thread. Callers check busy() first,
 * as run() does not.
 */
#include "batch/batch_window.h"

#include "batch/batch_model.h"
#include "batch/batch_sheet.h"
#include "explain/explanation_window.h"
#include "explain/save_dialogs.h"
#include "explain/sheet_files.h"
#include "explain/pdf_text_layer.h"
#include "explain/sheet_pages.h"
#include "resources/app_identity.h"
#include "sheets/batch_files.h"
#include "sheets/batch_workbook.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"
#include "wording/case_types.h"
#include "wording/explanation_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace batch {
namespace {

// Below this many rows, work is done at once: it takes no noticeable time.
constexpr qsizetype kRowsDoneAtOnce = 2000;
// A pasted text this long (some 5000 rows) is read beside the window.
constexpr qsizetype kCharactersReadAtOnce = 100 * 1024;
// Work that has run this long shows its progress and a cancel button.
constexpr qint64 kShowProgressAfterMs = 500;
constexpr int kRowsMeasured = 60;

using wording::BatchColumn;

}  // namespace

BatchWindow::BatchWindow(QWidget *parent)
    : QWidget(parent),
      m_model(new BatchModel(this)),
      m_tools(new QToolBar(this)),
      m_defaultType(new QComboBox(this)),
      m_unitLine(new QLabel(this)),
      m_table(new QTableView(this)),
      m_summary(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("取消"), this)),
      m_tick(new QTimer(this))
{
    setObjectName(QStringLiteral("frmBatch"));
    setWindowTitle(QStringLiteral("批量计算"));
    setWindowIcon(resources::applicationIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);

    buildTools();

    auto *typeLabel = new QLabel(QStringLiteral("未写案件类型的行按："), this);
    m_defaultType->setObjectName(QStringLiteral("defaultType"));
    m_defaultType->setAccessibleName(QStringLiteral("默认案件类型"));
    // The item's data carries the type as an int, which fill() reads back and a cancel looks up
    // with findData().
    for (const wording::CaseTypeEntry &entry : wording::caseTypes())
        m_defaultType->addItem(entry.text, int(entry.type));
    typeLabel->setBuddy(m_defaultType);
    // Connected after the items are in, since adding the first one already changes the current
    // index.
    connect(m_defaultType, &QComboBox::currentIndexChanged, this, &BatchWindow::defaultTypeChanged);

    m_unitLine->setObjectName(QStringLiteral("unitLine"));
    m_unitLine->setWordWrap(true);
    m_unitLine->hide();

    m_table->setObjectName(QStringLiteral("batchTable"));
    m_table->setAccessibleName(QStringLiteral("批量计算表"));
    m_table->setModel(m_model);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click is left out of the triggers because it opens the row's explanation. setBusy()
    // restores this same set, so the two must agree.
    m_table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Column widths fit the first rows, about two screens: measuring the
    // text of every row of a large batch would hold up its display.
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    m_table->setWordWrap(false);
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { explainRow(index.row()); });
    // Contents, totals and edits all announce themselves by this signal, which leaves one place
    // that writes the summary.
    connect(m_model, &BatchModel::rowsChanged, this, &BatchWindow::updateSummary);

    m_summary->setObjectName(QStringLiteral("summaryLine"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->hide();
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &BatchWindow::cancel);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_defaultType);
    typeRow->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_progress);
    bottom->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tools);
    layout->addLayout(typeRow);
    layout->addWidget(m_unitLine);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    m_tick->setInterval(100);
    connect(m_tick, &QTimer::timeout, this, [this] {
        // Work that ends within half a second shows no bar at all; longer work shows it at the
        // first tick from 500 ms on. The counter is atomic because the worker writes it while this
        // thread reads.
        if (m_clock.elapsed() < kShowProgressAfterMs)
            return;
        m_progress->show();
        m_cancel->show();
        m_progress->setValue(int(m_done->load()));
    });
    connect(&m_watcher, &QFutureWatcher<bool>::finished, this, [this] {
        m_tick->stop();
        // A cancel that comes after the work's last check still counts as one. This is read before
        // the callback runs, which may start new work with a fresh flag.
        const bool completed = m_watcher.result() && !m_cancelled->load();
        setBusy(false);
        // Moved out of the member first, because the callback may call run(), which assigns
        // m_finished anew while the old function is still executing.
        const std::function<void(bool)> finished = std::move(m_finished);
        if (finished)
            finished(completed);
        // A step that started the next one (reading a paste, then its
        // totals) has not finished the work.
        if (!busy())
            emit workFinished();
    });
    // The model has sent no signal yet, so the line for the empty table is written here.
    updateSummary();
    m_table->setFocus();
}

BatchWindow::~BatchWindow()
{
    // The flag is set before the wait, so that closing the window lasts until the work's next
    // check and not until its end. Waiting keeps the worker from outliving the window.
    if (m_cancelled)
        m_cancelled->store(true);
    m_watcher.waitForFinished();
}

void BatchWindow::buildTools()
{
    m_tools->setObjectName(QStringLiteral("batchTools"));
    m_tools->setAccessibleName(QStringLiteral("批量计算命令"));
    m_tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto add = [this](const QString &text, const QKeySequence &keys, void (BatchWindow::*slot)()) {
        QAction *action = m_tools->addAction(text);
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, slot);
        // setBusy() switches off what is in this list while work runs; a command added without it
        // would stay active.
        m_commands << action;
        // Screen readers name a tool button by its text, without the dots.
        if (QWidget *button = m_tools->widgetForAction(action))
            button->setAccessibleName(QString(text).remove(QStringLiteral("…")));
        return action;
    };
    add(QStringLiteral("粘贴"), QKeySequence::Paste, &BatchWindow::paste);
    add(QStringLiteral("复制"), QKeySequence::Copy, &BatchWindow::copy);
    add(QStringLiteral("打开 CSV/TSV…"), QKeySequence::Open, &BatchWindow::askOpenFile);
    m_tools->addSeparator();
    add(QStringLiteral("导出 Excel…"), {}, &BatchWindow::askExportWorkbook);
    add(QStringLiteral("导出 CSV…"), {}, &BatchWindow::askExportCsv);
    add(QStringLiteral("打印…"), QKeySequence::Print, &BatchWindow::print);
    add(QStringLiteral("导出 PDF…"), {}, &BatchWindow::askExportPdf);
}

// Work that runOnRows() does at once does not count, as it holds this thread until it is done.
bool BatchWindow::busy() const { return m_watcher.isRunning(); }

bool BatchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // While a cell is edited its editor has the focus, and the Enter that
    // ends the edit comes up to the table unused: that one is not ours.
    if (watched == m_table && event->type() == QEvent::KeyPress && QApplication::focusWidget() == m_table) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (m_table->currentIndex().isValid())
                explainRow(m_table->currentIndex().row());
            return true;
        }
    }
    // Text from an input method starts the edit as a typed key does; the
    // view would open the editor but drop the text that opened it.
    if (watched == m_table && event->type() == QEvent::InputMethod && QApplication::focusWidget() == m_table) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        const QModelIndex current = m_table->currentIndex();
        // Only committed text starts an edit, not text still being composed. The triggers are
        // tested because setBusy() turns them off, and a direct edit() call would not heed that.
        if (!input->commitString().isEmpty() && current.isValid() && (current.flags() & Qt::ItemIsEditable)
            && m_table->editTriggers() != QAbstractItemView::NoEditTriggers) {
            m_table->edit(current);
            QWidget *editor = QApplication::focusWidget();
            // If no editor opened, the focus is still on the table, and sending the event there
            // would bring it back into this filter.
            if (editor && editor != m_table) {
                // Emptied first, so that the new text replaces the cell's old one, as it does when
                // a typed key opens the editor.
                if (auto *line = qobject_cast<QLineEdit *>(editor))
                    line->clear();
                QCoreApplication::sendEvent(editor, event);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BatchWindow::paste() { pasteText(QApplication::clipboard()->text()); }

void BatchWindow::pasteText(const QString &text)
{
    // A blank clipboard leaves the table as it is instead of emptying it.
    if (busy() || text.trimmed().isEmpty())
        return;
    if (text.size() < kCharactersReadAtOnce) {
        const sheets::BatchInput input = sheets::readBatchText(text);
        fill(input, unitLineOf(input));
        return;
    }
    // A long text is read beside the window too; its rows show once read,
    // and a cancel leaves the table as it was.
    auto input = std::make_shared<sheets::BatchInput>();
    run(
        1,
        [text, input](std::atomic<qsizetype> &done, const std::atomic<bool> &cancel) {
            *input = sheets::readBatchText(text);
            // Reading counts as a single step, so the bar stands at 0 until it is over. A cancel
            // is likewise noticed after the reading, and the rows are then dropped.
            done.store(1);
            return !cancel.load();
        },
        [this, input](bool completed) {
            // For many rows this starts a second run for the totals, from inside the first one's
            // completion.
            if (completed)
                fill(*input, unitLineOf(*input));
        });
}

QString BatchWindow::unitLineOf(const sheets::BatchInput &input)
{
    const int unit = input.layout.unitPower;
    // An empty text makes showRows() hide the line.
    return unit > 0 ? wording::unitLineText(input.layout.amountTitle, unit) : QString();
}

void BatchWindow::fill(const sheets::BatchInput &input, const QString &unitLine)
{
    // The totals start empty, which updateSummary() shows as pending until they are set.
    BatchModel::Contents next{input.rows, wording::CaseType(m_defaultType->currentData().toInt()),
                              input.layout.unitPower, std::nullopt};
    // The results are added up and not kept; the model computes a row again when it comes to show
    // it. With 1999 rows this is done here, with 2000 beside the window.
    if (input.rows.size() < kRowsDoneAtOnce) {
        sheets::BatchTotals totals;
        for (const sheets::BatchRow &row : input.rows)
            sheets::addToTotals(totals, sheets::computeRow(row, next.defaultType, next.unitPower));
        next.totals = totals;
        showRows(std::move(next), unitLine);
        return;
    }
    // Many rows show at once, each computed as it comes into view, while
    // their totals are added up beside the window. A cancel puts back the
    // table as it was.
    const BatchModel::Contents before = m_model->contents();
    const QString unitLineBefore = m_unitLine->text();
    auto totals = std::make_shared<sheets::BatchTotals>();
    // The worker gets its own copies of the rows, type and unit and does not touch the model,
    // which belongs to the window's thread.
    const Work work = [rows = input.rows, totals, type = next.defaultType, unit = next.unitPower](
                          std::atomic<qsizetype> &done, const std::atomic<bool> &cancel) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (cancel.load())
                return false;
            sheets::addToTotals(*totals, sheets::computeRow(rows.at(i), type, unit));
            done.store(i + 1);
        }
        return true;
    };
    showRows(std::move(next), unitLine);
    run(input.rows.size(), work, [=, this](bool completed) {
        if (completed) {
            m_model->setTotals(*totals);
            return;
        }
        // The old contents bring their old totals with them, so nothing has to be added up again.
        showRows(before, unitLineBefore);
        // Without the blocker, setting the type back would call defaultTypeChanged() and start
        // adding up the totals once more.
        const QSignalBlocker quiet(m_defaultType);
        m_defaultType->setCurrentIndex(m_defaultType->findData(int(before.defaultType)));
    });
}

void BatchWindow::showRows(BatchModel::Contents contents, const QString &unitLine)
{
    m_unitLine->setText(unitLine);
    m_unitLine->setVisible(!unitLine.isEmpty());
    m_model->setContents(std::move(contents));
    // Comes after the contents are set, as it measures the rows now in the model.
    m_table->resizeColumnsToContents();
    m_table->setFocus();
    // A current cell lets Enter and typing work at once. An empty table has no cell to choose.
    if (m_model->rowCount() > 0)
        m_table->setCurrentIndex(m_model->index(0, 0));
}

void BatchWindow::copy()
{
    if (busy())
        return;
    const int rowCount = m_model->rowCount();
    const int columnCount = m_model->columnCount();
    // The selection as rectangles of (column, row): the indexes of a large
    // one would be millions.
    QList<QRect> areas;
    qsizetype cells = 0;
    for (const QItemSelectionRange &range : m_table->selectionModel()->selection()) {
        if (!range.isValid())
            continue;
        // Columns are the x axis and rows the y axis. The corner points are inclusive, so a range
        // over columns 2 to 4 is 3 wide.
        areas << QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
        cells += qsizetype(range.width()) * range.height();
    }
    // With no rows this rectangle has height 0, and the copy then consists of the titles alone.
    const QRect table(0, 0, columnCount, rowCount);
    QRect bounds = table;
    if (cells > 1) {
        bounds = areas.first();
        for (const QRect &area : std::as_const(areas))
            bounds |= area;
    }
    // No selection, or a single cell, copies the whole table with its titles.
    const bool whole = bounds == table;
    if (whole)
        areas.clear();

    const BatchModel::Contents &contents = m_model->contents();
    // Filled by the work and read by the completion step, so that the clipboard itself is used on
    // the window's thread alone.
    auto copied = std::make_shared<std::pair<QString, QString>>();  // text, HTML
    runOnRows(bounds.height(), bounds.height(),
              [inputs = contents.inputs, type = contents.defaultType, unit = contents.unitPower, bounds, areas, whole,
               copied](std::atomic<qsizetype> &done, const std::atomic<bool> &cancel) {
                  const QList<BatchColumn> &columns = wording::batchColumns();
                  QList<QStringList> texts;
                  QList<QList<QVariant>> values;
                  texts.reserve(bounds.height() + 1);
                  values.reserve(bounds.height() + 1);
                  if (whole) {
                      QStringList titles;
                      QList<QVariant> titleValues;
                      for (BatchColumn column : columns) {
                          titles << wording::batchColumnTitle(column);
                          titleValues << titles.last();
                      }
                      texts << titles;
                      values << titleValues;
                  }
                  const auto isSelected = [&](int r, int c) {
                      return areas.isEmpty()
                             || std::any_of(areas.cbegin(), areas.cend(),
                                            [&](const QRect &area) { return area.contains(c, r); });
                  };
                  for (int r = bounds.top(); r <= bounds.bottom(); ++r) {
                      if (cancel.load())
                          return false;
                      // Computed again from the copied inputs: the model's cache may not be read
                      // from another thread.
                      const sheets::RowResult row = sheets::computeRow(inputs.at(r), type, unit);
                      QStringList line;
                      QList<QVariant> cells;
                      line.reserve(bounds.width());
                      cells.reserve(bounds.width());
                      for (int c = bounds.left(); c <= bounds.right(); ++c) {
                          // Cells inside the bounds but outside the selection go out empty, so
                          // that the others keep their places. In a larger table, column 0 of row
                          // 2 with column 2 of row 4 gives a block of 3 by 3 with two opposite
                          // corners filled.
                          if (!isSelected(r, c)) {
                              line << QString();
                              cells << QString();
                              continue;
                          }
                          // The row number is that in the whole table, so the row at index 41 is
                          // still 42 when copied by itself.
                          line << sheets::cellText(row, r + 1, columns.at(c));
                          // The HTML takes the number itself where the cell has one, while the
                          // plain text takes what the table shows.
                          const std::optional<double> number = sheets::cellNumber(row, r + 1, columns.at(c));
                          cells << (number ? QVariant(*number) : QVariant(line.last()));
                      }
                      texts << line;
                      values << cells;
                      done.store(r - bounds.top() + 1);
                  }
                  copied->first = sheets::delimitedText(texts, u'\t');
                  copied->second = sheets::htmlTable(values);
                  return true;
              },
              [copied](bool completed) {
                  if (!completed)
                      return;
                  // The clipboard takes ownership of this object, so it is not deleted here.
                  auto *mime = new QMimeData;
                  mime->setText(copied->first);
                  mime->setHtml(copied->second);
                  QApplication::clipboard()->setMimeData(mime);
              });
}

void BatchWindow::askOpenFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("打开 CSV/TSV"), explain::fileDialogFolder(),
                                                      QStringLiteral("表格文本 (*.csv *.tsv *.txt);;所有文件 (*)"));
    if (!path.isEmpty())
        openFile(path);
}

bool BatchWindow::openFile(const QString &path)
{
    if (busy())
        return false;
    QFile file(path);
    const auto refuse = [&](const QString &text) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("无法打开"), text, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("openFailed"));
        box.exec();
        return false;
    };
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("无法打开文件“%1”：%2。").arg(QDir::toNativeSeparators(path), file.errorString()));
    QString undecodable;
    // A file is read on this thread whatever its length; for many rows it is the totals that go
    // beside the window. `undecodable` is used for the message when no input comes back.
    const std::optional<sheets::BatchInput> input = sheets::readBatchBytes(file.readAll(), &undecodable);
    if (!input)
        return refuse(wording::undecodableFileText(QDir::toNativeSeparators(path), undecodable));
    fill(*input, unitLineOf(*input));
    // True means that the rows are in the table. The totals of a large file may still be pending
    // then.
    return true;
}

QString BatchWindow::suggestedName() const { return wording::batchTitle(); }

// Runs beside the window for a batch of any size. True tells that the work has started, not that
// the file is written; a failure is reported by the completion step, and the end by
// workFinished().
bool BatchWindow::exportWith(const QString &path, Writer writer)
{
    if (busy())
        return false;
    auto reason = std::make_shared<QString>();
    // The rows are computed beside the window first, then written.
    const BatchModel::Contents &contents = m_model->contents();
    const QList<sheets::BatchRow> inputs = contents.inputs;
    const qsizetype count = inputs.size();
    // Computing takes the first half of the bar and writing the second: for 3000 rows the range is
    // 6000, and the writer's step 500 shows as 3500.
    run(2 * count,
        [inputs, type = contents.defaultType, unit = contents.unitPower, path, reason,
         writer](std::atomic<qsizetype> &done, const std::atomic<bool> &cancel) {
            QList<sheets::RowResult> rows;
            rows.reserve(inputs.size());
            for (const sheets::BatchRow &input : inputs) {
                if (cancel.load())
                    return false;
                rows.append(sheets::computeRow(input, type, unit));
                done.store(rows.size());
            }
            return writer(rows, path, reason.get(), [&](qsizetype written) {
                done.store(rows.size() + written);
                return !cancel.load();
            });
        },
        [this, path, reason](bool completed) {
            // A cancel leaves no reason: nothing to tell.
            if (!completed && !reason->isEmpty())
                explain::reportSaveFailure(this, path, *reason);
        });
    return true;
}

bool BatchWindow::exportWorkbook(const QString &path)
{
    // The totals the line under the table shows, added up once.
    const sheets::BatchTotals totals = m_model->totals();
    // The totals are bound into the function because a Writer is handed the rows but no totals.
    return exportWith(path, [totals](const QList<sheets::RowResult> &rows, const QString &target, QString *reason,
                                     const sheets::Progress &progress) {
        return sheets::writeBatchWorkbook(rows, totals, target, reason, progress);
    });
}

bool BatchWindow::exportCsv(const QString &path) { return exportWith(path, &sheets::writeBatchCsv); }

bool BatchWindow::exportPdf(const QString &path)
{
    if (busy())
        return false;
    auto reason = std::make_shared<QString>();
    return runOnSheet(
        [path, reason](const BatchSheet &sheet, const std::function<bool(qsizetype)> &measured,
                       const std::function<bool(int, int)> &nextPage) {
            return explain::writePaintedPdf(
                sheet.title(), explain::sheetPageLayout(QPageLayout::Landscape), path, reason.get(),
                [&](QPagedPaintDevice *device, bool &stopped) {
                    // paint() returns 0 both for a stop and for a device that cannot be painted,
                    // so each callback notes in `stopped` whether it ended the painting.
                    return sheet.paint(
                        device,
                        [&](int page, int pages) {
                            stopped = !nextPage(page, pages);
                            return !stopped;
                        },
                        [&](qsizetype step) {
                            stopped = !measured(step);
                            return !stopped;
                        });
                },
                [&](const QByteArray &pdf) {
                    // The sheet names the characters and fonts it draws, which this step needs to
                    // work on the text of the finished PDF.
                    return explain::withIdeographsForRadicals(pdf, sheet.drawnCharacters(), sheet.fonts());
                });
        },
        [this, path, reason](bool completed) {
            // A cancel leaves no reason: nothing to tell.
            if (!completed && !reason->isEmpty())
                explain::reportSaveFailure(this, path, *reason);
        });
}

void BatchWindow::askExportWorkbook()
{
    const QString path = explain::askSavePath(this, QStringLiteral("导出 Excel"), suggestedName(),
                                              QStringLiteral("xlsx"), QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (!path.isEmpty())
        exportWorkbook(path);
}

void BatchWindow::askExportCsv()
{
    const QString path = explain::askSavePath(this, QStringLiteral("导出 CSV"), suggestedName(), QStringLiteral("csv"),
                                              QStringLiteral("CSV 文件 (*.csv)"));
    if (!path.isEmpty())
        exportCsv(path);
}

void BatchWindow::askExportPdf()
{
    const QString path = explain::askSavePath(this, QStringLiteral("导出 PDF"), suggestedName(), QStringLiteral("pdf"),
                                              QStringLiteral("PDF 文件 (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(path);
}

void BatchWindow::print()
{
    if (busy())
        return;
    // Shared with the work beside the window, which paints on it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(explain::sheetPageLayout(QPageLayout::Landscape));
    printer->setDocName(wording::batchTitle());
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    runOnSheet(
        [printer](const BatchSheet &sheet, const std::function<bool(qsizetype)> &measured,
                  const std::function<bool(int, int)> &nextPage) {
            return sheet.paint(
                       printer.get(),
                       [&](int page, int pages) {
                           if (nextPage(page, pages))
                               return true;
                           // Nothing of a cancelled printout reaches the printer.
                           printer->abort();
                           return false;
                       },
                       measured) > 0;
        },
        [this, printer](bool completed) {
            // A cancel is not a failure: nothing to tell.
            if (completed || m_cancelled->load())
                return;
            QMessageBox box(QMessageBox::Warning, QStringLiteral("无法打印"),
                            QStringLiteral("无法打印“%1”：打印机没有接受这份文档。").arg(printer->docName()),
                            QMessageBox::Ok, this);
            box.exec();
        });
}

void BatchWindow::explainRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const sheets::RowResult result = m_model->rowResult(row);
    // A row that was not computed has no result to explain, so Enter or a double click on it does
    // nothing.
    if (!result.computed() || !result.type)
        return;
    // Made for the first explained row and used again for the later ones; as a child of this
    // window it goes when the window does.
    if (!m_explanation)
        m_explanation = new explain::ExplanationWindow(this);
    const sheets::RowExplanation explained = sheets::explainedRow(result);
    m_explanation->setExplanation(explained.blocks, explained.words, explained.amount);
    m_explanation->present();
}

void BatchWindow::defaultTypeChanged()
{
    // Rows without a type of their own follow the new default.
    if (m_model->rowCount() == 0)
        return;
    sheets::BatchInput input;
    input.rows = m_model->contents().inputs;
    // The amount column's title is not kept in the contents, so unitLineOf() could not build the
    // line again. The text already shown is passed on instead.
    input.layout.unitPower = m_model->contents().unitPower;
    fill(input, m_unitLine->text());
}

void BatchWindow::updateSummary()
{
    const std::optional<sheets::BatchTotals> &totals = m_model->contents().totals;
    m_summary->setText(totals ? sheets::summaryLine(*totals) : wording::summaryPendingText(m_model->rowCount()));
}

void BatchWindow::run(qsizetype total, Work work, std::function<void(bool)> finished)
{
    // Each run gets a fresh counter and flag, so that an earlier cancel does not stop it. The
    // worker holds its own shares of both, taken below.
    m_done = std::make_shared<std::atomic<qsizetype>>(0);
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_finished = std::move(finished);
    // At least 1, because a range from 0 to 0 would turn the bar into Qt's endless busy indicator.
    m_progress->setRange(0, int(std::max<qsizetype>(total, 1)));
    m_progress->setValue(0);
    // Commands and editing go off before the work starts, so no second run can be asked for in
    // between.
    setBusy(true);
    m_clock.start();
    m_tick->start();
    const auto done = m_done;
    const auto cancelled = m_cancelled;
    m_watcher.setFuture(QtConcurrent::run([work = std::move(work), done, cancelled, gate = m_workGate] {
        // When a gate is set, it is called on the worker's thread ahead of the work, so it can
        // hold the work back without blocking the window.
        if (gate)
            gate();
        return work(*done, *cancelled);
    }));
}

// With 2000 rows or more the work goes to run(), and true means that it has started. With fewer it
// is done here: `finished` has been called by the time this returns, the result is the work's own,
// and no progress or workFinished() comes.
bool BatchWindow::runOnRows(qsizetype rows, qsizetype total, Work work, std::function<void(bool)> finished)
{
    if (rows >= kRowsDoneAtOnce) {
        run(total, std::move(work), std::move(finished));
        return true;
    }
    // Work done at once needs a fresh flag too: print()'s completion step reads m_cancelled, which
    // would otherwise be null or left over from an earlier cancel.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::atomic<qsizetype> done = 0;
    const bool completed = work(done, *m_cancelled);
    finished(completed);
    return completed;
}

bool BatchWindow::runOnSheet(SheetOutput output, std::function<void(bool)> finished)
{
    // The rows are computed, then measured (twice as many steps), then
    // painted page by page: a quarter of the progress bar each.
    const BatchModel::Contents &contents = m_model->contents();
    const qsizetype count = contents.inputs.size();
    // The time and totals are taken now, on the window's thread, so the sheet states when the
    // command was given and not when the painting came to it.
    return runOnRows(
        count, 4 * count,
        [inputs = contents.inputs, type = contents.defaultType, unit = contents.unitPower, output = std::move(output),
         made = QDateTime::currentDateTime(), count,
         totals = m_model->totals()](std::atomic<qsizetype> &done, const std::atomic<bool> &cancel) {
            QList<sheets::RowResult> rows;
            rows.reserve(count);
            for (const sheets::BatchRow &input : inputs) {
                if (cancel.load())
                    return false;
                rows.append(sheets::computeRow(input, type, unit));
                done.store(rows.size());
            }
            const BatchSheet sheet(rows, totals, made);
            // The sheet holds its own texts, so the results are released before the long measuring
            // starts.
            rows.clear();
            const qsizetype steps = std::max<qsizetype>(sheet.measuringSteps(), 1);
            return output(
                sheet,
                [&](qsizetype step) {
                    // For 3000 rows the bar runs to 12000. The sheet then has 6004 measuring
                    // steps, counting the titles' and totals rows in both passes, and step 3002
                    // gives 3000 + 6000 * 3002 / 6004 = 6000.
                    done.store(count + 2 * count * step / steps);
                    return !cancel.load();
                },
                [&](int page, int pages) {
                    // With the same 3000 rows, page index 5 of 10 gives 9000 + 1500 = 10500. The
                    // page is reported before it is painted, so the bar does not quite reach its
                    // end.
                    done.store(3 * count + count * page / std::max(pages, 1));
                    return !cancel.load();
                });
        },
        std::move(finished));
}

void BatchWindow::cancel()
{
    // This only raises the flag. The work stops at its next check, and the finished handler then
    // puts the window back in order. Before the first work there is no flag to raise.
    if (m_cancelled)
        m_cancelled->store(true);
}

void BatchWindow::setBusy(bool busy)
{
    for (QAction *action : std::as_const(m_commands))
        action->setEnabled(!busy);
    m_defaultType->setEnabled(!busy);
    // An edit made while the totals are being added up would be missing from them, since the
    // worker counts its own copy of the rows.
    m_table->setEditTriggers(busy ? QAbstractItemView::NoEditTriggers
                                  : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Nothing is shown when work begins: the timer brings up the bar and the button once the work
    // has lasted long enough.
    if (!busy) {
        m_progress->hide();
        m_cancel->hide();
    }
}

}  // namespace batch
