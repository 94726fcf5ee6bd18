#pragma once

#include "wording/explanation_text.h"
#include "fees/case_catalogue.h"
#include "fees/fee_explanation.h"

#include <QObject>
#include <QPointer>

#include <map>

class QLineEdit;
class QTabWidget;

namespace info {
class DocumentView;
}

namespace explain {

class ExplanationWindow;

// Explains the results of one calculator window. The window reports each
// result of a compute by calculator tab (its "slot") and forgets them when it
// clears its boxes; the fee boxes get the context menu (FeeBoxMenu); one
// explanation window (ExplanationWindow) at a time shows the result of the
// tab asked for; and a citation link turns the calculator window to its
// document tab, scrolled to the article.
class Explainer : public QObject {
    Q_OBJECT
public:
    // `documentTab` is the index of the "执行标准" tab of `strip`, and
    // `documentView` its document view.
    Explainer(QWidget *calculatorWindow, QTabWidget *strip, int documentTab, info::DocumentView *documentView);

    // Gives `box` the fee box menu, explaining the results of `slot`.
    void addFeeBox(QLineEdit *box, int slot);

    // A compute of `type` on `slot` reached its fee as `explanation`;
    // `heading` heads it, and the type's fee box names its lines.
    void setResult(int slot, fees::CaseType type, const QString &heading, fees::Explanation explanation);
    // The boxes were cleared: no tab has a result any more.
    void clearResults();
    bool hasResult(int slot) const;

    // Shows the explanation of `slot`'s result.
    void explain(int slot);
    // Turns the calculator window to its document tab with `citation`'s
    // article as the first line shown, and gives that view the focus.
    void showCitation(const fees::Citation &citation);

    // The explanation window, once it has been opened.
    ExplanationWindow *window() const;

private:
    struct Result {
        fees::CaseType type;
        QString heading;
        fees::Explanation explanation;
    };

    QWidget *m_calculator;
    QTabWidget *m_strip;
    int m_documentTab;
    info::DocumentView *m_documentView;
    std::map<int, Result> m_results;
    QPointer<ExplanationWindow> m_window;
};

}  // namespace explain
