#pragma once

#include <QStringList>
#include <QWidget>

namespace fees {
enum class Calculator;
}

class QComboBox;
class QFrame;
class QLabel;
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

// The court fee window: a borderless window holding the six-tab strip SSTab1.
// Tabs 0 to 3 compute the case acceptance fee and the application fees,
// tab 4 ("执行标准") shows the national fee measures and tab 5 ("版  权") the
// about panel, whose exit label closes the window like the exit buttons.
//
// All state is the text of the boxes and lists, and, for explaining them, how
// each tab's last result was reached until the boxes are cleared.
//
// Control array: the three exit buttons Command10 are separate QPushButtons
// named "Command10_0", "Command10_1" and "Command10_2", each carrying its
// element number in the dynamic property "index"; all three are wired to one
// slot that receives that number.
//
// Positions follow the tab strip's own coordinates, tab row included (each
// tab's controls sit on the canvas that kit::TabStrip keeps in place).
class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(QWidget *parent = nullptr);

    // The document the "执行标准" tab shows, as a resource path. The window
    // always shows the national fee measures; the opening benchmark compares
    // that with an empty view.
    struct DocumentSource {
        QString resource;
    };
    explicit Form7(const DocumentSource &document, QWidget *parent = nullptr);

signals:
    // A maker line was clicked: the application shows its browser window.
    void browserRequested();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void computeCivil();
    void computeAdministrative();
    void computeApplication();
    void computeMaritime();
    void clearBoxes();
    void exitArrayClicked(int index);

private:
    // The calculator tabs, in the order of the strip.
    static constexpr int kCivilTab = 0;
    static constexpr int kAdministrativeTab = 1;
    static constexpr int kApplicationTab = 2;
    static constexpr int kMaritimeTab = 3;

    // One calculator tab's widgets, laid out alike on every calculator tab.
    struct CalculatorTab {
        QComboBox *combo = nullptr;
        QFrame *frame = nullptr;
        QLabel *amountLabel = nullptr;
        QLineEdit *amountBox = nullptr;
        QLabel *feeLabel = nullptr;
        QLineEdit *feeBox = nullptr;
        QPushButton *compute = nullptr;
        QPushButton *exit = nullptr;
    };
    struct TabNames {
        const char *combo;
        const char *frame;
        const char *amountLabel;
        const char *amountBox;
        const char *feeLabel;
        const char *feeBox;
        const char *compute;
        const char *exit;
        const char *makerLine;
    };
    struct TabTexts {
        QString amountLabel;
        QString amountName;
        QString feeLabel;
        fees::Calculator calculator;  // whose case types the list holds
        int initialCaseType;
    };

    CalculatorTab buildCalculatorTab(QWidget *canvas, const TabNames &names, const TabTexts &texts);
    void buildCivilTab();
    void buildAdministrativeTab();
    void buildApplicationTab();
    void buildMaritimeTab();
    void buildDocumentTab(const QString &resource);
    void buildAboutTab();
    void setKeyboardOrder();
    // Computes the case type `combo` names on `tab`, writes the boxes and
    // keeps how the fee now in them was reached.
    void compute(int tab, fees::Calculator calculator, const QComboBox *combo, QLineEdit *amountBox,
                 QLineEdit *feeBox);

    kit::TabStrip *SSTab1 = nullptr;
    info::DocumentView *RichTextBox2 = nullptr;
    // The fee boxes' menus and the explanation of each tab's last result.
    explain::Explainer *m_explainer = nullptr;

    // Civil tab.
    QComboBox *Combo1 = nullptr;
    QLineEdit *Text12 = nullptr;
    QLineEdit *Text11 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command9 = nullptr;
    // Administrative tab.
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    // Application tab.
    QComboBox *Combo3 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text7 = nullptr;
    QPushButton *Command4 = nullptr;
    // Maritime tab.
    QComboBox *Combo4 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text13 = nullptr;
    QPushButton *Command7 = nullptr;
    // The exit buttons of tabs 1, 2 and 3.
    QPushButton *Command10[3] = {};
};
