#pragma once
// The files of the maker's update site, read from bytes: the template
// catalogue "lastver.ini", the device definitions "protections.xml" and the
// lighting norms "lighting.xml". Each reader returns what the file offers
// plus the problems of the entries it skipped; nothing here touches the
// database. The XML readers refuse a DTD and entity references outright.

#include "catalogues/protectionini.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vorlix
{

// The value of a numeric XML attribute as stored in a float column: "." or
// "," separates decimals; absent, empty or not a number gives 0.
double XmlNumberText(const QString& text);

struct TemplateEntry {
    int number = 0; // DocId_, notes.notes_number
    QString file; // DocFile_, under "/download/" on the site
    QString title; // DocTitle_
    int kind = 1; // Kind_, the print place code
    int entry = 0; // n of the keys
    // The local name: the last path component of file.
    QString LocalName() const;
};

struct TemplateCatalogue {
    QList<TemplateEntry> offered; // Download_ 1 and sound
    QList<DefinitionProblem> problems; // entries refused (line = entry number)
};

// Entries n = 1, 2, ... of section "Szablony" until DocId_n is absent or 0,
// or Download_n or Kind_n is not an integer. A DocFile_ that leaves
// "/download/" (".." or an absolute path) or is empty is refused.
TemplateCatalogue ReadTemplateCatalogue(const QByteArray& iniText);

// The print place codes a template may carry: -2, -1, 1 and the kinds of
// measurement the print place list names.
bool TemplateKindAccepted(int kind);

struct ProtectionManufacturer {
    QString element; // the element name: blanks written as "_"
    QString description; // as shown to the user
    QList<ProtectionDefinition> devices; // manufacturer filled from element
    int skipped = 0; // devices refused by the reader
    bool NoManufacturer() const { return element == QLatin1String("Brak_producenta"); }
};

struct ProtectionsUpdate {
    QList<ProtectionManufacturer> manufacturers;
    QList<DefinitionProblem> problems; // a refused file has one and no manufacturers
    bool refused = false; // the file is no sound update file (cut, damaged, another file)
};

ProtectionsUpdate ReadProtectionsUpdate(const QByteArray& xml);

struct LightValueDefinition {
    QString reference;
    QString description;
    double e = 0, uy = 0, ra = 0, ugrl = 0;
};
struct LightGroupDefinition {
    QString reference;
    QString description;
    QList<LightValueDefinition> values;
};
struct LightNormDefinition {
    QString reference;
    QString description;
    QList<LightGroupDefinition> groups;
    int skipped = 0; // groups and values refused by the reader
};

struct LightingUpdate {
    QList<LightNormDefinition> norms;
    QList<DefinitionProblem> problems; // a refused file has one and no norms
    bool refused = false;
};

LightingUpdate ReadLightingUpdate(const QByteArray& xml);

} // namespace vorlix
