// The lighting requirements: what a lighting type derives from a catalogue
// record, the counts of measuring points, the norm editions, and the search
// over the requirements of a norm on both dialects.

#include "catalogues/lightnorms.h"
#include "lightnormstest.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

// Each row feeds one lighting type, edition, illuminance and typed text to DeriveRequirements,
// which changes the record in place, and checks what came out.
TEST(LightNorms, RequirementsDerivedByTypeAndEdition)
{
    struct Case {
        int type;
        int edition;
        double normE;
        // Read with the Polish locale, hence the comma in "0,5". For type 6 that gives 0.5, while
        // "abc" and "7" both end at 1.0; type 5 takes even "-2" as typed.
        const char* typed;
        double e, uo, ra; // expected; -1: left as the record gave it
    };
    // The same illuminance gives different results by edition: for type 3, 200 stays 200 in 2004
    // but becomes 150 in 2012. Type 9 expects 20 from 200, and 15 from both 120 and 155.
    const Case cases[] = {
        { 2, OswEdition2004, 500, "", 500, 0.7, -1 },
        { 2, OswEdition2012, 500, "", 500, -1, -1 },
        { 3, OswEdition2004, 750, "", 500, 0.5, -1 },
        { 3, OswEdition2004, 200, "", 200, 0.5, -1 },
        { 3, OswEdition2012, 750, "", 500, 0.4, -1 },
        { 3, OswEdition2012, 1000, "", 500, 0.4, -1 },
        { 3, OswEdition2012, 500, "", 300, 0.4, -1 },
        { 3, OswEdition2012, 200, "", 150, 0.4, -1 },
        { 3, OswEdition2012, 100, "", 100, 0.4, -1 },
        { 3, OswEdition2012, 400, "", 400, 0.4, -1 },
        { 3, OswEditionExterior, 100, "", 20, 0.1, -1 },
        { 3, OswEditionExterior, 40, "", 0, 0.1, -1 },
        { 3, OswEditionExterior, 250, "", 250, 0.1, -1 },
        { 3, OswEditionExterior, 300, "", 75, 0.1, -1 },
        { 3, OswEditionOther, 750, "", 750, -1, -1 },
        { 4, OswEditionOther, 500, "", 170, 0.1, -1 },
        { 9, OswEditionOther, 200, "", 20, 0.1, 40 },
        { 9, OswEditionOther, 120, "", 15, 0.1, 40 },
        { 9, OswEditionOther, 155, "", 15, 0.1, 40 },
        { 6, OswEditionOther, 0, "7", 1.0, -1, 40 },
        { 6, OswEditionOther, 0, "0,5", 0.5, -1, 40 },
        { 6, OswEditionOther, 0, "abc", 1.0, -1, 40 },
        { 5, OswEditionOther, 0, "-2", -2, -1, -1 },
        { 7, OswEditionOther, 0, "", 0.5, -1, 40 },
        { 8, OswEditionOther, 0, "3", 3, -1, 40 },
        { 10, OswEditionOther, 0, "", 5, -1, -1 },
        { 10, OswEditionOther, 0, "-3", 5, -1, -1 },
        { 10, OswEditionOther, 0, "200", 200, -1, -1 },
        { 1, OswEdition2004, 300, "", 300, -1, -1 },
    };
    const QLocale polish(QLocale::Polish);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " edition " << c.edition << " E " << c.normE
                                        << " typed " << c.typed);
        OswRequirements r;
        // Both start equal, as from a record. Uo and Ra keep their defaults, so an expected -1
        // also pins the default.
        r.RequiredE = r.NormE = c.normE;
        DeriveRequirements(c.type, c.edition, QString::fromLatin1(c.typed), polish, r);
        EXPECT_DOUBLE_EQ(r.RequiredE, c.e);
        EXPECT_DOUBLE_EQ(r.RequiredUo, c.uo);
        EXPECT_DOUBLE_EQ(r.RequiredRa, c.ra);
        EXPECT_EQ(r.RequiredEmaxEmin, 40);
    }
}

TEST(LightNorms, PointCounts)
{
    // The expected w fits p * q / (hm * (p + q)) to two decimals: 10 x 5 at 2.8 is 50 / 42, so
    // 1.19 and 9 points. The rows put 0.33 at 4 points, exactly 1.0 at 9, exactly 2.0 at 16 and
    // 7.5 at 25.
    struct MinCase {
        double p, q, hm, w;
        int count;
    };
    for (const MinCase& c : { MinCase { 10, 5, 2.8, 1.19, 9 }, MinCase { 4, 4, 2, 1.0, 9 }, MinCase { 2, 2, 1, 1.0, 9 },
             MinCase { 2, 2, 3, 0.33, 4 }, MinCase { 8, 8, 2, 2.0, 16 }, MinCase { 30, 30, 2, 7.5, 25 },
             MinCase { 0, 5, 2, 0, 0 } }) {
        SCOPED_TRACE(testing::Message() << c.p << " x " << c.q << " / " << c.hm);
        // Starts at a value no row expects, so the 0 of the row with an empty side proves that w
        // was written.
        double w = -1;
        EXPECT_EQ(MinimumPointCount(c.p, c.q, c.hm, &w), c.count);
        EXPECT_DOUBLE_EQ(w, c.w);
    }
    // For 100 x 20 the ratio is 5, so the side of 20 sets a mesh of 1.62. Then 100 / 1.62 is 61.6
    // and 20 / 1.62 is 12.3, both rounded up, giving 62 x 13 = 806 points.
    struct RecCase {
        double p, q;
        int alongP, alongQ;
        const char* mesh;
    };
    // A side ratio of exactly 2 keeps the longer side; above 2 the shorter one sets the mesh.
    for (const RecCase& c : { RecCase { 100, 100, 20, 20, "5.00" }, RecCase { 100, 20, 62, 13, "1.62" },
             RecCase { 20, 10, 13, 7, "1.62" }, RecCase { 0, 10, 0, 0, "0.00" } }) {
        SCOPED_TRACE(testing::Message() << c.p << " x " << c.q);
        OswGrid grid;
        EXPECT_EQ(RecommendedPointCount(c.p, c.q, &grid), c.alongP * c.alongQ);
        // With a side of 0 the returned count of 0 is the whole check.
        if (c.alongP > 0) {
            EXPECT_EQ(grid.alongP, c.alongP);
            EXPECT_EQ(grid.alongQ, c.alongQ);
            // Compared as text because the expected mesh is given to two decimals.
            EXPECT_EQ(QString::asprintf("%.2f", grid.mesh), QLatin1String(c.mesh));
        }
    }
    EXPECT_EQ(OswNormEdition("PN-EN 12464-1:2004"), OswEdition2004);
    EXPECT_EQ(OswNormEdition("PN-EN 12464-1:2012"), OswEdition2012);
    EXPECT_EQ(OswNormEdition("PN-EN 12464-2:2008"), OswEditionExterior);
    // The match is case-sensitive: the same reference in lower case falls to the other edition.
    EXPECT_EQ(OswNormEdition("pn-en 12464-1:2012"), OswEditionOther);
}

TEST_P(LightNormsTest, SearchNarrowsTheRequirementsOfTheNorm)
{
    ScriptedPrompt prompt;
    SqlDataSet& norms = *module->osw_norms_sql;
    SqlDataSet& list = *module->osw_sql;
    ASSERT_TRUE(norms.Open());
    // Moving to a norm is what fills the requirements list; the test never positions the list
    // itself.
    ASSERT_TRUE(norms.Locate("id", norm2012));
    // Reads the list afresh at each call and sorts, so the order in which a database returns the
    // rows does not matter.
    auto shown = [&list] {
        QStringList rows;
        for (int r = 0; r < list.RecordCount(); ++r)
            rows << list.ValueAt(r, list.FieldByName("osw_values_reference").Index()).toString();
        rows.sort();
        return rows;
    };
    EXPECT_EQ(shown(), (QStringList { "1.1", "2.1", "2.2" }));
    struct Case {
        const char* text;
        QStringList rows;
    };
    // Were _ a wildcard, "5_%" would find the row that "50%" finds; expecting none shows it is
    // taken literally. The quote in the next text has to reach the database as plain text too.
    const Case cases[] = {
        { "kor", { "1.1" } },              // group and value description
        { "BIURA", { "2.1", "2.2" } },     // the group's description, any case
        { "50%", { "2.2" } },              // % is only looked for
        { "5_%", {} },
        { "'; DROP TABLE osw_values; --", {} },
        { "", { "1.1", "2.1", "2.2" } },
    };
    // The searches run one after another on the same list, so each must replace the filter before
    // it; the empty text last brings all three rows back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(SearchLightRequirements(*module, QString::fromUtf8(c.text)));
        EXPECT_EQ(shown(), c.rows);
    }
    // Another norm keeps the filter.
    ASSERT_TRUE(SearchLightRequirements(*module, QStringLiteral("kor")));
    ASSERT_TRUE(norms.Locate("id", normEmergency));
    EXPECT_EQ(shown(), QStringList());
    ASSERT_TRUE(norms.Locate("id", norm2012));
    // One row and not three: the filter outlived the move to the other norm and back.
    EXPECT_EQ(shown(), QStringList { "1.1" });

    const OswGroupNorm of = FindNormOfGroup(module->Connection(), offices);
    EXPECT_EQ(of.normId, norm2012);
    EXPECT_EQ(of.reference, QStringLiteral("PN-EN 12464-1:2012"));
    // No group has this id, and -1 stands for no norm found.
    EXPECT_EQ(FindNormOfGroup(module->Connection(), 987654).normId, -1);
}

VORLIX_ON_BOTH_DIALECTS(LightNormsTest);
