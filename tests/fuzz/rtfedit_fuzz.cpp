// The editor's path for rich text on a seeded corpus: a damaged document is
// loaded as the editor loads it, edited, saved as the editor stores it
// (Latin-1 text of the RTF) and loaded again, keeping the edit.

#include "fuzzsupport.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

TEST(RtfEditFuzz, LoadEditSaveReloadKeepsTheEdit)
{
    const QDir folder(Fixture(QStringLiteral("rtf")));
    std::vector<QByteArray> seeds;
    for (const QString& name : folder.entryList({ QStringLiteral("*.rtf") }, QDir::Files, QDir::Name))
        seeds.push_back(ReadFile(folder.filePath(name)));
    ASSERT_FALSE(seeds.empty());
    std::mt19937 rng = Generator("rtfedit");
    const int count = CaseCount(200);
    const QString edit = QStringLiteral("Zmiana ąę €");
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const QByteArray input = Mutate(seeds[rng() % seeds.size()], rng);
        QTextDocument doc;
        if (!Rtf::read(input, &doc).ok)
            continue; // refused with its reason, as the RTF target checks
        QTextCursor cursor(&doc);
        cursor.movePosition(rng() % 2 ? QTextCursor::End : QTextCursor::Start);
        cursor.insertText(edit);
        const QString stored = QString::fromLatin1(Rtf::write(doc));
        QTextDocument again;
        const RtfResult reread = Rtf::read(stored.toLatin1(), &again);
        ASSERT_TRUE(reread.ok) << reread.error.toStdString();
        EXPECT_TRUE(again.toPlainText().contains(edit)) << again.toPlainText().toStdString();
        // Saved again, it is the same text.
        EXPECT_EQ(QString::fromLatin1(Rtf::write(again)), stored);
    }
}
