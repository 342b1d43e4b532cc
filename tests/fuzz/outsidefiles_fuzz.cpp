// The other program's title and remark files on damaged and random bytes.

#include "../outsideimport/zelkfolders.h"
#include "fuzzsupport.h"
#include "outsideimport/titlerecord.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

// Feeds one damaged input to two converters: the title converter must give either a record or a
// reason, and the remark converter a list whose length follows from the input size alone. Starting
// from a whole title, a title cut to 100 bytes and three joined remarks lets mutations reach both
// formats.
TEST(OutsideFilesFuzz, DamagedTitlesGiveARecordOrAReason)
{
    std::vector<QByteArray> seeds { test::SampleTitle().bytes, test::SampleTitle().bytes.left(100),
        test::RemarkRecord(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")).repeated(3) };
    std::mt19937 rng = Generator("outsidefiles");
    const int count = CaseCount(800);
    for (int i = 0; i < count; ++i) {
        const QByteArray input
            = i % 10 == 9 ? RandomBytes(rng, 5000) : Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        QString why;
        const auto title = zelk::ConvertTitleRecord(input, &why);
        EXPECT_NE(title.has_value(), !why.isEmpty());
        if (title) {
            // Texts never exceed their room.
            EXPECT_LE(title->ShortName.size(), 50);
            EXPECT_LE(title->Number.size(), 255);
            EXPECT_LE(title->Owner.Name.size(), 57);
            for (const QByteArray& meter : title->Meters)
                EXPECT_LE(meter.size(), 30);
            (void)zelk::RecordCode(title->Owner.Name);
        }
        const QStringList remarks = zelk::ConvertRemarkRecords(input);
        // Division rounds up, so a cut last record still counts: empty input gives 0 remarks,
        // RemarkSize + 1 bytes give 2.
        EXPECT_EQ(remarks.size(), (input.size() + zelk::RemarkSize - 1) / zelk::RemarkSize);
    }
}
