// Device definition files: what the reader makes of their lines, and the
// import into both dialects, which adds only new devices and refuses a
// broken file whole.

#include "catalogues/protectionini.h"
#include "pgdialecttest.h"

#include "base/dataset/sqlsupport.h"
#include "database/schemascripts.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Hands over the raw bytes, so telling UTF-8 from CP1250 is left to the reader. A file that cannot
// be opened is recorded as a failure, yet the test goes on with an empty array.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(VORLIX_FIXTURES_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(ProtectionDefinitions, ReadsDevicesPointsAndEmptyItems)
{
    const ProtectionDefinitionFile file = ReadProtectionDefinitions(fixture("devices-utf8.ini"));
    ASSERT_TRUE(file.problems.isEmpty()) << file.ProblemText().toStdString();
    // An ASSERT rather than an EXPECT, because the lines below index into the list.
    ASSERT_EQ(file.devices.size(), 3);
    const ProtectionDefinition& mcb = file.devices[0];
    EXPECT_EQ(mcb.description, QStringLiteral("S301 B16"));
    EXPECT_EQ(mcb.manufacturer, QStringLiteral("ABB"));
    EXPECT_EQ(mcb.type, 0);
    ASSERT_EQ(mcb.points.size(), 3);
    EXPECT_EQ(mcb.points[0].in, 0.5); // "0,5"
    EXPECT_EQ(mcb.points[0].t[5], 1.9);
    // Two items of 50: t_01 and t_02, the other four empty.
    EXPECT_EQ(mcb.points[1].in, 10);
    EXPECT_EQ(mcb.points[1].t[0], 50);
    EXPECT_EQ(mcb.points[1].t[1], 50);
    // The six items sit at t[0] to t[5], so the loop covers the four places after the two filled
    // ones.
    for (int k = 2; k < 6; ++k)
        EXPECT_FALSE(mcb.points[1].t[size_t(k)]);
    // A point keeps the number of the file line it was read from.
    EXPECT_EQ(mcb.points[1].line, 6);
    // An RCD keeps no points; a missing Typ is an overcurrent device.
    EXPECT_EQ(file.devices[1].description, QStringLiteral("Wyłącznik różnicowoprądowy 30 mA"));
    EXPECT_EQ(file.devices[1].type, 1);
    EXPECT_TRUE(file.devices[1].points.isEmpty());
    EXPECT_EQ(file.devices[2].type, 0);
    ASSERT_EQ(file.devices[2].points.size(), 1);
    for (const auto& t : file.devices[2].points[0].t)
        EXPECT_FALSE(t);
}

TEST(ProtectionDefinitions, Cp1250AndPointDecimalsAndExtraItems)
{
    const ProtectionDefinitionFile cp = ReadProtectionDefinitions(fixture("devices-cp1250.ini"));
    ASSERT_EQ(cp.devices.size(), 3);
    EXPECT_EQ(cp.devices[0].description, QStringLiteral("Ś301 C10"));
    EXPECT_EQ(cp.devices[1].description, QStringLiteral("Różnicówka żółta 100 mA"));

    // One line tries several rules at once. Both the space and the semicolon separate items, so
    // t[0] is 1.5, t[1] is 2 and t[5] is 6, while 7 and 8 have no place left and are dropped
    // without a problem. A Typ that is not a number reads as 0.
    const ProtectionDefinitionFile file
        = ReadProtectionDefinitions("[A]\r\nTyp=abc\r\n0.5=1.5 2;3;4;5;6;7;8\r\n");
    ASSERT_TRUE(file.problems.isEmpty()) << file.ProblemText().toStdString();
    ASSERT_EQ(file.devices.size(), 1);
    EXPECT_EQ(file.devices[0].type, 0);
    EXPECT_TRUE(file.devices[0].manufacturer.isEmpty());
    ASSERT_EQ(file.devices[0].points.size(), 1);
    EXPECT_EQ(file.devices[0].points[0].in, 0.5);
    EXPECT_EQ(file.devices[0].points[0].t[0], 1.5);
    EXPECT_EQ(file.devices[0].points[0].t[1], 2);
    EXPECT_EQ(file.devices[0].points[0].t[5], 6);
}

TEST(ProtectionDefinitions, ProblemsNameSectionAndLine)
{
    const ProtectionDefinitionFile file = ReadProtectionDefinitions(fixture("broken.ini"));
    // Two problems in different sections show that reading goes on after the first one, so the
    // user gets the whole list in one go.
    ASSERT_EQ(file.problems.size(), 2);
    EXPECT_EQ(file.problems[0].line, 7);
    EXPECT_EQ(file.problems[0].section, QStringLiteral("Zły B6"));
    EXPECT_EQ(file.problems[1].line, 9);
    EXPECT_EQ(file.problems[1].section, QStringLiteral("Dziwny"));
    EXPECT_TRUE(file.ProblemText().contains(QStringLiteral("Wiersz 7 [Zły B6]")));
}

class ProtectionImportTest : public DialectTest
{
protected:
    void SetUp() override
    {
        DialectTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before the database is opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        db = openDatabase();
        QString error;
        ASSERT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
        // Stored in lower case and without points, so the "S301 B16" of the files can match it
        // only when letter case is ignored, and points added to it by mistake would show up in
        // catalogue().
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral(
                "INSERT INTO protections (description, type, manufacturer) VALUES ('s301 b16', 0, 'ABB')"),
            {}, &error))
            << error.toStdString();
    }
    // Gives one line per device and point. The LEFT JOIN keeps devices without points as a single
    // line, and ordering by both ids makes whole lists comparable. The column "in" is quoted
    // because IN is an SQL keyword.
    QStringList catalogue()
    {
        QStringList rows;
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(
            QStringLiteral("SELECT p.description, p.type, p.manufacturer, i.\"in\", i.t_01, i.t_02, i.t_5 "
                           "FROM protections p "
                           "LEFT JOIN protections_ia i ON i.protection_id = p.id ORDER BY p.id, i.id")));
        while (q.next()) {
            QStringList values;
            // A null becomes "-", which keeps it apart from a zero or an empty text.
            for (int c = 0; c < 7; ++c)
                values << (q.isNull(c) ? QStringLiteral("-") : q.value(c).toString());
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    QSqlDatabase db;
};

TEST_P(ProtectionImportTest, AddsNewDevicesOnceInAnyLetterCase)
{
    const ProtectionImportResult first
        = ImportProtectionDefinitions(db, ReadProtectionDefinitions(fixture("devices-utf8.ini")));
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(first.skipped, 1); // "S301 B16" is there as "s301 b16"
    // The skipped device keeps its line of dashes, so its points from the file were not added
    // either. The last device does have a point row: its current is 25 and the times read here are
    // null.
    const QStringList expected {
        "s301 b16|0|ABB|-|-|-|-",
        "Wyłącznik różnicowoprądowy 30 mA|1|Legrand|-|-|-|-",
        "Bezpiecznik gG 25|0|Eti|25|-|-|-",
    };
    EXPECT_EQ(catalogue(), expected);

    const ProtectionImportResult second
        = ImportProtectionDefinitions(db, ReadProtectionDefinitions(fixture("devices-utf8.ini")));
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(catalogue(), expected);

    // None of the three descriptions in this file is in the catalogue yet. The line checked below
    // carries t_01, t_02 and t_5 of the 0.5 A point, so it also shows that the times land in their
    // own columns.
    const ProtectionImportResult cp
        = ImportProtectionDefinitions(db, ReadProtectionDefinitions(fixture("devices-cp1250.ini")));
    EXPECT_EQ(cp.added, 3);
    EXPECT_TRUE(catalogue().contains(QStringLiteral("Ś301 C10|0|ABB|0.5|2.5|2.5|1.9")));
}

TEST_P(ProtectionImportTest, BrokenFileChangesNothing)
{
    // Taken after SetUp, so it holds the one seeded device; an import that stored the good
    // sections first would make the lists differ.
    const QStringList before = catalogue();
    const ProtectionImportResult result
        = ImportProtectionDefinitions(db, ReadProtectionDefinitions(fixture("broken.ini")));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("Wiersz 7"))) << result.error.toStdString();
    EXPECT_EQ(catalogue(), before);
}

VORLIX_ON_BOTH_DIALECTS(ProtectionImportTest);

} // namespace
