#pragma once
// The values of the template printout's variables by name: section labels,
// the protocol number, switches and limits of the settings, the front page's
// section numbers and texts built from the protocol. Switches the template
// compares with 1 are integers; the others that are on or off are booleans.

#include <QString>
#include <QVariant>

#include <optional>

namespace vorlix
{
class TSettings;
}

namespace vorlix::reports
{

class TDataReport;

// nullopt for a name it does not answer: the report's own variable stands.
// resultsSectionNumber is the number of the results section ("6. " at first).
std::optional<QVariant> ReportVariable(
    const QString& name, const TDataReport& data, const TSettings& settings, const QString& resultsSectionNumber);

// The measurement kinds of the protocol, one "    - " line each.
QString KindsDescriptionText(const TDataReport& data, const TSettings& settings);

} // namespace vorlix::reports
