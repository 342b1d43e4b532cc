#pragma once
// The protective-device catalogue as the disconnection-current lookup needs
// it: devices (table protections) and their trip points (protections_ia).

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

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

class ProtectionCatalogue
{
public:
    virtual ~ProtectionCatalogue() = default;
    // The device whose description equals the text exactly (case-sensitive).
    virtual std::optional<ProtectionDevice> findByDescription(const QString& description) = 0;
    virtual std::optional<ProtectionDevice> device(int id) = 0;
    // The trip points of a device, ordered by in, then id.
    virtual QList<CharacteristicRow> characteristics(int deviceId) = 0;
    // The trip points of a device the catalogue holds, without a copy; null
    // when it holds no such device. Valid until the next call.
    virtual const QList<CharacteristicRow>* devicePoints(int deviceId);

private:
    QList<CharacteristicRow> m_points; // what devicePoints gives by default
};

// Reads the catalogue tables of a database connection. The devices and
// their trip points are read once, each table in one statement, and kept by
// key, as the program keeps its devices dataset open. Call invalidate()
// after the catalogue was changed.
class SqlProtectionCatalogue : public ProtectionCatalogue
{
public:
    explicit SqlProtectionCatalogue(QSqlDatabase db);
    ~SqlProtectionCatalogue() override;

    std::optional<ProtectionDevice> findByDescription(const QString& description) override;
    std::optional<ProtectionDevice> device(int id) override;
    QList<CharacteristicRow> characteristics(int deviceId) override;
    const QList<CharacteristicRow>* devicePoints(int deviceId) override;
    void invalidate();

private:
    void loadDevices();
    // False when the trip points cannot be read; the next call tries again.
    bool loadPoints();

    QSqlDatabase m_db;
    bool m_devicesLoaded = false;
    QHash<int, ProtectionDevice> m_devices;
    QHash<QString, ProtectionDevice> m_byDescription; // the device of the lowest id of a description
    bool m_pointsLoaded = false;
    QHash<int, QList<CharacteristicRow>> m_points; // by device, ordered by in, then id
    // The rows of a table mostly name the device of the row before: the
    // last answers, kept until the catalogue is read anew.
    QString m_lastDescription;
    std::optional<ProtectionDevice> m_lastByDescription;
    bool m_lastDescriptionValid = false;
    int m_lastPointsDevice = 0;
    const QList<CharacteristicRow>* m_lastPoints = nullptr;
};

} // namespace vorlix::verdicts
