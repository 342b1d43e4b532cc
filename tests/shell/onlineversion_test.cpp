// The version answer of the update site, fetched from a local server.

#include "shell/onlineversion.h"

#include "scriptedprompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Answers every request with one body, or stays silent.
class TinyHttpServer : public QObject
{
public:
    explicit TinyHttpServer(QByteArray body, bool silent = false)
        : m_body(std::move(body))
        , m_silent(silent)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QByteArray request;

private:
    void answer(QTcpSocket* socket)
    {
        request += socket->readAll();
        if (m_silent || !request.contains("\r\n\r\n"))
            return;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_body;
    bool m_silent;
};

TEST(OnlineVersionTest, PublishedBuildFromTheLocalServer)
{
    QTemporaryDir folder;
    QFile old(folder.filePath(QStringLiteral("lastver.html")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[VORLIX]\nVersion=999\n"); // an earlier answer is not read again
    old.close();

    TinyHttpServer server("<!-- version -->\r\n[vorlix]\r\nversion = 773\r\n[Other]\r\nVersion=1\r\n");
    ScriptedPrompt prompt;
    EXPECT_EQ(GetOnlineVersion(server.address() + QLatin1Char('/'), folder.path()), 773);
    EXPECT_TRUE(server.request.startsWith("GET /download/lastver.php?ver=772&soft=Zuzozad HTTP/1.1\r\n"))
        << server.request.toStdString();
}

TEST(OnlineVersionTest, AnswerWithoutTheKeyIsZero)
{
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
    prompt.expectNotice(QStringLiteral("Wystąpił błąd połączenie internetowego: brak połączenia (2)"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(GetOnlineVersion(server.address(), folder.path(), ProgramBuild, 300), -1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lastver.html"))));
}

} // namespace
