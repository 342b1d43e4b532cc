#pragma once
// The definitions shipped with the program (built in from resources/update):
// the document templates of its catalogue, the protective devices and the
// lighting norms. A new database gets all of them at its first opening, so
// its first verdicts find their devices without a download.

#include "catalogues/updateimport.h"

namespace vorlix
{

class TDataProt;

// Where the shipped copies of the update site's files lie.
inline const QString ShippedUpdateFolder = QStringLiteral(":/update/");

// Every shipped template, device and norm, added as "Aktualizuj" adds them
// (nothing the database holds is changed), in one transaction.
UpdateImportResult AddShippedDefinitions(const QSqlDatabase& db, const QString& folder = ShippedUpdateFolder);

// Lets the module add them to a new database when it is first opened.
void InstallShippedDefinitions(TDataProt& module);

} // namespace vorlix
