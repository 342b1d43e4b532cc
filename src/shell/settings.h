#pragma once
// The program's one settings object. Stored members bear the names of their
// values in the store; members that are never stored are marked run-time.
// Settings reach the store only through SaveToRegistry; at load every value
// is read only when present and a value of the wrong type keeps its default.

#include "shell/settingsfont.h"
#include "shell/settingsprofiles.h"
#include "shell/tableslots.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace vorlix {

class RegistryStore;

class TSettings {
public:
    // Construction values; LoadFromRegistry gives the load defaults.
    TSettings();

    // The store file; defaults to the file of RegistryKey. Tests point it elsewhere.
    QString StorePath;

    // Load from / save to StorePath.
    void LoadFromRegistry();
    bool SaveToRegistry() const;
    void LoadFromRegistry(RegistryStore& store);
    bool SaveToRegistry(RegistryStore& store) const;

    void SetDefaultFonts();
    // Documents folder + "/Vorlix"; never empty. LoadFromRegistry makes the folder.
    static QString DocumentsFolder();
    // Folder of the executable with a trailing separator.
    static QString ProgramFolder();
    // The folder a file export is offered in: ImportFilesDir when it exists
    // and is not the program's own folder, else the documents folder (made
    // when missing); never the working folder.
    QString ExportFolder() const;
    static int LanguageIndexOf(int localeId);
    static int LocaleOfLanguageIndex(int index);
    // Switches the message catalogue to the locale and records it in LangId.
    int SwitchLanguage(int localeId);

    // Titles by kind, through the kind's slot; empty for a kind without one.
    QString TableTitleOfKind(int kindId) const;
    QString KindDescriptionOfKind(int kindId) const;

    // Database connection
    int LastConnectionType = 0; // 0 database file, 1 server
    QString DataFile;
    QString LastDataFiles; // ";"-separated, most recent first
    QString SQLAddress;
    QString SQLDatabase;
    QString SQLUser;
    QString SQLPassword; // plain in memory, encrypted in the store
    int SQLTimeout = 30; // seconds the server may take for one statement before a save or open gives up
    int ProtListLastID = -1;

    // Folders and files
    QString BackupDir;
    QString ImportSpecDir;
    QString ImportFilesDir;
    QString ImagesFilesDir; // read, never written
    QString ZelkProgramDir;
    QString LogoFile;
    QString LibsDir;
    QString TempFolder; // run-time, with a trailing separator

    // Numbering and dates
    QString ProtNoFormat;
    bool ProtNoNoParse = false;
    QString MeasDateFormat;
    QString NextDateFormat;

    // Print header, pages and printout
    QString ActiveProfile;
    QString HeaderLineUser;
    QString HeaderLine; // lines separated by CR LF
    bool LogoView = false;
    bool LogoScale = false;
    bool CustomerMemoHeaderPrint = false;
    bool ObjectMemoHeaderPrint = false;
    bool DescriptionsPrint = false;
    bool HeadersPrintOnNewPage = false;
    bool ShowStampPlace = false;
    bool ProtPageBreaks = false;
    bool PrintTOC = false;
    bool PrintTOCStructOnly = false;
    bool PageNumbersPrint = false;
    bool PageNumbersTotalsPrint = false;
    bool PageNumbersProtNoPrint = false;
    bool PageNumbersProtDatePrint = false;
    bool HideCorrectValues = false;
    double PrintColumnWidthSymbol = 0.0; // cm
    double PrintLeftMargin = 0.0; // cm
    double PrintTopMargin = 0.0;
    double PrintRightMargin = 0.0;
    double PrintBottomMargin = 0.0;
    int PreviewZoomMode = 0; // 0..5 25-200 %, 6 page width, 7 whole page
    float PreviewScale = 0.0f;
    QColor TableHeaderColor; // run-time; invalid means no fill
    QColor GroupHeaderColor; // run-time; invalid means no fill

    // Printout fonts
    SettingsFont FontTitle;
    SettingsFont FontSubTitle;
    SettingsFont FontPoints;
    SettingsFont FontCust;
    SettingsFont FontStandard;
    SettingsFont FontDecision;
    SettingsFont FontTable;

    // Verdicts, result tables and values
    QString ResultYes;
    QString ResultNo;
    int GridLinesCount = 0;
    int GridListLinesCount = 0;
    bool MeasGridsStrechMode = false;
    bool IncSymbol = false;
    bool AutoValueUnit = false;
    bool AutoLpCalculate = false; // read, never written
    bool StructAutoSort = false;
    int AppendCircuit = 0; // 0 ask, 1 add, 2 do not add
    int AppendMeas = 0;
    int SSWIaDecimals = 0;
    int SSWIaRCDDecimals = 0;
    int SSWZsDecimals = 0;
    int SSWReDecimals = 0;
    int SWZITLeakageMethod = 0;
    int KABLER1kmDecimals = 0;
    int RCDIdDecimals = 0;
    int RCDIdUnit = 0; // power of ten: 0 A, -3 mA
    int RCDtdDecimals = 0;
    int RCDtdUnit = 0; // power of ten: 0 s, -3 ms
    int UdMeterMinValue = 0;
    int OdbRCDRezMinValue = 0;
    bool OdbRCDShowIdTd = false;
    bool RCDTestOnly = false;
    int IZOMeterMaxValue = 0;
    int IZOMeterUnit = 0; // 0 MΩ/GΩ, 1 MΩ, 2 GΩ
    double IZORwValue = 0.0; // MΩ
    int KABLEMeterMaxValue = 0;
    bool TRRIShowK = false;
    bool PPEShowColumnIud = false;
    bool ODGRUseCondition = false;
    bool ShowODGRCont = false;
    bool OSWShowDescription = false;
    double OSW_Norma_Ku = 0.0;
    int OswUgrlDefault = 0;
    int OswRaDefault = 0;
    int OswTimeDefault = 0;
    int OswLumDefault = 0;
    int BkrtMainValue = 0; // 0 capacitance, 1 power

    // Random values of the table tools
    double RandValueValue = 0.0;
    double RandValuePercent = 0.0;
    int RandValueDecimals = 0;
    bool UseFirstColValue = false;
    int RandValueColumn = 0; // run-time

    // Protocol list
    bool FilterIsActive = false;
    QString FilterDate;
    QString FilterDateText;
    QString FilterCustomer;
    QString FilterCustomerText;
    QString FilterObject;
    QString FilterObjectText; // written, never read
    QString FilterPrinted;
    QString FilterPrintedText;
    QString FilterKind;
    QString FilterKindText;
    QString FilterType;
    QString FilterTypeText;
    QString FilterStatus;
    QString FilterStatusText;
    QString FilterNumber;
    QString FilterNumberText; // written, never read
    QString ProtListSortFilter;
    bool ShowArchived = false; // run-time
    QString ListSearchText; // run-time

    // Backup copies, autosave and alarms
    bool AskForBackUp = false;
    int BakcUpFreq = 0; // days
    QDate LastBackUpDate; // when the exit question was last answered: its timing
    QDate LastArchiveDate; // the day of the last archive actually made, the question's sentence
    bool BackUpMake = false;
    int BackUpPeriod = 0; // minutes
    int NoOfAlertsDays = 0;
    bool AlertsGroup = false;

    // Interface
    int LangId = 0; // 1045 Polish, 1033/2057 English, 1031 German
    bool MainTabsView = false;
    bool ToolBarVisible = false;
    bool StatusBarVisible = false;
    bool ScaledForm = false;
    bool CheckIsNewVersion = false;
    // The maker's addresses: the update site (version answer), the product's
    // page, the trainings page and the contact e-mail.
    QString UpdateSite;
    QString ProductSite;
    QString TrainingsSite;
    QString ContactMail;

    // Meters and testers
    QString LastComPortUsed;
    // Serial ports to offer besides the enumerated ones (pseudo-terminals,
    // adapters the system does not list), separated by ";".
    QString ExtraComPorts;
    bool MeggerCustomerLocation = false;
    // The user's company, written into a new Megger PAT 450 file.
    QString CompanyName;
    QString CompanyStreet;
    QString CompanyPostCode;
    QString CompanyTown;
    QString CompanyTaxNumber;
    std::array<int, 8> MeterTimeouts {}; // run-time, milliseconds

    // Stored, read by no other part
    bool PeriodFilter = false;
    QDate PeriodDate;
    bool ShowGreaterSign = false;
    bool PrintENG = false;
    bool ShowTipOfTheDay = false;
    int ShowTipOfTheDayNo = 0;
    bool TransOverwrite = false;
    bool TransAddRecord = false;
    int TransScrollNext = 0;
    bool ZelkImportNeed = false;

    // Login state and machine (run-time)
    int LoggedUserId = -1;
    int LoggedUserLevel = 0;
    int LoginMode = 0;
    QString LoggedUserName;
    QString ComputerName;

    // Per table slot, indexed by slotIndex()
    std::array<QString, TableSlotCount> TableTitles;
    std::array<QString, TableSlotCount> StandardTableTitles;
    std::array<QString, TableSlotCount> KindDescriptions;
    QString GeneralDescription;
    std::array<QByteArray, TableSlotCount> TableFoots; // rich text (RTF)
    std::array<bool, TableSlotCount> TableFootCustom {};

    std::vector<TMeasTable> KindList;
    SettingsProfiles Profiles;

    // The value prefixes of the seven fonts, in store order.
    static const std::array<const char*, 7> FontNames;
    SettingsFont& font(int i);
    const SettingsFont& font(int i) const;

    void ReadFont(RegistryStore& store, const QString& prefix, SettingsFont& font) const;
    void WriteFont(RegistryStore& store, const QString& prefix, const SettingsFont& font) const;
    void ReadTableFoot(RegistryStore& store, const QString& footKey, QByteArray& foot) const;
    void WriteTableFoot(RegistryStore& store, const QString& footKey, const QByteArray& foot) const;
    // Opens the subkey "\Grid" of the grids' layouts and returns to the main
    // key. The store keeps a group once it holds a value; until then it is empty.
    void OpenGridKey(RegistryStore& store) const;

private:
    void BuildKindList();
    void SetTableTitleDefaults();
    SettingsProfile headerValues() const;
};

} // namespace vorlix
