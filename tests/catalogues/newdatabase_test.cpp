// A new database holds the definitions shipped with the program from its
// first opening, however it was made: by the program's "create" or by the
// schema script as the run script and a server administrator run it, on
// both dialects. Its first SWZ row with a shipped device is judged at once.

#include "catalogues/shippeddefinitions.h"
#include "databasetestsupport.h"
#include "moduletest.h"
#include "protocol/pdata.h"

#include <QFile>
#include <QProcess>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

QByteArray shipped(const QString& name)
{
    QFile file(ShippedUpdateFolder + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// What the shipped files offer, counted by the update files' own readers.
struct ShippedCounts {
    int templates = 0, devices = 0, points = 0, norms = 0, values = 0;
};

ShippedCounts shippedCounts()
{
    ShippedCounts c;
    c.templates = int(ReadTemplateCatalogue(shipped(QStringLiteral("lastver.ini"))).offered.size());
    for (const ProtectionManufacturer& m :
        ReadProtectionsUpdate(shipped(QStringLiteral("protections.xml"))).manufacturers)
        for (const ProtectionDefinition& d : m.devices) {
            ++c.devices;
            c.points += d.type == 0 ? int(d.points.size()) : 0;
        }
    for (const LightNormDefinition& n : ReadLightingUpdate(shipped(QStringLiteral("lighting.xml"))).norms) {
        ++c.norms;
        for (const LightGroupDefinition& g : n.groups)
            c.values += int(g.values.size());
    }
    return c;
}

class NewDatabaseTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The settings a new user starts with ("Tak" and "Nie" among them).
        settings.StorePath = m_dir.filePath(QStringLiteral("settings.ini"));
        settings.LoadFromRegistry();
    }

    // The module as the program makes it.
    std::unique_ptr<TDataProt> programModule()
    {
        auto module = makeModule();
        InstallShippedDefinitions(*module);
        return module;
    }

    // The schema script from the source tree, run by the database's own client.
    void runScript(const TestDatabase& where)
    {
        QProcess client;
        if (dialect() == Dialect::File) {
            client.setStandardInputFile(QStringLiteral(VORLIX_SCHEMA_DIR "/newdatabase-sqlite.sql"));
            client.start(QStringLiteral("sqlite3"), { where.file });
        } else {
            client.start(QStringLiteral("psql"),
                { QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                    QStringLiteral("-h"), where.host, QStringLiteral("-U"), where.user, QStringLiteral("-d"),
                    where.database, QStringLiteral("-f"),
                    QStringLiteral(VORLIX_SCHEMA_DIR "/newdatabase-pgsql.sql") });
        }
        ASSERT_TRUE(client.waitForFinished(60000)) << client.errorString().toStdString();
        ASSERT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    }

    QStringList counts(const QSqlDatabase& db)
    {
        QStringList out;
        for (const char* table : { "notes", "protections", "protections_ia", "osw_norms", "osw_values" })
            out << one(db, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
        return out;
    }

    // A new SWZ protocol's first row with a shipped B16 device and a low loop impedance.
    QString firstSwzVerdict(TDataProt& module)
    {
        // As from the protocol list's "Nowy protokół".
        module.RefreshProtocolList(QString(), false, false, true);
        const int protId = module.AddNewProtocol(4, -1, -1, QDateTime::currentDateTime(), -1, -1);
        if (protId <= 0)
            return QStringLiteral("<no protocol>");
        TPData data(module, settings);
        data.ProtId = protId;
        if (!data.OpenProtocol(true))
            return QStringLiteral("<not opened: %1>").arg(data.LastError());
        const int root = data.AddStructNode(QStringLiteral("Wyniki pomiarów"), 1000, -1, -1, 0, 0, 0);
        if (root <= 0 || data.AddStructNode(QStringLiteral("0"), 4, root, 1000, 0, 0, 0) <= 0)
            return QStringLiteral("<no table: %1>").arg(data.LastError());
        DataSet& rows = *data.m_values_client;
        data.QuietMode = true;
        if (!rows.Append())
            return QStringLiteral("<no row>");
        rows.FieldByName(QStringLiteral("string1")).SetValue(QStringLiteral("Wyłącznik nadprądowy B"));
        rows.FieldByName(QStringLiteral("value1")).SetValue(16);
        rows.FieldByName(QStringLiteral("value3")).SetValue(0.5);
        data.CalculateMeasLine();
        EXPECT_TRUE(rows.Post());
        return rows.FieldByName(QStringLiteral("result")).AsString();
    }
};

TEST_P(NewDatabaseTest, HoldsTheShippedDefinitionsHoweverItWasMade)
{
    const ShippedCounts shippedSet = shippedCounts();
    ASSERT_GT(shippedSet.devices, 0);
    ASSERT_GT(shippedSet.norms, 0);
    const QStringList expected { QString::number(shippedSet.templates), QString::number(shippedSet.devices),
        QString::number(shippedSet.points), QString::number(shippedSet.norms),
        QString::number(shippedSet.values) };

    for (const bool byProgram : { true, false }) {
        SCOPED_TRACE(byProgram ? "made by the program" : "made by the schema script");
        ScriptedPrompt prompt;
        auto module = programModule();
        TestDatabase where = freshDatabase();
        if (byProgram) {
            const QString catalog = where.database + QStringLiteral("_nowa");
            dialog->steps.push_back([&](const DBOpenChoice& shown) {
                DBOpenChoice c = shown;
                c.result = DBOpenChoice::Create;
                c.connectionType = connectionType();
                c.server = where.host;
                c.catalog = catalog;
                c.user = where.user;
                return c;
            });
            if (dialect() == Dialect::File)
                prompt.expectInput(where.file);
            else
                where.database = catalog;
            ASSERT_EQ(module->ConnectDatabase(false), 1);
        } else {
            runScript(where);
            storeConnection(where);
            ASSERT_EQ(module->ConnectDatabase(true), 1);
        }
        EXPECT_TRUE(prompt.allConsumed());
        const QSqlDatabase db = module->Connection();
        EXPECT_EQ(counts(db), expected);
        EXPECT_EQ(
            one(db, QStringLiteral("SELECT count(*) FROM settings WHERE param_name = 'ShippedDefinitions'")),
            QStringLiteral("0"));
        EXPECT_EQ(one(db, QStringLiteral("SELECT firstline FROM notes WHERE notes_number = 102")),
            QStringLiteral("Orzeczenie"));
        EXPECT_EQ(firstSwzVerdict(*module), QStringLiteral("Tak"));

        // Opened again (or by a second copy) nothing is added twice, and what the user removed stays removed.
        ASSERT_TRUE(ExecSql(db, QStringLiteral("DELETE FROM notes WHERE notes_number = 104")));
        module.reset();
        auto again = programModule();
        storeConnection(where);
        ASSERT_EQ(again->ConnectDatabase(true), 1);
        QStringList after = expected;
        after[0] = QString::number(shippedSet.templates - 1);
        EXPECT_EQ(counts(again->Connection()), after);
    }
}

// A database of an older version asked for nothing: it is left as its user keeps it.
TEST_P(NewDatabaseTest, ADatabaseThatDoesNotAskIsLeftAsItIs)
{
    ScriptedPrompt prompt;
    const TestDatabase where = databaseAt743();
    {
        QSqlDatabase db = openDatabase(where);
        ASSERT_TRUE(
            ExecSql(db, QStringLiteral("DELETE FROM settings WHERE param_name = 'ShippedDefinitions'")));
        db.close();
    }
    auto module = programModule();
    storeConnection(where);
    ASSERT_EQ(module->ConnectDatabase(true), 1);
    EXPECT_EQ(counts(module->Connection()), QStringList({ "0", "0", "0", "0", "0" }));
}

VORLIX_ON_BOTH_DIALECTS(NewDatabaseTest);

} // namespace
