// The settings table of a database and the table titles kept in it.

#include "databasetestsupport.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Every test starts with an open module on a database whose schema is in place. Titles live in
// settings.TableTitles and their built-in forms in settings.StandardTableTitles, both indexed by
// slotIndex.
class DatabaseSettingsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base SetUp only returns from that function, so its
        // outcome is checked here before a database is made.
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        module = makeModule();
        where = databaseAt743();
        ASSERT_TRUE(open(*module, where));
        ASSERT_TRUE(module->CreateSchemaIfEmpty(connectionType()));
    }
    QString title(TableSlot slot) const { return settings.TableTitles[size_t(slotIndex(slot))]; }
    QString standard(TableSlot slot) const { return settings.StandardTableTitles[size_t(slotIndex(slot))]; }
    void setTitle(TableSlot slot, const QString& text)
    {
        settings.TableTitles[size_t(slotIndex(slot))] = text;
    }

    // The title rows of the settings table as one text.
    static QString storedTitles(const QSqlDatabase& db)
    {
        // A failed query gives its error text instead of rows, so a comparison shows the reason.
        // The fixed order makes two snapshots comparable as plain strings.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT param_name, param_str FROM settings WHERE param_name LIKE 'Table%'"
                                   " ORDER BY param_name")))
            return QStringLiteral("<%1>").arg(q.lastError().text());
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return rows.join(QLatin1Char('\n'));
    }

    ScriptedPrompt prompt;
    TestDatabase where;
    std::unique_ptr<TDataProt> module;
};

TEST_P(DatabaseSettingsTest, TextsAreStoredUnchangedByExactName)
{
    // The quote and the semicolon would end the literal if the text were pasted into the
    // statement. Getting it back unchanged shows it is handled as a value.
    const QString text = QStringLiteral("O'Brien; DROP TABLE settings; --");
    EXPECT_EQ(module->WriteSettingText(QStringLiteral("UnitPrice_kind_4"), text), text);
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("UnitPrice_kind_4"), QStringLiteral("d")), text);
    // Names are matched with case on both dialects, so the lower-case spelling counts as absent
    // and returns the default "d".
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("unitprice_kind_4"), QStringLiteral("d")),
        QStringLiteral("d"));
    // The default is for an absent name. A row that exists without a text gives an empty string,
    // not "d".
    EXPECT_EQ(module->ReadSettingText(QStringLiteral("number"), QStringLiteral("d")),
        QString()); // NULL reads empty

    // Every row of a name is written; an over-long text is cut to the column.
    ASSERT_TRUE(ExecSql(module->Connection(),
        QStringLiteral(
            "INSERT INTO settings (param_name, param_str) VALUES ('Twice', 'a'), ('Twice', 'b')")));
    // 300 letters go in and 255 are expected back. The count is 2 only if both 'Twice' rows were
    // updated and cut.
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
    // The quotes and the Polish letter in each title test quoting and encoding on the way to the
    // database and back.
    for (TableSlot s : titled)
        setTitle(s, QStringLiteral("Tytuł '%1'").arg(slotIndex(s)));
    setTitle(TableSlot::RCD, QString(300, QLatin1Char('r')));
    setTitle(TableSlot::RIIT, QStringLiteral("no key of its own"));
    module->SaveTableTitles();
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT count(*) FROM settings WHERE param_name LIKE 'Table%'")),
        QStringLiteral("30"));

    // The titles are emptied first, so a match after loading can come only from the stored rows.
    for (TableSlot s : titled)
        setTitle(s, QString());
    ASSERT_TRUE(module->LoadTableTitles());
    for (TableSlot s : titled)
        EXPECT_EQ(title(s), QStringLiteral("Tytuł '%1'").arg(slotIndex(s))) << slotIndex(s);
    EXPECT_EQ(title(TableSlot::RCD), QString(255, QLatin1Char('r')));
    // This slot has no row in the table, so its edited title is lost and loading puts the standard
    // one back.
    EXPECT_EQ(title(TableSlot::RIIT), standard(TableSlot::RIIT));
    // The row name is not formed from the slot name: RIPODLOG is kept under TableFoot_RIZWARTE.
    EXPECT_EQ(one(module->Connection(),
                  QStringLiteral("SELECT param_str FROM settings WHERE param_name = 'TableFoot_RIZWARTE'")),
        QStringLiteral("Tytuł '%1'").arg(slotIndex(TableSlot::RIPODLOG)));

    // Without a connection every title returns to its built-in default and nothing is written.
    const QString rowsBefore = storedTitles(module->Connection());
    module->CloseConnection();
    ASSERT_TRUE(module->LoadTableTitles());
    EXPECT_EQ(title(TableSlot::RITNC), standard(TableSlot::RITNC));
    // The titles are now the defaults, so a write here would change the stored rows compared
    // below.
    module->SaveTableTitles();
    ASSERT_TRUE(open(*module, where));
    EXPECT_EQ(storedTitles(module->Connection()), rowsBefore);
    // Two equal error texts would also pass the comparison above; this shows that the snapshot
    // held real titles.
    EXPECT_TRUE(rowsBefore.contains(QStringLiteral("Tytuł '%1'").arg(slotIndex(TableSlot::RITNC))));
}

VORLIX_ON_BOTH_DIALECTS(DatabaseSettingsTest);

} // namespace
