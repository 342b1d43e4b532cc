#pragma once
// The schema scripts of one dialect: item 0 (NEWDATABASE) creates the whole
// schema at version 743, each further item lifts it to the version in its Ident.

#include "base/dataset/sqlsupport.h"

#include <QStringList>

#include <vector>

namespace vorlix
{

struct ScriptItem {
    QString Description;
    int Ident = 0; // 0 for NEWDATABASE, else the version the item produces
    QStringList Lines; // one statement per line
};

using ScriptList = std::vector<ScriptItem>;

// The version this program works at.
inline constexpr int DatabaseVersion = 772;
// The version NEWDATABASE writes.
inline constexpr int NewDatabaseVersion = 743;

// The built-in list of a dialect, in ascending Ident order.
ScriptList SchemaScripts(Dialect dialect);

// Runs an item's statements in order, each by itself, on db (the caller owns
// the transaction). On failure *error is the database's text, followed for a
// file database by "\nSQL: " and the failing statement.
bool RunScriptItem(const QSqlDatabase& db, const ScriptItem& item, QString* error);

} // namespace vorlix
