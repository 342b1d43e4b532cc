#pragma once
// The protective-device catalogue as the disconnection-current lookup needs
// it: devices (table protections) and their trip points (protections_ia).

#include "base/dataset/keptfilestatement.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace vorlix::verdicts
{

struct ProtectionDevice {
    int id = 0;
    std::optional<int> type; // 0 overcurrent device, 1 residual current device
};

// One trip point: the currents that disconnect the device within
// 0.1, 0.2, 0.4, 1, 4 and 5 s (columns t_01 .. t_5); empty or unreadable is nullopt.
struct CharacteristicRow {
    int id = 0;
    std::optional<double> in;
    std::array<std::optional<double>, 6> t;
};

// Numbers typed by the user and numbers read from the catalogue (or gone
// through arithmetic or text) compare equal when they agree to 12 digits.
inline bool sameCatalogueNumber(double a, double b)
{
    return a == b || std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

class ProtectionCatalogue
{
public:
    virtual ~ProtectionCatalogue() = default;
    // The device whose description equals the text exactly (case-sensitive).
    virtual std::optional<ProtectionDevice> findByDescription(const QString& description) = 0;
    virtual std::optional<ProtectionDevice> device(int id) = 0;
    // The trip points of a device, ordered by in, then id.
    virtual QList<CharacteristicRow> characteristics(int deviceId) = 0;
    // The trip points of a device the catalogue holds, as characteristics
    // gives them but without a copy; nullopt when it holds no such device.
    // Valid until the next call.
    virtual std::optional<std::span<const CharacteristicRow>> devicePoints(int deviceId);
    // The current that disconnects the device within the time of column
    // (0..5 for t_01 .. t_5) by its trip point of that rating: the first such
    // point for a whole rating, the only one for a fractional rating.
    // nullopt where the catalogue holds no such device, point or current.
    virtual std::optional<double> tripCurrent(int deviceId, double ratedCurrent, int column);
    // Changes whenever an answer may change: what was answered may be kept
    // while it stays the same.
    quint64 version() const { return m_version; }

protected:
    void answersMayChange() { ++m_version; }

private:
    QList<CharacteristicRow> m_points; // what devicePoints gives by default
    quint64 m_version = 0;
};

// Reads the catalogue tables of a database connection. The devices and
// their trip points are read once, each table in one statement, and kept by
// key, as the program keeps its devices dataset open; a database file's
// two statements stay prepared for the next reading. Call invalidate()
// after the catalogue was changed.
class SqlProtectionCatalogue : public ProtectionCatalogue
{
public:
    explicit SqlProtectionCatalogue(QSqlDatabase db);
    ~SqlProtectionCatalogue() override;

    std::optional<ProtectionDevice> findByDescription(const QString& description) override;
    std::optional<ProtectionDevice> device(int id) override;
    QList<CharacteristicRow> characteristics(int deviceId) override;
    std::optional<std::span<const CharacteristicRow>> devicePoints(int deviceId) override;
    std::optional<double> tripCurrent(int deviceId, double ratedCurrent, int column) override;
    void invalidate();

private:
    void loadDevices();
    // False when the trip points cannot be read; the next call tries again.
    bool loadPoints();
    std::span<const CharacteristicRow> pointsOf(int deviceId) const;

    QSqlDatabase m_db;
    KeptFileStatement m_deviceStatement;
    KeptFileStatement m_pointStatement;
    bool m_devicesLoaded = false;
    QHash<int, ProtectionDevice> m_devices;
    QHash<QString, ProtectionDevice> m_byDescription; // the device of the lowest id of a description
    bool m_pointsLoaded = false;
    // Each device's points side by side, ordered by in, then id.
    std::vector<CharacteristicRow> m_points;
    QHash<int, std::pair<size_t, size_t>> m_pointRanges; // the first and past the last of a device
    // The rows of a table mostly name the device of the row before: the
    // last answers, kept until the catalogue is read anew.
    QString m_lastDescription;
    std::optional<ProtectionDevice> m_lastByDescription;
    bool m_lastDescriptionValid = false;
    bool m_lastPointsValid = false;
    int m_lastPointsDevice = 0;
    std::span<const CharacteristicRow> m_lastPoints;
    // A table names few devices, ratings and times: the trip currents found,
    // by key in a small table where a key takes the slot of another.
    struct TripAnswer {
        bool known = false;
        int device = 0;
        int column = 0;
        double ratedCurrent = 0;
        std::optional<double> current;
    };
    std::array<TripAnswer, 256> m_tripAnswers {}; // by the top 8 bits of a key's hash
    // findByDescription and tripCurrent where the last answers do not
    // answer: apart, so that an answer kept costs no more than its lookup.
    std::optional<ProtectionDevice> findByDescriptionAnew(const QString& description);
    std::optional<double> tripCurrentAnew(TripAnswer& slot, int deviceId, double ratedCurrent, int column);
};

} // namespace vorlix::verdicts
