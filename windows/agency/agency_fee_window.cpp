#include "agency/agency_fee_window.h"

#include "fees/fees.h"
#include "info/about_panel.h"
#include "info/about_texts.h"
#include "info/document_panel.h"
#include "info/documents.h"
#include "info/link_label.h"
#include "info/taskbar.h"
#include "info/twips.h"
#include "resources/maker_texts.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

#include <limits>

namespace {

// The tab row is drawn about 295 twips high: 20 pixels.
constexpr int kTabRowHeight = 20;

const QColor kPanelBackground(255, 192, 192);

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(info::twips(left), info::twips(top), info::twips(width), info::twips(height));
}

QFont fieldFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    return font;
}

QLabel *makeLabel(const QString &text, const char *name, int left, int top, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(fieldFont());
    label->adjustSize();
    label->move(info::twips(left), info::twips(top));
    return label;
}

QLineEdit *makeBox(const char *name, const QString &accessibleName, int top, QLabel *label, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(fieldFont());
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setAccessibleName(accessibleName);
    // Keep a pasted text whole, however long; the amount rule reads any of it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setGeometry(twipsRect(2040, top, 2415, 375));
    label->setBuddy(box);
    return box;
}

QPushButton *makeButton(const QString &text, const char *name, int left, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    // Enter and Esc do nothing special here.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(twipsRect(left, 2520, 1575, 375));
    return button;
}

double readAmount(const QLineEdit *box)
{
    return fees::ReadAmount(box->text().toStdString());
}

QString numberText(double value)
{
    return QString::fromStdString(fees::NumberText(value));
}

}  // namespace

Form3::Form3(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not count tool windows when deciding to quit; this one must count,
    // since the program ends when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/app_icon.svg")));
    setWindowTitle(QStringLiteral("律师事务代理费速算"));
    QFont base(QStringLiteral("宋体"));
    base.setPointSizeF(9);
    setFont(base);
    setFixedSize(info::twips(5655), info::twips(3840));
    info::keepOffTaskbar(this);  // no taskbar button

    // The strip is one pixel taller than the window, as drawn.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(0, 0, info::twips(5655), info::twips(3855));
    QTabBar *tabBar = SSTab1->tabBar();
    tabBar->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(kTabRowHeight));
    // The strip takes the focus by keyboard and by click, so the arrow keys reach every tab.
    tabBar->setFocusPolicy(Qt::StrongFocus);

    buildCalculatorTab();
    buildDocumentTab();
    buildAboutTab();
    // Opens on the about tab every time. Changing tabs keeps the boxes.
    SSTab1->setCurrentIndex(2);

    connect(Command1, &QPushButton::clicked, this, &Form3::computeAgencyFee);
    connect(Command10_0, &QPushButton::clicked, this, [this] { exitArrayClicked(0); });

    setTabOrder(tabBar, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command10_0);

    // The pages move when the strip lays out its tab row; the canvases follow.
    if (QWidget *stack = m_canvases.first()->parentWidget()->parentWidget())
        stack->installEventFilter(this);
    placeCanvases();
}

QWidget *Form3::addPage(const QString &caption)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    auto *canvas = new QWidget(page);
    canvas->resize(SSTab1->size());
    m_canvases << canvas;
    SSTab1->addTab(page, caption);
    return canvas;
}

void Form3::buildCalculatorTab()
{
    QWidget *canvas = addPage(QStringLiteral("财产案件"));
    auto *frame = new QFrame(canvas);
    frame->setObjectName(QStringLiteral("Frame6"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(twipsRect(120, 360, 5415, 3375));
    frame->setAutoFillBackground(true);
    QPalette panel = frame->palette();
    panel.setColor(QPalette::Window, kPanelBackground);
    frame->setPalette(panel);

    QLabel *label1 = makeLabel(QStringLiteral("代理  标的："), "Label1", 240, 360, frame);
    Text1 = makeBox("Text1", QStringLiteral("代理标的"), 360, label1, frame);
    QLabel *label2 = makeLabel(QStringLiteral("代理费上限："), "Label2", 240, 840, frame);
    Text2 = makeBox("Text2", QStringLiteral("代理费上限"), 840, label2, frame);
    QLabel *label3 = makeLabel(QStringLiteral("代理费下限："), "Label3", 240, 1320, frame);
    Text3 = makeBox("Text3", QStringLiteral("代理费下限"), 1320, label3, frame);

    Command1 = makeButton(QStringLiteral("计算"), "Command1", 840, frame);
    Command10_0 = makeButton(QStringLiteral("退出"), "Command10_0", 3240, frame);
    Command10_0->setProperty("index", 0);

    auto *makerLine = new info::LinkLabel(QString::fromUtf8(maker::kRightsNoticeWithUrl), frame);
    makerLine->setObjectName(QStringLiteral("Label4"));
    makerLine->adjustSize();
    makerLine->move(info::twips(720), info::twips(3120));
    connect(makerLine, &info::LinkLabel::clicked, this, &Form3::browserRequested);
}

void Form3::buildDocumentTab()
{
    QWidget *canvas = addPage(QStringLiteral("执行标准"));
    auto *frame4 = new info::DocumentPanel(QString::fromLatin1(info::kLawyerFeeStandard),
                                           QRect(0, 120, 5340, 3210), canvas);
    frame4->move(info::twips(120), info::twips(360));
}

void Form3::buildAboutTab()
{
    QWidget *canvas = addPage(QStringLiteral("版权"));
    auto *frame5 = new info::AboutPanel(info::agencyAboutTexts(), canvas);
    frame5->move(info::twips(120), info::twips(360));
    connect(frame5, &info::AboutPanel::browserRequested, this, &Form3::browserRequested);
    connect(frame5, &info::AboutPanel::exitRequested, this, &QWidget::close);
}

void Form3::placeCanvases()
{
    for (QWidget *canvas : std::as_const(m_canvases))
        canvas->move(-canvas->parentWidget()->mapTo(SSTab1, QPoint(0, 0)));
}

bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeCanvases();
    return QWidget::eventFilter(watched, event);
}

void Form3::showEvent(QShowEvent *event)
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

void Form3::computeAgencyFee()
{
    const double x = readAmount(Text1);
    const fees::AgencyLimits limits = fees::AgencyFeeBounds(x);
    Text1->setText(numberText(x));
    Text2->setText(numberText(limits.upper));
    Text3->setText(numberText(limits.lower));
}

void Form3::exitArrayClicked(int index)
{
    Q_UNUSED(index);  // the one element closes the window
    close();
}
