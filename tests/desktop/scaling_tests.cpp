// Every window on a plain and a scaled desktop (ctest runs this at
// QT_SCALE_FACTOR 1, 1.5 and 2 on the X11 plug-in): the design's proportions
// in device-independent pixels, no clipped text, and the icon, the about
// picture and the exit pointer drawn at the screen's own pixel density.
#include "app_windows.h"
#include "info/exit_cursor.h"
#include "kit/twips.h"
#include "launcher_window.h"
#include "modal_guard.h"
#include "user_input.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cmath>

using kit::twips;

namespace {

// A text as a widget draws it: where, and with which alignment.
struct DrawnText {
    QString text;
    QRect room;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QString what;
};

QList<DrawnText> drawnTexts(QWidget *widget)
{
    QList<DrawnText> texts;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->pixmap().isNull() && !label->text().isEmpty()) {
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            texts << DrawnText{label->text(), label->contentsRect(), int(label->alignment()) | wrap, {}};
        }
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        texts << DrawnText{button->text(),
                           button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                           Qt::AlignCenter | Qt::TextShowMnemonic, {}};
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        texts << DrawnText{combo->currentText(), field, Qt::AlignLeft | Qt::AlignVCenter, {}};
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << DrawnText{tabs->tabText(i), tabs->tabRect(i), Qt::AlignCenter | Qt::TextShowMnemonic,
                               QStringLiteral("tab %1").arg(i)};
    }
    return texts;
}

// The pixels of ink a text leaves when drawn as its widget draws it, at the
// widget's place in the window and the screen's pixel density (at 1.5 a
// place decides how glyphs fall on device pixels). With `visible` the
// drawing is cut to that region of the widget, as the widget's own edges and
// its parents' edges cut it on the screen.
int inkPixels(const QWidget *widget, const DrawnText &drawn, const QRegion *visible)
{
    const qreal ratio = widget->window()->devicePixelRatioF();
    const QPoint place = widget->mapTo(widget->window(), QPoint(0, 0)) + drawn.room.topLeft();
    // An even margin keeps the place's fraction of a device pixel at 1.5.
    int margin = widget->fontMetrics().horizontalAdvance(drawn.text) + drawn.room.height() * 2;
    margin += margin % 2;
    QImage image((drawn.room.size() + QSize(margin, margin) * 2) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Fonts in points become pixels at the screen's 96 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPointF device = QPointF(place) * ratio;
    const QPointF fraction(device.x() - std::floor(device.x()), device.y() - std::floor(device.y()));
    painter.translate(QPointF(margin, margin) + fraction / ratio);
    painter.setFont(widget->font());
    painter.setPen(Qt::black);
    if (visible)
        painter.setClipRegion(visible->translated(-drawn.room.topLeft()));
    painter.drawText(QRect(QPoint(0, 0), drawn.room.size()), drawn.flags, drawn.text);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(line[x]) != 0;
    }
    return ink;
}

QString describe(const QWidget *widget, const QString &problem)
{
    return QStringLiteral("%1 \"%2\" %3").arg(widget->objectName(), widget->accessibleName(), problem);
}

// What on the window's shown page is cut off: a text whose ink does not all
// show at the screen's density, cut by its widget's edges, a parent's edges,
// the border of the panel it stands in or a widget lying over it; and boxes
// lower than their digits.
QStringList clippedTexts(QWidget *window)
{
    QStringList problems;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QList<DrawnText> texts = drawnTexts(widget);
        QRegion visible = widget->visibleRegion();
        // A panel's border is drawn under its children, and ink over it is lost in it.
        if (const auto *panel = qobject_cast<const QFrame *>(widget->parentWidget()); panel && panel->frameWidth() > 0)
            visible &= QRect(widget->mapFrom(panel, panel->contentsRect().topLeft()), panel->contentsRect().size());
        for (const DrawnText &drawn : texts) {
            const int shown = inkPixels(widget, drawn, &visible);
            const int whole = inkPixels(widget, drawn, nullptr);
            if (shown < whole) {
                problems << describe(widget, QStringLiteral("%1 shows %2 of %3 pixels of its text")
                                                 .arg(drawn.what).arg(shown).arg(whole));
            }
        }
        if (auto *box = qobject_cast<QLineEdit *>(widget);
            box && box->fontMetrics().tightBoundingRect(QStringLiteral("0123456789")).height() > box->height())
            problems << describe(widget, QStringLiteral("is lower than its digits"));
    }
    return problems;
}

// Clicks a tab where the platform would deliver the click: on the window.
void clickTab(QTabWidget *strip, int index)
{
    QTabBar *bar = strip->tabBar();
    QWidget *window = strip->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(window, bar->tabRect(index).center()));
    QTRY_COMPARE(strip->currentIndex(), index);
}

}  // namespace

class ScalingTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As start-up does.
        resources::setApplicationIdentity();
        resources::installFontSubstitutions();
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(scale >= 1, "run with QT_SCALE_FACTOR set, 1 or above");
        QCOMPARE(qGuiApp->devicePixelRatio(), scale);
        m_scale = scale;
    }

    void cleanup()
    {
        QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
        m_guard.reset();
        closeAllWindows();
    }

    void twipsRoundToTheNearestPixel_data()
    {
        QTest::addColumn<int>("twipCount");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole") << 600 << 40;
        QTest::newRow("just under half") << 7 << 0;
        QTest::newRow("just over half") << 8 << 1;
        QTest::newRow("tab row 19.67") << 295 << 20;
        QTest::newRow("web view 359.53") << 5393 << 360;
        QTest::newRow("web view 248.93") << 3734 << 249;
        QTest::newRow("label 38.8") << 582 << 39;
        QTest::newRow("label 107.2") << 1608 << 107;
        QTest::newRow("negative -0.53") << -8 << -1;
    }

    void twipsRoundToTheNearestPixel()
    {
        QFETCH(int, twipCount);
        QFETCH(int, pixels);
        QCOMPARE(twips(twipCount), pixels);
        QCOMPARE(twips(twipCount), int(std::lround(twipCount / 15.0)));
    }

    void greetingAndLauncher()
    {
        QStringList greetingProblems;
        m_guard.expect([&](QWidget *modal) {
            if (!QTest::qWaitForWindowExposed(modal))
                greetingProblems << QStringLiteral("the greeting was never shown");
            greetingProblems << clippedTexts(modal);
            if (const QString icon = iconProblem(modal); !icon.isEmpty())
                greetingProblems << QStringLiteral("the greeting's ") + icon;
            auto *box = qobject_cast<QMessageBox *>(modal);
            QTest::keyClick(modal, Qt::Key_Return);
            if (box && box->isVisible())
                box->done(QMessageBox::Ok);
        });
        Form4 *launcher = Form4::load();
        QVERIFY2(greetingProblems.isEmpty(), qPrintable(greetingProblems.join(u'\n')));
        QVERIFY(QTest::qWaitForWindowExposed(launcher));
        QCOMPARE(launcher->windowHandle()->devicePixelRatio(), m_scale);
        // 3135 twips, and 840 for each of the batch and estimate buttons' rows.
        QCOMPARE(launcher->size(), QSize(twips(4200), twips(3135 + 2 * 840)));
        const QStringList problems = clippedTexts(launcher);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        checkSharpIcon(launcher);
    }

    void courtWindowEveryTab()
    {
        app::AppWindows windows;
        QWidget *window = windows.showCourtWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(twips(5670), twips(4470)));
        checkEveryTab(window);
        checkSharpIcon(window);
    }

    void agencyWindowEveryTab()
    {
        app::AppWindows windows;
        QWidget *window = windows.showAgencyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(twips(5655), twips(3840)));
        checkEveryTab(window);
        checkSharpIcon(window);
    }

    // The explanation a fee box's menu opens is a window of its own, with the
    // program's icon.
    void explanationWindowHasTheIcon()
    {
        app::AppWindows windows;
        QWidget *window = windows.showCourtWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        clickTab(window->findChild<QTabWidget *>(QStringLiteral("SSTab1")), 0);
        QVERIFY(replaceText(window->findChild<QLineEdit *>(QStringLiteral("Text12")), QStringLiteral("150000")));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command6")), Qt::LeftButton);
        auto *fee = window->findChild<QLineEdit *>(QStringLiteral("Text11"));
        QCOMPARE(fee->text(), QStringLiteral("3300"));

        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, fee->mapTo(window, fee->rect().center()));
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QAction *explain = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("计算明细…"))
                explain = action;
        QVERIFY(explain);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(explain).center());
        QWidget *explanation = nullptr;
        QTRY_VERIFY((explanation = topLevelTitled(QStringLiteral("计算明细"))));
        QVERIFY(explanation != window);
        checkSharpIcon(explanation);
    }

    // The about picture has at least as many pixels as its place on the screen.
    void aboutPictureIsSharp()
    {
        app::AppWindows windows;
        QWidget *window = windows.showCourtWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *picture = window->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(picture && picture->isVisible());
        const QSize onScreen = picture->size() * m_scale;
        const QSize source = picture->pixmap().size();
        QVERIFY2(source.width() >= onScreen.width() && source.height() >= onScreen.height(),
                 qPrintable(QStringLiteral("%1x%2 pixels for %3x%4 on the screen")
                                .arg(source.width()).arg(source.height()).arg(onScreen.width()).arg(onScreen.height())));
    }

    // The exit pointer is drawn at the screen's density, 32 device-independent
    // pixels wide, and still presses with the fingertip.
    void exitPointerIsSharp()
    {
        app::AppWindows windows;
        QWidget *window = windows.showAgencyWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *exit = window->findChild<QLabel *>(QStringLiteral("Label23"));
        QVERIFY(exit);
        const QCursor cursor = exit->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        const QPixmap pixmap = cursor.pixmap();
        const int side = qRound(info::kExitCursorSize * m_scale);
        QCOMPARE(pixmap.size(), QSize(side, side));
        QCOMPARE(pixmap.devicePixelRatio(), qreal(side) / info::kExitCursorSize);
        // The X11 plug-in takes the hot spot in the image's own pixels.
        const QPoint hot = cursor.hotSpot();
        QCOMPARE(hot, QPoint(int((info::kExitCursorHotX + 0.5) * m_scale), int((info::kExitCursorHotY + 0.5) * m_scale)));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(qAlpha(image.pixel(hot)) != 0);
        QCOMPARE(image.pixel(hot + QPoint(0, 1)), qRgb(192, 192, 192));
    }

private:
    static QWidget *topLevelTitled(const QString &title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    void checkEveryTab(QWidget *window)
    {
        auto *strip = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        QVERIFY(strip);
        for (int index = strip->count() - 1; index >= 0; --index) {
            clickTab(strip, index);
            const QStringList problems = clippedTexts(window);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("tab %1:\n").arg(index) + problems.join(u'\n')));
        }
    }

    // The window icon is drawn for the screen: as many device pixels as the
    // 32 x 32 icon covers, not a small picture blown up. Empty when it is.
    QString iconProblem(QWidget *window) const
    {
        const QIcon icon = window->windowIcon();
        if (icon.isNull())
            return QStringLiteral("window has no icon");
        const QSize size = icon.pixmap(QSize(32, 32), m_scale).size();
        if (size != QSize(32, 32) * m_scale)
            return QStringLiteral("icon is drawn %1 x %2").arg(size.width()).arg(size.height());
        return {};
    }

    void checkSharpIcon(QWidget *window)
    {
        const QString problem = iconProblem(window);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    ModalGuard m_guard;
    qreal m_scale = 1;
};

QTEST_MAIN(ScalingTests)
#include "scaling_tests.moc"
