// The main window on the real database module: a database file named at
// start opens with the list page; a missing one is reported and not made.

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/database.h"
#include "scriptedprompt.h"
#include "shell/ui/appform.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// A database file at the schema script's version, as a new installation has it.
bool MakeDatabaseFile(const QString& path)
{
    QFile script(QStringLiteral(VORLIX_SCHEMA_SCRIPT));
    if (!script.open(QIODevice::ReadOnly))
        return false;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("appstart"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QByteArray& line : script.readAll().split('\n'))
            if (ok && !line.trimmed().isEmpty() && !line.startsWith("--"))
                ok = q.exec(QString::fromUtf8(line));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("appstart"));
    return ok;
}

std::unique_ptr<TAppForm> Started(const QStringList& arguments)
{
    QFile::remove(RegistryStore::pathForKey(RegistryKey));
    auto form = std::make_unique<TAppForm>(arguments);
    form->SetDatabaseMaker([](TSettings& settings) { return std::make_unique<TDataProt>(settings); });
    form->show();
    QCoreApplication::processEvents();
    return form;
}

} // namespace

TEST(AppStart, DatabaseFileArgumentOpensTheListOnIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moja baza.mdb"));
    ASSERT_TRUE(MakeDatabaseFile(path));
    test::ScriptedPrompt prompt;
    auto form = Started({ path });
    ASSERT_NE(form->DataProt(), nullptr);
    EXPECT_TRUE(form->DataProt()->Connected());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VORLIX+ wersja 7.72 - [Kartoteka protokołów]"));
    EXPECT_EQ(form->StatusPanels[2]->text(), QStringLiteral("Baza danych: ") + path);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST(AppStart, MissingDatabaseFileIsReportedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brak.mdb"));
    test::ScriptedPrompt prompt;
    prompt.expectNotice(QStringLiteral("Nie można otworzyć pliku bazy danych")).expectChoose(QString(), 3);
    auto form = Started({ path });
    EXPECT_FALSE(form->DataProt()->Connected());
    EXPECT_FALSE(QFile::exists(path));
    // The program goes on without a database, on its list page.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("VORLIX+ wersja 7.72 - [Kartoteka protokołów]"));
    EXPECT_TRUE(prompt.allConsumed());
}
