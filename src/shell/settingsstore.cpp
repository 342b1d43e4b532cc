// Loading and saving TSettings through the registry store.

#include "base/registrystore.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorlix {

namespace {

    // Says which direction handles a value. LoadOnly is read but not written back, so a change
    // made in memory is not stored; SaveOnly is written but not read, so loading leaves the member
    // as it was.
    enum class Access { Both, LoadOnly, SaveOnly };

    // Both directions walk the same list of values; the loader reads each
    // value into its member or gives the member its default, the saver writes it.
    class Loader {
    public:
        explicit Loader(RegistryStore& s) : m_s(s) { }
        // The default applies to a missing value alone. A stored number is taken as it is, without
        // a range check, so limits have to be enforced after the walk, as is done for LangId.
        void integer(const char* name, int& m, int def, Access a = Access::Both)
        {
            if (a != Access::SaveOnly)
                m = m_s.readInteger(QLatin1String(name)).value_or(def);
        }
        void flag(const char* name, bool& m, bool def, Access a = Access::Both)
        {
            if (a != Access::SaveOnly)
                m = m_s.readBool(QLatin1String(name)).value_or(def);
        }
        // True only for a stored 1.
        void flagOne(const char* name, bool& m, bool def)
        {
            m = m_s.readBool(QLatin1String(name), true).value_or(def);
        }
        void text(const char* name, QString& m, const QString& def, Access a = Access::Both)
        {
            if (a != Access::SaveOnly)
                m = m_s.readString(QLatin1String(name)).value_or(def);
        }
        void real(const char* name, double& m, double def)
        {
            m = m_s.readFloat(QLatin1String(name)).value_or(def);
        }
        void single(const char* name, float& m, float def)
        {
            auto v = m_s.readFloat(QLatin1String(name));
            // The store hands out doubles, so a stored value is narrowed here, while the default
            // is already a float and is used unchanged.
            m = v ? float(*v) : def;
        }
        void date(const char* name, QDate& m, const QDate& def)
        {
            m = m_s.readDate(QLatin1String(name)).value_or(def);
        }

    private:
        RegistryStore& m_s;
    };

    // Has the same method names and parameter order as Loader, because visitValues is compiled
    // against both. The defaults are accepted for that reason and ignored. A method added to one
    // class for use in the list is needed in the other too.
    class Saver {
    public:
        explicit Saver(RegistryStore& s) : m_s(s) { }
        void integer(const char* name, int& m, int, Access a = Access::Both)
        {
            if (a != Access::LoadOnly)
                m_s.writeInteger(QLatin1String(name), m);
        }
        void flag(const char* name, bool& m, bool, Access a = Access::Both)
        {
            if (a != Access::LoadOnly)
                m_s.writeBool(QLatin1String(name), m);
        }
        // Written like a plain flag; the strict reading of a stored 1 exists on the loading side
        // only.
        void flagOne(const char* name, bool& m, bool) { m_s.writeBool(QLatin1String(name), m); }
        void text(const char* name, QString& m, const QString&, Access a = Access::Both)
        {
            if (a != Access::LoadOnly)
                m_s.writeString(QLatin1String(name), m);
        }
        void real(const char* name, double& m, double) { m_s.writeFloat(QLatin1String(name), m); }
        void single(const char* name, float& m, float) { m_s.writeFloat(QLatin1String(name), double(m)); }
        void date(const char* name, QDate& m, const QDate&) { m_s.writeDate(QLatin1String(name), m); }

    private:
        RegistryStore& m_s;
    };

    QString noTrailingSlash(QString path)
    {
        // Strips both kinds of separator, repeated ones too: "/opt/app//" becomes "/opt/app". The
        // length check keeps a lone "/" from turning into an empty path.
        while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
            path.chop(1);
        return path;
    }

    // The one list of plain values, used for loading with a Loader and for saving with a Saver.
    // For SQLTimeout, loading sets the stored number or 30, and saving writes the current member
    // and ignores the 30. The quoted names are the storage format: renaming one makes loading miss
    // what was saved under the old name and take the default.
    template <class V>
    void visitValues(TSettings& s, V& v)
    {
        const QString docs = TSettings::DocumentsFolder();
        const QString prog = TSettings::ProgramFolder();
        const QDate today = QDate::currentDate();

        // Database connection (the password is handled apart)
        v.integer("LastConnectionType", s.LastConnectionType, 0);
        v.text("DataFile", s.DataFile, docs + QStringLiteral("/vorlix.mdb"));
        v.text("LastDataFiles", s.LastDataFiles, {});
        v.text("SQLAddress", s.SQLAddress, QStringLiteral("localhost")); // a PostgreSQL server, not a named instance
        v.text("SQLDatabase", s.SQLDatabase, QStringLiteral("VORLIX"));
        v.text("SQLUser", s.SQLUser, QStringLiteral("postgres"));
        v.integer("SQLTimeout", s.SQLTimeout, 30);
        v.integer("ProtListLastID", s.ProtListLastID, -1);

        // Folders and files
        v.text("BackupDir", s.BackupDir, docs + QStringLiteral("/Archiwum"));
        // The user's own folders, never the program's.
        v.text("ImportSpecDir", s.ImportSpecDir, docs + QStringLiteral("/Specyfikacje"));
        // Files are offered in the user's documents, not the program's folder.
        v.text("ImportFilesDir", s.ImportFilesDir, docs);
        // Loaded but left out of saving, so a folder changed in memory lasts until the next load
        // and the stored one stays.
        v.text("ImagesFilesDir", s.ImagesFilesDir, docs + QStringLiteral("/Zalaczniki/"), Access::LoadOnly);
        // No drive C: here; the other program's folders are looked for from home.
        v.text("ZelkProgramDir", s.ZelkProgramDir, QDir::homePath());
        v.text("LogoFile", s.LogoFile, {}); // no logo until the user picks one
        // Joined without a slash, so prog has to bring its own trailing separator; the paths built
        // on docs add theirs.
        v.text("LibsDir", s.LibsDir, prog + QStringLiteral("Biblioteki/"));

        // Numbering and dates
        v.text("ProtNoFormat", s.ProtNoFormat, QStringLiteral("#/rrrr"));
        v.flag("ProtNoNoParse", s.ProtNoNoParse, false);
        v.text("MeasDateFormat", s.MeasDateFormat, QStringLiteral("mmmm yyyy"));
        v.text("NextDateFormat", s.NextDateFormat, QStringLiteral("mmmm yyyy"));

        // Print header and pages
        v.text("ActiveProfile", s.ActiveProfile, QStringLiteral("Profil 1"));
        v.text("HeaderLineUser", s.HeaderLineUser, {});
        v.text("HeaderLine", s.HeaderLine, {});
        v.flag("LogoView", s.LogoView, false);
        v.flag("LogoScale", s.LogoScale, false);
        v.flag("CustomerMemoHeaderPrint", s.CustomerMemoHeaderPrint, false);
        v.flag("ObjectMemoHeaderPrint", s.ObjectMemoHeaderPrint, false);
        v.flag("DescriptionsPrint", s.DescriptionsPrint, true);
        v.flag("HeadersPrintOnNewPage", s.HeadersPrintOnNewPage, false);
        v.flag("ShowStampPlace", s.ShowStampPlace, false);
        v.flag("ProtPageBreaks", s.ProtPageBreaks, false);
        v.flag("PrintTOC", s.PrintTOC, true);
        v.flag("PrintTOCStructOnly", s.PrintTOCStructOnly, false);
        v.flag("PageNumbersPrint", s.PageNumbersPrint, true);
        v.flag("PageNumbersTotalsPrint", s.PageNumbersTotalsPrint, true);
        v.flag("PageNumbersProtNoPrint", s.PageNumbersProtNoPrint, false);
        v.flag("PageNumbersProtDatePrint", s.PageNumbersProtDatePrint, false);
        v.flag("HideCorrectValues", s.HideCorrectValues, false);
        v.real("PrintColumnWidthSymbol", s.PrintColumnWidthSymbol, 1.5);
        v.real("PrintLeftMargin", s.PrintLeftMargin, 1.5);
        v.real("PrintTopMargin", s.PrintTopMargin, 1.0);
        v.real("PrintRightMargin", s.PrintRightMargin, 1.0);
        v.real("PrintBottomMargin", s.PrintBottomMargin, 1.0);
        v.integer("PreviewZoomMode", s.PreviewZoomMode, 6);
        // Kept as a float in memory and as a double in the store; Loader and Saver convert on the
        // way.
        v.single("PreviewScale", s.PreviewScale, 2.0f);

        // Verdicts and result tables
        v.text("ResultYes", s.ResultYes, QStringLiteral("Tak"));
        v.text("ResultNo", s.ResultNo, QStringLiteral("Nie"));
        v.integer("GridLinesCount", s.GridLinesCount, 2);
        v.integer("GridListLinesCount", s.GridListLinesCount, 2);
        v.flag("MeasGridsStrechMode", s.MeasGridsStrechMode, true);
        v.flag("IncSymbol", s.IncSymbol, true);
        v.flag("AutoValueUnit", s.AutoValueUnit, true);
        // Read but not saved: a value already in the store keeps deciding, and without one each
        // load turns this on.
        v.flag("AutoLpCalculate", s.AutoLpCalculate, true, Access::LoadOnly);
        v.flag("StructAutoSort", s.StructAutoSort, false);
        v.integer("AppendCircuit", s.AppendCircuit, 0);
        v.integer("AppendMeas", s.AppendMeas, 0);

        // Decimals, units and limits
        v.integer("SSWIaDecimals", s.SSWIaDecimals, 0);
        v.integer("SSWIaRCDDecimals", s.SSWIaRCDDecimals, 3);
        v.integer("SSWZsDecimals", s.SSWZsDecimals, 2);
        v.integer("SSWReDecimals", s.SSWReDecimals, 2);
        v.integer("SWZITLeakageMethod", s.SWZITLeakageMethod, 0);
        v.integer("KABLER1kmDecimals", s.KABLER1kmDecimals, 1);
        v.integer("RCDIdDecimals", s.RCDIdDecimals, 0);
        v.integer("RCDIdUnit", s.RCDIdUnit, -3);
        v.integer("RCDtdDecimals", s.RCDtdDecimals, 0);
        v.integer("RCDtdUnit", s.RCDtdUnit, -3);
        v.integer("UdMeterMinValue", s.UdMeterMinValue, 1);
        v.integer("OdbRCDRezMinValue", s.OdbRCDRezMinValue, 1);
        v.flag("OdbRCDShowIdTd", s.OdbRCDShowIdTd, false);
        v.flag("RCDTestOnly", s.RCDTestOnly, false);
        v.integer("IZOMeterMaxValue", s.IZOMeterMaxValue, 100);
        v.integer("IZOMeterUnit", s.IZOMeterUnit, 0);
        v.real("IZORwValue", s.IZORwValue, 1.0);
        v.integer("KABLEMeterMaxValue", s.KABLEMeterMaxValue, 1000);
        v.flag("TRRIShowK", s.TRRIShowK, true);
        v.flag("PPEShowColumnIud", s.PPEShowColumnIud, true);
        v.flag("ODGRUseCondition", s.ODGRUseCondition, false);
        v.flag("ShowODGRCont", s.ShowODGRCont, false);
        v.flag("OSWShowDescription", s.OSWShowDescription, true);
        v.real("OSW_Norma_Ku", s.OSW_Norma_Ku, 0.0);
        v.integer("OswUgrlDefault", s.OswUgrlDefault, 0);
        v.integer("OswRaDefault", s.OswRaDefault, 0);
        v.integer("OswTimeDefault", s.OswTimeDefault, 0);
        v.integer("OswLumDefault", s.OswLumDefault, 0);
        v.integer("BkrtMainValue", s.BkrtMainValue, 0);

        // Random values
        v.real("RandValueValue", s.RandValueValue, 100.0);
        v.real("RandValuePercent", s.RandValuePercent, 5.0);
        v.integer("RandValueDecimals", s.RandValueDecimals, 0);
        v.flag("UseFirstColValue", s.UseFirstColValue, false);

        // Protocol list
        v.flag("FilterIsActive", s.FilterIsActive, false);
        v.text("FilterDate", s.FilterDate, {});
        v.text("FilterDateText", s.FilterDateText, QStringLiteral("Dokumenty z okresu: brak filtru"));
        v.text("FilterCustomer", s.FilterCustomer, {});
        v.text("FilterCustomerText", s.FilterCustomerText, QStringLiteral("Zleceniodawca: brak filtru"));
        v.text("FilterObject", s.FilterObject, {});
        // Written but not read back. The empty default is therefore never applied, and loading
        // leaves the member's current text in place.
        v.text("FilterObjectText", s.FilterObjectText, {}, Access::SaveOnly);
        v.text("FilterPrinted", s.FilterPrinted, {});
        v.text("FilterPrintedText", s.FilterPrintedText, QStringLiteral("Wydruk: brak filtru"));
        v.text("FilterKind", s.FilterKind, {});
        v.text("FilterKindText", s.FilterKindText, QStringLiteral("Rodzaj: brak filtru"));
        v.text("FilterType", s.FilterType, {});
        v.text("FilterTypeText", s.FilterTypeText, QStringLiteral("Typ: brak filtru"));
        v.text("FilterStatus", s.FilterStatus, {});
        v.text("FilterStatusText", s.FilterStatusText, QStringLiteral("Status: brak filtru"));
        v.text("FilterNumber", s.FilterNumber, {});
        // Save only, like FilterObjectText: a load does not touch it.
        v.text("FilterNumberText", s.FilterNumberText, {}, Access::SaveOnly);
        v.text("ProtListSortFilter", s.ProtListSortFilter, QStringLiteral("number_sort DESC"));

        // Backup, autosave, alarms
        v.flag("AskForBackUp", s.AskForBackUp, true);
        v.integer("BakcUpFreq", s.BakcUpFreq, 0);
        // None on a fresh home: no archive was made yet, and the first exit offers one.
        v.date("LastBackUpDate", s.LastBackUpDate, QDate());
        v.date("LastArchiveDate", s.LastArchiveDate, QDate());
        v.flag("BackUpMake", s.BackUpMake, true);
        v.integer("BackUpPeriod", s.BackUpPeriod, 60);
        v.integer("NoOfAlertsDays", s.NoOfAlertsDays, 31);
        v.flag("AlertsGroup", s.AlertsGroup, true);

        // Interface
        v.integer("LangId", s.LangId, 1045);
        v.flag("MainTabsView", s.MainTabsView, true);
        v.flagOne("ToolBarVisible", s.ToolBarVisible, true);
        v.flagOne("StatusBarVisible", s.StatusBarVisible, true);
        v.flag("ScaledForm", s.ScaledForm, true);
        v.flag("CheckIsNewVersion", s.CheckIsNewVersion, false);
        v.text("UpdateSite", s.UpdateSite, QStringLiteral("https://www.brindlewerk.pl"));
        v.text("ProductSite", s.ProductSite, QStringLiteral("https://www.brindlewerk.pl/vorlix"));
        v.text("TrainingsSite", s.TrainingsSite, QStringLiteral("https://www.brindlewerk.pl/szkolenia"));
        v.text("ContactMail", s.ContactMail, QStringLiteral("biuro@brindlewerk.pl"));

        // Meters and testers
        v.text("LastComPortUsed", s.LastComPortUsed, {});
        v.text("ExtraComPorts", s.ExtraComPorts, {});
        v.flag("MeggerCustomerLocation", s.MeggerCustomerLocation, true);
        v.flagOne("ZelkImportNeed", s.ZelkImportNeed, true);
        v.text("CompanyName", s.CompanyName, {});
        v.text("CompanyStreet", s.CompanyStreet, {});
        v.text("CompanyPostCode", s.CompanyPostCode, {});
        v.text("CompanyTown", s.CompanyTown, {});
        v.text("CompanyTaxNumber", s.CompanyTaxNumber, {});

        // Other stored values
        v.flag("PeriodFilter", s.PeriodFilter, false);
        // Without a stored value this is the day of loading, so it moves on with each load until a
        // save fixes it.
        v.date("PeriodDate", s.PeriodDate, today);
        v.flag("ShowGreaterSign", s.ShowGreaterSign, true);
        v.flag("PrintENG", s.PrintENG, false);
        v.flag("ShowTipOfTheDay", s.ShowTipOfTheDay, true);
        v.integer("ShowTipOfTheDayNo", s.ShowTipOfTheDayNo, 0);
        v.flag("TransOverwrite", s.TransOverwrite, false);
        v.flag("TransAddRecord", s.TransAddRecord, false);
        v.integer("TransScrollNext", s.TransScrollNext, 0);
    }

    QString flagValueName(const char* flagKey)
    {
        // For a flagKey "X" this gives "TableFoot_X_Custom". The foot's bytes share the
        // "TableFoot_" prefix, and the suffix marks the flag.
        return QStringLiteral("TableFoot_") + QLatin1String(flagKey) + QStringLiteral("_Custom");
    }

} // namespace

void TSettings::LoadFromRegistry(RegistryStore& store)
{
    // An unreadable store (a folder in its place, no read right) gives the defaults.
    if (!store.isReadable()) {
        // A new temporary folder holds no none.ini, so a store on that path has nothing to offer
        // and the reads fall back to their defaults. The folder must outlive the nested load and
        // is removed when this block is left.
        const QTemporaryDir none;
        RegistryStore defaults(none.filePath(QStringLiteral("none.ini")));
        // Ends the recursion after one step: if the substitute store can't be read either, the
        // members stay as they are instead of the function calling itself again.
        if (defaults.isReadable())
            LoadFromRegistry(defaults);
        return;
    }
    // Starts from no open key, since one left open by an earlier user of the store would shift the
    // reads below into it. SaveToRegistry starts the same way, so both work at the same place.
    store.closeKey();
    // The folder an installer would make: the default database and backups live there.
    QDir().mkpath(DocumentsFolder());

    Loader loader(store);
    // Has to come before the corrections below, which judge the loaded paths and LangId, and
    // before the profiles, which take their fallbacks from the settings' own header values.
    visitValues(*this, loader);

    const QString prog = noTrailingSlash(ProgramFolder());
    // Compares the text after trimming on both sides, so "/opt/app/" and "/opt/app" match. Other
    // spellings of the same folder, such as one with "..", do not. Unlike the check below, this
    // one applies even if the folder exists.
    if (noTrailingSlash(BackupDir) == prog)
        BackupDir = DocumentsFolder() + QStringLiteral("/Archiwum");
    // Defaults of older versions pointed into the program's folder, where nothing of the user's lies.
    const auto inProgramFolder = [&prog](const QString& path) {
        // True for a path that is set, does not exist and lies directly in the program's folder.
        // With prog "/opt/app", a missing "/opt/app/logo.png" matches, but "/opt/app/img/logo.png"
        // does not, as its parent is "/opt/app/img". Anything that exists is kept, wherever it
        // lies. The empty test comes first because an empty path means "none" and has no parent to
        // compare.
        return !path.isEmpty() && !QFileInfo::exists(path)
            && QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(prog);
    };
    if (inProgramFolder(ImportSpecDir))
        ImportSpecDir = DocumentsFolder() + QStringLiteral("/Specyfikacje");
    if (inProgramFolder(LogoFile))
        LogoFile.clear();
    // Accepts four ids and treats any other stored number like a missing one: 1036 becomes 1045. A
    // new language has to be added here, or its id is reset at each load.
    if (LangId != 1045 && LangId != 1033 && LangId != 2057 && LangId != 1031)
        LangId = 1045;
    // Not part of the value list, so it is neither read nor saved and starts at 0 after each load.
    RandValueColumn = 0;
    // Missing or not decryptable (another user's key, a lost key file): empty.
    SQLPassword = store.readSecret(QStringLiteral("SQLPassword")).value_or(QString());

    // The position in FontNames is also the number passed to font(), so both must keep the same
    // order. No default is set here: a font without stored values keeps what the member held
    // before the load.
    for (size_t i = 0; i < FontNames.size(); ++i)
        ReadFont(store, QLatin1String(FontNames[i]), font(int(i)));
    OpenGridKey(store);

    for (int i = 0; i < TableSlotCount; ++i) {
        const auto& info = tableSlotInfo(TableSlot(i));
        // The two reads treat a missing value differently: the foot keeps its present bytes, while
        // the custom flag goes to false.
        ReadTableFoot(store, QLatin1String(info.footKey), TableFoots[size_t(i)]);
        TableFootCustom[size_t(i)] = store.readBool(flagValueName(info.flagKey)).value_or(false);
    }

    // Values missing from a profile come from headerValues(), so the settings' LogoFile must
    // already be corrected at this point.
    Profiles.Load(store, headerValues());
    // Profiles store a logo path of their own, which the correction of the settings' LogoFile did
    // not reach.
    for (int i = 0; i < SettingsProfiles::Count; ++i)
        if (inProgramFolder(Profiles[i].LogoFile))
            Profiles[i].LogoFile.clear();
}

// True when both the password was written and the store was synced. A failure with the password
// does not stop the rest from being saved.
bool TSettings::SaveToRegistry(RegistryStore& store) const
{
    store.closeKey();
    Saver saver(store);
    // The saver only reads the members.
    visitValues(const_cast<TSettings&>(*this), saver);
    // The result is held back until the end so that the remaining values are still written.
    bool ok = store.writeSecret(QStringLiteral("SQLPassword"), SQLPassword);

    for (size_t i = 0; i < FontNames.size(); ++i)
        WriteFont(store, QLatin1String(FontNames[i]), font(int(i)));
    OpenGridKey(store);

    for (int i = 0; i < TableSlotCount; ++i)
        WriteTableFoot(store, QLatin1String(tableSlotInfo(TableSlot(i)).footKey), TableFoots[size_t(i)]);
    for (int i = 0; i < TableSlotCount; ++i)
        store.writeBool(flagValueName(tableSlotInfo(TableSlot(i)).flagKey), TableFootCustom[size_t(i)]);

    Profiles.Save(store);
    // sync() stands first on purpose: with the operands swapped, a failed password write would
    // short-circuit the expression and skip the sync.
    return store.sync() && ok;
}

// Closes the key again at once, so the table values that follow are not handled under "\Grid".
// Loading and saving both call this at the same point, between fonts and table feet, and so agree
// on where the feet lie.
void TSettings::OpenGridKey(RegistryStore& store) const
{
    store.openKey(QStringLiteral("\\Grid"));
    store.closeKey();
}

// Overwrites what is stored and keeps the rest of f, so the caller's font supplies the defaults.
// Value names are the prefix plus the field, as in prefix + "Height", and must match those in
// WriteFont.
void TSettings::ReadFont(RegistryStore& store, const QString& prefix, SettingsFont& f) const
{
    auto name = [&](const char* suffix) { return prefix + QLatin1String(suffix); };
    if (auto v = store.readString(name("Name")))
        f.Name = *v;
    if (auto v = store.readInteger(name("Height")))
        f.Height = *v;
    // Kept as optionals so that a stored false can be told from a missing value. If f is bold and
    // only Italic is stored as true, f ends up italic and not bold. A lone stored Bold of false
    // clears all four styles, and with none stored f keeps its style.
    auto bold = store.readBool(name("Bold"));
    auto italic = store.readBool(name("Italic"));
    auto underline = store.readBool(name("Underline"));
    auto strike = store.readBool(name("StrikeOut"));
    // Any stored style flag makes the style exactly the stored set.
    if (bold || italic || underline || strike) {
        f.Bold = bold.value_or(false);
        f.Italic = italic.value_or(false);
        f.Underline = underline.value_or(false);
        f.StrikeOut = strike.value_or(false);
    }
    if (auto v = store.readInteger(name("Pitch")))
        f.Pitch = *v;
    if (auto v = store.readInteger(name("Color")))
        f.Color = *v;
}

// Writes every field, so a font saved here is read back whole and nothing of the receiving font's
// former style survives.
void TSettings::WriteFont(RegistryStore& store, const QString& prefix, const SettingsFont& f) const
{
    auto name = [&](const char* suffix) { return prefix + QLatin1String(suffix); };
    store.writeString(name("Name"), f.Name);
    // Stored in logical units with its sign, not in points: -12 is 12 * 72 / 96 = 9 points.
    // Dropping the sign would change what the height means.
    store.writeInteger(name("Height"), f.Height);
    store.writeBool(name("Bold"), f.Bold);
    store.writeBool(name("Italic"), f.Italic);
    store.writeBool(name("Underline"), f.Underline);
    store.writeBool(name("StrikeOut"), f.StrikeOut);
    store.writeInteger(name("Pitch"), f.Pitch);
    // The colour goes through a signed integer, so a system colour with high byte 0xFF is stored
    // as a negative number: 0xFF000008 becomes -16777208. Reading restores the same bits.
    store.writeInteger(name("Color"), f.Color);
}

void TSettings::ReadTableFoot(RegistryStore& store, const QString& footKey, QByteArray& foot) const
{
    // Feet are written whole, so they are read whole: no size limit.
    if (auto v = store.readBinary(QStringLiteral("TableFoot_") + footKey))
        foot = *v;
}

// Saving calls this for every table slot, so a foot that is empty in memory is written as well and
// replaces the bytes stored before.
void TSettings::WriteTableFoot(RegistryStore& store, const QString& footKey, const QByteArray& foot) const
{
    store.writeBinary(QStringLiteral("TableFoot_") + footKey, foot);
}

} // namespace vorlix
