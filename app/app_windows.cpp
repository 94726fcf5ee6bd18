/*
 * Hands showOnce one slot and one factory per window, so a request either builds the window or
 * raises the open one. The court and agency factories also connect browserRequested to
 * showBrowser; as they run only at creation, raising a window adds no second connection.
 */
#include "app_windows.h"

#include "agency/agency_fee_window.h"
#include "batch_window_module.h"
#include "browser_process.h"
#include "court/court_fee_window.h"
#include "estimate/estimate_window.h"
#include "show_once.h"

namespace app {

AppWindows::AppWindows(QObject *parent) : QObject(parent), m_browser(new BrowserProcess(this)) {}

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

QWidget *AppWindows::showBatchWindow()
{
    // A null window leaves the slot empty, so the next request tries again.
    return showOnce(m_batch, &newBatchWindow);
}

QWidget *AppWindows::showEstimateWindow()
{
    return showOnce(m_estimate, [] { return new estimate::EstimateWindow; });
}

void AppWindows::showBrowser()
{
    m_browser->show();
}

}  // namespace app
