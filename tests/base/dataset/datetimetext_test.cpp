// A stored date and time is a wall-clock value: every text of the stored
// form reads back as the date and time it names and is written back as the
// same text, in every zone, in the hours a zone skips or repeats when it
// changes to and from summer time; texts of other forms as their rules say.

#include "base/dataset/field.h"
#include "base/dataset/sqldataset.h"
#include "base/dataset/sqlexec.h"
#include "testzone.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace vorlix;
using vorlix::test::ScopedZone;

namespace
{

// The date and time a value names, "invalid" for none.
std::string described(const QDateTime& dt)
{
    if (!dt.isValid())
        return "invalid";
    return (dt.date().toString(Qt::ISODate) + QLatin1Char(' ') + dt.time().toString(Qt::ISODateWithMs))
        .toStdString();
}

const std::optional<QByteArray> Zones[] = {
    std::nullopt, // the machine's /etc/localtime
    "",
    "UTC",
    "Europe/Warsaw",
    ":Europe/Warsaw",
    "CET-1CEST,M3.5.0,M10.5.0/3", // the same rule, written out
    "America/New_York",
    "America/Sao_Paulo", // changes at midnight
    "Australia/Lord_Howe", // half an hour
    "Europe/Dublin", // winter is its summer time
    "Europe/Moscow", // changed its offset without summer time
    "Pacific/Apia", // skipped a whole day
    "Asia/Kathmandu",
};

// Texts of the stored form that name a date and time: each is read as it
// is written, whatever the zone makes of that local time.
const char* const StoredTexts[] = {
    "2015-01-02 00:00:00",
    "2024-03-01 08:30:00",
    "2016-02-29 12:00:00",
    // into and out of summer time in Europe
    "2015-03-29 01:59:59",
    "2015-03-29 02:00:00",
    "2015-03-29 02:30:00",
    "2015-03-29 02:59:59",
    "2015-03-29 03:00:00",
    "2026-03-29 02:30:00",
    "2015-10-25 01:30:00",
    "2015-10-25 01:59:59",
    "2015-10-25 02:00:00",
    "2015-10-25 02:30:00",
    "2015-10-25 02:59:59",
    "2015-10-25 03:00:00",
    // America, Brazil, Lord Howe, Moscow, Samoa
    "2015-03-08 02:30:00",
    "2026-03-08 02:30:00",
    "2015-11-01 00:59:59",
    "2015-11-01 01:30:00",
    "2015-11-01 02:00:00",
    "2015-10-18 00:00:00",
    "2015-10-18 00:30:00",
    "2016-02-20 23:30:00",
    "2015-10-04 02:15:00",
    "2015-04-05 01:45:00",
    "2011-03-27 02:30:00",
    "2014-10-26 01:30:00",
    "2011-12-29 23:59:59",
    "2011-12-30 12:00:00",
    "2011-12-31 00:00:00",
    // far from now
    "0001-01-01 00:00:00",
    "1582-10-10 12:00:00",
    "1900-01-01 00:00:00",
    "1916-04-30 23:30:00",
    "1969-12-31 23:59:59",
    "1970-01-01 00:00:00",
    "2038-01-19 03:14:07",
    "2038-01-19 03:14:08",
    "2099-12-31 23:59:59",
    "2100-03-28 02:30:00",
    "9999-12-31 23:59:59",
};

// Texts of other forms, and what they read as.
const std::pair<const char*, const char*> OtherTexts[] = {
    // no such date or time
    { "2015-02-29 00:00:00", "invalid" },
    { "2015-13-01 00:00:00", "invalid" },
    { "2015-00-10 00:00:00", "invalid" },
    { "0000-01-01 00:00:00", "invalid" },
    { "2015-01-01 23:60:00", "invalid" },
    { "2015-01-01 23:59:60", "invalid" },
    // ISO 8601: a zone the text names is not applied
    { "2015-01-01T10:00:00", "2015-01-01 10:00:00.000" },
    { "2015-03-29T02:30:00.000", "2015-03-29 02:30:00.000" },
    { "2015-01-01 10:00:00.123", "2015-01-01 10:00:00.123" },
    { "2015-01-01 10:00:00Z", "2015-01-01 10:00:00.000" },
    { "2015-01-01T10:00:00.000Z", "2015-01-01 10:00:00.000" },
    { "2015-01-01 10:00:00+02:00", "2015-01-01 10:00:00.000" },
    { "2015-01-01 10:00:00-0500", "2015-01-01 10:00:00.000" },
    { "2015-01-01 10:00", "2015-01-01 10:00:00.000" },
    { "2015-01-01", "2015-01-01 00:00:00.000" },
    { "2015-01-01 24:00:00", "2015-01-02 00:00:00.000" },
    { "2015-03-29", "2015-03-29 00:00:00.000" },
    // none of them
    { "2015-1-1 10:00:00", "invalid" },
    { " 2015-01-01 10:00:0", "invalid" },
    { "2015/01/01 10:00:00", "invalid" },
    { "2015-01-01 10", "invalid" },
    { "2015-01-01 10:00:00 Uhr", "invalid" },
    { "", "invalid" },
    { "abc", "invalid" },
};

TEST(DateTimeText, EveryTextReadsAsTheDateAndTimeItNamesInEveryZone)
{
    for (const auto& tz : Zones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz ? "TZ=" + tz->toStdString() : std::string("TZ unset"));
        DateTimeTexts reader;
        const QByteArray none;
        for (const char* text : StoredTexts) {
            SCOPED_TRACE(text);
            const QString value = QString::fromLatin1(text);
            const std::string expected = std::string(text) + ".000";
            EXPECT_EQ(described(DateTimeFromText(value)), expected);
            EXPECT_EQ(DateTimeText(DateTimeFromText(value)), value);
            // The second time from what the reader kept, and from the bytes a file holds.
            EXPECT_EQ(described(reader.Read(value)), expected);
            EXPECT_EQ(described(reader.Read(value)), expected);
            EXPECT_EQ(described(reader.Read(QByteArrayView(text)).value_or(QDateTime())), expected);
            EXPECT_EQ(described(reader.ReadPlain(QByteArrayView(text)).value_or(QDateTime())), expected);
        }
        for (const auto& [text, expected] : OtherTexts) {
            SCOPED_TRACE(text);
            const QString value = QString::fromUtf8(text);
            EXPECT_EQ(described(DateTimeFromText(value)), expected);
            EXPECT_EQ(described(reader.Read(value)), expected);
            EXPECT_EQ(described(reader.Read(value)), expected);
        }
    }
}

TEST(DateTimeText, AValueOfAnyKindIsStoredAsTheDateAndTimeItShows)
{
    for (const char* tz : vorlix::test::SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        DataSet ds;
        Field& when = ds.AddField(QStringLiteral("when"), FieldType::DateTime);
        ds.CreateDataSet();
        ASSERT_TRUE(ds.Append());
        const QDate autumn(2026, 10, 25);
        const QDateTime local(autumn, QTime(2, 30));
        const QDateTime given[]
            = { local, local.toUTC(), QDateTime(autumn, QTime(2, 30), Qt::OffsetFromUTC, 3600) };
        for (const QDateTime& value : given) {
            when.SetValue(value);
            EXPECT_EQ(when.AsString(), value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        when.SetValue(QDate(2026, 3, 29));
        EXPECT_EQ(when.AsString(), QStringLiteral("2026-03-29 00:00:00"));
        when.SetValue(QStringLiteral("2026-03-29 02:30:00"));
        EXPECT_EQ(when.AsString(), QStringLiteral("2026-03-29 02:30:00"));
        EXPECT_EQ(when.AsDateTime().time(), QTime(2, 30));
        // Days and months counted on as on a calendar, the time of day kept.
        EXPECT_EQ(DateTimeText(when.AsDateTime().addDays(-1)), QStringLiteral("2026-03-28 02:30:00"));
        EXPECT_EQ(DateTimeText(when.AsDateTime().addMonths(12)), QStringLiteral("2027-03-29 02:30:00"));
        EXPECT_TRUE(ds.Post());
    }
}

TEST(DateTimeText, ServerTimestampsReadAsWrittenAndMomentsAsTheirLocalTime)
{
    for (const auto& tz : Zones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz ? "TZ=" + tz->toStdString() : std::string("TZ unset"));
        DateTimeTexts dates;
        auto read = [&dates](const char* text) {
            const std::string once = described(DateTimeFromServerText(text));
            EXPECT_EQ(described(DateTimeFromServerText(text, &dates)), once);
            EXPECT_EQ(described(DateTimeFromServerText(text, &dates)), once);
            return once;
        };
        for (const char* text : StoredTexts) {
            SCOPED_TRACE(text);
            EXPECT_EQ(read(text), std::string(text) + ".000");
        }
        EXPECT_EQ(read("2015-01-02 10:00:00.5"), "2015-01-02 10:00:00.500");
        EXPECT_EQ(read("2015-10-25 02:30:00.123456"), "2015-10-25 02:30:00.123");
        EXPECT_EQ(read("2015-02-29 00:00:00"), "invalid");
        // A timestamp with time zone names a moment: the local time of it.
        for (const char* moment : { "2015-01-02 00:00:00+01", "2015-03-29 02:30:00+02",
                 "2015-10-25 02:30:00-04", "2015-01-02 10:00:00.25+05:30" }) {
            SCOPED_TRACE(moment);
            QString iso = QString::fromLatin1(moment);
            if (iso[iso.size() - 3] == QLatin1Char('+') || iso[iso.size() - 3] == QLatin1Char('-'))
                iso += QLatin1String(":00");
            const QDateTime local = QDateTime::fromString(iso, Qt::ISODate).toLocalTime();
            ASSERT_TRUE(local.isValid());
            EXPECT_EQ(read(moment), described(QDateTime(local.date(), local.time(), Qt::UTC)));
        }
    }
}

TEST(DateTimeText, ADatasetLoadsStoredDatesAsWritten)
{
    for (const char* tz : vorlix::test::SummerTimeZones) {
        const ScopedZone zone(tz);
        SCOPED_TRACE(tz);
        const QString connection = QStringLiteral("datetimetext");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE dates (id INTEGER PRIMARY KEY, made DATETIME)")));
            q.prepare(QStringLiteral("INSERT INTO dates (made) VALUES (?)"));
            // Each twice, as a list's dates repeat.
            for (int pass = 0; pass < 2; ++pass)
                for (const char* text : StoredTexts) {
                    q.addBindValue(QString::fromLatin1(text));
                    ASSERT_TRUE(q.exec());
                }
            for (const bool direct : { true, false }) {
                SqlDataSet::SetFileReadsDirect(direct);
                SqlDataSet ds(db, QStringLiteral("SELECT made FROM dates ORDER BY id"));
                ASSERT_TRUE(ds.Open()) << ds.LastError().toStdString();
                ASSERT_EQ(ds.RecordCount(), 2 * int(std::size(StoredTexts)));
                for (ds.First(); !ds.Eof(); ds.Next()) {
                    const char* text = StoredTexts[size_t(ds.RecNo() - 1) % std::size(StoredTexts)];
                    EXPECT_EQ(ds.FieldByName(QStringLiteral("made")).AsString().toStdString(), text);
                }
            }
            SqlDataSet::SetFileReadsDirect(true);
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

} // namespace
