// The compute buttons of the court fee window. Each reads its tab's list
// text and looks it up among that tab's entries: a text that matches none
// changes nothing. The computation says what to write and in which order
// (the amount box before the fee box); each result also keeps how its fee
// was reached, from the amount box's text as it was before the echo.
#include "court/court_fee_window.h"

#include "explain/explainer.h"
#include "fees/compute.h"
#include "wording/case_types.h"

#include <QComboBox>
#include <QLineEdit>

void Form7::compute(int tab, fees::Calculator calculator, const QComboBox *combo, QLineEdit *amountBox,
                    QLineEdit *feeBox)
{
    const QString text = combo->currentText();
    const std::optional<fees::CaseType> type = wording::caseTypeOf(text, calculator);
    if (!type)
        return;
    fees::FeeResult result = fees::Compute(*type, amountBox->text().toStdString());
    for (const fees::BoxWrite &write : result.writes) {
        QLineEdit *box = write.box == fees::Box::Amount ? amountBox : feeBox;
        if (write.text.empty())
            box->clear();
        else
            box->setText(QString::fromStdString(write.text));
    }
    m_explainer->setResult(tab, *type, text, std::move(result.explanation));
}

void Form7::computeCivil() { compute(kCivilTab, fees::Calculator::Civil, Combo1, Text12, Text11); }

void Form7::computeAdministrative()
{
    // Per-case fees only: the amount box is neither read nor written.
    compute(kAdministrativeTab, fees::Calculator::Administrative, Combo2, Text1, Text2);
}

void Form7::computeApplication() { compute(kApplicationTab, fees::Calculator::Application, Combo3, Text8, Text7); }

void Form7::computeMaritime()
{
    // Per-application fees only: the amount box is neither read nor written.
    compute(kMaritimeTab, fees::Calculator::Maritime, Combo4, Text9, Text13);
}
