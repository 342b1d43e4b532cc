/*
 * Reads a template catalogue with its template bodies, the protections and the lighting norms from
 * a folder, then adds them to the database in one transaction. Reading and parsing come before the
 * transaction opens, so a file that cannot be read ends the run with nothing written. The three
 * adding steps feed one summed result, and the first that fails ends the run without a commit. The
 * installed hook runs the same routine.
 */
#include "catalogues/shippeddefinitions.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"

#include <QFile>

#include <functional>

namespace vorlix
{

namespace
{

    // An empty file gives an empty array too, so callers must test error, which is written only on
    // failure.
    QByteArray shippedFile(const QString& folder, const QString& name, QString* error)
    {
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(name, file.errorString());
            return {};
        }
        return file.readAll();
    }

} // namespace

UpdateImportResult AddShippedDefinitions(const QSqlDatabase& db, const QString& folder)
{
    UpdateImportResult result;
    auto fail = [&result](const QString& error) {
        result.ok = false;
        result.error = error;
        return result;
    };
    QString error;
    // The three reads share one error text, tested once after them; if several files fail, the
    // last one's message is reported.
    const QByteArray catalogueText = shippedFile(folder, QStringLiteral("lastver.ini"), &error);
    const QByteArray protectionsText = shippedFile(folder, QStringLiteral("protections.xml"), &error);
    const QByteArray lightingText = shippedFile(folder, QStringLiteral("lighting.xml"), &error);
    if (!error.isEmpty())
        return fail(error);

    QList<FetchedTemplate> templates;
    for (const TemplateEntry& entry : ReadTemplateCatalogue(catalogueText).offered) {
        const QByteArray body = shippedFile(folder, entry.file, &error);
        if (!error.isEmpty())
            return fail(error);
        // A template of that number that the database holds already stays.
        if (SelectValue(db, QStringLiteral("SELECT id FROM notes WHERE notes_number = :N"),
                { { QStringLiteral("N"), entry.number } }, &error)
                .has_value())
            continue;
        // No value can mean no such row or a failed query; only the error text tells them apart.
        if (!error.isEmpty())
            return fail(error);
        templates.append({ entry, body, false });
    }
    const ProtectionsUpdate protections = ReadProtectionsUpdate(protectionsText);
    QStringList manufacturers;
    for (const ProtectionManufacturer& m : protections.manufacturers)
        manufacturers << m.element;
    const LightingUpdate lighting = ReadLightingUpdate(lightingText);
    QStringList norms;
    for (const LightNormDefinition& n : lighting.norms)
        norms << n.reference;

    Transaction transaction(db);
    if (!transaction.Active())
        return fail(transaction.LastError());
    const std::function<UpdateImportResult()> parts[] = {
        [&] { return AddTemplates(db, templates); },
        [&] { return AddProtections(db, protections, manufacturers); },
        [&] { return AddNorms(db, lighting, norms); },
    };
    for (const auto& add : parts) {
        const UpdateImportResult part = add();
        if (!part.ok)
            return fail(part.error);
        // The counts hold only when ok is true: if the third part fails, the sums of the first two
        // are still in the result.
        result.added += part.added;
        result.skipped += part.skipped;
    }
    if (!transaction.Commit())
        return fail(transaction.LastError());
    return result;
}

void InstallShippedDefinitions(TDataProt& module)
{
    module.ShippedDefinitions = [](const QSqlDatabase& db, QString* error) {
        const UpdateImportResult result = AddShippedDefinitions(db);
        if (!result.ok)
            *error = result.error;
        return result.ok;
    };
}

} // namespace vorlix
