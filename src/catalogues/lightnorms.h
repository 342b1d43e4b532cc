#pragma once
// The lighting norms catalogue (osw_norms, osw_groups, osw_values) as the
// lighting calculation of a room uses it: the search over the requirements
// of a norm, the norm a group belongs to and its edition, the required
// values a lighting type derives from a catalogue record, and the two
// counts of measuring points.

#include <QString>

class QLocale;
class QSqlDatabase;

namespace vorlix
{

class TDataProt;

// The editions of the interior and exterior lighting norms whose rules the
// derivation knows; -1 for any other norm.
enum OswNormEditions { OswEditionOther = -1, OswEdition2004 = 0, OswEdition2012 = 1, OswEditionExterior = 2 };
int OswNormEdition(const QString& reference);

// The norm of a group: its id (-1 when there is none) and reference.
struct OswGroupNorm {
    int normId = -1;
    QString reference;
};
OswGroupNorm FindNormOfGroup(const QSqlDatabase& db, int groupId);

// Narrows the requirement list (osw_sql) of the current norm to the rows whose
// group or value description contains text; an empty text shows them all.
// The text is only looked for: % and _ in it are no wildcards. False (the
// error shown) when the list could not be read.
bool SearchLightRequirements(TDataProt& dataProt, const QString& text);

// The required values of a room. -1: unset.
struct OswRequirements {
    double RequiredE = -1;
    double NormE = -1;
    double RequiredUGRL = -1;
    double RequiredRa = -1;
    double RequiredUo = -1;
    double RequiredEmaxEmin = -1;
};

// The emergency lighting requirement text of types 5-10.
QString OswEmergencyNormText();

// Derives the requirements of lighting type (0-10) under the norm edition
// from the catalogue's illuminance NormE; for the types whose illuminance
// is typed (5-8, 10) typedE is that text in the locale's format.
void DeriveRequirements(int type, int edition, const QString& typedE, const QLocale& locale, OswRequirements& r);

// Deletes a norm (level 0) with its groups and their values, a group (1)
// with its values, or one set of values (2), in one transaction; false and
// *error when nothing was deleted.
enum OswLevel { OswNormLevel = 0, OswGroupLevel = 1, OswValuesLevel = 2 };
bool DeleteLightNormRow(const QSqlDatabase& db, int level, int id, QString* error);

// The room index w = P*Q / (Hm*(P+Q)) floored to hundredths (0 unless all
// three are above 0) and the minimum number of points it asks for.
int MinimumPointCount(double p, double q, double hm, double* roomIndex = nullptr);
// The recommended grid: mesh size and points along P and Q; the count is
// their product, 0 when a side is not above 0.
struct OswGrid {
    double mesh = 0;
    int alongP = 0;
    int alongQ = 0;
};
int RecommendedPointCount(double p, double q, OswGrid* grid = nullptr);

} // namespace vorlix
