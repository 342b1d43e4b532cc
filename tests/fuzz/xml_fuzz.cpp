// The exchange files on a seeded corpus: the parser ends with a document or
// nothing, and an import adds one whole protocol or is refused with a reason
// and leaves the database as it was.

#include "../database/sourcetestsupport.h"
#include "fuzzsupport.h"
#include "protocol/xml.h"
#include "protocol/xmlimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(XmlFuzz, DamagedFilesAreImportedWholeOrRefusedUnchanged)
{
    const QDir fixtures(Fixture(QStringLiteral("xml")));
    std::vector<QByteArray> seeds;
    for (const char* name : { "protocol.xml", "mobile.xml" })
        seeds.push_back(ReadFile(fixtures.filePath(QLatin1String(name))));
    QTemporaryDir dir;
    CountingPrompt prompt;
    TSettings settings;
    TDataProt module(settings);
    ASSERT_TRUE(
        module.OpenConnection(0, test::SeedSourceFile(dir.filePath(QStringLiteral("target.mdb")), true), {}, {}, {}));
    const QString path = dir.filePath(QStringLiteral("plik.xml"));
    std::mt19937 rng = Generator("xml");
    const int count = CaseCount(200);
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QByteArray input = Mutate(seeds[rng() % seeds.size()], rng);
        // The parser alone: a document or nothing.
        if (const auto doc = XmlDocument::Parse(input)) {
            EXPECT_FALSE(doc->Root().IsNull());
        }
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(input);
        }
        const QString before = TableCounts(module.Connection());
        const int notices = prompt.notices;
        QString error;
        const int id = ImportProtocolXml(module, settings, path, &error);
        if (id > 0)
            continue;
        if (id < 0) {
            ++refused;
            EXPECT_TRUE(!error.isEmpty() || prompt.notices > notices);
        }
        EXPECT_EQ(TableCounts(module.Connection()), before) << error.toStdString();
    }
    EXPECT_GT(refused, 0);
}
