// Alarms: due next-test dates within the alarm period and expiring certificates.

#include "base/datetext.h"
#include "openmoduletest.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The rows are dated relative to the present moment, so the expectations hold on whatever day the
// tests run.
class AlarmsTest : public OpenModuleTest
{
protected:
    void SetUp() override
    {
        OpenModuleTest::SetUp();
        // With a period of 31 days, a date 30 days ahead is listed and one 32 days ahead is not.
        settings.NoOfAlertsDays = 31;
        settings.AlertsGroup = false;
    }
    // A negative number gives a date already past. The clock is read at each call, so rows whose
    // order matters are kept whole days apart.
    QDateTime daysAhead(int days) const { return QDateTime::currentDateTime().addDays(days); }
    // A noalarm of 1 switches the date off; 0 and a null value, stored as NULL, both leave it on.
    void addDate(int prot, const QString& description, int days, const QVariant& noalarm = 0)
    {
        exec(QStringLiteral(
                 "INSERT INTO p_nextdates (p_id, description, next_date, noalarm) VALUES (:P, :T, :D, :N)"),
            { { QStringLiteral("P"), prot }, { QStringLiteral("T"), description },
                { QStringLiteral("D"), daysAhead(days) }, { QStringLiteral("N"), noalarm } });
    }
    // The table name goes into the statement text because SQL cannot bind it, while the values are
    // bound. A check of 0 keeps the certificate out of the alarms whatever its date.
    void addCertificate(const char* table, int check, int days)
    {
        exec(QStringLiteral("INSERT INTO %1 (leg_datecheck, leg_date) VALUES (:C, :D)")
                 .arg(QLatin1String(table)),
            { { QStringLiteral("C"), check }, { QStringLiteral("D"), daysAhead(days) } });
    }
    // Reads one column in the order the last RefreshAlarms left. The walk ends behind the last
    // row, so a test that needs a current alarm has to locate it afterwards.
    QStringList listed(const char* column)
    {
        QStringList values;
        SqlDataSet& alarms = *module->alarms_sql;
        for (alarms.First(); !alarms.Eof(); alarms.Next())
            values << alarms.FieldByName(QLatin1String(column)).AsString();
        return values;
    }
};

TEST_P(AlarmsTest, DueDatesWithinThePeriodAndExpiringCertificatesAreCounted)
{
    const int a = addProtocol(QStringLiteral("1"), QDateTime(QDate(2023, 6, 1), QTime(9, 0)),
        QStringLiteral(", object_id"), QStringLiteral(", 1"));
    const int b = addProtocol(QStringLiteral("2"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)),
        QStringLiteral(", object_id"), QStringLiteral(", 2"));
    addDate(a, QStringLiteral("30 dni"), 30);
    addDate(a, QStringLiteral("32 dni"), 32); // beyond the period
    addDate(a, QStringLiteral("rok temu"), -365);
    addDate(b, QStringLiteral("wyłączony"), 1, 1);
    addDate(b, QStringLiteral("bez przełącznika"), 3, QVariant()); // never switched off
    addCertificate("users", 1, 10);
    addCertificate("users", 1, 40);
    addCertificate("users", 0, -5); // not checked
    addCertificate("meters", 1, -1);

    // Three dates count, at 30, 3 and -365 days, with one performer's certificate at 10 days and
    // one meter's at -1. Left out are the date at 32 days, the one switched off, the certificate
    // at 40 days and the unchecked one.
    EXPECT_EQ(module->RefreshAlarms(), 3 + 1 + 1);
    EXPECT_EQ(module->AlarmCount(), 5);
    // The page lists what the count counts: the certificates among the dates.
    EXPECT_EQ(listed("alarm_description"),
        (QStringList { QStringLiteral("30 dni"), QStringLiteral("Ważność uprawnień"),
            QStringLiteral("bez przełącznika"), QStringLiteral("Ważność badania miernika"),
            QStringLiteral("rok temu") }));
    // The default order puts the latest date first: 30, 10, 3, -1 and -365 days. A protocol's
    // number carries the year of its date, and a certificate has no protocol and so no number.
    EXPECT_EQ(listed("alarm_number"),
        (QStringList { QStringLiteral("1/2023"), QString(), QStringLiteral("2/2024"), QString(),
            QStringLiteral("1/2023") }));
    EXPECT_EQ(module->alarms_sql->RecordCount(), module->AlarmCount());

    // The caller's order; anything but alarm columns gives the default order.
    module->RefreshAlarms(QStringLiteral("alarm_next_date asc"));
    EXPECT_EQ(listed("alarm_description").first(), QStringLiteral("rok temu"));
    // The text starts with a real column but goes on past it, so the whole of it is dropped and
    // the row at 30 days comes first again.
    module->RefreshAlarms(QStringLiteral("alarm_id; DROP TABLE prot"));
    EXPECT_EQ(listed("alarm_description").first(), QStringLiteral("30 dni"));

    // The current alarm stays current across a refresh.
    ASSERT_TRUE(module->alarms_sql->Locate(QStringLiteral("alarm_id"), b));
    // Protocol a loses both its dates, which leaves one date of b and the two certificates. The
    // row of b moves from third of five to second of three, so keeping only the row position would
    // not find it again.
    module->DisableProtocolAlarms(a);
    EXPECT_EQ(module->RefreshAlarms(), 1 + 2);
    EXPECT_EQ(module->alarms_sql->FieldByName(QStringLiteral("alarm_id")).AsInteger(), b);

    module->CloseConnection();
    // Without a connection the count falls to 0 instead of keeping the last result.
    EXPECT_EQ(module->RefreshAlarms(), 0);
    EXPECT_EQ(module->AlarmCount(), 0);
}

// Both protocols belong to object 1, so the group reaches across protocols. Of the two "pomiary"
// dates, -20 days from a and 5 days from b, only the later one stays; "odgromowa" forms a group of
// its own.
TEST_P(AlarmsTest, GroupedAlarmsKeepTheLatestDateOfEachObjectAndDescription)
{
    settings.AlertsGroup = true;
    const int a = addProtocol(QStringLiteral("1"), QDateTime(QDate(2023, 6, 1), QTime(9, 0)),
        QStringLiteral(", object_id"), QStringLiteral(", 1"));
    const int b = addProtocol(QStringLiteral("2"), QDateTime(QDate(2024, 6, 1), QTime(9, 0)),
        QStringLiteral(", object_id"), QStringLiteral(", 1"));
    addDate(a, QStringLiteral("pomiary"), -20);
    addDate(b, QStringLiteral("pomiary"), 5);
    addDate(b, QStringLiteral("odgromowa"), -2);
    EXPECT_EQ(module->RefreshAlarms(), 2);
    EXPECT_EQ(listed("alarm_id"), (QStringList { QString::number(b), QString::number(b) }));
    EXPECT_EQ(listed("alarm_description"),
        (QStringList { QStringLiteral("pomiary"), QStringLiteral("odgromowa") }));
}

TEST_P(AlarmsTest, ANewMeterAndPerformerDueTodayAreListedWithTheDateTheRegisterShows)
{
    // A new record stores the date its register shows; switched on, it is due today.
    for (SqlDataSet* register_ : { module->meters_sql, module->users_sql }) {
        ASSERT_TRUE(register_->Open()) << register_->LastError().toStdString();
        register_->Insert();
        // Checked before Post, so this is the date that Insert itself filled in.
        EXPECT_EQ(
            register_->FieldByName(QStringLiteral("leg_date")).AsDateTime(), WallClock(QDate::currentDate()));
        register_->FieldByName(QStringLiteral("leg_datecheck")).SetValue(1);
        // The record has to pass both Post and ApplyUpdates before RefreshAlarms can be expected
        // to count it.
        ASSERT_TRUE(register_->Post());
        ASSERT_TRUE(register_->ApplyUpdates()) << register_->LastError().toStdString();
    }
    EXPECT_EQ(module->RefreshAlarms(), 2);
    QStringList descriptions = listed("alarm_description");
    // Both certificates fall due on the same day, so their order among themselves is not relied
    // on.
    descriptions.sort();
    EXPECT_EQ(descriptions,
        (QStringList { QStringLiteral("Ważność badania miernika"), QStringLiteral("Ważność uprawnień") }));
    // The test enters no names, so these texts are what records left as inserted show.
    QStringList what = listed("alarm_object_description");
    what.sort();
    EXPECT_EQ(what, (QStringList { QStringLiteral("Imię Nazwisko"), QStringLiteral("Miernik") }));
}

VORLIX_ON_BOTH_DIALECTS(AlarmsTest);

} // namespace
