/*
 * Gives a settings object its starting values, answers lookups by kind, language and folder, and
 * opens the store for loading and saving. The constructor reads no stored value; that takes a
 * separate call of LoadFromRegistry() on the finished object. KindEntries feeds only KindList,
 * while the lookups by kind find their slot through tableSlotOfKind(), so a new kind has to be
 * known to both. Both index the same per-slot arrays through slotIndex().
 */
#include "shell/settings.h"

#include "base/constants.h"
#include "base/registrystore.h"
#include "shell/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlix {

namespace {

    // Ties a kind's number and symbol to the slot holding its title. Array order becomes KindList
    // order and is not numeric: 28 follows 30, and 37 precedes 36. The array's size must grow with
    // the entries; a size too large would leave a zero-filled entry, listed as kind 0 with an
    // empty symbol.
    struct KindEntry {
        int kindId;
        const char* symbol;
        TableSlot titleSlot;
    };

    using S = TableSlot;
    // untranslated from here: kind symbols, the same in every language and in stored rows
    constexpr std::array<KindEntry, 37> KindEntries { {
        { 15, "OGLĘDZINY", S::INSP }, { 16, "RiURZ", S::RIURZ }, { 2, "RiTNC", S::RITNC },
        { 3, "RiTNS", S::RITNS }, { 20, "RiZWARTE", S::RIZWARTE }, { 21, "RiPODLOG", S::RIPODLOG },
        { 4, "SWZ", S::SWZ }, { 5, "RCD", S::RCD }, { 7, "KABLE", S::KABLE }, { 12, "ODBRCD", S::ODBRCD },
        { 6, "ODGR", S::ODGR }, { 14, "UZIOM", S::UZIOM }, { 11, "POCHR", S::POCHR }, { 8, "OSW", S::OSW },
        { 9, "ENARZ", S::ENARZ }, { 10, "SPAW", S::SPAW }, { 13, "LAN", S::LAN }, { 17, "RWEZY", S::RWEZY },
        { 18, "STYCZ", S::STYCZ }, { 19, "WYŁ", S::WYL }, { 22, "PAT", S::PAT }, { 23, "PPE", S::PPE },
        { 24, "OSWT", S::OSWT }, { 25, "OSWL", S::OSWL }, { 26, "TRRI", S::TRRI }, { 27, "TRRU", S::TRRU },
        { 29, "SNUK", S::SNUK }, { 30, "SNUR", S::SNUR }, { 28, "RO", S::RO }, { 31, "SWZL", S::SWZL },
        { 32, "RLO", S::RLO }, { 33, "PNK", S::PNK }, { 34, "SPR", S::SPR }, { 35, "PV", S::PV },
        { 37, "AKU", S::AKU }, { 36, "TRRIS", S::TRRIS }, { 38, "DOC", S::DOC },
    } };
    // untranslated to here

} // namespace

// The order must match the pointer array in font(int): index 2 is FontPoints in both, index 6
// FontTable. Reordering one alone would pair a name with another font.
const std::array<const char*, 7> TSettings::FontNames = {
    "FontTitle", "FontSubTitle", "FontPoints", "FontCust", "FontStandard", "FontDecision", "FontTable",
};

TSettings::TSettings()
    : StorePath(RegistryStore::pathForKey(RegistryKey))
{
    SetDefaultFonts();

    LangId = 1045;
    NoOfAlertsDays = 31;
    ShowArchived = false;
    LastConnectionType = 0;
    ProtListLastID = -1;
    SQLAddress = QStringLiteral("localhost");
    SQLUser = QStringLiteral("postgres");
    SQLPassword.clear();
    SQLDatabase = QStringLiteral("VORLIX");
    SQLTimeout = 30;
    LoggedUserId = -1;
    LoggedUserLevel = 0;
    LoginMode = 0;
    LoggedUserName = QStringLiteral("Niezalogowany");
    ScaledForm = true;
    MeggerCustomerLocation = false;

    TempFolder = QDir::tempPath() + QLatin1Char('/');

    PreviewZoomMode = 6;
    // Appends to KindList without clearing it, so a second call would list each kind twice.
    BuildKindList();

    SetTableTitleDefaults();

    PrintLeftMargin = 1.5;
    PrintTopMargin = 1.0;
    PrintRightMargin = 1.0;
    PrintBottomMargin = 1.0;
    MeterTimeouts = { 100, 100, 100, 100, 500, 2000, 500, 500 };
    OSWShowDescription = true;
    OswUgrlDefault = 0;
    OswRaDefault = 0;
    OswTimeDefault = 0;
    StructAutoSort = false;

    ActiveProfile = QStringLiteral("0");

    ShowGreaterSign = true;
    ShowODGRCont = false;
    RCDTestOnly = false;
    TableHeaderColor = QColor();
    GroupHeaderColor = QColor();
    ListSearchText.clear();
}

void TSettings::BuildKindList()
{
    for (const auto& e : KindEntries) {
        TMeasTable entry(e.kindId);
        // Titles are filled later (from the database); the entry keeps the empty one it gets here.
        entry.Title = TableTitles[size_t(slotIndex(e.titleSlot))];
        entry.Symbol = QString::fromUtf8(e.symbol);
        KindList.push_back(entry);
    }
}

void TSettings::SetTableTitleDefaults()
{
    // Resets the standard titles, descriptions and foots of every slot; TableTitles is left as it
    // is, here still empty.
    for (int i = 0; i < TableSlotCount; ++i) {
        const auto& info = tableSlotInfo(TableSlot(i));
        StandardTableTitles[size_t(i)] = QString::fromUtf8(info.standardTitle);
        KindDescriptions[size_t(i)] = QString::fromUtf8(info.description);
        TableFoots[size_t(i)].clear();
        TableFootCustom[size_t(i)] = false;
    }
    GeneralDescription = QStringLiteral("Zuzozad elektryczne");
}

void TSettings::SetDefaultFonts()
{
    FontTitle = SettingsFont::standard(12, true);
    FontSubTitle = SettingsFont::standard(9, true);
    FontPoints = SettingsFont::standard(9, true);
    FontCust = SettingsFont::standard(9, true);
    FontStandard = SettingsFont::standard(9, false);
    FontDecision = SettingsFont::standard(9, false);
    FontTable = SettingsFont::standard(7, false);
}

SettingsFont& TSettings::font(int i)
{
    SettingsFont* fonts[] = { &FontTitle, &FontSubTitle, &FontPoints, &FontCust,
                              &FontStandard, &FontDecision, &FontTable };
    // The index is used as given, so the caller must keep it within 0..6.
    return *fonts[i];
}

// Casting const away is harmless here: the other overload only picks an address, and the result is
// const again.
const SettingsFont& TSettings::font(int i) const { return const_cast<TSettings*>(this)->font(i); }

QString TSettings::DocumentsFolder()
{
    // Always under the user's documents (or home) folder, never a file-system root.
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty path when it cannot determine the location; without the fallback the
    // result would be "/Vorlix".
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir::cleanPath(docs) + QStringLiteral("/Vorlix");
}

QString TSettings::ExportFolder() const
{
    const QFileInfo chosen(ImportFilesDir);
    // cleanPath on both sides drops the trailing separator ProgramFolder() adds; otherwise
    // "/opt/app" and "/opt/app/" would count as different folders. A relative choice is resolved
    // against the working folder.
    if (!ImportFilesDir.trimmed().isEmpty() && chosen.isDir()
        && QDir::cleanPath(chosen.absoluteFilePath()) != QDir::cleanPath(ProgramFolder()))
        return QDir::cleanPath(chosen.absoluteFilePath());
    const QString docs = DocumentsFolder();
    // mkpath also succeeds when the folder already exists, so the home folder is returned only
    // when it cannot be made.
    return QDir().mkpath(docs) ? docs : QDir::homePath();
}

QString TSettings::ProgramFolder()
{
    // applicationDirPath needs an application object; before one exists the working folder stands
    // in.
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir + QLatin1Char('/');
}

int TSettings::LanguageIndexOf(int localeId)
{
    // Not fully reversible: 2057 gives index 1, which LocaleOfLanguageIndex turns into 1033. An
    // unknown locale gives 0, the index of Polish.
    switch (localeId) {
    case 1033:
    case 2057:
        return 1;
    case 1031:
        return 2;
    default:
        return 0;
    }
}

int TSettings::LocaleOfLanguageIndex(int index)
{
    switch (index) {
    case 1:
        return 1033;
    case 2:
        return 1031;
    default:
        return 1045;
    }
}

int TSettings::SwitchLanguage(int localeId)
{
    // Assigning LangId alone, as the constructor does, does not switch the catalogue. LangId keeps
    // the exact locale passed, so 2057 stays 2057; the result is always 0.
    SetCurrentLanguage(LanguageOfLocale(localeId));
    LangId = localeId;
    return 0;
}

QString TSettings::TableTitleOfKind(int kindId) const
{
    auto slot = tableSlotOfKind(kindId);
    return slot ? TableTitles[size_t(slotIndex(*slot))] : QString();
}

QString TSettings::KindDescriptionOfKind(int kindId) const
{
    auto slot = tableSlotOfKind(kindId);
    return slot ? KindDescriptions[size_t(slotIndex(*slot))] : QString();
}

SettingsProfile TSettings::headerValues() const
{
    SettingsProfile p;
    p.LogoFile = LogoFile;
    p.LogoView = LogoView;
    p.LogoScale = LogoScale;
    p.CustomerMemoHeaderPrint = CustomerMemoHeaderPrint;
    p.ObjectMemoHeaderPrint = ObjectMemoHeaderPrint;
    p.HeaderLineUser = HeaderLineUser;
    p.HeaderLine = HeaderLine;
    // A fixed value, not taken from a member as the others are.
    p.DefaultPrintFormat = 1;
    return p;
}

void TSettings::LoadFromRegistry()
{
    // The path is read at each call, so a changed StorePath applies from the next load or save.
    RegistryStore store(StorePath);
    LoadFromRegistry(store);
}

bool TSettings::SaveToRegistry() const
{
    RegistryStore store(StorePath);
    return SaveToRegistry(store);
}

} // namespace vorlix
