// The browser window on the real engine, against pages served on 127.0.0.1.
#include "browser/browser_window.h"
#include "browser/engine_setup.h"
#include "kit/twips.h"
#include "modal_guard.h"
#include "resources/maker_texts.h"
#include "test_server.h"
#include "untrusted_server.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <csignal>
#include <unistd.h>

using kit::twips;

namespace {

// The CPU time this process has used, in clock ticks.
qint64 cpuTicks()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // After the command's name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The share of one core this process uses over `ms` milliseconds, events running.
double cpuShareOver(int ms)
{
    const qint64 before = cpuTicks();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    const double seconds = double(clock.elapsed()) / 1000;
    return double(cpuTicks() - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

// The CPU time, in clock ticks, of every process the web engine has started
// for this test (all its descendants: the zygotes and the renderers they
// fork, whose command lines stay the zygote's), by id.
QHash<qint64, qint64> rendererTicks()
{
    QHash<qint64, qint64> parents, ticks;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        parents[pid] = fields.at(1).toLongLong();
        ticks[pid] = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    }
    QHash<qint64, qint64> ours;
    for (auto it = ticks.cbegin(); it != ticks.cend(); ++it) {
        for (qint64 up = parents.value(it.key()); up > 1; up = parents.value(up)) {
            if (up == ::getpid()) {
                ours.insert(it.key(), it.value());
                break;
            }
        }
    }
    return ours;
}

// The share of one core the engine's processes use together over `ms`
// milliseconds, events running.
double rendererShareOver(int ms)
{
    const QHash<qint64, qint64> before = rendererTicks();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    const QHash<qint64, qint64> after = rendererTicks();
    const double seconds = double(clock.elapsed()) / 1000;
    qint64 used = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        used += it.value() - before.value(it.key(), 0);
    return double(used) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

// Whether process `pid` has ended (or is ending: a zombie has run its last).
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// The user's requests are answered within two seconds, whatever the page
// does; a sanitized build runs the window several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPromptMs = 3 * 2000;
#else
constexpr int kPromptMs = 2000;
#endif

const QString kOnlyWeb = QStringLiteral("内置浏览器只打开 http 和 https 网址");
const QString kWorking = QStringLiteral("正在工作...");
constexpr int kLoadTimeout = 30000;

// Qt warnings fail the test that caused them.
QStringList warnings;
QtMessageHandler defaultHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The test machine has no session runtime folder; that is not the window's doing.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        warnings << message;
    defaultHandler(type, context, message);
}

// Ticks "禁止此网页再显示对话框" in a page dialog with a click on its box, as
// a user does; returns whether the box is ticked.
bool tickRefuseMore(QDialog *dialog)
{
    auto *refuse = dialog->findChild<QCheckBox *>(QStringLiteral("PageDialogRefuse"));
    if (!refuse)
        return false;
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, refuse->mapTo(dialog, QPoint(8, refuse->height() / 2)));
    return refuse->isChecked();
}

}  // namespace

class BrowserWindowTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensBlankWithMakerAddress();
    void toolbarButtons();
    void enterLoadsPage();
    void startingAddressLoadsOnOpen();
    void stopShowsCurrentTitle();
    void backWithoutHistoryChangesNothing_data();
    void backWithoutHistoryChangesNothing();
    void resizeKeepsMargins_data();
    void resizeKeepsMargins();
    void minimisingDoesNotFail();
    void oddAddressesEndQuietly_data();
    void oddAddressesEndQuietly();
    void newWindowOpensInPlace();
    void addressListFollowsNavigations();
    void typingNeverSelects();
    void guardSuppressesSelection();
    void keyboardAccess();
    void sameDocumentNavigationsEndOnTitle_data();
    void sameDocumentNavigationsEndOnTitle();
    void otherSchemesAreRefused_data();
    void otherSchemesAreRefused();
    void dialogLoopLeavesWindowUsable();
    void loopingPageNeverTraps_data();
    void loopingPageNeverTraps();
    void refusedDialogLoopIsQuiet();
    void pageWaitingForAnAnswerIsNotEnded();
    void crashedPageSaysSoAndReloads();
    void refusalsAreSaid_data();
    void refusalsAreSaid();
    void overlongAddressIsRefusedWhole();
    void permissionsAreDenied();
    void pageRefusalsAreSaid_data();
    void pageRefusalsAreSaid();
    void loginAsksTheUser_data();
    void loginAsksTheUser();
    void untrustedCertificateIsRefused_data();
    void untrustedCertificateIsRefused();
    void captionDropsFormatCharacters();
    void stopEndsSpinningWorker();
    void engineSpeaksChinese();

private:
    QComboBox *address() const { return m_window->findChild<QComboBox *>(QStringLiteral("cboAddress")); }
    QTimer *timer() const { return m_window->findChild<QTimer *>(QStringLiteral("timTimer")); }
    QWebEngineView *view() const { return m_window->findChild<QWebEngineView *>(QStringLiteral("brwWebBrowser")); }
    QAction *button(const char *key) const { return m_window->findChild<QAction *>(QString::fromLatin1(key)); }
    QString notice() const { return m_window->findChild<QLabel *>(QStringLiteral("lblNotice"))->text(); }
    // Clicks a toolbar button where it is on the screen.
    void clickButton(const char *key);
    QStringList listEntries() const;
    void openWindow(const QString &startingAddress = {});
    void focusAddress();
    void typeAndEnter(const QString &text);
    void pickFromList(int row);
    bool waitUntilIdle();
    bool loadAndSettle(const QString &path);
    // Where keys go: the open popup's focus, else the focused widget.
    static QWidget *keyTarget();
    QStringList openerCalls() const;

    TestServer m_server;
    ModalGuard m_guard;
    frmBrowser *m_window = nullptr;
    QStringList m_captions;
    QTemporaryDir m_scratch;
};

void BrowserWindowTests::initTestCase()
{
    QVERIFY(m_server.start());
    // The test environment puts recording openers first on PATH.
    qputenv("QUORVEL_OPENER_LOG", QFile::encodeName(m_scratch.filePath(QStringLiteral("openers.log"))));
    QVERIFY(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).contains(QLatin1String("fake-openers")));
    defaultHandler = qInstallMessageHandler(recordWarnings);
}

void BrowserWindowTests::init()
{
    warnings.clear();
    m_captions.clear();
}

void BrowserWindowTests::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QVERIFY2(m_guard.unexpected().isEmpty(), qPrintable(m_guard.report()));
    m_guard.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QStringList BrowserWindowTests::listEntries() const
{
    QStringList entries;
    for (int i = 0; i < address()->count(); ++i)
        entries << address()->itemText(i);
    return entries;
}

void BrowserWindowTests::openWindow(const QString &startingAddress)
{
    m_window = new frmBrowser;
    m_window->setProperty("StartingAddress", startingAddress);
    connect(m_window, &QWidget::windowTitleChanged, this, [this](const QString &caption) { m_captions << caption; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Alt+A, as a user reaches the address box.
void BrowserWindowTests::focusAddress()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(address()->hasFocus());
}

QWidget *BrowserWindowTests::keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

// Replaces the address box's text by typing, then presses Enter, all on the
// keyboard: the keys go where the window sends them, never straight to the
// combo box's edit field.
void BrowserWindowTests::typeAndEnter(const QString &text)
{
    focusAddress();
    QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(), Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(keyTarget(), text);
    } else {
        // Chinese arrives as an input method's commit, not as key presses.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(keyTarget(), &commit);
    }
    QTest::keyClick(keyTarget(), Qt::Key_Return);
}

// Opens the address list from the keyboard and picks a row with Enter.
void BrowserWindowTests::pickFromList(int row)
{
    focusAddress();
    QTest::keyClick(keyTarget(), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(address()->view()->isVisible());
    QTest::keyClick(keyTarget(), Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(keyTarget(), Qt::Key_Down);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
    QTRY_VERIFY(!address()->view()->isVisible());
}

void BrowserWindowTests::clickButton(const char *key)
{
    auto *toolbar = m_window->findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    QWidget *widget = toolbar->widgetForAction(button(key));
    QVERIFY(widget && widget->isVisible());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_window, widget->rect().center()));
}

QStringList BrowserWindowTests::openerCalls() const
{
    QFile log(m_scratch.filePath(QStringLiteral("openers.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool BrowserWindowTests::loadAndSettle(const QString &path)
{
    typeAndEnter(m_server.url(path));
    return QTest::qWaitFor([&] { return m_window->windowTitle() == TestServer::titleFor(path); }, kLoadTimeout)
           && waitUntilIdle();
}

// The timer switches itself off once the view has stopped loading.
bool BrowserWindowTests::waitUntilIdle()
{
    return QTest::qWaitFor([this] { return !timer()->isActive(); }, kLoadTimeout);
}

void BrowserWindowTests::opensBlankWithMakerAddress()
{
    openWindow();
    QCOMPARE(m_window->windowTitle(), QString::fromUtf8(maker::kUrl));
    QCOMPARE(address()->currentText(), QString::fromUtf8(maker::kUrl));
    QVERIFY(address()->isEditable());
    QCOMPARE(address()->count(), 0);
    QVERIFY(view()->url().isEmpty());
    QCOMPARE(m_window->property("StartingAddress").toString(), QString());
    QCOMPARE(timer()->interval(), 5);
    QVERIFY(!timer()->isActive());
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    QVERIFY(m_window->windowFlags() & Qt::Tool);
    QVERIFY(m_window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(view()->page()->profile()->isOffTheRecord());
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("picAddress")));
    QVERIFY(m_window->findChild<QToolBar *>(QStringLiteral("tbToolBar")));
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("lblAddress"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("地址(&A):"));
    QCOMPARE(label->buddy(), address());
}

void BrowserWindowTests::toolbarButtons()
{
    openWindow();
    auto *toolbar = m_window->findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("Back"), QStringLiteral("返回")},    {QStringLiteral("Forward"), QStringLiteral("向前")},
        {QStringLiteral("Stop"), QStringLiteral("停止")},    {QStringLiteral("Refresh"), QStringLiteral("刷新")},
        {QStringLiteral("Home"), QStringLiteral("主页")},    {QStringLiteral("Search"), QStringLiteral("搜索")},
    };
    const QList<QAction *> actions = toolbar->actions();
    QCOMPARE(actions.size(), expected.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), expected[i].first);
        QCOMPARE(actions[i]->toolTip(), expected[i].second);
        QVERIFY(!actions[i]->isSeparator());
        QVERIFY(!actions[i]->icon().pixmap(24, 24).isNull());
        auto *widget = qobject_cast<QToolButton *>(toolbar->widgetForAction(actions[i]));
        QVERIFY(widget);
        QCOMPARE(widget->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    QCOMPARE(toolbar->iconSize(), QSize(24, 24));
}

void BrowserWindowTests::enterLoadsPage()
{
    openWindow();
    // Typed without a scheme, as a user would.
    const QString typed = m_server.url(QStringLiteral("/enter")).mid(QStringLiteral("http://").size());
    typeAndEnter(typed);
    QVERIFY(timer()->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/enter")), kLoadTimeout);
    QVERIFY(waitUntilIdle());

    const qsizetype working = m_captions.indexOf(kWorking);
    QVERIFY2(working >= 0, qPrintable(m_captions.join(QLatin1String(" | "))));
    QVERIFY(working < m_captions.lastIndexOf(TestServer::titleFor(QStringLiteral("/enter"))));
    QCOMPARE(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/enter")));
    QCOMPARE(m_server.hits(QStringLiteral("/enter")), 1);
}

void BrowserWindowTests::startingAddressLoadsOnOpen()
{
    const QString start = m_server.url(QStringLiteral("/start"));
    openWindow(start);
    QCOMPARE(address()->currentText(), start);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/start")), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(listEntries(), QStringList{start});
}

void BrowserWindowTests::stopShowsCurrentTitle()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/slow")));
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), TestServer::slowTitle(), kLoadTimeout);
    QTRY_COMPARE(m_window->windowTitle(), kWorking);

    clickButton("Stop");
    QCOMPARE(m_window->windowTitle(), TestServer::slowTitle());
    QVERIFY(!timer()->isActive());
    QTest::qWait(200);
    QCOMPARE(m_window->windowTitle(), TestServer::slowTitle());
}

void BrowserWindowTests::backWithoutHistoryChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blank window") << QString();
    QTest::newRow("after one page") << QStringLiteral("/first");
}

void BrowserWindowTests::backWithoutHistoryChangesNothing()
{
    QFETCH(QString, path);
    openWindow();
    if (!path.isEmpty()) {
        typeAndEnter(m_server.url(path));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(path), kLoadTimeout);
        QVERIFY(waitUntilIdle());
    }
    const QString caption = m_window->windowTitle();
    const QUrl url = view()->url();
    const QStringList entries = listEntries();

    clickButton("Back");
    QVERIFY(waitUntilIdle());
    QTest::qWait(100);
    QCOMPARE(m_window->windowTitle(), caption);
    QCOMPARE(view()->url(), url);
    QCOMPARE(listEntries(), entries);
}

void BrowserWindowTests::resizeKeepsMargins_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("roomy") << QSize(800, 600);
    QTest::newRow("restored size") << QSize(twips(6540), twips(5130));
    QTest::newRow("narrower than the margins") << QSize(4, 300);
    QTest::newRow("shorter than the bars") << QSize(300, 40);
    QTest::newRow("one pixel") << QSize(1, 1);
}

void BrowserWindowTests::resizeKeepsMargins()
{
    QFETCH(QSize, client);
    openWindow();
    m_window->showNormal();
    m_window->resize(client);
    QTRY_COMPARE(m_window->size(), client);

    // The address box and web view are 100 twips narrower than the window,
    // and the web view ends 100 twips above its bottom edge.
    const int width = std::max(0, client.width() - twips(100));
    const int height = std::max(0, client.height() - twips(540 + 675) - twips(100));
    QCOMPARE(address()->width(), width);
    QCOMPARE(view()->geometry(), QRect(twips(50), twips(1215), width, height));
    QCOMPARE(address()->pos(), QPoint(twips(50), twips(60 + 255 + 15)));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("picAddress"))->geometry(),
             QRect(0, twips(540), client.width(), twips(675)));
}

void BrowserWindowTests::minimisingDoesNotFail()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/minimised")));
    m_window->showMinimized();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/minimised")),
                              kLoadTimeout);
    QVERIFY(waitUntilIdle());
    m_window->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(view()->width() >= 0 && view()->height() >= 0);
}

void BrowserWindowTests::oddAddressesEndQuietly_data()
{
    QTest::addColumn<QString>("typed");
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    QTest::newRow("unreachable") << QStringLiteral("http://127.0.0.1:%1/").arg(closedPort);
    QTest::newRow("script") << QStringLiteral("javascript:void(0)");
    QTest::newRow("nothing") << QString();
    QTest::newRow("unknown scheme") << QStringLiteral("quorvel-unknown:thing");
}

void BrowserWindowTests::oddAddressesEndQuietly()
{
    QFETCH(QString, typed);
    openWindow();
    typeAndEnter(typed);
    QVERIFY(waitUntilIdle());
    QTest::qWait(200);
    QVERIFY(m_window->isVisible());
    QVERIFY(!timer()->isActive());
    QVERIFY(m_window->windowTitle() != kWorking);
    QCOMPARE(address()->count(), 0);
}

void BrowserWindowTests::newWindowOpensInPlace()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/opener")));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/opened")), kLoadTimeout);
    QCOMPARE(view()->url().toString(), m_server.url(QStringLiteral("/opened")));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); }), 1);
}

void BrowserWindowTests::addressListFollowsNavigations()
{
    const QString first = m_server.url(QStringLiteral("/one"));
    const QString second = m_server.url(QStringLiteral("/two"));
    openWindow();
    typeAndEnter(first);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/one")), kLoadTimeout);
    QCOMPARE(listEntries(), QStringList{first});
    typeAndEnter(second);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/two")), kLoadTimeout);
    QCOMPARE(listEntries(), (QStringList{second, first}));

    QVERIFY(waitUntilIdle());

    // Picking an entry from the list goes there; it moves to the top, once.
    pickFromList(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/one")), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(listEntries(), (QStringList{first, second}));
    QCOMPARE(address()->currentText(), first);
    QCOMPARE(m_server.hits(QStringLiteral("/one")), 2);

    // Stepping through the closed list with the arrow keys picks nothing.
    focusAddress();
    QTest::keyClick(keyTarget(), Qt::Key_Down);
    QTest::qWait(300);
    QVERIFY(!timer()->isActive());
    QCOMPARE(m_server.hits(QStringLiteral("/two")), 1);

    // Picking the entry already shown goes there again.
    pickFromList(0);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.hits(QStringLiteral("/one")), 3, kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(listEntries(), (QStringList{first, second}));
}

void BrowserWindowTests::typingNeverSelects()
{
    const QString first = m_server.url(QStringLiteral("/typed-one"));
    const QString second = m_server.url(QStringLiteral("/typed-two"));
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/typed-one")));
    QVERIFY(loadAndSettle(QStringLiteral("/typed-two")));

    // Typing an address that is in the list, then leaving the box, goes nowhere.
    focusAddress();
    QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyTarget(), first);
    QTest::keyClick(keyTarget(), Qt::Key_Tab);
    QTest::qWait(300);
    QVERIFY(!timer()->isActive());
    QCOMPARE(m_server.hits(QStringLiteral("/typed-one")), 1);
    QCOMPARE(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/typed-two")));
}

void BrowserWindowTests::guardSuppressesSelection()
{
    const QString page = m_server.url(QStringLiteral("/guarded"));
    openWindow();
    typeAndEnter(page);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/guarded")),
                              kLoadTimeout);
    QVERIFY(waitUntilIdle());

    // Rewriting the list selects its top entry; that must not navigate again.
    QSignalSpy started(view()->page(), &QWebEnginePage::loadStarted);
    m_window->recordAddress();
    QVERIFY(!timer()->isActive());
    QTest::qWait(200);
    QCOMPARE(started.count(), 0);
    QCOMPARE(listEntries(), QStringList{page});
    QCOMPARE(m_server.hits(QStringLiteral("/guarded")), 1);
}

void BrowserWindowTests::keyboardAccess()
{
    openWindow();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // A click into the page puts the focus there.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, view()->mapTo(m_window, view()->rect().center()));
    QTRY_VERIFY(view()->isAncestorOf(QApplication::focusWidget()) || view()->hasFocus());

    // Alt+A on the label moves the focus on to the address box.
    QTest::keyClick(m_window, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(address()->hasFocus());
    // From the address box, Tab goes on to the toolbar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *toolbar = m_window->findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    QTRY_COMPARE(QApplication::focusWidget(), toolbar->widgetForAction(button("Back")));
}

void BrowserWindowTests::sameDocumentNavigationsEndOnTitle_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed fragment") << QStringLiteral("typed");
    QTest::newRow("back over an anchor") << QStringLiteral("back");
    QTest::newRow("forward over an anchor") << QStringLiteral("forward");
    QTest::newRow("pushState") << QStringLiteral("push");
}

// Anchors and pushState load nothing; the caption must still end on the
// page's title and the timer stop.
void BrowserWindowTests::sameDocumentNavigationsEndOnTitle()
{
    QFETCH(QString, how);
    const QString title = TestServer::titleFor(QStringLiteral("/anchors"));
    openWindow();
    const QString page = m_server.url(how == QLatin1String("push") ? QStringLiteral("/anchors?push")
                                                                     : QStringLiteral("/anchors"));
    typeAndEnter(page);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), title, kLoadTimeout);
    QVERIFY(waitUntilIdle());

    if (how == QLatin1String("push")) {
        QTRY_COMPARE_WITH_TIMEOUT(view()->url().path(), QStringLiteral("/anchors-pushed"), kLoadTimeout);
    } else {
        typeAndEnter(m_server.url(QStringLiteral("/anchors#part")));
        QTRY_COMPARE_WITH_TIMEOUT(view()->url().fragment(), QStringLiteral("part"), kLoadTimeout);
        if (how != QLatin1String("typed")) {
            QVERIFY(waitUntilIdle());
            clickButton("Back");
            QTRY_COMPARE_WITH_TIMEOUT(view()->url().fragment(), QString(), kLoadTimeout);
        }
        if (how == QLatin1String("forward")) {
            QVERIFY(waitUntilIdle());
            clickButton("Forward");
            QTRY_COMPARE_WITH_TIMEOUT(view()->url().fragment(), QStringLiteral("part"), kLoadTimeout);
        }
    }
    QVERIFY(waitUntilIdle());
    QCOMPARE(m_window->windowTitle(), title);
    if (how == QLatin1String("typed"))
        QCOMPARE(m_server.hits(QStringLiteral("/anchors")), 1);
}

void BrowserWindowTests::otherSchemesAreRefused_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("address");
    const QList<QPair<const char *, QString>> addresses = {
        {"file", QStringLiteral("file:///etc/hostname")},
        {"chrome crash", QStringLiteral("chrome://inducebrowsercrashforrealz")},
        {"chrome page", QStringLiteral("chrome://version")},
        {"view-source", QStringLiteral("view-source:") + m_server.url(QStringLiteral("/source"))},
        {"data", QStringLiteral("data:text/html,<title>data</title>data")},
        {"javascript", QStringLiteral("javascript:document.title='script'")},
        {"smb", QStringLiteral("smb://server/share")},
        {"ssh", QStringLiteral("ssh://user@host")},
        {"steam", QStringLiteral("steam://run/1")},
        {"mailto", QStringLiteral("mailto:clerk@example.com")},
        {"unknown", QStringLiteral("quorvel-unknown:thing")},
    };
    for (const auto &[name, address] : addresses) {
        QTest::addRow("typed %s", name) << true << address;
        QTest::addRow("link %s", name) << false << address;
    }
}

// Only the web: nothing else is shown, and nothing is handed to the desktop.
void BrowserWindowTests::otherSchemesAreRefused()
{
    QFETCH(bool, typed);
    QFETCH(QString, address);
    QFile::remove(m_scratch.filePath(QStringLiteral("openers.log")));
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/before")));
    const QString before = m_server.url(QStringLiteral("/before"));

    if (typed) {
        typeAndEnter(address);
    } else {
        const QString follow = QStringLiteral("/follow?to=") + QString::fromLatin1(QUrl::toPercentEncoding(address));
        const int followed = m_server.hits(QStringLiteral("/follow"));
        typeAndEnter(m_server.url(follow));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.hits(QStringLiteral("/follow")), followed + 1, kLoadTimeout);
    }
    QVERIFY(waitUntilIdle());
    QTest::qWait(500);
    QVERIFY(waitUntilIdle());
    QCOMPARE(openerCalls(), QStringList());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->windowTitle() != kWorking);
    const QUrl shown = view()->url();
    QVERIFY2(shown.scheme() == QLatin1String("http"), qPrintable(shown.toString()));
    if (typed) {
        QCOMPARE(shown.toString(), before);
        // Said in the window; the box names the page shown, not the refused text.
        QCOMPARE(notice(), kOnlyWeb);
        QCOMPARE(this->address()->currentText(), before);
    }
    QCOMPARE(m_server.hits(QStringLiteral("/source")), 0);

    // The window stays usable.
    QVERIFY(loadAndSettle(QStringLiteral("/after")));
}

// A page that opens dialogs in a loop: the dialogs do not block the window,
// and the user can stop them. The page waits for each answer inside the
// event loop, so the user's part is played from a timer, as the keys and
// clicks would arrive.
void BrowserWindowTests::dialogLoopLeavesWindowUsable()
{
    openWindow();
    int answered = 0;
    bool modal = false, refused = false;
    QTimer user;
    user.setInterval(100);
    QPointer<QDialog> seen;
    connect(&user, &QTimer::timeout, this, [&] {
        QDialog *dialog = nullptr;
        for (QDialog *d : m_window->findChildren<QDialog *>(QStringLiteral("PageDialog"))) {
            if (d->isVisible())
                dialog = d;
        }
        // A user reads a dialog before answering it.
        if (!dialog || std::exchange(seen, dialog) != dialog)
            return;
        modal = modal || dialog->isModal() || QApplication::activeModalWidget();
        ++answered;
        // The third dialog: refuse more from this page, by a click on the box.
        if (answered == 3) {
            refused = tickRefuseMore(dialog);
        }
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    user.start();
    typeAndEnter(m_server.url(QStringLiteral("/alerts")));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/alerts")), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QTest::qWait(300);
    user.stop();
    QVERIFY(!modal);
    QVERIFY(refused);
    QCOMPARE(answered, 3);
    QVERIFY(loadAndSettle(QStringLiteral("/after-dialogs")));
}

void BrowserWindowTests::loopingPageNeverTraps_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("how");
    for (const char *page : {"/loop", "/loop?inline"}) {
        for (const char *how : {"stop", "address", "back", "refresh"})
            QTest::addRow("%s %s", page, how) << QString::fromLatin1(page) << QString::fromLatin1(how);
    }
}

// A page whose script never returns: every request of the user's is
// answered within two seconds, and the window says the page was ended.
void BrowserWindowTests::loopingPageNeverTraps()
{
    QFETCH(QString, page);
    QFETCH(QString, how);
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/before-loop")));
    typeAndEnter(m_server.url(page));
    // The page sets this title as its script's loop begins.
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), TestServer::loopingTitle(), kLoadTimeout);
    const int loops = m_server.hits(QStringLiteral("/loop"));

    QElapsedTimer clock;
    clock.start();
    QString expected;
    if (how == QLatin1String("stop")) {
        QElapsedTimer sinceStop;
        sinceStop.start();
        clickButton("Stop");
        QVERIFY(m_window->windowTitle() != kWorking);
        QTRY_VERIFY_WITH_TIMEOUT(notice().contains(QStringLiteral("没有响应")), kPromptMs);
        const qint64 stopped = clock.elapsed();
        QVERIFY2(m_window->windowTitle() != kWorking, qPrintable(m_window->windowTitle()));
        QTest::qWait(300);
        QVERIFY(m_window->windowTitle() != kWorking);
        // Then an address on the same site loads.
        clock.restart();
        typeAndEnter(m_server.url(QStringLiteral("/after-loop")));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/after-loop")), kPromptMs);
        qInfo("%s: stop to ended page %lld ms, then typed address to loaded page %lld ms; stop to loaded page, "
              "typing included, %lld ms",
              qPrintable(page), stopped, clock.elapsed(), sinceStop.elapsed());
        return;
    }
    if (how == QLatin1String("address")) {
        typeAndEnter(m_server.url(QStringLiteral("/after-loop")));
        expected = TestServer::titleFor(QStringLiteral("/after-loop"));
    } else if (how == QLatin1String("back")) {
        clickButton("Back");
        expected = TestServer::titleFor(QStringLiteral("/before-loop"));
    } else {
        clickButton("Refresh");
    }
    if (expected.isEmpty()) {
        // The page is asked for again and shown by a renderer of its own.
        const qint64 deaf = view()->page()->renderProcessPid();
        QTRY_VERIFY_WITH_TIMEOUT(view()->page()->renderProcessPid() != deaf
                                     && view()->page()->renderProcessPid() > 0
                                     && m_server.hits(QStringLiteral("/loop")) > loops,
                                 kPromptMs);
        // Its title, then, as its loop begins again, the looping one.
        QTRY_VERIFY_WITH_TIMEOUT(view()->title() == TestServer::titleFor(QStringLiteral("/loop"))
                                     || view()->title() == TestServer::loopingTitle(),
                                 kPromptMs);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), expected, kPromptMs);
    }
    qInfo("%s: %s answered in %lld ms", qPrintable(page), qPrintable(how), clock.elapsed());
    QVERIFY2(notice().contains(QStringLiteral("没有响应")), qPrintable(notice()));
}

// A page that opens alerts for ever: once the user refuses more, the window
// spends next to no time on it and its controls work.
void BrowserWindowTests::refusedDialogLoopIsQuiet()
{
    openWindow();
    bool refused = false;
    QTimer user;
    user.setInterval(100);
    connect(&user, &QTimer::timeout, this, [&] {
        for (QDialog *dialog : m_window->findChildren<QDialog *>(QStringLiteral("PageDialog"))) {
            if (!dialog->isVisible() || refused)
                continue;
            refused = tickRefuseMore(dialog);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        }
    });
    user.start();
    typeAndEnter(m_server.url(QStringLiteral("/alert-loop")));
    QTRY_VERIFY_WITH_TIMEOUT(refused, kLoadTimeout);
    QTest::qWait(300);
    user.stop();

    const double share = cpuShareOver(2000);
    qInfo("window process CPU over 2 s after refusing the dialogs: %.1f %% of a core", share * 100);
    QVERIFY2(share < 0.10, qPrintable(QString::number(share * 100)));
    QVERIFY2(notice().contains(QStringLiteral("对话框")), qPrintable(notice()));
    QVERIFY(m_window->windowTitle() != kWorking);

    QElapsedTimer clock;
    clock.start();
    typeAndEnter(m_server.url(QStringLiteral("/after-alert-loop")));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/after-alert-loop")),
                              kPromptMs);
    qInfo("address after the refused dialog loop loaded in %lld ms", clock.elapsed());
}

// A page that waits for the user's answer to its dialog cannot answer the
// window either; it is not ended for that.
void BrowserWindowTests::pageWaitingForAnAnswerIsNotEnded()
{
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/before-dialog")));
    const qint64 renderer = view()->page()->renderProcessPid();
    // The page waits for the answer inside the event loop: the user's part
    // is played from a timer. The user reads for two seconds, then answers.
    QElapsedTimer reading;
    qint64 rendererWhileReading = 0;
    QString noticeWhileReading = QStringLiteral("(not read)");
    QTimer user;
    user.setInterval(100);
    connect(&user, &QTimer::timeout, this, [&] {
        for (QDialog *dialog : m_window->findChildren<QDialog *>(QStringLiteral("PageDialog"))) {
            if (!dialog->isVisible())
                continue;
            if (!reading.isValid())
                reading.start();
            if (reading.elapsed() < 2000)
                return;
            rendererWhileReading = view()->page()->renderProcessPid();
            noticeWhileReading = notice();
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        }
    });
    user.start();
    typeAndEnter(m_server.url(QStringLiteral("/alert-once")));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/alert-once")),
                              kLoadTimeout);
    user.stop();
    QVERIFY(reading.isValid());
    QCOMPARE(rendererWhileReading, renderer);
    QCOMPARE(noticeWhileReading, QString());
    QCOMPARE(view()->page()->renderProcessPid(), renderer);
}

// The page's renderer dies under it: the window says so, and Refresh brings
// the page back.
void BrowserWindowTests::crashedPageSaysSoAndReloads()
{
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/doomed")));
    const qint64 renderer = view()->page()->renderProcessPid();
    QVERIFY(renderer > 0);
    QVERIFY(::kill(pid_t(renderer), SIGKILL) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(notice().contains(QStringLiteral("终止")), kLoadTimeout);
    QVERIFY(notice().contains(QStringLiteral("刷新")));
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("网页已终止"));

    clickButton("Refresh");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/doomed")), kLoadTimeout);
    QCOMPARE(m_server.hits(QStringLiteral("/doomed")), 2);
    QVERIFY(notice().isEmpty());
}

void BrowserWindowTests::refusalsAreSaid_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("file") << QStringLiteral("file:///etc/hostname") << kOnlyWeb;
    QTest::newRow("chrome") << QStringLiteral("chrome://version") << kOnlyWeb;
    QTest::newRow("view-source") << QStringLiteral("view-source:http://127.0.0.1/") << kOnlyWeb;
    QTest::newRow("mailto") << QStringLiteral("mailto:clerk@example.com") << kOnlyWeb;
    QTest::newRow("custom scheme") << QStringLiteral("quorvel-unknown:thing") << kOnlyWeb;
    QTest::newRow("words") << QStringLiteral("hello world") << QStringLiteral("不能搜索");
    QTest::newRow("one word") << QStringLiteral("hello") << QStringLiteral("不能搜索");
    QTest::newRow("chinese words") << QStringLiteral("诉讼费 计算") << QStringLiteral("不能搜索");
    QTest::newRow("chinese word") << QStringLiteral("诉讼费") << QStringLiteral("不能搜索");
    QTest::newRow("download") << QStringLiteral("/download") << QStringLiteral("不下载文件");
}

// What the window will not open, it says so in one line; the address box
// names the page still shown.
void BrowserWindowTests::refusalsAreSaid()
{
    QFETCH(QString, typed);
    QFETCH(QString, said);
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/shown")));
    const QString shown = m_server.url(QStringLiteral("/shown"));
    typeAndEnter(typed.startsWith(QLatin1Char('/')) ? m_server.url(typed) : typed);
    QTRY_VERIFY_WITH_TIMEOUT(notice().contains(said), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(view()->url().toString(), shown);
    QCOMPARE(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/shown")));
    if (!typed.startsWith(QLatin1Char('/')))
        QCOMPARE(address()->currentText(), shown);
    // The next request clears the line.
    QVERIFY(loadAndSettle(QStringLiteral("/next")));
    QVERIFY(notice().isEmpty());
}

// An address far longer than any real one is refused whole, never cut and
// loaded in part.
void BrowserWindowTests::overlongAddressIsRefusedWhole()
{
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/shown")));
    for (const int length : {8193, 100 * 1024}) {
        const QString path = QStringLiteral("/long?") + QString(length, QLatin1Char('x'));
        const QString typed = m_server.url(path);
        QGuiApplication::clipboard()->setText(typed);
        focusAddress();
        QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(keyTarget(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(address()->currentText().size(), typed.size());
        QTest::keyClick(keyTarget(), Qt::Key_Return);
        QTRY_VERIFY(notice().contains(QStringLiteral("太长")));
        QVERIFY(waitUntilIdle());
        QCOMPARE(address()->currentText(), m_server.url(QStringLiteral("/shown")));
    }
    QTest::qWait(300);
    QCOMPARE(m_server.hits(QStringLiteral("/long")), 0);
    // An address just within the limit loads.
    const QString fits = QStringLiteral("/long?") + QString(8000, QLatin1Char('x'));
    typeAndEnter(m_server.url(fits));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.hits(QStringLiteral("/long")), 1, kLoadTimeout);
}

// A page asking for the location or for notifications hears "no" at once.
void BrowserWindowTests::permissionsAreDenied()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/permissions")));
    // Error code 1 is PERMISSION_DENIED.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), QStringLiteral("geolocation 1 notifications denied"), 10000);
}

void BrowserWindowTests::pageRefusalsAreSaid_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("said");
    QTest::newRow("full screen") << QStringLiteral("fullscreen") << QStringLiteral("已拒绝网页切换到全屏");
    QTest::newRow("clipboard read") << QStringLiteral("clipboard-read") << QStringLiteral("已拒绝网页读取剪贴板");
    QTest::newRow("clipboard write") << QStringLiteral("clipboard-write") << QStringLiteral("已拒绝网页写入剪贴板");
    QTest::newRow("copy command") << QStringLiteral("copy") << QStringLiteral("已拒绝网页写入剪贴板");
    QTest::newRow("pointer lock") << QStringLiteral("pointer-lock") << QStringLiteral("已拒绝网页锁定鼠标指针");
    QTest::newRow("notifications") << QStringLiteral("notifications") << QStringLiteral("已拒绝网页显示通知");
    QTest::newRow("location") << QStringLiteral("location") << QStringLiteral("已拒绝网页获取位置");
    QTest::newRow("print") << QStringLiteral("print") << QStringLiteral("内置浏览器不打印网页");
    QTest::newRow("file chooser") << QStringLiteral("upload") << QStringLiteral("内置浏览器不上传文件");
    QTest::newRow("protocol handler") << QStringLiteral("protocol-handler")
                                      << QStringLiteral("已拒绝网页登记为链接的打开方式");
}

// Whatever a page asks for and is refused, the window says, in one line. A
// page may ask for most of these only right after the user's click, so the
// page is one button, clicked where it is on the screen.
void BrowserWindowTests::pageRefusalsAreSaid()
{
    QFETCH(QString, what);
    QFETCH(QString, said);
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
    openWindow();
    const QString path = QStringLiteral("/ask?what=") + what;
    typeAndEnter(m_server.url(path));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/ask")), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QVERIFY(notice().isEmpty());
    const QPoint centre = view()->mapTo(m_window, view()->rect().center());
    // The page's first frame may not be on the screen yet when the first
    // click arrives; a user would click again.
    QVERIFY2(QTest::qWaitFor([&] {
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, centre);
        return QTest::qWaitFor([&] { return notice() == said; }, 1000);
    }, kLoadTimeout), qPrintable(notice()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own"));
    QVERIFY(!(m_window->windowState() & Qt::WindowFullScreen));
    QVERIFY(loadAndSettle(QStringLiteral("/after-ask")));
    QVERIFY(notice().isEmpty());
}

void BrowserWindowTests::loginAsksTheUser_data()
{
    QTest::addColumn<bool>("logIn");
    QTest::newRow("right name and password") << true;
    QTest::newRow("cancel") << false;
}

// A site asking for a login gets one only from the user, through a dialog
// that holds the browser window; cancelled, the window says so.
void BrowserWindowTests::loginAsksTheUser()
{
    QFETCH(bool, logIn);
    openWindow();
    const QString address = m_server.url(QStringLiteral("/login"));
    const qsizetype earlier = m_server.authorizations(QStringLiteral("/login")).size();
    bool asked = false;
    QString site, realm, unencrypted;
    Qt::WindowModality modality = Qt::NonModal;
    m_guard.expect([&](QWidget *dialog) {
        asked = true;
        modality = dialog->windowModality();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("LoginSite")))
            site = label->text();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("LoginRealm")))
            realm = label->text();
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("LoginUnencrypted")))
            unencrypted = label->text();
        // The keys go where the platform sends them: the dialog is the
        // active window, its name field has the focus.
        dialog->activateWindow();
        if (!QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); }))
            return;
        if (!logIn) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(QApplication::focusWidget(), TestServer::loginUser());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), TestServer::loginPassword());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    typeAndEnter(address);
    QTRY_VERIFY_WITH_TIMEOUT(asked, kLoadTimeout);
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(site, QStringLiteral("%1 要求输入用户名和密码。").arg(m_server.url(QString())));
    QCOMPARE(realm, QStringLiteral("网站称：“%1”").arg(TestServer::loginRealm()));
    QVERIFY2(unencrypted.contains(QStringLiteral("明文")), qPrintable(unencrypted));
    if (logIn) {
        QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/login")), kLoadTimeout);
        QVERIFY(notice().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(notice(), QStringLiteral("已取消登录，未向网站发送用户名和密码"), kLoadTimeout);
    }
    QVERIFY(waitUntilIdle());
    // The first request goes without a name; after that only what the user typed.
    const QByteArray right =
        "Basic " + (TestServer::loginUser() + QLatin1Char(':') + TestServer::loginPassword()).toUtf8().toBase64();
    const QList<QByteArray> expected = logIn ? QList<QByteArray>{QByteArray(), right} : QList<QByteArray>{QByteArray()};
    QCOMPARE(m_server.authorizations(QStringLiteral("/login")).mid(earlier), expected);
}

void BrowserWindowTests::untrustedCertificateIsRefused_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("said");
    QTest::newRow("self-signed") << QStringLiteral("IP:127.0.0.1")
                                 << QStringLiteral("此网站的证书不受信任（签发者未知），已拒绝打开");
    QTest::newRow("self-signed for another site")
        << QStringLiteral("DNS:elsewhere.example")
        << QStringLiteral("此网站的证书不受信任（签发者未知、与网址中的名称不符），已拒绝打开");
}

// A site whose certificate the engine cannot trust is refused, and the
// window says why; the page shown stays, and there is no way past.
void BrowserWindowTests::untrustedCertificateIsRefused()
{
    QFETCH(QString, names);
    QFETCH(QString, said);
    QTemporaryDir keys;
    QVERIFY(keys.isValid());
    UntrustedServer server;
    QVERIFY(server.start(keys.path(), names));
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/shown")));
    const QString shown = m_server.url(QStringLiteral("/shown"));

    typeAndEnter(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(notice(), said, kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(view()->url().toString(), shown);
    QCOMPARE(m_window->windowTitle(), TestServer::titleFor(QStringLiteral("/shown")));
    QCOMPARE(address()->currentText(), shown);
    QVERIFY(server.handshakes > 0);
    QCOMPARE(server.requests, 0);
    QString text;
    view()->page()->toPlainText([&](const QString &t) { text = t; });
    QTRY_VERIFY(!text.isEmpty());
    QVERIFY2(!text.contains(QStringLiteral("无法访问")), qPrintable(text));
}

// A title cannot turn the caption's words around or hide some of them.
void BrowserWindowTests::captionDropsFormatCharacters()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/bidi")));
    const QString caption = QStringLiteral("Fee exe.eef list end");
    QTRY_COMPARE_WITH_TIMEOUT(m_window->windowTitle(), caption, kLoadTimeout);
    QVERIFY(waitUntilIdle());
    QCOMPARE(m_window->windowTitle(), caption);
    QVERIFY(view()->title().contains(QChar(0x202E)));
    for (const QString &shown : std::as_const(m_captions))
        QVERIFY2(!shown.contains(QChar(0x202E)) && !shown.contains(QChar(0xFEFF)), qPrintable(shown));
}

// A worker looping for ever keeps a core busy while the page itself answers;
// Stop ends it with the page's renderer, and says so.
void BrowserWindowTests::stopEndsSpinningWorker()
{
    openWindow();
    typeAndEnter(m_server.url(QStringLiteral("/worker")));
    QTRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("worker spinning"), kLoadTimeout);
    QVERIFY(waitUntilIdle());
    const qint64 renderer = view()->page()->renderProcessPid();
    QVERIFY(renderer > 0);
    qInfo("renderers' CPU over 1 s with the worker spinning: %.1f %% of a core", rendererShareOver(1000) * 100);

    clickButton("Stop");
    QTRY_COMPARE_WITH_TIMEOUT(notice(), QStringLiteral("此网页停止后仍在运行脚本，已将它停止"), kPromptMs);
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(renderer), kPromptMs);
    // The CPU measurement the worker's loop calls for: the two seconds after Stop.
    const double share = rendererShareOver(2000);
    qInfo("renderers' CPU over the 2 s after Stop ended the worker: %.1f %% of a core", share * 100);
    QVERIFY2(share < 0.10, qPrintable(QString::number(share * 100)));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("网页已终止"));
    QVERIFY(loadAndSettle(QStringLiteral("/after-worker")));
}

// The engine names Chinese as the user's language, and its own error pages
// are in Chinese.
void BrowserWindowTests::engineSpeaksChinese()
{
    openWindow();
    QVERIFY(loadAndSettle(QStringLiteral("/language")));
    QVERIFY2(m_server.acceptLanguage(QStringLiteral("/language")).startsWith("zh-CN"),
             m_server.acceptLanguage(QStringLiteral("/language")).constData());

    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    typeAndEnter(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
    QVERIFY(waitUntilIdle());
    QString text;
    QVERIFY(QTest::qWaitFor([&] {
        view()->page()->toPlainText([&](const QString &t) { text = t; });
        QTest::qWait(200);
        return text.contains(QStringLiteral("无法访问"));
    }, kLoadTimeout));
}

int main(int argc, char *argv[])
{
    // As the browser program does, before the application exists.
    browser::prepareEngine();
    QApplication application(argc, argv);
    BrowserWindowTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}
#include "browser_window_tests.moc"
