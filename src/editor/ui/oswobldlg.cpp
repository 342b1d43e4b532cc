#include "editor/ui/oswobldlg.h"

#include "protocol/tablecalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    QString shown(double v)
    {
        return v < 0 ? QString() : QLocale(QLocale::Polish).toString(v, 'g', 15);
    }

    double typed(const QLineEdit* edit, double old)
    {
        const QString text = edit->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        if (text.isEmpty())
            return -1;
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? v : old;
    }

    const QStringList& assessments()
    {
        static const QStringList items { QStringLiteral("Nie badano"), QStringLiteral("Spełnia"),
            QStringLiteral("Nie spełnia") };
        return items;
    }
} // namespace

TOSWOblDlg::TOSWOblDlg(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("OSWOblDlg"));
    setWindowTitle(QStringLiteral("Oświetlenie - obliczenia"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    CircuitEdit = new QLineEdit(this);
    CircuitEdit->setObjectName(QStringLiteral("CircuitEdit"));
    form->addRow(QStringLiteral("Pomieszczenie:"), CircuitEdit);
    TypeCombo = new QComboBox(this);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    TypeCombo->addItems(OswTypeLongNames());
    QStringList quoted;
    for (const QString& s : OswTypeShortNames())
        quoted << QLatin1Char('"') + s + QLatin1Char('"');
    TypeCombo->setToolTip(quoted.join(QLatin1Char(';')));
    connect(TypeCombo, &QComboBox::currentIndexChanged, this, &TOSWOblDlg::TypeComboChange);
    form->addRow(QStringLiteral("Rodzaj oświetlenia:"), TypeCombo);
    layout->addLayout(form);

    auto* values = new QGroupBox(QStringLiteral("Wartości wymagane"), this);
    auto* grid = new QFormLayout(values);
    auto edit = [&](const QString& label, const char* name) {
        auto* e = new QLineEdit(values);
        e->setObjectName(QString::fromLatin1(name));
        grid->addRow(label, e);
        return e;
    };
    m_requiredEm = edit(QStringLiteral("Natężenie oświetlenia Em [lx]:"), "RequiredEmEdit");
    m_requiredUo = edit(QStringLiteral("Równomierność Uo:"), "RequiredUoEdit");
    m_requiredRatio = edit(QStringLiteral("Emax/Emin:"), "RequiredRatioEdit");
    m_requiredUgrl = edit(QStringLiteral("UGRL:"), "RequiredUgrlEdit");
    m_requiredRa = edit(QStringLiteral("Ra:"), "RequiredRaEdit");
    auto combo = [&](const QString& label, const char* name, const QStringList& items) {
        auto* c = new QComboBox(values);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        grid->addRow(label, c);
        return c;
    };
    OSW_UGRLCombo = combo(QStringLiteral("Ocena UGRL:"), "OSW_UGRLCombo", assessments());
    OSW_RaCombo = combo(QStringLiteral("Ocena Ra:"), "OSW_RaCombo", assessments());
    OSW_LumCombo = combo(QStringLiteral("Luminancja opraw:"), "OSW_LumCombo", assessments());
    OSW_TimeCombo = combo(QStringLiteral("Czas działania:"), "OSW_TimeCombo",
        { QStringLiteral("Nie badano"), QStringLiteral(">1h - spełnia"), QStringLiteral(">1h - nie spełnia"),
            QStringLiteral(">2h - spełnia"), QStringLiteral(">2h - nie spełnia"), QStringLiteral(">3h - spełnia"),
            QStringLiteral(">3h - nie spełnia") });
    OSW_Norma_KuEdit = new QDoubleSpinBox(values);
    OSW_Norma_KuEdit->setObjectName(QStringLiteral("OSW_Norma_KuEdit"));
    OSW_Norma_KuEdit->setRange(0, 1);
    OSW_Norma_KuEdit->setSingleStep(0.05);
    OSW_Norma_KuEdit->setDecimals(2);
    OSW_Norma_KuEdit->setValue(1.0);
    grid->addRow(QStringLiteral("Współczynnik utrzymania:"), OSW_Norma_KuEdit);
    m_measured = new QLineEdit(values);
    m_measured->setObjectName(QStringLiteral("MeasuredEdit"));
    m_measured->setReadOnly(true);
    grid->addRow(QStringLiteral("Obliczone z pomiarów:"), m_measured);
    layout->addWidget(values);

    AllMeasResultCheckBox = new QCheckBox(QStringLiteral("Wypełnij całą kolumnę Ew"), this);
    AllMeasResultCheckBox->setObjectName(QStringLiteral("AllMeasResultCheckBox"));
    layout->addWidget(AllMeasResultCheckBox);
    AddPointsCheckBox = new QCheckBox(QStringLiteral("Dodaj punkty pomiarowe"), this);
    AddPointsCheckBox->setObjectName(QStringLiteral("AddPointsCheckBox"));
    layout->addWidget(AddPointsCheckBox);
    PointsGroupBox = new QGroupBox(QStringLiteral("Punkty pomiarowe"), this);
    PointsGroupBox->setObjectName(QStringLiteral("PointsGroupBox"));
    auto* points = new QFormLayout(PointsGroupBox);
    PointCountEdit = new QSpinBox(PointsGroupBox);
    PointCountEdit->setObjectName(QStringLiteral("PointCountEdit"));
    PointCountEdit->setRange(0, 1000);
    PointCountEdit->setValue(5);
    points->addRow(QStringLiteral("Liczba punktów:"), PointCountEdit);
    PointNameCombo = new QComboBox(PointsGroupBox);
    PointNameCombo->setObjectName(QStringLiteral("PointNameCombo"));
    PointNameCombo->setEditable(true);
    PointNameCombo->addItems({ QStringLiteral("Punkt 1"), QStringLiteral("A 1"), QStringLiteral("B 1"),
        QStringLiteral("C 1"), QStringLiteral("D 1"), QStringLiteral("E 1"), QStringLiteral("F 1") });
    points->addRow(QStringLiteral("Nazwa:"), PointNameCombo);
    PointSymbolCombo = new QComboBox(PointsGroupBox);
    PointSymbolCombo->setObjectName(QStringLiteral("PointSymbolCombo"));
    PointSymbolCombo->setEditable(true);
    PointSymbolCombo->addItems({ QString(), QStringLiteral("P1"), QStringLiteral("A1"), QStringLiteral("B1"),
        QStringLiteral("C1"), QStringLiteral("D1"), QStringLiteral("E1"), QStringLiteral("F1") });
    points->addRow(QStringLiteral("Symbol:"), PointSymbolCombo);
    layout->addWidget(PointsGroupBox);
    connect(AddPointsCheckBox, &QCheckBox::toggled, PointsGroupBox, &QWidget::setEnabled);

    CalcProtCheckBox = new QCheckBox(QStringLiteral("Po zamknięciu przelicz automatycznie"), this);
    CalcProtCheckBox->setObjectName(QStringLiteral("CalcProtCheckBox"));
    CalcProtCheckBox->setChecked(true);
    layout->addWidget(CalcProtCheckBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    TypeComboChange();
}

void TOSWOblDlg::TypeComboChange()
{
    // A description line has no points.
    const bool lighting = TypeCombo->currentIndex() > 0;
    AddPointsCheckBox->setVisible(lighting);
    PointsGroupBox->setVisible(lighting);
}

void TOSWOblDlg::ShowValues()
{
    m_requiredEm->setText(shown(RequiredEm));
    m_requiredUo->setText(shown(RequiredUo));
    m_requiredRatio->setText(shown(RequiredRatio));
    m_requiredUgrl->setText(shown(RequiredUgrl));
    m_requiredRa->setText(shown(RequiredRa));
    QStringList measured;
    if (MeasuredEm >= 0)
        measured << QStringLiteral("Eśr = ") + shown(MeasuredEm);
    if (MeasuredUo >= 0)
        measured << QStringLiteral("Uo = ") + shown(MeasuredUo);
    if (MeasuredRatio >= 0)
        measured << QStringLiteral("Emax/Emin = ") + shown(MeasuredRatio);
    m_measured->setText(measured.join(QStringLiteral(", ")));
    PointsGroupBox->setEnabled(AddPointsCheckBox->isChecked());
    TypeComboChange();
}

void TOSWOblDlg::ReadValues()
{
    RequiredEm = typed(m_requiredEm, RequiredEm);
    RequiredUo = typed(m_requiredUo, RequiredUo);
    RequiredRatio = typed(m_requiredRatio, RequiredRatio);
    RequiredUgrl = typed(m_requiredUgrl, RequiredUgrl);
    RequiredRa = typed(m_requiredRa, RequiredRa);
}

void TOSWOblDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowValues();
    CircuitEdit->setFocus();
    CircuitEdit->selectAll();
}

void TOSWOblDlg::done(int result)
{
    if (result == QDialog::Accepted)
        ReadValues();
    QDialog::done(result);
}

} // namespace vorlix
