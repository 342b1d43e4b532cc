#pragma once
// A database of either dialect with the program's schema, the database
// module connected to it with a session, and one seeded protocol.

#include "database/database.h"
#include "pgdialecttest.h"
#include "protocol/pdata.h"
#include "scriptedprompt.h"
#include "shell/settings.h"

#include <QSqlQuery>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vorlix::test
{

class ProtocolTest : public DialectTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Another module on the same database, with a session of its own.
    std::unique_ptr<TDataProt> connectModule();
    // A module instance for the protocol, opened with the lock.
    std::unique_ptr<TPData> openProtocol(int protId = -1);

    // Runs SQL on the module's connection; the new id for an INSERT ... RETURNING id.
    QVariant sql(const QString& text, const QVariantMap& params = {});
    // The first value of a query as text, "<none>" without a row.
    QString one(const QString& text, const QVariantMap& params = {});
    // Every row of the protocol's tables as text, to compare whole states.
    QStringList protocolRows();

    TestDatabase where;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    int protId = -1;
    // Seeded ids.
    int customerId = -1;
    int objectId = -1;
    int applianceId = -1;
    int rootId = -1;
    int buildingId = -1;
    int tableId = -1;
};

} // namespace vorlix::test
