#include "shell/singleinstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace vorlix
{

namespace
{

    // The answer that releases the sender once its arguments were handled.
    constexpr char Taken = 'T';

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name.isEmpty() ? DefaultName() : name)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/vorlix-") + qEnvironmentVariable("USER");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/vorlix-run");
}

bool SingleInstance::TryLock()
{
    m_lock = std::make_unique<QLockFile>(m_name + QStringLiteral(".lock"));
    // A marker left by a crashed start belongs to a dead process and is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

bool SingleInstance::Listen(std::function<void(const QStringList&)> handler)
{
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the marker, so a socket of that name is a leftover.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void SingleInstance::Read(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    QStringList arguments;
    in >> arguments;
    if (!in.commitTransaction())
        return; // more to come
    // The sender is released on receipt and ends at once: the handler may ask
    // questions, and the window may be showing one already.
    socket->write(&Taken, 1);
    socket->flush();
    socket->disconnectFromServer();
    if (m_handler)
        QTimer::singleShot(0, this, [this, arguments] { m_handler(arguments); });
}

bool SingleInstance::HandOver(const QStringList& arguments, int retryMs) const
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(retryMs);
    for (;;) {
        socket.connectToServer(m_name);
        if (socket.waitForConnected(500))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(5000))
        return false;
    // The receipt comes at once, whatever the running window is doing.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(5000))
            return false;
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Taken;
}

} // namespace vorlix
