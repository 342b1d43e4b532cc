// The testers' export readers on a seeded corpus: each reader's own fixture
// and the others' fixtures, damaged. A file is read whole or refused with a
// reason, and a refusal leaves nothing to store.

#include "fuzzsupport.h"
#include "transfers/meterfileformat.h"
#include "transfers/meterfilereader.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

// One reader to try: the format number selects the parser and the language is passed to it, so a
// format may stand in the list twice.
struct Reader {
    int format;
    const char* language;
};

// The order counts: own in the last test is indexed in step with this array, so a new entry here
// needs its fixture at the same position there.
const Reader Readers[] = { { KewAppCsvFile, "PL" }, { FlukeDmsCsvFile, "PL" }, { FlukeConnectFile, "EN" },
    { FlukeConnectFile, "PL" }, { Fluke1623CsvFile, "PL" } };

// A refusal: a reason and nothing read; else no more readings than records.
void Check(const TransferFileParser& parser, const QByteArray& input, const char* language)
{
    TransferFile file;
    ReadProblem problem;
    if ((parser)(input, QLatin1String(language), &file, &problem)) {
        EXPECT_TRUE(problem.text.isEmpty());
        EXPECT_GE(file.records, 0);
        // The count of records is the upper bound: 3 records may give 2 readings, not 4.
        EXPECT_LE(int(file.readings.size()), file.records);
    } else {
        EXPECT_FALSE(problem.text.isEmpty());
        EXPECT_TRUE(file.readings.empty());
    }
}

} // namespace

TEST(TransfersFuzz, DamagedExportsAreReadWholeOrRefusedWithAReason)
{
    const char* const names[] = { "kewapp_cp1250.csv", "kewapp_shortline.csv", "flukedms.csv",
        "flukeconnect_en.xls", "flukeconnect_pl.xls", "fluke1623.csv" };
    std::vector<QByteArray> seeds;
    for (const char* name : names)
        seeds.push_back(ReadFile(Fixture(QStringLiteral("transfers/") + QLatin1String(name))));
    const MeterFileReaders readers = MeterFileReaders::Standard();
    std::mt19937 rng = Generator("transfers");
    const int count = CaseCount(400);
    for (int i = 0; i < count; ++i) {
        // Cases 9, 19, 29 and so on get random bytes instead of a mutated fixture, 40 in 400
        // cases.
        const QByteArray input = i % 10 == 9 ? RandomBytes(rng, 700) : Mutate(seeds[rng() % seeds.size()], rng);
        // The reader is drawn independently of the seed, so a fixture also meets parsers of other
        // formats.
        const Reader& reader = Readers[rng() % std::size(Readers)];
        SCOPED_TRACE(testing::Message() << "case " << i << ", format " << reader.format);
        Check(*readers.TransferReader(reader.format), input, reader.language);
    }
}

TEST(TransfersFuzz, AnotherFileIsRefusedNamingTheFormat)
{
    // Random bytes without a NUL, and each reader's fixture read as another format.
    const MeterFileReaders readers = MeterFileReaders::Standard();
    const QString own[] = { QStringLiteral("transfers/kewapp_cp1250.csv"), QStringLiteral("transfers/flukedms.csv"),
        QStringLiteral("transfers/flukeconnect_en.xls"), QStringLiteral("transfers/flukeconnect_pl.xls"),
        QStringLiteral("transfers/fluke1623.csv") };
    for (size_t r = 0; r < std::size(Readers); ++r) {
        QList<QByteArray> others { ReadFile(Reproducer(QStringLiteral("kewapp-random.csv"))) };
        // Formats are compared, not positions: entries 2 and 3 share a format, so neither counts
        // as foreign to the other. Reader 2 therefore gets the random file and fixtures 0, 1 and
        // 4, reader 0 the random file and fixtures 1 to 4.
        for (size_t o = 0; o < std::size(own); ++o)
            if (Readers[o].format != Readers[r].format)
                others << ReadFile(Fixture(own[o]));
        for (const QByteArray& other : others) {
            TransferFile file;
            ReadProblem problem;
            SCOPED_TRACE(Readers[r].format);
            EXPECT_FALSE((*readers.TransferReader(Readers[r].format))(
                other, QLatin1String(Readers[r].language), &file, &problem));
            // The message names the format that was asked for, not one recognised in the content.
            EXPECT_TRUE(problem.text.contains(
                QStringLiteral("To nie jest plik w formacie \"%1\"").arg(MeterFileFormatName(Readers[r].format))))
                << problem.text.toStdString();
            EXPECT_TRUE(file.readings.empty());
        }
    }
}
