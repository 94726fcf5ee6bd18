/*
 * Builds the about panel from fixed maker strings and the texts its window passes in. Style and
 * font are set on the panel before any label exists, because labels inherit the font and are
 * measured and clipped against the styled frame. Clicks on the web address and the exit label are
 * passed on as the panel's own signals; acting on them is left to whoever connects.
 */
#include "info/about_panel.h"

#include "info/about_texts.h"
#include "info/exit_label.h"
#include "info/link_label.h"
#include "kit/panel_style.h"
#include "kit/twips.h"
#include "resources/maker_texts.h"

#include <QLabel>
#include <QPixmap>

namespace info {

namespace {

// Sizes a label to its text and puts it in place, clipped at the panel's
// frame should a long maker value run past it.
void place(QLabel *label, int left, int top, const QFrame *panel)
{
    // Needs the final text and font, so a label must be fully set up before it comes here.
    label->adjustSize();
    label->move(kit::twips(left), kit::twips(top));
    // right() is the last pixel inside the frame, hence the + 1: with right() at 359 and the label
    // at 168, the room is 192.
    const int room = panel->contentsRect().right() + 1 - label->x();
    if (label->width() > room)
        label->resize(room, label->height());
}

// A transparent label in the panel's "宋体" 9 pt.
QLabel *addLabel(const char *objectName, const QString &text, int left, int top, QFrame *panel)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(objectName));
    place(label, left, top, panel);
    return label;
}

QString makerLine(const char *leading, const char *value)
{
    return QString::fromUtf8(leading) + QString::fromUtf8(value);
}

}  // namespace

AboutPanel::AboutPanel(const AboutTexts &texts, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame5"));
    kit::stylePanel(*this);
    setFont(QFont(QStringLiteral("宋体"), 9));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(QString::fromUtf8(maker::kName));
    // The picture is stretched to the rectangle below, whatever its own proportions.
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/about/maker.jpg")));
    picture->setGeometry(kit::twips(120), kit::twips(240), kit::twips(2115), kit::twips(2595));

    addLabel("Label14", makerLine("姓名：", maker::kName), 2520, 240, this);
    addLabel("Label15", makerLine("单位：", maker::kUnit), 2520, 582, this);
    addLabel("Label16", makerLine("电话：", maker::kPhone), 2520, 924, this);
    addLabel("Label17", makerLine("手机：", maker::kMobile), 2520, 1260, this);
    addLabel("Label21", makerLine("电邮：", maker::kEmail), 2520, 1608, this);
    addLabel("Label18", texts.disclaimerFirst, 2520, 1950, this);
    // The top comes with the texts because the two windows differ slightly, 2292 against 2295
    // twips.
    addLabel("Label19", texts.disclaimerSecond, 2520, texts.disclaimerSecondTop, this);

    auto *address = new LinkLabel(makerLine("网址：", maker::kUrl), this);
    address->setObjectName(QStringLiteral("Label22"));
    place(address, 2520, 2640, this);
    connect(address, &LinkLabel::clicked, this, &AboutPanel::browserRequested);

    auto *exit = new ExitLabel(this);
    exit->setGeometry(kit::twips(4440), kit::twips(240), kit::twips(705), kit::twips(180));
    connect(exit, &ExitLabel::clicked, this, &AboutPanel::exitRequested);

    auto *closing = new QLabel(texts.closing, this);
    closing->setObjectName(QStringLiteral("Label20"));
    QFont closingFont(QStringLiteral("宋体"));
    // Set as a real number, since one of the windows asks for 10.5 points.
    closingFont.setPointSizeF(texts.closingPointSize);
    closingFont.setBold(true);
    closing->setFont(closingFont);
    QPalette palette = closing->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 64, 64));
    closing->setPalette(palette);
    // Comes last, as the bold font and its size decide the label's width.
    place(closing, texts.closingPlace.x(), texts.closingPlace.y(), this);
}

}  // namespace info
