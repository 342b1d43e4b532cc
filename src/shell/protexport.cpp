/*
 * Builds file names for exported protocols and keeps names within one run distinct. UniqueInRun
 * and FreeName share firstFree, and differ only in whether files on disk count as taken. The
 * caller passes the same set through a run, since it is the only memory of names given out.
 */
#include "shell/protexport.h"

#include "shell/messages.h"

#include <QDir>
#include <QFileInfo>

namespace vorlix::ProtExport
{

QString FileNameOf(const QString& numberCalc, const QString& extension)
{
    QString number = numberCalc;
    number.remove(QLatin1Char('"'));
    number.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A number must not lead the file out of the chosen folder.
    number.replace(QLatin1Char('\\'), QLatin1Char('-'));
    // With its number emptied, such a name is just the prefix, "-" and the extension.
    if (number == QLatin1String(".") || number == QLatin1String(".."))
        number.clear();
    return LoadStr(21070) + QLatin1Char('-') + number + extension;
}

QString WithExtension(const QString& chosen, const QString& extension)
{
    // The comparison is case-sensitive: "a.PDF" with ".pdf" becomes "a.PDF.pdf".
    return chosen.endsWith(extension) ? chosen : chosen + extension;
}

namespace
{
    QString firstFree(const QString& path, QSet<QString>& used, bool onDisk)
    {
        QString candidate = path;
        const QFileInfo info(path);
        // Only the last suffix is split off: "a.b.pdf" is followed by "a.b-2.pdf".
        const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        for (int n = 2; used.contains(candidate) || (onDisk && QFileInfo::exists(candidate)); ++n)
            candidate = base + QLatin1Char('-') + QString::number(n) + suffix;
        used.insert(candidate);
        return candidate;
    }
} // namespace

QString UniqueInRun(const QString& path, QSet<QString>& used)
{
    return firstFree(path, used, false);
}

QString FreeName(const QString& path, QSet<QString>& used)
{
    return firstFree(path, used, true);
}

} // namespace vorlix::ProtExport
