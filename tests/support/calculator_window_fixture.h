#pragma once

#include "modal_guard.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QTabWidget;

// What the checks that both calculator windows share need to know about one
// of them.
struct CalculatorWindowFacts {
    // Makes a new window (it deletes itself when closed).
    std::function<QWidget *()> create;
    QString title;
    QSize sizeTwips;
    // The tab the window opens on every time: its about tab.
    int openingTab = 0;
    // Every push button of the window.
    int buttonCount = 0;

    // The exit buttons, each on its calculator tab; `element` is the button's
    // place in the control array Command10, or -1 when it is no element.
    struct ExitButton {
        int tab;
        QString name;
        int element;
    };
    QList<ExitButton> exitButtons;

    // Keyboard order on a calculator tab, after the tab strip, back to the strip.
    struct KeyboardOrder {
        int tab;
        QString name;
        QStringList order;
    };
    QList<KeyboardOrder> keyboardOrders;

    // The maker lines on the calculator tabs, which ask for the browser.
    struct MakerLine {
        int tab;
        QString name;
    };
    QList<MakerLine> makerLines;

    // An amount box and the fee box beside it, on tab 0: Enter and Esc in the
    // amount box must compute nothing.
    QString amountBox;
    QString feeBox;

    // The window's own texts on its about panel: `Label18`, `Label19` and
    // `Label20`, placed in twips relative to the panel.
    struct AboutLine {
        QString name;
        QString text;
        QPoint placeTwips;
    };
    QList<AboutLine> aboutLines;
    qreal closingPointSize = 9;
};

// A Qt Test object for a calculator window: it opens a fresh window before
// every test function, closes it after, fails on unexpected modal dialogs,
// and runs the checks both windows share (frame, keyboard reach, opening
// tab, exits, maker lines, about texts). A window's own test class derives
// from it and adds its own test functions:
//
//   class CourtWindowTests : public CalculatorWindowFixture {
//       Q_OBJECT
//   public:
//       CourtWindowTests() : CalculatorWindowFixture(courtFacts()) {}
//   private slots:
//       void civilTab();
//   };
class CalculatorWindowFixture : public QObject {
    Q_OBJECT
protected:
    explicit CalculatorWindowFixture(CalculatorWindowFacts facts, QObject *parent = nullptr);

    template <typename T>
    T *child(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }
    QTabWidget *strip() const;

    // Opens a fresh window and waits until it is active.
    void openWindow();
    // Chooses a tab by clicking its caption.
    void clickTab(int index);

    const CalculatorWindowFacts &facts() const { return m_facts; }

    ModalGuard m_guard;
    QPointer<QWidget> m_window;

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void opensOnTheAboutTab();
    void shownWithFocusOnTheStrip();
    void everyTabReachableByKeyboard_data();
    void everyTabReachableByKeyboard();
    void keyboardOrder_data();
    void keyboardOrder();
    void noButtonIsDefault();
    void exitButtonsCloseAndDiscard_data();
    void exitButtonsCloseAndDiscard();
    void reopensOnTheAboutTab();
    void aboutPanelLinks();
    void makerLinesRequestBrowser_data();
    void makerLinesRequestBrowser();
    void aboutTexts_data();
    void aboutTexts();
    void closingLine();

private:
    CalculatorWindowFacts m_facts;
};
