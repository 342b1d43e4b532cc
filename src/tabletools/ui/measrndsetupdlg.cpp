#include "tabletools/ui/measrndsetupdlg.h"

#include "base/decimaltext.h"
#include "base/prompt.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    QGroupBox* group(QWidget* parent, const QString& caption, const QString& text, const char* name)
    {
        auto* box = new QGroupBox(caption, parent);
        box->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(box);
        auto* label = new QLabel(text, box);
        label->setWordWrap(true);
        layout->addWidget(label);
        return box;
    }

    QString numberText(double value)
    {
        return TypedNumberText(value);
    }

    double numberOr(const QString& text, double fallback)
    {
        return ReadTypedNumber(text).value_or(fallback);
    }
} // namespace

TMeasRndSetupDlg::TMeasRndSetupDlg(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("MeasRndSetupDlg"));
    setWindowTitle(tr("Ustaw parametry dla wartości losowych"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    QGroupBox* base = group(this, tr("Wartość bazowa "),
        tr("Wartość bazowa określa poziom wokół którego będą generowane wartości losowe."), "GroupBox1");
    RndValueLMDEdit = new QLineEdit(base);
    RndValueLMDEdit->setObjectName(QStringLiteral("RndValueLMDEdit"));
    base->layout()->addWidget(RndValueLMDEdit);
    UseFirstColValueCheckBox
        = new QCheckBox(tr("Wykorzystaj wartość w pierwszej kolumnie jako wartość bazową"), base);
    UseFirstColValueCheckBox->setObjectName(QStringLiteral("UseFirstColValueCheckBox"));
    base->layout()->addWidget(UseFirstColValueCheckBox);
    layout->addWidget(base);

    QGroupBox* percent = group(this, tr("Zakres procentowy"),
        tr("Zakres procentowy wyraża o ile procent maksymalnie wygenerowana wartość może być większa lub "
           "mniejsza od wartości bazowej."),
        "GroupBox2");
    RndPercentLMDEdit = new QLineEdit(percent);
    RndPercentLMDEdit->setObjectName(QStringLiteral("RndPercentLMDEdit"));
    percent->layout()->addWidget(RndPercentLMDEdit);
    layout->addWidget(percent);

    QGroupBox* decimals = group(this, tr("Liczba miejsc dziesiętnych"),
        tr("Liczba miejsc dziesiętnych określa liczbę miejsc po przecinku wartości generowanych."), "GroupBox3");
    DecPlaceLMDSpinEdit = new QSpinBox(decimals);
    DecPlaceLMDSpinEdit->setObjectName(QStringLiteral("DecPlaceLMDSpinEdit"));
    DecPlaceLMDSpinEdit->setRange(0, 10);
    decimals->layout()->addWidget(DecPlaceLMDSpinEdit);
    layout->addWidget(decimals);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // A value that is no number is refused, not taken as the default.
        for (QLineEdit* edit : { RndValueLMDEdit, RndPercentLMDEdit })
            if (!edit->text().trimmed().isEmpty() && !ReadTypedNumber(edit->text())) {
                Prompt::current().warning(NotANumberText(edit->text()));
                edit->setFocus();
                edit->selectAll();
                return;
            }
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(440, sizeHint().height());
}

void TMeasRndSetupDlg::Load(const TSettings& settings)
{
    RndValueLMDEdit->setText(numberText(settings.RandValueValue));
    RndPercentLMDEdit->setText(numberText(settings.RandValuePercent));
    DecPlaceLMDSpinEdit->setValue(settings.RandValueDecimals);
    UseFirstColValueCheckBox->setChecked(settings.UseFirstColValue);
}

void TMeasRndSetupDlg::Store(TSettings& settings) const
{
    settings.RandValueValue = numberOr(RndValueLMDEdit->text(), 100.0);
    settings.RandValuePercent = numberOr(RndPercentLMDEdit->text(), 0.0);
    settings.RandValueDecimals = DecPlaceLMDSpinEdit->value();
    settings.UseFirstColValue = UseFirstColValueCheckBox->isChecked();
}

bool TMeasRndSetupDlg::Edit(TSettings& settings)
{
    Load(settings);
    if (exec() != QDialog::Accepted)
        return false;
    Store(settings);
    return true;
}

} // namespace vorlix
