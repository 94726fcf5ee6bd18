// The compute buttons of the court fee window. Each handler dispatches on the
// exact case-type text with one separate test per entry (a text that matches
// none changes nothing), reads the amount by the shared rule and writes the
// amount box before the fee box. Each entry also keeps how its fee was
// reached, from the amount box's text as it was before the echo.
#include "court/court_fee_window.h"

#include "explain/explainer.h"
#include "fees/fees.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

double readAmount(const QLineEdit *box)
{
    return fees::ReadAmount(box->text().toStdString());
}

QString numberText(double value)
{
    return QString::fromStdString(fees::NumberText(value));
}

QString rangeText(fees::FeeRange range)
{
    return QString::fromStdString(fees::RangeText(range.low, range.high));
}

std::string typedText(const QLineEdit *box) { return box->text().toStdString(); }

// A fixed fee's text, written once in the fee rules.
QString fixedFeeText(fees::FixedFee fee)
{
    const std::string_view text = fees::FixedFeeText(fee);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A share of the property-case fee: the rounded share, then, where the
// maximum (tested before rounding) applies, the maximum over it.
void showShare(QLineEdit *feeBox, const fees::ShareSteps &steps)
{
    feeBox->setText(numberText(steps.rounded));
    if (steps.capped)
        feeBox->setText(numberText(steps.fee));
}

}  // namespace

void Form7::explainResult(int tab, const QString &caseType, fees::Explanation explanation)
{
    m_explainer->setResult(tab, caseType, std::move(explanation));
}

void Form7::showFixedFee(QLineEdit *feeBox, int tab, const QString &caseType, fees::FixedFee fee)
{
    feeBox->setText(fixedFeeText(fee));
    explainResult(tab, caseType, fees::ExplainFixedFee(fee));
}

void Form7::computeCivil()
{
    const QString t = Combo1->currentText();
    const std::string typed = typedText(Text12);
    if (t == QStringLiteral("离婚案件")) {
        const double x = readAmount(Text12);
        Text12->setText(numberText(x));
        Text11->setText(rangeText(fees::DivorceFeeRange(x)));
        explainResult(kCivilTab, t, fees::ExplainDivorce(typed));
    }
    if (t == QStringLiteral("财产案件")) {
        const double x = readAmount(Text12);
        Text12->setText(numberText(x));
        Text11->setText(numberText(fees::PropertyCaseFee(x)));
        explainResult(kCivilTab, t, fees::ExplainPropertyCase(typed));
    }
    if (t == QStringLiteral("非财产案件")) {
        Text12->clear();
        showFixedFee(Text11, kCivilTab, t, fees::FixedFee::NonProperty);
    }
    if (t == QStringLiteral("知识产权案件")) {
        const double x = readAmount(Text12);
        if (x == 0) {
            Text12->clear();
            Text11->setText(fixedFeeText(fees::FixedFee::IntellectualPropertyNoAmount));
        } else {
            // With an amount it is charged as a property case.
            Text12->setText(numberText(x));
            Text11->setText(numberText(fees::PropertyCaseFee(x)));
        }
        explainResult(kCivilTab, t, fees::ExplainIntellectualProperty(typed));
    }
    if (t == QStringLiteral("姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件")) {
        const double x = readAmount(Text12);
        Text12->setText(numberText(x));
        Text11->setText(rangeText(fees::PersonalityFeeRange(x)));
        explainResult(kCivilTab, t, fees::ExplainPersonalityRights(typed));
    }
    if (t == QStringLiteral("劳动争议案件")) {
        showFixedFee(Text11, kCivilTab, t, fees::FixedFee::LabourDispute);
    }
    if (t == QStringLiteral("管辖权异议不成立")) {
        showFixedFee(Text11, kCivilTab, t, fees::FixedFee::JurisdictionObjection);
    }
}

void Form7::computeAdministrative()
{
    // Per-case fees only: the amount box is neither read nor written.
    const QString t = Combo2->currentText();
    if (t == QStringLiteral("其他行政案件")) {
        showFixedFee(Text2, kAdministrativeTab, t, fees::FixedFee::AdministrativeOther);
    }
    if (t == QStringLiteral("商标/专利/海事行政案件")) {
        showFixedFee(Text2, kAdministrativeTab, t, fees::FixedFee::AdministrativeTrademarkPatent);
    }
}

void Form7::computeApplication()
{
    const QString t = Combo3->currentText();
    const std::string typed = typedText(Text8);
    if (t == QStringLiteral("财产案件执行")) {
        const double x = readAmount(Text8);
        Text8->setText(numberText(x));
        Text7->setText(numberText(fees::ExecutionFee(x)));
        explainResult(kApplicationTab, t, fees::ExplainExecution(typed));
    }
    if (t == QStringLiteral("其他案件执行")) {
        showFixedFee(Text7, kApplicationTab, t, fees::FixedFee::ExecutionWithoutAmount);
    }
    if (t == QStringLiteral("申请保全")) {
        const double x = readAmount(Text8);
        Text8->setText(numberText(x));
        Text7->setText(numberText(fees::PreservationFee(x)));
        explainResult(kApplicationTab, t, fees::ExplainPreservation(typed));
    }
    if (t == QStringLiteral("申请支付令")) {
        // One third of the property-case fee.
        const double x = readAmount(Text8);
        Text8->setText(numberText(x));
        showShare(Text7, fees::PaymentOrderSteps(x));
        explainResult(kApplicationTab, t, fees::ExplainPaymentOrder(typed));
    }
    if (t == QStringLiteral("申请公示催告")) {
        showFixedFee(Text7, kApplicationTab, t, fees::FixedFee::PublicSummons);
    }
    if (t == QStringLiteral("申请撤销仲裁裁决或者认定仲裁协议效力")) {
        showFixedFee(Text7, kApplicationTab, t, fees::FixedFee::ArbitralAward);
    }
    if (t == QStringLiteral("破产案件")) {
        // Half the property-case fee, at most the maximum.
        const double x = readAmount(Text8);
        Text8->setText(numberText(x));
        showShare(Text7, fees::BankruptcyFeeSteps(x));
        explainResult(kApplicationTab, t, fees::ExplainBankruptcy(typed));
    }
}

void Form7::computeMaritime()
{
    // Per-application fees only: the amount box is neither read nor written.
    const QString t = Combo4->currentText();
    if (t == QStringLiteral("申请设立海事赔偿责任限制基金")) {
        showFixedFee(Text13, kMaritimeTab, t, fees::FixedFee::MaritimeLiabilityFund);
    }
    if (t == QStringLiteral("申请海事强制令")) {
        showFixedFee(Text13, kMaritimeTab, t, fees::FixedFee::MaritimeInjunction);
    }
    if (t == QStringLiteral("申请船舶优先权催告")) {
        showFixedFee(Text13, kMaritimeTab, t, fees::FixedFee::MaritimeLienSummons);
    }
    if (t == QStringLiteral("申请海事债权登记")) {
        showFixedFee(Text13, kMaritimeTab, t, fees::FixedFee::MaritimeClaimRegistration);
    }
    if (t == QStringLiteral("申请共同海损理算")) {
        showFixedFee(Text13, kMaritimeTab, t, fees::FixedFee::MaritimeGeneralAverage);
    }
}
