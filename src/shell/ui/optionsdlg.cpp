#include "shell/ui/optionsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/named.h"
#include "base/ui/openedit.h"
#include "shell/messages.h"
#include "shell/ui/catalogueedits.h"

#include "base/ui/numberedit.h"
#include "base/ui/scrollablepage.h"
#include <QCheckBox>
#include <QComboBox>

#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    QCheckBox* Check(QWidget* parent, const char* name, const QString& caption)
    {
        return Named(new QCheckBox(caption, parent), name);
    }

    QDoubleSpinBox* Margin(QWidget* parent, const char* name)
    {
        auto* spin = Named(new TNumberSpinBox(parent), name);
        spin->setRange(0.0, 100.0);
        spin->setSingleStep(0.1);
        spin->setDecimals(1);
        return spin;
    }

    const int BackUpDays[] = { 0, 1, 7, 31 };
    const char* const DateFormats[] = { "mmmm yyyy", "yyyy-mm-dd", "yyyy-mm" };
    const int Languages[] = { 1045, 1033, 1031 };

    int IndexOf(const auto& values, const auto& value)
    {
        for (int i = 0; i < int(std::size(values)); ++i)
            if (values[size_t(i)] == value)
                return i;
        return -1;
    }

} // namespace

TOptionsDlg::TOptionsDlg(TSettings& settings, QWidget* owner)
    : QDialog(owner)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(tr("Opcje"));
    ChooseFont = [this](const QFont& font) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };

    PageControl = Named(new QTabWidget(this), "PageControl");
    // On a small screen a page scrolls instead of pushing the buttons off it.
    PageControl->addTab(ScrollablePage(BuildGeneralPage()), tr("&Ogólne"));
    PageControl->addTab(ScrollablePage(BuildHeaderPage()), tr("&Nagłówek i stopka"));
    PageControl->addTab(ScrollablePage(BuildFontsPage()), tr("&Czcionki"));
    PageControl->addTab(ScrollablePage(BuildResultsPage()), tr("&Wyniki pomiarów"));
    PageControl->addTab(ScrollablePage(BuildTitlesPage()), tr("Tytuły protokołów"));
    PageControl->setCurrentIndex(0);
    // Every tab in sight, also when the dialog is narrow.
    PageControl->setUsesScrollButtons(false);

    OKBtn = Named(new QPushButton(tr("OK"), this), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(tr("Anuluj"), this), "CancelBtn");
    HelpBitBtn = Named(new QPushButton(tr("Pomoc"), this), "HelpBitBtn");
    HelpBitBtn->setEnabled(false); // no help file is shipped
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBitBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    // The pages' whole size where the screen has room (Qt would take two thirds of it).
    resize(sizeHint());

    // The working profiles; the preview shows the settings' logo until the first show.
    for (int i = 0; i < m_profiles.count(); ++i)
        HeaderProfilesComboBox->addItem(QStringLiteral("Profil %1").arg(i + 1));
    if (!m_settings.LogoFile.isEmpty() && QFileInfo::exists(m_settings.LogoFile))
        LoadLogo(m_settings.LogoFile);
}

TOptionsDlg::~TOptionsDlg()
{
    if (m_kindModel)
        m_kindModel->setDataSet(nullptr);
}

QWidget* TOptionsDlg::BuildGeneralPage()
{
    auto* page = new QWidget;
    auto* view = new QGroupBox(tr("Widok"), page);
    ToolbarCheckBox = Check(view, "ToolbarCheckBox", tr("Pokaż pasek narzędzi"));
    StatusBarCheckBox = Check(view, "StatusBarCheckBox", tr("Pokaż pasek statusu"));
    MainTabsCheckBox = Check(view, "MainTabsCheckBox", tr("Pokaż zakładki kartotek programu"));
    auto* viewLayout = new QVBoxLayout(view);
    for (QWidget* w : { ToolbarCheckBox, StatusBarCheckBox, MainTabsCheckBox })
        viewLayout->addWidget(w);

    auto* backup = new QGroupBox(tr("Archiwizacja, kopie zapasowe"), page);
    AskForBackUpCheckBox = Check(backup, "AskForBackUpCheckBox", tr("Wykonywanie kopii bazy danych"));
    BackUpFreqComboBox = Named(new QComboBox(backup), "BackUpFreqComboBox");
    BackUpFreqComboBox->addItems({ tr("Przy każdym zamknięciu programu"), tr("Raz dziennie"),
        tr("Raz w tygodniu"), tr("Raz w miesiącu") });
    BackUpFreqComboBox->setCurrentIndex(0);
    BackUpMakeCheckBox = Check(backup, "BackUpMakeCheckBox", tr("Autozapisywanie  protokołu"));
    BackUpPeriodEdit = NamedSpin(backup, "BackUpPeriodEdit", 1, 500, 5);
    auto* backupLayout = new QGridLayout(backup);
    backupLayout->addWidget(AskForBackUpCheckBox, 0, 0);
    backupLayout->addWidget(BackUpFreqComboBox, 0, 1);
    backupLayout->addWidget(BackUpMakeCheckBox, 1, 0);
    backupLayout->addWidget(new QLabel(tr("Liczba minut pomiędzy autozapisem"), backup), 2, 0);
    backupLayout->addWidget(BackUpPeriodEdit, 2, 1);

    auto* files = new QGroupBox(tr("Baza danych oraz położenie plików programu"), page);
    auto* filesLayout = new QGridLayout(files);
    ServerAddressLabel = Named(new QLabel(tr("Plik bazy danych:"), files), "ServerAddressLabel");
    ServerAddressEdit = Named(new QLineEdit(files), "ServerAddressEdit");
    ServerAddressEdit->setReadOnly(true);
    ServerAddressBtn = Named(new QPushButton(QStringLiteral("..."), files), "ServerAddressBtn");
    ServerAddressBtn->setFixedWidth(32);
    connect(ServerAddressBtn, &QPushButton::clicked, this, [this] { done(4); });
    filesLayout->addWidget(ServerAddressLabel, 0, 0, 1, 2);
    filesLayout->addWidget(ServerAddressEdit, 1, 0);
    filesLayout->addWidget(ServerAddressBtn, 1, 1);
    int row = 2;
    const struct {
        QLineEdit** edit;
        const char* name;
        const char* label;
    } folders[] = {
        { &BackupDirEdit, "BackupDirEdit", QT_TR_NOOP("Katalog kopii zapasowych") },
        { &ImportSpecDirEdit, "ImportSpecDirEdit", QT_TR_NOOP("Katalog specyfikacji importu") },
        { &ImportFilesDirEdit, "ImportFilesDirEdit",
            QT_TR_NOOP("Domyślna lokalizacja plików importowanych oraz załączników") },
    };
    for (const auto& f : folders) {
        QLineEdit* edit = *f.edit = Named(new QLineEdit(files), f.name);
        auto* browse = Named(new QPushButton(QStringLiteral("..."), files), (std::string(f.name) + "Btn").c_str());
        browse->setFixedWidth(32);
        connect(browse, &QPushButton::clicked, this, [edit, label = tr(f.label)] {
            const QString folder = Prompt::current().folderName(label, edit->text());
            if (!folder.isEmpty())
                edit->setText(folder);
        });
        filesLayout->addWidget(new QLabel(tr(f.label), files), row++, 0, 1, 2);
        filesLayout->addWidget(edit, row, 0);
        filesLayout->addWidget(browse, row++, 1);
    }
    // How long a save or opening waits for the database server.
    SQLTimeoutSpinEdit = NamedSpin(files, "SQLTimeoutSpinEdit", 5, 3600);
    auto* timeoutLayout = new QHBoxLayout;
    timeoutLayout->addWidget(new QLabel(tr("Czas oczekiwania na serwer bazy danych [s]"), files), 1);
    timeoutLayout->addWidget(SQLTimeoutSpinEdit);
    filesLayout->addLayout(timeoutLayout, row++, 0, 1, 2);

    auto* alerts = new QGroupBox(tr("Konfiguracja alarmów "), page);
    NoOfAlertsDaysSpinEdit = NamedSpin(alerts, "NoOfAlertsDaysSpinEdit", 0, 9999);
    AlertsGroupCheckBox = Check(alerts, "AlertsGroupCheckBox",
        tr("Grupuj alarmy według obiektów (dodanie protokołu dla obiektu kasuje alarm)"));
    auto* alertsLayout = new QGridLayout(alerts);
    alertsLayout->addWidget(new QLabel(tr("Liczba dni poprzedzająca Alarm"), alerts), 0, 0);
    alertsLayout->addWidget(NoOfAlertsDaysSpinEdit, 0, 1);
    alertsLayout->addWidget(AlertsGroupCheckBox, 1, 0, 1, 2);

    auto* other = new QGroupBox(tr("Inne"), page);
    IsNewVersionCheckBox
        = Check(other, "IsNewVersionCheckBox", tr("Podczas uruchamiania sprawdzaj czy jest nowa wersja"));
    LoginCheckBox = Check(other, "LoginCheckBox", tr("Stosuj logowanie"));
    LangComboBox = Named(new QComboBox(other), "LangComboBox");
    LangComboBox->addItems({ tr("Polski"), tr("English"), tr("Niemiecki") });
    auto* otherLayout = new QGridLayout(other);
    otherLayout->addWidget(IsNewVersionCheckBox, 0, 0, 1, 2);
    otherLayout->addWidget(LoginCheckBox, 1, 0);
    otherLayout->addWidget(LangComboBox, 1, 1);

    connect(AskForBackUpCheckBox, &QCheckBox::toggled, this, &TOptionsDlg::UpdateEnabling);
    // Logins without an administrator password would let the first comer take the account.
    connect(LoginCheckBox, &QCheckBox::clicked, this, [this](bool on) {
        if (on && m_settings.LoginMode == 1 && EnsureAdministratorPassword && !EnsureAdministratorPassword())
            LoginCheckBox->setChecked(false);
    });
    connect(BackUpMakeCheckBox, &QCheckBox::toggled, this, &TOptionsDlg::UpdateEnabling);

    // One column: narrow enough for a small screen, scrolled there from top to bottom.
    auto* layout = new QVBoxLayout(page);
    for (QGroupBox* group : { view, backup, alerts, files, other })
        layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

QWidget* TOptionsDlg::BuildHeaderPage()
{
    auto* page = new QWidget;
    auto* header = new QGroupBox(tr("Nagłówek:"), page);
    HeaderProfilesComboBox = Named(new QComboBox(header), "HeaderProfilesComboBox");
    SaveHeaderProfileBtn = Named(new QPushButton(tr("Zmień profil"), header), "SaveHeaderProfileBtn");
    OptionLogoImage = Named(new QLabel(header), "OptionLogoImage");
    OptionLogoImage->setFixedSize(120, 60);
    OptionLogoImage->setFrameShape(QFrame::Box);
    ViewLogoCheckBox = Check(header, "ViewLogoCheckBox", tr("Drukuj logo"));
    ScaleLogoCheckBox = Check(header, "ScaleLogoCheckBox", tr("Skaluj logo"));
    LogoFileEdit = Named(new QLineEdit(header), "LogoFileEdit");
    LogoFileEdit->setReadOnly(true);
    LogoFileBtn = Named(new QPushButton(QStringLiteral("..."), header), "LogoFileBtn");
    LogoFileBtn->setFixedWidth(32);
    HeaderLineUserEdit = Named(new QLineEdit(header), "HeaderLineUserEdit");
    HeaderLineMemo = Named(new QPlainTextEdit(header), "HeaderLineMemo");
    HeaderLineMemo->setFixedHeight(64);
    CustomerMemoPrintCheckBox = Check(
        header, "CustomerMemoPrintCheckBox", tr("Drukuj informacje o zleceniodawcy oraz obiekcie"));
    ObjectMemoPrintCheckBox = Check(header, "ObjectMemoPrintCheckBox", tr("Drukuj adres obiektu"));
    auto* headerLayout = new QGridLayout(header);
    headerLayout->addWidget(HeaderProfilesComboBox, 0, 0);
    headerLayout->addWidget(SaveHeaderProfileBtn, 0, 1);
    headerLayout->addWidget(OptionLogoImage, 1, 0, 2, 1);
    headerLayout->addWidget(ViewLogoCheckBox, 1, 1);
    headerLayout->addWidget(ScaleLogoCheckBox, 2, 1);
    auto* logoLabel = new QLabel(tr("Plik logo firmy (zalecany rozmiary logo 120x60 pikseli):"), header);
    headerLayout->addWidget(logoLabel, 3, 0, 1, 3);
    headerLayout->addWidget(LogoFileEdit, 4, 0, 1, 2);
    headerLayout->addWidget(LogoFileBtn, 4, 2);
    auto* userLabel = new QLabel(
        tr("Dodatkowe informacje o firmie wykonawcy w nagłówku (np. nr telefornu, adres, itp):"), header);
    userLabel->setWordWrap(true);
    headerLayout->addWidget(userLabel, 5, 0, 1, 3);
    headerLayout->addWidget(HeaderLineUserEdit, 6, 0, 1, 3);
    headerLayout->addWidget(HeaderLineMemo, 7, 0, 1, 3);
    headerLayout->addWidget(CustomerMemoPrintCheckBox, 8, 0, 1, 3);
    headerLayout->addWidget(ObjectMemoPrintCheckBox, 9, 0, 1, 3);

    connect(HeaderProfilesComboBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_showing)
            HeaderProfileChosen(i);
    });
    connect(SaveHeaderProfileBtn, &QPushButton::clicked, this, [this] {
        StoreHeaderProfile(HeaderProfilesComboBox->currentIndex());
        Prompt::current().information(
            tr("Profil „%1” został zapisany.").arg(HeaderProfilesComboBox->currentText()));
    });
    connect(LogoFileBtn, &QPushButton::clicked, this, &TOptionsDlg::LogoFileBtnClick);
    connect(ViewLogoCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { OptionLogoImage->setVisible(on); });
    connect(ScaleLogoCheckBox, &QCheckBox::clicked, this,
        [this](bool on) { OptionLogoImage->setScaledContents(on); });

    auto* numbering = new QGroupBox(tr("Format numerowania oraz daty"), page);
    ProtNoFormatEdit = Named(new QLineEdit(numbering), "ProtNoFormatEdit");
    auto* pattern = new QLabel(tr("Znaki formatujące: # - nr kolejny, rrrr - rok, mm - miesiąc, $o - id "
                                  "obiektu, $z - id zleceniodawcy."),
        numbering);
    pattern->setWordWrap(true);
    const QStringList dateItems { tr("sierpień 2015 (mmmm rrrr)"), tr("2015-08-19 (rrrr-mm-dd)"),
        tr("2015-08 (rrrr-mm)") };
    MeasDateFormatComboBox = Named(new QComboBox(numbering), "MeasDateFormatComboBox");
    MeasDateFormatComboBox->addItems(dateItems);
    NextDateFormatComboBox = Named(new QComboBox(numbering), "NextDateFormatComboBox");
    NextDateFormatComboBox->addItems(dateItems);
    // Nothing chosen until a stored format names an item.
    MeasDateFormatComboBox->setCurrentIndex(-1);
    NextDateFormatComboBox->setCurrentIndex(-1);
    auto* numberingLayout = new QFormLayout(numbering);
    numberingLayout->addRow(ProtNoFormatEdit);
    numberingLayout->addRow(pattern);
    numberingLayout->addRow(tr("Format daty wykonywania pomiarów"), MeasDateFormatComboBox);
    numberingLayout->addRow(tr("Format daty następnych pomiarów"), NextDateFormatComboBox);

    auto* document = new QGroupBox(tr("Dokument:"), page);
    HeadersPrintOnNewPageCheckBox = Check(
        document, "HeadersPrintOnNewPageCheckBox", tr("Powtarzaj nagłówki tabel na nowej stronie"));
    DescriptionsPrintCheckBox
        = Check(document, "DescriptionsPrintCheckBox", tr("Drukuj oznaczenia skrótów z tabeli wyników"));
    ShowStampPlaceCheckBox
        = Check(document, "ShowStampPlaceCheckBox", tr("Drukuj miejsce na podpis i pieczątkę"));
    PageBreaksCheckBox = Check(
        document, "PageBreaksCheckBox", tr("Drukuj wyniki od nowej strony (dla nowych protokołów)"));
    NoNoParseCheckBox = Check(document, "NoNoParseCheckBox",
        tr("Nie stosuj wzorca dla numeru protokołu (dla nowych protokołów)"));
    PrintTOCCheckBox = Check(document, "PrintTOCCheckBox", tr("Spis treści - drukuj strukturę"));
    PrintTOCStructOnlyCheckBox
        = Check(document, "PrintTOCStructOnlyCheckBox", tr("Spis treści - drukuj również tytuły tabel"));
    auto* documentLayout = new QVBoxLayout(document);
    for (QWidget* w : { HeadersPrintOnNewPageCheckBox, DescriptionsPrintCheckBox, ShowStampPlaceCheckBox,
             PageBreaksCheckBox, NoNoParseCheckBox, PrintTOCCheckBox, PrintTOCStructOnlyCheckBox })
        documentLayout->addWidget(w);

    auto* foot = new QGroupBox(tr("Stopka:"), page);
    PageNumbersPrintCheckBox = Check(foot, "PageNumbersPrintCheckBox", tr("Drukuj numery stron"));
    PageNumbersTotalsPrintCheckBox = Check(foot, "PageNumbersTotalsPrintCheckBox", tr("Drukuj liczbę stron"));
    PageNumbersProtNoPrintCheckBox
        = Check(foot, "PageNumbersProtNoPrintCheckBox", tr("Drukuj numer protokołu"));
    PageNumbersProtDatePrintCheckBox
        = Check(foot, "PageNumbersProtDatePrintCheckBox", tr("Drukuj datę pomiarów"));
    auto* footLayout = new QGridLayout(foot);
    footLayout->addWidget(PageNumbersPrintCheckBox, 0, 0);
    footLayout->addWidget(PageNumbersTotalsPrintCheckBox, 0, 1);
    footLayout->addWidget(PageNumbersProtNoPrintCheckBox, 1, 0);
    footLayout->addWidget(PageNumbersProtDatePrintCheckBox, 1, 1);

    auto* margins = new QGroupBox(tr("Marginesy [cm]:"), page);
    MarginLeftFloatSpinEdit = Margin(margins, "MarginLeftFloatSpinEdit");
    MarginTopFloatSpinEdit = Margin(margins, "MarginTopFloatSpinEdit");
    MarginRightFloatSpinEdit = Margin(margins, "MarginRightFloatSpinEdit");
    MarginBottomFloatSpinEdit = Margin(margins, "MarginBottomFloatSpinEdit");
    StandardMarginBtn = Named(
        new QPushButton(tr("Kliknij aby ustawić\r\nstandardowe marginesy").replace(QStringLiteral("\r\n"),
                            QStringLiteral("\n")),
            margins),
        "StandardMarginBtn");
    connect(StandardMarginBtn, &QPushButton::clicked, this, [this] {
        MarginLeftFloatSpinEdit->setValue(1.5);
        MarginTopFloatSpinEdit->setValue(1.0);
        MarginRightFloatSpinEdit->setValue(1.0);
        MarginBottomFloatSpinEdit->setValue(1.0);
    });
    auto* marginsLayout = new QGridLayout(margins);
    marginsLayout->addWidget(new QLabel(tr("Lewy"), margins), 0, 0);
    marginsLayout->addWidget(MarginLeftFloatSpinEdit, 0, 1);
    marginsLayout->addWidget(new QLabel(tr("Górny"), margins), 0, 2);
    marginsLayout->addWidget(MarginTopFloatSpinEdit, 0, 3);
    marginsLayout->addWidget(new QLabel(tr("Prawy"), margins), 1, 0);
    marginsLayout->addWidget(MarginRightFloatSpinEdit, 1, 1);
    marginsLayout->addWidget(new QLabel(tr("Dolny"), margins), 1, 2);
    marginsLayout->addWidget(MarginBottomFloatSpinEdit, 1, 3);
    marginsLayout->addWidget(StandardMarginBtn, 0, 4, 2, 1);

    // The user's company, written into new tester databases.
    auto* company = new QGroupBox(tr("Dane firmy (bazy danych testerów):"), page);
    CompanyNameEdit = Named(new QLineEdit(company), "CompanyNameEdit");
    CompanyStreetEdit = Named(new QLineEdit(company), "CompanyStreetEdit");
    CompanyPostCodeEdit = Named(new QLineEdit(company), "CompanyPostCodeEdit");
    CompanyPostCodeEdit->setMaximumWidth(90);
    CompanyTownEdit = Named(new QLineEdit(company), "CompanyTownEdit");
    CompanyTaxNumberEdit = Named(new QLineEdit(company), "CompanyTaxNumberEdit");
    auto* companyLayout = new QGridLayout(company);
    companyLayout->addWidget(new QLabel(tr("Nazwa"), company), 0, 0);
    companyLayout->addWidget(CompanyNameEdit, 0, 1, 1, 3);
    companyLayout->addWidget(new QLabel(tr("Ulica"), company), 1, 0);
    companyLayout->addWidget(CompanyStreetEdit, 1, 1, 1, 3);
    companyLayout->addWidget(new QLabel(tr("Kod pocztowy"), company), 2, 0);
    companyLayout->addWidget(CompanyPostCodeEdit, 2, 1);
    companyLayout->addWidget(new QLabel(tr("Miejscowość"), company), 2, 2);
    companyLayout->addWidget(CompanyTownEdit, 2, 3);
    companyLayout->addWidget(new QLabel(tr("NIP"), company), 3, 0);
    companyLayout->addWidget(CompanyTaxNumberEdit, 3, 1, 1, 3);

    auto* layout = new QGridLayout(page);
    layout->addWidget(header, 0, 0, 3, 1);
    layout->addWidget(numbering, 0, 1);
    layout->addWidget(document, 1, 1);
    layout->addWidget(foot, 2, 1);
    layout->addWidget(company, 3, 0);
    layout->addWidget(margins, 3, 1);
    layout->setRowStretch(4, 1);
    return page;
}

QWidget* TOptionsDlg::BuildFontsPage()
{
    auto* page = new QWidget;
    auto* group = new QGroupBox(tr("Czionki wykorzystywane na wydruku protokołów:"), page);
    auto* grid = new QGridLayout(group);
    // In the settings' font order (Title, SubTitle, Points, Cust, Standard, Decision, Table).
    const char* const labels[] = { QT_TR_NOOP("Tytuł protokołu:"), QT_TR_NOOP("Podtytuł protokołu:"),
        QT_TR_NOOP("Tytuły punktów:"), QT_TR_NOOP("Zleceniodawca i obiekt:"), QT_TR_NOOP("Czionka standardowa:"),
        QT_TR_NOOP("Tekst orzeczenia"), QT_TR_NOOP("Teksty w tabelach") };
    for (int i = 0; i < 7; ++i) {
        const QString name = QString::fromLatin1(TSettings::FontNames[size_t(i)]);
        FontEdits[size_t(i)] = new QLineEdit(group);
        FontEdits[size_t(i)]->setObjectName(name + QStringLiteral("Edit"));
        FontEdits[size_t(i)]->setReadOnly(true);
        FontBtns[size_t(i)] = new QPushButton(tr("Wybierz czcionkę..."), group);
        FontBtns[size_t(i)]->setObjectName(name + QStringLiteral("Btn"));
        connect(FontBtns[size_t(i)], &QPushButton::clicked, this, [this, i] { ChooseFontOf(i); });
        grid->addWidget(new QLabel(tr(labels[i]), group), i, 0);
        grid->addWidget(FontEdits[size_t(i)], i, 1);
        grid->addWidget(FontBtns[size_t(i)], i, 2);
    }
    grid->setColumnStretch(1, 1);
    FontDefaultBtn = Named(new QPushButton(tr("Przywróć standardowe ustawienia czcionek"), group), "FontDefaultBtn");
    grid->addWidget(FontDefaultBtn, 7, 1, 1, 2);
    connect(FontDefaultBtn, &QPushButton::clicked, this, [this] {
        m_settings.SetDefaultFonts();
        FormShow();
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

QWidget* TOptionsDlg::BuildTitlesPage()
{
    auto* page = new QWidget;
    MetersGrid = Named(new QTableView(page), "MetersGrid");
    m_kindModel = new DataSetModel(nullptr, this);
    // The titles the program shipped in the language in force, as the printouts print them.
    m_kindModel->setShownText(
        QStringLiteral("description"), [](const QString& stored) { return LoadStrOfText(stored); });
    MetersGrid->setModel(m_kindModel);
    MetersGrid->verticalHeader()->hide();
    DefaultProtTitleBtn = Named(new QPushButton(tr("Przywróć standardowe teksty"), page), "DefaultProtTitleBtn");
    // The standard protocol titles are not defined anywhere: the button stays inert.
    DefaultProtTitleBtn->setEnabled(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MetersGrid, 1);
    layout->addWidget(DefaultProtTitleBtn, 0, Qt::AlignLeft);
    // The titles are stored with the rest of the dialog on OK, and dropped with it otherwise.
    KeepEnterInCells(MetersGrid);
    return page;
}

void TOptionsDlg::SetKindDataSet(SqlDataSet* kinds)
{
    m_kinds = kinds;
    m_kindModel->setDataSet(nullptr);
}

void TOptionsDlg::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TOptionsDlg::UpdateEnabling()
{
    BackUpFreqComboBox->setEnabled(AskForBackUpCheckBox->isChecked());
    BackUpPeriodEdit->setEnabled(BackUpMakeCheckBox->isChecked());
}

void TOptionsDlg::ShowFont(int i)
{
    const SettingsFont& font = m_settings.font(i);
    QLineEdit* edit = FontEdits[size_t(i)];
    edit->setText(tr("%1 pt %2").arg(font.pointSize()).arg(font.Name));
    QFont shown = font.toQFont();
    shown.setPointSize(8);
    edit->setFont(shown);
}

void TOptionsDlg::ChooseFontOf(int i)
{
    if (!ChooseFont)
        return;
    const std::optional<QFont> chosen = ChooseFont(m_settings.font(i).toQFont());
    if (!chosen)
        return;
    SettingsFont& font = m_settings.font(i);
    font.Name = chosen->family();
    font.setPointSize(chosen->pointSize() > 0 ? chosen->pointSize() : font.pointSize());
    font.Bold = chosen->bold();
    font.Italic = chosen->italic();
    font.Underline = chosen->underline();
    font.StrikeOut = chosen->strikeOut();
    ShowFont(i);
}

void TOptionsDlg::FormShow()
{
    const TSettings& s = m_settings;
    for (int i = 0; i < 7; ++i)
        ShowFont(i);
    if (s.LastConnectionType != 0) {
        ServerAddressLabel->setText(tr("Adres serwera SQL:"));
        ServerAddressEdit->setText(s.SQLAddress + QLatin1Char('\\') + s.SQLDatabase);
    } else {
        ServerAddressLabel->setText(tr("Plik bazy danych:"));
        ServerAddressEdit->setText(s.DataFile);
    }

    m_profiles.Assign(s.Profiles);
    m_showing = true;
    HeaderProfilesComboBox->setCurrentIndex(m_profiles.IndexOfName(s.ActiveProfile));
    m_showing = false;
    ShowHeaderProfile(HeaderProfilesComboBox->currentIndex());

    ToolbarCheckBox->setChecked(s.ToolBarVisible);
    StatusBarCheckBox->setChecked(s.StatusBarVisible);
    MainTabsCheckBox->setChecked(s.MainTabsView);
    AskForBackUpCheckBox->setChecked(s.AskForBackUp);
    if (const int i = IndexOf(BackUpDays, s.BakcUpFreq); i >= 0)
        BackUpFreqComboBox->setCurrentIndex(i);
    BackUpMakeCheckBox->setChecked(s.BackUpMake);
    BackUpPeriodEdit->setValue(s.BackUpPeriod);
    BackupDirEdit->setText(s.BackupDir);
    ImportSpecDirEdit->setText(s.ImportSpecDir);
    ImportFilesDirEdit->setText(s.ImportFilesDir);
    CompanyNameEdit->setText(s.CompanyName);
    CompanyStreetEdit->setText(s.CompanyStreet);
    CompanyPostCodeEdit->setText(s.CompanyPostCode);
    CompanyTownEdit->setText(s.CompanyTown);
    CompanyTaxNumberEdit->setText(s.CompanyTaxNumber);
    NoOfAlertsDaysSpinEdit->setValue(s.NoOfAlertsDays);
    SQLTimeoutSpinEdit->setValue(s.SQLTimeout);
    AlertsGroupCheckBox->setChecked(s.AlertsGroup);
    IsNewVersionCheckBox->setChecked(s.CheckIsNewVersion);
    LangComboBox->setCurrentIndex(qMax(0, IndexOf(Languages, s.LangId)));
    UpdateEnabling();

    ProtNoFormatEdit->setText(s.ProtNoFormat);
    if (const int i = IndexOf(DateFormats, s.MeasDateFormat); i >= 0)
        MeasDateFormatComboBox->setCurrentIndex(i);
    if (const int i = IndexOf(DateFormats, s.NextDateFormat); i >= 0)
        NextDateFormatComboBox->setCurrentIndex(i);
    HeadersPrintOnNewPageCheckBox->setChecked(s.HeadersPrintOnNewPage);
    DescriptionsPrintCheckBox->setChecked(s.DescriptionsPrint);
    ShowStampPlaceCheckBox->setChecked(s.ShowStampPlace);
    PageBreaksCheckBox->setChecked(s.ProtPageBreaks);
    NoNoParseCheckBox->setChecked(s.ProtNoNoParse);
    PrintTOCCheckBox->setChecked(s.PrintTOC);
    PrintTOCStructOnlyCheckBox->setChecked(!s.PrintTOCStructOnly);
    PageNumbersPrintCheckBox->setChecked(s.PageNumbersPrint);
    PageNumbersTotalsPrintCheckBox->setChecked(s.PageNumbersTotalsPrint);
    PageNumbersProtNoPrintCheckBox->setChecked(s.PageNumbersProtNoPrint);
    PageNumbersProtDatePrintCheckBox->setChecked(s.PageNumbersProtDatePrint);
    MarginLeftFloatSpinEdit->setValue(s.PrintLeftMargin);
    MarginTopFloatSpinEdit->setValue(s.PrintTopMargin);
    MarginRightFloatSpinEdit->setValue(s.PrintRightMargin);
    MarginBottomFloatSpinEdit->setValue(s.PrintBottomMargin);

    CopyResultsIn();

    if (s.LoginMode == 1) {
        LoginCheckBox->setChecked(false);
        LoginCheckBox->setEnabled(true);
    } else {
        LoginCheckBox->setChecked(true);
        LoginCheckBox->setEnabled(s.LoggedUserLevel == 1);
    }
    // Without a database the mode cannot be written: the box stays as it is.
    if (!WriteSettingText)
        LoginCheckBox->setEnabled(false);

    if (m_kinds && m_kinds->Active()) {
        for (int i = 0; i < m_kinds->FieldCount(); ++i)
            m_kinds->FieldAt(i).Visible = false;
        if (Field* f = m_kinds->FindField(QStringLiteral("symbol"))) {
            f->Visible = true;
            f->ReadOnly = true;
            f->DisplayLabel = tr("Rodzaj");
        }
        if (Field* f = m_kinds->FindField(QStringLiteral("description"))) {
            f->Visible = true;
            f->DisplayLabel = tr("Tytuł protokołu");
        }
        m_kindModel->setDataSet(m_kinds);
        MetersGrid->horizontalHeader()->setStretchLastSection(true);
    } else {
        m_kindModel->setDataSet(nullptr);
    }
}

void TOptionsDlg::done(int result)
{
    if (result == 1 || result == 4) {
        // A value still being typed counts; the titles go to their table before anything is copied.
        if (!TakeOpenEdits(this) || !ValidateAll() || !StoreCatalogueEdits(this, { m_kinds }))
            return;
        CopyBack();
    } else {
        DropCatalogueEdits(this, { m_kinds });
    }
    QDialog::done(result);
}

void TOptionsDlg::CopyBack()
{
    TSettings& s = m_settings;
    StoreHeaderProfile(HeaderProfilesComboBox->currentIndex());
    s.AskForBackUp = AskForBackUpCheckBox->isChecked();
    if (s.AskForBackUp && BackUpFreqComboBox->currentIndex() >= 0)
        s.BakcUpFreq = BackUpDays[BackUpFreqComboBox->currentIndex()];
    s.BackUpMake = BackUpMakeCheckBox->isChecked();
    s.BackUpPeriod = BackUpPeriodEdit->value();
    if (MeasDateFormatComboBox->currentIndex() >= 0)
        s.MeasDateFormat = QString::fromLatin1(DateFormats[MeasDateFormatComboBox->currentIndex()]);
    if (NextDateFormatComboBox->currentIndex() >= 0)
        s.NextDateFormat = QString::fromLatin1(DateFormats[NextDateFormatComboBox->currentIndex()]);
    s.HeadersPrintOnNewPage = HeadersPrintOnNewPageCheckBox->isChecked();
    s.BackupDir = BackupDirEdit->text();
    s.ImportSpecDir = ImportSpecDirEdit->text();
    s.ImportFilesDir = ImportFilesDirEdit->text();
    s.CompanyName = CompanyNameEdit->text().trimmed();
    s.CompanyStreet = CompanyStreetEdit->text().trimmed();
    s.CompanyPostCode = CompanyPostCodeEdit->text().trimmed();
    s.CompanyTown = CompanyTownEdit->text().trimmed();
    s.CompanyTaxNumber = CompanyTaxNumberEdit->text().trimmed();

    s.LogoFile = LogoFileEdit->text();
    s.LogoView = ViewLogoCheckBox->isChecked();
    s.LogoScale = ScaleLogoCheckBox->isChecked();
    s.CustomerMemoHeaderPrint = CustomerMemoPrintCheckBox->isChecked();
    s.ObjectMemoHeaderPrint = ObjectMemoPrintCheckBox->isChecked();
    s.HeaderLineUser = HeaderLineUserEdit->text();
    s.HeaderLine = HeaderLineMemo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    s.ActiveProfile = HeaderProfilesComboBox->currentText();
    s.Profiles.Assign(m_profiles);

    s.ProtNoFormat = ProtNoFormatEdit->text();
    s.NoOfAlertsDays = NoOfAlertsDaysSpinEdit->value();
    s.SQLTimeout = SQLTimeoutSpinEdit->value();
    s.AlertsGroup = AlertsGroupCheckBox->isChecked();
    s.CheckIsNewVersion = IsNewVersionCheckBox->isChecked();
    s.DescriptionsPrint = DescriptionsPrintCheckBox->isChecked();
    s.PageNumbersPrint = PageNumbersPrintCheckBox->isChecked();
    s.PageNumbersTotalsPrint = PageNumbersTotalsPrintCheckBox->isChecked();
    s.PageNumbersProtNoPrint = PageNumbersProtNoPrintCheckBox->isChecked();
    s.PageNumbersProtDatePrint = PageNumbersProtDatePrintCheckBox->isChecked();
    s.ShowStampPlace = ShowStampPlaceCheckBox->isChecked();
    s.ProtPageBreaks = PageBreaksCheckBox->isChecked();
    s.ProtNoNoParse = NoNoParseCheckBox->isChecked();
    s.PrintTOC = PrintTOCCheckBox->isChecked();
    s.PrintTOCStructOnly = !PrintTOCStructOnlyCheckBox->isChecked();
    s.MainTabsView = MainTabsCheckBox->isChecked();
    s.StatusBarVisible = StatusBarCheckBox->isChecked();
    s.ToolBarVisible = ToolbarCheckBox->isChecked();
    s.PrintLeftMargin = MarginLeftFloatSpinEdit->value();
    s.PrintTopMargin = MarginTopFloatSpinEdit->value();
    s.PrintRightMargin = MarginRightFloatSpinEdit->value();
    s.PrintBottomMargin = MarginBottomFloatSpinEdit->value();

    CopyResultsBack();

    const int mode = LoginCheckBox->isChecked() ? 0 : 1;
    if (mode != s.LoginMode && WriteSettingText) {
        s.LoginMode = mode;
        WriteSettingText(QStringLiteral("nologin"), QString::number(mode));
        s.LoggedUserId = -1;
        if (mode == 1)
            s.LoggedUserLevel = 1;
    }
    s.LangId = Languages[qMax(0, LangComboBox->currentIndex())];
}

} // namespace vorlix
