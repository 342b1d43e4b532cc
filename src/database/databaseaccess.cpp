// The session of this program copy and the access test.

#include "database/database.h"

#include "base/prompt.h"
#include "shell/settings.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // "No restriction" for the comparisons below.
    constexpr int AnyLevel = 999;

    // The first column of the only row the query gives; nullopt when it gives
    // none or several, or on an error (then *error is set).
    std::optional<QVariant> OnlyValue(const QSqlDatabase& db, const QString& sql, int id, QString* error)
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            *error = DatabaseErrorText(q.lastError());
            return std::nullopt;
        }
        q.bindValue(QStringLiteral(":ID"), id);
        if (!q.exec()) {
            *error = DatabaseErrorText(q.lastError());
            return std::nullopt;
        }
        if (!q.next())
            return std::nullopt;
        const QVariant value = q.isNull(0) ? QVariant() : q.value(0);
        if (q.next())
            return std::nullopt;
        return value;
    }

    // A status's level: 0, NULL or a missing row restrict nothing.
    int StatusLevel(const QSqlDatabase& db, const QString& column, int statusId, QString* error)
    {
        const auto value = OnlyValue(
            db, QStringLiteral("SELECT %1 FROM p_status WHERE id = :ID").arg(column), statusId, error);
        const int level = value ? value->toInt() : 0;
        return level == 0 ? AnyLevel : level;
    }

} // namespace

bool TDataProt::StartSession()
{
    // A reconnect (after the server restarted) finds this copy's former session with its locks.
    const int previous = Sessions ? Sessions->SessionId : -1;
    Sessions = std::make_unique<TSessions>(m_dialect == Dialect::Server, m_connectionName, &m_settings);
    if (!Sessions->OpenSession(m_settings.ComputerName))
        return false;
    Sessions->EndPreviousSession(previous);
    return true;
}

bool TDataProt::CheckAccess(int aclId, int userId, int statusId, int targetStatusId)
{
    if (m_settings.LoginMode == 1)
        return true;
    if (userId == -1)
        userId = m_settings.LoggedUserId;
    const QSqlDatabase db = Connection();
    QString error;

    const auto isadmin
        = OnlyValue(db, QStringLiteral("SELECT isadmin FROM users WHERE id = :ID"), userId, &error);
    const int level = isadmin ? isadmin->toInt() : -1;

    int required = -1;
    if (error.isEmpty()) {
        const auto acl = OnlyValue(
            db, QStringLiteral("SELECT access_permissions FROM acl WHERE id = :ID"), aclId, &error);
        if (acl)
            required = acl->toInt() == 0 ? AnyLevel : acl->toInt();
    }
    if (error.isEmpty() && statusId > 0) {
        const int s = StatusLevel(db, QStringLiteral("access_permissions"), statusId, &error);
        if (s < required)
            required = s;
        if (aclId == 5 || aclId == 6) {
            const int t = StatusLevel(db, QStringLiteral("setstatus_permissions"), targetStatusId, &error);
            if (t > 0 && t < required)
                required = t;
        }
    }
    if (!error.isEmpty()) {
        Prompt::current().error(error);
        return false;
    }
    return level > 0 && level <= required;
}

} // namespace vorlix
