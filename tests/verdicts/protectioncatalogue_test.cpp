// The device catalogue read from the database tables protections and
// protections_ia, and the disconnection currents found through it.

#include "database/schemascripts.h"
#include "pgdialecttest.h"
#include "verdictcases.h"
#include "verdicts/resulttable.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

class CatalogueDb : public vorlix::test::DialectTest
{
protected:
    void SetUp() override
    {
        DialectTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db = openDatabase();
        // The program's own schema, as a new database gets it.
        QString error;
        ASSERT_TRUE(m_db.transaction());
        ASSERT_TRUE(vorlix::RunScriptItem(m_db, vorlix::SchemaScripts(dialect()).front(), &error))
            << error.toStdString();
        ASSERT_TRUE(m_db.commit());
        exec(QStringLiteral(
            "INSERT INTO protections (id, description, type, \"in\") VALUES (7, 'S301 B16', 0, 16), "
            "(8, 'S301 B6', 0, 6), (9, 'P304 30mA', 1, 0.03), (10, 'Typ ''D'' 6,3', 0, 6.3)"));
        exec(QStringLiteral(
            "INSERT INTO protections_ia (id, protection_id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5) "
            "VALUES (1, 7, 10, 50, 50, 50, 50, 50, 100), (2, 7, 16, 80, 80, 80, NULL, 80, 160), "
            "(3, 10, 6.3, 31.5, 31.5, 31.5, 31.5, 31.5, 31.5), (4, 8, 6.3, 1, 1, 1, 1, 1, 1), "
            "(5, 8, 6.3, 2, 2, 2, 2, 2, 2)"));
    }

    void TearDown() override
    {
        m_catalogue.reset();
        DialectTest::TearDown();
    }

    void exec(const QString& sql)
    {
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    SqlProtectionCatalogue& catalogue()
    {
        if (!m_catalogue)
            m_catalogue = std::make_unique<SqlProtectionCatalogue>(m_db);
        return *m_catalogue;
    }

    double ia(int device, double time, double in)
    {
        return VerdictEngine({}, &catalogue()).DisconnectionCurrent(device, false, 1, time, in);
    }

    QSqlDatabase m_db;

private:
    std::unique_ptr<SqlProtectionCatalogue> m_catalogue;
};

} // namespace

TEST_P(CatalogueDb, DisconnectionCurrentsFromTheTripPoints)
{
    EXPECT_EQ(ia(7, 0.4, 16), 80);
    EXPECT_EQ(ia(7, 5, 10), 100);
    EXPECT_EQ(ia(7, 1, 16), 0); // empty column
    if (dialect() == vorlix::Dialect::File) {
        // A database file may hold text in a number column.
        exec(QStringLiteral("UPDATE protections_ia SET t_4 = 'x' WHERE id = 2"));
        catalogue().invalidate();
        EXPECT_EQ(ia(7, 4, 16), 0);
    }
    EXPECT_EQ(ia(7, 0.3, 16), 0); // no column for that time
    EXPECT_EQ(ia(7, 0.4, 20), 0); // no trip point for that rating
    EXPECT_EQ(ia(99, 0.4, 16), 0);
    EXPECT_EQ(ia(10, 0.4, 6.3), 32); // fractional rating, rounded to whole amperes
    EXPECT_EQ(ia(8, 0.4, 6.3), 0); // two points of the same fractional rating
    EXPECT_EQ(VerdictEngine({}, &catalogue()).FindCharacteristicRowId(10, 6.3), 3);
    EXPECT_EQ(VerdictEngine({}, &catalogue()).FindCharacteristicRowId(8, 6.3), -1);
}

TEST_P(CatalogueDb, TripPointsInTheDatabasesOrderOfRatingThenId)
{
    exec(QStringLiteral(
        "INSERT INTO protections (id, description, type, \"in\") VALUES (11, 'S303 C20', 0, 20)"));
    exec(QStringLiteral(
        "INSERT INTO protections_ia (id, protection_id, \"in\", t_04) VALUES (12, 11, 20, 120), "
        "(11, 11, 20, 110), (13, 11, NULL, 1), (14, 11, 10, 50), (15, NULL, 20, 7)"));
    auto ids = [this] {
        std::vector<int> found;
        for (const CharacteristicRow& r : catalogue().characteristics(11))
            found.push_back(r.id);
        return found;
    };
    // Of two points of one rating the first in that order counts.
    EXPECT_EQ(ia(11, 0.4, 20), 110);
    const bool file = dialect() == vorlix::Dialect::File;
    // An empty rating sorts first in a file, last on the server.
    EXPECT_EQ(ids(), (file ? std::vector { 13, 14, 11, 12 } : std::vector { 14, 11, 12, 13 }));
    if (file) {
        // A text in the rating column sorts after every number.
        exec(QStringLiteral("UPDATE protections_ia SET \"in\" = 'x' WHERE id = 14"));
        catalogue().invalidate();
        EXPECT_EQ(ids(), (std::vector { 13, 11, 12, 14 }));
        EXPECT_EQ(ia(11, 0.4, 20), 110);
    }
}

TEST_P(CatalogueDb, DescriptionsMatchExactlyAsBoundValues)
{
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("S301 B16"))->id, 7);
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("Typ 'D' 6,3"))->id, 10);
    EXPECT_FALSE(catalogue().findByDescription(QStringLiteral("s301 b16")));
    EXPECT_FALSE(catalogue().findByDescription(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(catalogue().device(9)->type, 1);
}

TEST_P(CatalogueDb, ChangedCatalogueIsReadAfterInvalidate)
{
    // An engine that asked before the change answers as a new one does.
    const VerdictEngine kept({}, &catalogue());
    auto both = [&] {
        const double fresh = ia(7, 0.4, 16);
        EXPECT_EQ(kept.DisconnectionCurrent(7, false, 1, 0.4, 16), fresh);
        return fresh;
    };
    EXPECT_EQ(both(), 80);
    exec(QStringLiteral("UPDATE protections_ia SET t_04 = 96 WHERE id = 2"));
    catalogue().invalidate();
    EXPECT_EQ(both(), 96);
    exec(QStringLiteral("DROP TABLE protections_ia"));
    catalogue().invalidate();
    EXPECT_EQ(both(), 0);
    // Trip points that could not be read are read at the next question.
    exec(QStringLiteral("CREATE TABLE protections_ia (id INTEGER, protection_id INTEGER, \"in\" DOUBLE "
                        "PRECISION, t_01 DOUBLE PRECISION, t_02 DOUBLE PRECISION, t_04 DOUBLE PRECISION, "
                        "t_1 DOUBLE PRECISION, t_4 DOUBLE PRECISION, t_5 DOUBLE PRECISION)"));
    exec(
        QStringLiteral("INSERT INTO protections_ia (id, protection_id, \"in\", t_04) VALUES (2, 7, 16, 64)"));
    EXPECT_EQ(kept.DisconnectionCurrent(7, false, 1, 0.4, 16), 64);
}

TEST_P(CatalogueDb, ConnectionClosesAndOpensAgainUnderAKeptCatalogue)
{
    EXPECT_EQ(ia(7, 0.4, 16), 80);
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("S301 B16"))->id, 7);
    // What the catalogue keeps for its next reading does not hold the connection open.
    m_db.close();
    EXPECT_FALSE(m_db.isOpen());
    EXPECT_FALSE(m_db.lastError().isValid()) << m_db.lastError().text().toStdString();
    ASSERT_TRUE(m_db.open());
    exec(QStringLiteral("UPDATE protections_ia SET t_04 = 96 WHERE id = 2"));
    exec(QStringLiteral("UPDATE protections SET description = 'S301 B16 x' WHERE id = 7"));
    catalogue().invalidate();
    EXPECT_EQ(ia(7, 0.4, 16), 96);
    EXPECT_FALSE(catalogue().findByDescription(QStringLiteral("S301 B16")));
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("S301 B16 x"))->id, 7);
}

TEST_P(CatalogueDb, RowOfKind4WithTheDatabaseCatalogue)
{
    const VerdictEngine engine({}, &catalogue());
    for (auto [measured, verdict] : { std::pair { 2.5, "Tak" }, std::pair { 2.9, "Nie" } }) {
        Case c { "", 4,
            { { F::string1, "S301 B16" }, { F::value1, 16 }, { F::value6, 0.4 }, { F::value10, 1 },
                { F::value5, 230 }, { F::value3, measured } },
            {}, {} };
        MemoryMeasRow row = makeRow(c);
        MemoryProtHeader header = makeHeader(c);
        engine.CalculateMeasLine(row, header);
        expectFields(row,
            { { F::ref1, 7 }, { F::vinteger1, 0 }, { F::value2, 80 }, { F::value4, 2.88 },
                { F::result, QString::fromLatin1(verdict) } });
    }
}

TEST_P(CatalogueDb, SymbolsOfTheDefaultKinds)
{
    for (vorlix::MeasKind kind = vorlix::MeasKinds::General; kind <= vorlix::MeasKinds::Last; ++kind)
        EXPECT_EQ(vorlix::TResultTable::KindSymbol(kind, m_db), vorlix::MeasKinds::defaultSymbol(kind))
            << kind;
    EXPECT_EQ(vorlix::TResultTable::KindSymbol(40, m_db), "BRAK");
}

VORLIX_ON_BOTH_DIALECTS(CatalogueDb);
