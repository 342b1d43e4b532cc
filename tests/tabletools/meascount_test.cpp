// The measurement summary on both dialects: counts per kind and circuit
// kind, the fixed lines, default prices, the dialog and its printout.

#include "base/dataset/sqldataset.h"
#include "formcheck.h"
#include "protocoltestsupport.h"
#include "scriptedprompt.h"
#include "reportengine/engine.h"
#include "reportengine/report.h"
#include "reportengine/reportdataset.h"
#include "shell/settings.h"
#include "tabletools/meascount.h"
#include "tabletools/ui/meascountdlg.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class MeasCountTest : public ProtocolTest
{
protected:
    // Inserts n equal rows of one kind by plain SQL, past the program's own editing. G, V1, V2 and
    // V3 are optional keys of values: G falls back to 0, an ordinary row, and a value left out is
    // bound as an empty variant.
    void rows(int protocolId, int kind, int n, QVariantMap values = {})
    {
        values.insert(QStringLiteral("P"), protocolId);
        values.insert(QStringLiteral("K"), kind);
        for (int i = 0; i < n; ++i)
            exec(QStringLiteral("INSERT INTO m_values (p_id, type_id, isgroup, value1, value2, value3)"
                                " VALUES (:P, :K, :G, :V1, :V2, :V3)"),
                { { "P", protocolId }, { "K", kind }, { "G", values.value("G", 0) }, { "V1", values.value("V1") },
                    { "V2", values.value("V2") }, { "V3", values.value("V3") } });
    }
    // The map loses the order of the lines, which is why the test looks at the first and last line
    // separately. If a code stood on two lines, the later count would win.
    std::map<int, int> counts(const MeasCountSummary& s)
    {
        std::map<int, int> byCode;
        for (const MeasCountLine& line : s.Lines)
            byCode[line.code] = line.count;
        return byCode;
    }
    QString kindDescription(int kind) { return value(QStringLiteral("SELECT description FROM p_kind WHERE id = :K"), { { "K", kind } }); }
    // The protocol list over the module, open.
    SqlDataSet& list()
    {
        SqlDataSet& l = *module->protlist_sql;
        module->RefreshProtocolList(QString(), false, false, true);
        return l;
    }
};

TEST_P(MeasCountTest, CountsKindsAndCircuitKindsAcrossProtocols)
{
    const int a = addProtocol({ { "number_text", "1" }, { "print_date", day(2024, 3, 4) }, { "customer_firm", "Zorza" },
        { "object_description", "Hala" } });
    const int b = addProtocol({ { "number_text", "2" }, { "print_date", day(2024, 3, 5) } });
    rows(a, 4, 5);
    rows(b, 4, 3);
    rows(a, 4, 2, { { "G", 1 } }); // group rows never count
    rows(a, 3, 2); // single-phase
    rows(a, 3, 1, { { "V1", 1 }, { "V2", 2 }, { "V3", 3 } }); // three-phase
    rows(a, 3, 1, { { "V1", 1 } }); // neither
    rows(b, 16, 2);

    MeasCountSummary summary(*module);
    summary.Build(&list(), { QString::number(a), QString::number(b) });
    const std::map<int, int> expected { { 1001, 1 }, { 40, 8 }, { 30, 2 }, { 35, 1 }, { 160, 2 }, { 1002, 1 } };
    EXPECT_EQ(counts(summary), expected);
    EXPECT_EQ(summary.Lines.front().code, 1001);
    EXPECT_EQ(summary.Lines.back().code, 1002);
    for (const MeasCountLine& line : summary.Lines) {
        if (line.code == 35) {
            EXPECT_EQ(line.desc, kindDescription(3) + QStringLiteral(" - obwody trójfazowe"));
        }
    }
    // One heading and a line for each of the two protocols.
    ASSERT_EQ(summary.HeaderLines.size(), 3);
    EXPECT_EQ(summary.HeaderLines[0], QStringLiteral("Zestawienie dotyczy następujących protokołów:"));
    EXPECT_EQ(summary.HeaderLines[1], QStringLiteral(" - 1/2024 z dnia 04.03.2024, Zorza, Hala"));

    // Defaults: none stored keeps 1.0 and travel 0.0; saved ones come back.
    EXPECT_TRUE(summary.LoadDefaultPrices());
    EXPECT_DOUBLE_EQ(summary.GrandTotal(), 1 + 8 + 2 + 1 + 2);
    for (MeasCountLine& line : summary.Lines)
        line.price = line.code == 40 ? 12.5 : line.code == 1002 ? 80 : line.price;
    EXPECT_TRUE(summary.SaveDefaultPrices());
    // A new object shows that the prices come back from the store and not from the first summary.
    // Protocol b alone has three rows of kind 4 and none of kind 3: 1 + 37.5 + 2 + 80 = 120.5.
    MeasCountSummary again(*module);
    again.Build(&list(), { QString::number(b) });
    EXPECT_TRUE(again.LoadDefaultPrices());
    EXPECT_DOUBLE_EQ(again.GrandTotal(), 1 + 3 * 12.5 + 2 + 80);
    EXPECT_EQ(MeasCountSummary::Money(1234.5), QStringLiteral("1234,50 zł"));

    // Nothing to count: no lines, no header.
    MeasCountSummary empty(*module);
    empty.Build(&list(), {});
    EXPECT_TRUE(empty.Lines.empty());
    EXPECT_TRUE(empty.HeaderLines.isEmpty());
}

TEST_P(MeasCountTest, DialogTotalsEditsAndPrintsOnePage)
{
    const int a = addProtocol({ { "number_text", "7" }, { "print_date", day(2024, 3, 4) }, { "customer_firm", "Zorza" } });
    rows(a, 4, 5);
    settings.PrintLeftMargin = 1.55;
    settings.HeaderLineUser = QStringLiteral("Zakład Elektryczny Iskra");
    TMeasCountDlg dialog(*module, settings);
    // The protocols are handed over before show(), since the grid is expected to hold its lines
    // straight after it.
    dialog.ProtocolData = &list();
    dialog.ProtocolIds = { QString::number(a) };
    // Declared outside the callback, so that the prepared pages can still be read once
    // PrintReportClick() has returned.
    std::unique_ptr<report::Engine> printed;
    dialog.ShowPreview = [&](report::Report& r) {
        printed = std::make_unique<report::Engine>(r);
        EXPECT_TRUE(printed->prepare());
    };
    dialog.show();
    ASSERT_EQ(dialog.CalcGrid->model()->rowCount(), 3);
    EXPECT_EQ(dialog.TotalsLabel->text(), QStringLiteral(" Suma: 6,00 zł"));

    // A price typed with a comma changes the line at once, the total on F5.
    QAbstractItemModel* model = dialog.CalcGrid->model();
    // Column 2 holds the price and column 3 the sum of the line: 5 * 2.5 = 12.50.
    ASSERT_TRUE(model->setData(model->index(1, 2), QStringLiteral("2,5"), Qt::EditRole));
    EXPECT_EQ(model->index(1, 3).data().toString(), QStringLiteral("12,50 zł"));
    // A count that is no number is refused with a word and changes nothing.
    ScriptedPrompt prompt;
    prompt.expectNotice(QStringLiteral("\"dużo\" nie jest liczbą"));
    EXPECT_FALSE(model->setData(model->index(1, 1), QStringLiteral("dużo"), Qt::EditRole));
    // Delivers what setData() may have queued, so that a notice raised through a posted event
    // reaches the prompt before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(prompt.allConsumed());
    dialog.CalcGrid->setFocus();
    QTest::keyClick(dialog.CalcGrid, Qt::Key_F5);
    // 1 + 12.5 + 0: the refused count left the five rows of kind 4 as they were.
    EXPECT_EQ(dialog.TotalsLabel->text(), QStringLiteral(" Suma: 13,50 zł"));
    EXPECT_TRUE(test::FormIsClean(dialog));
    test::SaveFormPicture(dialog, QStringLiteral("meascountdlg"));

    dialog.PrintReportClick();
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->prepared().pages.size(), 1u);
    // The setting 1.55 becomes 15 on the page: ten times as much is 15.5, and the fraction is
    // dropped.
    EXPECT_DOUBLE_EQ(printed->report().pages().front()->leftMargin, 15);
    // One dialect is enough for the PDF. The copy to look at is made only when the environment
    // names a folder for it.
    if (dialect() == Dialect::File) {
        const QString pdf = m_dir.filePath(QStringLiteral("zestawienie.pdf"));
        ASSERT_TRUE(printed->exportPdf(pdf));
        if (const QByteArray dir = qgetenv("VORLIX_FORM_PNG_DIR"); !dir.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(dir) + QStringLiteral("/zestawienie.pdf"));
    }
}

VORLIX_ON_BOTH_DIALECTS(MeasCountTest);

} // namespace
