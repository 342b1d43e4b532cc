// The alarms page on both dialects: rows in the default order, title sorts,
// "Skasuj" switching off every date of a protocol, the way to the protocol.

#include "formcheck.h"
#include "protlistactions_support.h"
#include "registers/ui/alarmlistform.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class AlarmListTest : public ProtListActionsPageTest
{
protected:
    void addDate(int protocolId, const char* description, int daysFromToday, int noalarm = 0)
    {
        exec(QStringLiteral("INSERT INTO p_nextdates (p_id, description, next_date, noalarm) VALUES (:P, :D, :N, :A)"),
            { { "P", protocolId }, { "D", QString::fromUtf8(description) },
                { "N", QDateTime(QDate::currentDate().addDays(daysFromToday), QTime(0, 0)) }, { "A", noalarm } });
    }
    QStringList column(const char* field) const
    {
        QStringList texts;
        const DataSet* ds = alarms->Model->dataSet();
        const int index = ds->FieldByName(QLatin1String(field)).Index();
        for (int row = 0; row < alarms->Model->rowCount(); ++row)
            texts << ds->ValueAt(row, index).toString();
        return texts;
    }
    void TearDown() override
    {
        alarms.reset();
        ProtListActionsPageTest::TearDown();
    }
    std::unique_ptr<TAlarmListForm> alarms;
};

TEST_P(AlarmListTest, ListsDueDatesSortsAndSwitchesOffWholeProtocols)
{
    settings.NoOfAlertsDays = 31;
    const int a = protocol(1, { { "customer_firm", "Zorza" }, { "print_date", day(2023, 3, 1) } });
    const int b = protocol(2, { { "customer_firm", "Apteka" }, { "print_date", day(2022, 1, 1) } });
    addDate(a, "Pomiary elektryczne", -10);
    addDate(a, "Odgromowa", 5);
    addDate(a, "Kontrola", 20);
    addDate(b, "Różnicówki", 1);
    addDate(b, "Daleko", 200); // outside the period
    addDate(b, "Wyłączony", -3, 1); // switched off

    alarms = std::make_unique<TAlarmListForm>(*module, settings, app);
    alarms->resize(1000, 400);
    alarms->show();
    // Newest next-test date first.
    EXPECT_EQ(column("alarm_description"),
        QStringList({ "Kontrola", "Odgromowa", "Różnicówki", "Pomiary elektryczne" }));
    const int before = app.alarmCount;
    EXPECT_GE(before, 4);
    // The dates as dates, in the program's one short format: no midnight time.
    const QDate due = QDate::currentDate().addDays(20);
    EXPECT_EQ(alarms->Model->index(0, 3).data().toString(), due.toString(QStringLiteral("d.MM.yyyy")));
    EXPECT_EQ(alarms->Model->index(0, 1).data().toString(), QStringLiteral("1.03.2023"));

    // The same title twice: ascending, then descending.
    const int firm = 4;
    alarms->AlertsDBGridTitleClick(firm);
    EXPECT_EQ(column("alarm_customer_firm").first(), QStringLiteral("Apteka"));
    EXPECT_EQ(alarms->AlertsDBGrid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    alarms->AlertsDBGridTitleClick(firm);
    EXPECT_EQ(column("alarm_customer_firm").first(), QStringLiteral("Zorza"));
    alarms->AlertsDBGridTitleClick(1); // the protocols' print dates
    EXPECT_EQ(column("alarm_customer_firm").first(), QStringLiteral("Apteka"));

    EXPECT_TRUE(test::FormIsClean(*alarms, alarms->size()));
    test::SaveFormPicture(*alarms, QStringLiteral("alarmlistform"));

    // One selected row of protocol a takes all three of its dates off the list.
    const int rowOfA = column("alarm_id").indexOf(QString::number(a));
    alarms->AlertsDBGrid->selectionModel()->setCurrentIndex(alarms->Model->index(rowOfA, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    alarms->MarkAlarmsDone();
    EXPECT_EQ(column("alarm_description"), QStringList({ "Różnicówki" }));
    EXPECT_EQ(app.alarmCount, before - 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM p_nextdates WHERE noalarm = 1 AND p_id = :P"), { { "P", a } }), 3);

    // "Protokół" opens the list on that protocol.
    alarms->OpenAlarmProtocol();
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_EQ(app.opened.first().first, 0);
    EXPECT_EQ(module->CurrentProtocolId, b);

    // The page's alarm survives the page, in the default order.
    alarms.reset();
    EXPECT_EQ(module->LastAlarmId, b);
}

VORLIX_ON_BOTH_DIALECTS(AlarmListTest);

} // namespace
