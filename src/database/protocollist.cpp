// The protocol list query: its condition from the list's filters or search,
// the archive switch and the sort order, all values bound as parameters.

#include "base/prompt.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "database/protlistfilter.h"
#include "database/readablerows.h"
#include "shell/settings.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    const QString ProtListColumns
        = QStringLiteral("SELECT prot.id, prot.print_date, prot.nonoparse, prot.number_text, "
                         "prot.customer_firm, prot.customer_address,"
                         " prot.object_description, prot.object_address, prot.deleted, prot.printed, "
                         "prot.nofrontpage, prot.pagebreaks, prot.nolastpage,"
                         " prot.printformat, prot.kind_id, prot.kind_filter, prot.type_id, prot.net_id, "
                         "prot.customer_id, prot.object_id, prot.object_voltage,"
                         " prot.voltage_uo, prot.voltage_ul, prot.voltage_uff, prot.voltage_ufn, "
                         "prot.meas_date, prot.meas_temp, prot.meas_weather_id,"
                         " prot.earth_kind_id, prot.earth_state_id, prot.picture_view, prot.picture, "
                         "prot.earth_type_id, prot.decision, prot.next_date,"
                         " prot.earth_kr, prot.add_conditions, prot.voltage_prob, prot.protect_kind, "
                         "prot.itneutral, prot.noalarm, prot.next_date_noprint,"
                         " prot.wspwk, prot.kableLcalc, prot.kableTcalc, prot.voltage_probkable, "
                         "prot.number_sort, prot.kableFELV, prot.node_filter,"
                         " prot.object_type, prot.user_createdby_id, prot.user_modifyby_id, prot.status_id,"
                         " customers.id_txt as customer_id_txt, objects.id_txt as object_id_txt,"
                         " p_kind.symbol as kind_description, p_status.description as status_description,"
                         " users.lastname as user_lastname");

    // The tables the list reads, in the order of the joins.
    const char* const ListTables[] = { "prot", "p_kind", "p_status", "customers", "objects", "users" };

    // The list's source; sources[i] stands for ListTables[i] (a copy of what could be read of it).
    QString listFrom(const QStringList& sources)
    {
        return QStringLiteral(" FROM (((((%1 LEFT JOIN %2 ON p_kind.id=prot.kind_id)"
                              " LEFT JOIN %3 ON p_status.id=prot.status_id)"
                              " LEFT JOIN %4 ON customers.id=prot.customer_id)"
                              " LEFT JOIN %5 ON objects.id=prot.object_id)"
                              " LEFT JOIN %6 ON users.id=prot.user_createdby_id)")
            .arg(sources[0], sources[1], sources[2], sources[3], sources[4], sources[5]);
    }

    QStringList fileTables()
    {
        QStringList tables;
        for (const char* table : ListTables)
            tables << QString::fromLatin1(table);
        return tables;
    }

    // A pattern that finds text anywhere in a column whatever the case of its letters, Polish
    // ones too: each cased letter becomes the class of its two cases ("łą" gives "[łŁ][ąĄ]").
    // Neither the file's LIKE (ASCII only) nor the server's ILIKE (its locale) can be trusted
    // with that. The file takes a GLOB, the server a regular expression.
    QString anyCasePattern(const QString& text, Dialect dialect)
    {
        const bool file = dialect == Dialect::File;
        QString out = file ? QStringLiteral("*") : QString();
        for (const QChar c : text) {
            const QString lower = QString(c).toLower();
            const QString upper = QString(c).toUpper();
            if (lower != upper && lower.size() == 1 && upper.size() == 1)
                out += QLatin1Char('[') + lower + upper + QLatin1Char(']');
            else if (file)
                out += (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
                    ? QLatin1Char('[') + QString(c) + QLatin1Char(']')
                    : QString(c);
            else
                out += c.isLetterOrNumber() ? QString(c) : QLatin1Char('\\') + QString(c);
        }
        return file ? out + QLatin1Char('*') : out;
    }

} // namespace

void TDataProt::RefreshProtocolList(const QString& searchText, bool searchMode, bool filterMode, bool openClosed)
{
    using namespace ProtListFilter;
    if ((!Connected() && !ServerConnectionLost()) || (!protlist_sql->Active() && !openClosed))
        return; // a closed list is left alone
    QVariant currentId;
    if (protlist_sql->Active() && !protlist_sql->IsEmpty())
        currentId = protlist_sql->FieldByName(QStringLiteral("id")).Value();

    QString where;
    QVariantMap params;
    if (filterMode && m_settings.FilterIsActive) {
        where = QStringLiteral("(prot.id > 0)");
        const std::pair<Slot, const QString*> filters[] = {
            { Slot::Date, &m_settings.FilterDate },
            { Slot::Customer, &m_settings.FilterCustomer },
            { Slot::Type, &m_settings.FilterKind },
            { Slot::Kinds, &m_settings.FilterType },
            { Slot::Printed, &m_settings.FilterPrinted },
            { Slot::Status, &m_settings.FilterStatus },
        };
        for (const auto& [slot, stored] : filters) {
            if (const auto term = TermOf(slot, *stored)) {
                where += QStringLiteral(" AND ") + term->sql;
                params.insert(term->params);
            }
        }
    } else if (searchMode && !searchText.isEmpty()) {
        const Dialect dialect = DatabaseDialect();
        const QString match = dialect == Dialect::Server ? QStringLiteral("~") : QStringLiteral("GLOB");
        QStringList tests;
        const char* columns[] = { "customer_firm", "object_description", "object_address" };
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("SEARCH%1X").arg(i + 1);
            tests << QStringLiteral("prot.%1 %2 :%3").arg(QLatin1String(columns[i]), match, name);
            params.insert(name, anyCasePattern(searchText, dialect));
        }
        where = QLatin1Char('(') + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    } else if (searchMode) {
        where = QStringLiteral("(1=1)");
    } else {
        where = QStringLiteral("(prot.id > 0)");
    }
    where += m_settings.ShowArchived ? QStringLiteral(" AND (deleted IS NULL or deleted=0 or deleted=1)")
                                     : QStringLiteral(" AND (deleted IS NULL or deleted=0)");

    ControlsOff off(*protlist_sql);
    const QString rest = QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY ")
        + SortOrder(m_settings.ProtListSortFilter);
    // The rows shown stay until the new ones have come (a stopped wait for the server changes nothing).
    protlist_sql->SetSql(ProtListColumns + listFrom(fileTables()) + rest);
    protlist_sql->ClearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        protlist_sql->SetParam(it.key(), it.value());
    const bool opened = OpenReconnecting(*protlist_sql);
    if (!opened && m_dialect == Dialect::File && DamagedFile::IsDamage(protlist_sql->LastError())) {
        // No fault of the filters either: they stay, and the list shows what can be read.
        ReadDamagedProtocolList(rest);
        if (currentId.isValid() && protlist_sql->Active())
            protlist_sql->Locate(QStringLiteral("id"), currentId);
        return;
    }
    if (opened) {
        m_listDamage.clear();
        m_listDamageTold = false;
    }
    if (!opened) {
        // A server that did not answer is no fault of the filters, nor of the rows shown.
        if (ServerConnectionLost())
            return;
        protlist_sql->Close();
        // Not shown: the filters are dropped and take effect at the next rebuild.
        m_settings.FilterDate.clear();
        m_settings.FilterCustomer.clear();
        m_settings.FilterKind.clear();
        m_settings.FilterType.clear();
        m_settings.FilterPrinted.clear();
        m_settings.FilterStatus.clear();
        m_settings.FilterDateText = QStringLiteral("Dokumenty z okresu: brak filtru");
        m_settings.FilterCustomerText = QStringLiteral("Zleceniodawca: brak filtru");
        m_settings.FilterKindText = QStringLiteral("Rodzaj: brak filtru");
        m_settings.FilterTypeText = QStringLiteral("Typ: brak filtru");
        m_settings.FilterPrintedText = QStringLiteral("Wydruk: brak filtru");
        m_settings.FilterStatusText = QStringLiteral("Status: brak filtru");
        return;
    }
    if (currentId.isValid())
        protlist_sql->Locate(QStringLiteral("id"), currentId);
}

void TDataProt::ReadDamagedProtocolList(const QString& rest)
{
    const QString failure = protlist_sql->LastError();
    const QSqlDatabase db = Connection();
    const QStringList tables = fileTables();
    QStringList sources = tables;
    bool skipped = false;
    // First the protocols alone from what can be read of them; then, should a
    // joined table be damaged as well, every table of the list so.
    bool read = false;
    int copies = 0;
    for (const int tried : { 1, int(tables.size()) }) {
        if (read)
            break;
        QString error;
        bool copied = true;
        for (; copies < tried && copied; ++copies) {
            const QString& table = tables[copies];
            const ReadableRows rows = FindReadableRows(db, table);
            const QString copy = QStringLiteral("vorlix_readable_") + table;
            copied = CopyReadableRows(db, table, rows, copy, &error);
            skipped = skipped || !rows.gaps.empty();
            sources[copies] = QStringLiteral("temp.") + copy + QStringLiteral(" AS ") + table;
        }
        if (!copied)
            break;
        protlist_sql->SetSql(ProtListColumns + listFrom(sources) + rest);
        read = protlist_sql->Open();
    }
    if (!read) {
        protlist_sql->Close();
        m_listDamage = DamagedFile::ListNotRead();
    } else {
        m_listDamage = DamagedFile::ListNotWhole(skipped);
    }
    // Told once for the database; the page shows it for as long as it lasts.
    if (!m_listDamageTold) {
        m_listDamageTold = true;
        Prompt::current().error(m_listDamage, failure);
    }
}

QString TDataProt::GetKindDescription(int kindId, const QString& defaultText) const
{
    if (!p_kind_sql->Active())
        return defaultText;
    const QVariant description
        = p_kind_sql->Lookup(QStringLiteral("id"), kindId, QStringLiteral("description"));
    return description.isValid() ? description.toString() : defaultText;
}

bool TDataProt::MarkProtocolPrinted(int protId)
{
    if (!Connected())
        return false;
    QSqlQuery q(Connection());
    q.prepare(QStringLiteral("UPDATE prot SET printed = 1 WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), protId);
    if (!q.exec())
        return false;
    if (protlist_sql->Active())
        ReopenAndLocate(*protlist_sql, QStringLiteral("id"));
    return true;
}

} // namespace vorlix
