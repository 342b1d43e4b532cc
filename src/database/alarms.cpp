// Alarms: next-test dates of protocols that fall due within the alarm period,
// and the performers' and meters' certificates that expire within it.

#include "base/prompt.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "shell/settings.h"

#include <QRegularExpression>

namespace vorlix
{

namespace
{

    // The moment the alarm period ends, on the database's own clock.
    QString periodEnd(Dialect dialect)
    {
        return dialect == Dialect::Server
            ? QStringLiteral("(LOCALTIMESTAMP + CAST(:NoOfDays AS INTEGER) * INTERVAL '1 day')")
            : QStringLiteral("datetime('now', 'localtime', '+' || :NoOfDays || ' days')");
    }

    // The caller's sort order when every item is an alarm column with an
    // optional direction; it becomes part of the statement, so nothing else passes.
    QString checkedOrder(const QString& order)
    {
        static const QStringList columns { QStringLiteral("object_id"), QStringLiteral("alarm_id"),
            QStringLiteral("alarm_number"), QStringLiteral("alarm_print_date"),
            QStringLiteral("alarm_customer_id"), QStringLiteral("alarm_customer_firm"),
            QStringLiteral("alarm_object_description"), QStringLiteral("alarm_description"),
            QStringLiteral("alarm_kind"), QStringLiteral("alarm_next_date") };
        static const QRegularExpression item(
            QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z_.]*)\s*(ASC|DESC)?\s*$)"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList parts;
        for (const QString& part : order.split(QLatin1Char(','))) {
            const auto m = item.match(part);
            if (!m.hasMatch())
                return QString();
            QString column = m.captured(1).toLower();
            if (column == QLatin1String("p_nextdates.next_date"))
                column = QStringLiteral("alarm_next_date");
            if (!columns.contains(column))
                return QString();
            parts << (m.captured(2).isEmpty() ? column : column + QLatin1Char(' ') + m.captured(2).toUpper());
        }
        return parts.join(QStringLiteral(", "));
    }

} // namespace

int TDataProt::RefreshAlarms(const QString& order)
{
    int count = 0;
    if (Connected()) {
        const Dialect dialect = DatabaseDialect();
        if (alarms_sql->Active() && !alarms_sql->IsEmpty())
            if (const Field* f = alarms_sql->FindField(QStringLiteral("alarm_id")); f && !f->IsNull())
                LastAlarmId = f->AsInteger();
        QString orderBy = checkedOrder(order);
        if (orderBy.isEmpty())
            orderBy = QStringLiteral("alarm_next_date DESC");

        const QString number = dialect == Dialect::Server
            ? QStringLiteral("prot.number_text || '/' || to_char(prot.print_date, 'YYYY')")
            : QStringLiteral("prot.number_text || '/' || strftime('%Y', prot.print_date)");
        QString inner = QStringLiteral(
            "SELECT prot.object_id, prot.id AS alarm_id, %1 AS alarm_number, prot.print_date AS "
            "alarm_print_date,"
            " prot.customer_id AS alarm_customer_id, prot.customer_firm AS alarm_customer_firm,"
            " prot.object_description AS alarm_object_description, p_nextdates.description AS "
            "alarm_description,"
            " p_nextdates.kind_id AS alarm_kind, p_nextdates.next_date AS alarm_next_date")
                            .arg(number);
        // One alarm per object and description: the latest of its due dates.
        if (m_settings.AlertsGroup)
            inner
                += QStringLiteral(", row_number() OVER (PARTITION BY prot.object_id, p_nextdates.description"
                                  " ORDER BY p_nextdates.next_date DESC) AS rn");
        // A date whose switch was never set is not switched off.
        inner
            += QStringLiteral("\nFROM prot INNER JOIN p_nextdates ON prot.id = p_nextdates.p_id"
                              "\nWHERE COALESCE(p_nextdates.noalarm, 0) = 0 AND p_nextdates.next_date <= %1")
                   .arg(periodEnd(dialect));
        // The performers' certificates and the meters' checks that fall due are
        // alarms of the same list, so its rows and the count always agree.
        const QString rank = m_settings.AlertsGroup ? QStringLiteral(", 1 AS rn") : QString();
        for (const auto& [table, what] :
            { std::pair { QStringLiteral("users"), QStringLiteral("COALESCE(lastname, '')") },
                std::pair { QStringLiteral("meters"),
                    QStringLiteral("TRIM(COALESCE(type, '') || ' ' || COALESCE(serial, ''))") } })
            inner += QStringLiteral(
                "\nUNION ALL SELECT CAST(NULL AS INTEGER), CAST(NULL AS INTEGER), NULL, NULL, CAST(NULL AS INTEGER),"
                " NULL, %1, CAST(:%2Alarm AS TEXT), CAST(NULL AS INTEGER), leg_date%3"
                "\nFROM %2 WHERE leg_datecheck = 1 AND leg_date <= %4")
                         .arg(what, table, rank, periodEnd(dialect));
        QString sql = QStringLiteral("SELECT * FROM (%1) t").arg(inner);
        if (m_settings.AlertsGroup)
            sql += QStringLiteral(" WHERE rn = 1");
        sql += QStringLiteral("\nORDER BY ") + orderBy;

        alarms_sql->DisableControls();
        alarms_sql->Close();
        alarms_sql->SetSql(sql);
        alarms_sql->SetParam(QStringLiteral("NoOfDays"), m_settings.NoOfAlertsDays);
        // untranslated from here: SQL values the alarm rows carry
        alarms_sql->SetParam(QStringLiteral("usersAlarm"), QStringLiteral("Ważność uprawnień"));
        alarms_sql->SetParam(QStringLiteral("metersAlarm"), QStringLiteral("Ważność badania miernika"));
        // untranslated to here
        if (alarms_sql->Open()) {
            if (LastAlarmId >= 0)
                alarms_sql->Locate(QStringLiteral("alarm_id"), LastAlarmId);
            count += alarms_sql->RecordCount();
        } else {
            Prompt::current().error(alarms_sql->LastError());
        }
        alarms_sql->EnableControls();
    }
    m_alarmCount = count;
    return count;
}

void TDataProt::DisableProtocolAlarms(int protocolId)
{
    QString error;
    if (!ExecSql(Connection(), QStringLiteral("UPDATE p_nextdates SET noalarm = 1 WHERE p_id = :PROTOCOL"),
            { { QStringLiteral("PROTOCOL"), protocolId } }, &error))
        Prompt::current().error(error);
}

} // namespace vorlix
