// The four calculator tabs of the court fee window: one layout, four sets of
// names, labels and case types.
#include "court/court_fee_window.h"

#include "info/link_label.h"
#include "kit/calculator_controls.h"
#include "kit/panel_style.h"
#include "kit/panel_text.h"
#include "kit/tab_strip.h"
#include "kit/twips.h"
#include "resources/maker_texts.h"
#include "wording/case_types.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::twipsRect;

Form7::CalculatorTab Form7::buildCalculatorTab(QWidget *canvas, const TabNames &names, const TabTexts &texts)
{
    CalculatorTab tab;

    tab.combo = new QComboBox(canvas);
    tab.combo->setObjectName(QLatin1String(names.combo));
    tab.combo->setEditable(true);
    QLineEdit *edit = tab.combo->lineEdit();
    // Typed text stays exactly as typed: no completion to a list entry.
    tab.combo->setCompleter(nullptr);
    // A chosen entry longer than the field shows from its first character.
    connect(tab.combo, &QComboBox::currentIndexChanged, edit, [edit] { edit->setCursorPosition(0); });
    tab.combo->setInsertPolicy(QComboBox::NoInsert);
    tab.combo->addItems(wording::caseTypeTexts(texts.calculator));
    tab.combo->setCurrentIndex(texts.initialCaseType);
    tab.combo->setGeometry(twipsRect(240, 480, 3495, 300));
    // Qt on Linux names a combo box by its text, so the edit field carries the name too.
    tab.combo->setAccessibleName(QStringLiteral("案件类型"));
    edit->setAccessibleName(QStringLiteral("案件类型"));
    // The combo reports as activated both a pick from the list (popup, arrow
    // keys, wheel) and a finished edit whose text equals an entry. Only a pick
    // clears. A pick puts the entry's text into the edit field itself, which
    // leaves the field unmodified; typed text is modified by the user. Once
    // taken, typed text counts as unmodified, so picking that same entry
    // afterwards clears.
    connect(tab.combo, &QComboBox::activated, this, [this, edit] {
        if (edit->isModified())
            edit->setModified(false);
        else
            clearBoxes();
    });

    tab.frame = new QFrame(canvas);
    tab.frame->setObjectName(QLatin1String(names.frame));
    kit::stylePanel(*tab.frame);
    tab.frame->move(kit::twips(120), kit::twips(960));

    tab.amountLabel = kit::makeFieldLabel(texts.amountLabel, names.amountLabel, tab.frame);
    tab.amountLabel->move(kit::twips(480), kit::twips(600));
    tab.amountBox = kit::makeFieldBox(names.amountBox, texts.amountName, Qt::AlignRight, tab.frame);
    tab.amountBox->setGeometry(twipsRect(2280, 600, 2415, 375));
    tab.amountLabel->setBuddy(tab.amountBox);

    tab.feeLabel = kit::makeFieldLabel(texts.feeLabel, names.feeLabel, tab.frame);
    tab.feeLabel->move(kit::twips(480), kit::twips(1200));
    // The box is named as every explanation of its fees names it.
    const QString feeName = wording::feeBoxNames(fees::FeeBoxOf(texts.calculator)).whole;
    tab.feeBox = kit::makeFieldBox(names.feeBox, feeName, Qt::AlignRight, tab.frame);
    tab.feeBox->setGeometry(twipsRect(2280, 1200, 2415, 375));
    tab.feeLabel->setBuddy(tab.feeBox);

    tab.compute = kit::makePlainButton(QStringLiteral("计算"), names.compute, tab.frame);
    tab.compute->setGeometry(twipsRect(360, 2520, 2055, 375));
    tab.exit = kit::makePlainButton(QStringLiteral("退出"), names.exit, tab.frame);
    tab.exit->setGeometry(twipsRect(3120, 2520, 2055, 375));

    auto *makerLine = new info::LinkLabel(QString::fromUtf8(maker::kRightsNoticeWithUrl), tab.frame);
    makerLine->setObjectName(QLatin1String(names.makerLine));
    makerLine->setGeometry(twipsRect(120, 3120, 5295, 255));
    kit::keepTextInsidePanel(makerLine);
    connect(makerLine, &info::LinkLabel::clicked, this, &Form7::browserRequested);

    return tab;
}

void Form7::buildCivilTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("民 事"));
    const CalculatorTab tab = buildCalculatorTab(
        canvas, {"Combo1", "Frame1", "Label12", "Text12", "Label11", "Text11", "Command6", "Command9", "Label3"},
        {QStringLiteral("诉讼  标的："), QStringLiteral("诉讼标的"), QStringLiteral("案件受理费："),
         wording::Calculator::Civil, 0});
    Combo1 = tab.combo;
    Text12 = tab.amountBox;
    Text11 = tab.feeBox;
    // The civil fee is computed only; the user cannot type into it.
    Text11->setReadOnly(true);
    Command6 = tab.compute;
    Command9 = tab.exit;
    connect(Command6, &QPushButton::clicked, this, &Form7::computeCivil);
}

void Form7::buildAdministrativeTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("行 政"));
    const CalculatorTab tab = buildCalculatorTab(
        canvas, {"Combo2", "Frame6", "Label1", "Text1", "Label2", "Text2", "Command1", "Command10_0", "Label4"},
        {QStringLiteral("诉讼  标的："), QStringLiteral("诉讼标的"), QStringLiteral("案件受理费："),
         wording::Calculator::Administrative, 1});
    Combo2 = tab.combo;
    Text1 = tab.amountBox;
    Text2 = tab.feeBox;
    Command1 = tab.compute;
    Command10[0] = tab.exit;
    Command10[0]->setProperty("index", 0);
    connect(Command1, &QPushButton::clicked, this, &Form7::computeAdministrative);
}

void Form7::buildApplicationTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("申 请"));
    const CalculatorTab tab = buildCalculatorTab(
        canvas, {"Combo3", "Frame2", "Label8", "Text8", "Label7", "Text7", "Command4", "Command10_1", "Label5"},
        {QStringLiteral("申请  标的："), QStringLiteral("申请标的"), QStringLiteral("申  请  费："),
         wording::Calculator::Application, 0});
    Combo3 = tab.combo;
    Text8 = tab.amountBox;
    Text7 = tab.feeBox;
    Command4 = tab.compute;
    Command10[1] = tab.exit;
    Command10[1]->setProperty("index", 1);
    connect(Command4, &QPushButton::clicked, this, &Form7::computeApplication);
}

void Form7::buildMaritimeTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("海 事"));
    const CalculatorTab tab = buildCalculatorTab(
        canvas, {"Combo4", "Frame3", "Label9", "Text9", "Label13", "Text13", "Command7", "Command10_2", "Label6"},
        {QStringLiteral("保全  标的："), QStringLiteral("保全标的"), QStringLiteral("保  全  费："),
         wording::Calculator::Maritime, 0});
    Combo4 = tab.combo;
    Text9 = tab.amountBox;
    Text13 = tab.feeBox;
    Command7 = tab.compute;
    Command10[2] = tab.exit;
    Command10[2]->setProperty("index", 2);
    connect(Command7, &QPushButton::clicked, this, &Form7::computeMaritime);
}
