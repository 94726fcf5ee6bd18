// Pictures of the windows, to be looked at by hand: every tab of the court
// fee window and of the agency fee window with a result showing, and the fee
// box's menu with the explanation window it opens. Nothing is checked; the
// window tests do that.
//
// Run by hand from a normal build:
//   QT_QPA_PLATFORM=offscreen bin/screenshots [FOLDER]
// FOLDER defaults to "screenshots" in the current folder; the pictures are
// never committed.
#include "app_windows.h"
#include "estimate/estimate_window.h"
#include "resources/app_identity.h"
#include "resources/font_substitutions.h"
#include "user_input.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Set in main() before the first picture is taken; save() resolves its file names against it.
QDir g_folder;
// Counts pictures that could not be made. The run goes on after a failure, and main() turns the
// count into the exit status.
int g_failures = 0;

// A null widget counts as a failed picture, so callers can pass on the result of a search that
// found nothing.
void save(QWidget *widget, const QString &file)
{
    const QString path = g_folder.filePath(file);
    if (widget && widget->grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "could not make %s\n", qPrintable(path));
        ++g_failures;
    }
}

// Needs a window that holds a QTabWidget named SSTab1.
void clickTab(QWidget *window, int index)
{
    QTabBar *bar = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Chooses the case type from the list (when there is one), types the amount
// and presses "计算", as a user does.
void compute(QWidget *window, const char *combo, const QString &caseType, const char *amountBox,
             const QString &amount, const char *button)
{
    if (combo) {
        auto *list = window->findChild<QComboBox *>(QLatin1String(combo));
        // findText() looks for the whole entry by default, so caseType has to be spelled as in the
        // list.
        pickFromList(list, list->findText(caseType));
    }
    // An empty amount still goes through here: it clears the box and types nothing.
    replaceText(window->findChild<QLineEdit *>(QLatin1String(amountBox)), amount);
    QTest::mouseClick(window->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Typing goes to the application's focus widget, so the window must be active before compute() is
// used on it. A window that does not become active is reported but not counted as a failure.
QWidget *activated(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        std::fprintf(stderr, "%s did not become active\n", qPrintable(window->windowTitle()));
    return window;
}

void courtWindow(app::AppWindows &windows)
{
    QWidget *window = activated(windows.showCourtWindow());
    // One row for each tab that computes something; the names are the object names of that tab's
    // controls.
    const struct {
        int tab;
        const char *combo, *caseType, *amountBox, *amount, *button, *file;
    } tabs[] = {
        {0, "Combo1", "离婚案件", "Text12", "300000", "Command6", "court_tab0_civil.png"},
        {1, "Combo2", "其他行政案件", "Text1", "", "Command1", "court_tab1_administrative.png"},
        {2, "Combo3", "申请撤销仲裁裁决或者认定仲裁协议效力", "Text8", "1234567.5", "Command4",
         "court_tab2_application.png"},
        {3, "Combo4", "申请设立海事赔偿责任限制基金", "Text9", "", "Command7", "court_tab3_maritime.png"},
    };
    for (const auto &t : tabs) {
        clickTab(window, t.tab);
        compute(window, t.combo, QString::fromUtf8(t.caseType), t.amountBox, QString::fromUtf8(t.amount), t.button);
        save(window, QString::fromLatin1(t.file));
    }
    // The last two tabs have nothing to compute, so they are only shown.
    clickTab(window, 4);
    save(window, QStringLiteral("court_tab4_document.png"));
    clickTab(window, 5);
    save(window, QStringLiteral("court_tab5_about.png"));
    window->close();
}

void agencyWindow(app::AppWindows &windows)
{
    QWidget *window = activated(windows.showAgencyWindow());
    // The calculator windows open on their about tab, so the calculator tab has to be chosen
    // first.
    clickTab(window, 0);
    compute(window, nullptr, {}, "Text1", QStringLiteral("1234567.5"), "Command1");
    save(window, QStringLiteral("agency_tab0.png"));
    for (int tab : {1, 2}) {
        clickTab(window, tab);
        save(window, QStringLiteral("agency_tab%1.png").arg(tab));
    }
    window->close();
}

// Finds the window by its title among the visible ones, so a closed one still waiting to be
// deleted does not match.
QWidget *explanationWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("计算明细"))
            return w;
    return nullptr;
}

// The fee box's menu, as a right-click brings it up, and the explanation
// its "计算明细…" entry opens.
void explanation(QWidget *window, const char *feeBox, const QString &file)
{
    auto *box = window->findChild<QLineEdit *>(QLatin1String(feeBox));
    const QPoint at = box->mapTo(window, box->rect().center());
    // Sent to the window handle so that Qt dispatches it and makes a context menu event from the
    // right click. A click sent to the box itself would bring no such event. The point is
    // therefore in window coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); })) {
        // Reports and counts the missing menu under its own file name; the explanation's picture
        // is then not attempted.
        save(nullptr, QStringLiteral("menu_") + file);
        return;
    }
    save(menu, QStringLiteral("menu_") + file);
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("计算明细…"))
            entry = action;
    // Without the entry nothing is clicked: the wait below runs out and save() counts the missing
    // explanation.
    if (entry)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QWidget *shown = QTest::qWaitFor([] { return explanationWindow() != nullptr; }) ? explanationWindow() : nullptr;
    save(shown, file);
    // Closed so that the search by title in the next case cannot find this window again.
    if (shown)
        shown->close();
}

void explanations(app::AppWindows &windows)
{
    QWidget *court = activated(windows.showCourtWindow());
    // The second row types its amount with commas, exactly as written; the others use plain
    // digits. The rows share one window, so each replaces what the row before it left in the
    // boxes.
    const struct {
        int tab;
        const char *combo, *caseType, *amountBox, *amount, *button, *feeBox, *file;
    } cases[] = {
        {0, "Combo1", "财产案件", "Text12", "150000", "Command6", "Text11", "explanation_property.png"},
        {0, "Combo1", "财产案件", "Text12", "1,000,000", "Command6", "Text11", "explanation_property_comma.png"},
        {0, "Combo1", "离婚案件", "Text12", "300000", "Command6", "Text11", "explanation_divorce.png"},
        {2, "Combo3", "破产案件", "Text8", "10024", "Command4", "Text7", "explanation_bankruptcy.png"},
    };
    for (const auto &c : cases) {
        // The explanation window of the previous case may have taken the activation, and typing
        // needs it back.
        activated(court);
        clickTab(court, c.tab);
        compute(court, c.combo, QString::fromUtf8(c.caseType), c.amountBox, QString::fromUtf8(c.amount), c.button);
        explanation(court, c.feeBox, QString::fromLatin1(c.file));
    }
    court->close();
    QWidget *agency = activated(windows.showAgencyWindow());
    clickTab(agency, 0);
    compute(agency, nullptr, {}, "Text1", QStringLiteral("2000000"), "Command1");
    explanation(agency, "Text2", QStringLiteral("explanation_agency.png"));
    agency->close();
}

// The estimate of 财产案件 1 337 500 with preservation of 1 000 000 and an
// appeal of 500 000, typed and ticked as a user does.
void estimateWindow(app::AppWindows &windows)
{
    QWidget *estimate = activated(windows.showEstimateWindow());
    replaceText(estimate->findChild<QLineEdit *>(QStringLiteral("amount")), QStringLiteral("1337500"));
    const struct {
        const char *tick, *field, *amount;
    } options[] = {{"preserve", "preserveAmount", "1000000"}, {"appeal", "appealAmount", "500000"}};
    for (const auto &option : options) {
        auto *tick = estimate->findChild<QWidget *>(QLatin1String(option.tick));
        // Clicked near the left edge, where a tick box has its mark; the middle of a widget wider
        // than its text can miss the part that reacts.
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
        replaceText(estimate->findChild<QLineEdit *>(QLatin1String(option.field)), QString::fromLatin1(option.amount));
    }
    save(estimate, QStringLiteral("estimate.png"));
    // The sheet as 保存图片… and 导出 PDF… write it.
    auto *window = static_cast<estimate::EstimateWindow *>(estimate);
    for (const QString &file : {QStringLiteral("estimate_sheet.png"), QStringLiteral("estimate.pdf")}) {
        const QString path = g_folder.filePath(file);
        // The file's ending chooses the writer: "estimate.pdf" goes to exportPdf(),
        // "estimate_sheet.png" to savePicture().
        const bool written = file.endsWith(QStringLiteral(".pdf")) ? window->exportPdf(path) : window->savePicture(path);
        if (written)
            std::printf("%s\n", qPrintable(path));
        else
            ++g_failures;
    }
    estimate->close();
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Identity and fonts are set before any window exists, so that every window is built with
    // them.
    resources::setApplicationIdentity();
    resources::installFontSubstitutions();
    g_folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    // mkpath(".") makes the folder itself with any missing parents, and also succeeds when it is
    // already there.
    if (!g_folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(g_folder.path()));
        return 1;
    }
    // Declared after the application object, so it is destroyed before it.
    app::AppWindows windows;
    courtWindow(windows);
    agencyWindow(windows);
    explanations(windows);
    estimateWindow(windows);
    // Zero only when no picture failed, so a script can rely on the status.
    return g_failures == 0 ? 0 : 1;
}
