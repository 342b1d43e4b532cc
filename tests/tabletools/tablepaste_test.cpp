// Pasting result rows: a spreadsheet's cells read as typed cells are, each
// row judged by its kind's rule whatever verdict the text held, the cells no
// column takes named in one message; the program's own rows placed by the
// field names their block carries, or refused when the names do not fit.

#include "protocol/measnotes.h"
#include "shell/messages.h"
#include "shell/ui/translations.h"
#include "tablerowstest.h"

#include <QMimeData>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class TablePasteTest : public MeasMnipTest
{
protected:
    void SetUp() override
    {
        MeasMnipTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const int breaker = sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES "
                                               "('Wyłącznik nadprądowy B', 0, 16) RETURNING id"))
                                .toInt();
        sql(QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_04) VALUES (:p, 16, 80)"),
            { { "p", breaker } });
        data->ReloadProtectionCatalogue();
        ASSERT_TRUE(data->BeginProtocolEdit());
        data->prot_client->FieldByName("wspwk").SetValue(1.0);
        // The disconnection grid from "Obwód" on, as the editor shows it.
        grid->visible = QStringList { "lp_txt", "symbol", "circuit", "string1", "value1", "value2", "value6",
            "value3", "value4", "result" };
        grid->field = QStringLiteral("symbol");
    }
    // Text pasted below the current row.
    void pasteText(const QString& text)
    {
        QMimeData data;
        data.setText(text);
        tools->Paste(&data, PastePlace::BelowCurrent);
    }
    void pasteOwn(const QString& block)
    {
        QMimeData data;
        data.setData(MeasMnip::TableFormat(), block.toUtf8());
        tools->Paste(&data, PastePlace::BelowCurrent);
    }
    // The stored rows of the protocol: "circuit|field|field...".
    QStringList stored(const char* fields, int kind)
    {
        EXPECT_TRUE(data->SaveProtocol());
        return ModuleTest::rows(
            QStringLiteral("SELECT circuit, %1 FROM m_values WHERE type_id = :k ORDER BY lp")
                .arg(QLatin1String(fields)),
            { { "k", kind } });
    }
};

TEST_P(TablePasteTest, ASpreadsheetBlockIsJudgedWhateverItsVerdictColumnHolds)
{
    ScriptedPrompt prompt;
    nullText = QStringLiteral("-");
    rows->Last();
    pasteText(QStringLiteral("A4\tPiwnica\tWyłącznik nadprądowy B\t16\t80\t0,4\t5,0\t2,88\tTak\r\n"
                             "A5\tKuchnia\tWyłącznik nadprądowy B\t16\t80\t0,4\t2,5\t2,88\t\r\n"
                             "A6\tŁazienka\tWyłącznik nadprądowy B\t16\t80\t0,4\t2,5\t2,88\tNie\r\n"
                             "A7\tGaraż\tWyłącznik nadprądowy B\t16\t80\t0,4\t5,0\t2,88\tUwagi\r\n"));
    // Ia and Zs are the rule's (value2, value4), the verdict the rule's; a remark stays a remark.
    EXPECT_EQ(stored("value2, value3, value4, result", 4),
        (QStringList { "Obwód 1|-|-|-|Nie", "Obwód 2|-|-|-|Nie", "Obwód 3|-|-|-|Nie", "Piwnica|80|5|2.88|Nie",
            "Kuchnia|80|2.5|2.88|Tak", "Łazienka|80|2.5|2.88|Tak", "Garaż|80|5|2.88|Uwagi" }));
    // The failing circuit is among the protocol's negative rows.
    EXPECT_TRUE(
        NotesFromMeas(*data, *module->p_kind_sql, QStringLiteral("Nie")).contains(QStringLiteral("Piwnica")));

    // In a kind whose verdict is typed, the verdict column is what the text says.
    showNewTable(13);
    grid->visible = QStringList { "circuit", "value1", "result" };
    grid->field = QStringLiteral("circuit");
    pasteText(QStringLiteral("Gniazdo LAN\t5\tNie\r\n"));
    EXPECT_EQ(stored("value1, result", 13), QStringList { "Gniazdo LAN|5|Nie" });
}

TEST_P(TablePasteTest, CellsNoReadingCanBeAreLeftOutAndNamedInOneMessage)
{
    ScriptedPrompt prompt;
    nullText = QStringLiteral("-");
    grid->visible = QStringList { "circuit", "value3", "value4" };
    grid->field = QStringLiteral("circuit");
    rows->Last();
    prompt.expectNotice(QStringLiteral(
        "Nie wklejono wartości, które nie są liczbami przyjmowanymi przez ich kolumnę:\n"
        "wiersz 1, kolumna „value3”: „inf”\nwiersz 2, kolumna „value3”: „INF”\nwiersz 3, kolumna „value3”: "
        "„infinity”\nwiersz 4, kolumna „value3”: „nan”\nwiersz 5, kolumna „value3”: „1e309”\nwiersz 6, "
        "kolumna "
        "„value3”: „-5”\nwiersz 7, kolumna „value3”: „abc”\nwiersz 7, kolumna „value4”: „2,88 Ω!”"));
    pasteText(QStringLiteral("R1\tinf\t1\r\nR2\tINF\t1\r\nR3\tinfinity\t1\r\nR4\tnan\t1\r\nR5\t1e309\t1\r\n"
                             "R6\t-5\t1\r\nR7\tabc\t2,88 Ω!\r\nR8\t1,5e2\t0.35MΩ\r\n"));
    // The other cells of those rows are stored; none holds what no reading is.
    EXPECT_EQ(stored("value3, value4", 4),
        (QStringList { "Obwód 1|-|-", "Obwód 2|-|-", "Obwód 3|-|-", "R1|-|1", "R2|-|1", "R3|-|1", "R4|-|1",
            "R5|-|1", "R6|-|1", "R7|-|-", "R8|150|0.35" }));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE value3 > 1e300 OR value3 < 0")),
        QStringLiteral("0"));

    // A column of genuine negative readings takes them.
    showNewTable(35);
    grid->visible = QStringList { "circuit", "value6" };
    pasteText(QStringLiteral("Łańcuch 1\t-5\r\n"));
    EXPECT_EQ(stored("value6", 35), QStringList { "Łańcuch 1|-5" });
}

// The program's own rows: the marker, the kind, the field names, then the rows.
QString ownBlock(const QStringList& names, const QList<QStringList>& lines)
{
    QString block = QStringLiteral("VORLIX+\n4\r\n") + names.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    for (const QStringList& cells : lines) {
        QStringList quoted;
        for (const QString& c : cells)
            quoted << QLatin1Char('"') + c + QLatin1Char('"');
        block += quoted.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return block;
}

TEST_P(TablePasteTest, TheProgramsOwnRowsLandByTheirFieldNamesOrAreRefused)
{
    ScriptedPrompt prompt;
    nullText = QStringLiteral("-");
    rows->Last();
    // Names in another order, most fields left out: each cell lands in its field.
    pasteOwn(ownBlock({ "value3", "result", "circuit", "value1", "string1", "value6", "value5" },
        { { "5", "Tak", "Piwnica", "16", "Wyłącznik nadprądowy B", "0.4", "230" } }));
    EXPECT_EQ(stored("string1, value1, value2, value3, value4, result", 4).last(),
        QStringLiteral("Piwnica|Wyłącznik nadprądowy B|16|80|5|2.88|Nie"));

    struct Refused {
        const char* why;
        QString block;
    };
    const Refused refused[] = {
        { "tabela nie ma pól: wartosc3", ownBlock({ "circuit", "wartosc3" }, { { "Kuchnia", "5" } }) },
        { "pole „circuit” występuje dwa razy",
            ownBlock({ "circuit", "value3", "circuit" }, { { "a", "5", "b" } }) },
        // A block whose field line and cells disagree: shifted by one cell.
        { "liczba komórek wiersza 1 (3) nie zgadza się z liczbą nazw pól (2)",
            ownBlock({ "circuit", "value3" }, { { "", "Kuchnia", "2" } }) },
        { "brak wiersza z nazwami pól", QStringLiteral("VORLIX+\n4\r\n") },
    };
    const QStringList before = stored("value3, result", 4);
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        prompt.expectNotice(
            QStringLiteral("Wiersze ze schowka nie pasują do tej tabeli i nie zostały wklejone: %1.")
                .arg(QString::fromUtf8(r.why)));
        pasteOwn(r.block);
        EXPECT_EQ(stored("value3, result", 4), before);
    }

    // A cell its field cannot take is left out and named; the rest of the row lands.
    prompt.expectNotice(QStringLiteral("wiersz 1, kolumna „ref1”: „S301 B16”"));
    pasteOwn(ownBlock({ "circuit", "ref1", "value3" }, { { "Strych", "S301 B16", "1e309" } }));
    EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("wiersz 1, kolumna „value3”: „1e309”")));
    EXPECT_EQ(stored("ref1, value3", 4).last(), QStringLiteral("Strych|-|-"));
}

// The refusals read in the language in force and keep what was pasted.
TEST_P(TablePasteTest, RefusalsReadInEnglishAndGerman)
{
    ScriptedPrompt prompt;
    struct BackToPolish {
        ~BackToPolish()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } back;
    const struct {
        Language language;
        QString block;
        const char* notice;
    } cases[] = {
        { Language::English, QStringLiteral("VORLIX+\nx4\r\ncircuit\r\n"),
            "“x4” is not a valid whole number" },
        { Language::German, QStringLiteral("VORLIX+\nx4\r\ncircuit\r\n"),
            "„x4“ ist keine gültige ganze Zahl" },
        { Language::English, ownBlock({ "circuit", "wartosc3" }, { { "Kuchnia", "5" } }),
            "The rows on the clipboard do not fit this table and were not pasted: the table has no fields: "
            "wartosc3." },
        { Language::German, ownBlock({ "circuit", "wartosc3" }, { { "Kuchnia", "5" } }),
            "Die Zeilen in der Zwischenablage passen nicht zu dieser Tabelle und wurden nicht eingefügt: die "
            "Tabelle hat keine Felder: wartosc3." },
    };
    rows->Last();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        SetCurrentLanguage(c.language);
        ASSERT_TRUE(InstallFormTranslations(c.language));
        prompt.expectNotice(QString::fromUtf8(c.notice));
        pasteOwn(c.block);
        EXPECT_TRUE(prompt.allConsumed());
    }
}

VORLIX_ON_BOTH_DIALECTS(TablePasteTest);

} // namespace
