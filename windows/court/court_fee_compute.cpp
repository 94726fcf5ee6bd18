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

}  // namespace

void Form7::explainResult(int tab, const QString &caseType, fees::Explanation explanation)
{
    m_explainer->setResult(tab, caseType, std::move(explanation));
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
        Text11->setText(QStringLiteral("50--100"));
        explainResult(kCivilTab, t, fees::ExplainFixedFee(fees::FixedFee::NonProperty));
    }
    if (t == QStringLiteral("知识产权案件")) {
        const double x = readAmount(Text12);
        if (x == 0) {
            Text12->clear();
            Text11->setText(QStringLiteral("500--1000"));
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
        Text11->setText(QStringLiteral("10"));
        explainResult(kCivilTab, t, fees::ExplainFixedFee(fees::FixedFee::LabourDispute));
    }
    if (t == QStringLiteral("管辖权异议不成立")) {
        Text11->setText(QStringLiteral("50--100"));
        explainResult(kCivilTab, t, fees::ExplainFixedFee(fees::FixedFee::JurisdictionObjection));
    }
}

void Form7::computeAdministrative()
{
    // Per-case fees only: the amount box is neither read nor written.
    const QString t = Combo2->currentText();
    if (t == QStringLiteral("其他行政案件")) {
        Text2->setText(QStringLiteral("50"));
        explainResult(kAdministrativeTab, t, fees::ExplainFixedFee(fees::FixedFee::AdministrativeOther));
    }
    if (t == QStringLiteral("商标/专利/海事行政案件")) {
        Text2->setText(QStringLiteral("100"));
        explainResult(kAdministrativeTab, t, fees::ExplainFixedFee(fees::FixedFee::AdministrativeTrademarkPatent));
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
        Text7->setText(QStringLiteral("50--500"));
        explainResult(kApplicationTab, t, fees::ExplainFixedFee(fees::FixedFee::ExecutionWithoutAmount));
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
        const double f = fees::PropertyCaseFee(x);
        Text8->setText(numberText(x));
        Text7->setText(numberText(fees::RoundHalfEven(f / 3)));
        explainResult(kApplicationTab, t, fees::ExplainPaymentOrder(typed));
    }
    if (t == QStringLiteral("申请公示催告")) {
        Text7->setText(QStringLiteral("100"));
        explainResult(kApplicationTab, t, fees::ExplainFixedFee(fees::FixedFee::PublicSummons));
    }
    if (t == QStringLiteral("申请撤销仲裁裁决或者认定仲裁协议效力")) {
        Text7->setText(QStringLiteral("400"));
        explainResult(kApplicationTab, t, fees::ExplainFixedFee(fees::FixedFee::ArbitralAward));
    }
    if (t == QStringLiteral("破产案件")) {
        // Half the property-case fee, at most 300,000 (tested before rounding).
        const double x = readAmount(Text8);
        const double f = fees::PropertyCaseFee(x);
        Text8->setText(numberText(x));
        Text7->setText(numberText(fees::RoundHalfEven(f / 2)));
        if (f / 2 > 300000)
            Text7->setText(QStringLiteral("300000"));
        explainResult(kApplicationTab, t, fees::ExplainBankruptcy(typed));
    }
}

void Form7::computeMaritime()
{
    // Per-application fees only: the amount box is neither read nor written.
    const QString t = Combo4->currentText();
    if (t == QStringLiteral("申请设立海事赔偿责任限制基金")) {
        Text13->setText(QStringLiteral("1000--10000"));
        explainResult(kMaritimeTab, t, fees::ExplainFixedFee(fees::FixedFee::MaritimeLiabilityFund));
    }
    if (t == QStringLiteral("申请海事强制令")) {
        Text13->setText(QStringLiteral("1000--5000"));
        explainResult(kMaritimeTab, t, fees::ExplainFixedFee(fees::FixedFee::MaritimeInjunction));
    }
    if (t == QStringLiteral("申请船舶优先权催告")) {
        Text13->setText(QStringLiteral("1000--5000"));
        explainResult(kMaritimeTab, t, fees::ExplainFixedFee(fees::FixedFee::MaritimeLienSummons));
    }
    if (t == QStringLiteral("申请海事债权登记")) {
        Text13->setText(QStringLiteral("1000"));
        explainResult(kMaritimeTab, t, fees::ExplainFixedFee(fees::FixedFee::MaritimeClaimRegistration));
    }
    if (t == QStringLiteral("申请共同海损理算")) {
        Text13->setText(QStringLiteral("1000"));
        explainResult(kMaritimeTab, t, fees::ExplainFixedFee(fees::FixedFee::MaritimeGeneralAverage));
    }
}
