// What both printouts of a protocol must print alike, read from their PDFs:
// the closing points whether or not there are next dates, and one language
// per printout; and what the template printout says of the tables it leaves out.

#include "preparedprintout.h"
#include "printouttestsupport.h"

#include "base/appservices.h"
#include "fakeoffice.h"
#include "printout/sectiondescriptor.h"
#include "reports/kinds/kindtable.h"
#include "reports/reportsform.h"
#include "richtext/rtf.h"
#include "shell/defaultfoots.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "testclock.h"
#include "testzone.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

using namespace vorlix;
using namespace vorlix::report;

namespace
{

class BothPrintouts : public test::PrintoutTest
{
protected:
    void TearDown() override
    {
        SetCurrentLanguage(Language::Polish);
        PrintoutTest::TearDown();
    }
    // A protocol laid out by the builder (false) or the template printout
    // (true); what went wrong without stopping it into errors when given.
    std::unique_ptr<Engine> prepared(int prot, bool fromTemplate, QStringList* errors = nullptr)
    {
        return test::PreparedPrintout(*module, settings, prot, fromTemplate, errors);
    }
    // The pages of the protocol's printout that carry nothing but their page header and footer (1-based).
    QList<int> barePages(int prot, bool fromTemplate)
    {
        const std::unique_ptr<Engine> engine = prepared(prot, fromTemplate);
        QSet<QString> frame;
        for (const auto& page : engine->report().pages())
            for (const auto& band : page->bands)
                if (band->bandType == BandType::PageHeader || band->bandType == BandType::PageFooter) {
                    frame << band->name();
                    for (const auto& view : band->views)
                        frame << view->name();
                }
        QList<int> bare;
        const auto& pages = engine->prepared().pages;
        for (size_t i = 0; i < pages.size(); ++i)
            if (std::none_of(pages[i].items.begin(), pages[i].items.end(), [&frame](const DisplayItem& d) {
                    return !frame.contains(d.name)
                        && (!d.text.isEmpty() || d.kind != DisplayItem::Kind::Text || d.frame.any());
                }))
                bare << int(i + 1);
        return bare;
    }
    // The PDF text of a protocol from the builder (false) or the template
    // printout (true); the entries of its outline, and the hints the preview
    // shows over its objects, into outline and hints when given.
    QString printed(int prot, bool fromTemplate, QStringList* errors = nullptr,
        QStringList* outline = nullptr, QStringList* hints = nullptr)
    {
        return test::PdfText(printedPdf(prot, fromTemplate, errors, outline, hints));
    }
    // The same as a PDF file.
    QString printedPdf(int prot, bool fromTemplate, QStringList* errors = nullptr,
        QStringList* outline = nullptr, QStringList* hints = nullptr)
    {
        const std::unique_ptr<Engine> engine = prepared(prot, fromTemplate, errors);
        const QString pdf = m_dir.filePath(QStringLiteral("wydruk%1.pdf").arg(++m_printed));
        EXPECT_TRUE(engine->exportPdf(pdf));
        if (outline) {
            std::function<void(const OutlineItem&)> walk = [&](const OutlineItem& item) {
                *outline << item.text;
                for (const OutlineItem& child : item.children)
                    walk(child);
            };
            walk(engine->prepared().outline);
        }
        if (hints)
            for (const PreparedPage& page : engine->prepared().pages)
                for (const DisplayItem& item : page.items)
                    if (!item.hint.isEmpty())
                        *hints << item.hint;
        return pdf;
    }
    int m_printed = 0;
};

// The words of a text in lower case: markup, expressions, units ([MHz]),
// indexes of symbols and words in capitals (TEST, ACR) left out.
QSet<QString> WordsOf(QString text)
{
    static const QRegularExpression notWords(
        QStringLiteral("<sub>[^<]*</sub>|<[^>]*>|\\[[^\\]]*[<(\"][^\\]]*\\]|\\[[^\\]\\s]*\\]"));
    text.replace(notWords, QStringLiteral(" "));
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        if (const QString w = it.next().captured(); w != w.toUpper())
            words << w.toLower();
    return words;
}

// The program's own Polish words: those of the message catalogue's Polish
// texts and of the kinds' shipped captions and legends that no English or
// German text of the catalogue holds too ("Symbol", "RCD", "Rdop").
QSet<QString> ProgramPolishWords()
{
    QSet<QString> polish, translated;
    for (const char* name : { "messages.tsv", "messages-print.tsv" }) {
        QFile file(QStringLiteral(VORLIX_RESOURCES_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList cols = line.split(QLatin1Char('\t'));
            if (cols.size() < 4 || line.startsWith(QLatin1Char('#')))
                continue;
            polish += WordsOf(QString(cols[1]).replace(QStringLiteral("\\n"), QStringLiteral(" ")));
            translated += WordsOf(cols[2] + QLatin1Char(' ') + cols[3]);
        }
    }
    for (const printout::SectionDescriptor& row : printout::SectionTable()) {
        const printout::SectionDescriptor d = printout::SectionDescriptorOf(row.prefix);
        polish += WordsOf(d.legend);
        for (const printout::ColumnSpec& c : d.columns)
            polish += WordsOf(c.header.text + QLatin1Char(' ') + c.units.text);
    }
    for (const reports::kinds::KindTable& t : reports::kinds::KindTables()) {
        polish += WordsOf(t.legend);
        for (const reports::kinds::Column& c : t.columns)
            polish += WordsOf(c.heading.text + QLatin1Char(' ') + c.units.text);
        for (const reports::kinds::Span& sp : t.spans)
            polish += WordsOf(sp.text);
    }
    for (const QString& name : DefaultTableFootNames())
        polish += WordsOf(Rtf::toPlainText(DefaultTableFoot(name)));
    // The values the program ships in its dictionaries (types, kinds, weather, soil ...).
    QFile schema(QStringLiteral(VORLIX_RESOURCES_DIR "/schema/newdatabase-sqlite.sql"));
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly));
    static const QRegularExpression shipped(
        QStringLiteral("INSERT INTO p_\\w+ \\(id, description[^)]*\\) VALUES \\(\\d+, '([^']*)'"));
    for (auto it = shipped.globalMatch(QString::fromUtf8(schema.readAll())); it.hasNext();)
        polish += WordsOf(it.next().captured(1));
    return polish - translated;
}

TEST_P(BothPrintouts, NotesVerdictAndNextDatePointsPrintWithoutNextDates)
{
    const int a = addProtocolA();
    exec(QStringLiteral("DELETE FROM p_nextdates"));
    settings.PrintTOC = true; // the complete front page numbers them 7 to 9 as the classic one does
    for (int format : { 0, 1 }) {
        exec(QStringLiteral("UPDATE prot SET printformat = %1").arg(format));
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(
                testing::Message() << "format " << format << (fromTemplate ? " template" : " builder"));
            const QString text = printed(a, fromTemplate);
            for (const char* point : { "7. Uwagi i wnioski", "Brak uwag.", "8. Orzeczenie",
                     "Instalacja nadaje się do dalszej eksploatacji.", "9. Data następnego badania" })
                EXPECT_TRUE(text.contains(QString::fromUtf8(point))) << point << "\n" << text.toStdString();
        }
    }
}

TEST_P(BothPrintouts, AnEnglishPrintoutHasNoPolishMonthOrVerdictWord)
{
    settings.MeasDateFormat = QStringLiteral("mmmm yyyy");
    settings.ShowODGRCont = true;
    const int prot = addAllKindsProtocol(); // measured 1 June 2024
    SetCurrentLanguage(Language::English);
    const char* const months[]
        = { "styczeń", "stycznia", "luty", "lutego", "marzec", "marca", "kwiecień", "kwietnia", "maj", "maja",
              "czerwiec", "czerwca", "lipiec", "lipca", "sierpień", "sierpnia", "wrzesień", "września",
              "październik", "października", "listopad", "listopada", "grudzień", "grudnia" };
    for (bool fromTemplate : { false, true }) {
        SCOPED_TRACE(fromTemplate ? "template" : "builder");
        const QString text = printed(prot, fromTemplate);
        EXPECT_TRUE(text.contains(QStringLiteral("Test date: June 2024"))) << text.toStdString();
        for (const char* month : months)
            EXPECT_FALSE(
                text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(month)))))
                << month;
        EXPECT_FALSE(text.contains(QStringLiteral("Tak/Nie")));
        EXPECT_FALSE(text.contains(QStringLiteral("Strona nr"))) << "the page numbers";
        EXPECT_TRUE(text.contains(QStringLiteral("[Yes/No]"))) << "the continuity columns";
        EXPECT_TRUE(text.contains(QStringLiteral("meets"))) << "the marker of a reading that meets its test";
    }
    // The builder's verdict columns head their yes and no in the labels' language too.
    EXPECT_TRUE(printed(prot, false).contains(QRegularExpression(QStringLiteral("Verdict\\s+Yes/No"))));
}

// The verdict words the options offer print in the printout's language,
// in the rows, the verdict columns' heads and the red of a negative verdict;
// a word the user typed prints as typed.
TEST_P(BothPrintouts, TheOptionsVerdictWordsPrintInThePrintoutsLanguage)
{
    const int prot = addAllKindsProtocol();
    const struct {
        const char* yes;
        const char* no;
        Language language;
        const char* printedYes;
        const char* printedNo;
    } cases[] = {
        { "Pozytywna", "Negatywna", Language::English, "Positive", "Negative" },
        { "Pozytywna", "Negatywna", Language::German, "Positiv", "Negativ" },
        { "Tak", "Nie", Language::German, "Ja", "Nein" },
        { "Dobrze", "Źle", Language::English, "Dobrze", "Źle" },
    };
    QString stored[2] = { QStringLiteral("pozytywna"), QStringLiteral("negatywna") };
    for (const auto& c : cases) {
        // The rows keep the words the verdicts wrote when the options held them.
        settings.ResultYes = QString::fromUtf8(c.yes);
        settings.ResultNo = QString::fromUtf8(c.no);
        exec(QStringLiteral("UPDATE m_values SET result = '%1' WHERE result = '%2'")
                 .arg(settings.ResultYes, stored[0]));
        exec(QStringLiteral("UPDATE m_values SET result = '%1' WHERE result = '%2'")
                 .arg(settings.ResultNo, stored[1]));
        stored[0] = settings.ResultYes;
        stored[1] = settings.ResultNo;
        SetCurrentLanguage(c.language);
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message()
                << c.yes << " " << c.printedYes << (fromTemplate ? " template" : " builder"));
            const std::unique_ptr<Engine> engine = prepared(prot, fromTemplate);
            const QString pdf = m_dir.filePath(QStringLiteral("werdykty%1.pdf").arg(++m_printed));
            ASSERT_TRUE(engine->exportPdf(pdf));
            const QString text = test::PdfText(pdf);
            auto words = [&text](const char* word) {
                return text.count(QRegularExpression(
                    QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(QString::fromUtf8(word))));
            };
            EXPECT_GE(words(c.printedYes), 5) << text.toStdString();
            EXPECT_GE(words(c.printedNo), 1);
            if (qstrcmp(c.printedYes, c.yes) != 0) {
                EXPECT_EQ(words(c.yes), 0);
                EXPECT_EQ(words(c.no), 0);
            }
            // A negative verdict prints red: its cell's word is the one the red is given for.
            int red = 0;
            for (const PreparedPage& page : engine->prepared().pages)
                for (const DisplayItem& d : page.items)
                    if (d.text == QString::fromUtf8(c.printedNo) && d.color == QColor(Qt::red))
                        ++red;
            EXPECT_GE(red, 1);
        }
    }
}

TEST_P(BothPrintouts, TheTemplateContentsListOnlyWhatPrintsAndTheSummaryNamesTheRest)
{
    settings.PrintTOC = true;
    const int prot = addAllKindsProtocol();
    exec(QStringLiteral("UPDATE prot SET printformat = 1"));
    QStringList errors;
    const QString text = printed(prot, true, &errors);
    // Neither the text document (38) nor the capacitor bank (39) prints, in the contents or elsewhere.
    EXPECT_FALSE(text.contains(QStringLiteral("Tabela rodzaju 38")));
    EXPECT_FALSE(text.contains(QStringLiteral("Tabela rodzaju 39")));
    // Every other table: a contents line and its caption.
    EXPECT_GE(text.count(QStringLiteral("Tabela rodzaju 26")), 2) << text.toStdString();
    const QStringList told = errors.filter(QStringLiteral("Tych części protokołu ten wydruk nie drukuje"));
    ASSERT_EQ(told.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Tabela rodzaju 39 (39)"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Tabela rodzaju 38 (38)"))) << told[0].toStdString();
    // The builder prints both, and says nothing of them.
    QStringList builderErrors;
    const QString builder = printed(prot, false, &builderErrors);
    EXPECT_TRUE(builder.contains(QStringLiteral("Tabela rodzaju 39")));
    EXPECT_TRUE(builderErrors.isEmpty()) << builderErrors.join('\n').toStdString();
}

// Every shipped caption and legend of both engines, the variants no fixture
// prints included (IT network, FELV cables, gigaohms), has its English and
// German text: what is left untranslated holds only words the translations
// use too (symbols, "RCD").
TEST(ShippedTexts, EveryCaptionAndLegendOfTheKindsIsTranslated)
{
    QStringList texts;
    for (const printout::SectionDescriptor& row : printout::SectionTable()) {
        const printout::SectionDescriptor d = printout::SectionDescriptorOf(row.prefix);
        texts << d.legend;
        for (const printout::ColumnSpec& c : d.columns)
            texts << c.header.text << c.units.text << c.hint;
    }
    for (const reports::kinds::KindTable& t : reports::kinds::KindTables()) {
        texts << t.legend;
        for (const reports::kinds::Column& c : t.columns)
            texts << c.heading.text << c.heading.netText << c.units.text << c.units.netText;
        for (const reports::kinds::Span& sp : t.spans)
            texts << sp.text;
    }
    for (const Language l : { Language::English, Language::German }) {
        SCOPED_TRACE(l == Language::English ? "English" : "German");
        QSet<QString> words; // of the texts the language has: "Symbol" stands in them as it is
        for (const QString& t : std::as_const(texts))
            if (const QString shown = LoadStrOfText(t, l); shown != t)
                words += WordsOf(shown);
        for (const QString& t : std::as_const(texts))
            if (LoadStrOfText(t, l) == t) {
                EXPECT_TRUE((WordsOf(t) - words).isEmpty()) << t.toStdString();
            }
    }
    for (const QString& name : DefaultTableFootNames())
        for (const Language l : { Language::English, Language::German }) {
            SetCurrentLanguage(l);
            const QString foot = Rtf::toPlainText(DefaultTableFoot(name));
            SetCurrentLanguage(Language::Polish);
            EXPECT_NE(foot, Rtf::toPlainText(DefaultTableFoot(name))) << name.toStdString();
        }
}

TEST_P(BothPrintouts, EnglishAndGermanPrintoutsHoldNoPolishTextOfTheProgram)
{
    settings.MeasDateFormat = settings.NextDateFormat = QStringLiteral("mmmm yyyy");
    settings.ShowODGRCont = true;
    const int prot = addAllKindsProtocol();
    // What the program stores by itself: a table's shipped caption, a next
    // date's default words, a performer's function from the pick list, a
    // row's verdict before it is judged. The other tables keep captions typed by the user.
    exec(QStringLiteral("UPDATE prot_struct SET description = 'RCD - Badanie wyłączników różnicowoprądowych'"
                        " WHERE prot_id = %1 AND type = 5")
             .arg(prot));
    insert(QStringLiteral("p_nextdates"),
        { { "p_id", prot }, { "sort", 1 }, { "description", QString::fromUtf8("Nie później niż") },
            { "next_date", QDateTime(QDate(2031, 12, 1), QTime(0, 0)) }, { "noprint", 0 } });
    insert(QStringLiteral("p_users"),
        { { "p_id", prot }, { "sort", 1 }, { "user_func", QString::fromUtf8("Wykonał") },
            { "p_lastname", "Jan Kowalski" } });
    exec(QStringLiteral("UPDATE m_values SET result = 'Brak' WHERE p_id = %1 AND circuit = 'Punkt drogi D1'")
             .arg(prot));
    // The dictionaries' shipped values the header shows; the soil's value the user changed.
    settings.ODGRUseCondition = true;
    exec(QStringLiteral("UPDATE p_earth SET description = 'glina z kamieniami' WHERE id = 2"));
    exec(QStringLiteral("UPDATE prot SET type_id = 1, kind_id = 1, status_id = 2, meas_weather_id = 1,"
                        " earth_kind_id = 2, earth_state_id = 2, earth_type_id = 4 WHERE id = %1")
             .arg(prot));
    // End documents the printouts cannot show, a picture, and a performer's
    // stamp: their notices and the preview's hints over them.
    wordConverter->program = QStringLiteral("soffice-missing");
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(m_dir.filePath(QStringLiteral("photo.png"))));
    for (const char* name : { "manual.doc", "drawing.pdr" }) {
        QFile f(m_dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
    }
    int sort = 0;
    for (const char* name : { "photo.png", "missing.png", "drawing.pdr", "manual.doc", "gone.pdf" })
        insert(QStringLiteral("documents"),
            { { "prot_id", prot }, { "type_id", 1 }, { "sort", ++sort }, { "description", "Attachment" },
                { "link", m_dir.filePath(QLatin1String(name)) }, { "noprint", 0 } });
    const int stamped = insert(QStringLiteral("users"),
        { { "firstname", "Anna" }, { "lastname", "Nowak" }, { "leg_stamp", m_dir.filePath("photo.png") } });
    insert(QStringLiteral("p_users"),
        { { "p_id", prot }, { "user_id", stamped }, { "sort", 2 }, { "p_lastname", "Anna Nowak" } });

    // What the fixture typed prints as typed: its texts are taken out of the
    // printed text before its words are read; the program's own stored words stay in.
    // The rows' texts (circuits, step names a tester import wrote) print as stored,
    // whether or not the catalogue knows them; only their verdict words are translated.
    SetCurrentLanguage(Language::English);
    QStringList typed;
    QSqlQuery tables(db);
    ASSERT_TRUE(tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")));
    while (tables.next()) {
        QSqlQuery rows(db);
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(tables.value(0).toString())));
        const bool rowTexts = tables.value(0).toString() == QLatin1String("m_values");
        while (rows.next())
            for (int i = 0; i < rows.record().count(); ++i)
                if (QString v = rows.value(i).toString(); !WordsOf(v).isEmpty()) {
                    if (Rtf::isRtf(v.toLatin1()))
                        v = Rtf::toPlainText(v.toLatin1());
                    v = v.simplified();
                    if (VerdictWord(v) == v && (rowTexts || printout::StoredTextInLanguage(v) == v))
                        typed << v;
                }
    }
    // Longer texts first, so a shorter one inside them goes with them.
    std::sort(
        typed.begin(), typed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QSet<QString> program = ProgramPolishWords();
    for (const char* word : { "oznaczenia", "nazwa", "obwodu", "pomiaru", "układ", "sieci", "stopni",
             "później", "średnie", "natężenie", "współczynnik", "dotrzymany", "dokumentu", "wyniki",
             "oględzin", "wnioski", "tak", "nie", "brak", "wartość", "rodzaj", "miejsce", "przycisk" })
        EXPECT_TRUE(program.contains(QString::fromUtf8(word))) << word;

    const struct {
        Language language;
        const char* name;
        const char* caption;
        const char* nextDate;
        const char* decimal;
        const char* outlineEntry[2]; // builder, template
        const char* yes; // the installation check's stored "T"
        const char* type; // the protocol's type as the program shipped it
    } languages[] = {
        { Language::English, "English", "Test of residual current devices", "No later than\\s+December 2031",
            "2.87", { "Conclusions and verdict", "Remarks, conclusions and verdict" }, "Y",
            "of periodic tests" },
        { Language::German, "German", "Prüfung der Fehlerstromschutzschalter",
            "Spätestens bis\\s+Dezember 2031", "2,87",
            { "Schlussfolgerungen und Beurteilung", "Bemerkungen, Schlussfolgerungen und Beurteilung" }, "J",
            "der wiederkehrenden Prüfung" },
    };
    for (const auto& l : languages) {
        SetCurrentLanguage(l.language);
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message() << l.name << (fromTemplate ? " template" : " builder"));
            QStringList outline;
            QStringList hints;
            const QString text = printed(prot, fromTemplate, nullptr, &outline, &hints);
            // The outline the reader shows beside the pages and the preview's hints count as printed.
            QString untyped = (text + QLatin1Char('\n') + outline.join(QLatin1Char('\n')) + QLatin1Char('\n')
                + hints.join(QLatin1Char('\n')))
                                  .simplified();
            for (const QString& t : std::as_const(typed))
                untyped.replace(t, QStringLiteral(" "));
            QStringList found;
            for (const QString& w : WordsOf(untyped))
                if (program.contains(w))
                    found << w;
            found.sort();
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char(' ')).toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(l.caption))) << "the shipped caption in the language";
            EXPECT_TRUE(outline.contains(QString::fromUtf8(l.outlineEntry[fromTemplate ? 1 : 0])))
                << outline.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Tabela rodzaju 4")))
                << "a caption the user gave, as given";
            EXPECT_TRUE(text.contains(QString::fromUtf8(l.decimal))) << "the language's decimal separator";
            if (l.language == Language::English)
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
            else
                EXPECT_FALSE(text.contains(QStringLiteral("2.87")));
            if (!fromTemplate) {
                EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(l.nextDate)))) << "next date";
            }
            EXPECT_TRUE(text.contains(QString::fromUtf8(l.type))) << "the protocol's type";
            EXPECT_TRUE(text.contains(QStringLiteral("glina z kamieniami")))
                << "a value the user changed, as typed";
            EXPECT_EQ(hints.filter(QStringLiteral("photo.png")).size(), 2)
                << "the picture and the stamp" << hints.join(QLatin1Char('|')).toStdString();
            // The polarity and the TEST button of the installation check, both stored "T".
            const QStringList check = text.split(QLatin1Char('\n')).filter(QStringLiteral("Gniazda salonu"));
            ASSERT_EQ(check.size(), 1) << text.toStdString();
            EXPECT_EQ(
                check[0].count(QRegularExpression(QStringLiteral("\\s%1\\s").arg(QLatin1String(l.yes)))), 2)
                << check[0].toStdString();
            EXPECT_FALSE(check[0].contains(QRegularExpression(QStringLiteral("\\sT\\s"))))
                << check[0].toStdString();
        }
    }
}

// A page with nothing but its header and footer is never printed: neither
// after the all-kinds protocol's last table, whose structure nodes without a
// table of their own follow it in any language, nor for an attachment whose
// picture is gone, nor when a table ends anywhere near a page's foot with
// such nodes after it.
TEST_P(BothPrintouts, NoPageCarriesOnlyItsHeaderAndFooter)
{
    const int all = addAllKindsProtocol();
    insert(QStringLiteral("documents"),
        { { "prot_id", all }, { "type_id", 1 }, { "sort", 1 }, { "description", "Zdjęcie rozdzielnicy" },
            { "link", m_dir.filePath(QStringLiteral("zgubione.png")) }, { "noprint", 0 } });
    for (const Language l : { Language::Polish, Language::English, Language::German }) {
        SetCurrentLanguage(l);
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message() << int(l) << (fromTemplate ? " template" : " builder"));
            EXPECT_EQ(barePages(all, fromTemplate), QList<int>());
        }
    }
    SetCurrentLanguage(Language::Polish);
    const int prot = addKindsProtocol(QStringLiteral("40"), {}, { { "printformat", 2 } });
    for (int i = 0; i < 6; ++i)
        addNode(prot, 50 + i, 2 + i, 1, 1000, 50 + i, QStringLiteral("Tabela rodzaju %1").arg(2 + i));
    addNode(prot, 60, 15, 1, 1000, 10, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    // Six empty structure bands take 4.2 cm, some eight rows: steps of three rows meet every page's foot.
    for (int row = 1; row <= 90; ++row) {
        addInspRow(prot, 0, row, QStringLiteral("Punkt %1").arg(row), QStringLiteral("pozytywna"));
        if (row < 30 || row % 3 != 0)
            continue;
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message() << row << " rows" << (fromTemplate ? " template" : " builder"));
            EXPECT_EQ(barePages(prot, fromTemplate), QList<int>());
        }
    }
}

TEST_P(BothPrintouts, TheIncompleteProtocolNoticeSpeaksTheLanguage)
{
    const int prot = addAllKindsProtocol(); // no meters, next dates or performers
    SetCurrentLanguage(Language::English);
    printout::TFastForm builder(*module, settings);
    ASSERT_TRUE(builder.OpenReportData(prot));
    EXPECT_EQ(builder.CheckCompleteness(true),
        QStringLiteral(
            "Remarks on protocol no. 38/2024:\n - no measuring instruments given\n - no date of the next "
            "measurements given\n - no performers of the measurements given"));
    SetCurrentLanguage(Language::German);
    reports::TReportsForm form(*module, settings);
    ASSERT_TRUE(form.OpenReportData(prot, test::TemplateKinds()));
    EXPECT_EQ(form.CheckCompleteness(true),
        QStringLiteral(
            "Das Protokoll ist unvollständig:\n - keine Messgeräte angegeben\n - keine Prüfer angegeben"));
}

// A Word document at the end of the protocol that cannot be printed: in
// its place a notice whose whole reason is on the page, long file name and
// the time limit included, in both printouts.
TEST_P(BothPrintouts, TheNoticeForAWordDocumentHoldsItsWholeReason)
{
    const int a = addProtocolA();
    const QString folder
        = m_dir.filePath(QStringLiteral("Dokumentacja powykonawcza instalacji elektrycznej budynku "
                                        "biurowego przy ulicy Długiej 12 w Gdańsku"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString doc = folder
        + QStringLiteral("/Protokół odbioru technicznego rozdzielnicy głównej RG-1 wraz z "
                         "załącznikami i schematami.doc");
    addWordDocument(a, doc, QStringLiteral("Protokół odbioru"));
    // The office program's steps move the test's clock: ten seconds each.
    test::ManualWaitClock clock;
    class Steps : public NullAppServices
    {
    public:
        explicit Steps(test::ManualWaitClock& c)
            : m_clock(c)
        {
        }
        bool ShowStatusProgress(int mode, int, const QString&, int) override
        {
            if (mode == 0)
                m_clock.Advance(10000);
            return true;
        }

    private:
        test::ManualWaitClock& m_clock;
    } steps(clock);
    AppServices* before = AppServices::install(&steps);
    auto noSpace = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const auto kind : { test::OfficeOnPath::Kind::Missing, test::OfficeOnPath::Kind::Hangs }) {
        auto office = std::make_unique<test::OfficeOnPath>(kind);
        for (bool fromTemplate : { false, true }) {
            SCOPED_TRACE(testing::Message()
                << (kind == test::OfficeOnPath::Kind::Missing ? "missing " : "hung ")
                << (fromTemplate ? "template" : "builder"));
            QStringList errors;
            const QString pdf = printedPdf(a, fromTemplate, &errors);
            // Read with PATH whole again: without an office program it holds no pdftotext either.
            const int runs = office->runs();
            office.reset();
            const QString text = test::PdfText(pdf);
            office = std::make_unique<test::OfficeOnPath>(kind);
            EXPECT_LE(runs, 1) << "the hung conversion's failure is kept for the other printout";
            const QStringList told = errors.filter(QStringLiteral("nie wydrukowano"));
            ASSERT_EQ(told.size(), 1) << errors.join('\n').toStdString();
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("Dokumentu Protokół odbioru technicznego")));
            EXPECT_TRUE(told[0].endsWith(kind == test::OfficeOnPath::Kind::Missing
                    ? QStringLiteral("który zamienia dokumenty Word na PDF.")
                    : QStringLiteral("w ciągu 60 s (tyle czeka wydruk).")))
                << told[0].toStdString();
            EXPECT_TRUE(noSpace(text).contains(noSpace(told[0]))) << told[0].toStdString() << "\n"
                                                                  << text.toStdString();
        }
    }
    AppServices::install(before);
}

INSTANTIATE_TEST_SUITE_P(File, BothPrintouts, ::testing::Values(Dialect::File), test::DialectName);

// Both printouts print a protocol's times as they are stored, also a print
// date and a measurement date in the hour the zone skips in spring and a
// next date in the hour it repeats in autumn, in either zone and dialect.
class StoredTimesPrintout : public BothPrintouts
{
};

TEST_P(StoredTimesPrintout, TimesInTheGapAndTheOverlapPrintAsStored)
{
    const int prot = addProtocolA();
    // The spring gap of Poland, of New York, and the autumn overlap of New York.
    exec(QStringLiteral(
        "UPDATE prot SET print_date = '2026-03-29 02:30:00', meas_date = '2026-03-08 02:30:00'"));
    exec(QStringLiteral("UPDATE p_nextdates SET next_date = '2026-11-01 01:30:00' WHERE sort = 1"));
    // And days far from now.
    exec(QStringLiteral(
        "UPDATE p_nextdates SET next_date = '1900-01-01 00:00:00', noprint = 0 WHERE sort = 2"));
    insert(QStringLiteral("p_nextdates"),
        { { "p_id", prot }, { "sort", 3 }, { "description", "Pomiary odgromowe" },
            { "next_date", "2099-12-31 23:59:59" }, { "noprint", 0 } });
    for (const char* tz : test::SummerTimeZones) {
        const test::ScopedZone zone(tz);
        for (const bool fromTemplate : { false, true }) {
            SCOPED_TRACE(std::string(tz) + (fromTemplate ? " template" : " builder"));
            const QString text = printed(prot, fromTemplate);
            ASSERT_FALSE(text.isEmpty());
            for (const char* shown :
                { "Data dokumentu: 29.03.2026 02:30:00", "Protokół nr 12/2026", "Data badania: 08.03.2026",
                    "Pomiary instalacji 01.11.2026", "Oględziny 01.01.1900", "Pomiary odgromowe 31.12.2099" })
                EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
        }
    }
}

VORLIX_ON_BOTH_DIALECTS(StoredTimesPrintout);

} // namespace
