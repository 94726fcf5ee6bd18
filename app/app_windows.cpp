#include "app_windows.h"

#include "agency/agency_fee_window.h"
#include "browser_loader.h"
#include "court/court_fee_window.h"
#include "show_once.h"

namespace app {

AppWindows::AppWindows(QObject *parent) : QObject(parent) {}

QWidget *AppWindows::showCourtWindow()
{
    return showOnce(m_court, [this] {
        auto *window = new Form7;
        connect(window, &Form7::browserRequested, this, &AppWindows::showBrowser);
        return window;
    });
}

QWidget *AppWindows::showAgencyWindow()
{
    return showOnce(m_agency, [this] {
        auto *window = new Form3;
        connect(window, &Form3::browserRequested, this, &AppWindows::showBrowser);
        return window;
    });
}

QWidget *AppWindows::showBrowser()
{
    return showOnce(m_browser, &createBrowserWindow);
}

}  // namespace app
