/*
 * Chooses the user's message for a failed save by testing causes in a fixed order. Full-disk
 * wording is looked for first, for both kinds of database; the remaining causes apply to the
 * server only. The probe query comes last, when no text has matched.
 */
#include "database/savefailure.h"

#include "base/dataset/serverdriver.h"
#include "base/dataset/sqlsupport.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    bool mentions(const QString& text, std::initializer_list<const char*> parts)
    {
        for (const char* part : parts)
            if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
                return true;
        return false;
    }

} // namespace

QString SaveFailureText(const QSqlDatabase& db, const QString& driverText)
{
    // SQLite's texts are fixed; the server's are those of its English messages.
    if (mentions(driverText, { "database or disk is full", "No space left on device", "could not extend file" }))
        return SaveFailure::DiskFull();
    if (DialectOf(db) != Dialect::Server)
        return SaveFailure::General();
    if (const ServerDriver* driver = ServerDriverOf(db);
        driverText == ServerWaitText::Stopped() || (driver && driver->LastWaitStopped()))
        return SaveFailure::Stopped();
    // section() keeps the timeout text up to its first parenthesis, so whatever follows there need
    // not match.
    if (mentions(driverText, { "statement timeout" })
        || driverText.startsWith(ServerWaitText::TimedOut().section(QLatin1Char('('), 0, 0)))
        return SaveFailure::TimedOut();
    QSqlQuery probe(db);
    if (!db.isOpen() || !probe.exec(QStringLiteral("SELECT 1")))
        return SaveFailure::ConnectionLost();
    return SaveFailure::General();
}

} // namespace vorlix
