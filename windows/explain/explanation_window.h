#pragma once

#include "explain/explanation_sheet.h"
#include "wording/explanation_text.h"

#include <QDialog>

class QTextBrowser;
class QTextDocument;
class QToolBar;

namespace explain {

// "计算明细": a small modeless window of a calculator window that explains
// one result. The explanation is one document, the sheet (buildSheet): the
// window shows it in a read-only text browser, and prints it, exports it as
// PDF, pictures it and copies its text from that same document. Every
// citation is a link that asks for the article in the calculator's document
// tab, by click, or by Tab and Enter.
//
// Ctrl+C copies the selection, or the whole text where nothing is selected;
// Ctrl+P prints; Esc closes the window.
class ExplanationWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExplanationWindow(QWidget *calculatorWindow);

    // Replaces what the window shows with a sheet made now, headed and closed
    // by `words`. `amount` is the amount as read, for the names the save
    // dialogs suggest.
    void setExplanation(const QList<ExplanationBlock> &blocks, const SheetWords &words, const QString &amount = {});
    // The same for blocks held without their explanation: the words are
    // those of their first heading and first citation (sheetWordsOf).
    void setBlocks(const QList<ExplanationBlock> &blocks, const QString &amount = {});
    // The sheet's text, as Ctrl+C copies it.
    QString plainText() const;
    const QTextDocument *sheet() const;
    // "诉讼费计算明细-150000": what the save dialogs suggest, without suffix.
    QString suggestedFileName() const;

    // What "导出 PDF…" does once the user has chosen `path`: writes the
    // sheet there, or tells the user why it could not. Returns whether it wrote.
    bool exportPdf(const QString &path);

    // Shows the window beside its calculator window, brings it to the front
    // and gives it the keyboard focus.
    void present();

signals:
    void citationActivated(const fees::Citation &citation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void print();
    void preview();
    void askExportPdf();
    void copyPicture();
    void askSavePicture();
    void copyAll();
    void followLink(const QUrl &link);
    void showTextMenu(const QPoint &position);
    QString askSavePath(const QString &caption, const QString &suffix, const QString &filter);
    void reportFailure(const QString &path, const QString &reason);

    QToolBar *m_tools;
    QTextBrowser *m_view;
    QList<QAction *> m_outputs;
    QList<ExplanationBlock> m_blocks;
    SheetFacts m_facts;
    bool m_placed = false;
};

}  // namespace explain
