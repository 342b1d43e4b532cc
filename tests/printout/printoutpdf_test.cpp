/*
 * Prints protocols seeded in a test database and checks the result at two levels. One fixture
 * exports each report to a PDF, reads its text back and looks for titles, units, legends, page
 * numbers and order; where text alone can't tell, as with colours or overlaps, it reads the
 * engine's prepared pages. The other fixture skips the PDF and works on the prepared pages and the
 * outline. Both share the settings, database and form factory of their base fixture. Rows must be
 * written before OpenReportData and settings put in place before PrepareReport, which lays the
 * report out.
 */
#include "printouttestsupport.h"

#include "reportengine/layoutdump.h"
#include "reportengine/reportexport.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

using namespace vorlix;
using namespace vorlix::printout;
using namespace vorlix::report;
using vorlix::test::KindRow;

namespace
{

class PrintoutPdf : public test::PrintoutTest
{
protected:
    // The PDF of a protocol; kept in VORLIX_PRINTOUT_OUT when that is set, for a person to look at.
    QString pdfOf(TFastForm& form, const QString& name, std::unique_ptr<Engine>* keep = nullptr)
    {
        // Every call prepares the report afresh. A test may therefore change a setting and call
        // again on the same open form, as the contents test does, while a changed database row is
        // followed by another OpenReportData.
        auto engine = form.PrepareReport();
        EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join(QLatin1Char('\n')).toStdString();
        const QString out = qEnvironmentVariable("VORLIX_PRINTOUT_OUT");
        // The name is the file's stem, so two printouts in one test need different names or the
        // second replaces the first.
        const QString file
            = (out.isEmpty() ? m_dir.path() : out) + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QString error;
        // A fatal ASSERT can't stand in a function that returns a value. After a failed export the
        // path is still returned, and callers guard themselves by asserting that the text read
        // back is not empty.
        EXPECT_TRUE(engine->exportPdf(file, &error)) << error.toStdString();
        if (!out.isEmpty()) {
            QFile dump(out + QLatin1Char('/') + name + QStringLiteral(".txt"));
            if (dump.open(QIODevice::WriteOnly))
                dump.write(dumpPages(engine->prepared()).toUtf8());
        }
        // The engine is handed over last, once the export and the dump are done with it. Without a
        // taker it is destroyed on return and only the file remains.
        if (keep)
            *keep = std::move(engine);
        return file;
    }
};

TEST_P(PrintoutPdf, ClassicProtocolA)
{
    const int a = addProtocolA();
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(a));
    std::unique_ptr<Engine> engine;
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("protocol_a"), &engine));
    ASSERT_FALSE(text.isEmpty());
    // The total comes from the engine and the printed numbers from the PDF, so the two must agree:
    // with three pages the text has to hold 1/3, 2/3 and 3/3.
    const int pages = int(engine->prepared().pages.size());
    for (int n = 1; n <= pages; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("Strona nr: %1/%2").arg(n).arg(pages))) << n;
    for (const char* t : { "lp.", "Przedmiot oględzin", "Ocena", "Tak/Nie", "Stan osprzętu",
             "Gniazda wtykowe", "Protokół nr 12/2024", "Oględziny instalacji elektrycznej",
             "6. Budynek biurowy", "Pomieszczenie 101", "1. MPI-530, Miernik instalacji, AB1234",
             "Pomiary instalacji", "Jan Kowalski", "Zuzozad wykonano w warunkach zbliżonych" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // "Ocena" over "Tak/Nie": the units row comes after the titles.
    EXPECT_LT(text.indexOf(QStringLiteral("Ocena")), text.indexOf(QStringLiteral("Tak/Nie")));

    // Text extraction loses colour, so the verdicts are judged on the prepared items. Each
    // comparison adds 0 or 1: a negative verdict counts when it is red, any other result when it
    // is not.
    int red = 0, other = 0;
    for (const auto& page : engine->prepared().pages)
        for (const DisplayItem& item : page.items) {
            if (!item.name.startsWith(QLatin1String("INSP_Result_Data")))
                continue;
            if (item.text == QLatin1String("negatywna"))
                red += item.color == QColor(Qt::red);
            else
                other += item.color != QColor(Qt::red);
        }
    // Protocol A has five results, one of them negative. A negative one not in red leaves red at
    // 0, and a positive one in red drops other to 3, so both mistakes show.
    EXPECT_EQ(red, 1);
    EXPECT_EQ(other, 4);
}

TEST_P(PrintoutPdf, SpaciousProtocolBWithContents)
{
    const int b = addProtocolB();
    // Set before the report is prepared, because the contents take a numbered point of their own
    // and shift the numbers of those after it.
    settings.PrintTOC = true;
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(b));
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("protocol_b")));
    ASSERT_FALSE(text.isEmpty());
    for (const char* line :
        { "Uwagi, wnioski oraz orzeczenie", "Hala magazynowa", "Rozdzielnia", "Magazyn" }) {
        // A contents line is told from the heading of the same name by the page number that
        // follows the title and ends a line. The multiline option lets $ match at each line's end
        // instead of only at the end of the whole text; escaping keeps the title literal.
        const QRegularExpression re(
            QStringLiteral("%1\\s+\\d+\\s*$").arg(QRegularExpression::escape(QString::fromUtf8(line))),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(re.match(text).hasMatch()) << line << "\n" << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("3. Spis treści")));
    EXPECT_TRUE(text.contains(QStringLiteral("4. Warunki pomiarów")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stan rozdzielnicy")));

    // Without contents the point is left out and the later points close up.
    settings.PrintTOC = false;
    // The form is not reopened: only a setting changed, not the stored protocol. "Warunki
    // pomiarów" moves from point 4 to 3.
    const QString without = test::PdfText(pdfOf(*form, QStringLiteral("protocol_b_no_contents")));
    EXPECT_FALSE(without.contains(QStringLiteral("Spis treści")));
    EXPECT_TRUE(without.contains(QStringLiteral("3. Warunki pomiarów")));
    // The numbering of the results tree closes up too, not just that of the fixed points before
    // it.
    EXPECT_TRUE(without.contains(QStringLiteral("10. Hala magazynowa")));
}

TEST_P(PrintoutPdf, LongNotesVerdictAndNextDatePushWhatFollowsDown)
{
    // Five lines of notes, a verdict of three and a next-date text that wraps:
    // each block grows with its text and the next point starts below it.
    const int a = addProtocolA();
    // Bound values carry the line breaks and Polish letters into the row as they are, with no
    // quoting in the SQL. The rows are changed before the form opens the protocol.
    QSqlQuery q(module->Connection());
    q.prepare(QStringLiteral("UPDATE prot SET notes = :n, decision = :d WHERE id = :i"));
    q.bindValue(QStringLiteral(":n"),
        QStringLiteral("Uwaga pierwsza: brak oznaczeń.\nUwaga druga: luźny zacisk.\nUwaga trzecia: brak "
                       "osłony.\nUwaga czwarta: stare gniazda.\nUwaga piąta: wymienić RCD."));
    q.bindValue(QStringLiteral(":d"),
        QStringLiteral("Orzekam pierwsze.\nOrzekam drugie.\nOrzekam trzecie, ostatnie."));
    q.bindValue(QStringLiteral(":i"), a);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    exec(QStringLiteral("UPDATE p_nextdates SET description = 'Pomiary instalacji elektrycznej w całym budynku "
                        "biurowym wraz z oświetleniem awaryjnym, zewnętrznym i instalacją odgromową obiektu' "
                        "WHERE p_id = %1 AND sort = 1")
             .arg(a));
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(a));
    std::unique_ptr<Engine> engine;
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("protocol_a_long_notes"), &engine));
    ASSERT_FALSE(text.isEmpty());

    // pdftotext: every line of the three points on a line of its own, in order.
    const QStringList order { QStringLiteral("Uwagi"), QStringLiteral("Uwaga pierwsza: brak oznaczeń."),
        QStringLiteral("Uwaga druga: luźny zacisk."), QStringLiteral("Uwaga trzecia: brak osłony."),
        QStringLiteral("Uwaga czwarta: stare gniazda."), QStringLiteral("Uwaga piąta: wymienić RCD."),
        QStringLiteral("Orzeczenie"), QStringLiteral("Orzekam pierwsze."), QStringLiteral("Orzekam drugie."),
        QStringLiteral("Orzekam trzecie, ostatnie."), QStringLiteral("następn"),
        QStringLiteral("Pomiary instalacji elektrycznej") };
    const QStringList lines = text.split(QLatin1Char('\n'));
    int at = -1;
    for (const QString& expected : order) {
        // The search starts one line below the last hit, so two expected texts on the same line
        // fail even when both are present.
        int found = -1;
        for (int n = at + 1; n < lines.size() && found < 0; ++n)
            if (lines[n].contains(expected))
                found = n;
        // A miss leaves found at -1, which is never above at, so even the first entry can't pass
        // unfound. It is fatal because later searches start from this position.
        ASSERT_GT(found, at) << expected.toStdString() << "\n" << text.toStdString();
        // Only the five notes and three verdict lines must fill their line alone. The headings may
        // share theirs with a point number, and the next-date text is given only by its beginning,
        // so for these containing the text is enough. Trimming drops the indent that the text
        // layout adds.
        if (expected.startsWith(QLatin1String("Uwaga ")) || expected.startsWith(QLatin1String("Orzekam"))) {
            EXPECT_EQ(lines[found].trimmed(), expected) << "shares its line with other text";
        }
        at = found;
    }

    // The preview draws the same pages: no two texts of these points overlap.
    for (const auto& page : engine->prepared().pages) {
        // The pointers lead into the prepared pages, which stay alive because the test keeps the
        // engine.
        std::vector<const DisplayItem*> texts;
        for (const DisplayItem& item : page.items)
            if (item.kind != DisplayItem::Kind::Fill && item.kind != DisplayItem::Kind::Line
                && item.rect.height() > 0 && item.rect.width() > 0
                && (item.name.contains(QLatin1String("Notes")) || item.name.contains(QLatin1String("Decision"))
                    || item.name.contains(QLatin1String("NextDate")) || item.name == QLatin1String("Rich24")
                    || item.name == QLatin1String("Memo517")))
                texts.push_back(&item);
        // Each pair is compared once. Shrinking one rectangle by 0.5 on every side forgives shared
        // edges and rounding: a block ending at 100.3 above one starting at 100 counts as ending
        // at 99.8 and passes, whereas one ending at 101 fails.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i]->rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts[j]->rect))
                    << texts[i]->name.toStdString() << " over " << texts[j]->name.toStdString();
    }
}

TEST_P(PrintoutPdf, SectionsA)
{
    // One table of each of the first thirteen kinds (KABLE prints for kind 7),
    // symbols on, legends on, fixed margins. Units in the Symbol face come
    // out as they read: "[mA]" as "[μA]", "[MW]" as "[MΩ]", Latin A and M.
    settings.DescriptionsPrint = true;
    settings.AutoValueUnit = true;
    settings.IZOMeterMaxValue = 1000;
    settings.KABLEMeterMaxValue = 1000;
    settings.UdMeterMinValue = 1;
    const int prot = addKindsProtocol(QStringLiteral("30"), test::SectionsARows(), { { "picture_view", 1 } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("sections_a")));
    ASSERT_FALSE(text.isEmpty());
    // Checked apart from the text, since a section that fails does not stop the rest of the report
    // from printing.
    EXPECT_TRUE(form->SectionErrors.isEmpty()) << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
    for (const char* t :
        { "Nazwa obwodu", "Nazwa obwodu lub urządzenia", "Oznaczenie kabla,", "żyły lub powłoki",
            "Opis czynności lub nazwa mierzonego parametru", "Przekrój", "Rodzaj izolacji", "Metoda",
            "probiercza", "Przycisk", "Zabezp.", "Symbol", "Pomiaru", "[Ω]", "[MΩ]", "[μA]", "[kV]",
            "[%]", "[ms]", "pozytywna", "negatywna", "50 mΩ", "30 mA", "≥ 2 MΩ", "2000 W +/-10%", "spełnia",
            "brak", ">1 GΩ", "Gniazda I<10A łazienki", "Tabela rodzaju 22" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // An exact count also catches a legend that is printed twice or dropped from one table, which
    // a plain search for the word would miss.
    EXPECT_EQ(text.count(QStringLiteral("Oznaczenia:")), 12) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Adres sygnału"))) << "kind 7 prints as power cables";
    // Here the floor insulation table would start at the foot of page 2: its
    // title and heading rows move to the next page with its first row.
    const QStringList sheets = text.split(QLatin1Char('\f'));
    // Extracted text has a form feed after each page, so the index in the split list is the page
    // counted from 0. The first page holding the text wins, and -1 means none does.
    auto sheetOf = [&](const QString& t) {
        for (int i = 0; i < sheets.size(); ++i)
            if (sheets[i].contains(t))
                return i;
        return -1;
    };
    const int rowSheet = sheetOf(QStringLiteral("Podłoga pokoju"));
    // Rules out a missing row (-1) as well as the first page, and makes the index below valid.
    ASSERT_GT(rowSheet, 0);
    // Because the first match counts, a heading left behind at the foot of the page before would
    // give rowSheet - 1 and fail.
    EXPECT_EQ(sheetOf(QStringLiteral("Rwmin")), rowSheet) << text.toStdString();
    const QString& sheet = sheets[rowSheet];
    const qsizetype title = sheet.indexOf(QStringLiteral("Tabela rodzaju 21"));
    // Needed before the order is compared: a missing title gives -1, which is less than any
    // position and would pass the next check.
    EXPECT_GE(title, 0) << sheet.toStdString();
    EXPECT_LT(title, sheet.indexOf(QStringLiteral("Rwmin")));
    EXPECT_LT(sheet.indexOf(QStringLiteral("Rwmin")), sheet.indexOf(QStringLiteral("Podłoga pokoju")));

    // A FELV protocol prints its cables with the signal address, without length.
    exec(QStringLiteral("UPDATE prot SET kableFELV = 1 WHERE id = %1").arg(prot));
    // The flag lives in the protocol's row, so the form opens the protocol again to take it in.
    ASSERT_TRUE(form->OpenReportData(prot));
    const QString felv = test::PdfText(pdfOf(*form, QStringLiteral("sections_a_felv")));
    EXPECT_TRUE(felv.contains(QStringLiteral("Adres sygnału")));
    EXPECT_TRUE(felv.contains(QStringLiteral("A1")));
    EXPECT_FALSE(felv.contains(QStringLiteral("Długość")));
}

TEST_P(PrintoutPdf, SectionsB)
{
    // One table of each of the 15 plain kinds of the second sections, with a
    // group row per lighting kind, a document under the touch voltage table
    // and a text document whose placeholder takes the protocol number.
    settings.DescriptionsPrint = true;
    settings.ShowODGRCont = true;
    settings.OdbRCDShowIdTd = true;
    settings.UdMeterMinValue = 1;
    settings.OdbRCDRezMinValue = 1;
    settings.ShowGreaterSign = true;
    const int prot = addKindsProtocol(QStringLiteral("31"), test::SectionsBRows(), { { "picture_view", 1 } });
    // Added after the protocol, whose id it needs. The placeholder sits inside the RTF and must
    // come out filled in: the protocol created with "31" is expected to print "Opis do protokołu
    // nr 31/2024".
    addNode(prot, 40, 38, 1, 1000, 40, QStringLiteral("DOC - Opis techniczny"),
        { { "doc",
            QString::fromLatin1(
                Rtf::fromPlainText(QStringLiteral("Opis do protokołu nr [Protokół.\"Numer\"]"))) } });
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 30 }, { "sort", 1 },
            { "details",
                QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Szkic rozmieszczenia sond"))) } });
    auto form = makeForm();
    ASSERT_TRUE(form->OpenReportData(prot));
    const QString text = test::PdfText(pdfOf(*form, QStringLiteral("sections_b")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(form->SectionErrors.isEmpty()) << form->SectionErrors.join(QLatin1Char('\n')).toStdString();
    // The same list that filled the tables drives the check, so a kind added to it is looked for
    // without a change here.
    for (const KindRow& r : test::SectionsBRows())
        EXPECT_TRUE(text.contains(r.circuit)) << r.circuit.toStdString() << "\n" << text.toStdString();
    for (const char* t : { "negatywna", "[lx]", "[Ωm]", "[min]", "[Tak/Nie]", "Ciągłość", "wyłącznika RCD",
             "Nazwa badanego węża", "Oznaczenie kabla,", "żyły lub powłoki", "Metoda pomiaru", "Azymut",
             "[°C]", "[kV]", "[μF]", "12,6", "<!>", "<1", "≤6", "1000000", "Średnie natężenie oświetlenia",
             "Dotrzymany", "Wymagana luminancja", "wzdłużna", "Lśr = 1,1", "Szkic rozmieszczenia sond",
             "Opis do protokołu nr 31/2024" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // Each table's legend: fourteen begin "Oznaczenia:" (SNUK and SNUR share theirs), PV's has no bold.
    for (const char* t : { "zmierzona rezystancja uziemienia, K", "wymagana wartość natężenia oświetlenia",
             "zmierzony czas działania lampy", "wymagany wartość luminancji",
             "napięcie dotykowe dopuszczalne", "dopuszczalna wartość rezystancji", "rezystancja dopuszczalna",
             "napięcie probiercze", "identyfikacja miejsca pomiaru napięcia rażenia",
             "zmierzona wartość rezystywności gruntu", "orientacja modułów względem południa",
             "maksymalna rezystancja wewnętrzna wymagana", "czas rozładowania kondensatora w fazie L1" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// The parameterised tests above run only through this instantiation, here for the File dialect
// alone.
INSTANTIATE_TEST_SUITE_P(File, PrintoutPdf, ::testing::Values(Dialect::File), test::DialectName);

} // namespace

namespace
{

// Checks page breaks, group rows, the outline and failure notices on the prepared pages, where
// page indexes and item names can be read directly. Every test starts from protocol A with one
// form, which serves all its runs.
class ReportScriptRun : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // A fatal failure in the base set-up returns only from that method, so it has to be asked
        // for here; otherwise the protocol would be added to a fixture that is not ready.
        if (HasFailure())
            return;
        prot = addProtocolA();
        form = makeForm();
    }
    void TearDown() override
    {
        // The form goes first, while what the base fixture set up for it still exists. After a
        // failed set-up it is null and the reset does nothing.
        form.reset();
        PrintoutTest::TearDown();
    }
    std::unique_ptr<Engine> run()
    {
        // Opening again on each run picks up the rows that a test changed since the last one.
        EXPECT_TRUE(form->OpenReportData(prot));
        auto engine = form->PrepareReport();
        EXPECT_TRUE(engine->errors().isEmpty()) << engine->errors().join(QLatin1Char('\n')).toStdString();
        return engine;
    }
    // 1-based page of the first item printing exactly this text; 0 when none.
    static int pageOf(const Engine& e, const QString& text)
    {
        const auto& pages = e.prepared().pages;
        for (size_t p = 0; p < pages.size(); ++p)
            for (const DisplayItem& item : pages[p].items)
                if (item.text == text)
                    return int(p) + 1;
        // Pages count from 1, so 0 can't be mistaken for one: comparing with a real page number
        // fails when the text is missing.
        return 0;
    }

    int prot = 0;
    std::unique_ptr<TFastForm> form;
};

TEST_P(ReportScriptRun, PageBreaksByProtocolNodeAndRowMarker)
{
    const QString root = QStringLiteral("6. Budynek biurowy");
    const QString room = QStringLiteral("Pomieszczenie 101");
    {
        // Each stage has a block of its own, so its engine is gone before the data changes for the
        // next.
        auto e = run();
        EXPECT_EQ(pageOf(*e, root), 1);
        EXPECT_EQ(pageOf(*e, room), 1);
    }
    exec(QStringLiteral("UPDATE prot SET pagebreaks = 1"));
    {
        auto e = run();
        EXPECT_EQ(pageOf(*e, root), 2) << "the results start a sheet of their own";
        EXPECT_EQ(pageOf(*e, room), 3) << "a new node starts a page";
        EXPECT_EQ(pageOf(*e, QStringLiteral("7. Uwagi i wnioski")), 4);
    }
    // The node's own mark outweighs the protocol's setting of 1, which is still on: the room
    // returns from page 3 to page 2, beside its building.
    exec(QStringLiteral("UPDATE prot_struct SET pagebreaks = 2 WHERE node_id = 3"));
    {
        auto e = run();
        EXPECT_EQ(pageOf(*e, room), 2) << "a node marked 2 never breaks";
    }
    // Breaks by node are switched off again, so that a new page in the last stage can come only
    // from a row's marker.
    exec(QStringLiteral("UPDATE prot SET pagebreaks = 0"));
    exec(QStringLiteral("UPDATE m_values SET symbol = ' <ns> ' WHERE circuit = 'Oznaczenia przewodów'"));
    // The marker counts only when it is the whole symbol, blanks around it aside. With another
    // letter before it the row stays on page 2, where the first marker put the rows, instead of
    // opening page 3.
    exec(QStringLiteral("UPDATE m_values SET symbol = 'a<ns>' WHERE circuit = 'Gniazda wtykowe'"));
    {
        auto e = run();
        EXPECT_EQ(pageOf(*e, QStringLiteral("Ochrona przed dotykiem bezpośrednim")), 1);
        EXPECT_EQ(pageOf(*e, QStringLiteral("Oznaczenia przewodów")), 2);
        EXPECT_EQ(pageOf(*e, QStringLiteral("Gniazda wtykowe")), 2);
    }
}

TEST_P(ReportScriptRun, GroupRowsPrintAsOneBoldLineAndTheOutlineFollowsTheTree)
{
    exec(QStringLiteral("UPDATE m_values SET isgroup = 1 WHERE circuit = 'Stan osprzętu'"));
    auto e = run();
    int groupLines = 0, dataLines = 0;
    for (const auto& page : e->prepared().pages)
        for (const DisplayItem& item : page.items) {
            groupLines += item.name == QLatin1String("GroupHeaderIsGroupCircuitMemo");
            dataLines += item.name == QLatin1String("INSP_Circuit_Data_MemoView");
        }
    // Protocol A has five inspection rows. One line as a group and four as data show that the
    // group row is not printed a second time as an ordinary one.
    EXPECT_EQ(groupLines, 1);
    EXPECT_EQ(dataLines, 4);
    QStringList outline;
    // A lambda held in an auto variable can't call itself by name, hence std::function, captured
    // by reference. Each level indents by two blanks, and the root itself is not listed, only what
    // lies below it.
    std::function<void(const OutlineItem&, int)> walk = [&](const OutlineItem& item, int depth) {
        for (const OutlineItem& child : item.children) {
            outline << QString(depth * 2, QLatin1Char(' ')) + child.text;
            walk(child, depth + 1);
        }
    };
    walk(e->prepared().outline, 0);
    EXPECT_EQ(outline.join(QLatin1Char('|')),
        QStringLiteral(
            "Budynek biurowy|  Oględziny instalacji elektrycznej|  Pomieszczenie 101|  Oględziny instalacji "
            "elektrycznej|Wnioski oraz orzeczenie"));
}

TEST_P(ReportScriptRun, EveryTableKeepsItsOutlineEntryWhereverItIsMoved)
{
    // Rooms whose tables do not fit the rest of a sheet, some taller than a
    // sheet: each is tried where it starts and laid out again further on.
    const int rooms = 12;
    for (int r = 0; r < rooms; ++r) {
        // Each room takes two node numbers, its own and its table's: 10 and 11 for the first room,
        // 32 and 33 for the last, so none collide.
        const int room = 10 + 2 * r;
        addNode(prot, room, 1004, 1, 1000, room, QStringLiteral("Pomieszczenie %1").arg(201 + r));
        addNode(prot, room + 1, 15, room, 1004, room + 1,
            QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
        // Rooms 3, 7 and 11, counted from 0, get 70 rows to outgrow a sheet; the other nine get 9
        // rows and may or may not fit what is left of one.
        const int rows = r % 4 == 3 ? 70 : 9;
        for (int lp = 1; lp <= rows; ++lp)
            addInspRow(prot, room, lp, QStringLiteral("Obwód %1").arg(lp), QStringLiteral("pozytywna"));
    }
    auto e = run();
    const QString caption = QStringLiteral("Oględziny instalacji elektrycznej");
    // Holds the page, counted from 0, of every printed table caption in print order, one element
    // per caption even when two share a page.
    std::vector<int> printed;
    for (size_t p = 0; p < e->prepared().pages.size(); ++p)
        for (const DisplayItem& item : e->prepared().pages[p].items)
            if (item.name == QLatin1String("frx_values_new_viewprot_struct_description")
                && item.text == caption)
                printed.push_back(int(p));
    std::vector<int> entries;
    // Visits a child before its own children, so the entries come out in the order of the tree,
    // which is the order the tables are printed in.
    std::function<void(const OutlineItem&)> walk = [&](const OutlineItem& item) {
        for (const OutlineItem& child : item.children) {
            if (child.text == caption)
                entries.push_back(child.page);
            walk(child);
        }
    };
    walk(e->prepared().outline);
    // At least, not exactly, because protocol A already brings tables with this caption. Being
    // fatal, it also keeps front() and back() below from being called on an empty list.
    ASSERT_GE(printed.size(), size_t(rooms));
    ASSERT_GT(printed.back() - printed.front(), 4) << "the tables fill several sheets";
    // Compares number, order and pages at once. An entry left over from a first try makes the list
    // longer, and one that kept the page of that try differs in value; both fail.
    EXPECT_EQ(entries, printed) << "one entry per table, on the sheet the table starts on";
}

TEST_P(ReportScriptRun, SectionFailuresAreToldOnceAfterThePreparation)
{
    // Dropped after the set-up, which needs the schema whole, so that only the printing meets the
    // missing table.
    exec(QStringLiteral("DROP TABLE documents"));
    ASSERT_TRUE(form->OpenReportData(prot));
    // Announced before the preparation that raises it, and between the two calls that run() would
    // make in one go, which is why that helper is not used here.
    prompt.expectNotice(QStringLiteral("tabele wyników"));
    auto e = form->PrepareReport();
    EXPECT_TRUE(prompt.allConsumed());
    // Several sections fail, yet a single notice was expected above: the failures are gathered and
    // told together.
    EXPECT_GT(form->SectionErrors.size(), 1);
    EXPECT_GT(pageOf(*e, QStringLiteral("Stan osprzętu")), 0) << "the report still prints";
}

INSTANTIATE_TEST_SUITE_P(File, ReportScriptRun, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
