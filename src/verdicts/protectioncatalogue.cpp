#include "verdicts/protectioncatalogue.h"

#include <QSqlRecord>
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

QSqlQuery* SqlProtectionCatalogue::prepared(std::unique_ptr<QSqlQuery>& q, const QString& sql)
{
    if (!q) {
        q = std::make_unique<QSqlQuery>(m_db);
        q->setForwardOnly(true);
        // A catalogue that cannot be read finds nothing; the next call tries again.
        if (!q->prepare(sql))
            q.reset();
    }
    return q.get();
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::firstDevice(QSqlQuery* q)
{
    if (!q)
        return std::nullopt;
    std::optional<ProtectionDevice> found;
    if (q->exec() && q->next()) {
        ProtectionDevice d;
        d.id = q->value(0).toInt();
        if (!q->value(1).isNull())
            d.type = q->value(1).toInt();
        found = d;
    }
    q->finish();
    return found;
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::findByDescription(const QString& description)
{
    QSqlQuery* q = prepared(m_byDescription,
        QStringLiteral("SELECT id, type FROM protections WHERE description = ? ORDER BY id"));
    if (q)
        q->bindValue(0, description);
    return firstDevice(q);
}

std::optional<ProtectionDevice> SqlProtectionCatalogue::device(int id)
{
    if (m_cachedId != id) {
        QSqlQuery* q = prepared(m_byId, QStringLiteral("SELECT id, type FROM protections WHERE id = ?"));
        if (q)
            q->bindValue(0, id);
        m_cachedDevice = firstDevice(q);
        m_cachedId = id;
        m_cachedPoints.reset();
    }
    return m_cachedDevice;
}

QList<CharacteristicRow> SqlProtectionCatalogue::characteristics(int deviceId)
{
    if (m_cachedId == deviceId && m_cachedPoints)
        return *m_cachedPoints;
    QList<CharacteristicRow> rows;
    QSqlQuery* q = prepared(m_points,
        QStringLiteral("SELECT id, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 "
                       "FROM protections_ia WHERE protection_id = ? "
                       "ORDER BY \"in\", id"));
    if (q) {
        q->bindValue(0, deviceId);
        if (q->exec()) {
            while (q->next()) {
                CharacteristicRow r;
                r.id = q->value(0).toInt();
                r.in = toNumber(q->value(1));
                for (int i = 0; i < 6; ++i)
                    r.t[i] = toNumber(q->value(2 + i));
                rows.append(r);
            }
        }
        q->finish();
    }
    if (m_cachedId != deviceId)
        device(deviceId);
    m_cachedPoints = rows;
    return rows;
}

void SqlProtectionCatalogue::invalidate()
{
    m_cachedId.reset();
    m_cachedDevice.reset();
    m_cachedPoints.reset();
}

} // namespace vorlix::verdicts
