/*
 * Writes and reads the text that describes a session, and builds the SQL for a user's name. The
 * wording in SessionInfoText and the pattern in ParseSessionInfo must change together, or stored
 * rows are no longer recognised.
 */
#include "shell/sessioninfo.h"

#include <QRegularExpression>

namespace vorlix
{

QString SessionInfoText(const SessionInfo& info)
{
    QString text = (info.account.isEmpty() ? QString() : info.account + QLatin1Char(' '))
        + QStringLiteral("na komputerze %1, proces %2").arg(info.computer).arg(info.process);
    if (info.connection > 0)
        text += QStringLiteral(", połączenie %1")
                    .arg(info.connection); // untranslated: stored in login_session
    return text;
}

SessionInfo ParseSessionInfo(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(.*) )?na komputerze (.*), proces (\\d+)(?:, połączenie (\\d+))?$")); // untranslated: reads the
                                                                                   // stored text
    SessionInfo info;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return info;
    info.account = match.captured(1);
    info.computer = match.captured(2);
    info.process = match.captured(3).toLongLong();
    // Without the optional ending the capture is empty and toInt gives 0, the value for "not
    // told".
    info.connection = match.captured(4).toInt();
    info.known = true;
    return info;
}

QString UserNameSql(const QString& alias)
{
    // NULL joined with || gives NULL, hence COALESCE; TRIM drops the space left when one name is
    // missing. The alias enters the SQL unquoted.
    return QStringLiteral("TRIM(COALESCE(%1.firstname, '') || ' ' || COALESCE(%1.lastname, ''))").arg(alias);
}

} // namespace vorlix
