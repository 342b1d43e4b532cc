#pragma once
// A database of either dialect with the program's schema, the database
// module connected to it and the transfer store on it.

#include "database/database.h"
#include "pgdialecttest.h"
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"

#include <QSqlQuery>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vorlix::test
{

class TransfersTest : public DialectTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant sql(const QString& text, const QVariantMap& params = {});
    QString one(const QString& text, const QVariantMap& params = {});
    // Rows of a query, each as its values joined by "|" (NULL as "-").
    QStringList rows(const QString& text, const QVariantMap& params = {});
    // Every row of the three transfer tables, to compare whole states.
    QStringList allTransferRows();
    // Makes inserts of readings whose symbol is "ODRZUC" fail in the database.
    void refuseSymbol();

    TestDatabase where;
    TSettings settings;
    std::unique_ptr<TDataProt> module;
    std::unique_ptr<TDataTransfers> store;
};

} // namespace vorlix::test
