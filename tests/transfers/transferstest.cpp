/*
 * Gives each test a connected database module with a transfer store on it, and SQL helpers for
 * whole-table snapshots and for making inserts fail.
 */
#include "transferstest.h"

#include <QDir>

namespace vorlix::test
{

QString TransferFixture(const char* name)
{
    return QDir(QStringLiteral(VORLIX_TRANSFER_FIXTURES)).filePath(QLatin1String(name));
}

QString ValueOrDash(double value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value);
}

TransfersTest::TransfersTest()
{
    nullText = QStringLiteral("-");
}

void TransfersTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip or a fatal failure in the base returns from the base method alone, so it is asked for
    // here.
    if (IsSkipped() || HasFatalFailure())
        return;
    module = std::make_unique<TDataProt>(settings);
    ASSERT_TRUE(openConnection(*module));
    store = std::make_unique<TDataTransfers>(*module);
}

void TransfersTest::TearDown()
{
    // The store was built on the module, so it goes first.
    store.reset();
    ModuleTest::TearDown();
}

QStringList TransfersTest::allTransferRows()
{
    return tableRows({ "transfers", "transfers_struct", "transfers_values" });
}

void TransfersTest::refuseSymbol(const char* column)
{
    // SQLite holds the trigger's body inline; PostgreSQL needs a function first.
    if (dialect() == Dialect::File) {
        sql(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON transfers_values WHEN NEW.%1 LIKE 'ODRZUC%' "
            "BEGIN SELECT RAISE(ABORT, 'odczyt odrzucony'); END")
                .arg(QLatin1String(column)));
        return;
    }
    sql(QStringLiteral(
        "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF NEW.%1 LIKE 'ODRZUC%' THEN "
        "RAISE EXCEPTION 'odczyt odrzucony'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
            .arg(QLatin1String(column)));
    sql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON transfers_values FOR EACH ROW EXECUTE FUNCTION "
        "refuse()"));
}

} // namespace vorlix::test
