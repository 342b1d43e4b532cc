#include "verdicts/protectioncatalogue.h"

#include "base/dataset/filestatement.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

    // A trip point with the device it belongs to.
    struct DevicePoint {
        int device;
        CharacteristicRow row;
    };

    const QString PointColumns = QStringLiteral(
        "SELECT protection_id, id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 FROM protections_ia");
    const QString DeviceColumns = QStringLiteral("SELECT id, description, type FROM protections ORDER BY id");

    // The trip points of every device in the database's own order.
    std::optional<std::vector<DevicePoint>> selectPoints(const QSqlDatabase& db)
    {
        std::vector<DevicePoint> points;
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
                points.push_back({ *device, r });
            });
        if (!read)
            return std::nullopt;
        // Each device's points together, in the order read.
        std::stable_sort(points.begin(), points.end(),
            [](const DevicePoint& a, const DevicePoint& b) { return a.device < b.device; });
        return points;
    }

    // deviceKey of a whole number or a real read in place.
    std::optional<int> deviceKey(double d)
    {
        if (d != std::floor(d) || std::fabs(d) > 2147483647.0)
            return std::nullopt;
        return static_cast<int>(d);
    }

    // A number of a database file read in place, as toNumber reads the driver's value.
    std::optional<double> fileNumber(const FileStatement& s, int column)
    {
        const FileStatement::Cell cell = s.CellAt(column);
        switch (cell.storage) {
        case FileStatement::Storage::Null:
            return std::nullopt;
        case FileStatement::Storage::Integer:
        case FileStatement::Storage::Real:
            return cell.real;
        default:
            return toNumber(s.Value(column));
        }
    }

    // A database file's trip points, read in place and put in the order of
    // its ORDER BY "in", id: empty ratings first, then by number, then by id.
    // nullopt where a rating is not plainly a number (the file orders texts
    // its own way) or the reading fails.
    std::optional<std::vector<DevicePoint>> filePoints(FileStatement& s)
    {
        struct Point {
            bool rated;
            double in;
            qint64 id;
            DevicePoint point;
        };
        std::vector<Point> read;
        constexpr qint64 ExactInDouble = qint64(1) << 53;
        while (s.Next()) {
            const FileStatement::Cell key = s.CellAt(0);
            const bool number = key.storage == FileStatement::Storage::Integer
                || key.storage == FileStatement::Storage::Real;
            const std::optional<int> device = number ? deviceKey(key.real) : std::nullopt;
            if (!device)
                continue;
            Point p { false, 0.0, 0, { *device, {} } };
            CharacteristicRow& row = p.point.row;
            const FileStatement::Cell in = s.CellAt(2);
            switch (in.storage) {
            case FileStatement::Storage::Null:
                break;
            case FileStatement::Storage::Integer:
                if (std::abs(in.integer) > ExactInDouble)
                    return std::nullopt;
                [[fallthrough]];
            case FileStatement::Storage::Real:
                p.rated = true;
                p.in = in.real;
                row.in = p.in;
                break;
            default:
                return std::nullopt;
            }
            const FileStatement::Cell id = s.CellAt(1);
            if (id.storage != FileStatement::Storage::Integer)
                return std::nullopt;
            p.id = id.integer;
            row.id = p.id == qint64(int(p.id)) ? int(p.id) : QVariant(qlonglong(p.id)).toInt();
            for (int i = 0; i < 6; ++i)
                row.t[size_t(i)] = fileNumber(s, 3 + i);
            read.push_back(p);
        }
        if (!s.Error().isEmpty())
            return std::nullopt;
        const auto before = [](const Point& a, const Point& b) {
            if (a.point.device != b.point.device)
                return a.point.device < b.point.device;
            if (a.rated != b.rated)
                return !a.rated;
            if (a.in != b.in)
                return a.in < b.in;
            return a.id < b.id;
        };
        // A catalogue is mostly kept in this order already: a look costs
        // less than moving its points through a sort.
        if (!std::is_sorted(read.begin(), read.end(), before))
            std::sort(read.begin(), read.end(), before);
        std::vector<DevicePoint> points;
        points.reserve(read.size());
        for (const Point& p : read)
            points.push_back(p.point);
        return points;
    }

    // A whole number of a database file read in place, as QVariant::toInt
    // reads the driver's value.
    int fileInt(const FileStatement& s, int column, const FileStatement::Looked& cell)
    {
        if (cell.storage == FileStatement::Storage::Integer && cell.integer == qint64(int(cell.integer)))
            return int(cell.integer);
        return s.ValueOf(column, cell).toInt();
    }

    // The devices of a database file with their descriptions, in the order
    // of their ids, read in place; nullopt where the reading fails.
    std::optional<std::vector<std::pair<ProtectionDevice, QString>>> fileDevices(FileStatement& s)
    {
        std::vector<std::pair<ProtectionDevice, QString>> devices;
        while (s.Next()) {
            ProtectionDevice d;
            d.id = fileInt(s, 0, s.Look(0));
            if (const FileStatement::Looked type = s.Look(2); type.storage != FileStatement::Storage::Null)
                d.type = fileInt(s, 2, type);
            devices.emplace_back(d, s.ValueOf(1, s.Look(1)).toString());
        }
        if (!s.Error().isEmpty())
            return std::nullopt;
        return devices;
    }

} // namespace

std::optional<std::span<const CharacteristicRow>> ProtectionCatalogue::devicePoints(int deviceId)
{
    if (!device(deviceId))
        return std::nullopt;
    m_points = characteristics(deviceId);
    return std::span<const CharacteristicRow>(m_points.constData(), size_t(m_points.size()));
}

std::optional<double> ProtectionCatalogue::tripCurrent(int deviceId, double ratedCurrent, int column)
{
    const auto points = devicePoints(deviceId);
    if (!points)
        return std::nullopt;
    const auto rated = [ratedCurrent](const CharacteristicRow& r) {
        return r.in && sameCatalogueNumber(*r.in, ratedCurrent);
    };
    const CharacteristicRow* point = nullptr;
    // A whole rating (from 2^52 on every double is whole; below it the cast truncates).
    const bool whole = std::fabs(ratedCurrent) >= 4503599627370496.0
        || ratedCurrent == double(static_cast<long long>(ratedCurrent));
    if (whole) {
        const auto it = std::find_if(points->begin(), points->end(), rated);
        point = it == points->end() ? nullptr : &*it;
    } else {
        // A fractional rating is only taken when the device has exactly one
        // such point (as the characteristic row is found for it).
        int count = 0;
        for (const CharacteristicRow& r : *points) {
            if (rated(r)) {
                point = &r;
                ++count;
            }
        }
        if (count != 1 || point->id < 0)
            point = nullptr;
    }
    if (!point)
        return std::nullopt;
    return point->t[size_t(column)];
}

SqlProtectionCatalogue::SqlProtectionCatalogue(QSqlDatabase db)
    : m_db(std::move(db))
    , m_deviceStatement(DeviceColumns)
    , m_pointStatement(PointColumns)
{
}

SqlProtectionCatalogue::~SqlProtectionCatalogue() = default;

void SqlProtectionCatalogue::loadDevices()
{
    if (m_devicesLoaded)
        return;
    QHash<int, ProtectionDevice> devices;
    QHash<QString, ProtectionDevice> byDescription;
    const auto keep = [&](const ProtectionDevice& d, const QString& description) {
        devices.insert(d.id, d);
        if (!byDescription.contains(description))
            byDescription.insert(description, d);
    };
    bool read = false;
    if (FileStatement::Handle(m_db)) {
        if (sqlite3_stmt* kept = m_deviceStatement.Ready(m_db)) {
            FileStatement s(kept);
            const auto file = fileDevices(s);
            read = file.has_value();
            if (file)
                for (const auto& [d, description] : *file)
                    keep(d, description);
        }
    } else {
        read = selectRows(m_db, DeviceColumns, [&](auto value) {
            ProtectionDevice d;
            d.id = value(0).toInt();
            if (const QVariant type = value(2); !type.isNull())
                d.type = type.toInt();
            keep(d, value(1).toString());
        });
    }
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
    std::optional<std::vector<DevicePoint>> points;
    if (sqlite3_stmt* kept = m_pointStatement.Ready(m_db)) {
        FileStatement s(kept);
        points = filePoints(s);
    }
    if (!points)
        points = selectPoints(m_db);
    if (!points)
        return false;
    m_points.clear();
    m_points.reserve(points->size());
    m_pointRanges.clear();
    size_t first = 0;
    for (size_t i = 0; i < points->size(); ++i) {
        m_points.push_back((*points)[i].row);
        if (i + 1 == points->size() || (*points)[i + 1].device != (*points)[i].device) {
            m_pointRanges.insert((*points)[i].device, { first, i + 1 });
            first = i + 1;
        }
    }
    m_pointsLoaded = true;
    return true;
}

std::span<const CharacteristicRow> SqlProtectionCatalogue::pointsOf(int deviceId) const
{
    const auto it = m_pointRanges.constFind(deviceId);
    if (it == m_pointRanges.constEnd())
        return {};
    return std::span<const CharacteristicRow>(m_points).subspan(it->first, it->second - it->first);
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::findByDescription(const QString& description)
{
    // Compared as code units: a short text in one comparison of its bytes.
    if (m_lastDescriptionValid && description.size() == m_lastDescription.size()
        && std::memcmp(description.constData(), m_lastDescription.constData(),
               size_t(description.size()) * sizeof(QChar))
            == 0)
        return m_lastByDescription;
    return findByDescriptionAnew(description);
}

[[gnu::noinline]] std::optional<ProtectionDevice> SqlProtectionCatalogue::findByDescriptionAnew(
    const QString& description)
{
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
    const std::span<const CharacteristicRow> points = pointsOf(deviceId);
    return QList<CharacteristicRow>(points.begin(), points.end());
}

std::optional<std::span<const CharacteristicRow>> SqlProtectionCatalogue::devicePoints(int deviceId)
{
    if (m_lastPointsValid && m_lastPointsDevice == deviceId)
        return m_lastPoints;
    loadDevices();
    if (!m_devices.contains(deviceId))
        return std::nullopt;
    if (!loadPoints())
        return std::span<const CharacteristicRow>();
    m_lastPoints = pointsOf(deviceId);
    m_lastPointsDevice = deviceId;
    m_lastPointsValid = true;
    return m_lastPoints;
}

std::optional<double> SqlProtectionCatalogue::tripCurrent(int deviceId, double ratedCurrent, int column)
{
    const auto rated = std::bit_cast<quint64>(ratedCurrent);
    // The key's bits mixed by a multiplication, the slot taken from the top.
    const quint64 key = (quint64(quint32(deviceId)) << 3 | quint64(column)) ^ rated ^ (rated >> 29);
    TripAnswer& slot = m_tripAnswers[(key * 0x9E3779B97F4A7C15ull) >> 56];
    if (slot.known && slot.device == deviceId && slot.column == column
        && std::bit_cast<quint64>(slot.ratedCurrent) == rated)
        return slot.current;
    return tripCurrentAnew(slot, deviceId, ratedCurrent, column);
}

[[gnu::noinline]] std::optional<double> SqlProtectionCatalogue::tripCurrentAnew(
    TripAnswer& slot, int deviceId, double ratedCurrent, int column)
{
    const std::optional<double> current = ProtectionCatalogue::tripCurrent(deviceId, ratedCurrent, column);
    // Only an answer of the catalogue as read is kept: one that could not be
    // read is tried again.
    if (m_devicesLoaded && m_pointsLoaded)
        slot = { true, deviceId, column, ratedCurrent, current };
    else
        answersMayChange();
    return current;
}

void SqlProtectionCatalogue::invalidate()
{
    answersMayChange();
    m_tripAnswers.fill({});
    m_lastDescriptionValid = false;
    m_lastDescription.clear();
    m_lastPointsValid = false;
    m_devicesLoaded = false;
    m_devices.clear();
    m_byDescription.clear();
    m_pointsLoaded = false;
    m_points.clear();
    m_pointRanges.clear();
}

} // namespace vorlix::verdicts
