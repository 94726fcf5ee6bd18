// Soak: does memory grow while the calculator windows are used for long?
//
// 1. Opens the court fee window and the agency fee window 1,000 times each
//    through the program's own show-once helper; each time it chooses the
//    first calculator tab, types an amount, clicks "计算", checks the result
//    and closes the window with its "退出" button. The resident set size after
//    10 and after 1,000 cycles shows what each opening leaves behind.
// 2. Clicks "计算" 100,000 times on every calculator tab (four court tabs and
//    the agency tab), through the real button and slot, and reports the time
//    per compute and the resident set size before and after.
//
// Run by hand from a normal build: bin/bench_soak [cycles] [computes]
// (offscreen unless QT_QPA_PLATFORM or a display says otherwise). It starts
// as the program does and exits with 1 when a figure is over its limit: 1 MB
// of growth from cycle 10 to the last, 256 kB over the computes of one tab.
// In a sanitized build it still finds memory errors and leaks, but its RSS
// figures mean nothing: ASan holds freed memory back on purpose.
#include "app_windows.h"
#include "pixmap_cache.h"
#include "resources/font_substitutions.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr long kOpeningGrowthLimitKb = 1024;
constexpr long kComputeGrowthLimitKb = 256;

// Resident set size of this process, in kB.
long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One calculator tab and what a compute on it must show.
struct Calculator {
    const char *label;
    int tab;
    const char *amountBox;
    const char *feeBox;
    const char *compute;
    const char *exit;
    const char *amount;
    const char *fee;
};

const Calculator kCourtTabs[] = {
    {"court 民 事 (财产案件)", 0, "Text12", "Text11", "Command6", "Command9", "150000", "3300"},
    {"court 行 政 (其他行政案件)", 1, "Text1", "Text2", "Command1", "Command10_0", "150000", "50"},
    {"court 申 请 (财产案件执行)", 2, "Text8", "Text7", "Command4", "Command10_1", "500000", "7400"},
    {"court 海 事 (申请设立海事赔偿责任限制基金)", 3, "Text9", "Text13", "Command7", "Command10_2", "", "1000--10000"},
};
const Calculator kAgencyTab = {"agency 财产案件", 0, "Text1", "Text2", "Command1", "Command10_0", "50000", "3000"};

[[noreturn]] void fail(const char *what, const Calculator &calculator)
{
    std::fprintf(stderr, "soak: %s on %s\n", what, calculator.label);
    std::exit(2);
}

template <typename T>
T *childOf(QWidget *window, const char *name, const Calculator &calculator)
{
    T *widget = window->findChild<T *>(QLatin1String(name));
    if (!widget)
        fail(name, calculator);
    return widget;
}

// Chooses the calculator's tab by clicking its caption and types its amount
// into the amount box, as a user does.
void prepare(QWidget *window, const Calculator &calculator)
{
    if (!QTest::qWaitForWindowActive(window))
        fail("window not active", calculator);
    auto *strip = childOf<QTabWidget>(window, "SSTab1", calculator);
    QTabBar *bar = strip->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(calculator.tab).center());
    if (strip->currentIndex() != calculator.tab)
        fail("tab not chosen", calculator);
    auto *amount = childOf<QLineEdit>(window, calculator.amountBox, calculator);
    QTest::mouseClick(amount, Qt::LeftButton);
    if (QApplication::focusWidget() != amount)
        fail("amount box without focus", calculator);
    QTest::keyClicks(amount, QLatin1String(calculator.amount));
}

void clickCompute(QWidget *window, const Calculator &calculator)
{
    QTest::mouseClick(childOf<QPushButton>(window, calculator.compute, calculator), Qt::LeftButton);
}

void checkFee(QWidget *window, const Calculator &calculator)
{
    if (childOf<QLineEdit>(window, calculator.feeBox, calculator)->text() != QLatin1String(calculator.fee))
        fail("unexpected fee", calculator);
}

void closeWithExitButton(QPointer<QWidget> &window, const Calculator &calculator)
{
    QTest::mouseClick(childOf<QPushButton>(window, calculator.exit, calculator), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (window)
        fail("window not discarded", calculator);
}

// Open, compute once, close, `cycles` times. Returns whether growth is within the limit.
bool soakOpenings(app::AppWindows &windows, QWidget *(app::AppWindows::*show)(), const Calculator &calculator,
                  int cycles)
{
    long after10 = 0;
    long last = 0;
    QElapsedTimer timer;
    timer.start();
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QPointer<QWidget> window = (windows.*show)();
        if (!window)
            fail("window not shown", calculator);
        prepare(window, calculator);
        clickCompute(window, calculator);
        checkFee(window, calculator);
        closeWithExitButton(window, calculator);
        if (cycle == 10)
            after10 = residentKb();
        last = residentKb();
    }
    const long growth = last - after10;
    std::printf("%s, open-compute-close x%d: RSS after 10 cycles %ld kB, after %d cycles %ld kB, growth %+ld kB "
                "(%.2f ms per cycle)\n",
                calculator.label, cycles, after10, cycles, last, growth, double(timer.elapsed()) / cycles);
    return growth < kOpeningGrowthLimitKb;
}

// `computes` clicks on one tab's compute button. Returns whether growth is within the limit.
bool soakComputes(app::AppWindows &windows, QWidget *(app::AppWindows::*show)(), const Calculator &calculator,
                  int computes)
{
    QPointer<QWidget> window = (windows.*show)();
    prepare(window, calculator);
    // Warm up: the first computes lay out the result text and fill caches.
    for (int i = 0; i < 1000; ++i)
        clickCompute(window, calculator);
    checkFee(window, calculator);
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < computes; ++i)
        clickCompute(window, calculator);
    const qint64 elapsedNs = timer.nsecsElapsed();
    checkFee(window, calculator);
    const long after = residentKb();
    std::printf("%s, %d computes: %.2f us per compute, RSS %ld kB -> %ld kB (%+ld kB)\n", calculator.label,
                computes, double(elapsedNs) / computes / 1000.0, before, after, after - before);
    closeWithExitButton(window, calculator);
    return after - before < kComputeGrowthLimitKb;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The windows are closed and opened again; the program must not end meanwhile.
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program starts.
    resources::installFontSubstitutions();
    app::turnOffPixmapCache();
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int computes = argc > 2 ? std::atoi(argv[2]) : 100000;
    if (cycles < 10 || computes < 1) {
        std::fprintf(stderr, "usage: %s [cycles >= 10] [computes >= 1]\n", argv[0]);
        return 2;
    }

    app::AppWindows windows;
    bool within = true;
    within &= soakOpenings(windows, &app::AppWindows::showCourtWindow, kCourtTabs[0], cycles);
    within &= soakOpenings(windows, &app::AppWindows::showAgencyWindow, kAgencyTab, cycles);
    for (const Calculator &tab : kCourtTabs)
        within &= soakComputes(windows, &app::AppWindows::showCourtWindow, tab, computes);
    within &= soakComputes(windows, &app::AppWindows::showAgencyWindow, kAgencyTab, computes);
    std::printf("%s\n", within ? "within limits" : "OVER LIMIT");
    return within ? 0 : 1;
}
