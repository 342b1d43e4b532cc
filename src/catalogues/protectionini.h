#pragma once
// Protective-device definition files (".ini"): one section per device, named
// by its description, with the keys "Typ" (0 overcurrent device, 1 RCD),
// "Manufacturer" and, for an overcurrent device, one key per rated current
// In whose value lists up to six currents (t_01 .. t_5) separated by ";".
//
// The reader takes bytes (UTF-8 when valid, else Windows-1250) and returns
// the devices with their points and the problems found, with line numbers.
// The import writes nothing unless the whole file is sound, and then adds
// in one transaction the devices whose description is new in any letter case.

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

namespace vorlix
{

struct ProtectionPointDefinition {
    double in = 0;
    std::array<std::optional<double>, 6> t;
    int line = 0;
};

struct ProtectionDefinition {
    QString description;
    int type = 0;
    QString manufacturer;
    QList<ProtectionPointDefinition> points;
    int line = 0; // of the section header
};

struct DefinitionProblem {
    int line = 0;
    QString section;
    QString text;
    QString detail = {}; // a reader's own text beneath ours, when there is one
};

struct ProtectionDefinitionFile {
    QList<ProtectionDefinition> devices;
    QList<DefinitionProblem> problems;
    // The problems as one text for the user, one line per problem.
    QString ProblemText() const;
};

ProtectionDefinitionFile ReadProtectionDefinitions(const QByteArray& bytes);

struct ProtectionImportResult {
    bool ok = false;
    int added = 0;
    int skipped = 0; // sections whose device the catalogue already has
    int completed = 0; // existing devices given their empty manufacturer
    QString error; // why nothing was stored
};

// Refuses a file with problems; otherwise adds the new devices and their
// points in one transaction. With fillManufacturer an existing device whose
// manufacturer is empty takes the file's (when it names one).
ProtectionImportResult ImportProtectionDefinitions(
    const QSqlDatabase& db, const ProtectionDefinitionFile& file, bool fillManufacturer = false);

} // namespace vorlix
