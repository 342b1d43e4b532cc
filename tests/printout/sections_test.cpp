// The result sections of the first thirteen kinds: their layout in every
// variant (golden), what their cells print, their feet and documents.

#include "printouttestsupport.h"

#include "golden.h"
#include "printout/kinds/kindcolumns.h"
#include "printout/reportscript.h"
#include "reportengine/layoutdump.h"
#include "richtext/rtf.h"

#include <QTextDocument>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;

namespace
{

// The thirteen prefixes serve the cell count in DocumentOfOneProtocolDoesNotReachTheNext. That
// count dereferences a Header, a Units and a Data band for each prefix without a null check, so an
// entry here must have all three. The golden test spells out its own lists, so a new prefix has to
// be added there as well.
const QStringList FirstKinds { "SWZ", "SWZL", "RCD", "KABLE", "KABLESTER", "RITNC", "RITNS", "RIURZ", "PNK",
    "PAT", "RIZWARTE", "RIPODLOG", "UZIOM" };

// Shared ground of the parameterised tests. They store a protocol with addKindsProtocol, open it
// on a form with OpenReportData, then either prepare the template, where objects are looked up by
// name, or the whole report, where the printed items are read. Several tests change settings
// between opening and preparing, so preparation has to pick up the current settings; values stored
// in the protocol's row are updated before opening instead.
class Sections : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // A fatal failure inside the base SetUp leaves that function but not this one, so it has
        // to be asked for here before the settings are used.
        if (HasFailure())
            return;
        // These limits are what the expected texts lean on: a touch voltage under 1 prints as
        // "<1", and insulation or cable readings above 1000 print as ">1000". Tests that need
        // other limits overwrite them before they prepare.
        settings.UdMeterMinValue = 1;
        settings.IZOMeterMaxValue = 1000;
        settings.KABLEMeterMaxValue = 1000;
    }

    static QString sectionDump(TFastForm& form, const QStringList& prefixes)
    {
        return test::SectionDump(form, prefixes);
    }

    static QString cellText(const PreparedReport& rep, const QString& circuit, const QString& memo)
    {
        return test::CellText(rep, circuit, memo);
    }
};

// One long dump is collected over all variants and compared once at the end, so the order and the
// names of the variants are part of the golden file. Reordering, renaming or adding one means a
// new golden file even if no layout changed.
TEST_P(Sections, GoldenLayoutOfEveryKindAndVariant)
{
    struct Variant {
        const char* name;
        int picture;
        // A null here would be written to the row as SQL NULL. None of the variants below uses
        // that; the protocol without a net system is covered by the next test.
        QVariant net;
        bool rcdTestOnly;
        int izoUnit;
        QStringList prefixes;
    };
    // The ten prefixes whose layout is dumped with megaohms and net system 2. SWZ, RCD and RITNC
    // are left out because they have variants of their own; RITNS is here for its megaohm layout
    // and once more alone for gigaohms.
    const QStringList rest { "SWZL", "KABLE", "KABLESTER", "RITNS", "RIURZ", "PNK", "PAT", "RIZWARTE",
        "RIPODLOG", "UZIOM" };
    // The nets are 2 for TN, 4 for TT and 5 for IT, and the insulation unit is 0 for megaohms and
    // 2 for gigaohms. Both non-zero values of picture_view occur: the IT variant with symbols uses
    // 2, the others with symbols use 1.
    const Variant variants[] = {
        { "SWZ TN", 0, 2, false, 0, { "SWZ" } },
        { "SWZ TN with symbols", 1, 2, false, 0, { "SWZ" } },
        { "SWZ TT", 0, 4, false, 0, { "SWZ" } },
        { "SWZ TT with symbols", 1, 4, false, 0, { "SWZ" } },
        { "SWZ IT", 0, 5, false, 0, { "SWZ" } },
        { "SWZ IT with symbols", 2, 5, false, 0, { "SWZ" } },
        { "RCD full test", 0, 2, false, 0, { "RCD" } },
        { "RCD full test with symbols", 1, 2, false, 0, { "RCD" } },
        { "RCD test button only", 0, 2, true, 0, { "RCD" } },
        { "RITNC TN-S, megaohms", 0, 2, false, 0, { "RITNC" } },
        { "RITNC TN-S, gigaohms", 0, 2, false, 2, { "RITNC" } },
        { "RITNC IT, megaohms", 0, 5, false, 0, { "RITNC" } },
        { "RITNC IT, gigaohms, symbols", 1, 5, false, 2, { "RITNC" } },
        { "RITNS gigaohms", 0, 2, false, 2, { "RITNS" } },
        { "the rest", 0, 2, false, 0, rest },
        { "the rest with symbols", 1, 2, false, 0, rest },
    };
    const int prot = addKindsProtocol(QStringLiteral("20"), {});
    auto form = makeForm();
    QString out;
    for (const Variant& v : variants) {
        // The net system goes in as text so that a null variant can become the bare word NULL;
        // converted to a number it would be stored as 0.
        exec(QStringLiteral("UPDATE prot SET picture_view = %1, net_id = %2 WHERE id = %3")
                 .arg(v.picture)
                 .arg(v.net.isNull() ? QStringLiteral("NULL") : v.net.toString())
                 .arg(prot));
        // Both settings are assigned on each pass, not just where they differ, so a variant does
        // not inherit the test-button or gigaohm layout of the one before it.
        settings.RCDTestOnly = v.rcdTestOnly;
        settings.IZOMeterUnit = v.izoUnit;
        // picture_view and net_id were just changed in the database, so the protocol is opened
        // again; the form is reused for all variants.
        ASSERT_TRUE(form->OpenReportData(prot));
        out += QStringLiteral("# %1\n").arg(QLatin1String(v.name)) + sectionDump(*form, v.prefixes);
    }
    // The file name carries no dialect, so both dialects are held to the same layout.
    test::expectGolden(test::golden("sections_a_layout.txt"), out);
}

// Looks for cells by name in the prepared template; no rows are stored, because the choice of
// columns must not depend on them. Net systems 1, 6 and none give the same table as each other.
TEST_P(Sections, NetSystemChoosesTheDisconnectionColumns)
{
    // Without a net system the table is the TN one; only TT swaps the
    // columns, only IT adds the first fault.
    struct Case {
        QVariant net;
        const char* value6Data;
        bool firstFault;
    };
    const int prot = addKindsProtocol(QStringLiteral("21"), {});
    auto form = makeForm();
    for (const Case& c : { Case { QVariant(), "SWZ_Value6_Data_MemoView", false },
             Case { 1, "SWZ_Value6_Data_MemoView", false }, Case { 4, "SWZ_Value5_Data_MemoView", false },
             Case { 5, "SWZ_Value6_Data_MemoView", true }, Case { 6, "SWZ_Value6_Data_MemoView", false } }) {
        exec(QStringLiteral("UPDATE prot SET net_id = %1 WHERE id = %2")
                 .arg(c.net.isNull() ? QStringLiteral("NULL") : c.net.toString())
                 .arg(prot));
        ASSERT_TRUE(form->OpenReportData(prot));
        // Preparing the template is enough, as no printed page is read. The engine has to outlive
        // the reference to its report taken on the next line.
        auto e = form->PrepareTemplate();
        const Report& r = e->report();
        // For the case without a net system this text is empty, so a failure with a blank trace
        // belongs to the NULL row.
        SCOPED_TRACE(c.net.toString().toStdString());
        EXPECT_NE(r.findObject(QLatin1String(c.value6Data)), nullptr);
        EXPECT_EQ(r.findObject(QStringLiteral("SWZ_Value8_Header_MemoView")) != nullptr, c.firstFault);
        EXPECT_EQ(r.findObject(QStringLiteral("SWZ_String2_Data_MemoView")) != nullptr, c.firstFault);
        // With the first fault the data row has two views more than the header, otherwise the two
        // bands have equally many. A header of n views thus goes with n + 2 data views for net 5
        // and with n for the others.
        EXPECT_EQ(r.find<Band>(QStringLiteral("SWZHeader"))->views.size() + (c.firstFault ? 2 : 0),
            r.find<Band>(QStringLiteral("SWZData"))->views.size());
    }
}

// Walks a table of settings, row and cell, and prepares the report anew when the settings differ
// from those of the case before. Cases may therefore stand in any order; keeping equal settings
// together just saves preparations.
TEST_P(Sections, WhatTheCellsPrint)
{
    // Polish locale; settings per block, rows of the fixture "sections A".
    struct Case {
        bool autoUnit;
        int izoMax, kableMax, izoUnit;
        const char* circuit;
        const char* memo;
        const char* expected;
    };
    // The cable reading of 5000 shows how the settings combine: limit 1000 gives ">1000", limit 0
    // means no limit and gives "5000", the automatic unit turns that into "5 GΩ", and with the
    // limit back it becomes ">1 GΩ". An insulation reading of 500 prints ">100" under a limit of
    // 100 but "0,5" in gigaohms. Floor resistance follows neither limit nor automatic unit: 5000
    // stays "5000" with both limits at 1000.
    const Case cases[] = {
        // Ohms of the disconnection table: a marker, milliohms only with the automatic unit.
        { false, 1000, 1000, 0, "Obwód gniazd kuchni", "SWZ_Value3_Data_MemoView", "0,05" },
        { true, 1000, 1000, 0, "Obwód gniazd kuchni", "SWZ_Value3_Data_MemoView", "50 mΩ" },
        { true, 1000, 1000, 0, "Obwód gniazd kuchni", "SWZ_Value4_Data_MemoView", "2,87" },
        { true, 1000, 1000, 0, "Obwód oświetlenia", "SWZ_Value4_Data_MemoView", "<!>" },
        { false, 1000, 1000, 0, "Obwód gniazd kuchni", "SWZ_Value6_Data_MemoView", "ta=0,4\ntz=0,03" },
        { false, 1000, 1000, 0, "Obwód oświetlenia", "SWZ_Value6_Data_MemoView", "0,2" },
        { false, 1000, 1000, 0, "Obwód gniazd kuchni", "SWZ_Value1_Data_MemoView", "16" },
        { false, 1000, 1000, 0, "Obwód oświetlenia", "SWZ_Value1_Data_MemoView", "30 mA" },
        { true, 1000, 1000, 0, "Linia zasilająca WLZ", "SWZL_Value7_Data_MemoView", "0,35" },
        // Touch voltage: under the meter's limit, a stored 0, nothing stored.
        { false, 1000, 1000, 0, "Gniazda I<10A łazienki", "RCD_Value4_Data_MemoView", "<1" },
        // " 0 " is text: not blanked by HideZeros (the line keeps no outer blanks).
        { false, 1000, 1000, 0, "RCD pralni", "RCD_Value4_Data_MemoView", "0" },
        { false, 1000, 1000, 0, "RCD garażu", "RCD_Value4_Data_MemoView", "" },
        // Cable: the measured value capped by the cable limit, the required one never.
        { false, 1000, 1000, 0, "YKY 5x4 L1", "KABLE_Value3_Data_MemoView", ">1000" },
        { false, 1000, 0, 0, "YKY 5x4 L1", "KABLE_Value3_Data_MemoView", "5000" },
        { true, 1000, 0, 0, "YKY 5x4 L1", "KABLE_Value3_Data_MemoView", "5 GΩ" },
        { true, 1000, 1000, 0, "YKY 5x4 L1", "KABLE_Value3_Data_MemoView", ">1 GΩ" },
        { false, 1000, 1000, 0, "YKY 5x4 L1", "KABLE_Value5_Data_MemoView", "20" },
        // Insulation: megaohms capped, gigaohms divided, the required value as stored.
        { false, 100, 1000, 0, "Obwód siły", "RITNC_Value1_Data_MemoView", ">100" },
        { false, 100, 1000, 0, "Obwód siły", "RITNC_Value11_Data_MemoView", "500" },
        { false, 100, 1000, 2, "Obwód siły", "RITNC_Value1_Data_MemoView", "0,5" },
        { false, 1000, 1000, 2, "Obwód gniazd biura", "RITNS_Value1_Data_MemoView", "5" },
        { false, 1000, 1000, 0, "Obwód gniazd biura", "RITNS_Value1_Data_MemoView", ">1000" },
        { false, 1000, 1000, 0, "Obwód gniazd biura", "RITNS_Value11_Data_MemoView", "5000" },
        { true, 0, 1000, 0, "Silnik pompy", "RIURZ_Value11_Data_MemoView", "500 kΩ" },
        { false, 1000, 1000, 0, "Silnik pompy", "RIURZ_Value1_Data_MemoView", ">1000" },
        { false, 1000, 1000, 0, "Obwód zwarty", "RIZWARTE_Value1_Data_MemoView", ">1000" },
        { false, 1000, 1000, 0, "Obwód zwarty", "RIZWARTE_Value11_Data_MemoView", "5000" },
        { true, 1000, 1000, 0, "Podłoga pokoju", "RIPODLOG_Value1_Data_MemoView", "5000" },
        { true, 1000, 1000, 0, "Podłoga pokoju", "RIPODLOG_Value10_Data_MemoView", "0,05" },
        { true, 1000, 1000, 0, "Uziom otokowy", "UZIOM_Value1_Data_MemoView", "3,2" },
        { false, 1000, 1000, 0, "Kabel SN żyła L1", "PNK_Value3_Data_MemoView", "12" },
        // Appliances: the unit as entered, the relation the verdict used.
        { false, 1000, 1000, 0, "Rezystancja izolacji", "PAT_Value1_Data_MemoView", "15 MΩ" },
        { false, 1000, 1000, 0, "Rezystancja izolacji", "PAT_Value2_Data_MemoView", "≥ 2 MΩ" },
        { false, 1000, 1000, 0, "Prąd upływu", "PAT_Value2_Data_MemoView", "≤ 0,5 mA" },
        { false, 1000, 1000, 0, "Moc czynna", "PAT_Value2_Data_MemoView", "2000 W +/-10%" },
        { false, 1000, 1000, 0, "Ciągłość przewodu ochronnego", "PAT_Value1_Data_MemoView", "brak" },
        { false, 1000, 1000, 0, "Ciągłość przewodu ochronnego", "PAT_Value2_Data_MemoView", "spełnia" },
        // Only the known tags are markup.
        { false, 1000, 1000, 0, "Gniazda I<10A łazienki", "RCD_Circuit_Data_MemoView",
            "Gniazda I<10A łazienki" },
    };
    const int prot = addKindsProtocol(QStringLiteral("22"), test::SectionsARows());
    auto form = makeForm();
    // Opened once for the whole table: the cases change settings and not the stored rows, so
    // preparing again is enough.
    ASSERT_TRUE(form->OpenReportData(prot));
    std::unique_ptr<Engine> e;
    // The limits of -1 match no case, so the first case is sure to prepare a report and the engine
    // is not null when its pages are read.
    std::tuple<bool, int, int, int> prepared { false, -1, -1, -1 };
    for (const Case& c : cases) {
        const std::tuple<bool, int, int, int> wanted { c.autoUnit, c.izoMax, c.kableMax, c.izoUnit };
        if (wanted != prepared) {
            settings.AutoValueUnit = c.autoUnit;
            settings.IZOMeterMaxValue = c.izoMax;
            settings.KABLEMeterMaxValue = c.kableMax;
            settings.IZOMeterUnit = c.izoUnit;
            e = form->PrepareReport();
            // A report with script or section errors would make the cell comparisons below
            // meaningless, so the test stops here and prints the engine's messages.
            ASSERT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
            ASSERT_TRUE(form->SectionErrors.isEmpty());
            prepared = wanted;
            // The hints go with the printed header cells, for the preview.
            int hinted = 0;
            // Counts the printed copies of one header cell that carry the full hint text. Exactly
            // one is expected, so the count fails if the hint is lost and also if the header is
            // printed a second time, for example after a page break.
            for (const auto& page : e->prepared().pages)
                for (const DisplayItem& i : page.items)
                    hinted += i.name == QLatin1String("SWZ_Value2_Header_MemoView")
                        && i.hint == QString::fromUtf8("Ia - Prąd zapewniający samoczynne wyłączenie");
            EXPECT_EQ(hinted, 1);
        }
        // Circuit names and expected texts hold Polish letters and signs such as "≥" in UTF-8, so
        // they are decoded as such; Latin-1 would split each of them into several characters. Memo
        // names are plain ASCII. The settings go into the message because the same cell appears in
        // several cases.
        EXPECT_EQ(cellText(e->prepared(), QString::fromUtf8(c.circuit), QLatin1String(c.memo)),
            QString::fromUtf8(c.expected))
            << c.circuit << " " << c.memo << " auto=" << c.autoUnit << " izoMax=" << c.izoMax
            << " kableMax=" << c.kableMax << " izoUnit=" << c.izoUnit;
    }
}

// Goes through all eight combinations of visibility, flag and bytes for three feet, 24 templates
// in all. Flag without bytes and bytes without flag must both fall back to the built-in text.
TEST_P(Sections, FootAndDocumentMatrix)
{
    // The custom foot needs the flag and bytes; DescriptionsPrint only shows
    // or hides it. The kind's document loads whatever the foot does.
    const QByteArray custom = Rtf::fromPlainText(QStringLiteral("Stopka użytkownika"));
    const int prot = addKindsProtocol(QStringLiteral("23"), {});
    // The document with sort 2 is stored before the one with sort 1, so a lookup that took the
    // first stored row would find "Drugi dokument" and fail. Kind 16 is the one shown by
    // RIUFooterRichDoc.
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 16 }, { "sort", 2 },
            { "details", QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Drugi dokument"))) } });
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 16 }, { "sort", 1 },
            { "details", QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Pierwszy dokument"))) } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    struct Foot {
        const char* prefix;
        TableSlot slot;
        const char* view;
    };
    // The view names do not follow from the prefixes: RIURZ has its foot in RIUFooterRich.
    // KABLESTER takes its foot from the slot of KABLE, so the two cable tables share one custom
    // foot.
    for (const Foot& f : { Foot { "SWZ", TableSlot::SWZ, "SWZFooterRich" },
             Foot { "RIURZ", TableSlot::RIURZ, "RIUFooterRich" },
             Foot { "KABLESTER", TableSlot::KABLE, "KABLESTERFooterRich" } })
        for (const bool descriptions : { false, true })
            for (const bool flag : { false, true })
                for (const bool bytes : { false, true }) {
                    settings.DescriptionsPrint = descriptions;
                    // Both arrays are emptied first, so that the slot set for the previous foot
                    // cannot show up in this one and the built-in text is really the fallback.
                    settings.TableFootCustom.fill(false);
                    settings.TableFoots.fill({});
                    settings.TableFootCustom[slotIndex(f.slot)] = flag;
                    settings.TableFoots[slotIndex(f.slot)] = bytes ? custom : QByteArray();
                    auto e = form->PrepareTemplate();
                    const RichView* foot = e->report().find<RichView>(QLatin1String(f.view));
                    // The view must exist even when it is to be hidden; the checks below
                    // dereference it.
                    ASSERT_NE(foot, nullptr) << f.view;
                    SCOPED_TRACE(testing::Message() << f.prefix << " descriptions=" << descriptions
                                                    << " flag=" << flag << " bytes=" << bytes);
                    EXPECT_EQ(foot->visible, descriptions);
                    // Expressions must be off for the built-in foot as well as for the custom one.
                    EXPECT_FALSE(foot->allowExpressions);
                    // The text is read whether or not the view is visible, so this also pins that
                    // a hidden foot still gets its content.
                    const QString text = foot->document()->toPlainText();
                    if (flag && bytes)
                        EXPECT_EQ(text, QStringLiteral("Stopka użytkownika"));
                    else
                        EXPECT_TRUE(text.startsWith(QLatin1String("Oznaczenia"))) << text.toStdString();
                    const RichView* doc = e->report().find<RichView>(QStringLiteral("RIUFooterRichDoc"));
                    // Stays visible in all combinations, including those where DescriptionsPrint
                    // hides the foot.
                    EXPECT_TRUE(doc->visible);
                    EXPECT_EQ(doc->document()->toPlainText(), QStringLiteral("Pierwszy dokument"));
                    // The protocol has documents of kind 16 alone, so the document view of another
                    // section has to stay hidden.
                    EXPECT_FALSE(e->report().find<RichView>(QStringLiteral("SWZFooterDoc"))->visible);
                }
}

TEST_P(Sections, DocumentOfOneProtocolDoesNotReachTheNext)
{
    // Kind 7's document shows under both cable layouts; a protocol without
    // one, prepared next on the same form, shows none and the same cells.
    const int a = addKindsProtocol(QStringLiteral("24"), test::SectionsARows());
    // The second protocol has the same rows as the first but no documents, so any difference in
    // the cell counts can only come from preparing twice on one form.
    const int b = addKindsProtocol(QStringLiteral("25"), test::SectionsARows());
    // Kind 4 belongs to SWZ, while the single document of kind 7 has to reach both
    // KABLEFooterRichDoc and KABLESTERFooterRichDoc.
    for (const int kind : { 4, 7 })
        insert(QStringLiteral("documents"),
            { { "prot_id", a }, { "type_id", kind }, { "sort", 1 },
                { "details",
                    QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Dokument %1").arg(kind))) } });
    auto form = makeForm();
    // Adds up the views of 39 bands, thirteen kinds with three rows each. Cells left over from the
    // first protocol, or missing in the second, would change the sum.
    auto cells = [](const Report& r) {
        int n = 0;
        for (const QString& p : FirstKinds)
            for (const char* row : { "Header", "Units", "Data" })
                n += int(r.find<Band>(p + QLatin1String(row))->views.size());
        return n;
    };
    ASSERT_TRUE(form->OpenReportData(a));
    // This engine is kept until the end of the test, because its report is compared with the
    // second one after the form has been opened on another protocol.
    auto ea = form->PrepareTemplate();
    for (const char* view : { "SWZFooterDoc", "KABLEFooterRichDoc", "KABLESTERFooterRichDoc" })
        EXPECT_TRUE(ea->report().find<RichView>(QLatin1String(view))->visible) << view;
    EXPECT_EQ(ea->report().find<RichView>(QStringLiteral("SWZFooterDoc"))->document()->toPlainText(),
        QStringLiteral("Dokument 4"));
    ASSERT_TRUE(form->OpenReportData(b));
    auto eb = form->PrepareTemplate();
    for (const char* view : { "SWZFooterDoc", "KABLEFooterRichDoc", "KABLESTERFooterRichDoc" })
        EXPECT_FALSE(eb->report().find<RichView>(QLatin1String(view))->visible) << view;
    EXPECT_EQ(cells(eb->report()), cells(ea->report()));
    EXPECT_TRUE(form->SectionErrors.isEmpty());
}

// The letters reach the database, the form and the rich text view as single bytes, and the RTF's
// own code page then turns 0xB3 0xB9 into "łą". The literal is cut in two after the second byte
// because a hex escape takes in all hex digits that follow, and the "c" of "cza" is one.
TEST_P(Sections, DocumentBytesAreNotRecoded)
{
    // An RTF written by another program with raw cp1250 letters ("ł" is 0xB3).
    const QByteArray rtf("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Zasilanie z\xb3\xb9"
                         "cza\\par}");
    const int prot = addKindsProtocol(QStringLiteral("26"), {});
    // Latin-1 maps each byte to the character of the same number, so 0xB3 can be stored as text
    // and turned back without loss. Decoding as UTF-8 would replace both bytes, as they form no
    // valid sequence. Kind 5 is the one shown by RCDFooterRichDoc.
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 5 }, { "sort", 1 }, { "details", QString::fromLatin1(rtf) } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    auto e = form->PrepareTemplate();
    EXPECT_EQ(e->report().find<RichView>(QStringLiteral("RCDFooterRichDoc"))->document()->toPlainText(),
        QString::fromUtf8("Zasilanie złącza"));
    // The document above was stored as text; here a variant that already holds bytes must come
    // back unchanged.
    EXPECT_EQ(DocumentBytes(QVariant(rtf)), rtf);
}

// Builds the UZIOM section a second time into a report that already has it, so the name of each
// cell is taken.
TEST_P(Sections, TakenNameMakesNoCellAndIsLogged)
{
    const int prot = addKindsProtocol(QStringLiteral("27"), {});
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    auto e = form->PrepareTemplate();
    Report& r = e->report();
    const size_t before = r.find<Band>(QStringLiteral("UZIOMData"))->views.size();
    // Cleared so that the count below covers nothing but the second build.
    form->SectionErrors.clear();
    // Taken names do not make the build fail: it returns true, adds nothing and logs one message
    // for each cell.
    EXPECT_TRUE(form->BuildSection(r, UziomSection()));
    EXPECT_EQ(r.find<Band>(QStringLiteral("UZIOMData"))->views.size(), before);
    // Header, units and data have the same number of cells in this section, so 8 data cells, say,
    // would give 24 messages. The assertion also keeps the next line from reading the front of an
    // empty list.
    ASSERT_EQ(form->SectionErrors.size(), 3 * int(before));
    // The header row is built first and starts with the Lp cell, so its name is in the first
    // message.
    EXPECT_TRUE(form->SectionErrors.front().contains(QLatin1String("UZIOM_Lp_Header_MemoView")));
}

// The requested symbol width is cut so that the circuit column, which gets the rest of the row,
// keeps at least 1 cm.
TEST_P(Sections, SymbolWidthLeavesTheCircuitOneCentimetre)
{
    // Print width 18.5 cm; the IT disconnection table holds 15.1 cm besides
    // the circuit and the symbol, the inspection-like UZIOM 8.5 cm.
    const int prot = addKindsProtocol(QStringLiteral("28"), {}, { { "picture_view", 1 }, { "net_id", 5 } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    struct Case {
        double setting;
        const char* memo;
        double symbolCm;
    };
    // For the IT table 18.5 - 15.1 - 1 leaves 2.4 cm, so 1.5 is kept and 6 becomes 2.4. For UZIOM
    // 18.5 - 8.5 - 1 leaves 9 cm, so 6 is kept and 12 becomes 9. A negative setting gives width 0,
    // but the cell still exists. Header, units and data cells each occur, since all three rows
    // must line up.
    for (const Case& c : { Case { 1.5, "SWZ_Symbol_Header_MemoView", 1.5 },
             Case { 6, "SWZ_Symbol_Data_MemoView", 2.4 }, Case { 6, "UZIOM_Symbol_Units_MemoView", 6 },
             Case { 12, "UZIOM_Symbol_Data_MemoView", 9 }, Case { -1, "RCD_Symbol_Data_MemoView", 0 } }) {
        settings.PrintColumnWidthSymbol = c.setting;
        auto e = form->PrepareTemplate();
        const auto* m = e->report().find<MemoView>(QLatin1String(c.memo));
        ASSERT_NE(m, nullptr) << c.memo;
        EXPECT_NEAR(m->width / cm(1), c.symbolCm, 1e-6) << c.memo << " at " << c.setting;
        // The circuit cell is found through the symbol cell's own name: "SWZ_Symbol_Data_MemoView"
        // gives "SWZ" and "Data", and from them "SWZ_Circuit_Data_MemoView" in the same band.
        const QString prefix = QString::fromLatin1(c.memo).section(QLatin1Char('_'), 0, 0);
        // The circuit's width results from docking the views into the band, so it is computed here
        // for the print width less the band's left offset. The rectangles come in the order of the
        // band's views, which is why one index serves both below.
        const auto rects = Engine::dockedRects(*m->band(), m->band()->page()->printWidth() - m->band()->left);
        const QString circuit = prefix + QStringLiteral("_Circuit_") + m->name().section('_', 2, 2)
            + QStringLiteral("_MemoView");
        for (size_t i = 0; i < m->band()->views.size(); ++i) {
            if (m->band()->views[i]->name() == circuit) {
                // The tolerance is for the division by cm(1): in the cases cut to the maximum the
                // circuit is expected at exactly 1 cm.
                EXPECT_GE(rects[i].width() / cm(1), 1.0 - 1e-6) << c.memo << " at " << c.setting;
            }
        }
    }
}

// Needs neither database nor form, so it is a plain test that runs once, outside the dialects.
TEST(PatValues, TextOfEachCase)
{
    // The locale is passed explicitly, so the decimal commas expected below do not depend on the
    // machine's settings.
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    struct Case {
        double value;
        const char* unit;
        const char* relation;
        bool required;
        const char* expected;
    };
    // Units are recognised in any of these spellings and the value is not rescaled: 0.3 "miliohm"
    // prints "0,3 mΩ". The relation is printed for required values alone: 2 with ">=" gives "≥ 2
    // MΩ", but the measured 15 with ">=" gives "15 MΩ". A bare percentage gets "+/-", a signed one
    // stays as entered. From -1 to -4 the value is a code with its own text; 0 and an unlisted
    // negative such as -7 print nothing.
    const Case cases[] = {
        { 15, "MOhm", ">=", false, "15 MΩ" },
        { 2, "MOhm", ">=", true, "≥ 2 MΩ" },
        { 0.3, "Ohm", "<", true, "< 0,3 Ω" },
        { 0.3, "miliohm", "<=", true, "≤ 0,3 mΩ" },
        { 0.3, "miliΩ", "", true, "0,3 mΩ" },
        { 4, "kOHM", "", false, "4 kΩ" },
        { 230, "V", "10%", true, "230 V +/-10%" },
        { 230, "V", "+10%", true, "230 V +10%" },
        { 230, "V", "-5%", true, "230 V -5%" },
        { -1, "V", "", false, "<!>" },
        { -2, "V", "", false, "!" },
        { -3, "V", "", false, "brak" },
        { -4, "V", "", false, "∞" },
        { 1e101, "V", ">=", true, "spełnia" },
        { 0, "V", ">=", true, "" },
        { -7, "V", ">=", true, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            PatValueText(c.value, QString::fromUtf8(c.unit), QString::fromUtf8(c.relation), c.required, pl),
            QString::fromUtf8(c.expected))
            << c.value << " " << c.unit << " " << c.relation;
}

// Used for the two plain layouts and for the check of the columns. A prefix added here also adds
// to the golden dump, so the golden file has to follow.
const QStringList SecondKinds { "ODGR", "OSW", "OSWT", "OSWL", "POCHR", "ODBRCD", "RWEZY", "PPE", "SNUK",
    "SNUR", "RLO", "RO", "PV", "AKU", "BKR" };

// Works like the golden test of the first kinds, with its own file. The three extra switches each
// concern one section, so just that section is dumped again when its switch is on.
TEST_P(Sections, GoldenLayoutOfTheSecondKinds)
{
    struct Variant {
        const char* name;
        int picture;
        bool odgrCont, idTd;
        int bkr;
        QStringList prefixes;
    };
    const Variant variants[] = {
        { "plain", 0, false, false, 0, SecondKinds },
        { "plain with symbols", 1, false, false, 0, SecondKinds },
        { "ODGR with continuity", 0, true, false, 0, { "ODGR" } },
        { "ODGR with continuity and symbols", 1, true, false, 0, { "ODGR" } },
        { "ODBRCD with I and T", 0, false, true, 0, { "ODBRCD" } },
        { "ODBRCD with I and T and symbols", 1, false, true, 0, { "ODBRCD" } },
        { "BKR by power", 0, false, false, 1, { "BKR" } },
        { "BKR by power with symbols", 1, false, false, 1, { "BKR" } },
    };
    const int prot = addKindsProtocol(QStringLiteral("40"), {});
    auto form = makeForm();
    QString out;
    for (const Variant& v : variants) {
        exec(QStringLiteral("UPDATE prot SET picture_view = %1 WHERE id = %2").arg(v.picture).arg(prot));
        // All three switches are set on each pass, so a variant does not see the one turned on
        // before it. "BKR by power", for instance, runs after both ODBRCD variants.
        settings.ShowODGRCont = v.odgrCont;
        settings.OdbRCDShowIdTd = v.idTd;
        settings.BkrtMainValue = v.bkr;
        ASSERT_TRUE(form->OpenReportData(prot));
        out += QStringLiteral("# %1\n").arg(QLatin1String(v.name)) + sectionDump(*form, v.prefixes);
    }
    test::expectGolden(test::golden("sections_b_layout.txt"), out);
}

TEST_P(Sections, WhatTheCellsOfTheSecondKindsPrint)
{
    struct Case {
        bool greaterSign;
        const char* circuit;
        const char* memo;
        const char* expected;
    };
    // The cells of one row are judged separately: "Zmywarka" prints an error code in Value7 and a
    // normal "12,5" in Value5. A stored 0 prints as "0" for the angles and temperatures. The hose
    // value checks that a large number appears in full, "1000000", with neither an exponent nor
    // grouped digits.
    const Case cases[] = {
        // Earth resistance behind an RCD: the error code, under the meter's
        // least value, nothing measured, a reading.
        { true, "Zmywarka", "ODBRCD_Value7_Data_MemoView", "<!>" },
        { true, "Pralka", "ODBRCD_Value7_Data_MemoView", "<1" },
        { true, "Lodówka nie mierzona", "ODBRCD_Value7_Data_MemoView", "" },
        { true, "Kuchenka", "ODBRCD_Value7_Data_MemoView", "35" },
        { true, "Pralka", "ODBRCD_Value5_Data_MemoView", "<1" },
        { true, "Zmywarka", "ODBRCD_Value5_Data_MemoView", "12,5" },
        { true, "Lodówka nie mierzona", "ODBRCD_Value5_Data_MemoView", "" },
        // Angles and temperatures are readings: 0 prints, nothing stays empty.
        { true, "Szereg S1", "PV_Value9_Data_MemoView", "0" },
        { true, "Szereg S1", "PV_Value6_Data_MemoView", "0" },
        { true, "Szereg S2", "PV_Value7_Data_MemoView", "38,5" },
        { true, "Szereg S1", "PV_Value5_Data_MemoView", "40" },
        { true, "Bateria UPS 1", "AKU_Value2_Data_MemoView", "≤6" },
        { false, "Bateria UPS 1", "AKU_Value2_Data_MemoView", "6" },
        { true, "Bateria BK-1", "BKR_Value10_Data_MemoView", "60" },
        { true, "Zwód pionowy Z2", "ODGR_Value3_Data_MemoView", "12,6" },
        { true, "Punkt P2", "OSW_String1_Data_MemoView", "ogólne" },
        { true, "Szyna wyrównawcza", "POCHR_String3_Data_MemoView", "PE 16" },
        { true, "Wąż W-1", "RWEZY_Value2_Data_MemoView", "1000000" },
    };
    // Both least values are set to 1, which is where the two "<1" texts of "Pralka" come from.
    settings.UdMeterMinValue = 1;
    settings.OdbRCDRezMinValue = 1;
    const int prot = addKindsProtocol(QStringLiteral("41"), test::SectionsBRows());
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    std::unique_ptr<Engine> e;
    // An empty optional differs from true and from false alike, so the first case prepares the
    // report whichever sign it asks for. The table then needs three preparations, as the one case
    // without the sign stands between cases with it.
    std::optional<bool> prepared;
    for (const Case& c : cases) {
        if (prepared != c.greaterSign) {
            settings.ShowGreaterSign = c.greaterSign;
            e = form->PrepareReport();
            ASSERT_TRUE(e->errors().isEmpty()) << e->errors().join(QLatin1Char('\n')).toStdString();
            ASSERT_TRUE(form->SectionErrors.isEmpty())
                << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
            prepared = c.greaterSign;
        }
        EXPECT_EQ(cellText(e->prepared(), QString::fromUtf8(c.circuit), QLatin1String(c.memo)),
            QString::fromUtf8(c.expected))
            << c.circuit << " " << c.memo << " sign=" << c.greaterSign;
    }
    // Units print as typed: ohm-metres in the table font, ohms through the Symbol face.
    QStringList units;
    // Reads the pages of the report prepared last. Each printed copy adds an entry, so a unit cell
    // printed twice would fail the comparison too.
    for (const auto& page : e->prepared().pages)
        for (const DisplayItem& i : page.items)
            if (i.name == QLatin1String("RO_Value1_Units_MemoView")
                || i.name == QLatin1String("RLO_Value1_Units_MemoView")
                || i.name == QLatin1String("OSWL_Value1_Units_MemoView"))
                units << i.name.section(QLatin1Char('_'), 0, 0) + QLatin1Char('=') + i.text;
    // Sorted so that the expected string does not depend on the order in which the sections are
    // printed.
    units.sort();
    EXPECT_EQ(units.join(QLatin1Char(' ')), QString::fromUtf8("OSWL=[cd/m2] RLO=[Ω] RO=[Ωm]"));
}

TEST_P(Sections, GroupRowsOfLightingTablesPrintTheirTexts)
{
    // The group row's cells as printed: labels, measured and required values.
    const int prot = addKindsProtocol(QStringLiteral("42"), test::SectionsBRows());
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    auto e = form->PrepareReport();
    // Gathers the printed texts by cell name over all group rows, in page order, each closed by
    // "|". "540…Spełnia|Lśr = 1,1…|" therefore means two rows with measured values, the first from
    // general lighting and the second from the road.
    QMap<QString, QString> cells;
    for (const auto& page : e->prepared().pages)
        for (const DisplayItem& i : page.items)
            if (i.name.startsWith(QLatin1String("Group")) && i.name.endsWith(QLatin1String("Memo")))
                cells[i.name] += i.text + QLatin1Char('|');
    EXPECT_EQ(cells.value(QStringLiteral("GroupString1tMemo")),
        QString::fromUtf8("Średnie natężenie oświetlenia\nRównomierność oświetlenia\nWspółczynnik utrzymania "
                          "0,7\nUjednolicona ocena olśnienia|"));
    EXPECT_EQ(cells.value(QStringLiteral("GroupValue2tMemo")), QStringLiteral("500\n0,6\n0,8\n19|"));
    // The markup is gone by this stage: the tags around "śr" have become formatting and the text
    // reads "Lśr". The test of the raw texts below still sees the tags.
    EXPECT_EQ(cells.value(QStringLiteral("GroupValue1tMemo")),
        QString::fromUtf8("540\n0,7\nDotrzymany\nSpełnia|Lśr = 1,1\nU = 0,45|"));
    EXPECT_EQ(cells.value(QStringLiteral("GroupHeaderIsGroupCircuitMemo")),
        QString::fromUtf8("Biuro 12 - stanowiska\nBiura|Korytarz parteru\nOprawy awaryjne|Droga "
                          "dojazdowa\nME3b. Wymagana luminancja Lw = 1 "
                          "cd/m2, wymagana równomierność wzdłużna Uw = 0,4|"));
    // Bold throughout, as the script sets it.
    for (const auto& page : e->prepared().pages)
        for (const DisplayItem& i : page.items)
            if (i.name == QLatin1String("GroupValue1tMemo")) {
                // A cell with subscripts is split into several fragments, so boldness is checked
                // on each of them and not just on the first.
                for (const auto& f : i.fragments)
                    EXPECT_TRUE(f.font.bold()) << f.text.toStdString();
            }
}

// Calls GroupCellText directly with rows made of maps, so each class can be tried without a
// database or a report.
TEST(GroupCellTexts, EachClassOfLightingAndTheWindingLabels)
{
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    struct Case {
        GroupCell cell;
        QVariantMap row;
        // No value means that the cell keeps the text it already has; an empty string means that
        // the cell is to be printed empty. The two must not be confused: with ref1 0 the label
        // cell gives the first and the value cells the second.
        std::optional<const char*> expected;
    };
    // A general lighting row with every optional line switched on; the cases change single fields.
    // With value3, value5 and value11 at 0 and value16 at 1, the six label lines shrink to the
    // first two.
    const QVariantMap general { { "type_id", 8 }, { "isgroup", 1 }, { "value1", 510 }, { "value2", 500 },
        { "value7", 0.62 }, { "value8", 0.6 }, { "value15", 0.9 }, { "value16", 0.8 }, { "value3", 2 },
        { "value4", 19 }, { "value5", 1 }, { "value6", 80 }, { "value11", 1 }, { "value9", 3 },
        { "value13", 12 }, { "value14", 40 }, { "string1", "Biura" } };
    // The map is taken by value, so the base row stays as it is for the next case, and inserted
    // keys replace those already there.
    auto with = [](QVariantMap m, const QVariantMap& more) {
        m.insert(more);
        return m;
    };
    // ref1 picks the class within type 8: 1, 2 and 4 are general, 5 is standby, and 6, 7 and 8 are
    // emergency lighting. In the last two value9 drives the time line: 3 is met and requires
    // ">2godz.", 0 prints "Nie badano" for standby, and 5 leaves the line out of the emergency
    // requirements. The wording is compared exactly, including the capitals, which differ between
    // the classes. For type 25 a vinteger1 of 1 adds "wzdłużna", and a row without string1 starts
    // directly with "Wymagana".
    const Case cases[] = {
        // ref1 0: the own text of the label cell, empty value cells.
        { GroupCell::String1, with(general, { { "ref1", 0 } }), std::nullopt },
        { GroupCell::Value1, with(general, { { "ref1", 0 } }), "" },
        { GroupCell::Value2, with(general, { { "ref1", 0 } }), "" },
        // General lighting: maintenance factor not kept, glare failed, rendering met, luminance met.
        { GroupCell::String1, with(general, { { "ref1", 2 } }),
            "<B>Średnie natężenie oświetlenia\nRównomierność oświetlenia\nWspółczynnik utrzymania 0,9\n"
            "Ujednolicona ocena olśnienia\nWskaźnik oddawania barw\nLuminancja oprawy</B>" },
        { GroupCell::Value1, with(general, { { "ref1", 2 } }),
            "<B>510\n0,62\nNie dotrzymany\nNie spełnia\nSpełnia\nSpełnia</B>" },
        { GroupCell::Value2, with(general, { { "ref1", 4 } }), "<B>500\n0,6\n0,8\n19\n80</B>" },
        // No maintenance factor when value16 is not between 0 and 1.
        { GroupCell::String1,
            with(general,
                { { "ref1", 1 }, { "value16", 1 }, { "value3", 0 }, { "value5", 0 }, { "value11", 0 } }),
            "<B>Średnie natężenie oświetlenia\nRównomierność oświetlenia</B>" },
        // Standby lighting.
        { GroupCell::String1, with(general, { { "ref1", 5 } }),
            "<B>Średnie natężenie oświetlenia\nCzas działania</B>" },
        { GroupCell::Value1, with(general, { { "ref1", 5 } }), "<B>510\nspełnia</B>" },
        { GroupCell::Value1, with(general, { { "ref1", 5 }, { "value9", 2 } }), "<B>510\nNie Spełnia</B>" },
        { GroupCell::Value2, with(general, { { "ref1", 5 } }), "<B>500\n>2godz.</B>" },
        { GroupCell::Value2, with(general, { { "ref1", 5 }, { "value9", 0 } }), "<B>500\nNie badano</B>" },
        // Emergency lighting.
        { GroupCell::String1, with(general, { { "ref1", 7 } }),
            "<B>Średnie natężenie oświetlenia\nStosunek Emax/Emin\nUjednolicona ocena olśnienia\n"
            "Wskaźnik oddawania barw\nCzas działania</B>" },
        { GroupCell::Value1, with(general, { { "ref1", 8 } }),
            "<B>510\n12\nNie spełnia\nSpełnia\nSpełnia</B>" },
        { GroupCell::Value1, with(general, { { "ref1", 6 }, { "value9", 4 } }),
            "<B>510\n12\nNie spełnia\nSpełnia\nNie spełnia</B>" },
        { GroupCell::Value2, with(general, { { "ref1", 6 }, { "value9", 5 } }), "<B>500\n40\n19\n80</B>" },
        { GroupCell::Value2, with(general, { { "ref1", 6 } }), "<B>500\n40\n19\n80\n>2godz.</B>" },
        // Other classes and point rows keep their own text.
        { GroupCell::String1, with(general, { { "ref1", 9 } }), std::nullopt },
        { GroupCell::Value2, with(general, { { "ref1", 2 }, { "isgroup", 0 } }), std::nullopt },
        { GroupCell::Circuit, with(general, { { "ref1", 2 } }), std::nullopt },
        // Road luminance: the required values from value2 and value8.
        { GroupCell::Circuit,
            { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 3 }, { "circuit", "Droga A" },
                { "string1", "ME2" }, { "value2", 1.5 }, { "value8", 0.4 }, { "vinteger1", 0 } },
            "<B>Droga A</B><I>\nME2. Wymagana luminancja L<sub>w</sub> = 1,5 cd/m<sup>2</sup>, wymagana "
            "równomierność U<sub>w</sub> = 0,4</I>" },
        { GroupCell::Circuit,
            { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 1 }, { "circuit", "Droga B" }, { "value2", 2 },
                { "value8", 0.7 }, { "vinteger1", 1 } },
            "<B>Droga B</B><I>\nWymagana luminancja L<sub>w</sub> = 2 cd/m<sup>2</sup>, wymagana "
            "równomierność "
            "wzdłużna U<sub>w</sub> = 0,7</I>" },
        { GroupCell::Circuit,
            { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 0 }, { "circuit", "Droga C" } },
            "<B>Droga C</B>" },
        { GroupCell::Value1,
            { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 2 }, { "value1", 1.6 }, { "value7", 0.5 } },
            "<B>L<sub>śr</sub> = 1,6</B>\n<B>U<sub></sub> = 0,5</B>" },
        { GroupCell::Value1, { { "type_id", 25 }, { "isgroup", 1 }, { "ref1", 0 }, { "value1", 1.6 } }, "" },
        // Transformer windings.
        { GroupCell::Value1, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 1 } }, "1V-1W" },
        { GroupCell::Value2, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 1 } }, "1U-1V" },
        { GroupCell::Value3, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 1 } }, "1U-1W" },
        { GroupCell::Value1, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 2 } }, "2U-2N" },
        { GroupCell::Value3, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 2 } }, "2W-2N" },
        { GroupCell::Value2, { { "type_id", 27 }, { "isgroup", 1 }, { "ref1", 3 } }, std::nullopt },
        // Kinds without texts of their own.
        { GroupCell::Value1, { { "type_id", 6 }, { "isgroup", 1 }, { "ref1", 1 } }, std::nullopt },
    };
    int n = 0;
    for (const Case& c : cases) {
        // A field missing from the map comes back as an invalid variant, so the cases can leave
        // out fields. The map is captured by reference and outlives the call.
        const RowField row = [&c](const char* f) { return c.row.value(QLatin1String(f)); };
        const auto text = GroupCellText(c.cell, row, pl);
        SCOPED_TRACE(testing::Message() << "case " << n++);
        // Checked first and fatally: once both sides agree on having a text, the expected one can
        // be dereferenced below. The trace gives the index of the case, counted from 0.
        ASSERT_EQ(text.has_value(), c.expected.has_value()) << (text ? text->toStdString() : "");
        if (text) {
            EXPECT_EQ(*text, QString::fromUtf8(*c.expected));
        }
    }
}

// Covers both sides of the lookup: a prefix with its own columns, and the LAN row, which has none
// and cannot be built.
TEST_P(Sections, EverySecondKindHasColumnsAndAKindWithoutThemIsAnError)
{
    for (const QString& p : SecondKinds) {
        // The descriptor and the bare table row are separate sources of the kind number, so they
        // are compared with each other.
        const SectionDescriptor d = SectionDescriptorOf(p);
        EXPECT_GE(d.columns.size(), 5u) << p.toStdString();
        EXPECT_FALSE(d.legend.isEmpty()) << p.toStdString();
        EXPECT_EQ(d.kindId, SectionTableRow(p)->kindId);
    }
    // These two lighting tables have no foot of their own, so the key must be empty.
    EXPECT_TRUE(SectionDescriptorOf(QStringLiteral("OSWT")).footKey.isEmpty());
    EXPECT_TRUE(SectionDescriptorOf(QStringLiteral("OSWL")).footKey.isEmpty());
    // A table of the network cabling kind, built from the bare table row.
    const int prot
        = addKindsProtocol(QStringLiteral("43"), { { 13, QStringLiteral("Gniazdo PEL-1"), QString(), {} } });
    const int other = addKindsProtocol(QStringLiteral("44"), test::SectionsBRows());
    auto form = makeForm();
    // The build returns false for both protocols, but it is logged just for the one with a row of
    // kind 13. A table that cannot be built is no error for a protocol that has nothing to put in
    // it.
    for (const int id : { prot, other }) {
        ASSERT_TRUE(form->OpenReportData(id));
        auto e = form->PrepareTemplate();
        // Whatever the preparation logged is dropped, so that the size checked below comes from
        // the direct call alone.
        form->SectionErrors.clear();
        EXPECT_FALSE(form->BuildSection(e->report(), *SectionTableRow(QStringLiteral("LAN"))));
        if (id == prot) {
            ASSERT_EQ(form->SectionErrors.size(), 1);
            EXPECT_TRUE(form->SectionErrors.front().startsWith(QLatin1String("LAN: ")))
                << form->SectionErrors.front().toStdString();
        } else {
            EXPECT_TRUE(form->SectionErrors.isEmpty());
        }
    }
}

// Compares complete page dumps, so anything the form keeps from one protocol to the next shows up,
// be it a column, a width or a text. The two protocols differ in rows and in symbols to make such
// leftovers likely to be seen.
TEST_P(Sections, ABatchOfProtocolsGivesEachItsOwnLayout)
{
    // A, B, A on one form: the second A is laid out as the first.
    settings.ShowODGRCont = true;
    const int a = addKindsProtocol(QStringLiteral("45"), test::SectionsBRows(), { { "picture_view", 1 } });
    const int b = addKindsProtocol(QStringLiteral("46"), test::SectionsARows());
    auto form = makeForm();
    // The checks inside are non-fatal because a fatal one needs a function returning void. The
    // dump is returned as a string, as the engine is gone when the lambda ends.
    auto dumpOf = [&](int id) {
        EXPECT_TRUE(form->OpenReportData(id));
        auto e = form->PrepareReport();
        EXPECT_TRUE(form->SectionErrors.isEmpty());
        return dumpPages(e->prepared());
    };
    const QString first = dumpOf(a);
    const QString other = dumpOf(b);
    // Without this, two equal dumps of the first protocol could just mean that the dump does not
    // depend on the protocol at all.
    EXPECT_NE(first, other);
    EXPECT_EQ(dumpOf(a), first);
}

// Parameterised tests run only when their suite is instantiated, which happens here for both
// dialects. The two plain tests, PatValues and GroupCellTexts, are not affected.
VORLIX_ON_BOTH_DIALECTS(Sections);

} // namespace
