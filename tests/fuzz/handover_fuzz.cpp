// The hand-over message decoder on a seeded corpus of damaged messages.

#include "fuzzsupport.h"
#include "shell/singleinstance.h"

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(HandOverFuzz, DamagedMessagesDecodeWithinTheLimitsOrNotAtAll)
{
    const QStringList samples[] = {
        {},
        { QStringLiteral("/home/jan/pomiary/protokół 1.xml") },
        { QStringLiteral("-x"), QString(), QStringLiteral("b.mdb"), QStringLiteral("c.csv") },
    };
    std::vector<QByteArray> seeds;
    for (const QStringList& s : samples) {
        // Encode puts four bytes in front of what DecodePayload takes; the round trip below holds
        // only without them.
        seeds.push_back(SingleInstance::Encode(s).mid(4));
        EXPECT_EQ(SingleInstance::DecodePayload(seeds.back()), s);
    }
    std::mt19937 rng = Generator("handover");
    const int count = CaseCount(3000);
    for (int i = 0; i < count; ++i) {
        // One case in ten is plain noise; the others start from a sound message and so get further
        // into the decoder.
        const QByteArray payload
            = i % 10 == 9 ? RandomBytes(rng, 64) : Mutate(seeds[rng() % seeds.size()], rng);
        const auto decoded = SingleInstance::DecodePayload(payload);
        if (!decoded)
            continue;
        EXPECT_LE(decoded->size(), SingleInstance::MaxArguments);
        // Sizes are in UTF-16 units of two bytes. A single "b.mdb" needs 4 + 4 + 2 * 5 = 18 bytes,
        // and the equality below also rules out bytes left over.
        qsizetype units = 0;
        for (const QString& a : *decoded)
            units += a.size();
        // Every decoded character and count came from the payload itself.
        EXPECT_EQ(4 + 4 * decoded->size() + 2 * units, payload.size());
    }
}
