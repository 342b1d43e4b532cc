// The main window on the real database module: a database file named at
// start opens with the list page; a missing one is reported and not made;
// due next-test dates show in the status bar.

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/database.h"
#include "scriptedprompt.h"
#include "shell/ui/appform.h"

#include <QAction>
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

// Three protocols of three objects, each with a next test due in a few days.
bool AddDueDates(const QString& path)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("appstart"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (int i = 1; ok && i <= 3; ++i) {
            ok = q.exec(QStringLiteral("INSERT INTO prot (id, number_text, print_date, object_id)"
                                       " VALUES (%1, '%1', '2024-01-01 00:00:00', %1)")
                            .arg(i))
                && q.exec(
                    QStringLiteral("INSERT INTO p_nextdates (p_id, description, next_date, noalarm)"
                                   " VALUES (%1, 'Pomiary', datetime('now', 'localtime', '+%1 days'), 0)")
                        .arg(i));
        }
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
    EXPECT_EQ(form->StatusPanels[2]->toolTip(), QStringLiteral("Baza danych: ") + path);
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

TEST(AppStart, DueDatesShowInTheStatusBarAfterStartAndAfterTheDatabaseDialog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarmy.mdb"));
    ASSERT_TRUE(MakeDatabaseFile(path));
    ASSERT_TRUE(AddDueDates(path));
    test::ScriptedPrompt prompt;
    auto form = Started({ path });
    ASSERT_TRUE(form->DataProt() && form->DataProt()->Connected());
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Sprawdź Alarmy: (3)"));

    // Narzędzia -> Baza danych, connecting to the same file again.
    prompt.expectChoose(QStringLiteral("Otwieranie bazy danych"), 0).expectInput(path);
    form->ToolsDBConnectAction->trigger();
    EXPECT_TRUE(form->DataProt()->Connected());
    EXPECT_EQ(form->StatusPanels[0]->text(), QStringLiteral("Sprawdź Alarmy: (3)"));
    EXPECT_TRUE(prompt.allConsumed());
}
