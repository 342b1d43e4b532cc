#pragma once
// What "Aktualizuj" writes: templates into notes, devices with their trip
// points into protections and protections_ia, norms with their groups and
// values into osw_norms, osw_groups and osw_values. Each category is one
// transaction: it is stored whole or not at all. Existing devices, norms,
// groups and values are never changed (an empty manufacturer is filled in).

#include "catalogues/updatefiles.h"

#include <QSqlDatabase>
#include <QStringList>

namespace vorlix
{

struct UpdateImportResult {
    bool ok = true;
    int added = 0;
    int skipped = 0; // bad elements of the ticked items, refused templates
    QString error; // the database's text when nothing was stored
};

struct FetchedTemplate {
    TemplateEntry entry;
    QByteArray body;
    bool replace = false; // the user agreed to overwrite a template of that number
};

// True when the bytes are a rich-text document.
bool IsRtf(const QByteArray& body);

// Adds the fetched templates; a replaced one goes in the same transaction
// as its new row. A body that is not RTF is not stored.
UpdateImportResult AddTemplates(const QSqlDatabase& db, const QList<FetchedTemplate>& templates);

// Adds the devices of the manufacturers named by their element names.
UpdateImportResult AddProtections(
    const QSqlDatabase& db, const ProtectionsUpdate& update, const QStringList& elements);

// Adds the norms of the references that are new, and to every named norm
// its missing groups and values, each under the parent it was read from.
UpdateImportResult AddNorms(const QSqlDatabase& db, const LightingUpdate& update, const QStringList& references);

} // namespace vorlix
