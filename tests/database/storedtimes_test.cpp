// A stored time is the wall-clock value it was written as. A protocol dated
// in the hours that Poland and New York skip or repeat when they change to
// and from summer time, and on days far from now, keeps its times in the
// protocol list, in a copy, and when it is imported from a database of the
// other dialect, whatever the local zone: compared with the stored text.

#include "base/dataset/datasetmodel.h"
#include "database/bckdataprot.h"
#include "database/sourceimport.h"
#include "protocoltestsupport.h"
#include "sourcetestsupport.h"
#include "testzone.h"

namespace
{

using namespace vorlix;
using namespace vorlix::test;

// In the spring gap of Poland and of New York, in the autumn overlap of
// each, and far from now.
const QString PrintDate = QStringLiteral("2026-03-29 02:30:00");
const QString MeasDate = QStringLiteral("2026-03-08 02:30:00");
const QString NextDate = QStringLiteral("2026-10-25 02:30:00");
const QStringList NextDateRows = { QStringLiteral("2026-11-01 01:30:00"),
    QStringLiteral("1900-01-01 00:00:00"), QStringLiteral("2099-12-31 23:59:59") };

// The protocol's times as the database keeps them, header first.
QStringList storedTimes(const QSqlDatabase& db, int protocol)
{
    QStringList times;
    QSqlQuery q(db);
    const QString header = QStringLiteral("SELECT CAST(print_date AS TEXT), CAST(meas_date AS TEXT), "
                                          "CAST(next_date AS TEXT) FROM prot WHERE id = ?");
    q.prepare(header);
    q.addBindValue(protocol);
    if (q.exec() && q.next())
        times << q.value(0).toString() << q.value(1).toString() << q.value(2).toString();
    q.prepare(QStringLiteral("SELECT CAST(next_date AS TEXT) FROM p_nextdates WHERE p_id = ? ORDER BY id"));
    q.addBindValue(protocol);
    if (q.exec())
        while (q.next())
            times << q.value(0).toString();
    return times;
}

const QStringList AllTimes = QStringList { PrintDate, MeasDate, NextDate } + NextDateRows;

// Writes the dated protocol with a connection's own statements; its id.
int addDatedProtocol(const QSqlDatabase& db)
{
    QString error;
    const auto id = SelectValue(db,
        QStringLiteral(
            "INSERT INTO prot (number_text, print_date, meas_date, next_date, number_sort, "
            "customer_firm, object_description, nonoparse, printed, deleted) VALUES ('3', :pd, :md, :nd, 3, "
            "'Zakład', 'Hala', 0, 0, 0) RETURNING id"),
        { { QStringLiteral("pd"), PrintDate }, { QStringLiteral("md"), MeasDate },
            { QStringLiteral("nd"), NextDate } },
        &error);
    EXPECT_TRUE(id) << error.toStdString();
    if (!id)
        return -1;
    for (const QString& next : NextDateRows)
        EXPECT_TRUE(ExecSql(db,
            QStringLiteral("INSERT INTO p_nextdates (p_id, description, next_date, noalarm) VALUES (:p, "
                           "'Nie później niż', :d, 0)"),
            { { QStringLiteral("p"), *id }, { QStringLiteral("d"), next } }, &error))
            << error.toStdString();
    return id->toInt();
}

class StoredTimesTest : public ProtocolTest
{
};

TEST_P(StoredTimesTest, TheListShowsTheTimesAsStored)
{
    const int id = addDatedProtocol(db);
    ASSERT_EQ(storedTimes(db, id), AllTimes);
    for (const char* tz : SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        module->RefreshProtocolList(QString(), false, false, true);
        SqlDataSet& list = *module->protlist_sql;
        ASSERT_TRUE(list.Locate(QStringLiteral("id"), id));
        EXPECT_EQ(list.FieldByName(QStringLiteral("print_date")).AsString(), PrintDate);
        EXPECT_EQ(list.FieldByName(QStringLiteral("number_calc")).AsString(), QStringLiteral("3/2026"));
        DataSetModel model(&list);
        model.setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        model.setColumns({ QStringLiteral("print_date") });
        EXPECT_EQ(model.index(list.RecNo() - 1, 0).data().toString(), QStringLiteral("29.03.2026 02:30"));
        // Days far from now show as stored.
        for (const auto& [stored, shown] : { std::pair { "1900-01-01 00:00:00", "1.01.1900" },
                 std::pair { "2099-12-31 23:59:59", "31.12.2099 23:59" } }) {
            exec(QStringLiteral("UPDATE prot SET print_date = :d WHERE id = :p"),
                { { QStringLiteral("d"), QString::fromLatin1(stored) }, { QStringLiteral("p"), id } });
            module->RefreshProtocolList(QString(), false, false, true);
            ASSERT_TRUE(list.Locate(QStringLiteral("id"), id));
            EXPECT_EQ(list.FieldByName(QStringLiteral("print_date")).AsString(), QString::fromLatin1(stored));
            EXPECT_EQ(model.index(list.RecNo() - 1, 0).data().toString(), QString::fromLatin1(shown));
        }
        exec(QStringLiteral("UPDATE prot SET print_date = :d WHERE id = :p"),
            { { QStringLiteral("d"), PrintDate }, { QStringLiteral("p"), id } });
    }
}

TEST_P(StoredTimesTest, ACopyKeepsTheTimesAndMovesTheNextDatesByWholeDays)
{
    const int id = addDatedProtocol(db);
    for (const char* tz : SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        // A week after the print date.
        const int copy = module->CopyProtocol(id, QDate(2026, 4, 5));
        ASSERT_GT(copy, 0);
        EXPECT_EQ(storedTimes(db, copy),
            QStringList({ QStringLiteral("2026-04-05 00:00:00"), QStringLiteral("2026-04-05 00:00:00"),
                NextDate, QStringLiteral("2026-11-08 01:30:00"), QStringLiteral("1900-01-08 00:00:00"),
                QStringLiteral("2100-01-07 23:59:59") }));
        EXPECT_EQ(storedTimes(db, id), AllTimes);
    }
}

TEST_P(StoredTimesTest, AnImportFromADatabaseOfTheOtherDialectKeepsTheTimes)
{
    // The source is of the other dialect: a file into the server, a server database into the file.
    QTemporaryDir folder;
    const bool fromServer = dialect() == Dialect::File;
    const QString where = fromServer ? SeedSourceServer(true)
                                     : SeedSourceFile(folder.filePath(QStringLiteral("zrodlo.mdb")), true);
    ASSERT_FALSE(where.isEmpty());
    int sourceId = -1;
    {
        QSqlDatabase s;
        if (fromServer) {
            s = PgServer::instance()->connection(where, QStringLiteral("dated"));
        } else {
            s = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dated"));
            s.setDatabaseName(where);
        }
        ASSERT_TRUE(s.open());
        sourceId = addDatedProtocol(s);
        EXPECT_EQ(storedTimes(s, sourceId), AllTimes);
        s.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dated"));
    ASSERT_GT(sourceId, 0);

    TbckDataProt source(settings);
    PgServer* server = PgServer::instance();
    ASSERT_TRUE(fromServer
            ? server && source.OpenSourceServer(server->host(), where, server->user(), QString())
            : source.OpenSourceDatabase(where));
    for (const char* tz : SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        SourceImport import(*module, source);
        const int id = import.ImportProtocol(sourceId, 0, 0);
        ASSERT_GT(id, 0) << import.LastError().toStdString();
        EXPECT_EQ(storedTimes(db, id), AllTimes);
    }
}

VORLIX_ON_BOTH_DIALECTS(StoredTimesTest);

} // namespace
