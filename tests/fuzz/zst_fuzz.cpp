// Macrotest G3 archives through the reader child's two modes on a seeded
// corpus: damaged archives (zipentry) and damaged workbooks (xls by sheet
// name), and the whole read. Each is read or refused with a reason, never
// a crash of the program and never a half-read file.

#include "base/xlsreader.h"
#include "base/zipentry.h"
#include "fuzzsupport.h"
#include "transfers/meterfilereader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(ZstFuzz, DamagedArchivesAreReadOrRefused)
{
    // A flipped byte in the packed workbook: its check sum fails while unpacking.
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(ReadArchiveEntry(
        Reproducer(QStringLiteral("zst-bad-crc.zst")), QStringLiteral("Data"), &bytes, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Nie można rozpakować pliku \"Data\""))) << error.toStdString();

    const QByteArray seed = ReadFile(Fixture(QStringLiteral("transfers/macrotest.zst")));
    ASSERT_FALSE(seed.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pomiary.zst"));
    std::mt19937 rng = Generator("zst-archive");
    const int count = CaseCount(60);
    int whole = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        WriteFile(path, Mutate(seed, rng));
        QElapsedTimer clock;
        clock.start();
        TransferFile file;
        ReadProblem problem;
        if (ReadMacrotestZst(path, QStringLiteral("PL"), &file, &problem)) {
            ++whole;
            EXPECT_TRUE(problem.text.isEmpty());
        } else {
            EXPECT_FALSE(problem.text.isEmpty());
            EXPECT_TRUE(file.readings.empty());
        }
        EXPECT_LT(clock.elapsed(), 30000);
    }
    // A packed entry carries its check sum: almost any damage refuses the file.
    EXPECT_LT(whole, count);
    TransferFile file;
    ReadProblem problem;
    EXPECT_TRUE(ReadMacrotestZst(
        Fixture(QStringLiteral("transfers/macrotest.zst")), QStringLiteral("PL"), &file, &problem))
        << problem.text.toStdString();
}

TEST(ZstFuzz, DamagedWorkbooksAreReadOrRefused)
{
    QByteArray seed;
    QString error;
    ASSERT_TRUE(ReadArchiveEntry(
        Fixture(QStringLiteral("transfers/macrotest.zst")), QStringLiteral("Data"), &seed, &error))
        << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data"));
    std::mt19937 rng = Generator("zst-workbook");
    const int count = CaseCount(60);
    int read = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        WriteFile(path, Mutate(seed, rng));
        for (const QString& sheet : { QStringLiteral("Sheet1"), QStringLiteral("Sheet2") }) {
            std::vector<SheetRow> rows;
            ReadProblem problem;
            if (ReadXlsRows(path, sheet, &rows, &problem)) {
                ++read;
                for (const SheetRow& row : rows)
                    EXPECT_GT(row.row, 1);
            } else {
                EXPECT_FALSE(problem.text.isEmpty());
                EXPECT_TRUE(rows.empty());
            }
        }
    }
    EXPECT_GT(read, 0);
}
