#pragma once

#include "fees/estimate.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTextBrowser;
class QTextDocument;
class QToolBar;

namespace explain {
class ExplanationWindow;
}

namespace estimate {

// "费用预估": every fee of one lawsuit on one sheet. The user picks a civil
// case type, types the amount in dispute and ticks the amounts to preserve,
// appeal and enforce (each the amount in dispute unless one is typed); the
// lines and totals follow every keystroke. Double-click or Enter on a line
// opens its 计算明细; the sheet prints, exports as PDF and pictures through
// the explanation window's sheet code.
class EstimateWindow : public QWidget {
    Q_OBJECT
public:
    explicit EstimateWindow(QWidget *parent = nullptr);
    ~EstimateWindow() override;

    // The estimate shown, none while a field is refused or empty.
    const std::optional<fees::Estimate> &estimate() const { return m_estimate; }
    // The sheet that is printed, exported and pictured; none with no estimate.
    std::unique_ptr<QTextDocument> sheet() const;
    QTableWidget *lines() const { return m_lines; }
    QTableWidget *totals() const { return m_totals; }
    explain::ExplanationWindow *explanationWindow() const;

    // What the outputs do once their path is known; false (and a message to
    // the user) where nothing was written.
    bool exportPdf(const QString &path);
    bool savePicture(const QString &path);
    // Opens the 计算明细 of the line in table row `row`.
    void explainLine(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct OptionalField {
        QCheckBox *tick = nullptr;
        QLineEdit *amount = nullptr;
        QLabel *refusal = nullptr;
    };

    OptionalField makeOptional(const char *name, const QString &text);
    void buildTools();
    void recompute();
    void showEstimate();
    void print();
    void askExportPdf();
    void copyPicture();
    void askSavePicture();
    void showLineMenu(const QPoint &position);
    QString suggestedFileName() const;

    QToolBar *m_tools;
    QComboBox *m_caseType;
    QLineEdit *m_amount;
    QLabel *m_amountRefusal;
    OptionalField m_preserve;
    OptionalField m_appeal;
    OptionalField m_execute;
    QCheckBox *m_judgment;
    QCheckBox *m_mediation;
    QTableWidget *m_lines;
    QTableWidget *m_totals;
    QTextBrowser *m_notes;
    QList<QAction *> m_outputs;
    std::optional<fees::Estimate> m_estimate;
    QPointer<explain::ExplanationWindow> m_explanation;
};

}  // namespace estimate
