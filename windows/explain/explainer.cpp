/*
 * Keeps the latest result of each calculator tab, keyed by slot, and turns one into an explanation
 * on request. setResult() and clearResults() maintain the map; the fee box menus query it through
 * hasResult() and open it through explain(), which formats the result and hands it to the single
 * explanation window. Citations activated there come back through showCitation(), which brings the
 * calculator window's document tab forward.
 */
#include "explain/explainer.h"

#include "explain/explanation_window.h"
#include "explain/fee_box_menu.h"
#include "fees/fee_text.h"
#include "info/document_view.h"
#include "wording/case_types.h"

#include <QLineEdit>
#include <QTabWidget>

namespace explain {

Explainer::Explainer(QWidget *calculatorWindow, QTabWidget *strip, int documentTab, info::DocumentView *documentView)
    : QObject(calculatorWindow),
      m_calculator(calculatorWindow),
      m_strip(strip),
      m_documentTab(documentTab),
      m_documentView(documentView)
{
}

void Explainer::addFeeBox(QLineEdit *box, int slot)
{
    // Both callbacks look the slot up when they are called, so a box can be added before its slot
    // has a result.
    new FeeBoxMenu(
        box, [this, slot] { return hasResult(slot); }, [this, slot] { explain(slot); });
}

void Explainer::setResult(int slot, fees::CaseType type, const QString &heading, fees::Explanation explanation)
{
    // A new compute on the same slot replaces the earlier result.
    m_results[slot] = Result{type, heading, std::move(explanation)};
}

void Explainer::clearResults() { m_results.clear(); }

bool Explainer::hasResult(int slot) const { return m_results.count(slot) != 0; }

ExplanationWindow *Explainer::window() const { return m_window; }

void Explainer::explain(int slot)
{
    const auto result = m_results.find(slot);
    if (result == m_results.end())
        return;
    // The QPointer turns null if the window is destroyed, and the next request then builds
    // another. Connecting only here keeps a citation from being delivered twice when the window is
    // reused.
    if (!m_window) {
        m_window = new ExplanationWindow(m_calculator);
        connect(m_window, &ExplanationWindow::citationActivated, this, &Explainer::showCitation);
    }
    const fees::Explanation &explanation = result->second.explanation;
    // The amount names the files the window saves; fixed fees read none.
    const QString amount = explanation.typed ? QString::fromStdString(fees::NumberText(explanation.reading.amount)) : QString();
    const QString &heading = result->second.heading;
    m_window->setExplanation(formatExplanation(heading, explanation, wording::feeBoxNames(result->second.type)),
                             sheetWords(heading, explanation), amount);
    m_window->present();
}

void Explainer::showCitation(const fees::Citation &citation)
{
    m_strip->setCurrentIndex(m_documentTab);
    m_calculator->raise();
    m_calculator->activateWindow();
    // The predicate holds `citation` by reference, so it must not be kept beyond this call.
    m_documentView->showParagraph(
        [&citation](const QString &paragraph) { return fees::OpensCitation(paragraph.toStdString(), citation); });
    m_documentView->setFocus(Qt::OtherFocusReason);
}

}  // namespace explain
