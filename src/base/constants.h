#pragma once
// Program constants every unit shares.

#include <QString>

namespace vorlix {

inline const QString ProgramVersion = QStringLiteral("7.72");
// Application title and the caption of every message box.
inline const QString ProgramTitle = QStringLiteral("VORLIX+ Badania i Zuzozad Elektryczne");
// Root of the per-user settings; the store maps it onto its INI file.
inline const QString RegistryKey = QStringLiteral("SOFTWARE\\Brindlewerk\\Vorlix");

} // namespace vorlix
