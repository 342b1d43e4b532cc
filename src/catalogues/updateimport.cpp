/*
 * Writes the parsed update data to the database and reports how much was added and skipped.
 * Templates and norms are written here, each call inside its own Transaction that is committed at
 * the very end, while devices are collected and handed to ImportProtectionDefinitions. A database
 * error at any step returns through failed() before the commit. Norms are stored from the top
 * down, because each level needs the id of the row above it.
 */
#include "catalogues/updateimport.h"

#include "base/csvreader.h"
#include "base/dataset/sqlsupport.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // The id of the first row of a lookup, an invalid value when none; false on a database error.
    bool firstId(const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QVariant& id, QString& error)
    {
        // Success is judged by the error text alone, so a lookup without a row still returns true
        // and leaves id invalid. Text from an earlier call would read as a failure, hence the
        // clearing.
        error.clear();
        const std::optional<QVariant> value = SelectValue(db, sql, params, &error);
        id = value.value_or(QVariant());
        return error.isEmpty();
    }

    bool insertRow(const QSqlDatabase& db, const QString& sql, const QVariantMap& params, QVariant& id, QString& error)
    {
        error.clear();
        const std::optional<QVariant> value = SelectValue(db, sql, params, &error);
        id = value.value_or(QVariant());
        // Unlike in firstId, a missing value is a failure here: an INSERT with RETURNING has to
        // hand back the new id.
        return value.has_value();
    }

    UpdateImportResult failed(const QString& error)
    {
        // Starts from a fresh result, so counts gathered before the error are dropped along with
        // the uncommitted rows.
        UpdateImportResult result;
        result.ok = false;
        result.error = error;
        return result;
    }

} // namespace

bool IsRtf(const QByteArray& body)
{
    // 16 bytes leave room for the 5 of "{\rtf" after at most 11 blanks, or 8 when a 3-byte UTF-8
    // mark comes first.
    QByteArray start = body.left(16);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.trimmed().startsWith("{\\rtf");
}

UpdateImportResult AddTemplates(const QSqlDatabase& db, const QList<FetchedTemplate>& templates)
{
    UpdateImportResult result;
    Transaction transaction(db);
    if (!transaction.Active())
        return failed(transaction.LastError());
    QString error;
    for (const FetchedTemplate& t : templates) {
        // Tested before the DELETE, so a download that turns out not to be RTF leaves the existing
        // template in place.
        if (!IsRtf(t.body) || !TemplateKindAccepted(t.entry.kind)) {
            ++result.skipped;
            continue;
        }
        const QVariantMap number { { QStringLiteral("N"), t.entry.number } };
        // Removes all rows carrying this number. If the insert below fails, the early return
        // leaves the deletion uncommitted too.
        if (t.replace && !ExecSql(db, QStringLiteral("DELETE FROM notes WHERE notes_number = :N"), number, &error))
            return failed(error);
        QVariant id;
        if (!insertRow(db,
                QStringLiteral("INSERT INTO notes (firstline, description, notes_number, kind_id) "
                               "VALUES (:F, :D, :N, :K) RETURNING id"),
                { { QStringLiteral("F"), t.entry.title }, { QStringLiteral("D"), DecodeText(t.body) },
                    { QStringLiteral("N"), t.entry.number }, { QStringLiteral("K"), t.entry.kind } },
                id, error))
            return failed(error);
        // A replacement counts as added, just like a new template.
        ++result.added;
    }
    if (!transaction.Commit())
        return failed(transaction.LastError());
    return result;
}

UpdateImportResult AddProtections(
    const QSqlDatabase& db, const ProtectionsUpdate& update, const QStringList& elements)
{
    ProtectionDefinitionFile file;
    int skipped = 0;
    for (const QString& element : elements)
        for (const ProtectionManufacturer& m : update.manufacturers)
            if (m.element == element) {
                // Devices of all chosen manufacturers go into one list, so a single import call
                // covers them. An element name that the update lacks adds nothing.
                file.devices += m.devices;
                skipped += m.skipped;
                break;
            }
    const ProtectionImportResult imported = ImportProtectionDefinitions(db, file, true);
    if (!imported.ok)
        return failed(imported.error);
    UpdateImportResult result;
    result.added = imported.added;
    // Holds only what the reader refused for the chosen manufacturers; devices the import itself
    // leaves out are not counted here.
    result.skipped = skipped;
    return result;
}

UpdateImportResult AddNorms(const QSqlDatabase& db, const LightingUpdate& update, const QStringList& references)
{
    UpdateImportResult result;
    Transaction transaction(db);
    if (!transaction.Active())
        return failed(transaction.LastError());
    QString error;
    for (const QString& reference : references) {
        // Points into update.norms, which stays unchanged for the whole call. The first norm with
        // the reference is used.
        const LightNormDefinition* norm = nullptr;
        for (const LightNormDefinition& n : update.norms)
            if (n.reference == reference) {
                norm = &n;
                break;
            }
        if (!norm)
            continue;
        // Counted for a norm that is already stored as well, since its groups and values are still
        // gone through.
        result.skipped += norm->skipped;
        QVariant normId;
        // Should several rows share the reference, the lowest id is taken, so repeated imports
        // attach to the same norm.
        if (!firstId(db, QStringLiteral("SELECT id FROM osw_norms WHERE reference = :R ORDER BY id"),
                { { QStringLiteral("R"), norm->reference } }, normId, error))
            return failed(error);
        if (!normId.isValid()) {
            if (!insertRow(db,
                    QStringLiteral("INSERT INTO osw_norms (reference, description) VALUES (:R, :D) RETURNING id"),
                    { { QStringLiteral("R"), norm->reference }, { QStringLiteral("D"), norm->description } },
                    normId, error))
                return failed(error);
            // Only new norms are counted. A new norm with 2 groups gives 1, and a stored norm that
            // gains 2 groups gives 0.
            ++result.added;
        }
        for (const LightGroupDefinition& group : norm->groups) {
            QVariant groupId;
            // A group's reference is looked up within its norm, so the same reference under two
            // norms means two rows.
            const QVariantMap groupKey { { QStringLiteral("N"), normId }, { QStringLiteral("R"), group.reference } };
            if (!firstId(db,
                    QStringLiteral("SELECT id FROM osw_groups WHERE norm_id = :N AND reference = :R ORDER BY id"),
                    groupKey, groupId, error))
                return failed(error);
            // The insert runs only when the lookup found nothing. Either way groupId is valid
            // below, where the values need it as their parent.
            if (!groupId.isValid()
                && !insertRow(db,
                    QStringLiteral("INSERT INTO osw_groups (reference, description, norm_id) "
                                   "VALUES (:R, :D, :N) RETURNING id"),
                    { { QStringLiteral("R"), group.reference }, { QStringLiteral("D"), group.description },
                        { QStringLiteral("N"), normId } },
                    groupId, error))
                return failed(error);
            for (const LightValueDefinition& v : group.values) {
                QVariant valueId;
                // The lookup also sees rows inserted earlier in this transaction, so a value
                // repeated within a group of the file is stored once.
                if (!firstId(db,
                        QStringLiteral(
                            "SELECT id FROM osw_values WHERE group_id = :G AND reference = :R ORDER BY id"),
                        { { QStringLiteral("G"), groupId }, { QStringLiteral("R"), v.reference } }, valueId, error))
                    return failed(error);
                // A stored value is kept even if the file now gives other numbers for it.
                if (valueId.isValid())
                    continue;
                if (!insertRow(db,
                        QStringLiteral("INSERT INTO osw_values (reference, description, value_E, value_UY, "
                                       "value_RA, value_UGRL, group_id) VALUES (:R, :D, :E, :U, :A, :L, :G) "
                                       "RETURNING id"),
                        { { QStringLiteral("R"), v.reference }, { QStringLiteral("D"), v.description },
                            { QStringLiteral("E"), v.e }, { QStringLiteral("U"), v.uy },
                            { QStringLiteral("A"), v.ra }, { QStringLiteral("L"), v.ugrl },
                            { QStringLiteral("G"), groupId } },
                        valueId, error))
                    return failed(error);
            }
        }
    }
    // Until this succeeds nothing is final, so a failed commit reports zero counts through
    // failed().
    if (!transaction.Commit())
        return failed(transaction.LastError());
    return result;
}

} // namespace vorlix
