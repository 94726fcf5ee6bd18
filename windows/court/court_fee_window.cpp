#include "court/court_fee_window.h"

#include "info/about_panel.h"
#include "info/about_texts.h"
#include "info/document_panel.h"
#include "info/documents.h"
#include "info/slogan_label.h"
#include "info/taskbar.h"
#include "info/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The tab row is drawn about 295 twips high: 20 pixels.
constexpr int kTabRowHeight = 20;

const QColor kStripBackground(192, 255, 255);
const QColor kCaptionColour(0, 0, 192);

}  // namespace

Form7::Form7(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not count tool windows when deciding to quit; this one must count,
    // since the program ends when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app_icon.svg")));
    // Never displayed (no title bar); named for the window manager and screen readers.
    setWindowTitle(QStringLiteral("诉讼费速算"));
    QFont base(QStringLiteral("宋体"));
    base.setPointSizeF(9);
    setFont(base);
    setFixedSize(info::twips(5670), info::twips(4470));
    info::keepOffTaskbar(this);  // no taskbar button

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(0, 0, info::twips(5655), info::twips(4455));
    QPalette stripPalette = SSTab1->palette();
    stripPalette.setColor(QPalette::Window, kStripBackground);
    SSTab1->setPalette(stripPalette);
    // The tab row beside the last tab shows the strip's colour too.
    SSTab1->setAutoFillBackground(true);

    QTabBar *tabBar = SSTab1->tabBar();
    tabBar->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(kTabRowHeight));
    QPalette tabPalette = tabBar->palette();
    tabPalette.setColor(QPalette::Button, kStripBackground);
    tabPalette.setColor(QPalette::WindowText, kCaptionColour);
    tabBar->setPalette(tabPalette);
    // The strip takes the focus by keyboard and by click, so the arrow keys reach every tab.
    tabBar->setFocusPolicy(Qt::StrongFocus);

    buildCivilTab();
    buildAdministrativeTab();
    buildApplicationTab();
    buildMaritimeTab();
    buildDocumentTab();
    buildAboutTab();
    for (int i = 0; i < SSTab1->count(); ++i)
        tabBar->setTabTextColor(i, kCaptionColour);

    // Opens on the about tab every time; connect afterwards, the boxes are empty anyway.
    SSTab1->setCurrentIndex(5);
    connect(SSTab1, &QTabWidget::currentChanged, this, &Form7::clearBoxes);

    connect(Command9, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < 3; ++i)
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { exitArrayClicked(i); });

    setKeyboardOrder();

    // The pages move when the strip lays out its tab row; the canvases follow.
    if (QWidget *stack = m_canvases.first()->parentWidget()->parentWidget())
        stack->installEventFilter(this);
    placeCanvases();
}

QWidget *Form7::addPage(const QString &caption)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    auto *canvas = new QWidget(page);
    canvas->resize(SSTab1->size());
    m_canvases << canvas;
    SSTab1->addTab(page, caption);
    return canvas;
}

void Form7::buildDocumentTab()
{
    QWidget *canvas = addPage(QStringLiteral("执行标准"));
    info::makeSloganLabel(QStringLiteral("Label24"), canvas)->move(info::twips(360), info::twips(480));
    auto *frame4 = new info::DocumentPanel(QString::fromLatin1(info::kLitigationFeeMeasures),
                                           QRect(60, 120, 5310, 3165), canvas);
    frame4->move(info::twips(120), info::twips(960));
}

void Form7::buildAboutTab()
{
    QWidget *canvas = addPage(QStringLiteral("版  权"));
    info::makeSloganLabel(QStringLiteral("Label10"), canvas)->move(info::twips(360), info::twips(480));
    auto *frame5 = new info::AboutPanel(info::courtAboutTexts(), canvas);
    frame5->move(info::twips(120), info::twips(960));
    connect(frame5, &info::AboutPanel::browserRequested, this, &Form7::browserRequested);
    connect(frame5, &info::AboutPanel::exitRequested, this, &QWidget::close);
}

void Form7::placeCanvases()
{
    for (QWidget *canvas : std::as_const(m_canvases))
        canvas->move(-canvas->parentWidget()->mapTo(SSTab1, QPoint(0, 0)));
}

bool Form7::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeCanvases();
    return QWidget::eventFilter(watched, event);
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
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form7::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    placeCanvases();
    const QRect area = parentWidget() ? parentWidget()->window()->frameGeometry()
                                      : screen()->availableGeometry();
    move(area.center() - rect().center());
    SSTab1->tabBar()->setFocus(Qt::OtherFocusReason);
}

void Form7::clearBoxes()
{
    for (QLineEdit *box : {Text1, Text2, Text7, Text8, Text9, Text11, Text12, Text13})
        box->clear();
}

void Form7::exitArrayClicked(int index)
{
    Q_UNUSED(index);  // every element closes the window alike
    close();
}
