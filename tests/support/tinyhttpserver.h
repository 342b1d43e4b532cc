#pragma once
// A small HTTP server on 127.0.0.1 for the update tests and for trying the
// update dialog by hand: it serves the files of a folder under "/download/"
// (or one body for every request), logs the request paths, and can stay
// silent, answer 404 or send more bytes than any update file has.

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace vorlix::test
{

class TinyHttpServer : public QObject
{
public:
    enum class Mode { Serve, Silent, NotFound, Oversized };

    // Serves folder under "/download/".
    explicit TinyHttpServer(const QString& folder, quint16 port = 0);
    // Answers every request with body.
    explicit TinyHttpServer(QByteArray body, bool silent = false);

    QString address() const;
    quint16 port() const { return m_server.serverPort(); }
    bool listening() const { return m_server.isListening(); }

    Mode mode = Mode::Serve;
    // Bodies for paths that have no file ("/download/lastver.php").
    QMap<QString, QByteArray> answers;
    // The request paths (with their query), in order.
    QStringList log;
    // The raw bytes of the last request.
    QByteArray request;

private:
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QString m_folder;
    QByteArray m_body;
    bool m_oneBody = false;
};

} // namespace vorlix::test
