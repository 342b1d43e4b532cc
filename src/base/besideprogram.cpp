/*
 * Prefers the file beside the program; if it is missing and inBuild is empty, that path is still
 * returned.
 */
#include "base/besideprogram.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorlix
{

QString BesideProgram(const QString& fileName, const QString& inBuild)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    return QFileInfo::exists(beside) || inBuild.isEmpty() ? beside : inBuild;
}

} // namespace vorlix
