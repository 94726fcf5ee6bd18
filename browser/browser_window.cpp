#include "browser_window.h"

#include "address_box.h"
#include "caption_text.h"
#include "engine_setup.h"
#include "notices.h"
#include "renderer_watch.h"
#include "kit/taskbar.h"
#include "kit/twips.h"
#include "resources/maker_texts.h"
#include "url_policy.h"
#include "web_page.h"
#include "web_pages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <limits>
#include <utility>

using kit::twips;

namespace {

// How long a navigation may stay asked for without the view starting a load
// or showing a new address before the window stops waiting for it.
constexpr int kRequestPatienceMs = 1500;

struct ToolbarButton {
    const char *key;
    const char *picture;
    const char *tooltip;
};

// Left to right, without separators.
constexpr ToolbarButton kButtons[] = {
    {"Back", ":/toolbar/back.svg", "返回"},
    {"Forward", ":/toolbar/forward.svg", "向前"},
    {"Stop", ":/toolbar/stop.svg", "停止"},
    {"Refresh", ":/toolbar/refresh.svg", "刷新"},
    {"Home", ":/toolbar/home.svg", "主页"},
    {"Search", ":/toolbar/search.svg", "搜索"},
};

const QString kWorking = QStringLiteral("正在工作...");

}  // namespace

frmBrowser::frmBrowser(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBrowser"));
    // A tool window stays off the taskbar; Qt clears WA_QuitOnClose for those,
    // but closing the browser as the last window must still end the program.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(QString::fromUtf8(maker::kUrl));
    resize(twips(6540), twips(5130));
    setWindowState(Qt::WindowMaximized);

    // Off the record: cookies, cache and storage live in memory only.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpAcceptLanguage(QString::fromLatin1(browser::kAcceptLanguage));

    buildToolbar();
    buildAddressBar();
    buildWebView();

    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timerTick);

    // The web view, the address label and box, then the toolbar.
    setTabOrder(brwWebBrowser, cboAddress);
    QWidget *previous = cboAddress;
    for (QAction *button : tbToolBar->actions()) {
        QWidget *widget = tbToolBar->widgetForAction(button);
        widget->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, widget);
        previous = widget;
    }
    kit::keepOffTaskbar(this);
}

frmBrowser::~frmBrowser()
{
    // The page goes before its profile.
    delete brwWebBrowser;
    delete m_profile;
}

void frmBrowser::buildToolbar()
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton &b : kButtons) {
        imlIcons.append(QIcon(QString::fromLatin1(b.picture)));
        QAction *button = tbToolBar->addAction(imlIcons.last(), QString::fromUtf8(b.tooltip));
        button->setObjectName(QString::fromLatin1(b.key));
        button->setToolTip(QString::fromUtf8(b.tooltip));
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmBrowser::toolbarClicked);
}

void frmBrowser::buildAddressBar()
{
    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));

    lblAddress = new QLabel(QStringLiteral("地址(&A):"), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setGeometry(twips(45), twips(60), twips(3075), twips(255));

    cboAddress = new browser::AddressBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    // The list holds visited addresses only, never what was typed.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setGeometry(twips(45), twips(300), twips(3795), twips(315));
    cboAddress->setEditText(QString::fromUtf8(maker::kUrl));
    lblAddress->setBuddy(cboAddress);
    // A pasted address too long to open is refused whole, not cut at the
    // edit field's usual limit.
    cboAddress->lineEdit()->setMaxLength(std::numeric_limits<int>::max());

    lblNotice = new QLabel(picAddress);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setTextFormat(Qt::PlainText);
    lblNotice->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    // On the address label's row, right after its words: the label's own
    // width is mostly empty, and a narrow window leaves little beyond it.
    lblNotice->setGeometry(lblAddress->x() + lblAddress->sizeHint().width() + twips(240), lblAddress->y(), 0,
                           lblAddress->height());
    lblNotice->raise();

    // Keys reach the combo box first (it is its edit field's focus proxy), so
    // Enter is taken there.
    cboAddress->installEventFilter(this);
    connect(cboAddress, &browser::AddressBox::picked, this, &frmBrowser::addressSelected);
}

void frmBrowser::buildWebView()
{
    brwWebBrowser = new QWebEngineView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setGeometry(twips(50), twips(1215), twips(5393), twips(3734));

    auto *page = new WebPage(m_profile, this, brwWebBrowser);
    brwWebBrowser->setPage(page);
    // Nothing is saved: downloads are refused.
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest *download) {
        download->cancel();
        showNotice(QString::fromUtf8(browser::notice::kNoDownload));
    });
    connect(page, &WebPage::refused, this, &frmBrowser::showNotice);
    connect(page, &WebPage::certificateRefused, this, &frmBrowser::refuseAddress);

    m_watch = new browser::RendererWatch(page, [page] { return page->isWaitingForUser(); });
    connect(page, &WebPage::dialogFlood, m_watch,
            [this] { m_watch->end(browser::RendererWatch::Reason::DialogFlood); });
    connect(m_watch, &browser::RendererWatch::ended, this, [this](browser::RendererWatch::Reason reason) {
        switch (reason) {
        case browser::RendererWatch::Reason::DialogFlood:
            pageEnded(QString::fromUtf8(browser::notice::kDialogFlood));
            break;
        case browser::RendererWatch::Reason::StillRunning:
            pageEnded(QString::fromUtf8(browser::notice::kStillRunning));
            break;
        case browser::RendererWatch::Reason::Unresponsive:
            pageEnded(QString::fromUtf8(browser::notice::kUnresponsive));
            break;
        }
    });
    connect(m_watch, &browser::RendererWatch::crashed, this,
            [this] { pageEnded(QString::fromUtf8(browser::notice::kCrashed)); });

    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_requested = false;
        m_loading = true;
        m_pageGone = false;
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_loading = false;
        downloadComplete();
        // A completed navigation goes into the address list.
        if (ok)
            recordAddress();
    });
    // Same-document navigations (an anchor, history.pushState, Back over an
    // anchor) load nothing: the new address is all the view reports.
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        m_requested = false;
        if (!isBusy())
            showLocationName();
    });
    connect(page, &QWebEnginePage::titleChanged, this, [this] {
        if (!isBusy())
            showLocationName();
    });
}

void frmBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

void frmBrowser::load()
{
    tbToolBar->update();
    layoutControls();
    cboAddress->move(twips(50), lblAddress->y() + lblAddress->height() + twips(15));
    if (m_startingAddress.isEmpty())
        return;
    {
        // Appending to the list selects nothing.
        const QSignalBlocker quiet(cboAddress);
        cboAddress->addItem(m_startingAddress);
        cboAddress->setEditText(m_startingAddress);
    }
    timTimer->start();
    navigate(m_startingAddress);
}

void frmBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmBrowser::layoutControls()
{
    // A minimised or tiny window leaves no room for the margins: sizes stop at 0.
    const int width = this->width();
    const int height = this->height();
    tbToolBar->setGeometry(0, 0, width, twips(540));
    picAddress->setGeometry(0, twips(540), width, twips(675));
    cboAddress->resize(std::max(0, width - twips(100)), cboAddress->height());
    lblNotice->resize(std::max(0, width - lblNotice->x() - twips(100)), lblNotice->height());
    const int webTop = picAddress->y() + picAddress->height();
    brwWebBrowser->resize(std::max(0, width - twips(100)), std::max(0, height - webTop - twips(100)));
}

bool frmBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboAddress && event->type() == QEvent::KeyPress && !cboAddress->view()->isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addressSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::addressSelected()
{
    if (m_navigationGuard)
        return;
    showNotice({});
    timTimer->start();
    navigate(cboAddress->currentText());
}

void frmBrowser::timerTick()
{
    if (isBusy()) {
        setWindowTitle(kWorking);
    } else {
        timTimer->stop();
        showLocationName();
    }
}

void frmBrowser::toolbarClicked(QAction *button)
{
    showNotice({});
    timTimer->start();
    const QString key = button->objectName();
    if (key == QLatin1String("Back")) {
        goBack();
    } else if (key == QLatin1String("Forward")) {
        goForward();
    } else if (key == QLatin1String("Refresh")) {
        refresh();
    } else if (key == QLatin1String("Home")) {
        navigate(QString::fromUtf8(browser::kHomePage));
    } else if (key == QLatin1String("Search")) {
        navigate(QString::fromLatin1(browser::kSearchPage));
    } else if (key == QLatin1String("Stop")) {
        timTimer->stop();
        stop();
        showLocationName();
        // A page whose script never returns does not stop, nor does a
        // worker's: the page is ended.
        m_watch->checkStopped();
    }
}

void frmBrowser::downloadComplete()
{
    showLocationName();
}

void frmBrowser::recordAddress()
{
    showLocationName();
    const QString url = locationUrl();
    const int found = cboAddress->findText(url, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_navigationGuard = true;
    if (found >= 0)
        cboAddress->removeItem(found);
    cboAddress->insertItem(0, url);
    cboAddress->setCurrentIndex(0);
    m_navigationGuard = false;
}

void frmBrowser::navigate(const QString &address)
{
    const browser::TypedAddress typed = browser::readTypedAddress(address);
    // Nothing to go to, or not the web: the view stays as it is, and says why.
    if (!typed.refusal.isEmpty()) {
        refuseAddress(typed.refusal);
        return;
    }
    if (typed.url.isEmpty())
        return;
    watchedRequest([] { return true; }, [this, url = typed.url] { brwWebBrowser->load(url); });
}

void frmBrowser::request()
{
    // The view reports the start of a load a little later; until then the
    // request itself makes it busy.
    timTimer->start();
    m_requested = true;
    m_requestClock.start();
}

bool frmBrowser::isBusy() const
{
    return m_loading || (m_requested && m_requestClock.elapsed() < kRequestPatienceMs);
}

void frmBrowser::watchedRequest(const std::function<bool()> &possible, const std::function<void()> &go)
{
    if (!possible())
        return;
    request();
    go();
    // A renderer deaf to the request is ended and the request made again on
    // a fresh one.
    m_watch->check([this, possible, go] {
        if (possible()) {
            request();
            go();
        }
    });
}

void frmBrowser::goBack()
{
    watchedRequest([this] { return brwWebBrowser->history()->canGoBack(); }, [this] { brwWebBrowser->back(); });
}

void frmBrowser::goForward()
{
    watchedRequest([this] { return brwWebBrowser->history()->canGoForward(); }, [this] { brwWebBrowser->forward(); });
}

void frmBrowser::refresh()
{
    watchedRequest([this] { return !brwWebBrowser->url().isEmpty(); }, [this] { brwWebBrowser->reload(); });
}

void frmBrowser::stop()
{
    m_requested = false;
    brwWebBrowser->stop();
}

QString frmBrowser::locationName() const
{
    // A view that has shown nothing yet goes by the window's first caption.
    if (locationUrl().isEmpty())
        return QString::fromUtf8(maker::kUrl);
    if (m_pageGone)
        return QString::fromUtf8(browser::notice::kGoneCaption);
    return browser::captionText(brwWebBrowser->page()->title());
}

QString frmBrowser::locationUrl() const
{
    return brwWebBrowser->page()->url().toString();
}

void frmBrowser::showLocationName()
{
    setWindowTitle(locationName());
}

void frmBrowser::showNotice(const QString &text)
{
    lblNotice->setText(text);
    lblNotice->setAccessibleName(text);
}

void frmBrowser::refuseAddress(const QString &notice)
{
    showNotice(notice);
    // The box names the page that is shown, not the address refused.
    const QString shown = locationUrl();
    cboAddress->setEditText(shown.isEmpty() ? QString::fromUtf8(maker::kUrl) : shown);
}

void frmBrowser::pageEnded(const QString &notice)
{
    m_requested = false;
    m_loading = false;
    m_pageGone = true;
    showNotice(notice);
    if (!timTimer->isActive())
        showLocationName();
}
