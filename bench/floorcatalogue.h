#pragma once
// The device catalogue as the benches' plain floors keep it: read by one
// bare select into a small flat table and looked up without the program's code.

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace vorlix::bench
{

// The catalogue as the loop keeps it: one line per device and rating with
// Ia at the six disconnection times (NaN where none), the devices sorted by
// description with the range of their lines.
struct FloorPoint {
    double in = 0;
    double t[6] {};
};
struct FloorDevice {
    QString description;
    int id = 0;
    int type = 0;
    int first = 0;
    int count = 0;
};
struct FloorCatalogue {
    std::vector<FloorPoint> points;
    std::vector<FloorDevice> devices; // by description
    std::vector<int> byId; // index into devices by id; -1 for none
};

// The catalogue read by one bare select, prepared once on the database
// file's own handle, as the program reads its files: the devices, then their
// lines (each description read once, the lines in the order stored).
class FloorCatalogueReader
{
public:
    explicit FloorCatalogueReader(const QSqlDatabase& db)
    {
        const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            sqlite3_prepare_v2(*static_cast<sqlite3* const*>(handle.constData()),
                "SELECT 0, id, description, type, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM protections "
                "UNION ALL SELECT 1, protection_id, NULL, NULL, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 "
                "FROM protections_ia",
                -1, &m_select, nullptr);
    }
    ~FloorCatalogueReader() { sqlite3_finalize(m_select); }
    FloorCatalogueReader(const FloorCatalogueReader&) = delete;
    FloorCatalogueReader& operator=(const FloorCatalogueReader&) = delete;

    // False when the select could not be made or run.
    bool read(FloorCatalogue& c)
    {
        c.devices.clear();
        m_lines.clear();
        if (!m_select)
            return false;
        sqlite3_reset(m_select);
        int maxId = 0;
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(m_select)) == SQLITE_ROW) {
            const int id = sqlite3_column_int(m_select, 1);
            if (sqlite3_column_int(m_select, 0) == 0) {
                const auto* text = static_cast<const QChar*>(sqlite3_column_text16(m_select, 2));
                c.devices.push_back({ QString(text, sqlite3_column_bytes16(m_select, 2) / 2), id,
                    sqlite3_column_int(m_select, 3), 0, 0 });
                maxId = std::max(maxId, id);
                continue;
            }
            if (sqlite3_column_type(m_select, 4) == SQLITE_NULL)
                continue; // a line without a rating, which no row matches
            Line line { id, {} };
            line.point.in = sqlite3_column_double(m_select, 4);
            for (int i = 0; i < 6; ++i)
                line.point.t[i] = sqlite3_column_type(m_select, 5 + i) == SQLITE_NULL
                    ? std::nan("")
                    : sqlite3_column_double(m_select, 5 + i);
            m_lines.push_back(line);
        }
        // Each device's lines together, in the order stored.
        std::stable_sort(
            m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) { return a.device < b.device; });
        std::sort(c.devices.begin(), c.devices.end(),
            [](const FloorDevice& a, const FloorDevice& b) { return a.description < b.description; });
        c.byId.assign(size_t(maxId) + 1, -1);
        for (size_t d = 0; d < c.devices.size(); ++d)
            if (c.devices[d].id >= 0)
                c.byId[size_t(c.devices[d].id)] = int(d);
        c.points.resize(m_lines.size());
        for (size_t k = 0; k < m_lines.size(); ++k) {
            c.points[k] = m_lines[k].point;
            const int id = m_lines[k].device;
            if (id < 0 || id > maxId || c.byId[size_t(id)] < 0)
                continue;
            FloorDevice& device = c.devices[size_t(c.byId[size_t(id)])];
            if (device.count == 0)
                device.first = int(k);
            ++device.count;
        }
        return step == SQLITE_DONE;
    }

private:
    struct Line {
        int device;
        FloorPoint point;
    };
    sqlite3_stmt* m_select = nullptr;
    std::vector<Line> m_lines;
};

// Ia of a device at its rating for a disconnection time, rounded to whole amperes; 0 unknown.
inline double floorTripCurrent(const FloorCatalogue& c, const FloorDevice& device, double in, double time)
{
    const int column = time == 0.1 ? 0
        : time == 0.2              ? 1
        : time == 0.4              ? 2
        : time == 1.0              ? 3
        : time == 4.0              ? 4
        : time == 5.0              ? 5
                                   : -1;
    if (column < 0)
        return 0;
    for (int k = device.first; k < device.first + device.count; ++k)
        if (const FloorPoint& p = c.points[size_t(k)]; p.in == in && !std::isnan(p.t[column]))
            return std::round(p.t[column]);
    return 0;
}

inline double round2(double v)
{
    return std::round(v * 100) / 100;
}

// A device by its description; the row before's device first, as a
// switchboard's circuits share one.
class FloorDeviceLookup
{
public:
    explicit FloorDeviceLookup(const FloorCatalogue& catalogue)
        : m_catalogue(catalogue)
    {
    }
    const FloorDevice* operator()(const QString& description)
    {
        // Compared as code units, in line.
        if (m_known && description.size() == m_description.size()
            && std::memcmp(description.constData(), m_description.constData(),
                   size_t(description.size()) * sizeof(QChar))
                == 0)
            return m_device;
        const auto& devices = m_catalogue.devices;
        const auto it = std::lower_bound(devices.begin(), devices.end(), description,
            [](const FloorDevice& d, const QString& s) { return d.description < s; });
        m_device = it != devices.end() && it->description == description ? &*it : nullptr;
        m_description = description;
        m_known = true;
        return m_device;
    }

private:
    const FloorCatalogue& m_catalogue;
    QString m_description;
    const FloorDevice* m_device = nullptr;
    bool m_known = false;
};

} // namespace vorlix::bench
