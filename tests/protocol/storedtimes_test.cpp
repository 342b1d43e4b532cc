// A protocol's times and numbers arrive whole: dated in the hours Poland and
// New York skip or repeat when they change to and from summer time, and on
// days far from now, it keeps its times when it is opened, edited and saved
// and when it goes through the exchange file into a new database, in either
// zone; the extreme doubles come back bit for bit. Compared with what the
// database keeps.

#include "protocol/xmlimport.h"
#include "protocoltest.h"
#include "testzone.h"

#include <QFile>

#include <gtest/gtest.h>

#include <bit>
#include <limits>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QString PrintDate = QStringLiteral("2026-03-29 02:30:00"); // the spring gap in Poland
const QString MeasDate = QStringLiteral("2026-03-08 02:30:00"); // and in New York
const QString NextDate = QStringLiteral("2026-10-25 02:30:00"); // the autumn overlap in Poland
const QString NextDateRow = QStringLiteral("2026-11-01 01:30:00"); // and in New York

class StoredTimesTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sql(QStringLiteral(
                "UPDATE prot SET print_date = :pd, meas_date = :md, next_date = :nd WHERE id = :p"),
            { { "pd", PrintDate }, { "md", MeasDate }, { "nd", NextDate }, { "p", protId } });
        sql(QStringLiteral("UPDATE p_nextdates SET next_date = :d WHERE p_id = :p"),
            { { "d", NextDateRow }, { "p", protId } });
        for (const char* day : { "1900-01-01 00:00:00", "2099-12-31 23:59:59" })
            sql(QStringLiteral(
                    "INSERT INTO p_nextdates (p_id, sort, description, next_date, noprint, noalarm) "
                    "VALUES (:p, 2, 'Pomiary', :d, 0, 1)"),
                { { "p", protId }, { "d", QString::fromLatin1(day) } });
    }

    // The protocol's times as the database keeps them: the header's, then its next dates by id.
    static QStringList storedTimes(const QSqlDatabase& db, int protocol)
    {
        QStringList times;
        for (const char* select :
            { "SELECT CAST(print_date AS TEXT), CAST(meas_date AS TEXT), CAST(next_date AS TEXT) FROM prot "
              "WHERE id = ?",
                "SELECT CAST(next_date AS TEXT) FROM p_nextdates WHERE p_id = ? ORDER BY id" }) {
            QSqlQuery q(db);
            q.prepare(QLatin1String(select));
            q.addBindValue(protocol);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    times << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        }
        return times;
    }

    // A new, empty database of the test's dialect with a module of its own.
    std::unique_ptr<TDataProt> newDatabase()
    {
        const TestDatabase other = freshDatabase();
        {
            QSqlDatabase db = openDatabase(other);
            QString error;
            Transaction transaction(db);
            EXPECT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
            EXPECT_TRUE(transaction.Commit());
        }
        auto m = std::make_unique<TDataProt>(settings);
        const bool server = dialect() == Dialect::Server;
        EXPECT_TRUE(m->OpenConnection(
            server ? 1 : 0, server ? other.host : other.file, other.database, other.user, {}));
        EXPECT_TRUE(m->StartSession());
        EXPECT_TRUE(m->LoadTableTitles());
        return m;
    }

    QString exportProtocol()
    {
        const QString path = m_dir.filePath(QStringLiteral("eksport.xml"));
        auto data = openProtocol();
        EXPECT_TRUE(data->ExportToXml(path)) << data->LastError().toStdString();
        return path;
    }

    // The file's one protocol imported into a new database; its id there.
    int importInto(TDataProt& target, const QString& path)
    {
        QString error;
        const int id = ImportProtocolXml(target, settings, path, &error);
        EXPECT_GT(id, 0) << error.toStdString();
        return id;
    }
};

TEST_P(StoredTimesTest, OpeningEditingAndSavingKeepsEveryTime)
{
    const QStringList stored = storedTimes(module->Connection(), protId);
    ASSERT_EQ(stored,
        QStringList({ PrintDate, MeasDate, NextDate, NextDateRow, QStringLiteral("1900-01-01 00:00:00"),
            QStringLiteral("2099-12-31 23:59:59") }));
    for (const char* tz : SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        // As loaded, and written back unchanged when something else is saved.
        {
            auto data = openProtocol();
            EXPECT_EQ(data->prot_client->FieldByName(QStringLiteral("print_date")).AsString(), PrintDate);
            EXPECT_EQ(data->prot_client->FieldByName(QStringLiteral("meas_date")).AsDateTime().time(),
                QTime(2, 30));
            ASSERT_TRUE(data->BeginProtocolEdit());
            data->prot_client->FieldByName(QStringLiteral("notes")).SetValue(QString::fromLatin1(tz));
            ASSERT_TRUE(data->SaveProtocol());
        }
        EXPECT_EQ(storedTimes(module->Connection(), protId), stored);
    }
    // Times set in the gap and the overlap, on rows written one by one and
    // (the next dates, on the server) as one statement for all rows.
    {
        const ScopedZone zone("Europe/Warsaw");
        auto data = openProtocol();
        ASSERT_TRUE(data->BeginProtocolEdit());
        data->prot_client->FieldByName(QStringLiteral("print_date"))
            .SetValue(QStringLiteral("2027-03-28 02:15:00"));
        DataSet& dates = *data->p_nextdates_client;
        const QStringList given = { QStringLiteral("2027-03-28 02:00:00"),
            QStringLiteral("2027-10-31 02:59:59"), QStringLiteral("2027-03-14 02:30:00") };
        int n = 0;
        for (dates.First(); !dates.Eof(); dates.Next()) {
            ASSERT_TRUE(dates.Edit());
            dates.FieldByName(QStringLiteral("next_date")).SetValue(given.at(n++));
            ASSERT_TRUE(dates.Post());
        }
        ASSERT_TRUE(dates.Append());
        dates.FieldByName(QStringLiteral("next_date"))
            .SetValue(QDateTime(QDate(2027, 3, 28), QTime(2, 45), Qt::UTC));
        ASSERT_TRUE(dates.Post());
        ASSERT_TRUE(data->SaveProtocol());
        EXPECT_EQ(storedTimes(module->Connection(), protId),
            QStringList({ QStringLiteral("2027-03-28 02:15:00"), MeasDate, NextDate }) + given
                + QStringList { QStringLiteral("2027-03-28 02:45:00") });
    }
}

TEST_P(StoredTimesTest, TheExchangeFileCarriesEveryTimeIntoANewDatabase)
{
    const QStringList stored = storedTimes(module->Connection(), protId);
    for (const char* tz : SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        const QString path = exportProtocol();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        for (const char* element :
            { "<print_date>29.03.2026 02:30:00</print_date>", "<meas_date>08.03.2026 02:30:00</meas_date>",
                "<next_date>25.10.2026 02:30:00</next_date>", "<next_date>01.11.2026 01:30:00</next_date>",
                "<next_date>01.01.1900</next_date>", "<next_date>31.12.2099 23:59:59</next_date>" })
            EXPECT_TRUE(written.contains(element)) << element;
        auto target = newDatabase();
        const int id = importInto(*target, path);
        EXPECT_EQ(storedTimes(target->Connection(), id), stored);
    }
}

TEST_P(StoredTimesTest, TheExchangeFileCarriesTheExtremeDoublesBitForBit)
{
    const double values[] = { std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), -0.0, 0.0, 1E-9,
        1.5E308, 1.0 / 3, 0.1 + 0.2, -2.5E-300, 1E101 };
    QStringList sets;
    QVariantMap params { { "p", protId } };
    for (int i = 0; i < int(std::size(values)); ++i) {
        sets << QStringLiteral("value%1 = :v%1").arg(i + 1);
        params.insert(QStringLiteral("v%1").arg(i + 1), values[i]);
    }
    // A kind without rules, whose import computes nothing from these values.
    sql(QStringLiteral("UPDATE m_values SET type_id = 13, %1 WHERE p_id = :p AND lp = 10000 AND type_id = 4")
            .arg(sets.join(QStringLiteral(", "))),
        params);
    auto bits = [&](const QSqlDatabase& db, int protocol) {
        QList<quint64> read;
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT value1, value2, value3, value4, value5, value6, value7, value8, "
                                 "value9, value10, value11, "
                                 "value12 FROM m_values WHERE p_id = ? AND type_id = 13 AND lp = 10000"));
        q.addBindValue(protocol);
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        for (int i = 0; i < int(std::size(values)); ++i)
            read << std::bit_cast<quint64>(q.value(i).toDouble());
        return read;
    };
    // As the database keeps them: a file's DOUBLE column keeps -0 as 0 (its
    // REAL affinity stores a whole number as an integer), the server -0.
    const bool file = dialect() == Dialect::File;
    QList<quint64> expected;
    for (const double v : values)
        expected << std::bit_cast<quint64>(file && v == 0 ? 0.0 : v);
    ASSERT_EQ(bits(module->Connection(), protId), expected);

    const QString path = exportProtocol();
    QFile exported(path);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray written = exported.readAll();
    for (const char* element : { "<value1>1,7976931348623157E308</value1>",
             "<value3>2,2250738585072014E-308</value3>", "<value4>5E-324</value4>",
             file ? "<value5>0</value5>" : "<value5>-0</value5>", "<value9>0,3333333333333333</value9>" })
        EXPECT_TRUE(written.contains(element)) << element;
    auto target = newDatabase();
    const int id = importInto(*target, path);
    EXPECT_EQ(bits(target->Connection(), id), expected);
}

VORLIX_ON_BOTH_DIALECTS(StoredTimesTest);

} // namespace
