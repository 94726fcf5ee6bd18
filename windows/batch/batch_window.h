#pragma once

#include "batch/batch_model.h"
#include "sheets/batch_files.h"
#include "sheets/batch_input.h"
#include "explain/explanation_window.h"
#include "sheets/batch_row.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QToolBar;


namespace batch {

class BatchSheet;


// "批量计算": many cases at once. Cells pasted from a spreadsheet (Ctrl+V) or
// read from a CSV/TSV file fill the table, one case a row, each computed as
// the calculator windows compute it; a row's type and amount can be edited
// in place. The table goes back as cells (Ctrl+C), a workbook, a CSV file, a
// printout or a PDF. Double-click or Enter on a row explains it.
//
// Work on many rows runs beside the window: after half a second a progress
// bar with a cancel button shows; a cancel leaves the table as it was and
// writes no file.
class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(QWidget *parent = nullptr);
    ~BatchWindow() override;

    BatchModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    // Whether work is running beside the window.
    bool busy() const;

    // What each command does once its text or path is known.
    void pasteText(const QString &text);
    bool openFile(const QString &path);
    bool exportWorkbook(const QString &path);
    bool exportCsv(const QString &path);
    bool exportPdf(const QString &path);
    // The explanation window of the last row explained.
    explain::ExplanationWindow *explanationWindow() const { return m_explanation; }
    // For tests: called beside the window before each piece of work starts,
    // so that a test can hold the work back (until it has pressed 取消, say).
    void setWorkGate(std::function<void()> gate) { m_workGate = std::move(gate); }

signals:
    // Work beside the window ended (done or cancelled).
    void workFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Work = std::function<bool(std::atomic<qsizetype> &done, const std::atomic<bool> &cancel)>;

    void buildTools();
    void paste();
    void copy();
    void askOpenFile();
    void askExportWorkbook();
    void askExportCsv();
    void askExportPdf();
    void print();
    void explainRow(int row);
    void defaultTypeChanged();
    void updateSummary();
    // Shows the rows of `input`, with `unitLine` above, and adds up their totals.
    void fill(const sheets::BatchInput &input, const QString &unitLine);
    // Puts rows in the table, with `unitLine` above.
    void showRows(BatchModel::Contents contents, const QString &unitLine);
    static QString unitLineOf(const sheets::BatchInput &input);
    // Runs `work` beside the window over `total` items; `finished` gets
    // whether it completed (false when cancelled).
    void run(qsizetype total, Work work, std::function<void(bool)> finished);
    // Work on `rows` rows: beside the window as run() does, or at once when
    // they are few. Returns false only when work done at once failed.
    bool runOnRows(qsizetype rows, qsizetype total, Work work, std::function<void(bool)> finished);
    // The table made a sheet (BatchSheet) beside the window and given there
    // to `output`, which gets the sheet and the callbacks to pass to its
    // painting, which say whether to go on.
    using SheetOutput = std::function<bool(const BatchSheet &, const std::function<bool(qsizetype)> &measured,
                                           const std::function<bool(int, int)> &nextPage)>;
    bool runOnSheet(SheetOutput output, std::function<void(bool)> finished);
    void cancel();
    // Writes the rows to `path` with `writer` beside the window.
    using Writer = std::function<bool(const QList<sheets::RowResult> &, const QString &, QString *, const sheets::Progress &)>;
    bool exportWith(const QString &path, Writer writer);
    void setBusy(bool busy);
    QString suggestedName() const;

    BatchModel *m_model;
    QToolBar *m_tools;
    QComboBox *m_defaultType;
    QLabel *m_unitLine;
    QTableView *m_table;
    QLabel *m_summary;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QList<QAction *> m_commands;
    QPointer<explain::ExplanationWindow> m_explanation;

    QFutureWatcher<bool> m_watcher;
    std::shared_ptr<std::atomic<qsizetype>> m_done;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::function<void(bool)> m_finished;
    QTimer *m_tick;
    QElapsedTimer m_clock;
    std::function<void()> m_workGate;
};

}  // namespace batch
