// Printed numbers, running numbers and sort keys of protocols.

#include "database/writetransaction.h"
#include "protocoltestsupport.h"

#include <limits>
#include <optional>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Each row feeds one pattern and one typed number through FormatProtocolNumber for 5 March 2024.
// Just the first # takes the number, so "#-#" with 12 gives "12-#". A customer of "0" counts as
// none: $z becomes empty, but the slash after it stays.
TEST(ProtocolNumberFormat, PatternTokens)
{
    const QDateTime date = day(2024, 3, 5);
    struct Case {
        const char* pattern;
        // With 1 the typed text comes back untouched, whatever the pattern. With 0 and 2 the rows
        // below still expand it.
        int nonoparse;
        const char* number;
        const char* customer;
        const char* object;
        const char* expected;
    };
    // For example "$z/#/mm/rrrr" with number 12 and customer Z000017 puts in Z000017, 12, the
    // month padded to 03 and 2024.
    const Case cases[] = {
        { "#/rrrr", 0, "12", "", "", "12/2024" },
        { "$z/#/mm/rrrr", 0, "12", "Z000017", "", "Z000017/12/03/2024" },
        { "$z/#/mm/rrrr", 0, "12", "0", "", "/12/03/2024" },
        { "#-#", 0, "12", "", "", "12-#" },
        { "#/$o", 2, "12", "", "E5", "12/E5" },
        { "#/rrrr", 1, "A/7 stary", "", "", "A/7 stary" },
        // Tokens inside inserted texts stay as they are.
        { "$z/#/rrrr", 0, "12", "mm5", "", "mm5/12/2024" },
        { "#/rrrr", 0, "rrrr$o", "", "E1", "rrrr$o/2024" },
        { "rrrr-mm/$o/#", 0, "#3", "", "$z", "2024-03/$z/#3" },
        // A number typed with its year is not formatted again; another year is no match.
        { "#/rrrr", 0, "7/2024", "", "", "7/2024" },
        { "#/mm/rrrr", 0, "07/03/2024", "", "", "07/03/2024" },
        { "#/rrrr", 0, "7/2023", "", "", "7/2023/2024" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(TDataProt::FormatProtocolNumber(QString::fromUtf8(c.pattern), c.nonoparse,
                      QString::fromUtf8(c.number), date, QString::fromUtf8(c.customer),
                      QString::fromUtf8(c.object)),
            QString::fromUtf8(c.expected));
    }
}

TEST(ProtocolNumberFormat, LeadingNumberAndSortKey)
{
    TSettings settings;
    TDataProt module(settings);
    const QDateTime date = day(2024, 3, 5);
    // Reading stops at the first character that is no digit, so "12/2024" gives 12. The answer is
    // -1 when no digit leads, when the text is empty or when the number does not fit an int;
    // 2147483647 is the last that fits.
    EXPECT_EQ(TDataProt::LeadingNumber(QStringLiteral("12/2024")), 12);
    EXPECT_EQ(TDataProt::LeadingNumber(QStringLiteral("A12")), -1);
    EXPECT_EQ(TDataProt::LeadingNumber(QStringLiteral("2147483647x")), 2147483647);
    EXPECT_EQ(TDataProt::LeadingNumber(QStringLiteral("99999999999")), -1);
    EXPECT_EQ(TDataProt::LeadingNumber(QString()), -1);

    settings.ProtNoFormat = QStringLiteral("#/rrrr");
    // The year takes the millions: 2024 * 1000000 + 12 = 2024000012. That leaves about 123 million
    // up to the largest int, which is why a very large number has to be capped.
    EXPECT_EQ(module.CalcNumberSort(QStringLiteral("12/2024"), date), 12 + 2024 * 1000000);
    // A text without a leading number adds -1, giving 2023999999, just below the keys of the
    // numbered protocols of 2024.
    EXPECT_EQ(module.CalcNumberSort(QStringLiteral("A12"), date), 2024 * 1000000 - 1);
    // A number past the key's room keeps the highest key instead of wrapping to a negative one.
    EXPECT_EQ(module.CalcNumberSort(QStringLiteral("2000000000"), date), std::numeric_limits<int>::max());
    // A month in the pattern adds month * 10000 to the key, so March puts number 12 at 2024030012
    // and the order goes by month before number.
    settings.ProtNoFormat = QStringLiteral("#/mm/rrrr");
    EXPECT_EQ(module.CalcNumberSort(QStringLiteral("12/2024"), date), 12 + 2024 * 1000000 + 3 * 10000);
}

class ProtocolNumberingTest : public ProtocolTest
{
};

// Despite its name, the method answers the next free number: the highest leading number of the
// year plus one, whichever day of that year is passed.
TEST_P(ProtocolNumberingTest, RunningNumberOfAYear)
{
    // Leading numbers 7, 7, 12 and -1: the highest is 12, so 13 is expected.
    for (const char* text : { "7", "7a", "12/2024", "x9" })
        addProtocol({ { "number_text", QString::fromUtf8(text) }, { "print_date", day(2024, 6, 1) } });
    // This row and the next lie one day outside 2024 on either side. Counting either would give 41
    // or 42 instead of 13.
    addProtocol({ { "number_text", "40" }, { "print_date", day(2023, 12, 31) } });
    addProtocol({ { "number_text", "41" }, { "print_date", day(2025, 1, 1) } });
    EXPECT_EQ(module->LastProtocolNumberOfYear(QDate(2024, 3, 5)), 13);
    // Archived protocols count as well.
    addProtocol({ { "number_text", "20" }, { "print_date", day(2024, 12, 31) }, { "deleted", 1 } });
    EXPECT_EQ(module->LastProtocolNumberOfYear(QDate(2024, 1, 1)), 21);
    // A year without protocols starts at 1.
    EXPECT_EQ(module->LastProtocolNumberOfYear(QDate(2026, 5, 1)), 1);
    addProtocol({ { "number_text", "99999999999" }, { "print_date", day(2026, 2, 1) } });
    // The only number of 2026 does not fit an int. The answer is -1 and not 1, so this year can be
    // told from an empty one.
    EXPECT_EQ(module->LastProtocolNumberOfYear(QDate(2026, 5, 1)), -1);
}

TEST_P(ProtocolNumberingTest, RepairRecomputesEveryKeyWithTheCurrentPattern)
{
    // Starts with a wrong key of 1, to show that the repair replaces a stored key and does not
    // only fill in absent ones.
    const int a
        = addProtocol({ { "number_text", "5" }, { "print_date", day(2024, 3, 5) }, { "number_sort", 1 } });
    const int b = addProtocol({ { "number_text", "B" }, { "print_date", day(2023, 1, 9) } });
    // Changed after the rows are in, so the repair has to read the pattern when it runs. The new
    // one names the month, which moves the key of number 5 from 2024000005 to 2024030005; the year
    // counts although the pattern has no rrrr.
    settings.ProtNoFormat = QStringLiteral("mm/#");
    module->RecalcAllNumberSort();
    EXPECT_EQ(count(QStringLiteral("SELECT number_sort FROM prot WHERE id = :I"), { { "I", a } }),
        5 + 2024 * 1000000 + 3 * 10000);
    EXPECT_EQ(count(QStringLiteral("SELECT number_sort FROM prot WHERE id = :I"), { { "I", b } }),
        -1 + 2023 * 1000000 + 10000);
}

TEST_P(ProtocolNumberingTest, NumberTakersWaitForEachOther)
{
    // Held in an optional so that the test can end this transaction at a chosen moment, while the
    // second connection lives on.
    std::optional<WriteTransaction> first(std::in_place, db);
    ASSERT_TRUE(first->Active()) << first->LastError().toStdString();
    QSqlDatabase other = secondConnection();
    // Caps the wait for the lock at 200 ms, so the refusal below comes quickly. Each dialect has
    // its own setting for this.
    ASSERT_TRUE(ExecSql(other,
        dialect() == Dialect::File ? QStringLiteral("PRAGMA busy_timeout = 200")
                                   : QStringLiteral("SET lock_timeout = '200ms'")));
    {
        // The lock is refused when the transaction begins, before any number is read. Two writers
        // therefore cannot both take the same next number.
        WriteTransaction second(other);
        EXPECT_FALSE(second.Active());
        EXPECT_FALSE(second.LastError().isEmpty());
    }
    first.reset(); // rolled back
    // The same connection gets in once the first transaction has ended, so the earlier refusal has
    // not spoiled it.
    WriteTransaction second(other);
    EXPECT_TRUE(second.Active()) << second.LastError().toStdString();
}

VORLIX_ON_BOTH_DIALECTS(ProtocolNumberingTest);

} // namespace
