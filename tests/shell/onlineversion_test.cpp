// The version answer of the update site, fetched from a local server.

#include "shell/onlineversion.h"

#include "scriptedprompt.h"
#include "tinyhttpserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The stale answer left in the folder says 999 and the served one says 773, so the result shows
// which of the two was read. Section and key are found whatever their case, blanks around the
// equals sign and CRLF line ends are accepted, and the line before the section is skipped.
TEST(OnlineVersionTest, PublishedBuildFromTheLocalServer)
{
    QTemporaryDir folder;
    QFile old(folder.filePath(QStringLiteral("lastver.html")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[VORLIX]\nVersion=999\n"); // an earlier answer is not read again
    old.close();

    // Version appears in two sections here; taking the last one in the file would give 1 instead
    // of 773.
    TinyHttpServer server(QByteArray("<!-- version -->\r\n[vorlix]\r\nversion = 773\r\n[Other]\r\nVersion=1\r\n"));
    ScriptedPrompt prompt;
    // The base address ends in a slash here and has none in the tests below. The request line
    // checked next shows a single slash before "download" all the same.
    EXPECT_EQ(GetOnlineVersion(server.address() + QLatin1Char('/'), folder.path()), 773);
    EXPECT_TRUE(server.request.startsWith("GET /download/lastver.php?ver=772&soft=Zuzozad HTTP/1.1\r\n"))
        << server.request.toStdString();
}

TEST(OnlineVersionTest, AnswerWithoutTheKeyIsZero)
{
    // An answer that arrives but holds no usable number gives 0, whereas a failed transfer gives
    // -1. The rows are a missing key, the key under another section, a value that is not a number
    // and an empty body.
    const std::pair<QByteArray, int> answers[] = {
        { "[VORLIX]\nBuild=773\n", 0 },
        { "[Inne]\nVersion=773\n", 0 },
        { "[VORLIX]\nVersion=abc\n", 0 },
        { "", 0 },
    };
    QTemporaryDir folder;
    for (const auto& [body, expected] : answers) {
        TinyHttpServer server(body);
        ScriptedPrompt prompt;
        EXPECT_EQ(GetOnlineVersion(server.address(), folder.path()), expected) << body.toStdString();
    }
}

TEST(OnlineVersionTest, SilentServerGivesMinusOneAfterItsTimeOut)
{
    QTemporaryDir folder;
    TinyHttpServer server(QByteArray(), true);
    ScriptedPrompt prompt;
    prompt.expectNotice(QStringLiteral("Wystąpił błąd połączenia internetowego: brak połączenia z internetem."));
    QElapsedTimer clock;
    clock.start();
    // The last argument is the time-out in milliseconds. The bound of 5000 below is far looser, so
    // a slow machine does not fail the test.
    EXPECT_EQ(GetOnlineVersion(server.address(), folder.path(), ProgramBuild, 300), -1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lastver.html"))));
    // The code is beneath the sentence, not in it.
    EXPECT_TRUE(prompt.log().join(QLatin1Char('\n')).contains(QStringLiteral("Kod błędu: 2")))
        << prompt.log().join(QLatin1Char('|')).toStdString();
}

TEST(OnlineVersionTest, OnlyHttpsOrThisMachine)
{
    // The host has to be compared whole: the last row begins with the loopback address but names a
    // different machine. Plain http passes for this machine only, and other schemes are refused
    // even there.
    const std::pair<const char*, bool> cases[] = {
        { "https://www.brindlewerk.pl/download/lastver.ini", true },
        { "http://127.0.0.1:8080/download/lastver.ini", true },
        { "http://localhost/download/x", true },
        { "http://[::1]:99/download/x", true },
        { "http://www.brindlewerk.pl/download/lastver.ini", false },
        { "ftp://127.0.0.1/download/x", false },
        { "file:///etc/passwd", false },
        { "http://127.0.0.1.example.com/x", false },
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(IsAllowedUpdateUrl(QUrl(QString::fromLatin1(url))), allowed) << url;

    QTemporaryDir folder;
    ScriptedPrompt prompt;
    // The notice quotes the complete address, query included, and a refused address returns -1
    // like a failed connection.
    prompt.expectNotice(QStringLiteral(
        "Wystąpił błąd połączenia internetowego: niedozwolony adres http://example.invalid/download/lastver.php?ver=772&soft=Zuzozad."));
    EXPECT_EQ(GetOnlineVersion(QStringLiteral("http://example.invalid"), folder.path()), -1);
}

TEST(OnlineVersionTest, OversizedOrMissingFileLeavesNothing)
{
    QTemporaryDir folder;
    TinyHttpServer server(folder.path());
    const QString name = QStringLiteral("lighting.xml");
    const QUrl url(server.address() + QStringLiteral("/download/lighting.xml"));
    {
        // One server plays the three failures in turn. Each block has its own prompt, so a notice
        // expected in one cannot satisfy another.
        server.mode = TinyHttpServer::Mode::Oversized;
        ScriptedPrompt prompt;
        prompt.expectNotice(QStringLiteral("Wystąpił błąd połączenia internetowego: plik jest większy niż 4096 kB."));
        EXPECT_FALSE(DownloadUpdateFile(url, folder.path(), name));
    }
    {
        server.mode = TinyHttpServer::Mode::NotFound;
        ScriptedPrompt prompt;
        prompt.expectNotice(QStringLiteral("Wystąpił błąd połączenia internetowego: Not Found."));
        EXPECT_FALSE(DownloadUpdateFile(url, folder.path(), name));
    }
    {
        // A stop asked for ends the transfer without a message (a timeout would say so).
        server.mode = TinyHttpServer::Mode::Silent;
        ScriptedPrompt prompt;
        DownloadLimits limits;
        limits.timeoutMs = 600000; // only the stop ends it
        int asked = 0;
        // The first two calls answer false and the third true. The count still being 3 afterwards
        // shows that nobody asks again once the stop is given.
        limits.cancelled = [&asked] { return ++asked == 3; };
        EXPECT_FALSE(DownloadUpdateFile(url, folder.path(), name, limits));
        EXPECT_EQ(asked, 3);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

} // namespace
