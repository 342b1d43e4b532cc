#pragma once
// File names of the protocol list's exports: "Protokół-<number>.<ext>" with
// the printed number made safe, the extension rule of the single-file
// dialog, and distinct names for equal numbers within one folder export.

#include <QSet>
#include <QString>

namespace vorlix::ProtExport
{

// "Protokół", "-", the number without double quotes and with "/" as "-", the extension.
QString FileNameOf(const QString& numberCalc, const QString& extension);
// The chosen name with the extension appended unless it already ends in it exactly.
QString WithExtension(const QString& chosen, const QString& extension);
// path itself when no earlier file of this run took it, else with "-2", "-3"...
// before the extension; the name returned is recorded in used.
QString UniqueInRun(const QString& path, QSet<QString>& used);
// The first of path, "-2", "-3"... that neither this run took nor names an
// existing file; recorded in used.
QString FreeName(const QString& path, QSet<QString>& used);

} // namespace vorlix::ProtExport
