// The settings table of a database and the table titles kept in it.

#include "databasetestsupport.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class DatabaseSettingsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        module = makeModule();
        ASSERT_TRUE(open(*module, databaseAt743()));
        ASSERT_TRUE(module->CreateSchemaIfEmpty(connectionType()));
    }
    QString title(TableSlot slot) const { return settings.TableTitles[size_t(slotIndex(slot))]; }
    QString standard(TableSlot slot) const { return settings.StandardTableTitles[size_t(slotIndex(slot))]; }
    void setTitle(TableSlot slot, const QString& text)
    {
        settings.TableTitles[size_t(slotIndex(slot))] = text;
    }

    ScriptedPrompt prompt;
    std::unique_ptr<TDataProt> module;
};

TEST_P(DatabaseSettingsTest, TextsAreStoredUnchangedByExactName)
{
    const QString text = QStringLiteral("O'Brien; DROP TABLE settings; --");
    EXPECT_EQ(module->WriteSettingText(QStringLiteral("UnitPrice_kind_4"), text), text);
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("UnitPrice_kind_4"), QStringLiteral("d")), text);
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("unitprice_kind_4"), QStringLiteral("d")),
        QStringLiteral("d"));
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("number"), QStringLiteral("d")),
        QString()); // NULL reads empty

    // Every row of a name is written; an over-long text is cut to the column.
    ASSERT_TRUE(ExecSql(module->Connection(),
        QStringLiteral(
            "INSERT INTO settings (param_name, param_str) VALUES ('Twice', 'a'), ('Twice', 'b')")));
    const QString longText(300, QLatin1Char('x'));
    module->WriteSettingText(QStringLiteral("Twice"), longText);
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT count(*) FROM settings WHERE param_name = 'Twice'"
                                 " AND param_str = '%1'")
                      .arg(QString(255, QLatin1Char('x')))),
        QStringLiteral("2"));
}

TEST_P(DatabaseSettingsTest, EveryLoadedTitleIsSavedAndLoadedBack)
{
    // A new database holds no titles: all are the built-in ones.
    EXPECT_EQ(title(TableSlot::RCD), standard(TableSlot::RCD));
    const TableSlot titled[] = { TableSlot::RITNC, TableSlot::RITNS, TableSlot::RWEZY, TableSlot::RIPODLOG,
        TableSlot::INSP, TableSlot::SNUR };
    for (TableSlot s : titled)
        setTitle(s, QStringLiteral("Tytuł '%1'").arg(slotIndex(s)));
    setTitle(TableSlot::RCD, QString(300, QLatin1Char('r')));
    setTitle(TableSlot::RIIT, QStringLiteral("no key of its own"));
    module->SaveTableTitles();
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT count(*) FROM settings WHERE param_name LIKE 'Table%'")),
        QStringLiteral("30"));

    for (TableSlot s : titled)
        setTitle(s, QString());
    ASSERT_TRUE(module->LoadTableTitles());
    for (TableSlot s : titled)
        EXPECT_EQ(title(s), QStringLiteral("Tytuł '%1'").arg(slotIndex(s))) << slotIndex(s);
    EXPECT_EQ(title(TableSlot::RCD), QString(255, QLatin1Char('r')));
    EXPECT_EQ(title(TableSlot::RIIT), standard(TableSlot::RIIT));
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT param_str FROM settings WHERE param_name = 'TableFoot_RIZWARTE'")),
        QStringLiteral("Tytuł '%1'").arg(slotIndex(TableSlot::RIPODLOG)));

    // Without a connection every title returns to its built-in default and nothing is written.
    module->CloseConnection();
    ASSERT_TRUE(module->LoadTableTitles());
    EXPECT_EQ(title(TableSlot::RITNC), standard(TableSlot::RITNC));
    module->SaveTableTitles();
}

VORLIX_ON_BOTH_DIALECTS(DatabaseSettingsTest);

} // namespace
