#pragma once
// What the result grid shows in place of stored values: the marker values
// as words, and the composed texts of some kinds (units, averages with
// their requirements, lines of a note). Also the marker keys' cycle.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vorlix
{

// One result row as the display rules read it.
struct GridRowView {
    // The stored value of a field; a null QVariant is empty.
    std::function<QVariant(const QString& field)> value;
    // The field as the grid would show it without these rules.
    std::function<QString(const QString& field)> text;
};

// Whether a value field of the kind holds genuine negative readings; elsewhere a negative value
// is a marker (or no reading at all).
bool TakesNegativeValues(int kind, const QString& field);

// The word of a marker value ("<!>", "!", "brak", "∞", "spełnia",
// "prawidłowa"); empty for any other value.
QString MarkerWord(double value);
// The text the grid shows in the cell of field on this row.
QString GridCellText(const QString& field, const GridRowView& row);

// Why a disconnection row (SWZ) is negative without a comparison: its
// device is not in the catalogue, or it has no In or no Ia. Empty otherwise.
QString VerdictHint(const GridRowView& row);

// Shift+1 / Alt+1: -1, -2, -3, -4, then empty; anything else (empty too) -1.
std::optional<double> NextMarker(const std::optional<double>& value);
// Shift+2: "spełnia" on and off.
std::optional<double> ToggleMeets(const std::optional<double>& value);

} // namespace vorlix
