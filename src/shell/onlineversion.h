#pragma once
// The maker's version answer: fetched from the update site into the
// download folder as "lastver.html" and read as INI text (section "VORLIX",
// key "Version", names without regard to case). Blocks while it fetches.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vorlix
{

// The build number of the running program (version 7.72).
constexpr int ProgramBuild = 772;

// The "Version" of section "VORLIX"; 0 when absent or not an integer.
int ReadVersionAnswer(const QByteArray& iniText);

// Fetches url into folder as fileName (an older file of that name is deleted
// first). A failure shows "Wystąpił błąd połączenie internetowego: " with the
// reason and its code, and gives false. timeoutMs: how long the server may
// stay silent.
bool DownloadUpdateFile(
    const QUrl& url, const QString& folder, const QString& fileName, int timeoutMs = 5000);

// siteAddress: the update site ("https://host"); the answer comes from its
// "/download/lastver.php?ver=<build>&soft=Zuzozad". The published build,
// 0 when the answer names none, -1 when it could not be fetched.
int GetOnlineVersion(const QString& siteAddress, const QString& downloadFolder, int build = ProgramBuild,
    int timeoutMs = 5000);

} // namespace vorlix
