/*
 * Path and string helpers that keep no state between calls. RestoreDatabaseCopy takes the time
 * from its caller, checks the source against the refused files before it creates the folder, and
 * answers with an empty string for a failure, without a reason.
 */
#include "database/databasefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorlix
{

namespace
{

    // Two names of one file: compared on their resolved paths when they exist.
    bool sameFile(const QString& a, const QString& b)
    {
        if (a.isEmpty() || b.isEmpty())
            return false;
        // canonicalFilePath is empty for a file that does not exist, so the absolute paths decide
        // when either one is missing.
        const QString ca = QFileInfo(a).canonicalFilePath();
        const QString cb = QFileInfo(b).canonicalFilePath();
        if (!ca.isEmpty() && !cb.isEmpty())
            return ca == cb;
        return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
    }

} // namespace

QStringList TrimRecentFiles(QString& lastDataFiles)
{
    // "a;A;;b" leaves "a;;b" in lastDataFiles and returns a and b: an empty entry still uses up
    // one of the ten places.
    QStringList taken;
    for (const QString& entry : lastDataFiles.split(QLatin1Char(';'))) {
        if (taken.size() >= 10)
            break;
        if (!taken.contains(entry, Qt::CaseInsensitive))
            taken << entry;
    }
    lastDataFiles = taken.join(QLatin1Char(';'));
    taken.removeAll(QString());
    return taken;
}

QString CopyFileNameWithExtension(const QString& name)
{
    if (name.isEmpty() || QFileInfo(name).suffix().toLower() == QLatin1String("mdb"))
        return name;
    return name + QStringLiteral(".mdb");
}

QString RestoredFileName(const QDateTime& now)
{
    return QStringLiteral("vorlix-pobrane-") + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))
        + QStringLiteral(".mdb");
}

QString RestoreDatabaseCopy(
    const QString& source, const QString& folder, const QStringList& refused, const QDateTime& now)
{
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return QString();
    for (const QString& file : refused)
        if (sameFile(source, file))
            return QString();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    // The name is exact to the second, so a second restore into the folder within that second
    // fails at the copy.
    const QString target = QDir(folder).filePath(RestoredFileName(now));
    // QFile::copy never replaces an existing file.
    if (!QFile::copy(source, target))
        return QString();
    // The copy takes over the permissions of its source, so one made from a read-only archive
    // would be read-only too.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    return target;
}

} // namespace vorlix
