// The device catalogue read from the database tables protections and
// protections_ia, and the disconnection currents found through it.

#include "verdictcases.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix::verdicts;
using namespace vorlix::verdicts::test;

namespace
{

class CatalogueDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_name = QStringLiteral("catalogue_%1").arg(reinterpret_cast<quintptr>(this));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_dir.filePath(QStringLiteral("vorlix.mdb")));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        exec("CREATE TABLE protections (id INTEGER PRIMARY KEY AUTOINCREMENT, description VARCHAR(128), "
             "type INTEGER, \"in\" DOUBLE PRECISION DEFAULT 0, manufacturer_id INTEGER, manufacturer "
             "VARCHAR(128))");
        exec("CREATE TABLE protections_ia (id INTEGER PRIMARY KEY AUTOINCREMENT, protection_id INTEGER, "
             "\"in\" DOUBLE PRECISION, t_01 DOUBLE PRECISION, t_02 DOUBLE PRECISION, t_04 DOUBLE PRECISION, "
             "t_1 DOUBLE PRECISION, t_4 DOUBLE PRECISION, t_5 DOUBLE PRECISION)");
        exec("INSERT INTO protections (id, description, type, \"in\") VALUES (7, 'S301 B16', 0, 16), "
             "(8, 'S301 B6', 0, 6), (9, 'P304 30mA', 1, 0.03), (10, 'Typ ''D'' 6,3', 0, 6.3)");
        exec("INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5) VALUES "
             "(7, 10, 50, 50, 50, 50, 50, 100), (7, 16, 80, 80, 80, NULL, 'x', 160), "
             "(10, 6.3, 31.5, 31.5, 31.5, 31.5, 31.5, 31.5), (8, 6.3, 1, 1, 1, 1, 1, 1), "
             "(8, 6.3, 2, 2, 2, 2, 2, 2)");
    }

    void TearDown() override
    {
        m_catalogue.reset();
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    void exec(const char* sql)
    {
        QSqlQuery q(db());
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << q.lastError().text().toStdString();
    }

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    SqlProtectionCatalogue& catalogue()
    {
        if (!m_catalogue)
            m_catalogue = std::make_unique<SqlProtectionCatalogue>(db());
        return *m_catalogue;
    }

    double ia(int device, double time, double in)
    {
        return VerdictEngine({}, &catalogue()).DisconnectionCurrent(device, false, 1, time, in);
    }

private:
    QTemporaryDir m_dir;
    QString m_name;
    std::unique_ptr<SqlProtectionCatalogue> m_catalogue;
};

} // namespace

TEST_F(CatalogueDb, DisconnectionCurrentsFromTheTripPoints)
{
    EXPECT_EQ(ia(7, 0.4, 16), 80);
    EXPECT_EQ(ia(7, 5, 10), 100);
    EXPECT_EQ(ia(7, 1, 16), 0); // empty column
    EXPECT_EQ(ia(7, 4, 16), 0); // unreadable column
    EXPECT_EQ(ia(7, 0.3, 16), 0); // no column for that time
    EXPECT_EQ(ia(7, 0.4, 20), 0); // no trip point for that rating
    EXPECT_EQ(ia(99, 0.4, 16), 0);
    EXPECT_EQ(ia(10, 0.4, 6.3), 32); // fractional rating, rounded to whole amperes
    EXPECT_EQ(ia(8, 0.4, 6.3), 0); // two points of the same fractional rating
    EXPECT_EQ(VerdictEngine({}, &catalogue()).FindCharacteristicRowId(10, 6.3), 3);
    EXPECT_EQ(VerdictEngine({}, &catalogue()).FindCharacteristicRowId(8, 6.3), -1);
}

TEST_F(CatalogueDb, DescriptionsMatchExactlyAsBoundValues)
{
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("S301 B16"))->id, 7);
    EXPECT_EQ(catalogue().findByDescription(QStringLiteral("Typ 'D' 6,3"))->id, 10);
    EXPECT_FALSE(catalogue().findByDescription(QStringLiteral("s301 b16")));
    EXPECT_FALSE(catalogue().findByDescription(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(catalogue().device(9)->type, 1);
}

TEST_F(CatalogueDb, ChangedCatalogueIsReadAfterInvalidate)
{
    EXPECT_EQ(ia(7, 0.4, 16), 80);
    exec("UPDATE protections_ia SET t_04 = 96 WHERE protection_id = 7 AND \"in\" = 16");
    catalogue().invalidate();
    EXPECT_EQ(ia(7, 0.4, 16), 96);
    exec("DROP TABLE protections_ia");
    catalogue().invalidate();
    EXPECT_EQ(ia(7, 0.4, 16), 0);
}

TEST_F(CatalogueDb, RowOfKind4WithTheDatabaseCatalogue)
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
