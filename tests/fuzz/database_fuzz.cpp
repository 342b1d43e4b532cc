// Opening damaged database files: refused without a change to the file and
// with one message, or opened; never a crash, never left half connected.

#include "database/database.h"
#include "database/dbopendialog.h"
#include "database/schemascripts.h"
#include "fuzzsupport.h"
#include "shell/settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::fuzz;

namespace
{

// Closes at once when the module falls back to the dialog.
class ClosingDialog : public DBOpenDialog
{
public:
    DBOpenChoice Execute(const DBOpenChoice& shown) override
    {
        ++shows;
        DBOpenChoice c = shown;
        c.result = DBOpenChoice::Closed;
        return c;
    }
    int shows = 0;
};

QByteArray newDatabaseBytes(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-seed"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QString error;
        EXPECT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error)) << error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-seed"));
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DatabaseFuzz, DamagedFilesAreRefusedUntouchedOrOpened)
{
    QTemporaryDir dir;
    const QByteArray seed = newDatabaseBytes(dir.filePath(QStringLiteral("seed.mdb")));
    ASSERT_GT(seed.size(), 4096);
    const QString path = dir.filePath(QStringLiteral("baza.mdb"));
    std::mt19937 rng = Generator("database");
    const int count = CaseCount(150);
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        QByteArray bytes = Mutate(seed, rng);
        // Keep the header mostly whole, so the damage reaches SQLite's own checks.
        if (rng() % 2)
            bytes.replace(0, 16, seed.left(16));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QByteArray before = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        CountingPrompt prompt;
        TSettings settings;
        settings.LastConnectionType = 0;
        settings.DataFile = path;
        TDataProt module(settings);
        auto dialog = std::make_unique<ClosingDialog>();
        ClosingDialog* shown = dialog.get();
        module.SetOpenDialog(std::move(dialog));
        const int result = module.ConnectDatabase(true);
        if (result == 1) {
            EXPECT_TRUE(module.Connected());
            continue;
        }
        ++refused;
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(module.Connected());
        EXPECT_EQ(shown->shows, 1);
        // Refused before the first write: the file is as it was, and said once.
        EXPECT_EQ(QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256), before)
            << prompt.last.toStdString();
        EXPECT_EQ(prompt.notices, 1) << prompt.last.toStdString();
    }
    EXPECT_GT(refused, count / 4);
}
