// How long the batch window's thread is held at a time while it works on a
// large table: a timer ticking every 2 ms on that thread, and the longest
// gap between its ticks, for each command in turn (the window's keys where
// it has them, its export functions where a file dialog would ask a path).
// Prints "command longest-gap-ms whole-ms" per line. Work still running
// after LIMIT seconds is cancelled with the window's 取消 button, and its
// line says so.
//   bench_batch_block [ROWS [LIMIT]]   (100 000, 120; offscreen, see run.sh)
#include "batch/batch_model.h"
#include "batch/batch_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QString amounts(int rows)
{
    // Property amounts across the bands, some refused, a few ranges.
    QString text = QStringLiteral("案由\t标的额\n");
    for (int i = 0; i < rows; ++i) {
        if (i % 97 == 0)
            text += QStringLiteral("财产案件\t不详\n");
        else if (i % 31 == 0)
            text += QStringLiteral("知识产权\t%1\n").arg(50000 + i);
        else
            text += QStringLiteral("金融借款合同纠纷\t%1\n").arg(10000 + qint64(i) * 37);
    }
    return text;
}

// The longest time between two ticks of a timer on this thread.
class GapWatch : public QObject {
public:
    GapWatch()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(2);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_since.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_since.start();
        m_tick.start();
    }
    qint64 stop()
    {
        m_tick.stop();
        return std::max(m_longest, m_since.elapsed());
    }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// Runs `command` from the event loop, then waits for the window's work
// beside it to end; prints the longest gap and the whole time.
int limitSeconds = 120;

void measure(const char *name, batch::BatchWindow &window, GapWatch &watch, const std::function<void()> &command)
{
    QEventLoop loop;
    QObject::connect(&window, &batch::BatchWindow::workFinished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &window, [&] {
        cancelled = true;
        if (auto *cancel = window.findChild<QPushButton *>(QStringLiteral("cancel")))
            cancel->click();
    });
    limit.start(limitSeconds * 1000);
    QElapsedTimer whole;
    QTimer::singleShot(20, &window, [&] {
        whole.start();
        command();
    });
    watch.start();
    loop.exec();
    const qint64 longest = watch.stop();
    std::printf("%-12s %6lld %8lld%s\n", name, static_cast<long long>(longest), static_cast<long long>(whole.elapsed()),
                cancelled ? "  (cancelled at the limit)" : "");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (argc > 2)
        limitSeconds = std::atoi(argv[2]);
    QTemporaryDir folder;
    batch::BatchWindow window;
    window.resize(1000, 600);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active\n");
    GapWatch watch;
    const auto keys = [&](Qt::Key key) {
        return [&window, key] { QTest::keyClick(&window, key, Qt::ControlModifier); };
    };

    QApplication::clipboard()->setText(amounts(rows));
    measure("paste", window, watch, keys(Qt::Key_V));
    if (window.model()->rowCount() != rows) {
        std::fprintf(stderr, "%d rows pasted, not %d\n", window.model()->rowCount(), rows);
        return 1;
    }
    QApplication::clipboard()->clear();
    measure("Ctrl+C", window, watch, keys(Qt::Key_C));
    const qsizetype lines = QApplication::clipboard()->text().count(QStringLiteral("\r\n"));
    if (lines != rows + 1) {
        std::fprintf(stderr, "%lld lines copied, not %d\n", static_cast<long long>(lines), rows + 1);
        return 1;
    }
    measure("导出 Excel…", window, watch,
            [&] { window.exportWorkbook(folder.filePath(QStringLiteral("批量计算.xlsx"))); });
    measure("导出 PDF…", window, watch, [&] { window.exportPdf(folder.filePath(QStringLiteral("批量计算.pdf"))); });

    // The print dialog is answered as soon as it shows, printing to a file;
    // its own opening is Qt's, and is timed apart from the printing.
    const QString printed = folder.filePath(QStringLiteral("打印.pdf"));
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &window, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            answer.stop();
            // The dialog sets the printer from its own choices when it is
            // accepted: choose its print-to-file entry and the file there.
            if (auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"))) {
                for (int i = 0; i < printers->count(); ++i) {
                    if (printers->itemText(i).contains(QStringLiteral("PDF")))
                        printers->setCurrentIndex(i);
                }
            }
            if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                file->setText(printed);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(printed);
            std::printf("%-12s %6lld %8s  (opening the print dialog)\n", "打印…", static_cast<long long>(watch.stop()),
                        "");
            watch.start();
            dialog->accept();
        }
    });
    answer.start(5);
    measure("打印…", window, watch, keys(Qt::Key_P));
    if (!QFileInfo(printed).exists() && !QFileInfo(QStringLiteral("打印.pdf")).exists())
        std::fprintf(stderr, "the printout was not written to %s\n", qPrintable(printed));
    return 0;
}
