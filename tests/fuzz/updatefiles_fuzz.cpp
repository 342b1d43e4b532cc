// The update site's files (template catalogue, device and norm definitions)
// on a seeded corpus of damaged copies: a file is read or refused whole with
// one reason in the program's words, a refused file stores nothing, and
// what is read goes into the catalogues whole or not at all.

#include "catalogues/updatefiles.h"
#include "catalogues/updateimport.h"
#include "fuzzsupport.h"
#include "protocoltestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

class UpdateFilesFuzz : public test::ProtocolTest
{
};

// The reader's own (English) text stays out of ours.
void ExpectOneReason(const QList<DefinitionProblem>& problems)
{
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].text.contains(QStringLiteral("wiersz"))) << problems[0].text.toStdString();
    if (!problems[0].detail.isEmpty()) {
        EXPECT_FALSE(problems[0].text.contains(problems[0].detail)) << problems[0].text.toStdString();
    }
}

TEST_P(UpdateFilesFuzz, DamagedFilesAreReadOrRefusedWholeAndRefusedOnesStoreNothing)
{
    std::vector<QByteArray> seeds;
    for (const char* name : { "lastver.ini", "protections.xml", "lighting.xml" }) {
        seeds.push_back(ReadFile(Fixture(QStringLiteral("update/") + QLatin1String(name))));
        QFile shipped(QStringLiteral(":/update/") + QLatin1String(name));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        seeds.push_back(shipped.readAll());
    }
    for (const QByteArray& seed : seeds)
        ASSERT_FALSE(seed.isEmpty());
    std::mt19937 rng = Generator("updatefiles");
    const int count = CaseCount(300);
    int refused = 0, stored = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QByteArray& seed = seeds[rng() % seeds.size()];
        // A half-uploaded file is the common damage on a web site.
        const QByteArray input = i % 5 == 4 ? seed.left(qsizetype(rng() % quint32(seed.size())))
            : i % 10 == 9                   ? RandomBytes(rng, 2000)
                                            : Mutate(seed, rng);

        const TemplateCatalogue templates = ReadTemplateCatalogue(input);
        for (const TemplateEntry& e : templates.offered) {
            // Never a name that leaves "/download/" on the site.
            EXPECT_FALSE(e.file.isEmpty());
            EXPECT_FALSE(e.file.startsWith(QLatin1Char('/'))) << e.file.toStdString();
            const QStringList steps = e.file.split(QLatin1Char('/'));
            EXPECT_FALSE(steps.contains(QStringLiteral("..")) || steps.contains(QStringLiteral(".")))
                << e.file.toStdString();
            EXPECT_TRUE(TemplateKindAccepted(e.kind)) << e.kind;
        }

        const QString before = TableCounts(db);
        const ProtectionsUpdate devices = ReadProtectionsUpdate(input);
        QStringList elements;
        for (const ProtectionManufacturer& m : devices.manufacturers) {
            elements << m.element;
            for (const ProtectionDefinition& d : m.devices) {
                EXPECT_FALSE(d.description.isEmpty());
                EXPECT_TRUE(d.type == 0 || d.type == 1) << d.type;
            }
        }
        if (devices.refused) {
            ++refused;
            EXPECT_TRUE(devices.manufacturers.isEmpty());
            ExpectOneReason(devices.problems);
        }
        const LightingUpdate norms = ReadLightingUpdate(input);
        QStringList references;
        for (const LightNormDefinition& n : norms.norms) {
            references << n.reference;
            EXPECT_FALSE(n.reference.isEmpty());
            EXPECT_LE(n.reference.size(), 32);
        }
        if (norms.refused) {
            EXPECT_TRUE(norms.norms.isEmpty());
            ExpectOneReason(norms.problems);
        }

        // Everything offered ticked, as a user would.
        const UpdateImportResult addedDevices = AddProtections(db, devices, elements);
        if (!addedDevices.ok) {
            EXPECT_FALSE(addedDevices.error.isEmpty());
            EXPECT_EQ(TableCounts(db), before);
        }
        const QString beforeNorms = TableCounts(db);
        const UpdateImportResult addedNorms = AddNorms(db, norms, references);
        if (!addedNorms.ok) {
            EXPECT_FALSE(addedNorms.error.isEmpty());
            EXPECT_EQ(TableCounts(db), beforeNorms);
        }
        if (devices.refused && norms.refused) {
            EXPECT_EQ(TableCounts(db), before);
        }
        stored += addedDevices.added + addedNorms.added;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(stored, 0);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Dialects, UpdateFilesFuzz, ::testing::Values(vorlix::Dialect::File), vorlix::test::DialectName);
