// Dates stored as text read back as the local times Qt's parser makes of
// them, in every zone, across its changes to and from summer time, and for
// texts of other forms.

#include "base/dataset/field.h"
#include "base/dataset/sqldataset.h"
#include "base/dataset/sqlexec.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

using namespace vorlix;

namespace
{

// What the parser gives: the stored form, else ISO 8601, else a date alone.
QDateTime parsed(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

// Everything a value tells about itself.
std::string described(const QDateTime& dt)
{
    QString text = dt.date().toString(Qt::ISODate) + QLatin1Char(' ') + dt.time().toString(Qt::ISODateWithMs);
    text += QStringLiteral(" spec %1").arg(int(dt.timeSpec()));
    if (dt.isValid())
        text += QStringLiteral(" utc %1 offset %2 dst %3")
                    .arg(dt.toMSecsSinceEpoch())
                    .arg(dt.offsetFromUtc())
                    .arg(dt.isDaylightTime());
    else
        text += QStringLiteral(" invalid");
    return text.toStdString();
}

// Sets TZ (nullopt: unset) for the scope, as the C library and Qt see it.
class Zone
{
public:
    explicit Zone(std::optional<QByteArray> tz)
        : m_before(qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt)
    {
        set(tz);
    }
    ~Zone() { set(m_before); }

private:
    static void set(const std::optional<QByteArray>& tz)
    {
        if (tz)
            qputenv("TZ", *tz);
        else
            qunsetenv("TZ");
        tzset();
    }
    std::optional<QByteArray> m_before;
};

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

const char* const Texts[] = {
    "2015-01-02 00:00:00",
    "2024-03-01 08:30:00",
    "2016-02-29 12:00:00",
    // into and out of summer time in Europe
    "2015-03-29 01:59:59",
    "2015-03-29 02:00:00",
    "2015-03-29 02:30:00",
    "2015-03-29 02:59:59",
    "2015-03-29 03:00:00",
    "2015-10-25 01:30:00",
    "2015-10-25 01:59:59",
    "2015-10-25 02:00:00",
    "2015-10-25 02:30:00",
    "2015-10-25 02:59:59",
    "2015-10-25 03:00:00",
    // America, Brazil, Lord Howe, Moscow, Samoa
    "2015-03-08 02:30:00",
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
    "2100-03-28 02:30:00",
    "9999-12-31 23:59:59",
    // not a date and time of the stored form
    "2015-02-29 00:00:00",
    "2015-13-01 00:00:00",
    "2015-00-10 00:00:00",
    "0000-01-01 00:00:00",
    "2015-01-01 24:00:00",
    "2015-01-01 23:60:00",
    "2015-01-01 23:59:60",
    "2015-01-01T10:00:00",
    "2015-01-01T10:00:00.000",
    "2015-01-01 10:00:00.123",
    "2015-01-01 10:00:00Z",
    "2015-01-01 10:00:00+02:00",
    "2015-01-01 10:00",
    "2015-01-01",
    "2015-1-1 10:00:00",
    " 2015-01-01 10:00:0",
    "2015/01/01 10:00:00",
    "+015-01-01 10:00:00",
    "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x91\xef\xbc\x95-01-01 10:00:00", // full-width digits
    "",
    "abc",
};

TEST(DateTimeText, StoredTextsReadAsTheParserReadsThemInEveryZone)
{
    for (const auto& tz : Zones) {
        const Zone zone(tz);
        SCOPED_TRACE(tz ? "TZ=" + tz->toStdString() : std::string("TZ unset"));
        DateTimeTexts reader;
        for (const char* text : Texts) {
            const QString value = QString::fromUtf8(text);
            SCOPED_TRACE(text);
            const std::string expected = described(parsed(value));
            EXPECT_EQ(described(DateTimeFromText(value)), expected);
            // The second time from what the reader kept.
            EXPECT_EQ(described(reader.Read(value)), expected);
            EXPECT_EQ(described(reader.Read(value)), expected);
        }
    }
}

// What the server driver's reading gives: ISO 8601, an offset made whole, in local time.
QDateTime readFromServer(QString text)
{
    if (text.size() < 10)
        return QDateTime();
    const QChar sign = text[text.size() - 3];
    if (sign == QLatin1Char('-') || sign == QLatin1Char('+'))
        text += QLatin1String(":00");
    return QDateTime::fromString(text, Qt::ISODate).toLocalTime();
}

TEST(DateTimeText, ServerTimestampsReadAsTheDriverReadsThemInEveryZone)
{
    const char* const withZones[] = {
        "2015-01-02 00:00:00+01",
        "2015-03-29 02:30:00+02",
        "2015-10-25 02:30:00+01",
        "2015-10-25 02:30:00-04",
        "2015-01-02 10:00:00.5",
        "2015-10-25 02:30:00.123456",
        "2015-01-02 10:00:00.25+05:30",
    };
    std::vector<const char*> texts(std::begin(Texts), std::end(Texts));
    texts.insert(texts.end(), std::begin(withZones), std::end(withZones));
    for (const auto& tz : Zones) {
        const Zone zone(tz);
        SCOPED_TRACE(tz ? "TZ=" + tz->toStdString() : std::string("TZ unset"));
        DateTimeTexts dates;
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            const std::string expected = described(readFromServer(QString::fromUtf8(text)));
            EXPECT_EQ(described(DateTimeFromServerText(text)), expected);
            EXPECT_EQ(described(DateTimeFromServerText(text, &dates)), expected);
            EXPECT_EQ(described(DateTimeFromServerText(text, &dates)), expected);
        }
    }
}

TEST(DateTimeText, ADatasetLoadsStoredDatesAsTheParserReadsThem)
{
    const Zone zone(QByteArray("Europe/Warsaw"));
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
            for (const char* text : Texts) {
                q.addBindValue(QString::fromUtf8(text));
                ASSERT_TRUE(q.exec());
            }
        SqlDataSet ds(db, QStringLiteral("SELECT made FROM dates ORDER BY id"));
        ASSERT_TRUE(ds.Open()) << ds.LastError().toStdString();
        ASSERT_EQ(ds.RecordCount(), 2 * int(std::size(Texts)));
        for (int i = 0; i < ds.RecordCount(); ++i) {
            const char* text = Texts[size_t(i) % std::size(Texts)];
            SCOPED_TRACE(text);
            const QDateTime expected = parsed(QString::fromUtf8(text));
            EXPECT_EQ(described(ds.ValueAt(i, 0).toDateTime()), described(expected));
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace
