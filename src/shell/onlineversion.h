#pragma once
// The maker's version answer: fetched from the update site into the
// download folder as "lastver.html" and read as INI text (section "VORLIX",
// key "Version", names without regard to case). Blocks while it fetches.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace vorlix
{

// The build number of the running program (version 7.72).
constexpr int ProgramBuild = 772;

// The "Version" of section "VORLIX"; 0 when absent or not an integer.
int ReadVersionAnswer(const QByteArray& iniText);

// True for an https address, and for http on this machine only (a local
// update server): nothing else is fetched.
bool IsAllowedUpdateUrl(const QUrl& url);

struct DownloadLimits {
    int timeoutMs = 5000; // how long the server may stay silent
    qint64 maxBytes = 4 * 1024 * 1024; // update files are small
    // Polled while the transfer runs; true stops it without a message.
    std::function<bool()> cancelled;
    // A failure gives false without a message (the caller tells it its own way).
    bool quiet = false;
};

// Fetches url into folder as fileName (an older file of that name is deleted
// first), written as it arrives. A failure shows "Wystąpił błąd połączenia
// internetowego: " with the reason (its code beneath), and gives false; nothing of
// a failed or stopped transfer stays in folder.
bool DownloadUpdateFile(
    const QUrl& url, const QString& folder, const QString& fileName, const DownloadLimits& limits = {});

// siteAddress: the update site ("https://host"); the answer comes from its
// "/download/lastver.php?ver=<build>&soft=Zuzozad". The published build,
// 0 when the answer names none, -1 when it could not be fetched (told unless quiet).
int GetOnlineVersion(const QString& siteAddress, const QString& downloadFolder, int build = ProgramBuild,
    int timeoutMs = 5000, bool quiet = false);

} // namespace vorlix
