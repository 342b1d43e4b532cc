// What the rich-text editor inserts and offers, and the gate for attached
// files: the placeholders' exact texts, the print-place list with every
// table kind, the Polish letter case and the attachment check.

#include "protocol/docfields.h"
#include "protocol/docprintplace.h"
#include "protocol/protdocs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

// The list is compared by position with a table in the same order, so a moved entry fails just as
// a reworded one does. Adding a placeholder means adding its row here at the same place.
TEST(DocFields, PlaceholdersHaveTheirExactTextsInMenuOrder)
{
    struct Case {
        const char* action;
        const char* caption;
        const char* text;
        // True on the entry that closes a group. InsertProtNumber and InsertNextProtDate both
        // carry it, so the three date entries stand between two separators.
        bool separatorAfter;
    };
    const Case cases[] = {
        { "InsertProtNumber", "&Numer protokołu", "[Protokół.\"Numer\"]", true },
        { "InsertProtDate", "&Data wydruku", "[Protokół.\"Data_Wydruku\"]", false },
        { "InsertMeasDate", "D&ata pomiarów", "[Protokół.\"Data_Pomiarów\"]", false },
        { "InsertNextProtDate", "Da&ta następnych pomiarów", "[DatyNastępnychPomiarów]", true },
        { "InsertCustName", "&Zleceniodawca - Nazwa", "[Protokół.\"Zleceniodawca_Nazwa\"]", false },
        { "InsertCustAddress", "Z&leceniodawca - Adres", "[Protokół.\"Zleceniodawca_Adres\"]", false },
        { "InsertObjectName", "&Obiekt - Nazwa", "[Protokół.\"Obiekt_Nazwa\"]", false },
        { "InsertObjectAddress", "O&biekt - Adres", "[Protokół.\"Obiekt_Adres\"]", false },
        { "InsertObjectVoltage", "Ob&iekt - Napięcie", "[Protokół.\"Obiekt_Napięcie\"]", true },
        { "InsertProtKind", "Opis t&ypów pomiarów", "[OpisTypówPomiarów]", false },
        { "InsertProtType", "&Rodzaj pomiarów", "[Protokół.\"Typ_Pomiarów\"]", false },
        { "InsertNet", "&Układ sieci", "[Protokół.\"Układ_Sieci\"]", false },
        { "InserProtUo", "Na&pięcie Uo", "[Protokół.\"Napięcie_U0\"]", false },
        { "InsertProtUl", "Napię&cie Ul", "[Protokół.\"Napięcie_UL\"]", true },
        { "InsertWeather", "Po&goda - opis", "[Protokół.\"Pogoda_Opis\"]", false },
        { "InsertTemerature", "Pogoda - t&emperatura", "[Protokół.\"Pogoda_Temperatura\"] oC", true },
        { "ActionDecision", "W&staw orzeczenie", "[Protokół.\"Orzeczenie\"]", true },
        { "InsertUsersName", "&Wykonawcy pomiarów", "[WykonawcyPomiarów]", false },
        { "InsertUsersName1", "Wy&konawca pomiarów nr 1", "[WykonawcaPomiarów_1]", false },
        { "InsertUsersName2", "Wykonawca po&miarów nr 2", "[WykonawcaPomiarów_2]", false },
        { "InsertUsersName3", "Wykonawca pomiarów nr &3", "[WykonawcaPomiarów_3]", true },
    };
    const QList<DocField>& fields = DocFields::placeholders();
    // An ASSERT, because the loop below runs to fields.size() and indexes cases with the same i. A
    // longer list would otherwise read past the end of the array.
    ASSERT_EQ(fields.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.action);
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare their
        // addresses.
        EXPECT_STREQ(fields[i].action, c.action);
        // The captions and texts hold Polish letters, so they are decoded as UTF-8 before the
        // comparison. The ampersand that marks the menu's access key is part of the caption and
        // must match too.
        EXPECT_EQ(fields[i].menuCaption, QString::fromUtf8(c.caption));
        EXPECT_EQ(fields[i].text, QString::fromUtf8(c.text));
        EXPECT_EQ(fields[i].separatorAfter, c.separatorAfter);
    }
    // The zero of U0 is the digit.
    EXPECT_TRUE(fields[12].text.contains(QStringLiteral("U0")));

    // Only the length and chosen places are checked here, so a change to an entry in between, such
    // as feet[2], would pass unnoticed.
    const QList<DocFoot>& feet = DocFields::feet();
    // Stops the test before feet[13] is read from a list that is too short.
    ASSERT_EQ(feet.size(), 17);
    EXPECT_EQ(feet.first().caption, QStringLiteral("Tabela OGL"));
    EXPECT_EQ(feet.first().symbol, QStringLiteral("INSP"));
    EXPECT_EQ(feet[13].caption, QStringLiteral("Tabela ODBRCD"));
    // The kinds' own names, as the protocol shows them.
    EXPECT_EQ(feet[1].caption, QStringLiteral("Tabela SWZ"));
    EXPECT_EQ(feet[5].caption, QStringLiteral("Tabela RI-TNS"));
    EXPECT_EQ(feet[6].caption, QStringLiteral("Tabela RI-TNC"));
    EXPECT_EQ(feet.last().symbol, QStringLiteral("STYCZ"));
}

// Fixes the texts at chosen indexes, then takes each code to its index and back, and last tries
// codes and indexes that have no entry.
TEST(DocPrintPlaces, EveryTableKindHasAnEntryAndKeepsItsCode)
{
    const QStringList entries = DocPrintPlaces::entries();
    ASSERT_EQ(entries.size(), DocPrintPlaces::count());
    // The list as it always was.
    EXPECT_EQ(entries[0], QStringLiteral("NA POCZĄTKU - jako strona tytułowa"));
    EXPECT_EQ(entries[1], QStringLiteral("NA KOŃCU - jako dokument dodatkowy"));
    EXPECT_EQ(entries[2], QStringLiteral("POD TABELAMI - jako wyniki pomiarów"));
    // The dashes take up an index of their own, so the places of all later entries count them in.
    EXPECT_EQ(entries[3], QStringLiteral("- - - - - -"));
    EXPECT_EQ(entries[19],
        QStringLiteral("Pod tabelą: Wyniki badania obwodów chronionych wyłącznikami róznicowoprądowymi"));
    EXPECT_EQ(entries[30], QStringLiteral("Pod tabelą: Wyniki z próby napięciowej kabla"));
    // 34 and 35 at the places their codes were always read back at.
    EXPECT_EQ(DocPrintPlaces::indexOf(34), 31);
    EXPECT_EQ(DocPrintPlaces::indexOf(35), 32);
    // Together with the two index checks above, this ties code 34 to the electrical installation
    // text and code 35 to the photovoltaic one.
    EXPECT_EQ(entries[31], QStringLiteral("Pod tabelą: Sprawdzenie instalacji elektrycznej"));
    EXPECT_EQ(entries[32], QStringLiteral("Pod tabelą: Badanie instalacji fotowoltaicznej"));

    // The codes with an entry are -2, -1 and 1, then 2 to 39 without 38: 3 + 37 = 40 codes.
    QList<int> codes { -2, -1, 1 };
    for (int kind = 2; kind <= 39; ++kind)
        if (kind != 38)
            codes << kind;
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(DocPrintPlaces::listed(code));
        // The way there and back also shows that no two codes share an index, since codeAt can
        // return only one code for each.
        EXPECT_EQ(DocPrintPlaces::codeAt(DocPrintPlaces::indexOf(code)), code);
    }
    // Codes without an entry, the separator and no choice are "at the end".
    for (int code : { 0, 38, 40, -3, 1000 }) {
        // The fallback index 1 is itself a real place in the list, so the index alone does not
        // show that a code was unknown; listed() has to be asked for that.
        EXPECT_EQ(DocPrintPlaces::indexOf(code), 1) << code;
        EXPECT_FALSE(DocPrintPlaces::listed(code)) << code;
    }
    EXPECT_EQ(DocPrintPlaces::codeAt(DocPrintPlaces::SeparatorIndex), 1);
    // Qt's item widgets report -1 when nothing is chosen, and count() is the first index past the
    // end. Both must give code 1 without reading outside the list.
    EXPECT_EQ(DocPrintPlaces::codeAt(-1), 1);
    EXPECT_EQ(DocPrintPlaces::codeAt(DocPrintPlaces::count()), 1);

    EXPECT_EQ(DocPrintPlaces::shortText(-2), QStringLiteral("BRAK!"));
    EXPECT_EQ(DocPrintPlaces::shortText(-1), QStringLiteral("TYTUŁ"));
    EXPECT_EQ(DocPrintPlaces::shortText(1), QStringLiteral("KONIEC"));
    EXPECT_EQ(DocPrintPlaces::shortText(26), QStringLiteral("SN-TRRI"));
    EXPECT_EQ(DocPrintPlaces::shortText(35), QStringLiteral("PV"));
    // A code without an entry gets an empty short text here, although indexOf places the same code
    // at the end of the protocol.
    EXPECT_EQ(DocPrintPlaces::shortText(38), QString());
    EXPECT_EQ(DocPrintPlaces::shortText(0), QString());
}

// The conversion is a fixed mapping of the Polish and the basic Latin letters; digits, spaces and
// punctuation pass through unchanged.
TEST(DocFields, CaseChangeKnowsThePolishLettersOnly)
{
    EXPECT_EQ(DocFields::toUpper(QStringLiteral("ąćęłńóśźż abc xyz 0-9,.;")),
        QStringLiteral("ĄĆĘŁŃÓŚŹŻ ABC XYZ 0-9,.;"));
    EXPECT_EQ(DocFields::toLower(QStringLiteral("ĄĆĘŁŃÓŚŹŻ ABC XYZ")), QStringLiteral("ąćęłńóśźż abc xyz"));
    // Letters of other alphabets stay as they are.
    EXPECT_EQ(DocFields::toUpper(QStringLiteral("éüßжω")), QStringLiteral("éüßжω"));
    EXPECT_EQ(DocFields::toLower(QStringLiteral("ÉÜЖΩ")), QStringLiteral("ÉÜЖΩ"));
}

// Builds real files, a folder and links in a temporary directory that is removed with dir, then
// checks each path against the expected result.
TEST(Attachments, OnlyAnExistingRegularFileOfTheListedKindsPasses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Creates a one-byte file and returns its path. EXPECT is used inside because ASSERT returns
    // without a value, which a lambda returning a QString does not allow.
    auto make = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return f.fileName();
    };
    using C = Attachments::Check;
    // The extension is in capitals on purpose: the kind must be recognised whatever the letter
    // case.
    const QString png = make(QStringLiteral("plan.PNG"));
    const QString script = make(QStringLiteral("run.sh"));
    const QString exe = make(QStringLiteral("setup.exe"));
    // A folder whose name ends in a listed extension, so the name alone must not be enough to
    // pass.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    // The link's name says pdf while its target is run.sh. The result must be WrongKind, so the
    // kind is judged by the target and not by the link.
    ASSERT_TRUE(QFile::link(script, dir.filePath(QStringLiteral("disguised.pdf"))));
    // The counterpart: a link to a file of a listed kind passes, so links are not refused as such.
    ASSERT_TRUE(QFile::link(png, dir.filePath(QStringLiteral("link.png"))));

    struct Case {
        QString path;
        C expected;
    };
    // The results differ by reason: the folder gives NotAFile although its extension is listed, a
    // path that does not exist gives Missing, and so does an empty path.
    const Case cases[] = {
        { png, C::Ok },
        { make(QStringLiteral("a.pdr")), C::Ok },
        { make(QStringLiteral("a.jpg")), C::Ok },
        { make(QStringLiteral("a.bmp")), C::Ok },
        { make(QStringLiteral("a.pdf")), C::Ok },
        { make(QStringLiteral("a.rtf")), C::Ok },
        { dir.filePath(QStringLiteral("link.png")), C::Ok },
        { script, C::WrongKind },
        { exe, C::WrongKind },
        { dir.filePath(QStringLiteral("disguised.pdf")), C::WrongKind },
        { dir.filePath(QStringLiteral("folder.pdf")), C::NotAFile },
        { dir.filePath(QStringLiteral("missing.pdf")), C::Missing },
        { QString(), C::Missing },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Attachments::CheckFile(c.path), c.expected) << c.path.toStdString();

    QFile file;
    // OpenForReading applies the same rule itself, as the refusal of the script below shows. On
    // success the file is open for reading only.
    EXPECT_TRUE(Attachments::OpenForReading(png, file));
    EXPECT_FALSE(file.isWritable());
    file.close();
    QFile refused;
    EXPECT_FALSE(Attachments::OpenForReading(script, refused));
    // After a refusal the caller's QFile must still be closed, so nothing can be read through it
    // by mistake.
    EXPECT_FALSE(refused.isOpen());
    EXPECT_TRUE(
        Attachments::Message(C::Missing, QStringLiteral("/x/y.pdf")).endsWith(QStringLiteral("/x/y.pdf")));
    // Ok has no message, so an empty text means that there is nothing to report.
    EXPECT_TRUE(Attachments::Message(C::Ok, png).isEmpty());
}
