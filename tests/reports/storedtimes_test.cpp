// Both printouts print a protocol's times as they are stored, also a print
// date and a measurement date in the hour the zone skips in spring and a
// next date in the hour it repeats in autumn, in either zone and dialect.

#include "printouttestsupport.h"

#include "reports/reportsform.h"
#include "testzone.h"

using namespace vorlix;
using namespace vorlix::report;

namespace
{

class StoredTimesPrintout : public test::PrintoutTest
{
protected:
    QString printed(int prot, bool fromTemplate)
    {
        std::unique_ptr<Engine> engine;
        if (fromTemplate) {
            reports::TReportsForm form(*module, settings);
            form.CollectErrors = true;
            EXPECT_TRUE(form.OpenReportData(prot, test::TemplateKinds()));
            engine = form.PrepareReport();
        } else {
            printout::TFastForm form(*module, settings);
            form.CollectErrors = true;
            EXPECT_TRUE(form.OpenReportData(prot));
            engine = form.PrepareReport();
        }
        const QString pdf = m_dir.filePath(QStringLiteral("wydruk%1.pdf").arg(++m_printed));
        EXPECT_TRUE(engine->exportPdf(pdf));
        return test::PdfText(pdf);
    }
    int m_printed = 0;
};

TEST_P(StoredTimesPrintout, TimesInTheGapAndTheOverlapPrintAsStored)
{
    const int prot = addProtocolA();
    // The spring gap of Poland, of New York, and the autumn overlap of New York.
    exec(QStringLiteral(
        "UPDATE prot SET print_date = '2026-03-29 02:30:00', meas_date = '2026-03-08 02:30:00'"));
    exec(QStringLiteral("UPDATE p_nextdates SET next_date = '2026-11-01 01:30:00' WHERE sort = 1"));
    for (const char* tz : test::SummerTimeZones) {
        const test::ScopedZone zone(tz);
        for (const bool fromTemplate : { false, true }) {
            SCOPED_TRACE(std::string(tz) + (fromTemplate ? " template" : " builder"));
            const QString text = printed(prot, fromTemplate);
            ASSERT_FALSE(text.isEmpty());
            for (const char* shown : { "Data dokumentu: 29.03.2026 02:30:00", "Protokół nr 12/2026",
                     "Data badania: 08.03.2026", "Pomiary instalacji 01.11.2026" })
                EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
        }
    }
}

VORLIX_ON_BOTH_DIALECTS(StoredTimesPrintout);

} // namespace
