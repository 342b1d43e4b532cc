// The RTF reader on a seeded corpus of damaged documents.

#include "fuzzsupport.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(RtfFuzz, DamagedDocumentsEndWithAResult)
{
    const QDir folder(Fixture(QStringLiteral("rtf")));
    std::vector<QByteArray> seeds;
    for (const QString& name : folder.entryList({ QStringLiteral("*.rtf") }, QDir::Files, QDir::Name))
        seeds.push_back(ReadFile(folder.filePath(name)));
    seeds.push_back(ReadFile(Reproducer(QStringLiteral("ls-overflow.rtf"))));
    ASSERT_GE(seeds.size(), 5u);

    // The reproducer of the list-number overflow reads (undefined behaviour shows under UBSan).
    {
        QTextDocument doc;
        EXPECT_TRUE(Rtf::read(seeds.back(), &doc).ok);
        EXPECT_TRUE(doc.toPlainText().contains(QLatin1Char('x')));
    }

    std::mt19937 rng = Generator("rtf");
    const int count = CaseCount(300);
    for (int i = 0; i < count; ++i) {
        const QByteArray input = Mutate(seeds[rng() % seeds.size()], rng);
        SCOPED_TRACE(i);
        QElapsedTimer clock;
        clock.start();
        QTextDocument doc;
        const RtfResult r = Rtf::read(input, &doc);
        EXPECT_TRUE(r.ok || !r.error.isEmpty());
        EXPECT_LT(clock.elapsed(), 30000); // a hang, not a speed
    }
}
