#pragma once
// The settings file's INI text, read and written by us instead of by
// QSettings' own INI code: that code rebuilds "@Variant(...)" values with
// QDataStream, where a hand-edited count of 2^31 list entries becomes a
// 64 GB allocation. We read the same syntax (sections, %-escaped keys,
// quoted and escaped values, comma lists, @ByteArray) within fixed limits,
// and skip the values only QDataStream could decode; we never write them.

#include <QIODevice>
#include <QSettings>

namespace vorlix
{

// A bigger settings file is not one of ours; it is read as empty.
inline constexpr qint64 MaxIniBytes = 16 * 1024 * 1024;

// The QSettings format over the two functions below.
QSettings::Format SettingsIniFormat();

bool ReadIni(QIODevice& device, QSettings::SettingsMap& map);
bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace vorlix
