/*
 * Edits the lighting data of one room: its name, lighting type, required values, assessments and
 * the number of points to add. The caller sets the members before showing the dialog and reads
 * them afterwards; no line of the protocol is written here. FormShow moves the catalogue lists to
 * the stored requirement, then TypeComboChange reads the raw values with ReadNormValues, and
 * FindValuesClick derives the final ones and displays them. That order matters, since
 * ReadNormValues zeroes most of the required members first. If the stored requirement is no longer
 * in the catalogue, a snapshot in m_missingNorm replaces both steps for the types that need a
 * record.
 */
#include "editor/ui/oswobldlg.h"

#include "base/ui/scrollablepage.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/ui/numberedit.h"
#include "catalogues/lightnorms.h"
#include "database/database.h"
#include "editor/ui/editorservices.h"
#include "protocol/tablecalc.h"
#include "shell/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{

    // "p=1,62 [m], 62 x 13": the mesh with two decimals in the language's notation.
    QString meshText(const OswGrid& grid)
    {
        return QStringLiteral("p=%1 [m], %2 x %3")
            .arg(DisplayLocale().toString(grid.mesh, 'f', 2))
            .arg(grid.alongP)
            .arg(grid.alongQ);
    }

    // Built on each call: the texts follow the language in force.
    QStringList assessments()
    {
        // The position in this list is the value in use: the UGRL, Ra and luminance defaults in
        // the settings are indexes into it, so the order has to stay.
        return { QCoreApplication::translate("vorlix::TOSWOblDlg", "Nie badano"),
            QCoreApplication::translate("vorlix::TOSWOblDlg", "Spełnia"),
            QCoreApplication::translate("vorlix::TOSWOblDlg", "Nie spełnia") };
    }

    // One decimal and a range of 0 to 100 apply to values set by code as well: a room length of
    // 6.28 becomes 6.3, and 120 becomes 100.
    QDoubleSpinBox* dimension(QWidget* parent, const char* name, double step)
    {
        auto* edit = new TNumberSpinBox(parent);
        edit->setObjectName(QLatin1String(name));
        edit->setRange(0, 100);
        edit->setDecimals(1);
        edit->setSingleStep(step);
        return edit;
    }

    // A missing column and a null both give 0, which the callers treat as no requirement or no id.
    double fieldOr0(const DataSet& ds, const char* name)
    {
        const Field* f = ds.FindField(QLatin1String(name));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    }

    QString textOf(const DataSet& ds, const char* name)
    {
        const Field* f = ds.FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    }

} // namespace

// dataProt may be null; the catalogue is then left out and the norm button stays disabled. The
// buttons sit outside the scrolled body, so OK and Cancel remain in view on a small screen.
TOSWOblDlg::TOSWOblDlg(QWidget* owner, TDataProt* dataProt)
    : QDialog(owner)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("OSWOblDlg"));
    setWindowTitle(tr("Oświetlenie - obliczenia"));
    // Everything above the buttons scrolls on a small screen.
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("OSWOblBody"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* description = new QGroupBox(tr("Opis"), this);
    auto* form = new QFormLayout(description);
    CircuitEdit = new QLineEdit(description);
    CircuitEdit->setObjectName(QStringLiteral("CircuitEdit"));
    form->addRow(tr("Nazwa pomieszczenia"), CircuitEdit);
    TypeCombo = new QComboBox(description);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    TypeCombo->addItems(OswTypeLongNames());
    TypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TypeCombo->setMinimumContentsLength(20);
    // The tooltip lists the short names in the order of the long ones, each in quotes and
    // separated by semicolons.
    QStringList quoted;
    for (const QString& s : OswTypeShortNames())
        quoted << QLatin1Char('"') + s + QLatin1Char('"');
    TypeCombo->setToolTip(quoted.join(QLatin1Char(';')));
    form->addRow(tr("Rodzaj oświetlenia"), TypeCombo);
    auto* normRow = new QHBoxLayout;
    OswNormMemo = new QPlainTextEdit(description);
    OswNormMemo->setObjectName(QStringLiteral("OswNormMemo"));
    OswNormMemo->setReadOnly(true);
    OswNormMemo->setFixedHeight(3 * fontMetrics().lineSpacing() + 12);
    OswNormButton = new QPushButton(tr("Norma..."), description);
    OswNormButton->setObjectName(QStringLiteral("OswNormButton"));
    normRow->addWidget(OswNormMemo, 1);
    normRow->addSpacing(5);
    normRow->addWidget(OswNormButton, 0, Qt::AlignTop);
    form->addRow(normRow);
    NormMissingLabel = new QLabel(
        tr("Nie znaleziono zapisanego wymagania w katalogu norm: pokazano wartości zapisane w protokole."), description);
    NormMissingLabel->setObjectName(QStringLiteral("NormMissingLabel"));
    NormMissingLabel->setWordWrap(true);
    NormMissingLabel->setVisible(false);
    form->addRow(NormMissingLabel);
    layout->addWidget(description);

    auto* values = new QGroupBox(tr("Wartości wymagane i zmierzone"), this);
    auto* grid = new QGridLayout(values);
    grid->addWidget(new QLabel(tr("Wymagane"), values), 0, 1);
    grid->addWidget(new QLabel(tr("Zmierzone"), values), 0, 2);
    grid->addWidget(new QLabel(tr("Ocena"), values), 0, 3);
    int row = 1;
    auto edit = [&](const char* name, bool readOnly) {
        auto* e = new QLineEdit(values);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(readOnly);
        return e;
    };
    // A long entry gives way on a narrow screen: the lists never make the dialog scroll sideways.
    auto narrow = [](QComboBox* c) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
        return c;
    };
    auto combo = [&](const char* name, const QStringList& items) {
        auto* c = narrow(new QComboBox(values));
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        return c;
    };
    // Adds one row to the grid and records its label and widgets in rowWidgets, so that
    // TypeComboChange can show or hide the row as a whole. A null widget leaves its cell empty,
    // and the shared row counter moves on with each call.
    auto addRow = [&](QList<QWidget*>& rowWidgets, const QString& caption, QWidget* required, QWidget* measured,
                      QWidget* assessment) {
        auto* label = new QLabel(caption, values);
        rowWidgets << label;
        grid->addWidget(label, row, 0);
        for (auto [w, c] : { std::pair { required, 1 }, std::pair { measured, 2 }, std::pair { assessment, 3 } })
            if (w) {
                grid->addWidget(w, row, c);
                rowWidgets << w;
            }
        ++row;
    };
    OSW_Norma_EmEdit = edit("OSW_Norma_EmEdit", false);
    OSW_EmEdit = edit("OSW_EmEdit", true);
    addRow(m_emRow, tr("Natężenie oświetlenia:"), OSW_Norma_EmEdit, OSW_EmEdit, nullptr);
    OSW_Norma_KuEdit = new TNumberSpinBox(values);
    OSW_Norma_KuEdit->setObjectName(QStringLiteral("OSW_Norma_KuEdit"));
    OSW_Norma_KuEdit->setRange(0, 1);
    OSW_Norma_KuEdit->setSingleStep(0.05);
    OSW_Norma_KuEdit->setDecimals(2);
    OSW_Norma_KuEdit->setValue(1.0);
    OSW_KuEdit = edit("OSW_KuEdit", true);
    addRow(m_kuRow, tr("Współczynnik utrzymania:"), OSW_Norma_KuEdit, OSW_KuEdit, nullptr);
    OSW_Norma_UGRLEdit = edit("OSW_Norma_UGRLEdit", true);
    OSW_UGRLCombo = combo("OSW_UGRLCombo", assessments());
    addRow(m_ugrlRow, tr("Ujednolicona ocena olśnienia UGRL:"), OSW_Norma_UGRLEdit, nullptr, OSW_UGRLCombo);
    OSW_Norma_RaEdit = edit("OSW_Norma_RaEdit", true);
    OSW_RaCombo = combo("OSW_RaCombo", assessments());
    addRow(m_raRow, tr("Wskaźnik oddawania barw:"), OSW_Norma_RaEdit, nullptr, OSW_RaCombo);
    OSW_Norma_UyEdit = edit("OSW_Norma_UyEdit", true);
    OSW_UyEdit = edit("OSW_UyEdit", true);
    addRow(m_uoRow, tr("Równomierność oświetlenia:"), OSW_Norma_UyEdit, OSW_UyEdit, nullptr);
    OSW_Norma_EmaxEdit = edit("OSW_Norma_EmaxEdit", true);
    OSW_EmaxEdit = edit("OSW_EmaxEdit", true);
    addRow(m_ratioRow, tr("Stosunek Emax/Emin"), OSW_Norma_EmaxEdit, OSW_EmaxEdit, nullptr);
    // After entry 0 the entries run in pairs, met before not met, for each duration.
    // OswTimeDefault is an index into this list: 3 selects the entry for more than 2 hours that is
    // met.
    OSW_TimeCombo = combo("OSW_TimeCombo",
        { tr("Nie badano"), tr(">1h - spełnia"), tr(">1h - nie spełnia"), tr(">2h - spełnia"),
            tr(">2h - nie spełnia"), tr(">3h - spełnia"), tr(">3h - nie spełnia") });
    // The operating time has no required value: the edit only labels the list.
    addRow(m_timeRow, tr("Czas działania"), edit("OSW_Norma_TimeEdit", true), nullptr, OSW_TimeCombo);
    OSW_LumCombo = combo("OSW_LumCombo", assessments());
    addRow(m_lumRow, tr("Luminancja oprawy oświetleniowej"), nullptr, nullptr, OSW_LumCombo);
    grid->setColumnStretch(3, 1);
    layout->addWidget(values);

    PointsGroupBox = new QGroupBox(tr("Dodawanie nowych punktów pomiarowych"), this);
    PointsGroupBox->setObjectName(QStringLiteral("PointsGroupBox"));
    auto* points = new QGridLayout(PointsGroupBox);
    AddPointsCheckBox = new QCheckBox(tr("Dodaj punkty pomiarowe"), PointsGroupBox);
    AddPointsCheckBox->setObjectName(QStringLiteral("AddPointsCheckBox"));
    points->addWidget(AddPointsCheckBox, 0, 0, 1, 2);
    AllMeasResultCheckBox = new QCheckBox(tr("Wypełnij całą kolumnę Ew"), PointsGroupBox);
    AllMeasResultCheckBox->setObjectName(QStringLiteral("AllMeasResultCheckBox"));
    points->addWidget(AllMeasResultCheckBox, 0, 2, 1, 2);
    PointsLabeledEdit = new QSpinBox(PointsGroupBox);
    PointsLabeledEdit->setObjectName(QStringLiteral("PointsLabeledEdit"));
    PointsLabeledEdit->setRange(0, 1000);
    PointsLabeledEdit->setValue(5);
    PointsSymbolEdit = new QComboBox(PointsGroupBox);
    PointsSymbolEdit->setObjectName(QStringLiteral("PointsSymbolEdit"));
    PointsSymbolEdit->setEditable(true);
    PointsSymbolEdit->addItems({ QString(), QStringLiteral("P1"), QStringLiteral("A1"), QStringLiteral("B1"),
        QStringLiteral("C1"), QStringLiteral("D1"), QStringLiteral("E1"), QStringLiteral("F1") });
    PointsCircuitEdit = new QComboBox(PointsGroupBox);
    PointsCircuitEdit->setObjectName(QStringLiteral("PointsCircuitEdit"));
    PointsCircuitEdit->setEditable(true);
    PointsCircuitEdit->addItems({ tr("Punkt 1"), QStringLiteral("A 1"), QStringLiteral("B 1"),
        QStringLiteral("C 1"), QStringLiteral("D 1"), QStringLiteral("E 1"), QStringLiteral("F 1") });
    points->addWidget(new QLabel(tr("Liczba punktów:"), PointsGroupBox), 1, 0);
    points->addWidget(PointsLabeledEdit, 1, 1);
    points->addWidget(new QLabel(tr("Symbol"), PointsGroupBox), 1, 2);
    points->addWidget(PointsSymbolEdit, 1, 3);
    points->addWidget(new QLabel(tr("Obwód"), PointsGroupBox), 2, 2);
    points->addWidget(PointsCircuitEdit, 2, 3);
    points->setColumnStretch(3, 1);
    layout->addWidget(PointsGroupBox);
    // Connected after the initial value of 5 is set, so building the dialog does not tick the box.
    // Later a change to a count above 0 ticks it and a change to 0 unticks it.
    connect(PointsLabeledEdit, &QSpinBox::valueChanged, this,
        [this](int count) { AddPointsCheckBox->setChecked(count > 0); });

    layout->addWidget(BuildCalculator());

    CalcProtCheckBox = new QCheckBox(tr("Po zamknięciu przelicz automatycznie"), this);
    CalcProtCheckBox->setObjectName(QStringLiteral("CalcProtCheckBox"));
    CalcProtCheckBox->setChecked(true);
    layout->addWidget(CalcProtCheckBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ScrollablePage(body), 1);
    outer->addWidget(buttons);

    AddPointsCheckBox->setChecked(false);
    // Connected last because the handler reaches into the calculator panel and the rows built
    // above; filling the list earlier already changed its index.
    connect(TypeCombo, &QComboBox::currentIndexChanged, this, &TOSWOblDlg::TypeComboChange);
    connect(OswNormButton, &QPushButton::clicked, this, &TOSWOblDlg::OswNormButtonClick);
    // Checked once, here: a chooser registered after the dialog is built does not enable the
    // button.
    OswNormButton->setEnabled(m_dataProt && EditorServices::current().ChooseLightingRequirement);
}

// Catches double clicks in the caption strip of the calculator alone, judged by height: with a
// font 16 pixels high, a click at y up to 20 folds the panel and is consumed. Everything else goes
// on to the base class.
bool TOSWOblDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CalculatorPointsPanel && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->position().y() <= CalculatorPointsPanel->fontMetrics().height() + 4) {
            CalculatorPointsPanelDblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The group box with its caption stays visible, so there is still something to double-click to
// unfold the pages; adjustSize then fits the dialog to the new content.
void TOSWOblDlg::CalculatorPointsPanelDblClick()
{
    PageControlGrid->setVisible(!PageControlGrid->isVisible());
    adjustSize();
}

// Creates the panel and its two pages and returns it for the caller to place in the layout. The
// recommended count must remain tab 0 and the minimum count tab 1, as the tab handler below and
// done tell them apart by index.
QWidget* TOSWOblDlg::BuildCalculator()
{
    CalculatorPointsPanel = new QGroupBox(tr("Kalkulator"), this);
    CalculatorPointsPanel->setObjectName(QStringLiteral("CalculatorPointsPanel"));
    auto* layout = new QVBoxLayout(CalculatorPointsPanel);
    PageControlGrid = new QTabWidget(CalculatorPointsPanel);
    PageControlGrid->setObjectName(QStringLiteral("PageControlGrid"));
    layout->addWidget(PageControlGrid);
    // A double click on the caption folds the calculator away or back.
    CalculatorPointsPanel->installEventFilter(this);

    auto* recommended = new QWidget(PageControlGrid);
    auto* rec = new QGridLayout(recommended);
    RecP = dimension(recommended, "OSW_PN_PEdit", 1);
    RecQ = dimension(recommended, "OSW_PN_QEdit", 1);
    rec->addWidget(new QLabel(QStringLiteral("P [m]"), recommended), 0, 0);
    rec->addWidget(RecP, 0, 1);
    rec->addWidget(new QLabel(QStringLiteral("Q [m]"), recommended), 0, 2);
    rec->addWidget(RecQ, 0, 3);
    RecGridLabel = new QLabel(meshText({}), recommended);
    RecGridLabel->setObjectName(QStringLiteral("RecGridLabel"));
    RecGridLabel->setToolTip(tr("p - maksymalny wymiar oczka, ilość punktów siatki długość x szerokość"));
    rec->addWidget(RecGridLabel, 1, 0, 1, 2);
    RecResultLabel = new QLabel(tr("Zalecana liczba punktów = 0"), recommended);
    rec->addWidget(RecResultLabel, 1, 2, 1, 2);
    auto* recButton = new QPushButton(tr("&Oblicz i zastosuj"), recommended);
    recButton->setObjectName(QStringLiteral("CalcPNButton"));
    rec->addWidget(recButton, 0, 4, 2, 1);
    PageControlGrid->addTab(recommended, tr("Liczba zalecana"));

    auto* minimum = new QWidget(PageControlGrid);
    auto* min = new QGridLayout(minimum);
    MinP = dimension(minimum, "OSW_PEdit", 1);
    MinQ = dimension(minimum, "OSW_QEdit", 1);
    MinHm = dimension(minimum, "OSW_HmEdit", 0.5);
    min->addWidget(new QLabel(QStringLiteral("P [m]"), minimum), 0, 0);
    min->addWidget(MinP, 0, 1);
    min->addWidget(new QLabel(QStringLiteral("Q [m]"), minimum), 0, 2);
    min->addWidget(MinQ, 0, 3);
    min->addWidget(new QLabel(tr("Hm [m]"), minimum), 0, 4);
    min->addWidget(MinHm, 0, 5);
    MinResultLabel = new QLabel(minimum);
    MinResultLabel->setObjectName(QStringLiteral("MinResultLabel"));
    min->addWidget(MinResultLabel, 1, 0, 1, 6);
    auto* minButton = new QPushButton(tr("&Oblicz i zastosuj"), minimum);
    minButton->setObjectName(QStringLiteral("CalcButton"));
    min->addWidget(minButton, 0, 6, 2, 1);
    PageControlGrid->addTab(minimum, tr("Liczba minimalna"));

    // valueChanged also fires for setValue, so the results follow when FormShow or a change of tab
    // fills the fields.
    for (QDoubleSpinBox* e : { MinP, MinQ, MinHm })
        connect(e, &QDoubleSpinBox::valueChanged, this, &TOSWOblDlg::UpdateMinimum);
    for (QDoubleSpinBox* e : { RecP, RecQ })
        connect(e, &QDoubleSpinBox::valueChanged, this, &TOSWOblDlg::UpdateRecommended);
    connect(minButton, &QPushButton::clicked, this, &TOSWOblDlg::CalcButtonClick);
    connect(recButton, &QPushButton::clicked, this, &TOSWOblDlg::CalcPNButtonClick);
    // Both pages show the same room.
    connect(PageControlGrid, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0) {
            RecP->setValue(MinP->value());
            RecQ->setValue(MinQ->value());
        } else {
            MinP->setValue(RecP->value());
            MinQ->setValue(RecQ->value());
        }
    });
    // Fills the result label, which starts without text, unlike the labels of the other page.
    UpdateMinimum();
    return CalculatorPointsPanel;
}

// MinimumPointCount returns the count and puts the room index into RoomIndex. By the formula in
// the label, a room of 6 x 4 m with Hm 2 gives w = 24 / (2 * 10) = 1.2.
void TOSWOblDlg::UpdateMinimum()
{
    const int count = MinimumPointCount(MinP->value(), MinQ->value(), MinHm->value(), &RoomIndex);
    MinResultLabel->setText(
        tr("w = (P * Q) / Hm(P+Q) = %1     Minimlna liczba punktów = %2").arg(DisplayNumberText(RoomIndex)).arg(count));
}

void TOSWOblDlg::UpdateRecommended()
{
    OswGrid grid;
    const int count = RecommendedPointCount(RecP->value(), RecQ->value(), &grid);
    // A count of 0 brings no mesh worth showing, so the label keeps the previous one.
    if (count > 0)
        RecGridLabel->setText(meshText(grid));
    RecResultLabel->setText(tr("Zalecana liczba punktów = %1").arg(count));
}

// The box is ticked here as well as by the spin box signal, because setValue emits nothing when
// the count is unchanged: with 5 in the field, the box unticked and a result of 5, it would stay
// unticked. Results above 1000 are cut to the range of the field.
void TOSWOblDlg::ApplyPointCount(int count)
{
    PointsLabeledEdit->setValue(count);
    if (count > 0)
        AddPointsCheckBox->setChecked(true);
}

// Counts again from the fields instead of parsing the label, and leaves RoomIndex as UpdateMinimum
// set it.
void TOSWOblDlg::CalcButtonClick()
{
    ApplyPointCount(MinimumPointCount(MinP->value(), MinQ->value(), MinHm->value()));
}

void TOSWOblDlg::CalcPNButtonClick()
{
    ApplyPointCount(RecommendedPointCount(RecP->value(), RecQ->value()));
}

// Rebuilds the dialog for the chosen type: reads the raw requirement, shows the rows that apply,
// presets unanswered lists and derives the values. Types 1 to 4 are the interior ones with the
// full set of rows and the calculator; type 0 shows none of the value rows that depend on the
// type.
void TOSWOblDlg::TypeComboChange()
{
    const int type = TypeCombo->currentIndex();
    PointsGroupBox->setVisible(true);
    CalculatorPointsPanel->setVisible(false);
    // m_keptE has text only while FormShow runs, so a change of type by the user empties the
    // field. This must come before FindValuesClick, which passes the field's text on to the
    // derivation.
    OSW_Norma_EmEdit->setText(m_keptE);
    ReadNormValues();
    if (type >= 0 && type <= 10) {
        const bool interior = type >= 1 && type <= 4;
        auto show = [](const QList<QWidget*>& widgets, bool on) {
            for (QWidget* w : widgets)
                w->setVisible(on);
        };
        OswNormButton->setVisible(interior || type == 9);
        OswNormMemo->setVisible(type != 0);
        show(m_emRow, type != 0);
        show(m_kuRow, interior);
        show(m_ugrlRow, interior);
        show(m_lumRow, interior);
        show(m_uoRow, interior);
        // Example: type 5 shows the operating time but neither colour rendering nor the Emax/Emin
        // ratio, while type 6 shows all three.
        show(m_raRow, interior || (type >= 6 && type <= 9));
        show(m_timeRow, type >= 5 && type <= 9);
        show(m_ratioRow, type >= 6 && type <= 9);
        PointsGroupBox->setVisible(type != 0);
        CalculatorPointsPanel->setVisible(interior);
        // The emergency types 5-8 take a typed illuminance; the others the derived one.
        OSW_Norma_EmEdit->setReadOnly(!(type >= 5 && type <= 8));
        OSW_Norma_EmEdit->setEnabled(type >= 5 && type <= 8);
        // Type 10 keeps the window colour on its disabled edit; the others grey out.
        QPalette palette = OSW_Norma_EmEdit->style()->standardPalette();
        if (type == 10)
            palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
        OSW_Norma_EmEdit->setPalette(palette);
        AllMeasResultCheckBox->setChecked(type >= 6);
        // Emptying these lists on type 0 lets the defaults from the settings apply when another
        // type is chosen next.
        if (type == 0)
            for (QComboBox* c : { OSW_UGRLCombo, OSW_LumCombo, OSW_RaCombo })
                c->setCurrentIndex(-1);
        // Fills a list only when nothing is chosen, so an answer already given is kept. The
        // setting is limited to the entries there are: 7 in a list of three selects entry 2, and
        // -1 selects entry 0.
        auto preset = [](QComboBox* c, int value) {
            if (c->currentIndex() < 0)
                c->setCurrentIndex(qBound(0, value, c->count() - 1));
        };
        // Settings may be null, in which case entry 0 is the default.
        auto setting = [this](int TSettings::*value) { return Settings ? Settings->*value : 0; };
        if (interior) {
            preset(OSW_UGRLCombo, setting(&TSettings::OswUgrlDefault));
            preset(OSW_RaCombo, setting(&TSettings::OswRaDefault));
            preset(OSW_LumCombo, setting(&TSettings::OswLumDefault));
        } else if (type >= 5 && type <= 9) {
            // Type 5 has no colour rendering row, so its list is left alone.
            if (type != 5)
                preset(OSW_RaCombo, setting(&TSettings::OswRaDefault));
            preset(OSW_TimeCombo, setting(&TSettings::OswTimeDefault));
        }
    }
    // Must follow ReadNormValues, whose raw values are the starting point of the derivation.
    FindValuesClick();
    // A type with wider fields makes the dialog as wide as they need, within the screen;
    // more of them scroll.
    const int room = screen() ? screen()->availableGeometry().width() : width();
    // The width does not shrink to the hint, but the screen limits it: a dialog 600 wide that
    // needs 750 on a screen of 700 becomes 700. The height is left as it is.
    resize(std::min(std::max(width(), sizeHint().width()), room), height());
}

// Takes the raw requirement from the record osw_sql stands on, so whoever calls this has to place
// that list first. Types 1 to 4 and 9 read values and ids; 5 to 8 and 10 get just the emergency
// norm text, with values and ids left at 0. The Emax/Emin ratio is not touched here, because
// FindValuesClick sets it.
void TOSWOblDlg::ReadNormValues()
{
    RequiredE = NormE = RequiredUGRL = RequiredRa = RequiredUo = 0;
    GroupId = ValuesId = 0;
    NormText.clear();
    const int type = TypeCombo->currentIndex();
    if (KeepsStoredNorm()) {
        const Stored& kept = *m_missingNorm;
        // SetRequirements overwrites the ratio too, so it is saved around the call to keep this
        // branch in line with the others.
        const double ratio = RequiredEmaxEmin;
        SetRequirements(kept.requirements);
        RequiredEmaxEmin = ratio;
        GroupId = kept.groupId;
        ValuesId = kept.valuesId;
        NormText = kept.normText;
        return;
    }
    if (type <= 0 || !m_dataProt || !m_dataProt->osw_sql->Active())
        return;
    const DataSet& list = *m_dataProt->osw_sql;
    try {
        if ((type >= 1 && type <= 4) || type == 9) {
            if (list.IsEmpty())
                return;
            RequiredE = NormE = fieldOr0(list, "value_E");
            RequiredUGRL = fieldOr0(list, "value_UGRL");
            RequiredRa = fieldOr0(list, "value_RA");
            RequiredUo = fieldOr0(list, "value_UY");
            GroupId = int(fieldOr0(list, "osw_groups_id"));
            ValuesId = int(fieldOr0(list, "osw_values_id"));
            const DataSet& norms = *m_dataProt->osw_norms_sql;
            const QString norm = norms.Active() && !norms.IsEmpty() ? textOf(norms, "reference") : QString();
            // Joins norm, group and value entry: reference N, group 5 Biura and entry 5.1
            // Kopiowanie give "N, 5 Biura, 5.1 Kopiowanie".
            NormText = norm + QStringLiteral(", ") + textOf(list, "osw_groups_reference") + QLatin1Char(' ')
                + textOf(list, "osw_groups_description") + QStringLiteral(", ") + textOf(list, "osw_values_reference")
                + QLatin1Char(' ') + textOf(list, "osw_values_description");
            // Type 9 keeps the values and ids of the record but replaces the text just built.
            if (type == 9)
                NormText = OswEmergencyNormText();
        } else {
            NormText = OswEmergencyNormText();
        }
    } catch (const DataSetError&) {
        // An error may strike halfway through the fields, so everything goes back to zero and no
        // mix of read and unread values is shown.
        RequiredE = NormE = RequiredUGRL = RequiredRa = RequiredUo = 0;
        GroupId = ValuesId = 0;
        NormText.clear();
    }
}

// Finds the norm a group belongs to and the edition that guides the derivation. Without a group id
// the previous NormId and NormEdition stay, as happens for the emergency types 5 to 8, whose
// GroupId is 0.
void TOSWOblDlg::DetectNormEdition(int groupId)
{
    if (groupId <= 0 || !m_dataProt)
        return;
    const OswGroupNorm norm = FindNormOfGroup(m_dataProt->Connection(), groupId);
    NormId = norm.normId;
    NormEdition = OswNormEdition(norm.reference);
}

// The answer depends on the current type as well as on the snapshot: switching from type 2 to 5
// uses the emergency rules, and switching back to 2 brings the stored values up again.
bool TOSWOblDlg::KeepsStoredNorm() const
{
    const int type = TypeCombo->currentIndex();
    return m_missingNorm && ((type >= 1 && type <= 4) || type == 9);
}

// Derives the final requirements from the raw ones, the type, the norm edition and the text in the
// illuminance field. Typing in that field triggers nothing by itself; done calls this on OK, and
// that is when a typed value is taken over.
void TOSWOblDlg::FindValuesClick()
{
    // Without its record there is nothing to derive from: the stored values stand.
    if (KeepsStoredNorm()) {
        RequiredEmaxEmin = m_missingNorm->requirements.RequiredEmaxEmin;
        ShowRequired();
        return;
    }
    // Each derivation starts from a ratio of 40, so a result of an earlier type does not carry
    // over.
    RequiredEmaxEmin = 40;
    DetectNormEdition(GroupId);
    // The initialisers go by position, so they must match the member order of OswRequirements;
    // FormShow builds its snapshot the same way.
    OswRequirements r { RequiredE, NormE, RequiredUGRL, RequiredRa, RequiredUo, RequiredEmaxEmin };
    DeriveRequirements(TypeCombo->currentIndex(), NormEdition, OSW_Norma_EmEdit->text(), DisplayLocale(), r);
    SetRequirements(r);
    ShowRequired();
}

// Sets the six numbers only; GroupId, ValuesId and NormText have to be set separately, as
// ReadNormValues does for a kept requirement.
void TOSWOblDlg::SetRequirements(const OswRequirements& r)
{
    RequiredE = r.RequiredE;
    NormE = r.NormE;
    RequiredUGRL = r.RequiredUGRL;
    RequiredRa = r.RequiredRa;
    RequiredUo = r.RequiredUo;
    RequiredEmaxEmin = r.RequiredEmaxEmin;
}

void TOSWOblDlg::ShowRequired()
{
    // Also replaces the user's typed text with the derived value in display notation.
    OSW_Norma_EmEdit->setText(DisplayNumberText(RequiredE));
    OSW_Norma_UGRLEdit->setText(DisplayNumberText(RequiredUGRL));
    OSW_Norma_RaEdit->setText(DisplayNumberText(RequiredRa));
    OSW_Norma_UyEdit->setText(DisplayNumberText(RequiredUo));
    OSW_Norma_EmaxEdit->setText(DisplayNumberText(RequiredEmaxEmin));
    OswNormMemo->setPlainText(NormText);
    // Brings the start of a long norm text into view, as the memo is only about three lines high.
    OswNormMemo->moveCursor(QTextCursor::Start);
    NormMissingLabel->setVisible(KeepsStoredNorm());
}

// Moves the norm list and the requirement list to the stored records, which ReadNormValues then
// reads as the current ones. Returns true only if the record of ValuesId was really reached,
// confirmed by reading its id again; a missing id, a closed list or a data set error gives false.
bool TOSWOblDlg::LocateNormRecords()
{
    if (!m_dataProt)
        return false;
    try {
        if (NormId > 0 && m_dataProt->osw_norms_sql->Active())
            m_dataProt->osw_norms_sql->Locate(QStringLiteral("id"), NormId);
        const DataSet& list = *m_dataProt->osw_sql;
        if (NormId >= 1 && ValuesId >= 1 && list.Active())
            return m_dataProt->osw_sql->Locate(QStringLiteral("osw_values_id"), ValuesId)
                && int(fieldOr0(list, "osw_values_id")) == ValuesId;
    } catch (const DataSetError&) {
    }
    return false;
}

// Expects the room, measured and required members to be set by the caller. It fills the fields,
// opens the catalogue lists if needed, looks for the stored requirement and leaves the rest to
// TypeComboChange.
void TOSWOblDlg::FormShow()
{
    MinP->setValue(RoomLength);
    MinQ->setValue(RoomWidth);
    MinHm->setValue(RoomHeight);
    RecP->setValue(RoomLength);
    RecQ->setValue(RoomWidth);
    auto measured = [](QLineEdit* e, double v) { e->setText(v > 0 ? DisplayNumberText(v) : QString()); };
    measured(OSW_EmEdit, MeasuredE);
    measured(OSW_KuEdit, MaintenanceRatio);
    measured(OSW_UyEdit, MeasuredUo);
    measured(OSW_EmaxEdit, MeasuredEmaxEmin);
    if (m_dataProt && m_dataProt->Connected()) {
        // If opening fails the dialog still appears: later steps check whether the lists are
        // active.
        try {
            if (!m_dataProt->osw_norms_sql->Active())
                m_dataProt->osw_norms_sql->Open();
            if (!m_dataProt->osw_sql->Active())
                m_dataProt->osw_sql->Open();
        } catch (const DataSetError&) {
        }
    }
    // A stored requirement whose record has gone from the catalogue keeps its
    // values rather than taking those of whatever record the list stands on.
    const Stored stored { { RequiredE, NormE, RequiredUGRL, RequiredRa, RequiredUo, RequiredEmaxEmin }, GroupId,
        ValuesId, NormText };
    // The snapshot above has to be taken before TypeComboChange, because ReadNormValues zeroes the
    // members it copies. One left from an earlier showing is dropped first, so that it cannot
    // stand in for this room's requirement.
    m_missingNorm.reset();
    if (GroupId > 0 && ValuesId > 0)
        DetectNormEdition(GroupId);
    // A ValuesId below 1 means that no requirement was stored, so there is nothing to miss.
    if (!LocateNormRecords() && ValuesId >= 1)
        m_missingNorm = stored;
    // A reopened emergency room shows the illuminance it was given, not the default.
    const int type = TypeCombo->currentIndex();
    // A RequiredE of -1 leaves m_keptE empty, and the derivation then starts from an empty field.
    if (type >= 5 && type <= 8 && RequiredE != -1)
        m_keptE = DisplayNumberText(RequiredE);
    TypeComboChange();
    // Cleared again so that a later change of type does not bring the stored illuminance back.
    m_keptE.clear();
    if (CircuitEdit->isEnabled()) {
        CircuitEdit->setFocus();
        CircuitEdit->selectAll();
    }
}

// Hands the current ids to the chooser and, if it returns true, reads the requirement from the
// record osw_sql then stands on. When it returns false, the values shown stay as they were.
void TOSWOblDlg::OswNormButtonClick()
{
    auto& choose = EditorServices::current().ChooseLightingRequirement;
    if (!choose || !m_dataProt)
        return;
    if (GroupId > 0 && ValuesId > 0)
        DetectNormEdition(GroupId);
    if (!choose(this, NormId > 0 ? NormId : 0, GroupId, ValuesId))
        return;
    // Dropped before reading; otherwise ReadNormValues would return the old snapshot instead of
    // the new choice.
    m_missingNorm.reset();
    ReadNormValues();
    FindValuesClick();
}

void TOSWOblDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// On OK the requirements are derived once more, to take in a typed illuminance. The room's
// dimensions are copied to the members on Cancel too.
void TOSWOblDlg::done(int result)
{
    if (result == QDialog::Accepted)
        FindValuesClick();
    // The page shown holds the sides last typed.
    const bool recommended = PageControlGrid->currentIndex() == 0;
    RoomLength = (recommended ? RecP : MinP)->value();
    RoomWidth = (recommended ? RecQ : MinQ)->value();
    RoomHeight = MinHm->value();
    // Released after FindValuesClick, which still needs it to keep the stored values.
    m_missingNorm.reset();
    QDialog::done(result);
}

} // namespace vorlix
