#include "verdicts/protectioncatalogue.h"

#include "base/dataset/filestatement.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlix::verdicts
{

namespace
{

    std::optional<double> toNumber(const QVariant& v)
    {
        if (v.isNull())
            return std::nullopt;
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }

    // The device a trip point belongs to, as "protection_id = id" would
    // match it; nullopt for an empty or unmatchable value.
    std::optional<int> deviceKey(const QVariant& v)
    {
        switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double: {
            const double d = v.toDouble();
            if (d != std::floor(d) || std::fabs(d) > 2147483647.0)
                return std::nullopt;
            return static_cast<int>(d);
        }
        default:
            return std::nullopt;
        }
    }

    // Runs a select and hands each row's values on as the driver reads them;
    // false when it fails. A database file runs it itself: the driver's
    // reading costs several times the statement's.
    template <class Take> bool selectRows(const QSqlDatabase& db, const QString& sql, Take take)
    {
        if (sqlite3* handle = FileStatement::Handle(db)) {
            FileStatement s(handle, sql);
            if (!s.Valid())
                return false;
            while (s.Next())
                take([&s](int column) { return s.Value(column); });
            return s.Error().isEmpty();
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql))
            return false;
        while (q.next())
            take([&q](int column) { return q.value(column); });
        return true;
    }

    using PointsByDevice = QHash<int, QList<CharacteristicRow>>;

    const QString PointColumns = QStringLiteral(
        "SELECT protection_id, id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 FROM protections_ia");

    // The trip points of every device in the database's own order.
    std::optional<PointsByDevice> selectPoints(const QSqlDatabase& db)
    {
        PointsByDevice points;
        const bool read = selectRows(
            db, PointColumns + QStringLiteral(" ORDER BY protection_id, \"in\", id"), [&](auto value) {
                const auto device = deviceKey(value(0));
                if (!device)
                    return;
                CharacteristicRow r;
                r.id = value(1).toInt();
                r.in = toNumber(value(2));
                for (int i = 0; i < 6; ++i)
                    r.t[size_t(i)] = toNumber(value(3 + i));
                points[*device].append(r);
            });
        return read ? std::optional(std::move(points)) : std::nullopt;
    }

    // A number of a database file read in place, as toNumber reads the driver's value.
    std::optional<double> fileNumber(const FileStatement& s, int column)
    {
        switch (s.StorageOf(column)) {
        case FileStatement::Storage::Null:
            return std::nullopt;
        case FileStatement::Storage::Integer:
            return double(s.Integer(column));
        case FileStatement::Storage::Real:
            return s.Real(column);
        default:
            return toNumber(s.Value(column));
        }
    }

    // A database file's trip points, read in place and put in the order of
    // its ORDER BY "in", id: empty ratings first, then by number, then by id.
    // nullopt where a rating is not plainly a number (the file orders texts
    // its own way) or the reading fails.
    std::optional<PointsByDevice> filePoints(sqlite3* handle)
    {
        FileStatement s(handle, PointColumns);
        if (!s.Valid())
            return std::nullopt;
        struct Point {
            int device;
            bool rated;
            double in;
            qint64 id;
            CharacteristicRow row;
        };
        std::vector<Point> read;
        constexpr qint64 ExactInDouble = qint64(1) << 53;
        while (s.Next()) {
            const auto device = s.StorageOf(0) == FileStatement::Storage::Integer
                ? deviceKey(QVariant(s.Integer(0)))
                : s.StorageOf(0) == FileStatement::Storage::Real ? deviceKey(QVariant(s.Real(0)))
                                                                 : std::nullopt;
            if (!device)
                continue;
            Point p { *device, false, 0.0, s.Integer(1), {} };
            switch (s.StorageOf(2)) {
            case FileStatement::Storage::Null:
                break;
            case FileStatement::Storage::Integer:
                if (std::abs(s.Integer(2)) > ExactInDouble)
                    return std::nullopt;
                p.rated = true;
                p.in = double(s.Integer(2));
                break;
            case FileStatement::Storage::Real:
                p.rated = true;
                p.in = s.Real(2);
                break;
            default:
                return std::nullopt;
            }
            if (s.StorageOf(1) != FileStatement::Storage::Integer)
                return std::nullopt;
            p.row.id = s.Value(1).toInt();
            p.row.in = fileNumber(s, 2);
            for (int i = 0; i < 6; ++i)
                p.row.t[size_t(i)] = fileNumber(s, 3 + i);
            read.push_back(p);
        }
        if (!s.Error().isEmpty())
            return std::nullopt;
        std::sort(read.begin(), read.end(), [](const Point& a, const Point& b) {
            if (a.device != b.device)
                return a.device < b.device;
            if (a.rated != b.rated)
                return !a.rated;
            if (a.in != b.in)
                return a.in < b.in;
            return a.id < b.id;
        });
        PointsByDevice points;
        for (const Point& p : read)
            points[p.device].append(p.row);
        return points;
    }

} // namespace

const QList<CharacteristicRow>* ProtectionCatalogue::devicePoints(int deviceId)
{
    if (!device(deviceId))
        return nullptr;
    m_points = characteristics(deviceId);
    return &m_points;
}

SqlProtectionCatalogue::SqlProtectionCatalogue(QSqlDatabase db)
    : m_db(std::move(db))
{
}

SqlProtectionCatalogue::~SqlProtectionCatalogue() = default;

void SqlProtectionCatalogue::loadDevices()
{
    if (m_devicesLoaded)
        return;
    QHash<int, ProtectionDevice> devices;
    QHash<QString, ProtectionDevice> byDescription;
    const bool read = selectRows(
        m_db, QStringLiteral("SELECT id, description, type FROM protections ORDER BY id"), [&](auto value) {
            ProtectionDevice d;
            d.id = value(0).toInt();
            if (const QVariant type = value(2); !type.isNull())
                d.type = type.toInt();
            devices.insert(d.id, d);
            const QString description = value(1).toString();
            if (!byDescription.contains(description))
                byDescription.insert(description, d);
        });
    // A catalogue that cannot be read finds nothing; the next call tries again.
    if (!read)
        return;
    m_devices = std::move(devices);
    m_byDescription = std::move(byDescription);
    m_devicesLoaded = true;
}

bool SqlProtectionCatalogue::loadPoints()
{
    if (m_pointsLoaded)
        return true;
    std::optional<PointsByDevice> points;
    if (sqlite3* handle = FileStatement::Handle(m_db))
        points = filePoints(handle);
    if (!points)
        points = selectPoints(m_db);
    if (!points)
        return false;
    m_points = std::move(*points);
    m_pointsLoaded = true;
    return true;
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::findByDescription(const QString& description)
{
    if (m_lastDescriptionValid && description == m_lastDescription)
        return m_lastByDescription;
    loadDevices();
    const auto it = m_byDescription.constFind(description);
    const std::optional<ProtectionDevice> found
        = it == m_byDescription.constEnd() ? std::nullopt : std::optional(*it);
    if (m_devicesLoaded) {
        m_lastDescription = description;
        m_lastByDescription = found;
        m_lastDescriptionValid = true;
    }
    return found;
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::device(int id)
{
    loadDevices();
    const auto it = m_devices.constFind(id);
    if (it == m_devices.constEnd())
        return std::nullopt;
    return *it;
}

QList<CharacteristicRow> SqlProtectionCatalogue::characteristics(int deviceId)
{
    if (!loadPoints())
        return {};
    return m_points.value(deviceId);
}

const QList<CharacteristicRow>* SqlProtectionCatalogue::devicePoints(int deviceId)
{
    if (m_lastPoints && m_lastPointsDevice == deviceId)
        return m_lastPoints;
    loadDevices();
    if (!m_devices.contains(deviceId))
        return nullptr;
    static const QList<CharacteristicRow> none;
    if (!loadPoints())
        return &none;
    const auto it = m_points.constFind(deviceId);
    m_lastPoints = it == m_points.constEnd() ? &none : &*it;
    m_lastPointsDevice = deviceId;
    return m_lastPoints;
}

void SqlProtectionCatalogue::invalidate()
{
    m_lastDescriptionValid = false;
    m_lastDescription.clear();
    m_lastPoints = nullptr;
    m_devicesLoaded = false;
    m_devices.clear();
    m_byDescription.clear();
    m_pointsLoaded = false;
    m_points.clear();
}

} // namespace vorlix::verdicts
