/*
 * Asks the form for named report values and compares the texts with what protocol A's row, its
 * object and the settings should give. Each table case writes its columns to the database, opens
 * the report data again and only then reads a value, since the opened datasets hold the row as it
 * was. Settings are different: a change to one shows in the next value without a new open.
 */
#include "printouttestsupport.h"

using namespace vorlix;
using namespace vorlix::printout;

namespace
{

// Holds one form over protocol A for the whole test; the cases change the row under it and reopen.
class ReportValues : public test::PrintoutTest
{
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        // A base set-up that failed may have left no module, and makeForm() dereferences it.
        if (HasFailure())
            return;
        prot = addProtocolA();
        form = makeForm();
    }
    void TearDown() override
    {
        // The form was built on the module and settings of the base fixture, so it goes before
        // they are torn down.
        form.reset();
        PrintoutTest::TearDown();
    }
    // The assignments go into the statement as they are, so a caller writes its own SQL quotes. A
    // negative id means the fixture's protocol.
    void update(const QString& assignments, int id = -1)
    {
        exec(QStringLiteral("UPDATE prot SET %1 WHERE id = %2").arg(assignments).arg(id < 0 ? prot : id));
    }
    QString value(const char* name)
    {
        const auto v = form->frxNewReportGetValue(QString::fromUtf8(name));
        return v ? v->toString() : QStringLiteral("<none>");
    }

    int prot = 0;
    std::unique_ptr<TFastForm> form;
};

TEST_P(ReportValues, SectionNumbersFollowTheContentsAndTheFormat)
{
    struct Case {
        bool toc;
        int format;
        const char* name;
        const char* expected;
    };
    // The contents page takes a section number of its own: with it the conditions move from 3 to 4
    // and the performers from 9 to 10. The measuring points stay at 6 in format 0 but move from 10
    // to 11 in format 1, and format 2 gives them no number. An unset meter limit reads as -1, and
    // a performer past the last one is empty.
    const Case cases[] = {
        { false, 0, "NumberCompleteToc", "3" },
        { true, 0, "NumberCompleteToc", "3" },
        { false, 0, "NumberCompleteCondition", "3" },
        { true, 0, "NumberCompleteCondition", "4" },
        { false, 0, "NumberCompleteUsers", "9" },
        { true, 0, "NumberCompleteUsers", "10" },
        { true, 0, "NumberUsers", "10" },
        { true, 0, "MeasPointNumber", "6" },
        { false, 0, "MeasPointNumber", "6" },
        { true, 1, "MeasPointNumber", "11" },
        { false, 1, "MeasPointNumber", "10" },
        { true, 2, "MeasPointNumber", "" },
        { true, 0, "PrintTOC", "1" },
        { false, 0, "PrintTOC", "0" },
        { false, 0, "ObjectLabelMemo", "Obiekt" },
        { false, 0, "CustomerLabelMemo", "Zleceniodawca" },
        { false, 0, "ReportNumber", "12/2024" },
        { false, 0, "ReportNumberText", "Protokół nr" },
        { false, 0, "PageNoText", "Strona nr: " },
        { false, 0, "ResultNo", "negatywna" },
        { false, 0, "IZOMeterMaxValue", "-1" },
        { false, 0, "CustomerDescPageFront", "" },
        { false, 0, "DatyNastępnychPomiarów", "Pomiary instalacji 14.03.2029\nOględziny 14.03.2025" },
        { false, 0, "WykonawcyPomiarów", "Kierownik: Jan Kowalski\nE 1234\nD 777" },
        { false, 0, "WykonawcaPomiarów_1", "Kierownik: Jan Kowalski\nE 1234\nD 777" },
        { false, 0, "WykonawcaPomiarów_2", "" },
        { false, 0, "FooterPageNumber", "<none>" },
        { false, 0, "Unknown", "<none>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.toc ? " toc" : "") + " format " + std::to_string(c.format));
        settings.PrintTOC = c.toc;
        // The format is a column of the protocol, so it has to be written before the open below.
        update(QStringLiteral("printformat = %1").arg(c.format));
        ASSERT_TRUE(form->OpenReportData(prot));
        EXPECT_EQ(value(c.name), QString::fromUtf8(c.expected));
    }
}

TEST_P(ReportValues, SettingsAndTexts)
{
    ASSERT_TRUE(form->OpenReportData(prot));
    settings.ProtNoFormat = QStringLiteral("rrrr-$z");
    // This number format drops the "nr" that the label has in the cases above.
    EXPECT_EQ(value("ReportNumberText"), QStringLiteral("Protokół"));
    settings.IZOMeterMaxValue = 100;
    EXPECT_EQ(value("IZOMeterMaxValue"), QStringLiteral("100"));
    EXPECT_EQ(value("StampPlace"), QString());
    settings.ShowStampPlace = true;
    EXPECT_EQ(value("StampPlace"),
        QStringLiteral("\n\n\n\n\n") + QString(66, QLatin1Char('.'))
            + QStringLiteral("\n<i>podpis i pieczątka</i>\n"));
    settings.HeaderLine = QStringLiteral("Linia");
    EXPECT_EQ(value("UserLogoMemo"), QStringLiteral("Linia"));
    settings.HeaderLineUser = QStringLiteral("Firma");
    settings.CustomerMemoHeaderPrint = true;
    // The order is the user's line, the general line, the customer and the object, one on each
    // line.
    EXPECT_EQ(value("UserLogoMemo"),
        QStringLiteral("Firma\nLinia\nZakład Energetyczny Sp. z o.o.\nBudynek biurowy"));
    // A name the list walks leaves a band's cursor where it was.
    form->fastview_users.first();
    // Moves the cursor to the second of the two dates, a place that a walk ending in a plain
    // rewind would lose.
    form->prot_view_nextdates.next();
    value("DatyNastępnychPomiarów");
    value("WykonawcyPomiarów");
    EXPECT_EQ(form->prot_view_nextdates.recNo(), 2);
    EXPECT_EQ(form->fastview_users.recNo(), 1);
}

TEST_P(ReportValues, ObjectLabelAndLines)
{
    struct Case {
        int type;
        const char* voltage;
        QVariant power;
        const char* couplage;
        QVariant current;
        const char* label;
        const char* lines;
    };
    // The type decides both the label and what the voltage column means: a rated voltage for 0 and
    // 3, a protection class for 1. Power is in kVA for type 2 and in kW for type 3. A null power
    // leaves its line out, while 0.0 prints "0 kW". An unknown type such as 7 falls back to
    // "Obiekt" and prints no lines, even with values present.
    const Case cases[] = {
        { 0, "230/400 V", {}, "", {}, "Obiekt", "\nNapięcie znamionowe: 230/400 V" },
        { 1, "II", {}, "", {}, "Badane urządzenie", "\nKlasa ochronności: II" },
        { 1, "", {}, "", {}, "Badane urządzenie", "" },
        { 2, "", {}, "", {}, "Badany transformator", "" },
        { 2, "", {}, "Dyn5", {}, "Badany transformator", "\nUkład połączeń: Dyn5" },
        { 2, "", 400.0, "Dyn5", {}, "Badany transformator",
            "\nMoc znamionowa: 400 kVA\nUkład połączeń: Dyn5" },
        { 3, "400 V", 7.5, "", 16.0, "Badana maszyna",
            "\nMoc znamionowa: 7,5 kW\nNapięcie znamionowe: 400 V\nPrąd znamionowy: 16 A" },
        { 3, "", 0.0, "", {}, "Badana maszyna", "\nMoc znamionowa: 0 kW" },
        { 7, "400 V", 1.0, "", {}, "Obiekt", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        QString error;
        // Bound parameters let an empty QVariant reach the column as NULL, which the cases with no
        // power or current need.
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("UPDATE prot SET object_type = :t, object_voltage = :v WHERE id = :id"),
            { { "t", c.type }, { "v", QString::fromUtf8(c.voltage) }, { "id", prot } }, &error));
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("UPDATE objects SET nominal_power = :p, trafo_couplage = :c, nominal_current = :i "
                           "WHERE id = :id"),
            { { "p", c.power }, { "c", QString::fromUtf8(c.couplage) }, { "i", c.current },
                { "id", objectId } },
            &error));
        // The label and lines come from the protocol and its object, so both updates precede the
        // open.
        ASSERT_TRUE(form->OpenReportData(prot));
        EXPECT_EQ(value("ObjectLabelMemo"), QString::fromUtf8(c.label));
        EXPECT_EQ(value("ObjectDescPageFront"), QString::fromUtf8(c.lines));
    }
}

TEST_P(ReportValues, ConditionsByTheKindsPresent)
{
    struct Case {
        QList<int> kinds;
        const char* header;
        bool odgr;
        const char* expected;
    };
    // The kinds in the protocol choose the lines. The stock sentence appears only when there are
    // neither kinds nor own conditions. A correction factor of 1 is left out and 0.8 is printed.
    // Kind 4 gets the soil lines only with the setting on. The pair 2 and 16 is tried in both
    // orders because the network line appears only when 2 comes last.
    const Case cases[] = {
        { {}, "add_conditions = NULL", false,
            "Zuzozad wykonano w warunkach zbliżonych do istniejących w czasie normalnej pracy." },
        { {}, "add_conditions = 'Suche pomieszczenia'", false, "Suche pomieszczenia" },
        { { 2 }, "net_id = 2, voltage_prob = 500", false, "Układ sieci: TNS\nNapięcie probiercze: 500 [V]" },
        { { 4 }, "net_id = 4, wspwk = 0.8, voltage_uo = 230, earth_kr = 1.2", true,
            "Układ sieci: TT\nNapięcie względem ziemi Uo = 230 [V]\nWspółczynnik korekcyjny dla pętli "
            "zwarcia wk = "
            "0,8\nStan gruntu: suchy\nWspółczynnik kr: 1,2" },
        { { 4 }, "net_id = 4, wspwk = 0.8, voltage_uo = 230", false,
            "Układ sieci: TT\nNapięcie względem ziemi Uo = 230 [V]\nWspółczynnik korekcyjny dla pętli "
            "zwarcia wk = 0,8" },
        { { 4 }, "net_id = 2, wspwk = 1, voltage_uo = 230", false,
            "Układ sieci: TNS\nNapięcie względem ziemi Uo = 230 [V]" },
        { { 2, 16 }, "net_id = 2, voltage_prob = 500", false, "Napięcie probiercze: 500 [V]" },
        { { 16, 2 }, "net_id = 2, voltage_prob = 500", false,
            "Układ sieci: TNS\nNapięcie probiercze: 500 [V]" },
        { { 14 }, "net_id = 2, earth_kr = NULL, meas_weather_id = NULL", true,
            "Pogoda w dniu pomiarów: \nRodzaj uziomów: poziome\nRodzaj gruntu: bagienny\nStan gruntu: "
            "suchy\nWspółczynnik kr: " },
        { { 3 }, "net_id = 0, voltage_prob = 250", false, "Układ sieci: \nNapięcie probiercze: 250 [V]" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // Nodes left by the case before would add their own lines.
        exec(QStringLiteral("DELETE FROM prot_struct WHERE prot_id = %1").arg(prot));
        // The case's assignments come last because SQLite keeps the rightmost one for a repeated
        // column: 'Suche pomieszczenia' wins over the NULL. Only these two columns are reset, so
        // others, such as net_id, keep the value of an earlier case unless the case sets them.
        update(QStringLiteral("add_conditions = NULL, wspwk = NULL, %1").arg(QString::fromUtf8(c.header)));
        int sort = 0;
        // The sort follows the order of the list, so { 16, 2 } really puts kind 16 first.
        for (int kind : c.kinds)
            addNode(prot, 100 + sort, kind, 1, 1000, sort, QStringLiteral("T"));
        settings.ODGRUseCondition = c.odgr;
        ASSERT_TRUE(form->OpenReportData(prot));
        EXPECT_EQ(value("ConditionsDesc"), QString::fromUtf8(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(File, ReportValues, ::testing::Values(Dialect::File), test::DialectName);

} // namespace
