#include "verdicts/protectioncatalogue.h"

#include <QVariant>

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

} // namespace

SqlProtectionCatalogue::SqlProtectionCatalogue(QSqlDatabase db)
    : m_db(std::move(db))
{
}

SqlProtectionCatalogue::~SqlProtectionCatalogue() = default;

void SqlProtectionCatalogue::loadDevices()
{
    if (m_devicesLoaded)
        return;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A catalogue that cannot be read finds nothing; the next call tries again.
    if (!q.exec(QStringLiteral("SELECT id, description, type FROM protections ORDER BY id")))
        return;
    while (q.next()) {
        ProtectionDevice d;
        d.id = q.value(0).toInt();
        if (!q.value(2).isNull())
            d.type = q.value(2).toInt();
        m_devices.insert(d.id, d);
        const QString description = q.value(1).toString();
        if (!m_idByDescription.contains(description))
            m_idByDescription.insert(description, d.id);
    }
    m_devicesLoaded = true;
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::findByDescription(const QString& description)
{
    loadDevices();
    const auto it = m_idByDescription.constFind(description);
    if (it == m_idByDescription.constEnd())
        return std::nullopt;
    return m_devices.value(*it);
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
    const auto cached = m_points.constFind(deviceId);
    if (cached != m_points.constEnd())
        return *cached;
    if (!m_pointsQuery) {
        m_pointsQuery = std::make_unique<QSqlQuery>(m_db);
        m_pointsQuery->setForwardOnly(true);
        if (!m_pointsQuery->prepare(QStringLiteral("SELECT id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 "
                                                   "FROM protections_ia WHERE protection_id = ? "
                                                   "ORDER BY \"in\", id"))) {
            m_pointsQuery.reset();
            return {};
        }
    }
    QSqlQuery& q = *m_pointsQuery;
    q.bindValue(0, deviceId);
    if (!q.exec())
        return {};
    QList<CharacteristicRow> rows;
    while (q.next()) {
        CharacteristicRow r;
        r.id = q.value(0).toInt();
        r.in = toNumber(q.value(1));
        for (int i = 0; i < 6; ++i)
            r.t[size_t(i)] = toNumber(q.value(2 + i));
        rows.append(r);
    }
    q.finish();
    m_points.insert(deviceId, rows);
    return rows;
}

void SqlProtectionCatalogue::invalidate()
{
    m_devicesLoaded = false;
    m_devices.clear();
    m_idByDescription.clear();
    m_points.clear();
    m_pointsQuery.reset();
}

} // namespace vorlix::verdicts
