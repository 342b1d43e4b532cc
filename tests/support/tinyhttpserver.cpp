/*
 * Listens on the loopback address and gives one answer per connection. Bytes pass from the
 * newConnection handler to answer(), which gathers them until the header block is complete, logs
 * the target and then picks a reply. The mode is looked at first, then the single body, then the
 * answers map, and the files of the folder last. The public members mode and answers are read when
 * a request is answered, so a test may change them between two requests.
 */
#include "tinyhttpserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

namespace vorlix::test
{

TinyHttpServer::TinyHttpServer(const QString& folder, quint16 port)
    : m_folder(QDir(folder).absolutePath())
{
    m_server.listen(QHostAddress::LocalHost, port);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    });
}

TinyHttpServer::TinyHttpServer(QByteArray body, bool silent)
    : TinyHttpServer(QString())
{
    m_body = std::move(body);
    m_oneBody = true;
    if (silent)
        mode = Mode::Silent;
}

QString TinyHttpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void TinyHttpServer::answer(QTcpSocket* socket)
{
    // A request may arrive in pieces with a readyRead for each, so the bytes so far are kept on
    // the socket itself. The answered mark keeps later bytes from being logged or answered a
    // second time.
    request = socket->property("pending").toByteArray() + socket->readAll();
    socket->setProperty("pending", request);
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    const QString target = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
    log << target;
    if (mode == Mode::Silent)
        return;
    auto send = [socket](const QByteArray& status, const QByteArray& body) {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
            + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    };
    if (mode == Mode::NotFound)
        return send("404 Not Found", "not found");
    if (mode == Mode::Oversized)
        return send("200 OK", QByteArray(6 * 1024 * 1024, 'x'));
    if (m_oneBody)
        return send("200 OK", m_body);
    const QString path = QUrl(target).path();
    if (answers.contains(path))
        return send("200 OK", answers.value(path));
    const QString prefix = QStringLiteral("/download/");
    const QString relative = path.startsWith(prefix) ? path.mid(prefix.size()) : QString();
    // Only files inside the folder are served.
    const QString file = QFileInfo(QDir(m_folder).filePath(relative)).canonicalFilePath();
    QFile body(file);
    // canonicalFilePath() resolves links and ".." and is empty for a missing file, which then
    // fails the prefix test. The added slash keeps a sibling like "/a/bc" from passing for "/a/b".
    if (relative.isEmpty() || m_folder.isEmpty() || !file.startsWith(QDir(m_folder).canonicalPath() + QLatin1Char('/'))
        || !body.open(QIODevice::ReadOnly))
        return send("404 Not Found", "not found");
    send("200 OK", body.readAll());
}

} // namespace vorlix::test
