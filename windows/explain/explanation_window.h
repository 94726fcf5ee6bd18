#pragma once

#include "explain/explanation_text.h"

#include <QDialog>

class QScrollArea;
class QVBoxLayout;

namespace explain {

class CitationLink;

// "计算明细": a small modeless window of a calculator window that explains
// one result. Esc closes it. Its text can be selected with the mouse and
// copied; the context menu of the text copies the selection or the whole
// explanation, and Ctrl+C copies the whole explanation where no selection
// takes it. Every citation is a link (CitationLink) that asks for the
// article in the calculator's document tab.
//
// Keyboard: the window opens with the focus on its text area; Tab goes from
// link to link, Enter follows one.
class ExplanationWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExplanationWindow(QWidget *calculatorWindow);

    // Replaces what the window shows.
    void setBlocks(const QList<ExplanationBlock> &blocks);
    QString plainText() const;
    QList<CitationLink *> links() const;

    // Shows the window beside its calculator window, brings it to the front
    // and gives it the keyboard focus.
    void present();

signals:
    void citationActivated(const fees::Citation &citation);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTextMenu(QWidget *label, const QPoint &position);

    QScrollArea *m_scrollArea;
    QWidget *m_content = nullptr;
    QList<ExplanationBlock> m_blocks;
    bool m_placed = false;
};

}  // namespace explain
