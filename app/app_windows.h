#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace app {

class BrowserProcess;

// The program's windows beyond the launcher: each exists at most once, is
// created on its first showing and discarded when closed. Every window that
// asks for the browser gets it through here; the browser window lives in a
// process of its own.
class AppWindows : public QObject {
    Q_OBJECT
public:
    explicit AppWindows(QObject *parent = nullptr);

    QWidget *showCourtWindow();
    QWidget *showAgencyWindow();
    QWidget *showBatchWindow();
    QWidget *showEstimateWindow();
    void showBrowser();

    QWidget *courtWindow() const { return m_court; }
    QWidget *agencyWindow() const { return m_agency; }
    QWidget *batchWindow() const { return m_batch; }
    QWidget *estimateWindow() const { return m_estimate; }
    BrowserProcess *browser() const { return m_browser; }

private:
    QPointer<QWidget> m_court;
    QPointer<QWidget> m_agency;
    QPointer<QWidget> m_batch;
    QPointer<QWidget> m_estimate;
    BrowserProcess *m_browser;
};

}  // namespace app
