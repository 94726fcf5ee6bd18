/*
 * Builds the launcher's fixed-size window from buttons and link labels placed in twips, and
 * forwards their clicks as argument-free signals. Start-up goes through load(), which blocks on
 * the greeting, then creates, centres and shows the window. The window deletes itself when closed,
 * so it has to be created with new, and a pointer to it is good only while it is open.
 */
#include "launcher_window.h"

#include "info/link_label.h"
#include "kit/calculator_controls.h"
#include "kit/taskbar.h"
#include "kit/twips.h"
#include "kit/window_frame.h"
#include "resources/app_identity.h"
#include "resources/maker_texts.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

using kit::twips;

namespace {

// Court at 600 and agency at 1440 are already this far apart, so batch lands at 2280 and estimate
// at 3120. The links follow at 4080 and 4440, in a window 4815 high.
constexpr int kBatchRow = 840;  // twips from one button to the next below it

QPushButton *makeButton(const char *name, const QString &text, QPoint at, QWidget *parent)
{
    QPushButton *button = kit::makePlainButton(text, name, parent);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(12);
    button->setFont(font);
    // At 495 twips high, a button leaves 345 free before the next one in the column.
    button->setGeometry(QRect(at, QSize(twips(2775), twips(495))));
    return button;
}

info::LinkLabel *makeLink(const char *name, const QString &text, QPoint at, QWidget *parent)
{
    auto *label = new info::LinkLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    label->setFont(font);
    label->move(at);
    // Comes after the text and font are set, since the size is worked out from both.
    label->adjustSize();
    return label;
}

}  // namespace

Form4::Form4(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form4"));
    // Fixed dialog with a close box only; a tool window keeps it off the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to follow setWindowFlags, which does the clearing. Without it the launcher would not
    // count among the windows whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, true);  // Qt clears it for tool windows
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(resources::applicationIcon());
    // The batch button stands 840 twips below the agency one, the estimate
    // button 840 below that; the launcher and its links move down by as much.
    setFixedSize(twips(4200), twips(3135 + 2 * kBatchRow));
    kit::keepOffTaskbar(this);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    m_command1 = makeButton("Command1", QStringLiteral("诉讼费速算"), {twips(600), twips(600)}, this);
    m_command2 = makeButton("Command2", QStringLiteral("代理费速算"), {twips(600), twips(1440)}, this);
    m_command3 = makeButton("Command3", QStringLiteral("批量计算"), {twips(600), twips(1440 + kBatchRow)}, this);
    m_command4 = makeButton("Command4", QStringLiteral("费用预估"), {twips(600), twips(1440 + 2 * kBatchRow)}, this);
    auto *label4 = makeLink("Label4", QString::fromUtf8(maker::kRightsNotice), {twips(1080), twips(2400 + 2 * kBatchRow)}, this);
    auto *label1 = makeLink("Label1", QStringLiteral("网址    ") + QString::fromUtf8(maker::kUrl),
                            {twips(600), twips(2760 + 2 * kBatchRow)}, this);
    setTabOrder(m_command1, m_command2);
    setTabOrder(m_command2, m_command3);
    setTabOrder(m_command3, m_command4);

    connect(m_command1, &QPushButton::clicked, this, &Form4::courtWindowRequested);
    connect(m_command2, &QPushButton::clicked, this, &Form4::agencyWindowRequested);
    connect(m_command3, &QPushButton::clicked, this, &Form4::batchWindowRequested);
    connect(m_command4, &QPushButton::clicked, this, &Form4::estimateWindowRequested);
    // Both links raise the same signal, which carries no address, so either click has the same
    // effect.
    connect(label4, &info::LinkLabel::clicked, this, &Form4::browserRequested);
    connect(label1, &info::LinkLabel::clicked, this, &Form4::browserRequested);
}

Form4 *Form4::load()
{
    showGreeting();
    auto *launcher = new Form4;
    // Centring before show() keeps the window from appearing elsewhere first; the constructor has
    // already fixed its size.
    kit::centreOnScreen(launcher);
    launcher->show();
    launcher->raise();
    launcher->activateWindow();
    launcher->m_command1->setFocus();
    return launcher;
}

void Form4::showGreeting()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvel"),
                    QStringLiteral("欢迎试用本软件，有疑问请与作者本人联系。"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("Greeting"));
    // Blocks in its own event loop until the box is closed. The result is ignored, so closing it
    // in any way lets start-up go on.
    box.exec();
}
