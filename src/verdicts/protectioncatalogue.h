#pragma once
// The protective-device catalogue as the disconnection-current lookup needs
// it: devices (table protections) and their trip points (protections_ia).

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <array>
#include <memory>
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
};

// Reads the catalogue tables of a database connection. Values are always
// bound parameters. The last device asked for by id and its trip points are
// kept until another device is asked for or invalidate() is called, as the
// catalogue's characteristic dataset follows its current device.
class SqlProtectionCatalogue : public ProtectionCatalogue
{
public:
    explicit SqlProtectionCatalogue(QSqlDatabase db);
    ~SqlProtectionCatalogue() override;

    std::optional<ProtectionDevice> findByDescription(const QString& description) override;
    std::optional<ProtectionDevice> device(int id) override;
    QList<CharacteristicRow> characteristics(int deviceId) override;
    // Call after the catalogue was changed.
    void invalidate();

private:
    std::optional<ProtectionDevice> firstDevice(QSqlQuery* q);
    QSqlQuery* prepared(std::unique_ptr<QSqlQuery>& q, const QString& sql);

    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_byDescription;
    std::unique_ptr<QSqlQuery> m_byId;
    std::unique_ptr<QSqlQuery> m_points;
    // The last device asked for by id, with its trip points once read.
    std::optional<int> m_cachedId;
    std::optional<ProtectionDevice> m_cachedDevice;
    std::optional<QList<CharacteristicRow>> m_cachedPoints;
};

} // namespace vorlix::verdicts
