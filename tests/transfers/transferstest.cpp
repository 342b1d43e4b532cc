#include "transferstest.h"

#include "database/schemascripts.h"

#include <QSqlRecord>

namespace vorlix::test
{

void TransfersTest::SetUp()
{
    DialectTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    where = freshDatabase();
    {
        QSqlDatabase db = openDatabase(where);
        QString error;
        Transaction transaction(db);
        ASSERT_TRUE(RunScriptItem(db, SchemaScripts(dialect()).front(), &error)) << error.toStdString();
        ASSERT_TRUE(transaction.Commit());
    }
    settings.StorePath = m_dir.filePath(QStringLiteral("settings.ini"));
    settings.LoadFromRegistry();
    module = std::make_unique<TDataProt>(settings);
    const bool server = dialect() == Dialect::Server;
    ASSERT_TRUE(module->OpenConnection(
        server ? 1 : 0, server ? where.host : where.file, where.database, where.user, {}));
    store = std::make_unique<TDataTransfers>(*module);
}

void TransfersTest::TearDown()
{
    store.reset();
    module.reset();
    DialectTest::TearDown();
}

QVariant TransfersTest::sql(const QString& text, const QVariantMap& params)
{
    QString error;
    if (text.contains(QLatin1String("RETURNING"))) {
        const auto v = SelectValue(module->Connection(), text, params, &error);
        EXPECT_TRUE(v.has_value()) << text.toStdString() << ": " << error.toStdString();
        return v.value_or(QVariant());
    }
    EXPECT_TRUE(ExecSql(module->Connection(), text, params, &error))
        << text.toStdString() << ": " << error.toStdString();
    return {};
}

QString TransfersTest::one(const QString& text, const QVariantMap& params)
{
    const auto v = SelectValue(module->Connection(), text, params);
    if (!v)
        return QStringLiteral("<none>");
    return v->isNull() ? QStringLiteral("-") : v->toString();
}

QStringList TransfersTest::rows(const QString& text, const QVariantMap& params)
{
    QStringList out;
    QSqlQuery q(module->Connection());
    EXPECT_TRUE(q.prepare(text)) << text.toStdString();
    BindValues(q, dialect(), params);
    EXPECT_TRUE(q.exec()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString());
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

QStringList TransfersTest::allTransferRows()
{
    QStringList out;
    for (const char* table : { "transfers", "transfers_struct", "transfers_values" })
        for (const QString& row :
            rows(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(QLatin1String(table))))
            out << QLatin1String(table) + QLatin1Char(':') + row;
    return out;
}

void TransfersTest::refuseSymbol()
{
    if (dialect() == Dialect::File) {
        sql(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON transfers_values WHEN NEW.symbol LIKE 'ODRZUC%' "
            "BEGIN SELECT RAISE(ABORT, 'odczyt odrzucony'); END"));
        return;
    }
    sql(QStringLiteral(
        "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF NEW.symbol LIKE 'ODRZUC%' THEN "
        "RAISE EXCEPTION 'odczyt odrzucony'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
    sql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON transfers_values FOR EACH ROW EXECUTE FUNCTION "
        "refuse()"));
}

} // namespace vorlix::test
