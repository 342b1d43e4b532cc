#include "verdicts/verdictengine.h"

#include "verdicts/protectioncatalogue.h"
#include "verdicts/rowcalc.h"

#include "shell/utils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>

namespace vorlix::verdicts
{

namespace
{

    // result is a text of up to 32 characters in the database.
    constexpr int ResultWidth = 32;

    // Kind ids 0..39; kinds without rules stay null.
    struct DispatchTable {
        KindRule rules[40] = {};
        constexpr DispatchTable()
        {
            rules[2] = rules[3] = ruleInsulation;
            rules[4] = ruleDisconnection;
            rules[5] = ruleRcd;
            rules[6] = ruleEarthing;
            rules[7] = ruleCable;
            for (int k : { 8, 12, 14, 17, 20, 21, 23, 24, 25, 32, 33, 37 })
                rules[k] = ruleSingleComparison;
            for (int k : { 9, 10, 18, 19, 27, 34, 35, 39 })
                rules[k] = ruleCheckList;
            rules[11] = ruleConductorContinuity;
            rules[22] = ruleAppliance;
            rules[26] = ruleTransformerInsulation;
            rules[31] = ruleLineImpedance;
        }
    };
    constexpr DispatchTable Dispatch;

    // The trip-point column for a disconnection time: t_01 .. t_5.
    int timeColumn(double time)
    {
        static const double times[] = { 0.1, 0.2, 0.4, 1.0, 4.0, 5.0 };
        // Mostly one of them exactly, as the time column offers them.
        for (int i = 0; i < 6; ++i)
            if (time == times[i])
                return i;
        for (int i = 0; i < 6; ++i)
            if (sameCatalogueNumber(time, times[i]))
                return i;
        return -1;
    }

    const double EarthCoefficients[3][3] = { { 1.4, 2.2, 3.0 }, { 1.2, 1.6, 2.0 }, { 1.1, 1.2, 1.3 } };

} // namespace

VerdictEngine::VerdictEngine(VerdictSettings settings, ProtectionCatalogue* catalogue)
    : m_settings(std::move(settings))
    , m_catalogue(catalogue)
    , m_yesText(m_settings.ResultYes.left(ResultWidth))
    , m_noText(m_settings.ResultNo.left(ResultWidth))
    , m_yes(m_yesText)
    , m_no(m_noText)
{
}

void VerdictEngine::CalculateMeasLine(
    MeasRowAccess& row, ProtHeaderAccess& header, const CalcFlags& flags) const
{
    // The four flags looked at as one word: any set is a byte that is not zero.
    static_assert(sizeof(CalcFlags) == sizeof(quint32));
    if (std::bit_cast<quint32>(flags) != 0)
        return;
    RowCalc calc(*this, row, header);
    if (calc.inPlace(MeasField::isgroup) ? calc.plainIs(MeasField::isgroup, 1.0)
                                         : row.number(MeasField::isgroup) == 1.0)
        return;
    try {
        if (!row.beginEdit())
            return;
        // Numbers in place are read without an optional (see RowCalc::v).
        int kind = 0;
        if (calc.inPlace(MeasField::type_id)) {
            kind = calc.plainKind();
        } else {
            const auto type = row.number(MeasField::type_id);
            kind = type ? static_cast<int>(*type) : 0;
            calc.knowNumber(MeasField::type_id, type);
        }
        if (kind < 0 || kind >= 40 || !Dispatch.rules[kind])
            return;
        Dispatch.rules[kind](calc);
    } catch (const CalcFailure&) {
        // The row keeps what was written before the failure and no new verdict.
    } catch (const std::exception&) {
        // A write the row's dataset refused ends the row the same way.
    }
}

int VerdictEngine::FindCharacteristicRowId(int deviceId, double ratedCurrent) const
{
    if (!m_catalogue)
        return -1;
    int found = -1;
    int count = 0;
    for (const CharacteristicRow& r : m_catalogue->characteristics(deviceId)) {
        if (r.in && sameCatalogueNumber(*r.in, ratedCurrent)) {
            found = r.id;
            ++count;
        }
    }
    return count == 1 ? found : -1;
}

double VerdictEngine::DisconnectionCurrent(
    int deviceId, bool isRcd, double multiplier, double time, double ratedCurrent) const
{
    if (!std::isfinite(ratedCurrent))
        return 0.0;
    if (isRcd) {
        const double k = (multiplier >= 1.0 && multiplier <= 10.0) ? multiplier : 1.0;
        return RoundDecimals(k * ratedCurrent / 1000.0, m_settings.SSWIaRCDDecimals);
    }
    const int column = timeColumn(time);
    if (!m_catalogue || column < 0)
        return 0.0;
    TripAnswer& kept = m_tripAnswers[size_t(column)];
    const auto rated = std::bit_cast<quint64>(ratedCurrent);
    // Taken before the question: a catalogue that could not answer for good changes it.
    const quint64 version = m_catalogue->version();
    if (kept.known && kept.device == deviceId && kept.rated == rated && kept.version == version)
        return kept.current;
    const std::optional<double> current = m_catalogue->tripCurrent(deviceId, ratedCurrent, column);
    const double trip = current.value_or(0.0);
    const bool sameTrip = kept.known && std::bit_cast<quint64>(trip) == std::bit_cast<quint64>(kept.trip);
    kept = { true, deviceId, rated, version, trip,
        sameTrip ? kept.current : (current ? RoundDecimals(trip, m_settings.SSWIaDecimals) : 0.0) };
    return kept.current;
}

bool KindJudged(int kind)
{
    return kind >= 0 && kind < 40 && Dispatch.rules[kind];
}

void UpdateEarthCoefficient(ProtHeaderAccess& header)
{
    if (!header.beginProtocolEdit())
        return;
    const auto type = header.get(HeaderField::earth_type_id);
    const auto state = header.get(HeaderField::earth_state_id);
    const auto outside = [](const std::optional<double>& id) { return id && (*id < 1 || *id > 3); };
    if (outside(type) || outside(state)) {
        header.setEarthKr(1.0);
        return;
    }
    // An empty id cannot index the table: earth_kr keeps its value.
    if (!type || !state)
        return;
    header.setEarthKr(EarthCoefficients[static_cast<int>(*type) - 1][static_cast<int>(*state) - 1]);
}

Reading RowCalc::otherReading(int n) const
{
    const MeasField f = valueField(n);
    const quint32 bit = 1u << int(f);
    if (*m_plain.numbers & bit)
        return Reading::fromStored(m_plain.values[int(f)]);
    if (!(*m_plain.others & bit))
        return Reading::empty();
    return Reading::fromStored(otherNumber(f));
}

std::optional<double> RowCalc::otherNumber(MeasField f) const
{
    if (!m_numbers.has(int(f)))
        m_numbers.put(int(f), row.number(f));
    return m_numbers.get(int(f));
}

bool RowCalc::otherNumberInto(MeasField f, double& out) const
{
    const std::optional<double> n = otherNumber(f);
    if (n)
        out = *n;
    return n.has_value();
}

bool RowCalc::otherHeadInto(HeaderField f, double& out) const
{
    const std::optional<double> h = head(f);
    if (h)
        out = *h;
    return h.has_value();
}

void RowCalc::setResult(const QString& text)
{
    if (row.textIs(MeasField::result, QStringView(text).left(ResultWidth)))
        return;
    row.setQuietly(MeasField::result, text.left(ResultWidth));
}

void RowCalc::writeOther(MeasField f, const Reading& r)
{
    const std::optional<double> stored = r.toStored();
    // An equal number is a set field; an empty one must be null, not a text.
    if (num(f) == stored && (stored || row.holds(f, QVariant())))
        return;
    forget(f);
    row.setNumberQuietly(f, stored);
}

void RowCalc::writeField(MeasField f, const QVariant& v)
{
    if (row.holds(f, v))
        return;
    forget(f);
    row.setQuietly(f, v);
}

} // namespace vorlix::verdicts
