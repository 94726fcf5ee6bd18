/*
 * Assembles the six-tab fee window and wires the events its tabs share. The constructor builds the
 * pages in strip order, because the tab constants are plain indexes into that order, then hands
 * the fee boxes and the document view to one explainer. Changing tabs empties the amount and fee
 * boxes together with the kept results, so no figure outlives its explanation. The exit buttons
 * and the about panel's exit signal end in close().
 */
#include "court/court_fee_window.h"

#include "court/court_about_texts.h"
#include "court/slogan_label.h"
#include "explain/explainer.h"
#include "info/about_panel.h"
#include "info/about_texts.h"
#include "info/document_panel.h"
#include "info/document_view.h"
#include "kit/tab_strip.h"
#include "kit/twips.h"
#include "kit/window_frame.h"
#include "resources/documents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QColor kStripBackground(192, 255, 255);
const QColor kCaptionColour(0, 0, 192);
constexpr int kDocumentTab = 4;

}  // namespace

Form7::Form7(QWidget *parent)
    : Form7(DocumentSource{QString::fromLatin1(resources::kLitigationFeeMeasures)}, parent)
{
}

Form7::Form7(const DocumentSource &document, QWidget *parent) : QWidget(parent)
{
    kit::setUpCalculatorWindow(this, QStringLiteral("诉讼费速算"), 5670, 4470);

    SSTab1 = new kit::TabStrip(this);
    SSTab1->setGeometry(0, 0, kit::twips(5655), kit::twips(4455));
    QPalette stripPalette = SSTab1->palette();
    stripPalette.setColor(QPalette::Window, kStripBackground);
    SSTab1->setPalette(stripPalette);
    // The tab row beside the last tab shows the strip's colour too.
    SSTab1->setAutoFillBackground(true);

    QTabBar *tabBar = SSTab1->tabBar();
    QPalette tabPalette = tabBar->palette();
    tabPalette.setColor(QPalette::Button, kStripBackground);
    tabPalette.setColor(QPalette::WindowText, kCaptionColour);
    tabBar->setPalette(tabPalette);

    buildCivilTab();
    buildAdministrativeTab();
    buildApplicationTab();
    buildMaritimeTab();
    // Sets RichTextBox2, so it must run before the explainer is created with that pointer.
    buildDocumentTab(document.resource);
    buildAboutTab();
    // Text colour is set per tab index, so this waits until the pages exist.
    for (int i = 0; i < SSTab1->count(); ++i)
        tabBar->setTabTextColor(i, kCaptionColour);

    // Each calculator tab's fee box explains that tab's last result.
    m_explainer = new explain::Explainer(this, SSTab1, kDocumentTab, RichTextBox2);
    m_explainer->addFeeBox(Text11, kCivilTab);
    m_explainer->addFeeBox(Text2, kAdministrativeTab);
    m_explainer->addFeeBox(Text7, kApplicationTab);
    m_explainer->addFeeBox(Text13, kMaritimeTab);

    // Opens on the about tab every time; connect afterwards, the boxes are empty anyway.
    SSTab1->setCurrentIndex(5);
    // clearBoxes() uses m_explainer, so this connection also has to come after its creation.
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form7::clearBoxes);

    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < 3; ++i)
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { exitArrayClicked(i); });

    // Needs every widget in its list, so it runs after the pages are built.
    setKeyboardOrder();

}

void Form7::buildDocumentTab(const QString &resource)
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("执行标准"));
    court::makeSloganLabel(QStringLiteral("Label24"), canvas)->move(kit::twips(360), kit::twips(480));
    // The rectangle is passed as plain numbers, while the position below goes through
    // kit::twips().
    auto *frame4 = new info::DocumentPanel(resource, QRect(60, 120, 5310, 3165), canvas);
    frame4->move(kit::twips(120), kit::twips(960));
    RichTextBox2 = frame4->view();
}

void Form7::buildAboutTab()
{
    QWidget *canvas = SSTab1->addPage(QStringLiteral("版  权"));
    court::makeSloganLabel(QStringLiteral("Label10"), canvas)->move(kit::twips(360), kit::twips(480));
    auto *frame5 = new info::AboutPanel(court::aboutTexts(), canvas);
    frame5->move(kit::twips(120), kit::twips(960));
    connect(frame5, &info::AboutPanel::browserRequested, this, &Form7::browserRequested);
    connect(frame5, &info::AboutPanel::exitRequested, this, &QWidget::close);
}

void Form7::setKeyboardOrder()
{
    // After the tab strip, tab by tab; widgets of hidden tabs are skipped.
    const QList<QWidget *> order = {
        SSTab1->tabBar(),
        Command9, Text12, Text11, Command6, Combo1,
        Command10[0], Command1, Text2, Text1, Combo2,
        Command10[1], Text8, Text7, Command4, Combo3,
        Command10[2], Command7, Text13, Text9, Combo4,
    };
    // Each call links one pair: the tab bar to Command9, Command9 to Text12, and so on, 20 calls
    // for 21 widgets.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form7::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; position and focus are then left alone.
    if (event->spontaneous())
        return;
    kit::centreOnScreen(this);  // it has no owner to centre over
    SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
}

void Form7::clearBoxes()
{
    // The amount and fee box of each calculator tab; the case type lists keep their choice.
    for (QLineEdit *box : {Text1, Text2, Text7, Text8, Text9, Text11, Text12, Text13})
        box->clear();
    m_explainer->clearResults();
}

void Form7::exitArrayClicked(int index)
{
    Q_UNUSED(index);  // every element closes the window alike
    close();
}
