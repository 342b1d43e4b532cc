/*
 * Checks the import of PAT-10 text files, from splitting lines into fields to whole runs that turn
 * appliances into protocols in the database. A run asks whether to make one protocol per appliance
 * or one for the file; the scripted prompt gives the answer and records the notices. Runs go
 * through MeterFileImport, or straight to ImportPat10File where a test has to stop midway. The
 * fixture's query helpers then read protocols, rows and next dates back as strings, with dates
 * brought to one form where the two dialects differ.
 */
#include "database/database.h"
#include "shell/messages.h"
#include "transfers/meterfileimport.h"
#include "transfers/pat10import.h"
#include "transferstest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vorlix::test
{
namespace
{

    QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A failed ASSERT leaves only this helper, not the calling test. The bytes are flushed when
    // the local QFile is destroyed, before the import opens the file.
    void WriteAll(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TEST(Pat10Lines, FieldsByPosition)
    {
        std::vector<QStringList> rows;
        std::vector<int> lines;
        ReadProblem problem;
        // Short lines read as empty trailing fields; empty lines are skipped.
        ASSERT_TRUE(
            ReadPat10Lines("tytuły\r\n1\t2\t3\t\tPASS\r\n\r\n4\t\t\t\t\tFAIL\n", &rows, &lines, &problem));
        ASSERT_EQ(rows.size(), 2u);
        // Short lines are padded to the full field count, so a field can be taken by its position
        // without checking the length first.
        EXPECT_EQ(rows[0].size(), Pat10Fields);
        EXPECT_EQ(rows[0].mid(0, 6), QStringList({ "1", "2", "3", "", "PASS", "" }));
        // Lines count from 1 and include the titles and the skipped empty line, so a message names
        // the line as a text editor numbers it.
        EXPECT_EQ(lines, (std::vector<int> { 2, 4 }));
        // Line 3 has one field too many, or no result at all (it would
        // make an empty protocol): the whole file is refused, naming it.
        const std::pair<QByteArray, const char*> refused[] = {
            { "tytuły\r\nx\t\t\t\tPASS" + QByteArray(20, '\t') + "\r\nx" + QByteArray(25, '\t') + "\r\n",
                "Wiersz 3 ma 26 pól, a plik PAT-10 ma ich 25." },
            { "tytuły\r\n1\t1\t5\tI\tPASS\r\n2\t1\t6\tI\t---\t---\t---\t200mA\t0.3" + QByteArray(14, '\t')
                    + "12\t2024-01-31 10:00:00\r\n",
                "Wiersz 3 nie zawiera żadnego wyniku badania (oględzin, pomiaru ani oceny)." },
        };
        for (const auto& [file, says] : refused) {
            SCOPED_TRACE(says);
            EXPECT_FALSE(ReadPat10Lines(file, &rows, &lines, &problem));
            EXPECT_EQ(problem.line, 3);
            EXPECT_EQ(problem.text, QString::fromUtf8(says));
            EXPECT_TRUE(rows.empty());
        }
    }

    class Pat10Import : public TransfersTest
    {
    protected:
        void SetUp() override
        {
            TransfersTest::SetUp();
            ASSERT_TRUE(module->StartSession());
            ASSERT_TRUE(module->LoadTableTitles());
            settings.ResultYes = QStringLiteral("pozytywny");
            settings.ResultNo = QStringLiteral("negatywny");
        }
        // Dates as the file dialect gives them, on both.
        QStringList dated(QStringList list)
        {
            // Turns 2024-01-31T00:00:00.000Z into 2024-01-31 00:00:00. A date already in the short
            // form does not match and passes unchanged.
            static const QRegularExpression iso(
                QStringLiteral("(\\d{4}-\\d\\d-\\d\\d)T(\\d\\d:\\d\\d:\\d\\d)\\.000Z?"));
            for (QString& row : list)
                row.replace(iso, QStringLiteral("\\1 \\2"));
            return list;
        }
        QStringList protocols()
        {
            return dated(rows(
                QStringLiteral("SELECT kind_id, object_description, decision, notes, meas_date FROM prot "
                               "ORDER BY id")));
        }
        // A row reads as name, measured value, limit, unit, comparison, verdict, group flag and
        // type: 0.05 against 0.3 with <= gives pozytywny, 0.5 gives negatywny.
        QStringList results(const QString& id)
        {
            return rows(
                QStringLiteral("SELECT circuit, value1, value2, string1, string2, result, isgroup, type_id "
                               "FROM m_values WHERE p_id = :p ORDER BY lp"),
                { { "p", id } });
        }
        QStringList nextDates(const QString& id)
        {
            return dated(
                rows(QStringLiteral("SELECT next_date, description FROM p_nextdates WHERE p_id = :p"),
                    { { "p", id } }));
        }
        // As the database keeps it, "NULL" for none.
        QString headerNextDate(const QString& id)
        {
            // The text is not passed through dated, so the stored form itself is compared on both
            // dialects.
            return one(
                QStringLiteral("SELECT COALESCE(CAST(next_date AS TEXT), 'NULL') FROM prot WHERE id = :p"),
                { { "p", id } });
        }
        QStringList nodes(const QString& id)
        {
            return rows(
                QStringLiteral("SELECT type, description FROM prot_struct WHERE prot_id = :p ORDER BY id"),
                { { "p", id } });
        }
        QString counts()
        {
            return one(QStringLiteral("SELECT (SELECT COUNT(*) FROM prot) || '/' || (SELECT COUNT(*) FROM "
                                      "m_values) || '/' || (SELECT COUNT(*) FROM transfers)"));
        }
        // Runs the whole import of the three-appliance file and returns the ids handed to
        // ShowProtocolList. The answer chooses between separate protocols and one for the file.
        QStringList import(int answer)
        {
            MeterFileImport import(*module, settings, *store);
            QStringList shown;
            import.ShowProtocolList = [&](const QStringList& ids) { shown = ids;
        };
        prompt.expectAsk(QStringLiteral("Czy chczesz importować pomiary jako oddzielne protkoły?"), answer);
        // Appliance 2 has no RETEST, appliance 3 no TIMESTAMP: both told once, at the end.
        prompt.expectNotice(QStringLiteral("Wiersz 3: nieczytelny okres"));
        // 4 does not mean that all went well: a run broken off by the database returns it too,
        // while a refused file gives 0.
        EXPECT_EQ(import.ImportFileActExecute(TransferFixture("pat10_three.txt")), 4);
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("Wiersz 4: nieczytelna data badania")));
        return shown;
    } ScriptedPrompt prompt;
};

// The third appliance has no readable test date, so its protocol is expected to carry the current
// day at midnight.
const QString Today = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00:00");

TEST_P(Pat10Import, OneProtocolPerAppliance)
{
    const QStringList ids = import(Prompt::Yes);
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(protocols(),
        QStringList({ "22|Urządzenie 1/5|Urządzenie nadaje się do eksplatacji|Brak uwag.|2024-01-31 00:00:00",
            "22|Urządzenie 1/6|Urządzenie nie nadaje się do eksplatacji|Brak uwag.|2024-01-31 00:00:00",
            "22|Urządzenie 2/1|Urządzenie nadaje się do eksplatacji|Brak uwag.|" + Today }));
    EXPECT_EQ(nodes(ids[0]),
        QStringList({ "1000|Wyniki pomiarów", "22|PAT - Wyniki z pomiarów urządzeń elektrycznych" }));
    EXPECT_EQ(results(ids[0]),
        QStringList({ "Oględziny zewnętrzne|-|-|-|-|pozytywny|0|22",
            "Rezystancja przewodu PE (200mA)|0.05|0.3|Ohm|<=|pozytywny|0|22",
            "Rezystancja izolacji (500V)|200|1|MOhm|>=|pozytywny|0|22",
            "Zastępczy prąd upływu|0.25|0.75|mA|<=|pozytywny|0|22",
            "Ocena końcowa |-|-|-|-|pozytywny|0|22" }));
    // Unreadable RISO and limit: absent, never -1, and the verdict negative.
    EXPECT_EQ(results(ids[1]),
        QStringList({ "Oględziny zewnętrzne|-|-|-|-|negatywny|0|22",
            "Rezystancja przewodu PE (200mA)|0.5|0.3|Ohm|<=|negatywny|0|22",
            "Rezystancja izolacji (500V)|-|-|MOhm|>=|negatywny|0|22",
            "Dotykowy prąd upływu|0.15|0.5|mA|<=|pozytywny|0|22", "Ocena końcowa |-|-|-|-|negatywny|0|22" }));
    // The third appliance has only a final verdict; tests it did not undergo make no rows, not
    // empty ones.
    EXPECT_EQ(results(ids[2]), QStringList({ "Ocena końcowa |-|-|-|-|pozytywny|0|22" }));
    EXPECT_EQ(nextDates(ids[0]), QStringList({ "2025-01-31 00:00:00|Nie później niż" }));
    EXPECT_EQ(nextDates(ids[1]), QStringList());
    // Without a test date the period, here one month, counts from today. The second appliance has
    // no readable period and therefore no row.
    EXPECT_EQ(nextDates(ids[2]),
        QStringList(
            { QDate::currentDate().addMonths(1).toString(Qt::ISODate) + " 00:00:00|Nie później niż" }));
    // The header's next date is its row's; without a row, none (the list shows none).
    EXPECT_EQ(headerNextDate(ids[0]), "2025-01-31 00:00:00");
    EXPECT_EQ(headerNextDate(ids[1]), "NULL");
    EXPECT_EQ(headerNextDate(ids[2]), QDate::currentDate().addMonths(1).toString(Qt::ISODate) + " 00:00:00");
    // The finished protocol must not stay locked. If the module has no Sessions there are no locks
    // to count, and the check passes with 0.
    EXPECT_EQ(module->Sessions ? module->Sessions->CountLocks("prot", ids[0].toInt()) : 0, 0);
}

TEST_P(Pat10Import, OneProtocolForTheFile)
{
    const QStringList ids = import(Prompt::No);
    ASSERT_EQ(ids.size(), 1);
    // One failed appliance makes the decision for the whole file negative.
    EXPECT_EQ(protocols(),
        QStringList({ "22|Z pliku: pat10_three.txt|Urządzenie nie nadaje się do eksplatacji|Brak "
                      "uwag.|2024-01-31 00:00:00" }));
    // Each appliance opens with a group row, isgroup 1, that bears its name and no verdict; its
    // own rows follow as in the separate protocols. Three group rows and 5, 5 and 1 result rows
    // make 14.
    EXPECT_EQ(results(ids[0]),
        QStringList({ "Urządzenie 1/5|-|-|-|-|-|1|22", "Oględziny zewnętrzne|-|-|-|-|pozytywny|0|22",
            "Rezystancja przewodu PE (200mA)|0.05|0.3|Ohm|<=|pozytywny|0|22",
            "Rezystancja izolacji (500V)|200|1|MOhm|>=|pozytywny|0|22",
            "Zastępczy prąd upływu|0.25|0.75|mA|<=|pozytywny|0|22", "Ocena końcowa |-|-|-|-|pozytywny|0|22",
            "Urządzenie 1/6|-|-|-|-|-|1|22", "Oględziny zewnętrzne|-|-|-|-|negatywny|0|22",
            "Rezystancja przewodu PE (200mA)|0.5|0.3|Ohm|<=|negatywny|0|22",
            "Rezystancja izolacji (500V)|-|-|MOhm|>=|negatywny|0|22",
            "Dotykowy prąd upływu|0.15|0.5|mA|<=|pozytywny|0|22", "Ocena końcowa |-|-|-|-|negatywny|0|22",
            "Urządzenie 2/1|-|-|-|-|-|1|22", "Ocena końcowa |-|-|-|-|pozytywny|0|22" }));
    // The last readable RETEST decides, from meas_date; the 31st becomes February's last day.
    EXPECT_EQ(nextDates(ids[0]), QStringList({ "2024-02-29 00:00:00|Nie później niż" }));
    EXPECT_EQ(headerNextDate(ids[0]), "2024-02-29 00:00:00");
}

TEST_P(Pat10Import, RefusedFileChangesNothing)
{
    MeterFileImport import(*module, settings, *store);
    // Becomes true only when the callback brings an empty list, so it stays false both without a
    // call and with ids.
    bool listShown = false;
    import.ShowProtocolList = [&](const QStringList& ids) { listShown = ids.isEmpty();
};
const QString before = counts();
// A file without appliances says so before any question; a line without
// results is refused with its number as an over-long one is.
QTemporaryDir dir;
const QByteArray titles = ReadAll(TransferFixture("pat10_three.txt")).split('\n').first() + '\n';
const QString empty = dir.filePath(QStringLiteral("pusty.txt"));
const QString noResults = dir.filePath(QStringLiteral("bezwynikow.txt"));
WriteAll(empty, titles + "\r\n");
WriteAll(noResults, titles + "1\t1\t5\tI\tPASS\r\n2\t1\t6\tI\t\t---\t---\r\n");
const std::pair<QString, const char*> cases[] = {
    { TransferFixture("pat10_toolong.txt"), "Wiersz 3 ma 26 pól" },
    { empty,
        "Plik nie zawiera żadnego urządzenia: poza wierszem z nazwami kolumn nie ma w nim wierszy z wynikami "
        "badań." },
    { noResults, "Wiersz 3 nie zawiera żadnego wyniku badania" },
};
for (const auto& [file, says] : cases) {
    SCOPED_TRACE(says);
    // Without this reset a call made in the first case would satisfy the check in the later ones.
    listShown = false;
    prompt.expectNotice(QString::fromUtf8(says));
    EXPECT_EQ(import.ImportFileActExecute(file), 0);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(counts(), before);
    EXPECT_TRUE(listShown);
}
}

TEST_P(Pat10Import, FailedProtocolIsRemovedAndTheRunStops)
{
    // The second appliance's rows are refused by the database.
    if (dialect() == Dialect::File) {
        // Both branches refuse a row with the result negatywny and give odmowa as the reason. The
        // first appliance has only positive rows and is saved; the second starts with a failed
        // inspection, so its very first row is refused.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON m_values WHEN NEW.result = 'negatywny' "
                           "BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
    } else {
        // A PostgreSQL trigger calls a separate function, which must exist before the trigger is
        // created.
        sql(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF NEW.result = "
                           "'negatywny' THEN RAISE EXCEPTION 'odmowa'; END IF; RETURN NEW; END $$ "
                           "LANGUAGE plpgsql"));
        sql(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON m_values FOR EACH ROW EXECUTE FUNCTION refuse()"));
    }
    MeterFileImport import(*module, settings, *store);
    QStringList shown;
    import.ShowProtocolList = [&](const QStringList& ids) { shown = ids;
};
prompt.expectAsk(QStringLiteral("oddzielne protkoły"), Prompt::Yes);
prompt.expectNotice(
    QStringLiteral("Import pliku pat10_three.txt został przerwany. Zaimportowane protokoły: "));
EXPECT_EQ(import.ImportFileActExecute(TransferFixture("pat10_three.txt")), 4);
EXPECT_TRUE(prompt.allConsumed());
EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("odmowa"))) << prompt.log().last().toStdString();
ASSERT_EQ(shown.size(), 1);
// What remains is exactly the first appliance: one protocol, its two nodes and its five rows. The
// record already begun for the second is removed again, and the third is not imported.
EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot")), "1");
EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct")), "2");
EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values")), "5");
}

TEST_P(Pat10Import, StoppedRunKeepsTheProtocolsSaved)
{
    for (const int answer : { Prompt::Yes, Prompt::No }) {
        SCOPED_TRACE(answer);
        // Counted anew in each pass, because the first pass leaves two protocols behind.
        const QString before = one(QStringLiteral("SELECT COUNT(*) FROM prot"));
        prompt.expectAsk(QStringLiteral("oddzielne protkoły"), answer);
        if (answer == Prompt::Yes) // the saved second appliance has no RETEST
            prompt.expectNotice(QStringLiteral("Wiersz 3: nieczytelny okres"));
        // Stopped before the third appliance: per appliance two stay, for the file none.
        const QStringList made = ImportPat10File(
            *module, settings, TransferFixture("pat10_three.txt"), [](int done, int) { return done < 2; });
        EXPECT_TRUE(prompt.allConsumed());
        // The callback stops the run by returning false once done reaches 2. By then two separate
        // protocols are complete and stay, while the single protocol for the file is still
        // unfinished and is dropped.
        EXPECT_EQ(made.size(), answer == Prompt::Yes ? 2 : 0);
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot")).toInt(), before.toInt() + made.size());
    }
    // Both totals come from the first pass alone: two protocols with two nodes and five rows each.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct")), "4");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values")), "10");
}

TEST_P(Pat10Import, MessagesInTheLanguageInForceRowsAsTheTesterNamesThem)
{
    // The destructor sets Polish back even when an ASSERT leaves the test early; otherwise later
    // tests that expect Polish notices would run in another language.
    struct Restore {
        ~Restore() { SetCurrentLanguage(Language::Polish); }
    } restore;
    const struct {
        Language language;
        const char* refused;
        const char* question;
        const char* period;
        const char* date;
    } languages[] = {
        { Language::English, "Row 3 has 26 fields, while a PAT-10 file has 25.",
            "Do you want to import the measurements as separate protocols?", "Row 3: unreadable period",
            "Row 4: unreadable test date" },
        { Language::German, "Zeile 3 hat 26 Felder, eine PAT-10-Datei hat 25.",
            "Möchten Sie die Messungen als getrennte Protokolle importieren?", "Zeile 3: unlesbarer Zeitraum",
            "Zeile 4: unlesbares Prüfdatum" },
    };
    MeterFileImport import(*module, settings, *store);
    QStringList shown;
    import.ShowProtocolList = [&](const QStringList& ids) { shown = ids;
};
// Each language goes through a refusal and a full import: the messages must follow the language,
// the stored rows must stay Polish.
for (const auto& l : languages) {
    SCOPED_TRACE(l.question);
    SetCurrentLanguage(l.language);
    // The refusal names the file and the numbers it counted.
    prompt.expectNotice(QString::fromUtf8(l.refused));
    EXPECT_EQ(import.ImportFileActExecute(TransferFixture("pat10_toolong.txt")), 0);
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("pat10_toolong.txt")));

    prompt.expectAsk(QString::fromUtf8(l.question), Prompt::Yes);
    prompt.expectNotice(QString::fromUtf8(l.period));
    EXPECT_EQ(import.ImportFileActExecute(TransferFixture("pat10_three.txt")), 4);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_TRUE(prompt.log().last().contains(QString::fromUtf8(l.date)));
    // The rows are written as the tester names them, in any language.
    ASSERT_EQ(shown.size(), 3);
    // value(0) gives an empty string when there are no rows, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(results(shown[0]).value(0), "Oględziny zewnętrzne|-|-|-|-|pozytywny|0|22");
    EXPECT_EQ(nextDates(shown[0]), QStringList({ "2025-01-31 00:00:00|Nie później niż" }));
}
}

// Runs the TEST_P bodies above once for each dialect; Pat10Lines needs no database and runs once.
VORLIX_ON_BOTH_DIALECTS(Pat10Import);

} // namespace
} // namespace vorlix::test
