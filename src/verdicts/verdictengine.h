#pragma once
// The verdict calculation of one result row: derives the row's computed
// values from its inputs, the protocol header and the device catalogue, and
// writes the positive or negative verdict text into result. Nothing it
// keeps between calls changes an answer; the protocol data module runs it
// from the change handlers of value1..value16, ref1 and string2 of its
// current row.

#include "verdicts/measrow.h"
#include "verdicts/verdictsettings.h"

#include <array>

namespace vorlix::verdicts
{

class ProtectionCatalogue;

// The remark marker: a row whose result is exactly this keeps it in every
// kind that tests for it, while its computed values are still derived.
inline const QString RemarkMarker = QStringLiteral("Uwagi");

// The suppression flags of the caller; any of them set makes the
// calculation return at once without touching the row.
struct CalcFlags {
    bool NoCalculation = false;
    bool AppendingLine = false;
    bool NoLineHandlers = false;
    bool CopyingRecord = false;
};

class VerdictEngine
{
public:
    // The catalogue may be null: every disconnection-current lookup of an
    // overcurrent device then finds nothing.
    VerdictEngine(VerdictSettings settings, ProtectionCatalogue* catalogue);

    // Recomputes the row. Never posts it and never throws: a failure half
    // way (an empty input a rule must convert, a refused edit) ends the
    // calculation quietly and keeps what was written before it.
    void CalculateMeasLine(MeasRowAccess& row, ProtHeaderAccess& header, const CalcFlags& flags = {}) const;

    // Ia in amperes, rounded; 0 when it cannot be determined. For a
    // residual current device ratedCurrent is IΔn in mA and the catalogue is
    // not read. Never fails.
    double DisconnectionCurrent(
        int deviceId, bool isRcd, double multiplier, double time, double ratedCurrent) const;
    // The id of the one trip point of the device with that rated current, or -1.
    int FindCharacteristicRowId(int deviceId, double ratedCurrent) const;

    const VerdictSettings& settings() const { return m_settings; }
    ProtectionCatalogue* catalogue() const { return m_catalogue; }
    // The verdict text as the result field takes it, made once: the text
    // and the variant holding it.
    const QString& verdictText(bool positive) const { return positive ? m_yesText : m_noText; }
    const QVariant& verdictValue(bool positive) const { return positive ? m_yes : m_no; }

private:
    VerdictSettings m_settings;
    ProtectionCatalogue* m_catalogue;
    QString m_yesText;
    QString m_noText;
    QVariant m_yes;
    QVariant m_no;
    // The last disconnection current of each time column, rounded, for the
    // device and rating it was asked for, while the catalogue's version
    // stays: the rows of a table ask for the currents of a few devices in
    // runs. An engine serves one thread.
    struct TripAnswer {
        bool known = false;
        int device = 0;
        quint64 rated = 0; // the rating's bits
        quint64 version = 0;
        double trip = 0; // as the catalogue gave it: a device of the same current rounds alike
        double current = 0;
    };
    mutable std::array<TripAnswer, 6> m_tripAnswers {};
};

// Whether rows of the kind are judged by a rule; in the other kinds the verdict is typed.
bool KindJudged(int kind);

// Recomputes earth_kr of the header from earth_type_id and earth_state_id.
void UpdateEarthCoefficient(ProtHeaderAccess& header);

} // namespace vorlix::verdicts
