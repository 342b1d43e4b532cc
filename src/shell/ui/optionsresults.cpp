// The options dialog's header profiles and its page of result settings.

#include "shell/ui/optionsdlg.h"

#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "base/ui/named.h"
#include "base/ui/numberedit.h"
#include "base/ui/scrollablepage.h"
#include "shell/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // A verdict as the program keeps it: a suggestion chosen in the
    // interface's language is the program's own word, which every printout
    // prints in its language; a word typed stays as typed.
    QString StoredVerdictWord(const QString& shown)
    {
        // Compares by spelling alone, so a typed word that matches a translation is stored as the
        // program's word too. If VerdictWord gives "Yes" for "Tak", then "Yes" comes back as
        // "Tak", while "yes" or "OK" falls through unchanged. When two words share one
        // translation, the earlier in this list wins.
        for (const char* word : { "Tak", "Nie", "Pozytywna", "Negatywna", "Inna" })
            if (VerdictWord(QString::fromUtf8(word)) == shown)
                return QString::fromUtf8(word);
        return shown;
    }

    // One row describes one title group. KindGroups uses the row's position in FootKinds as the
    // index into Kinds as well, so both arrays keep the same order and the same length,
    // FootKindCount.
    struct FootKind {
        TableSlot slot;
        // The tag of the results sub-page that carries the group, as numbered in BuildResultsPage.
        // The rows use 1 to 12, so the common page (0) and the capacitor page (13) get no title
        // group.
        int subPage;
        const char* caption;
        // Caption and editSymbol both go through tr(), but to different places: the caption ends
        // the group's heading, the symbol ends the edit button's text. They may differ in case, as
        // "RIURZ" and "RiUrz" do.
        const char* editSymbol;
        // Prefix of the three controls' object names, never translated. It need not match the
        // slot: the SWZ row gives "SSWTableTitleEdit", "SSWFooterCustomCheckBox" and
        // "SSWFooterEditBtn". It is read as Latin-1, so keep it plain ASCII.
        const char* name;
    };
    // The kinds with a title and a foot, in the order of their sub-pages.
    const FootKind FootKinds[TOptionsDlg::FootKindCount] = {
        { TableSlot::INSP, 1, "OGL", "OGL", "INSP" },
        { TableSlot::RIURZ, 2, "RIURZ", "RiUrz", "RIURZ" },
        { TableSlot::RITNC, 2, "RITNC", "RiTNC", "RITNC" },
        { TableSlot::RITNS, 2, "RITNS", "RiTNS", "RITNS" },
        { TableSlot::RIZWARTE, 2, "RiZWARTE", "RiZWARTE", "RIZWARTE" },
        { TableSlot::SWZ, 3, "SWZ", "SWZ", "SSW" },
        { TableSlot::RCD, 4, "RCD", "RCD", "RCD" },
        { TableSlot::ODBRCD, 4, "ODBRCD", "ODBRCD", "ODBRCD" },
        { TableSlot::RIPODLOG, 5, QT_TR_NOOP("RiPodłóg"), QT_TR_NOOP("RiPodłóg"), "RIPODLOG" },
        { TableSlot::KABLE, 6, "KABLE", "KABLE", "KABLE" },
        { TableSlot::UZIOM, 7, "UZIOM", "UZIOM", "UZIOM" },
        { TableSlot::ODGR, 7, "ODGR", "ODGR", "ODGR" },
        { TableSlot::OSW, 8, "OSW", "OSW", "OSW" },
        { TableSlot::ENARZ, 9, "ENARZ", "ENARZ", "ENARZ" },
        { TableSlot::SPAW, 9, "SPAW", "SPAW", "SPAW" },
        { TableSlot::PAT, 9, "PAT", "PAT", "PAT" },
        { TableSlot::LAN, 10, "LAN", "LAN", "LAN" },
        { TableSlot::POCHR, 11, "POCHR", "POCHR", "POCHR" },
        { TableSlot::RWEZY, 12, "RWEZY", "RWEZY", "RWEZY" },
    };

    // Several boxes made here have their entry's position saved as the setting itself
    // (PreviewZoomMode and OswTimeDefault, for example). Reordering their items or inserting one
    // in the middle would change the meaning of settings already stored; new entries belong at the
    // end.
    QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items)
    {
        auto* box = Named(new QComboBox(parent), name);
        box->addItems(items);
        return box;
    }

    // Selects a stored position only if the box has it. A value out of range leaves the present
    // choice alone, whereas setCurrentIndex(-1) would clear it; CopyResultsIn relies on this by
    // passing -1 for a unit it does not know.
    void SelectIf(QComboBox* box, int index)
    {
        if (index >= 0 && index < box->count())
            box->setCurrentIndex(index);
    }

} // namespace

// The result points into Kinds, so it stays valid as long as the dialog does.
const TOptionsDlg::KindControls* TOptionsDlg::KindOf(TableSlot slot) const
{
    // An entry not yet filled by KindGroups has a zero slot, which could equal a real kind. The
    // title pointer is what tells a built entry from an empty one.
    for (const KindControls& k : Kinds)
        if (k.slot == slot && k.title)
            return &k;
    return nullptr;
}

// The returned page has no parent yet; the caller has to place it in a widget that will own it.
QWidget* TOptionsDlg::BuildResultsPage()
{
    auto* page = new QWidget;
    ResultTree = Named(new QTreeWidget(page), "ResultTree");
    ResultTree->setHeaderHidden(true);
    ResultTree->setRootIsDecorated(false);
    ResultTree->setFixedWidth(180);
    PageControlResults = Named(new QStackedWidget(page), "PageControlResults");
    const char* const entries[] = { QT_TR_NOOP("Ustawienia wspólne"), QT_TR_NOOP("Oględziny"),
        QT_TR_NOOP("Rezystancja izolacji"), QT_TR_NOOP("Pętla zwarcia"), QT_TR_NOOP("RCD"),
        QT_TR_NOOP("Ściany i podłogi"), QT_TR_NOOP("Kable i przewody"), QT_TR_NOOP("Odgromy i uziomy"),
        QT_TR_NOOP("Oświetlenie"), QT_TR_NOOP("Urządzenia"), QT_TR_NOOP("Sieci LAN"),
        QT_TR_NOOP("Przewodyo ochronne"), QT_TR_NOOP("Węże paliwowe"), QT_TR_NOOP("Kondensatory") };
    // The tag serves as the tree row, the position in the stack and the subPage number that
    // KindGroups switches on. All three agree because items and pages are appended in one pass, so
    // a new page means a new entry, a new bound and, if it has settings, a new case.
    for (int tag = 0; tag < 14; ++tag) {
        auto* item = new QTreeWidgetItem(ResultTree, { tr(entries[tag]) });
        item->setData(0, Qt::UserRole, tag);
        QWidget* sub = tag == 0 ? BuildResultsCommonPage() : new QWidget;
        sub->setObjectName(QStringLiteral("ResultsPage%1").arg(tag));
        // Page 0 already received its layout in BuildResultsCommonPage. KindGroups would try to
        // install a second one, which Qt refuses.
        if (tag > 0)
            KindGroups(sub, tag);
        PageControlResults->addWidget(sub);
    }
    SizeToCurrentPage(PageControlResults);
    // Connected once all the pages are in the stack. The item is null when the tree loses its
    // current item, and the shown page then simply stays. Code elsewhere in the dialog turns pages
    // by setting the tree's current item, not the stack's index.
    connect(ResultTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            PageControlResults->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(ResultTree);
    layout->addWidget(PageControlResults, 1);
    return page;
}

QWidget* TOptionsDlg::BuildResultsCommonPage()
{
    auto* page = new QWidget;
    GridLinesCountEdit = NamedSpin(page, "GridLinesCountEdit", 1, 10);
    IncSymbolCheckBox = Named(new QCheckBox(tr("Autonumerowanie w kolumnie Symbol"), page), "IncSymbolCheckBox");
    PreviewZoomComboBox = Choice(page, "PreviewZoomComboBox",
        { QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
            QStringLiteral("150%"), QStringLiteral("200%"), tr("Szerokość strony"), tr("Cała strona") });
    ComboBoxResultYes = Choice(page, "ComboBoxResultYes", { tr("Tak"), tr("Pozytywna"), tr("Inna") });
    ComboBoxResultYes->setEditable(true);
    ComboBoxResultNo = Choice(page, "ComboBoxResultNo", { tr("Nie"), tr("Negatywna"), tr("Inna") });
    ComboBoxResultNo->setEditable(true);
    HideCorrectValuesCheckBox = Named(
        new QCheckBox(tr("Nie drukuj poprawnych wartości zmierzonych"), page), "HideCorrectValuesCheckBox");
    AutoValueUnitCheckBox = Named(
        new QCheckBox(tr("Automatycznie formatuj jednostkę wyników"), page), "AutoValueUnitCheckBox");
    auto* widths = new QGroupBox(tr("Szerokości kolumn [cm]"), page);
    PrintColumnWidthSymbolSpinEdit = Named(new TNumberSpinBox(widths), "PrintColumnWidthSymbolSpinEdit");
    PrintColumnWidthSymbolSpinEdit->setRange(0.0, 10.0);
    PrintColumnWidthSymbolSpinEdit->setSingleStep(0.5);
    PrintColumnWidthSymbolSpinEdit->setDecimals(1);
    auto* widthsLayout = new QHBoxLayout(widths);
    widthsLayout->addWidget(new QLabel(tr("Symbol"), widths));
    widthsLayout->addWidget(PrintColumnWidthSymbolSpinEdit);
    DefaultTableTitleBtn = Named(
        new QPushButton(tr("Przywróć standardowe tytuły tabel"), page), "DefaultTableTitleBtn");
    connect(DefaultTableTitleBtn, &QPushButton::clicked, this, &TOptionsDlg::DefaultTableTitleBtnClick);

    auto* layout = new QGridLayout(page);
    // A label is placed with the row unchanged and its control then advances it, so the pair
    // shares a line. After the button in row 8 the counter stands at 9, an empty row that takes
    // all the spare height.
    int row = 0;
    layout->addWidget(new QLabel(tr("Wysokość wierszy w tabelach"), page), row, 0);
    layout->addWidget(GridLinesCountEdit, row++, 1);
    layout->addWidget(IncSymbolCheckBox, row++, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Domyślne powiększenie podglądu wydruku"), page), row, 0);
    layout->addWidget(PreviewZoomComboBox, row++, 1);
    layout->addWidget(new QLabel(tr("Ocena pozytywna"), page), row, 0);
    layout->addWidget(ComboBoxResultYes, row++, 1);
    layout->addWidget(new QLabel(tr("Ocena negatywna"), page), row, 0);
    layout->addWidget(ComboBoxResultNo, row++, 1);
    layout->addWidget(HideCorrectValuesCheckBox, row++, 0, 1, 2);
    layout->addWidget(AutoValueUnitCheckBox, row++, 0, 1, 2);
    layout->addWidget(widths, row++, 0, 1, 2);
    layout->addWidget(DefaultTableTitleBtn, row++, 0, 1, 2, Qt::AlignLeft);
    layout->setRowStretch(row, 1);
    return page;
}

// Creates the controls of one sub-page and stores them in the dialog's members. CopyResultsIn and
// CopyResultsBack use those members without null checks, so BuildResultsPage must have run this
// for every tag from 1 to 13 before either is called.
QWidget* TOptionsDlg::KindGroups(QWidget* page, int subPage)
{
    auto* layout = new QVBoxLayout(page);
    // The measurement settings of the sub-page first, then its kinds' title groups.
    auto* settings = new QGridLayout;
    int row = 0;
    // Appends one line: label, control, unit. Setting the parent here matters for the check boxes
    // below that are created without one. An empty label leaves the first column blank, and the
    // control still goes to the second. The row counter already points past the line on return.
    auto add = [&](const QString& label, QWidget* control, const QString& unit = {}) {
        control->setParent(page);
        if (!label.isEmpty())
            settings->addWidget(new QLabel(label, page), row, 0);
        settings->addWidget(control, row, 1);
        if (!unit.isEmpty())
            settings->addWidget(new QLabel(unit, page), row, 2);
        ++row;
    };
    const QString ohm = QStringLiteral("Ω"), megaOhm = QStringLiteral("MΩ");
    switch (subPage) {
    case 2:
        CSpinEdit_IZOMeterMaxValue = NamedSpin(page, "CSpinEdit_IZOMeterMaxValue", 0, 1000000, 10);
        IZOUnitComboBox = Named(new QComboBox(page), "IZOUnitComboBox");
        add(tr("Maksymalna wyświetlana wartość"), CSpinEdit_IZOMeterMaxValue);
        // The unit is a choice here, not fixed text, so it is put in the third column by hand.
        // add() has already moved on, hence row - 1 to reach the line of the maximum value.
        settings->addWidget(IZOUnitComboBox, row - 1, 2);
        IZORwValueEdit = Named(new QLineEdit(page), "IZORwValueEdit");
        add(tr("Dopuszczalna wartość rezystancji izolacji"), IZORwValueEdit, megaOhm);
        break;
    case 3:
        SpinEdit_SSWIaDecimals = NamedSpin(page, "SpinEdit_SSWIaDecimals", 0, 9);
        SpinEdit_SSWIaRCDDecimals = NamedSpin(page, "SpinEdit_SSWIaRCDDecimals", 0, 9);
        SpinEdit_SSWZsDecimals = NamedSpin(page, "SpinEdit_SSWZsDecimals", 0, 9);
        SpinEdit_SSWReDecimals = NamedSpin(page, "SpinEdit_SSWReDecimals", 0, 9);
        add(tr("Prąd Ia dla zabezpieczeń przetężeniowych:"), SpinEdit_SSWIaDecimals, QStringLiteral("A"));
        add(tr("Prąd Ia dla zabezpieczeń różnicowoprądowych:"), SpinEdit_SSWIaRCDDecimals, QStringLiteral("A"));
        add(tr("Obliczone wartości Zs (układ TN) oraz Ra (układ TT):"), SpinEdit_SSWZsDecimals, ohm);
        add(tr("Obliczone wartości Re (układ TT):"), SpinEdit_SSWReDecimals, ohm);
        SWZITMethodComboBox = Choice(page, "SWZITMethodComboBox",
            { tr("Napięcie bezpieczne / Rezystancja uziemienia"), tr("Napięcie fazowe / 55kOm") });
        add(tr("Sposób oceny prądu pierwszego doziemienia (IT)"), SWZITMethodComboBox);
        break;
    case 4:
        ComboBox_RCDIdUnit = Choice(page, "ComboBox_RCDIdUnit", { QStringLiteral("A"), QStringLiteral("mA") });
        ComboBox_RCDtdUnit = Choice(page, "ComboBox_RCDtdUnit", { QStringLiteral("s"), QStringLiteral("ms") });
        add(tr("Prąd różnicowy (tylko na wydrukach)"), ComboBox_RCDIdUnit);
        add(tr("Czas zadziałania (tylko na wydrukach)"), ComboBox_RCDtdUnit);
        SpinEdit_RCDIdDecimals = NamedSpin(page, "SpinEdit_RCDIdDecimals", 0, 9);
        SpinEdit_RCDtdDecimals = NamedSpin(page, "SpinEdit_RCDtdDecimals", 0, 9);
        // These two are not laid out, yet they must exist: CopyResultsIn writes them and
        // CopyResultsBack reads them. They carry the stored number of decimals through the dialog,
        // so a 2 is still 2 after OK; only a value outside 0 to 9 would be pulled to the nearest
        // limit.
        for (QSpinBox* hidden : { SpinEdit_RCDIdDecimals, SpinEdit_RCDtdDecimals }) {
            hidden->setEnabled(false);
            hidden->hide();
        }
        CSpinEdit_UdMeterMinValue = NamedSpin(page, "CSpinEdit_UdMeterMinValue", 0, 230);
        add(tr("Minimalna wyświetlana wartość Ud"), CSpinEdit_UdMeterMinValue, QStringLiteral("V"));
        RCDTestOnlyCheckBox = Named(new QCheckBox(tr("Uproszczona wersja sprawdzenia RCD")), "RCDTestOnlyCheckBox");
        add({}, RCDTestOnlyCheckBox);
        OdbRCDShowIdTdCheckBox = Named(new QCheckBox(tr("Pokaż kolumny Id oraz Td")), "OdbRCDShowIdTdCheckBox");
        add({}, OdbRCDShowIdTdCheckBox);
        CSpinEdit_OdbRCDRezMinValue = NamedSpin(page, "CSpinEdit_OdbRCDRezMinValue", 0, 9);
        add(tr("Minimana wyświetlana wartość Rez"), CSpinEdit_OdbRCDRezMinValue, ohm);
        break;
    case 6:
        SpinEdit_KABLER1kmDecimals = NamedSpin(page, "SpinEdit_KABLER1kmDecimals", 0, 9);
        add(tr("Wartość przeliczona na 1 km (liczba miejsc po przecinku):"), SpinEdit_KABLER1kmDecimals, megaOhm);
        CSpinEdit_KABLEMeterMaxValue = NamedSpin(page, "CSpinEdit_KABLEMeterMaxValue", 0, 1000000000, 10);
        add(tr("Maksymalna wyświetlana wartość"), CSpinEdit_KABLEMeterMaxValue, megaOhm);
        break;
    case 7:
        ODGRUseConditionCheckBox
            = Named(new QCheckBox(tr("Pokaż dobór współczynnika Kr")), "ODGRUseConditionCheckBox");
        ODGRShowContCheckBox = Named(new QCheckBox(tr("Pokazuj kolumnę Ciągłość")), "ODGRShowContCheckBox");
        add({}, ODGRUseConditionCheckBox);
        add({}, ODGRShowContCheckBox);
        break;
    case 8: {
        OSWShowDescriptionCheckBox = Named(
            new QCheckBox(tr("Dodawaj szczegółowe informacje o podstawie wymaganej wartości")),
            "OSWShowDescriptionCheckBox");
        add({}, OSWShowDescriptionCheckBox);
        // One list shared by three boxes, whose position is stored: 0 not tested, 1 met, 2 not
        // met. The time box has its own list, with the same meaning only at 0.
        const QStringList met { tr("Nie badano"), tr("Spełnia"), tr("Nie spełnia") };
        OSW_UGRLCombo = Choice(page, "OSW_UGRLCombo", met);
        OSW_RaCombo = Choice(page, "OSW_RaCombo", met);
        OSW_TimeCombo = Choice(page, "OSW_TimeCombo",
            { tr("Nie badano"), tr(">1h - spełnia"), tr(">1h - nie spełnia"), tr(">2h - spełnia"),
                tr(">2h - nie spełnia"), tr(">3h - spełnia"), tr(">3h - nie spełnia") });
        OSW_LumCombo = Choice(page, "OSW_LumCombo", met);
        add(tr("Ujednolicona ocena olśnienia UGRL:"), OSW_UGRLCombo);
        add(tr("Wskaźnik oddawania barw:"), OSW_RaCombo);
        add(tr("Czas działania:"), OSW_TimeCombo);
        add(tr("Luminancja oprawy oświetleniowej:"), OSW_LumCombo);
        break;
    }
    case 13:
        BkrtMainValueComboBox = Choice(
            page, "BkrtMainValueComboBox", { tr("Pojemność kondensatora"), tr("Moc kondensatora") });
        add(tr("Parametr oceny kondensatora"), BkrtMainValueComboBox);
        break;
    // Sub-pages 1, 5 and 9 to 12 have no measurement settings; their grid stays empty and only the
    // title groups follow.
    default:
        break;
    }
    layout->addLayout(settings);

    // Goes through the whole table and takes the rows of this sub-page, so a page may get several
    // groups (four on page 2) or none (page 13). The groups appear in table order.
    for (int k = 0; k < FootKindCount; ++k) {
        const FootKind& kind = FootKinds[k];
        if (kind.subPage != subPage)
            continue;
        const QString name = QString::fromLatin1(kind.name);
        auto* group = new QGroupBox(tr("Tekst nad tabelą z wynikami ") + tr(kind.caption), page);
        KindControls& c = Kinds[size_t(k)];
        c.slot = kind.slot;
        c.title = Named(new QLineEdit(group), name + QStringLiteral("TableTitleEdit"));
        c.custom = Named(new QCheckBox(tr("Wykorzystaj niestandardowy tekst opisu pod tabelą"), group),
            name + QStringLiteral("FooterCustomCheckBox"));
        c.edit = Named(new QPushButton(tr("Edytuj tekst opisu pod tabelą - ") + tr(kind.editSymbol), group),
            name + QStringLiteral("FooterEditBtn"));
        // The row number is captured by value because the loop variable is gone when the button is
        // clicked. The editor works directly on the settings' foot text, while the tick set after
        // a saved edit is only a control's state and reaches the settings through CopyResultsBack.
        connect(c.edit, &QPushButton::clicked, this, [this, k] {
            KindControls& kc = Kinds[size_t(k)];
            if (EditTableFoot(m_settings.TableFoots[size_t(slotIndex(kc.slot))]) == 1)
                kc.custom->setChecked(true);
        });
        auto* groupLayout = new QGridLayout(group);
        groupLayout->addWidget(c.title, 0, 0, 1, 2);
        groupLayout->addWidget(c.custom, 1, 0);
        groupLayout->addWidget(c.edit, 1, 1);
        layout->addWidget(group);
    }
    layout->addStretch(1);
    return page;
}

// Fills the controls from the settings and is the counterpart of CopyResultsBack: a setting added
// to one has to be added to the other. Otherwise OK would overwrite it with whatever the control
// held, or the user's change would be lost.
void TOptionsDlg::CopyResultsIn()
{
    const TSettings& s = m_settings;
    GridLinesCountEdit->setValue(s.GridLinesCount);
    IncSymbolCheckBox->setChecked(s.IncSymbol);
    SelectIf(PreviewZoomComboBox, s.PreviewZoomMode);
    // The suggestions in the interface's language; each kept as the program's word.
    ComboBoxResultYes->setCurrentText(VerdictWord(s.ResultYes));
    // Both verdict boxes are editable, so a stored word that is not among the suggestions is still
    // shown as text. This is why CopyResultsBack reads currentText() and not a position.
    ComboBoxResultNo->setCurrentText(VerdictWord(s.ResultNo));
    HideCorrectValuesCheckBox->setChecked(s.HideCorrectValues);
    AutoValueUnitCheckBox->setChecked(s.AutoValueUnit);
    PrintColumnWidthSymbolSpinEdit->setValue(s.PrintColumnWidthSymbol);
    CSpinEdit_IZOMeterMaxValue->setValue(s.IZOMeterMaxValue);
    // Refilled at each call. Clearing drops the earlier choice and the first item added becomes
    // current, so a stored unit outside 0 to 2 shows as "MΩ/GΩ" and not as the selection left from
    // the last show.
    IZOUnitComboBox->clear();
    IZOUnitComboBox->addItems({ QStringLiteral("MΩ/GΩ"), QStringLiteral("MΩ"), QStringLiteral("GΩ") });
    SelectIf(IZOUnitComboBox, s.IZOMeterUnit);
    IZORwValueEdit->setText(DisplayNumberText(s.IZORwValue));
    SpinEdit_SSWIaDecimals->setValue(s.SSWIaDecimals);
    SpinEdit_SSWIaRCDDecimals->setValue(s.SSWIaRCDDecimals);
    SpinEdit_SSWZsDecimals->setValue(s.SSWZsDecimals);
    SpinEdit_SSWReDecimals->setValue(s.SSWReDecimals);
    SelectIf(SWZITMethodComboBox, s.SWZITLeakageMethod);
    // The setting holds a power of ten, the box a position: 0 is A at position 0, -3 is mA at
    // position 1. Any other value becomes -1, which SelectIf ignores. The time unit below works
    // the same way with s and ms.
    SelectIf(ComboBox_RCDIdUnit, s.RCDIdUnit == 0 ? 0 : s.RCDIdUnit == -3 ? 1 : -1);
    SelectIf(ComboBox_RCDtdUnit, s.RCDtdUnit == 0 ? 0 : s.RCDtdUnit == -3 ? 1 : -1);
    SpinEdit_RCDIdDecimals->setValue(s.RCDIdDecimals);
    // Decided at each filling and not when the buttons are built, because FootEditor is a public
    // member that can only be assigned after the constructor has run.
    for (const KindControls& k : Kinds)
        if (k.edit)
            k.edit->setEnabled(bool(FootEditor));
    SpinEdit_RCDtdDecimals->setValue(s.RCDtdDecimals);
    CSpinEdit_UdMeterMinValue->setValue(s.UdMeterMinValue);
    RCDTestOnlyCheckBox->setChecked(s.RCDTestOnly);
    OdbRCDShowIdTdCheckBox->setChecked(s.OdbRCDShowIdTd);
    CSpinEdit_OdbRCDRezMinValue->setValue(s.OdbRCDRezMinValue);
    SpinEdit_KABLER1kmDecimals->setValue(s.KABLER1kmDecimals);
    CSpinEdit_KABLEMeterMaxValue->setValue(s.KABLEMeterMaxValue);
    ODGRUseConditionCheckBox->setChecked(s.ODGRUseCondition);
    ODGRShowContCheckBox->setChecked(s.ShowODGRCont);
    OSWShowDescriptionCheckBox->setChecked(s.OSWShowDescription);
    SelectIf(OSW_UGRLCombo, s.OswUgrlDefault);
    SelectIf(OSW_RaCombo, s.OswRaDefault);
    SelectIf(OSW_TimeCombo, s.OswTimeDefault);
    SelectIf(OSW_LumCombo, s.OswLumDefault);
    SelectIf(BkrtMainValueComboBox, s.BkrtMainValue);
    // No null check is needed here: every row of FootKinds names a page from 1 to 12, so
    // KindGroups has filled all the entries by the time the pages are built.
    for (const KindControls& k : Kinds) {
        k.title->setText(s.TableTitles[size_t(slotIndex(k.slot))]);
        k.custom->setChecked(s.TableFootCustom[size_t(slotIndex(k.slot))]);
    }
    // Through the tree's signal this also turns the stack to the common page, so each filling
    // starts there.
    ResultTree->setCurrentItem(ResultTree->topLevelItem(0));
}

// Must run before CopyResultsBack, as it changes no setting. The permitted insulation resistance
// is the one number among the result settings typed as free text; the others are spin boxes, which
// hold their own ranges.
bool TOptionsDlg::ValidateAll()
{
    if (ReadTypedNumber(IZORwValueEdit->text()))
        return true;
    // The field has to be on a visible page before it can take the focus, so the dialog's tab is
    // turned first, then the results sub-page (tree row 2, insulation resistance). The message
    // comes last, with the bad text already selected behind it.
    PageControl->setCurrentWidget(PageControlResults->parentWidget());
    ResultTree->setCurrentItem(ResultTree->topLevelItem(2));
    IZORwValueEdit->setFocus();
    IZORwValueEdit->selectAll();
    Prompt::current().error(NotANumberText(IZORwValueEdit->text()));
    return false;
}

// Writes the result controls into the settings, expecting ValidateAll to have returned true.
// Nothing here can fail or stop halfway.
void TOptionsDlg::CopyResultsBack()
{
    TSettings& s = m_settings;
    s.GridLinesCount = GridLinesCountEdit->value();
    s.IncSymbol = IncSymbolCheckBox->isChecked();
    s.AutoValueUnit = AutoValueUnitCheckBox->isChecked();
    // A box without a selection reports -1. Here and in the boxes below such a case keeps the
    // stored value, so -1 never gets into the settings as a position.
    if (PreviewZoomComboBox->currentIndex() >= 0)
        s.PreviewZoomMode = PreviewZoomComboBox->currentIndex();
    s.SSWIaDecimals = SpinEdit_SSWIaDecimals->value();
    if (SWZITMethodComboBox->currentIndex() >= 0)
        s.SWZITLeakageMethod = SWZITMethodComboBox->currentIndex();
    s.SSWIaRCDDecimals = SpinEdit_SSWIaRCDDecimals->value();
    s.SSWZsDecimals = SpinEdit_SSWZsDecimals->value();
    s.SSWReDecimals = SpinEdit_SSWReDecimals->value();
    s.KABLER1kmDecimals = SpinEdit_KABLER1kmDecimals->value();
    s.RCDIdDecimals = SpinEdit_RCDIdDecimals->value();
    s.RCDtdDecimals = SpinEdit_RCDtdDecimals->value();
    // The reverse of the mapping in CopyResultsIn: position 0 is stored as 0, position 1 as -3.
    if (ComboBox_RCDIdUnit->currentIndex() >= 0)
        s.RCDIdUnit = ComboBox_RCDIdUnit->currentIndex() == 0 ? 0 : -3;
    if (ComboBox_RCDtdUnit->currentIndex() >= 0)
        s.RCDtdUnit = ComboBox_RCDtdUnit->currentIndex() == 0 ? 0 : -3;
    s.IZOMeterMaxValue = CSpinEdit_IZOMeterMaxValue->value();
    s.KABLEMeterMaxValue = CSpinEdit_KABLEMeterMaxValue->value();
    s.HideCorrectValues = HideCorrectValuesCheckBox->isChecked();
    if (const auto rw = ReadTypedNumber(IZORwValueEdit->text())) // checked before anything was copied
        s.IZORwValue = *rw;
    if (IZOUnitComboBox->currentIndex() >= 0)
        s.IZOMeterUnit = IZOUnitComboBox->currentIndex();
    s.UdMeterMinValue = CSpinEdit_UdMeterMinValue->value();
    // Undoes the VerdictWord call made when the box was filled. Storing the shown text directly
    // would tie the setting to the interface's present language.
    s.ResultYes = StoredVerdictWord(ComboBoxResultYes->currentText());
    s.ResultNo = StoredVerdictWord(ComboBoxResultNo->currentText());
    s.OdbRCDShowIdTd = OdbRCDShowIdTdCheckBox->isChecked();
    s.RCDTestOnly = RCDTestOnlyCheckBox->isChecked();
    s.OdbRCDRezMinValue = CSpinEdit_OdbRCDRezMinValue->value();
    s.OSWShowDescription = OSWShowDescriptionCheckBox->isChecked();
    // The arrays in the settings are indexed by slot, not by position in Kinds. Slots without a
    // group on these pages are not touched.
    for (const KindControls& k : Kinds) {
        s.TableTitles[size_t(slotIndex(k.slot))] = k.title->text();
        s.TableFootCustom[size_t(slotIndex(k.slot))] = k.custom->isChecked();
    }
    s.PrintColumnWidthSymbol = PrintColumnWidthSymbolSpinEdit->value();
    if (OSW_UGRLCombo->currentIndex() >= 0)
        s.OswUgrlDefault = OSW_UGRLCombo->currentIndex();
    if (OSW_RaCombo->currentIndex() >= 0)
        s.OswRaDefault = OSW_RaCombo->currentIndex();
    if (OSW_TimeCombo->currentIndex() >= 0)
        s.OswTimeDefault = OSW_TimeCombo->currentIndex();
    if (OSW_LumCombo->currentIndex() >= 0)
        s.OswLumDefault = OSW_LumCombo->currentIndex();
    if (BkrtMainValueComboBox->currentIndex() >= 0)
        s.BkrtMainValue = BkrtMainValueComboBox->currentIndex();
    s.ODGRUseCondition = ODGRUseConditionCheckBox->isChecked();
    s.ShowODGRCont = ODGRShowContCheckBox->isChecked();
}

void TOptionsDlg::DefaultTableTitleBtnClick()
{
    // Every kind on the page, PAT too.
    for (const KindControls& k : Kinds)
        k.title->setText(m_settings.StandardTableTitles[size_t(slotIndex(k.slot))]);
}

// With no editor set the result is 0, which callers treat the same as a cancelled edit: the text
// is unchanged and the custom box is not ticked.
int TOptionsDlg::EditTableFoot(QByteArray& foot)
{
    return FootEditor ? FootEditor(this, foot) : 0;
}

// Reads through QImageReader so that a failure can be reported with its reason. The label changes
// only after a successful read.
void TOptionsDlg::LoadLogo(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Both texts go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a path that contains "%2" would have the error text put inside it.
        Prompt::current().error(tr("Nie można wczytać obrazu %1: %2").arg(path, reader.errorString()));
        return;
    }
    OptionLogoImage->setPixmap(QPixmap::fromImage(image));
}

// Loads profile i into the controls and makes it the shown one. Whatever the controls held is
// overwritten, so unsaved edits must be dealt with first, as HeaderProfileChosen does.
void TOptionsDlg::ShowHeaderProfile(int i)
{
    m_shownProfile = i;
    // setCurrentIndex sends its change signal before it returns, so the flag must be up around the
    // call to mark the change as the dialog's own. It is lowered before the other controls are
    // filled.
    m_showing = true;
    if (i != HeaderProfilesComboBox->currentIndex())
        HeaderProfilesComboBox->setCurrentIndex(i);
    m_showing = false;
    const QString logo = m_profiles.GetLogoFile(i);
    LogoFileEdit->setText(logo);
    // A file that no longer exists just empties the picture, without a message. LoadLogo is called
    // only for a file that is there, so its error appears only when the image cannot be read.
    if (!logo.isEmpty()) {
        if (QFileInfo::exists(logo))
            LoadLogo(logo);
        else
            OptionLogoImage->clear();
    }
    OptionLogoImage->setVisible(m_profiles.GetLogoView(i));
    ViewLogoCheckBox->setChecked(m_profiles.GetLogoView(i));
    ScaleLogoCheckBox->setChecked(m_profiles.GetLogoScale(i));
    OptionLogoImage->setScaledContents(m_profiles.GetLogoScale(i));
    CustomerMemoPrintCheckBox->setChecked(m_profiles.GetCustomerMemoHeaderPrint(i));
    ObjectMemoPrintCheckBox->setChecked(m_profiles.GetObjectMemoHeaderPrint(i));
    // Profiles keep CRLF line ends with one after the last line, while the memo works with bare
    // LF. "A\r\nB\r\n" becomes "A\nB"; without the chop the memo would show an extra empty line,
    // and each save would add one more.
    QString lines = m_profiles.GetHeaderLine(i);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    HeaderLineMemo->setPlainText(lines);
    HeaderLineUserEdit->setEnabled(true);
    HeaderLineUserEdit->setText(m_profiles.GetHeaderLineUser(i));
}

// Compares by letting StoreHeaderProfile write the controls over the profile, then putting the
// saved copy back. Both sides thus have the same form, and a field added to the profile must be
// added to the comparison too. An index outside the list counts as unchanged.
bool TOptionsDlg::HeaderProfileChanged(int i)
{
    if (i < 0 || i >= m_profiles.count())
        return false;
    // This has to be a copy: a reference would follow the overwritten profile, nothing would ever
    // differ, and there would be nothing to restore.
    const SettingsProfile stored = m_profiles[i];
    StoreHeaderProfile(i);
    const SettingsProfile& shown = m_profiles[i];
    // The text as the memo shows it: line ends and a last line end do not count.
    auto lines = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        return text;
    };
    const bool changed = shown.LogoFile != stored.LogoFile || shown.LogoView != stored.LogoView
        || shown.LogoScale != stored.LogoScale || shown.CustomerMemoHeaderPrint != stored.CustomerMemoHeaderPrint
        || shown.ObjectMemoHeaderPrint != stored.ObjectMemoHeaderPrint
        || lines(shown.HeaderLine) != lines(stored.HeaderLine)
        || shown.HeaderLineUser != stored.HeaderLineUser;
    // Needed even when something changed, since the caller may still answer No or Cancel. Only
    // then does the list keep its stored values.
    m_profiles[i] = stored;
    return changed;
}

// Asks only when leaving a changed profile for another one. Yes stores the edits first; No needs
// no step of its own, because HeaderProfileChanged has restored the profile and ShowHeaderProfile
// then replaces the controls' content.
void TOptionsDlg::HeaderProfileChosen(int i)
{
    const int shown = m_shownProfile;
    if (shown >= 0 && shown != i && HeaderProfileChanged(shown)) {
        const int answer = Prompt::current().yesNoCancel(
            tr("Zmieniono nagłówek profilu „%1”. Czy zapisać zmiany przed wybraniem innego profilu?")
                .arg(HeaderProfilesComboBox->itemText(shown)));
        if (answer == Prompt::Cancel) {
            // The box already shows the new choice, so Cancel moves it back. The controls and
            // m_shownProfile were not touched, and the edits stay on screen.
            m_showing = true;
            HeaderProfilesComboBox->setCurrentIndex(shown);
            m_showing = false;
            return;
        }
        if (answer == Prompt::Yes)
            StoreHeaderProfile(shown);
    }
    ShowHeaderProfile(i);
}

// Changes only the dialog's working list m_profiles, not m_settings. An index outside the list is
// ignored, which covers -1 while no profile has been shown.
void TOptionsDlg::StoreHeaderProfile(int i)
{
    if (i < 0 || i >= m_profiles.count())
        return;
    SettingsProfile& p = m_profiles[i];
    p.LogoFile = LogoFileEdit->text();
    p.LogoView = ViewLogoCheckBox->isChecked();
    p.LogoScale = ScaleLogoCheckBox->isChecked();
    p.CustomerMemoHeaderPrint = CustomerMemoPrintCheckBox->isChecked();
    p.ObjectMemoHeaderPrint = ObjectMemoPrintCheckBox->isChecked();
    QString lines = HeaderLineMemo->toPlainText();
    // Restores the stored form: "A\nB" becomes "A\r\nB\r\n", every line closed by CRLF. An empty
    // memo stays empty and does not become a single blank line.
    p.HeaderLine = lines.isEmpty() ? QString() : lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    p.HeaderLineUser = HeaderLineUserEdit->text();
}

void TOptionsDlg::LogoFileBtnClick()
{
    // The folder of the logo shown, else the user's pictures: never the program's own folder.
    const QString shown = LogoFileEdit->text().trimmed();
    QString folder = shown.isEmpty() ? QString() : QFileInfo(shown).absolutePath();
    // A logo may lie in a folder since removed or on a drive not connected, so the folder must
    // exist to be used. The same test guards the pictures folder, and the home folder is the last
    // resort.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = Prompt::current().openFileName(QString(), folder,
        tr("Wszystkie pliki graficzne "
           "(*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
           "JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|Icony (*.ico)|*.ico|EMF (*.emf)|*.emf|"
           "WMF (*.wmf)|*.wmf"));
    if (path.isEmpty())
        return;
    // Stored as an absolute path, so that finding the logo later does not depend on the current
    // folder.
    LogoFileEdit->setText(QFileInfo(path).absoluteFilePath());
    LoadLogo(path);
    const QSize size = QImageReader(path).size();
    // One side over the limit is enough: 200x50 turns scaling on, exactly 120x60 does not. If the
    // size cannot be read it is invalid, with both sides -1, and neither the scaling nor the
    // message follows.
    if (size.width() > 120 || size.height() > 60) {
        ScaleLogoCheckBox->setChecked(true);
        OptionLogoImage->setScaledContents(true);
        Prompt::current().information(tr("Maksymalny rozmiar logo to 120x60 pikseli.\nJeżeli rozmiar jest "
                                         "większy wówczas będzie wykorzystana tylko jego część."));
    }
}

} // namespace vorlix
