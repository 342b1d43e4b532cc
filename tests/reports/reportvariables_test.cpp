// The template printout's variables: values and their kinds (text, integer, boolean).

#include "printouttestsupport.h"

#include "reports/datareport.h"
#include "reports/reportvariables.h"

using namespace vorlix;
using namespace vorlix::reports;

namespace
{

// Asks for the template's variables by name and checks both the type and the value of each answer,
// then checks the text that lists a protocol's kinds. The protocol data is loaded once into a
// TDataReport and handed to each query together with the settings. A changed setting therefore
// shows in the next answer, while a change made in the database needs OpenReportData again.
class ReportVariablesTest : public test::PrintoutTest
{
protected:
    // Names are converted from UTF-8 because some contain Polish letters. The fixed "6. " is the
    // results section number, which comes back as MeasPointNumber.
    std::optional<QVariant> value(const TDataReport& data, const char* name)
    {
        return ReportVariable(QString::fromUtf8(name), data, settings, QStringLiteral("6. "));
    }
};

TEST_P(ReportVariablesTest, NamesGiveValuesOfTheirKind)
{
    settings.PrintTOC = false;
    settings.PageNumbersPrint = true;
    settings.DescriptionsPrint = true;
    // Zero is expected to come out as -1 in the table below, while the 50 of the other meter limit
    // passes unchanged.
    settings.IZOMeterMaxValue = 0;
    settings.UdMeterMinValue = 50;
    settings.HeadersPrintOnNewPage = false;
    const int a = addProtocolA();
    TDataReport data(*module, settings);
    QStringList all;
    for (int k = 0; k <= 37; ++k)
        all << QString::number(k);
    ASSERT_TRUE(data.OpenReportData(a, all));

    const int text = QMetaType::QString, integer = QMetaType::Int, boolean = QMetaType::Bool;
    struct Case {
        const char* name;
        int type;
        QVariant value;
    };
    // On/off settings come in two forms: PrintTOC and PageNumbersPrint as the integers 0 and 1,
    // ShowTableDesc and HeadersPrintOnNewPage as booleans. A performer who does not exist, such as
    // number 2, gives an empty text and not a missing value.
    const Case cases[] = {
        { "ReportNumberText", text, QStringLiteral("Protokół nr") },
        { "ReportNumber", text, QStringLiteral("12/2024") },
        { "PageNoText", text, QStringLiteral("Strona nr: ") },
        { "MeasDateLabelMemo", text, QStringLiteral("Data badania") },
        { "CustomerLabelMemo", text, QStringLiteral("Zleceniodawca") },
        { "PageNumbersPrint", integer, 1 },
        { "PageNumbersTotalsPrint", integer, 1 },
        { "PrintTOC", integer, 0 },
        { "IZOMeterMaxValue", integer, -1 },
        { "UdMeterMinValue", integer, 50 },
        { "ShowTableDesc", boolean, true },
        { "HeadersPrintOnNewPage", boolean, false },
        { "ProtStartNewPage", boolean, false },
        { "MeasPointNumber", text, QStringLiteral("6. ") },
        { "ResultYes", text, QStringLiteral("pozytywna") },
        { "W", text, QStringLiteral("W") },
        { "NumberCompleteToc", text, QStringLiteral("3") },
        { "NumberCompleteCondition", text, QStringLiteral("3") },
        { "NumberCompleteValues", text, QStringLiteral("10") },
        { "ObjectLabelMemo", text, QStringLiteral("Obiekt") },
        { "ObjectDescPageFront", text, QStringLiteral("\nNapięcie znamionowe: 230/400 V") },
        { "WykonawcyPomiarów", text, QStringLiteral("Kierownik: Jan Kowalski\nE 1234\nD 777") },
        { "WykonawcaPomiarów_1", text, QStringLiteral("Kierownik: Jan Kowalski\nE 1234\nD 777") },
        { "WykonawcaPomiarów_2", text, QString() },
        { "DatyNastępnychPomiarów", text, QStringLiteral("Pomiary instalacji 14.03.2029\nOględziny 14.03.2025") },
        { "DokumentyDodatkowe", text, QStringLiteral("Pomiary instalacji 14.03.2029\nOględziny 14.03.2025") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = value(data, c.name);
        // A missing value has to stop the test before v is dereferenced.
        ASSERT_TRUE(v.has_value());
        // The type is checked by itself because QVariant can compare equal across number types, so
        // an integer 1 could pass for true.
        EXPECT_EQ(v->typeId(), c.type);
        EXPECT_EQ(*v, c.value) << v->toString().toStdString();
    }
    // A name without a variable gives no value at all, which differs from an empty text.
    EXPECT_FALSE(value(data, "FormatedProtokolNo").has_value());

    // The variables read their own copies: a band walking the performers changes nothing.
    data.prot_view_users.next();
    EXPECT_EQ(value(data, "WykonawcaPomiarów_1")->toString(), QStringLiteral("Kierownik: Jan Kowalski\nE 1234\nD 777"));
    // The same loaded data is used again: turning the contents on moves the conditions section
    // from 3 to 4 without reopening.
    settings.PrintTOC = true;
    EXPECT_EQ(value(data, "NumberCompleteCondition")->toString(), QStringLiteral("4"));
    EXPECT_EQ(value(data, "PrintTOC")->toInt(), 1);
}

TEST_P(ReportVariablesTest, KindsTextOfAGeneralProtocolAndOfAnotherKind)
{
    exec(QStringLiteral("UPDATE objects SET test_stadard = 'VDE 0751-1', type = 1"));
    const int general = addKindsProtocol(QStringLiteral("30"),
        { { 16, QStringLiteral("Silnik"), QString(), {} }, { 2, QStringLiteral("Obwód"), QString(), {} },
            { 22, QStringLiteral("Aparat"), QString(), {} } },
        { { "kind_id", 1 }, { "net_id", 5 } });
    TDataReport data(*module, settings);
    // Only kind 2 is asked for here, yet the expected text also lists 16, so the list comes from
    // the protocol and not from this argument.
    ASSERT_TRUE(data.OpenReportData(general, { QStringLiteral("2") }));
    const QString dash = QStringLiteral("\n    - ");
    // The rows went in as 16, 2, 22, but the text has 2 before 16. Each line starts with a line
    // break, the first one too, and the IT network line follows kind 2.
    EXPECT_EQ(KindsDescriptionText(data, settings),
        dash + module->GetKindDescription(2, settings.KindDescriptionOfKind(2)) + dash
            + QStringLiteral("Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej IT") + dash
            + module->GetKindDescription(16, settings.KindDescriptionOfKind(16)) + dash
            + QStringLiteral("Badania urządzeń medycznych"));

    const int kindId = insert(QStringLiteral("p_kind"), { { "description", "Pomiary odbiorcze" } });
    exec(QStringLiteral("UPDATE prot SET kind_id = %1").arg(kindId));
    // Opened again because the kind was changed in the database after the first load.
    ASSERT_TRUE(data.OpenReportData(general, {}));
    // A protocol of another kind prints only that kind's description, with no line break in front
    // and none of its rows' kinds.
    EXPECT_EQ(KindsDescriptionText(data, settings), QStringLiteral("    - Pomiary odbiorcze"));
}

VORLIX_ON_BOTH_DIALECTS(ReportVariablesTest);

} // namespace
