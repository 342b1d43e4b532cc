// The settings store and loader on a seeded corpus of damaged settings files.

#include "base/inifile.h"
#include "base/registrystore.h"
#include "fuzzsupport.h"
#include "shell/settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

// All steps share one path: a store saved here gives the seed bytes, and each case overwrites the
// file with a mutated copy, loads it, saves it and loads it once more into a fresh object.
TEST(SettingsFuzz, DamagedSettingsFilesLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vorlix.ini"));
    TSettings saved;
    saved.StorePath = path;
    saved.LoadFromRegistry();
    saved.ProtNoFormat = QStringLiteral("NR/#, \"rrrr\"");
    ASSERT_TRUE(saved.SaveToRegistry());
    const QByteArray seed = ReadFile(path);
    ASSERT_GT(seed.size(), 1000);

    // A serialised list of 2^31 entries would ask for 64 GB.
    {
        // QFile::copy does not overwrite, so the saved store has to go first; its bytes are
        // already in seed.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(Reproducer(QStringLiteral("settings-huge-list.ini")), path));
        // The copy takes over the permissions of its source, and a read-only one would make the
        // loop's open for writing fail.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        TSettings s;
        s.StorePath = path;
        s.LoadFromRegistry();
        EXPECT_EQ(s.NoOfAlertsDays, 12);
        EXPECT_EQ(s.ProtNoFormat, QStringLiteral("#/rrrr"));
    }

    std::mt19937 rng = Generator("settings");
    const int count = CaseCount(300);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(Mutate(seed, rng));
        }
        TSettings s;
        s.StorePath = path;
        s.LoadFromRegistry();
        // Whatever was read saves and reads back the same.
        ASSERT_TRUE(s.SaveToRegistry());
        TSettings again;
        again.StorePath = path;
        again.LoadFromRegistry();
        // The comparison is with s and not with the seed, because a damaged file may load with
        // other values.
        EXPECT_EQ(again.ProtNoFormat, s.ProtNoFormat);
        EXPECT_EQ(again.DataFile, s.DataFile);
        EXPECT_EQ(again.NoOfAlertsDays, s.NoOfAlertsDays);
    }
}
