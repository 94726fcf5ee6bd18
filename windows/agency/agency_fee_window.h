#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace explain {
class Explainer;
}

namespace info {
class DocumentView;
}

namespace kit {
class TabStrip;
}

// The agency fee window: a borderless window holding the three-tab strip
// SSTab1. Tab 0 ("财产案件") computes the upper and lower limits of a lawyer's
// agency fee; tab 1 ("执行标准") shows the lawyer fee standard and tab 2
// ("版权") the about panel, whose exit label closes the window like the exit button.
//
// All state is the text of the three boxes (changing tabs keeps them), and,
// for explaining the limits, how the last compute reached them.
//
// Control array: the exit button is element 0 of Command10, named
// "Command10_0" and carrying its element number in the dynamic property "index".
//
// Positions follow the tab strip's own coordinates, tab row included (each
// tab's controls sit on the canvas that kit::TabStrip keeps in place).
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

signals:
    // The maker line was clicked: the application shows its browser window.
    void browserRequested();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void computeAgencyFee();
    void exitArrayClicked(int index);

private:
    void buildCalculatorTab();
    void buildDocumentTab();
    void buildAboutTab();

    kit::TabStrip *SSTab1 = nullptr;
    info::DocumentView *RichTextBox2 = nullptr;
    // The limit boxes' menus and the explanation of the last result.
    explain::Explainer *m_explainer = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command10_0 = nullptr;
};
