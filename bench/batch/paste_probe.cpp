// One paste of many rows, timed until the table shows them, for the batch
// window or for a bare QTableView over the same text split into a plain
// string model. Prints "milliseconds peak-RSS-KiB" for run.sh.
//   bench_batch_paste batch|bare ROWS
#include "batch/batch_model.h"
#include "batch/batch_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// The floor: the cells as they came, nothing computed.
class StringTable : public QAbstractTableModel {
public:
    explicit StringTable(QList<QStringList> rows) : m_rows(std::move(rows)) {}
    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return m_rows.isEmpty() ? 0 : int(m_rows[0].size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows[index.row()].value(index.column());
    }

private:
    QList<QStringList> m_rows;
};

QString amounts(int rows)
{
    QString text = QStringLiteral("案由\t标的额\n");
    for (int i = 0; i < rows; ++i)
        text += QStringLiteral("金融借款合同纠纷\t%1\n").arg(10000 + qint64(i) * 37);
    return text;
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "batch") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: %s batch|bare ROWS\n", argv[0]);
        return 2;
    }
    const bool batch = std::strcmp(argv[1], "batch") == 0;
    const int rows = std::atoi(argv[2]);
    const QString text = amounts(rows);

    batch::BatchWindow window;
    QTableView bare;
    QWidget *shown = batch ? static_cast<QWidget *>(&window) : &bare;
    shown->resize(1000, 600);
    shown->show();
    app.processEvents();

    QElapsedTimer clock;
    clock.start();
    if (batch) {
        QEventLoop loop;
        // The table shows the rows once read; their totals follow beside it.
        QObject::connect(window.model(), &QAbstractItemModel::modelReset, &loop, [&] {
            if (window.model()->rowCount() == rows)
                loop.quit();
        });
        window.pasteText(text);
        if (window.model()->rowCount() != rows)
            loop.exec();
    } else {
        QList<QStringList> cells;
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        cells.reserve(lines.size());
        for (const QString &line : lines)
            cells << line.split(u'\t');
        bare.setModel(new StringTable(std::move(cells)));
        bare.resizeColumnsToContents();
    }
    shown->repaint();
    app.processEvents();
    const qint64 elapsed = clock.elapsed();
    const int shownRows = batch ? window.model()->rowCount() : bare.model()->rowCount() - 1;
    if (shownRows != rows) {
        std::fprintf(stderr, "only %d of %d rows shown\n", shownRows, rows);
        return 1;
    }
    std::printf("%lld %ld\n", static_cast<long long>(elapsed), peakKiB());
    return 0;
}
