/*
 * Builds a calculator window of three tabs and connects it to the fee computation. The constructor
 * makes the pages first, because the explainer, the signal connections and the keyboard order all
 * use widgets created there. Pressing Command1 passes the typed amount to fees::Compute, writes
 * the returned texts into the boxes and gives the explanation to the explainer, which serves both
 * limit boxes. Requests for the browser are passed on as the window's own signal, so opening it is
 * left to whoever listens.
 */
#include "agency/agency_fee_window.h"

#include "agency/agency_about_texts.h"
#include "explain/explainer.h"
#include "fees/compute.h"
#include "info/about_panel.h"
#include "info/about_texts.h"
#include "info/document_panel.h"
#include "info/document_view.h"
#include "info/link_label.h"
#include "kit/calculator_controls.h"
#include "kit/panel_style.h"
#include "kit/panel_text.h"
#include "kit/tab_strip.h"
#include "kit/twips.h"
#include "kit/window_frame.h"
#include "resources/documents.h"
#include "resources/maker_texts.h"
#include "wording/case_types.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

namespace {

using kit::twipsRect;

// These indexes follow the order in which the constructor builds the pages; the about tab comes
// third, at 2.
constexpr int kCalculatorTab = 0;
constexpr int kDocumentTab = 1;

QLabel *makeLabel(const QString &text, const char *name, int left, int top, QWidget *parent)
{
    QLabel *label = kit::makeFieldLabel(text, name, parent);
    label->move(kit::twips(left), kit::twips(top));
    return label;
}

// The boxes share one column and one size, so only the top varies. The label becomes the box's
// buddy, which ties its caption to the box.
QLineEdit *makeBox(const char *name, const QString &accessibleName, int top, QLabel *label, QWidget *parent)
{
    QLineEdit *box = kit::makeFieldBox(name, accessibleName, Qt::AlignLeft, parent);
    box->setGeometry(twipsRect(2040, top, 2415, 375));
    label->setBuddy(box);
    return box;
}

// The buttons stand in one row, so only the left edge varies.
QPushButton *makeButton(const QString &text, const char *name, int left, QWidget *parent)
{
    QPushButton *button = kit::makePlainButton(text, name, parent);
    button->setGeometry(twipsRect(left, 2520, 1575, 375));
    return button;
}

}  // namespace

Form3::Form3(QWidget *parent) : QWidget(parent)
{
    kit::setUpCalculatorWindow(this, QStringLiteral("律师事务代理费速算"), 5655, 3840);

    // The strip is one pixel taller than the window, as drawn.
    SSTab1 = new kit::TabStrip(this);
    // The extra pixel is 3855 - 3840 = 15 twips, the size of a pixel at 96 dpi.
    SSTab1->setGeometry(0, 0, kit::twips(5655), kit::twips(3855));

    // The order of these three calls fixes the tab indexes; changing it means changing
    // kCalculatorTab, kDocumentTab and the opening index below.
    buildCalculatorTab();
    buildDocumentTab();
    buildAboutTab();

    // Both limit boxes explain the last result.
    m_explainer = new explain::Explainer(this, SSTab1, kDocumentTab, RichTextBox2);
    m_explainer->addFeeBox(Text2, kCalculatorTab);
    m_explainer->addFeeBox(Text3, kCalculatorTab);
    // Opens on the about tab every time. Changing tabs keeps the boxes.
    SSTab1->setCurrentIndex(2);

    connect(Command1, &QPushButton::clicked, this, &Form3::computeAgencyFee);
    // The handler takes the button's place in its control array, here 0, the same number the
    // button carries as its "index" property.
    connect(Command10_0, &QPushButton::clicked, this, [this] { exitArrayClicked(0); });

    // Each call puts the second widget right after the first, so the chain has to be built from
    // the strip onwards, in this order.
    setTabOrder(SSTab1->tabBar(), Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command10_0);

}

void Form3::buildCalculatorTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("财产案件"));
    auto *frame = new QFrame(canvas);
    frame->setObjectName(QStringLiteral("Frame6"));
    kit::stylePanel(*frame);
    frame->move(kit::twips(120), kit::twips(360));

    QLabel *label1 = makeLabel(QStringLiteral("代理  标的："), "Label1", 240, 360, frame);
    Text1 = makeBox("Text1", QStringLiteral("代理标的"), 360, label1, frame);
    // The limit boxes are named as every explanation of the limits names them.
    const wording::FeeBoxNames limits = wording::feeBoxNames(fees::CaseType::AgencyFee);
    QLabel *label2 = makeLabel(QStringLiteral("代理费上限："), "Label2", 240, 840, frame);
    Text2 = makeBox("Text2", limits.high, 840, label2, frame);
    QLabel *label3 = makeLabel(QStringLiteral("代理费下限："), "Label3", 240, 1320, frame);
    Text3 = makeBox("Text3", limits.low, 1320, label3, frame);

    Command1 = makeButton(QStringLiteral("计算"), "Command1", 840, frame);
    Command10_0 = makeButton(QStringLiteral("退出"), "Command10_0", 3240, frame);
    Command10_0->setProperty("index", 0);

    auto *makerLine = new info::LinkLabel(QString::fromUtf8(maker::kRightsNoticeWithUrl), frame);
    makerLine->setObjectName(QStringLiteral("Label4"));
    // Gives the label the width of its text, which setGeometry() below reads back; without it the
    // width would be the default one.
    makerLine->adjustSize();
    // Its text's width, and the 255 twips of height left at the panel's foot
    // (a line of "宋体" 9 pt).
    makerLine->setGeometry(kit::twips(720), kit::twips(3120), makerLine->width(), kit::twips(255));
    kit::keepTextInsidePanel(makerLine);
    connect(makerLine, &info::LinkLabel::clicked, this, &Form3::browserRequested);
}

void Form3::buildDocumentTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("执行标准"));
    auto *frame4 = new info::DocumentPanel(QString::fromLatin1(resources::kLawyerFeeStandard),
                                           QRect(0, 120, 5340, 3210), canvas);
    frame4->move(kit::twips(120), kit::twips(360));
    // The view belongs to the panel; the pointer is kept because the explainer is given it in the
    // constructor.
    RichTextBox2 = frame4->view();
}

void Form3::buildAboutTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("版权"));
    auto *frame5 = new info::AboutPanel(agency::aboutTexts(), canvas);
    frame5->move(kit::twips(120), kit::twips(360));
    connect(frame5, &info::AboutPanel::browserRequested, this, &Form3::browserRequested);
    connect(frame5, &info::AboutPanel::exitRequested, this, &QWidget::close);
}

void Form3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Acting on them would move the window back to the centre and take the focus from
    // the box in use.
    if (event->spontaneous())
        return;
    kit::centreOnScreen(this);  // it has no owner to centre over
    // Starts the keyboard order at the strip, the head of the chain set in the constructor.
    SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
}

// The text goes to Compute as typed, with no check here. Only boxes named in the result are
// written, in the order given; a box it leaves out keeps its old text.
void Form3::computeAgencyFee()
{
    fees::FeeResult result = fees::Compute(fees::CaseType::AgencyFee, Text1->text().toStdString());
    for (const fees::BoxWrite &write : result.writes) {
        // The amount box can be rewritten too. Whatever is neither Amount nor FeeHigh goes to
        // Text3, so a new kind of box would land there unless this choice is extended.
        QLineEdit *box = write.box == fees::Box::Amount ? Text1 : write.box == fees::Box::FeeHigh ? Text2 : Text3;
        box->setText(QString::fromStdString(write.text));
    }
    // The explanation is moved out last, when the writes have been used. It is filed under the
    // calculator tab together with that tab's caption.
    m_explainer->setResult(kCalculatorTab, fees::CaseType::AgencyFee, SSTab1->tabText(kCalculatorTab),
                           std::move(result.explanation));
}

void Form3::exitArrayClicked(int index)
{
    Q_UNUSED(index);  // the one element closes the window
    close();
}
