/*
 * Checks how the program's settings travel between a TSettings object and an INI file. The tests
 * either write raw INI text and load it, or fill an object, save it and look at both the file's
 * bytes and a second object loaded from it. StorePath has to be set before loading or saving,
 * since it names the file used. Together they fix the defaults, the key names, the exact round
 * trip of values, the encryption of the server password and the rule that an unusable value or
 * file falls back to defaults.
 */
#include "base/inifile.h"
#include "base/registrystore.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty temporary folder
// that is deleted with the fixture.
class SettingsStore : public testing::Test {
protected:
    // Only a path: the file does not exist until writeIni or SaveToRegistry creates it.
    QString iniPath() const { return m_dir.path() + QStringLiteral("/Vorlix.ini"); }

    // Returns void because ASSERT_TRUE can only be used in such a function. A failure there leaves
    // this helper but not the calling test. Opening for writing truncates, so a test may call it
    // again for a new file.
    void writeIni(const QByteArray& text)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // A file that cannot be opened reads as empty, so a check that some text is absent should
    // stand beside one that some other text is present.
    QByteArray readIni(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Gives a fresh object on each call, so nothing set on an object that was saved earlier can
    // leak into the values compared.
    TSettings loaded() const
    {
        TSettings s;
        s.StorePath = iniPath();
        s.LoadFromRegistry();
        return s;
    }

    QTemporaryDir m_dir;
};

// Drops the lines that start with the prefix, so that two saved files can be compared without the
// encrypted password, whose stored text need not be the same in both.
QByteArray withoutLine(const QByteArray& ini, const QByteArray& prefix)
{
    QList<QByteArray> kept;
    for (const QByteArray& line : ini.split('\n'))
        if (!line.startsWith(prefix))
            kept << line;
    return kept.join('\n');
}

} // namespace

TEST_F(SettingsStore, EmptyStoreGivesTheDefaults)
{
    // No INI file has been written at this point, so every value below comes from the loader's
    // defaults.
    const TSettings s = loaded();
    EXPECT_EQ(s.ProtNoFormat, QStringLiteral("#/rrrr"));
    EXPECT_EQ(s.ResultYes, QStringLiteral("Tak"));
    EXPECT_EQ(s.ResultNo, QStringLiteral("Nie"));
    EXPECT_EQ(s.NoOfAlertsDays, 31);
    EXPECT_EQ(s.LangId, 1045);
    EXPECT_EQ(s.ActiveProfile, QStringLiteral("Profil 1"));
    EXPECT_EQ(s.ProtListSortFilter, QStringLiteral("number_sort DESC"));
    EXPECT_EQ(s.FilterDateText, QStringLiteral("Dokumenty z okresu: brak filtru"));
    EXPECT_EQ(s.LastBackUpDate, QDate()); // no archive made yet
    EXPECT_EQ(s.PeriodDate, QDate::currentDate());
    EXPECT_TRUE(s.MeggerCustomerLocation);
    EXPECT_EQ(s.SSWIaRCDDecimals, 3);
    EXPECT_EQ(s.RCDIdUnit, -3);
    EXPECT_EQ(s.PreviewScale, 2.0f);
    EXPECT_EQ(s.ZelkProgramDir, QDir::homePath());
    EXPECT_TRUE(s.CompanyName.isEmpty() && s.CompanyStreet.isEmpty() && s.CompanyPostCode.isEmpty()
        && s.CompanyTown.isEmpty() && s.CompanyTaxNumber.isEmpty());
    EXPECT_TRUE(s.FontTitle.Bold);
    EXPECT_EQ(s.FontTitle.pointSize(), 12);
    EXPECT_EQ(s.FontTable.pointSize(), 7);

    // Defaults live in a folder of the user's documents, never at a root.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(s.DataFile, docs + QStringLiteral("/Vorlix/vorlix.mdb"));
    EXPECT_EQ(s.BackupDir, docs + QStringLiteral("/Vorlix/Archiwum"));
    // Loading must leave the folder in existence, not just name it in the paths.
    EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/Vorlix")).isDir());

    for (int i = 0; i < SettingsProfiles::Count; ++i) {
        EXPECT_EQ(s.Profiles[i].DefaultPrintFormat, 1);
        EXPECT_EQ(s.Profiles[i].LogoFile, s.LogoFile);
    }
}

TEST_F(SettingsStore, ConstructionValuesAndKindList)
{
    // Nothing is loaded here. The constructor's values differ from those of an empty store:
    // ActiveProfile is "0" rather than "Profil 1", and MeggerCustomerLocation is false rather than
    // true.
    const TSettings s;
    EXPECT_EQ(s.ActiveProfile, QStringLiteral("0"));
    EXPECT_FALSE(s.MeggerCustomerLocation);
    EXPECT_EQ(s.LoggedUserName, QStringLiteral("Niezalogowany"));
    EXPECT_EQ(s.SQLAddress, QStringLiteral("localhost"));
    EXPECT_EQ(s.MeterTimeouts[5], 2000);

    // An assertion that stops the test, because the indexes below reach 35. A position in the list
    // is not the KindId: index 27 holds kind 30, index 34 holds 37 and index 35 holds 36, so a
    // kind has to be looked up by its KindId.
    ASSERT_EQ(s.KindList.size(), 37u);
    EXPECT_EQ(s.KindList[0].Symbol, QStringLiteral("OGLĘDZINY"));
    EXPECT_EQ(s.KindList[34].KindId, 37);
    EXPECT_EQ(s.KindList[35].KindId, 36);
    EXPECT_EQ(s.KindList[35].Symbol, QStringLiteral("TRRIS"));
    EXPECT_EQ(s.KindList[28].KindId, 28);
    EXPECT_EQ(s.KindList[27].KindId, 30);
    for (const auto& k : s.KindList)
        EXPECT_TRUE(k.Title.isEmpty());

    EXPECT_EQ(s.KindDescriptions[slotIndex(TableSlot::TRRIS)], QStringLiteral("Badanie rezystancji izolacji"));
    EXPECT_EQ(s.KindDescriptions[slotIndex(TableSlot::DOC)], QStringLiteral("Opis badania"));
    EXPECT_TRUE(s.StandardTableTitles[slotIndex(TableSlot::BKR)].isEmpty());
    // Kind numbers and table slots are separate numberings; kind 4 leads to the slot SWZ.
    EXPECT_EQ(s.KindDescriptionOfKind(4), s.KindDescriptions[slotIndex(TableSlot::SWZ)]);
}

TEST_F(SettingsStore, SaveAndLoadGiveBackEveryValue)
{
    TSettings a;
    a.StorePath = iniPath();
    // The file is still missing, so this fills the object with defaults first. Most values set
    // below differ from them, which exposes a key that is not saved or not read back.
    a.LoadFromRegistry();
    // Semicolon, line breaks, the hash sign and quotation marks all have a meaning in INI files,
    // so the texts below survive only if they are escaped on writing.
    a.DataFile = QStringLiteral("/data/firma;x.mdb");
    a.HeaderLine = QStringLiteral("ul. Długa 1, Kraków\r\ntel. 12 345\r\n");
    a.SQLPassword = QStringLiteral("Tajne#Hasło1");
    a.ResultYes = QStringLiteral("Pozytywna");
    a.PrintLeftMargin = 2.05;
    a.PreviewScale = 1.25f;
    // In binary this sum is slightly more than 0.3. Written with too few digits it would come back
    // as 0.3 and fail the exact comparison.
    a.IZORwValue = 0.1 + 0.2;
    // Zero is a real value here and must not be taken for a missing one, which would load as -3.
    a.RCDIdUnit = 0;
    a.LangId = 2057;
    a.ToolBarVisible = false;
    a.AutoValueUnit = false;
    a.LastBackUpDate = QDate(2023, 12, 15);
    a.ProtListLastID = 77;
    a.CompanyName = QStringLiteral("Elektro \"Iskra\" s.c.");
    a.CompanyStreet = QStringLiteral("ul. Długa 5");
    a.CompanyPostCode = QStringLiteral("87-100");
    a.CompanyTown = QStringLiteral("Toruń");
    a.CompanyTaxNumber = QStringLiteral("956-000-11-22");
    a.FontTitle = SettingsFont { QStringLiteral("Liberation Serif"), -21, false, true, true, true, 2, 0x00123456 };
    a.FontTable.Bold = true;
    for (int i = 0; i < TableSlotCount; ++i) {
        a.TableFoots[size_t(i)] = "{\\rtf1 foot " + QByteArray::number(i) + "}";
        // Gives true, false, true, true, false, true and so on. The uneven pattern exposes flags
        // that are shifted by one slot or all read as the same value.
        a.TableFootCustom[size_t(i)] = i % 3 != 1;
    }
    for (int i = 0; i < SettingsProfiles::Count; ++i) {
        // The values depend on the index so that swapped profiles show: profile 2 gets "Firma 2",
        // logo scale 0 and print format 12.
        a.Profiles[i].HeaderLineUser = QStringLiteral("Firma %1").arg(i);
        a.Profiles[i].LogoScale = i % 2;
        a.Profiles[i].DefaultPrintFormat = 10 + i;
    }
    ASSERT_TRUE(a.SaveToRegistry());

    TSettings b = loaded();
    EXPECT_EQ(b.SQLPassword, a.SQLPassword);
    EXPECT_EQ(b.HeaderLine, a.HeaderLine);
    EXPECT_EQ(b.DataFile, a.DataFile);
    EXPECT_EQ(b.PrintLeftMargin, 2.05);
    EXPECT_EQ(b.IZORwValue, a.IZORwValue);
    EXPECT_EQ(b.PreviewScale, 1.25f);
    EXPECT_EQ(b.LangId, 2057);
    EXPECT_EQ(b.LastBackUpDate, QDate(2023, 12, 15));
    EXPECT_EQ(QStringList({ b.CompanyName, b.CompanyStreet, b.CompanyPostCode, b.CompanyTown, b.CompanyTaxNumber }),
        QStringList({ a.CompanyName, a.CompanyStreet, a.CompanyPostCode, a.CompanyTown, a.CompanyTaxNumber }));
    EXPECT_EQ(b.FontTitle, a.FontTitle);
    EXPECT_EQ(b.FontTable, a.FontTable);
    EXPECT_EQ(b.TableFoots, a.TableFoots);
    EXPECT_EQ(b.TableFootCustom, a.TableFootCustom); // all forty flags, not only those up to PAT
    EXPECT_TRUE(b.Profiles == a.Profiles);

    // Saving what was loaded writes the same file: nothing written is lost on the way back.
    const QString second = m_dir.path() + QStringLiteral("/Second.ini");
    b.StorePath = second;
    ASSERT_TRUE(b.SaveToRegistry());
    EXPECT_EQ(withoutLine(readIni(second), "SQLPassword="), withoutLine(readIni(iniPath()), "SQLPassword="));
}

TEST_F(SettingsStore, ServerPasswordIsStoredOnlyEncrypted)
{
    TSettings a;
    a.StorePath = iniPath();
    a.SQLPassword = QStringLiteral("Tajne#Hasło1");
    ASSERT_TRUE(a.SaveToRegistry());

    const QByteArray ini = readIni(iniPath());
    EXPECT_FALSE(ini.contains("Tajne"));
    // Eight Base64 characters stand for the first six bytes, so this finds a password that was
    // merely encoded and not encrypted.
    EXPECT_FALSE(ini.contains(a.SQLPassword.toUtf8().toBase64().left(8)));
    EXPECT_TRUE(ini.contains("SQLPassword="));

    RegistryStore store(iniPath());
    // Qt reports the owner's rights under both the Owner and the User flags. Equality, rather than
    // a test for single bits, also proves that group and others have no rights.
    EXPECT_EQ(QFile::permissions(store.keyFilePath()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // Without the key (another user, another machine) the password is empty, nothing else is lost.
    ASSERT_TRUE(QFile::remove(store.keyFilePath()));
    const TSettings b = loaded();
    EXPECT_TRUE(b.SQLPassword.isEmpty());
    EXPECT_EQ(b.SQLUser, QStringLiteral("postgres"));
}

TEST_F(SettingsStore, ValueOfTheWrongTypeTakesItsDefault)
{
    // A bad entry costs only itself. GridLinesCount and ProtNoFormat stand after the broken lines
    // and still load. The number format is in quotation marks because QSettings reads a bare comma
    // as the separator of a list.
    writeIni("[General]\n"
             "NoOfAlertsDays=abc\n"
             "PrintLeftMargin=@ByteArray(\\0\\0\\0\\0\\0\\0\\xf8?)\n"
             "LastBackUpDate=15.12.2023\n"
             "ResultYes=@ByteArray(Tak)\n"
             "TableFoot_INSP=plain text\n"
             "SQLPassword=not-base64!\n"
             "GridLinesCount=5\n"
             "ToolBarVisible=2\n"
             "LangId=1040\n"
             "ProtNoFormat=\"NR/#, rrrr\"\n");
    const TSettings s = loaded();
    EXPECT_EQ(s.NoOfAlertsDays, 31);
    EXPECT_EQ(s.PrintLeftMargin, 1.5);
    // A date in day.month.year form is not accepted and counts as no archive made.
    EXPECT_EQ(s.LastBackUpDate, QDate());
    EXPECT_EQ(s.ResultYes, QStringLiteral("Tak"));
    EXPECT_TRUE(s.TableFoots[0].isEmpty());
    EXPECT_TRUE(s.SQLPassword.isEmpty());
    EXPECT_EQ(s.GridLinesCount, 5);
    EXPECT_FALSE(s.ToolBarVisible); // only a stored 1 shows the bar
    // 1040 is a proper number but not a language the program offers, so it falls back to Polish.
    EXPECT_EQ(s.LangId, 1045);
    EXPECT_EQ(s.ProtNoFormat, QStringLiteral("NR/#, rrrr"));
}

TEST_F(SettingsStore, FontStyleIsExactlyTheStoredFlags)
{
    // A single stored style flag makes the stored flags decide the whole style. FontTitle has four
    // zeros and loses its standard bold, FontCust has only italic, and FontPoints has a name but
    // no flag.
    writeIni("[General]\n"
             "FontTitleBold=0\nFontTitleItalic=0\nFontTitleUnderline=0\nFontTitleStrikeOut=0\n"
             "FontSubTitleItalic=1\nFontSubTitleBold=0\nFontSubTitleUnderline=0\nFontSubTitleStrikeOut=0\n"
             "FontPointsName=DejaVu Sans\n"
             "FontCustItalic=1\n");
    const TSettings s = loaded();
    EXPECT_FALSE(s.FontTitle.Bold);
    EXPECT_TRUE(s.FontSubTitle.Italic);
    EXPECT_FALSE(s.FontSubTitle.Bold);
    EXPECT_TRUE(s.FontPoints.Bold); // no style value stored: standard style kept
    EXPECT_EQ(s.FontPoints.Name, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(s.FontCust.Italic);
    EXPECT_FALSE(s.FontCust.Bold); // one stored flag: the missing ones count as off
}

TEST_F(SettingsStore, BackupDirEqualToTheProgramFolderLoadsAsTheDefault)
{
    // ProgramFolder ends in a slash. Cutting it off gives both spellings for the loop, and both
    // must be recognised as the program folder.
    QString prog = TSettings::ProgramFolder();
    prog.chop(1);
    for (const QString& stored : { prog, prog + QLatin1Char('/') }) {
        writeIni("[General]\nBackupDir=" + stored.toUtf8() + "\n");
        EXPECT_EQ(loaded().BackupDir, TSettings::DocumentsFolder() + QStringLiteral("/Archiwum"));
    }
    // The comparison is exact as to case: the same path in capitals counts as another folder and
    // is kept.
    writeIni("[General]\nBackupDir=" + prog.toUpper().toUtf8() + "\n");
    EXPECT_EQ(loaded().BackupDir, prog.toUpper());
}

TEST_F(SettingsStore, FootFlagKeysDifferFromFootKeysWhereTheTableSaysSo)
{
    // The key of a flag cannot be built from the slot's name. The flag of TRRIS is stored under
    // TRRI while its foot stays under TRRIS, and the flag of SWZ is stored under SSW. Renaming a
    // key would lose the values in existing files.
    TSettings a;
    a.StorePath = iniPath();
    a.TableFootCustom[slotIndex(TableSlot::TRRIS)] = true;
    a.TableFootCustom[slotIndex(TableSlot::SWZ)] = true;
    ASSERT_TRUE(a.SaveToRegistry());
    const QByteArray ini = readIni(iniPath());
    EXPECT_TRUE(ini.contains("TableFoot_TRRI_Custom=1"));
    EXPECT_TRUE(ini.contains("TableFoot_SNTRRI_Custom=0"));
    EXPECT_TRUE(ini.contains("TableFoot_SSW_Custom=1"));
    EXPECT_TRUE(ini.contains("TableFoot_TRRIS="));
    EXPECT_TRUE(ini.contains("[Profile]"));
}

TEST_F(SettingsStore, GridGroupKeepsItsValuesAndGetsNoneOfTheMainKey)
{
    writeIni("[Grid]\nProtGrid=szerokosci\n");
    TSettings a = loaded();
    a.TableFootCustom[slotIndex(TableSlot::SWZ)] = true;
    ASSERT_TRUE(a.SaveToRegistry());
    // Read with plain QSettings, so that a mistake shared by the program's own saving and loading
    // cannot hide.
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("TableFoot_SSW_Custom")).toString(), QStringLiteral("1"));
    ini.beginGroup(QStringLiteral("Grid"));
    // A save that wrote main values while this group was open would leave more keys here than the
    // one it started with.
    EXPECT_EQ(ini.childKeys(), QStringList { QStringLiteral("ProtGrid") });
    EXPECT_EQ(ini.value(QStringLiteral("ProtGrid")).toString(), QStringLiteral("szerokosci"));
}

TEST_F(SettingsStore, ProfileGettersAndNames)
{
    SettingsProfiles p;
    EXPECT_EQ(p[4].name, QStringLiteral("Profil 5"));
    EXPECT_EQ(p.IndexOfName(QStringLiteral("Profil 3")), 2);
    // Names are matched with their case, and an unknown name gives -1.
    EXPECT_EQ(p.IndexOfName(QStringLiteral("profil 1")), -1);
    // That -1 may be passed straight on to a getter, which answers with an empty text instead of
    // reading outside the array.
    EXPECT_EQ(p.GetHeaderLine(-1), QString());
    EXPECT_FALSE(p.GetLogoScale(5));
    EXPECT_TRUE(p.GetLogoScale(0));
}

TEST_F(SettingsStore, HostileOrUnusableStoreGivesTheDefaults)
{
    // Serialised lists claiming 2^31 and 2^31-1 entries are skipped, never decoded.
    writeIni("[General]\n"
             "NoOfAlertsDays=12\n"
             "ProtNoFormat=@Variant(\\0\\0\\0\\t\\0\\x80\\0\\0\\0)\n"
             "ResultYes=@Variant(\\0\\0\\0\\v\\0\\x7f\\xff\\xff\\xff)\n");
    TSettings hostile = loaded();
    // The good line beside the two hostile ones is still read, so the file as a whole was
    // accepted.
    EXPECT_EQ(hostile.NoOfAlertsDays, 12);
    EXPECT_EQ(hostile.ProtNoFormat, QStringLiteral("#/rrrr"));
    EXPECT_EQ(hostile.ResultYes, QStringLiteral("Tak"));

    // A folder in the file's place, and a file far too big to be ours.
    const QString folder = m_dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString big = m_dir.filePath(QStringLiteral("big.ini"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The start of the big file is valid and says 12. Getting 31 below therefore means the
        // file was refused whole, not read up to the limit.
        f.write("[General]\nNoOfAlertsDays=12\n");
        // One byte over the limit, the smallest size that has to be refused.
        ASSERT_TRUE(f.resize(MaxIniBytes + 1));
    }
    for (const QString& path : { folder, big }) {
        SCOPED_TRACE(path.toStdString());
        TSettings s;
        // Set by hand because loaded() only reads the fixture's own INI path.
        s.StorePath = path;
        s.LoadFromRegistry();
        EXPECT_EQ(s.ProtNoFormat, QStringLiteral("#/rrrr"));
        EXPECT_EQ(s.NoOfAlertsDays, 31);
    }
}
