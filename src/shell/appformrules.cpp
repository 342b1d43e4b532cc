/*
 * Turns the main window's state into caption and status texts, record rights, backup timing and
 * the autosave period. The functions read their arguments and the string catalogue and keep no
 * state of their own. PageCaptionId picks a text id; the loaded text is what PageCaption puts in
 * brackets.
 */
#include "shell/appformrules.h"

#include "base/constants.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace vorlix
{

QString PageCaption(const QString& text)
{
    return LoadStr(21210) + QLatin1Char(' ') + LoadStr(21211) + QLatin1Char(' ') + ProgramVersion
        + QStringLiteral(" - [") + text + QLatin1Char(']');
}

int PageCaptionId(int page, bool withRecord)
{
    switch (page) {
    case Page::Protocols:
        return withRecord ? 21240 : 26010;
    case Page::Customers:
        return 21250;
    case Page::Alarms:
        return 21260;
    case Page::Transfers:
        return withRecord ? 21270 : 21280;
    case Page::Templates:
        return 21290;
    case Page::ProgramInfo:
        return 21300;
    default:
        return 0;
    }
}

QString AlarmStatusText(int alarmCount)
{
    // Zero has a text of its own. The -1 of a count not yet refreshed would print as (-1), so
    // callers hold it back.
    if (alarmCount == 0)
        return LoadStr(21340);
    return LoadStr(21350) + QStringLiteral(" (") + QString::number(alarmCount) + QLatin1Char(')');
}

QString UserStatusText(const QString& userName)
{
    return LoadStr(91708) + userName;
}

QString DatabaseStatusText(const QString& databaseName)
{
    if (databaseName.isEmpty())
        return LoadStr(21360);
    return LoadStr(21370) + databaseName;
}

bool CanModifyRecordOf(const TSettings& settings, int creatorId)
{
    if (settings.LoginMode == 1)
        return true;
    // Without this test a record with creatorId 0 would match a LoggedUserId of 0 below.
    if (settings.LoggedUserId <= 0)
        return false;
    return creatorId == settings.LoggedUserId || settings.LoggedUserLevel == 1;
}

bool BackupQuestionDue(const TSettings& settings, const QDate& today, bool skipBackupOnExit)
{
    // The due day itself counts: a last backup on 1 March with an interval of 7 days asks from 8
    // March on.
    if (!settings.AskForBackUp || skipBackupOnExit || settings.LastConnectionType == 1)
        return false;
    // A missing date counts as long ago.
    return !settings.LastBackUpDate.isValid()
        || settings.LastBackUpDate.addDays(settings.BakcUpFreq) <= today;
}

// The top value gives 35791 * 60000 = 2147460000, just under the int limit of 2147483647; a period
// of 0 gives 60000.
int AutosaveIntervalMs(const TSettings& settings)
{
    // A zero period would save without pause; the top keeps the milliseconds in an int.
    return qBound(1, settings.BackUpPeriod, 35791) * 60000;
}

} // namespace vorlix
