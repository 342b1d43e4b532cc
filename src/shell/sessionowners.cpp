// Who the other sessions are: how a lock names its holder, and when a
// holder is gone (a crashed or killed copy) so that its locks go with it.

#include "shell/sessions.h"

#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "shell/messages.h"
#include "shell/sessioninfo.h"
#include "shell/settings.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // A session row as the messages read it.
    struct Holder {
        bool found = false;
        QString text; // login_session.info as stored
        SessionInfo info;
        QString user; // the program user logged in there, empty for none
    };

    QString HolderSql(const QString& where)
    {
        return QStringLiteral("SELECT s.id, s.info, CASE WHEN s.user_id > 0 THEN %1 END FROM login_session s"
                              " LEFT JOIN users u ON u.id = s.user_id WHERE %2 ORDER BY s.id")
            .arg(UserNameSql(QStringLiteral("u")), where);
    }

    Holder HolderOfRow(const QSqlRecord& row)
    {
        Holder holder;
        holder.found = true;
        holder.text = row.value(1).toString();
        holder.info = ParseSessionInfo(holder.text);
        holder.user = row.value(2).toString().trimmed();
        return holder;
    }

    // Who holds a session: the program user, else the account (empty for
    // none), and the computer; sessions of older copies stored
    // "użytkownik na <computer>" or some other text, kept as the name.
    struct Who {
        QString name;
        QString computer;
    };

    Who WhoOf(const Holder& holder)
    {
        if (holder.info.known)
            return { holder.user.isEmpty() ? holder.info.account : holder.user, holder.info.computer };
        const QString older = QStringLiteral("użytkownik na "); // untranslated: stored by older copies
        if (holder.text.startsWith(older))
            return { QString(), holder.text.mid(older.size()) };
        return { holder.text, QString() };
    }

    // "Jan Kowalski na komputerze PC-JAN".
    QString NameOf(const Holder& holder)
    {
        const Who who = WhoOf(holder);
        if (who.computer.isEmpty())
            return who.name;
        if (who.name.isEmpty())
            return LoadStrOfText("na komputerze %1").arg(who.computer);
        return LoadStrOfText("%1 na komputerze %2").arg(who.name, who.computer);
    }

    // What a lock's holder does with the record, as a fragment after the
    // record's name or as the whole sentence about a protocol.
    QString HolderWords(const Holder& holder, int holderId, bool sentence)
    {
        const Who who = WhoOf(holder);
        const QString id = QString::number(holderId);
        if (who.computer.isEmpty())
            return (sentence ? LoadStrOfText("Protokół jest edytowany przez użytkownika %1 (sesja: %2).")
                             : LoadStrOfText("jest edytowany przez użytkownika %1 (sesja: %2)"))
                .arg(who.name, id);
        if (who.name.isEmpty())
            return (sentence ? LoadStrOfText("Protokół jest edytowany na komputerze %1 (sesja: %2).")
                             : LoadStrOfText("jest edytowany na komputerze %1 (sesja: %2)"))
                .arg(who.computer, id);
        return (sentence
                ? LoadStrOfText("Protokół jest edytowany przez użytkownika %1 na komputerze %2 (sesja: %3).")
                : LoadStrOfText("jest edytowany przez użytkownika %1 na komputerze %2 (sesja: %3)"))
            .arg(who.name, who.computer, id);
    }

} // namespace

bool TSessions::SessionGone(const SessionInfo& info)
{
    if (!info.known)
        return false;
    if (info.computer == m_computerName && !ProgramProcessAlive(info.process))
        return true;
    if (!SqlServer || info.connection <= 0)
        return false;
    // A copy killed or cut off leaves its session row, but not its connection.
    const auto count
        = SelectValue(Db(), QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = :P"),
            { { QStringLiteral("P"), QString::number(info.connection) } });
    return count && count->toInt() == 0;
}

int TSessions::EndDeadSessionsOf(const QString& computerName)
{
    int ended = 0;
    for (const QSqlRecord& row : SelectRows(Db(), QStringLiteral("SELECT id, info FROM login_session"))) {
        const SessionInfo info = ParseSessionInfo(row.value(1).toString());
        if (!info.known || info.computer != computerName || ProgramProcessAlive(info.process))
            continue;
        // Ended as the program would have ended it at its close: the locks with it.
        if (EndSession(row.value(0).toInt()))
            ++ended;
    }
    return ended;
}

bool TSessions::EndPreviousSession(int previousId)
{
    if (!Connected() || previousId <= 0 || previousId == SessionId)
        return false;
    const auto text = SelectValue(Db(), QStringLiteral("SELECT info FROM login_session WHERE id = :ID"),
        { { QStringLiteral("ID"), previousId } });
    // The same number in another database is somebody else's session.
    const SessionInfo info = ParseSessionInfo(text ? text->toString() : QString());
    if (!info.known || info.computer != m_computerName || info.process != QCoreApplication::applicationPid())
        return false;
    return EndSession(previousId);
}

bool TSessions::EndIfGone(int sessionId)
{
    if (sessionId <= 0 || sessionId == SessionId)
        return false;
    const auto text = SelectValue(Db(), QStringLiteral("SELECT info FROM login_session WHERE id = :ID"),
        { { QStringLiteral("ID"), sessionId } });
    return text && SessionGone(ParseSessionInfo(text->toString())) && EndSession(sessionId);
}

QString TSessions::SessionName(int sessionId)
{
    const auto rows = SelectRows(Db(), HolderSql(QStringLiteral("s.id = ?")), { sessionId });
    return rows.empty() ? QString() : NameOf(HolderOfRow(rows.front()));
}

QString TSessions::FreeingHint() const
{
    // Only a user of the highest level has the repair action.
    const bool mayRepair = !m_settings || m_settings->LoginMode == 1 || m_settings->LoggedUserLevel == 1;
    return mayRepair ? LoadStrOfText(
               "Jeśli ten program już nie działa, blokadę zwolni polecenie „Rozwiąż problemy bazy danych”.")
                     : LoadStrOfText("Jeśli ten program już nie działa, poproś Administratora o zwolnienie "
                                     "blokady poleceniem „Rozwiąż problemy bazy danych”.");
}

QString TSessions::LockHolderText(int holderId, QString* detail)
{
    return HolderText(holderId, detail, false);
}

QString TSessions::HolderText(int holderId, QString* detail, bool sentence)
{
    if (detail)
        detail->clear();
    if (!Connected() || holderId <= 0)
        return QString();
    QString error;
    const auto rows = SelectRows(Db(), HolderSql(QStringLiteral("s.id = ?")), { holderId }, &error);
    if (!error.isEmpty()) {
        Prompt::current().error(error);
        return QString();
    }
    if (rows.empty())
        return (sentence ? LoadStrOfText("Protokół jest zablokowany przez sesję %1, której już nie ma.")
                         : LoadStrOfText("jest zablokowany przez sesję %1, której już nie ma"))
            .arg(holderId);
    const Holder holder = HolderOfRow(rows.front());
    if (detail && holder.info.known) {
        QStringList parts;
        if (!holder.info.account.isEmpty())
            parts << LoadStrOfText("konto systemowe: %1").arg(holder.info.account);
        parts << LoadStrOfText("proces programu: %1").arg(holder.info.process);
        if (holder.info.connection > 0)
            parts << LoadStrOfText("proces serwera: %1").arg(holder.info.connection);
        *detail = LoadStrOfText("Sesja %1: %2.").arg(holderId).arg(parts.join(QStringLiteral(", ")));
    }
    return HolderWords(holder, holderId, sentence);
}

QString TSessions::LockOwnerMessage(int holderId, QString* detail)
{
    const QString holder = HolderText(holderId, detail, true);
    return holder.isEmpty() ? QString() : holder + QLatin1Char(' ') + FreeingHint();
}

int TSessions::UnlockAllRecordsAsking()
{
    const QList<QPair<int, QString>> live = LiveLockHolders();
    if (live.isEmpty())
        return UnlockAllRecords();
    QStringList names;
    QList<int> ids;
    for (const auto& [id, name] : live) {
        names << LoadStrOfText("%1 (sesja: %2)").arg(name).arg(id);
        ids << id;
    }
    const int answer = Prompt::current().ask(Prompt::Icon::Question,
        LoadStrOfText(
            "Protokoły są zablokowane przez sesje, które mogą nadal pracować:\n%1\n\nCzy zwolnić także ich "
            "blokady? Sesja, której protokół ktoś inny zapisze w międzyczasie, nie zapisze już swoich zmian.")
            .arg(names.join(QLatin1Char('\n'))),
        Prompt::Yes | Prompt::No, Prompt::No);
    return UnlockAllRecords(answer == Prompt::Yes ? QList<int>() : ids);
}

QList<QPair<int, QString>> TSessions::LiveLockHolders()
{
    QList<QPair<int, QString>> live;
    if (!Connected())
        return live;
    for (const QSqlRecord& row :
        SelectRows(Db(), HolderSql(QStringLiteral("s.id IN (SELECT session_id FROM login_lockings)")))) {
        const int id = row.value(0).toInt();
        const Holder holder = HolderOfRow(row);
        if (id == SessionId || SessionGone(holder.info))
            continue;
        live.append({ id, NameOf(holder) });
    }
    return live;
}

} // namespace vorlix
