// The Amprobe export reader and its step decoding on damaged lines.

#include "fuzzsupport.h"
#include "pat/amprobe.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

// Drives ReadAmprobeCsv with mutated seed exports, and with random bytes in every tenth round. A
// refusal has to come with a problem text. An accepted file has its lines checked for field count
// and value length, and each line then goes through AmprobeTestSteps, whose rows need a circuit
// and finite values.
TEST(AmprobeFuzz, DamagedFilesGiveLinesOrAProblem)
{
    const std::vector<QByteArray> seeds {
        "\xEF\xBB\xBF\"K1\",\"A, 1\",S,L,D,Jan,15.03.2019 14:22:05,T,Typ,PCII,VISUAL_STEP,OK,,RPE_STEP,0.15,0.3,,,"
        "RISO_STEP,>299.9MOHM,1,,Clamp_STEP,250 mA,0.5,,PRCD_AC_IN-half_STEP,NO_TRIP,300\r\n"
        "K2,A2,,,,,,,,PCI,Cord_status_STEP,crossed,,PIL_true_power_STEP,1200,SELV_STEP\r\n",
        "\xFF\xFE" "K\0,\0A\0\r\0\n\0",
        "\"open,,\r\nRPE_STEP,1.2.3,X\n",
    };
    std::mt19937 rng = Generator("amprobe");
    const int count = CaseCount(600);
    for (int i = 0; i < count; ++i) {
        const QByteArray input = i % 10 == 9 ? RandomBytes(rng, 300) : Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        std::vector<QStringList> lines;
        QString problem;
        if (!ReadAmprobeCsv(input, &lines, &problem)) {
            EXPECT_FALSE(problem.isEmpty());
            continue;
        }
        for (const QStringList& line : lines) {
            // This has to be an ASSERT: TestDate is indexed further down, and a line with too few
            // fields would be read past its end.
            ASSERT_EQ(line.size(), AmprobeField::Count);
            for (const QString& value : line)
                EXPECT_LE(value.size(), 255);
            for (const PatResultRow& row : AmprobeTestSteps(line, QStringLiteral("Tak"), QStringLiteral("Nie"))) {
                EXPECT_FALSE(row.circuit.isEmpty());
                EXPECT_TRUE(std::isfinite(row.value1) && std::isfinite(row.value2));
            }
            // The result is dropped; the call only has to return, whatever text the field holds.
            AmprobeDateTime(line[AmprobeField::TestDate]);
        }
    }
}
