#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QTimer;
class QToolBar;
class QWebEngineProfile;
class QWebEngineView;

namespace browser {
class AddressBox;
class RendererWatch;
}

// The built-in browser: a toolbar, an address bar and a web view on a
// private, off-the-record profile. The caption follows the page shown.
// It runs in a process of its own (see main.cpp), so that nothing a page
// does can reach the calculators. What the window refuses, and a page it
// had to end, is said in one line beside the address label, `lblNotice`,
// until the user's next request.
class frmBrowser : public QWidget {
    Q_OBJECT
    // Address loaded when the window opens; empty means "wait for the user".
    Q_PROPERTY(QString StartingAddress READ StartingAddress WRITE setStartingAddress)

public:
    explicit frmBrowser(QWidget *parent = nullptr);
    ~frmBrowser() override;

    QString StartingAddress() const { return m_startingAddress; }
    void setStartingAddress(const QString &address) { m_startingAddress = address; }

    // Given a completed navigation: caption to the page title, the page's
    // address to the top of the address list.
    void recordAddress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolbar();
    void buildAddressBar();
    void buildWebView();

    void load();
    void layoutControls();
    void addressSelected();
    void timerTick();
    void toolbarClicked(QAction *button);
    void downloadComplete();

    // The web view's operations in the terms the window uses.
    void navigate(const QString &address);
    void request();
    // Where `possible`, makes the request `go` of the page and watches that
    // the page's renderer takes it.
    void watchedRequest(const std::function<bool()> &possible, const std::function<void()> &go);
    void goBack();
    void goForward();
    void refresh();
    void stop();
    bool isBusy() const;
    QString locationName() const;
    QString locationUrl() const;
    void showLocationName();

    void showNotice(const QString &text);
    void refuseAddress(const QString &notice);
    void pageEnded(const QString &notice);

    QString m_startingAddress;
    bool m_navigationGuard = false;
    // Busy from the moment a navigation is asked for until the view ends it.
    // A request that the view answers with neither a load nor a new address
    // (the page's own address again) ends after a short while.
    bool m_requested = false;
    QElapsedTimer m_requestClock;
    bool m_loading = false;
    bool m_loaded = false;
    // The page's renderer has gone: the page area is empty.
    bool m_pageGone = false;
    browser::RendererWatch *m_watch = nullptr;
    QWebEngineProfile *m_profile = nullptr;
    QList<QIcon> imlIcons;
    QToolBar *tbToolBar = nullptr;
    QWidget *picAddress = nullptr;
    QLabel *lblAddress = nullptr;
    QLabel *lblNotice = nullptr;
    browser::AddressBox *cboAddress = nullptr;
    QWebEngineView *brwWebBrowser = nullptr;
    QTimer *timTimer = nullptr;
};
