// The update site's files as the readers see them: the template catalogue
// with its gaps and refused entries, the device and norm files with numbers
// written either way, and files that offer nothing.

#include "catalogues/protectionchoice.h"
#include "catalogues/protectionini.h"
#include "catalogues/updatefiles.h"
#include "shell/messages.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// Feeds fixture files and short inline texts to the readers of the template catalogue, the devices
// and the norms, and checks the structures they return; no database or dialog is involved.
// Fixtures are loaded as raw bytes, the form in which the readers take their input, and one that
// cannot be opened is reported by name. A reader returns what is sound together with a list of
// problems, and the XML readers set `refused` when they turn down a whole file. The last test
// switches the current language, which outlives a test, and therefore has to set it back.
QByteArray updateFixture(const char* name)
{
    QFile file(QStringLiteral(VORLIX_UPDATE_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(UpdateFiles, TemplateCatalogueOffersTheSoundEntriesBeforeTheGap)
{
    const TemplateCatalogue c = ReadTemplateCatalogue(updateFixture("lastver.ini"));
    QStringList offered;
    // One string holds number, path on the site, local name and kind. LocalName() drops the
    // folder, so sub/e.rtf is kept as e.rtf.
    for (const TemplateEntry& e : c.offered)
        offered << QStringLiteral("%1 %2 %3 %4").arg(e.number).arg(e.file, e.LocalName()).arg(e.kind);
    // 12 is not offered (Download_ 0), 13 leaves the folder, 14 has an unknown
    // kind, 18 lies behind the gap at 7.
    EXPECT_EQ(offered, QStringList({ "11 a.rtf a.rtf 1", "15 d.txt d.txt -1", "16 sub/e.rtf e.rtf -2" }));
    ASSERT_EQ(c.problems.size(), 2);
    // Here line is the running number of the entry: the third and fourth entries are documents 13
    // and 14. Entry 12 is merely switched off and counts as no problem.
    EXPECT_EQ(c.problems[0].line, 3);
    EXPECT_EQ(c.problems[1].line, 4);
    EXPECT_EQ(c.offered[0].title, QStringLiteral("Protokół A"));
}

TEST(UpdateFiles, TemplateCatalogueEndsWhereAnEntryIsIncomplete)
{
    // An incomplete entry ends the reading instead of just dropping out: in the third case Kind_2
    // is empty, so entry 3 is not reached although it is complete, and only 1 is offered. An entry
    // with Download_1=0 is complete, merely not offered, so in the last case reading goes on and 2
    // is offered.
    const struct {
        const char* text;
        QList<int> offered;
    } cases[] = {
        { "[Szablony]\nDocId_1=0\nDocFile_1=a.rtf\nDownload_1=1\nKind_1=1\n", {} },
        { "[Szablony]\nDocFile_1=a.rtf\nDownload_1=1\nKind_1=1\n", {} },
        { "[Szablony]\nDocId_1=1\nDocFile_1=a.rtf\nDownload_1=1\nKind_1=1\n"
          "DocId_2=2\nDocFile_2=b.rtf\nDownload_2=1\nKind_2=\n"
          "DocId_3=3\nDocFile_3=c.rtf\nDownload_3=1\nKind_3=1\n",
            { 1 } },
        { "[Szablony]\nDocId_1=1\nDocFile_1=a.rtf\nDownload_1=x\nKind_1=1\n", {} },
        { "[Szablony]\nDocId_1=1\nDocFile_1=a.rtf\nDownload_1=0\nKind_1=1\n"
          "DocId_2=2\nDocFile_2=b.rtf\nDownload_2=1\nKind_2=1\n",
            { 2 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QList<int> offered;
        for (const TemplateEntry& e : ReadTemplateCatalogue(c.text).offered)
            offered << e.number;
        EXPECT_EQ(offered, c.offered);
    }
}

TEST(UpdateFiles, FileNamesThatLeaveTheDownloadFolderAreRefused)
{
    // Each name stands in an otherwise complete entry, so the name alone causes the refusal.
    // Besides parent steps and absolute paths the list covers backslashes, percent-encoded dots, a
    // question mark, the empty name and segments that are empty or a single dot.
    const char* names[] = { "../x.rtf", "/etc/x.rtf", "sub/../../x.rtf", "C:\\x.rtf", "sub\\..\\x.rtf",
        "%2e%2e/x.rtf", "x.rtf?y", "", "sub//x.rtf", "./x.rtf" };
    for (const char* name : names) {
        const QByteArray ini = QByteArray("[Szablony]\nDocId_1=1\nDocFile_1=") + name + "\nDownload_1=1\nKind_1=1\n";
        const TemplateCatalogue c = ReadTemplateCatalogue(ini);
        EXPECT_TRUE(c.offered.isEmpty()) << name;
        // A refused name has to be reported, unlike an entry that is only switched off.
        EXPECT_EQ(c.problems.size(), 1) << name;
    }
}

TEST(UpdateFiles, NumbersAreReadEitherWay)
{
    // Point and comma both serve as the decimal sign and blanks around the number are ignored.
    // Empty or unreadable text gives 0, so the result alone does not tell "abc" from "0".
    const std::pair<const char*, double> cases[] = { { "0.4", 0.4 }, { "0,4", 0.4 }, { "", 0 }, { "abc", 0 },
        { " 12 ", 12 }, { "-1.5", -1.5 } };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(XmlNumberText(QString::fromLatin1(text)), value) << text;
}

TEST(UpdateFiles, DevicesWithTheirPointsAndTheBadOnesCounted)
{
    const ProtectionsUpdate u = ReadProtectionsUpdate(updateFixture("protections.xml"));
    // The sizes are checked with ASSERT because the code after them indexes into the lists.
    ASSERT_EQ(u.manufacturers.size(), 2);
    const ProtectionManufacturer& firm = u.manufacturers[0];
    // The maker is written as an XML element name, which cannot hold blanks. Each underscore is
    // read as one, so Firma__Test gets two blanks.
    EXPECT_EQ(firm.element, QStringLiteral("Firma__Test"));
    EXPECT_EQ(firm.description, QStringLiteral("Firma  Test"));
    EXPECT_EQ(firm.skipped, 2); // a type that is no integer, a device without a name
    // skipped counts for one manufacturer, problems for the whole file. Both are 2, so the second
    // manufacturer adds none.
    EXPECT_EQ(u.problems.size(), 2);
    ASSERT_EQ(firm.devices.size(), 2);
    const ProtectionDefinition& mcb = firm.devices[0];
    EXPECT_EQ(mcb.manufacturer, QStringLiteral("Firma  Test"));
    ASSERT_EQ(mcb.points.size(), 2);
    EXPECT_EQ(mcb.points[0].in, 10);
    EXPECT_EQ(mcb.points[0].t[2], 50.5);
    EXPECT_EQ(mcb.points[0].t[3], 50.5);
    EXPECT_FALSE(mcb.points[0].t[4]); // empty: no current, not 0 A
    EXPECT_FALSE(mcb.points[0].t[5]);
    // An RCD keeps no points even when its element has children.
    EXPECT_EQ(firm.devices[1].type, 1);
    EXPECT_TRUE(firm.devices[1].points.isEmpty());
    const ProtectionManufacturer& none = u.manufacturers[1];
    // Devices without a maker are gathered in an entry of their own, and their manufacturer field
    // stays empty.
    EXPECT_TRUE(none.NoManufacturer());
    ASSERT_EQ(none.devices.size(), 1);
    EXPECT_TRUE(none.devices[0].manufacturer.isEmpty());
    EXPECT_EQ(none.devices[0].points.size(), 1); // the element below a point is not read
}

TEST(UpdateFiles, NormsGroupsAndValues)
{
    const LightingUpdate u = ReadLightingUpdate(updateFixture("lighting.xml"));
    ASSERT_EQ(u.norms.size(), 2);
    const LightNormDefinition& n = u.norms[0];
    EXPECT_EQ(n.reference, QStringLiteral("PN-EN 12464-1:2012"));
    ASSERT_EQ(n.groups.size(), 2);
    ASSERT_EQ(n.groups[0].values.size(), 2);
    EXPECT_EQ(n.groups[0].values[1].uy, 0.7);
    EXPECT_EQ(n.groups[0].values[1].e, 750);
    EXPECT_EQ(n.groups[1].values.size(), 1);
    // The refused value is counted at its norm, and the norm's other values are kept.
    EXPECT_EQ(n.skipped, 1); // the value without a number
    const LightValueDefinition& v = u.norms[1].groups[0].values[0];
    // A value of 0 is kept as it is; it does not make the entry count as refused.
    EXPECT_EQ(v.uy, 0);
    EXPECT_EQ(v.ugrl, 0);
}

// Refused whole, saying in Polish what is wrong and on which line; the XML
// reader's own words only as the detail.
TEST(UpdateFiles, FilesThatOfferNothing)
{
    // Its first half serves as the cut file, the whole as the counter-check at the end.
    const QByteArray lighting = updateFixture("lighting.xml");
    // detail is filled only where the XML reader itself gave up. A foreign root element or a DTD
    // is refused by a rule of these readers, so there is no wording of the XML reader to pass on.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* text;
        const char* detail;
    } files[] = {
        { "other-root.xml", updateFixture("other-root.xml"),
            "to nie jest plik aktualizacji (element główny \"norms\" w wierszu 2)", "" },
        { "malformed.xml", updateFixture("malformed.xml"),
            "znacznik zamykający nie pasuje do otwierającego (wiersz 3)",
            "Opening and ending tag mismatch." },
        { "entities.xml", updateFixture("entities.xml"), "plik zawiera deklaracje DTD lub encje (wiersz 2)",
            "" },
        { "cut lighting.xml", lighting.left(lighting.size() / 2),
            "plik jest niekompletny, urywa się przed końcem dokumentu (wiersz 8)",
            "Premature end of document." },
        { "empty", QByteArray(), "plik jest niekompletny, urywa się przed końcem dokumentu (wiersz 1)",
            "Premature end of document." },
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const LightingUpdate l = ReadLightingUpdate(f.bytes);
        EXPECT_TRUE(l.norms.isEmpty());
        EXPECT_TRUE(l.refused);
        ASSERT_EQ(l.problems.size(), 1);
        EXPECT_EQ(l.problems[0].text.toStdString(), f.text);
        EXPECT_EQ(l.problems[0].detail.toStdString(), f.detail);
        // The same bytes go to the device reader too. Both must refuse them in the same words,
        // since the fault lies in the file and not in the kind of record it holds.
        const ProtectionsUpdate p = ReadProtectionsUpdate(f.bytes);
        EXPECT_TRUE(p.manufacturers.isEmpty());
        EXPECT_TRUE(p.refused);
        ASSERT_EQ(p.problems.size(), 1);
        EXPECT_EQ(p.problems[0].text, l.problems[0].text);
    }
    // The whole file is accepted, so the refusal of its first half comes from the cut alone.
    EXPECT_FALSE(ReadLightingUpdate(lighting).refused);
}

TEST(UpdateFiles, TheShippedDefinitionsAreSound)
{
    // Paths that begin with :/ are Qt resources built into the program. The update dialog falls
    // back on them when the site cannot be reached, so a fault here would show only to users
    // without a connection.
    QFile ini(QStringLiteral(":/update/lastver.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const TemplateCatalogue templates = ReadTemplateCatalogue(ini.readAll());
    EXPECT_TRUE(templates.problems.isEmpty());
    EXPECT_GE(templates.offered.size(), 3);
    // The catalogue only names its files, so an entry could be offered although its template was
    // not built in.
    for (const TemplateEntry& e : templates.offered)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/update/") + e.file)) << e.file.toStdString();
    QFile devices(QStringLiteral(":/update/protections.xml"));
    ASSERT_TRUE(devices.open(QIODevice::ReadOnly));
    const ProtectionsUpdate p = ReadProtectionsUpdate(devices.readAll());
    EXPECT_TRUE(p.problems.isEmpty());
    ASSERT_FALSE(p.manufacturers.isEmpty());
    QStringList names;
    for (const ProtectionDefinition& d : p.manufacturers[0].devices)
        names << d.description;
    // The offline test of the update dialog looks up the C breaker by this very name.
    for (const char* name : { "Wyłącznik nadprądowy B", "Wyłącznik nadprądowy C", "Wyłącznik nadprądowy D" })
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    QFile norms(QStringLiteral(":/update/lighting.xml"));
    ASSERT_TRUE(norms.open(QIODevice::ReadOnly));
    const LightingUpdate l = ReadLightingUpdate(norms.readAll());
    EXPECT_TRUE(l.problems.isEmpty());
    EXPECT_GE(l.norms.size(), 1);
}

// What the readers and the time warning tell the user reads in the language in
// force, with the values that were filled in kept.
TEST(UpdateFiles, ProblemsAndWarningsReadInEnglishAndGerman)
{
    // value(0) on an empty list gives a default entry, so a missing problem shows up as a failed
    // comparison and not as an access out of range.
    const auto rootProblem
        = [] { return ReadLightingUpdate(updateFixture("other-root.xml")).problems.value(0).text; };
    const auto iniProblem = [] { return ReadProtectionDefinitions("[B16]\nabc=1;2\n").ProblemText(); };
    const auto timeHint = [] {
        ProtectionChoice choice;
        choice.KindId = 4;
        choice.NetType = 0;
        // A current of 40 lies above the limit of 32 A, so the hint has to name 5 s.
        choice.UpdateTimeHint(false, 40, 6);
        return choice.HintText;
    };
    // Lambdas without captures convert to function pointers, so the table stores them uncalled.
    // The text is made in the loop, after the language has been switched; a string stored here
    // would keep the language of this moment.
    const struct {
        Language language;
        QString (*text)();
        const char* expected;
    } cases[] = {
        { Language::Polish, rootProblem,
            "to nie jest plik aktualizacji (element główny \"norms\" w wierszu 2)" },
        { Language::English, rootProblem,
            "this is not an update file (document element \"norms\" in line 2)" },
        { Language::German, rootProblem,
            "das ist keine Aktualisierungsdatei (Wurzelelement „norms“ in Zeile 2)" },
        { Language::English, iniProblem, "Line 2 [B16]: rated current \"abc\" is not a number" },
        { Language::German, iniProblem, "Zeile 2 [B16]: Nennstrom „abc“ ist keine Zahl" },
        { Language::English, timeHint,
            "In TN systems with a current above 32 A, the maximum disconnection time is <b>5 s</b>. "
            "<BR><BR><i>PN-HD 60364-4-41:2009 clause 411.3.2</i>" },
        { Language::German, timeHint,
            "In TN-Systemen mit einem Strom über 32 A beträgt die maximale Abschaltzeit <b>5 s</b>. "
            "<BR><BR><i>PN-HD 60364-4-41:2009 Abschnitt 411.3.2</i>" },
    };
    // The destructor restores Polish however the test is left. The other tests compare Polish
    // texts and would fail under German, the last language in the table.
    struct BackToPolish {
        ~BackToPolish() { SetCurrentLanguage(Language::Polish); }
    } back;
    for (const auto& c : cases) {
        SetCurrentLanguage(c.language);
        EXPECT_EQ(c.text().toStdString(), c.expected);
    }
}

} // namespace
