/*
 * Keeps one running program per user: a lock file decides which start is first, and a local socket
 * carries a later start's arguments to it. The first start calls TryLock and then Listen; Accept
 * takes the connections, and Read gathers a message, answers with one byte and passes the
 * arguments on. A later start calls HandOver, which blocks while it sends what Encode built and
 * waits for that byte. Lock and socket are both named from m_name, so the two starts must use the
 * same name.
 */
#include "shell/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace vorlix
{

namespace
{

    // The answer that releases the sender once its arguments were handled.
    constexpr char Taken = 'T';
    // Set on a connection once its message was taken.
    constexpr char HandledProperty[] = "vorlixHandled";

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name.isEmpty() ? DefaultName() : name)
{
}

// Defined here because deleting the lock through unique_ptr needs the complete QLockFile, which
// the header only declares.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/vorlix-") + qEnvironmentVariable("USER");
    // QLockFile does not create missing folders, so the folder must exist before TryLock.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/vorlix-run");
}

bool SingleInstance::TryLock()
{
    m_lock = std::make_unique<QLockFile>(m_name + QStringLiteral(".lock"));
    // A marker left by a crashed start belongs to a dead process and is taken over.
    m_lock->setStaleLockTime(0);
    // Zero also switches off expiry by age, so a program that runs for days keeps its marker.
    // tryLock(0) answers at once instead of waiting.
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

bool SingleInstance::Listen(std::function<void(const QStringList&)> handler)
{
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    // Takes effect only when set before listen.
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
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Never buffer more than one whole message.
        socket->setReadBufferSize(MaxMessageBytes + 4);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // The socket is the timer's context, so nothing fires for a connection already deleted.
        QTimer::singleShot(ReadTimeoutMs, socket, [socket] {
            if (!socket->property(HandledProperty).toBool())
                socket->abort();
        });
        // Bytes that came before readyRead was connected may raise no further signal.
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

// Called again as bytes arrive until the message is whole: with a size field of 12 it returns
// until 16 bytes are there.
void SingleInstance::Read(QLocalSocket* socket)
{
    if (socket->property(HandledProperty).toBool())
        return;
    // Nothing is read before the whole message is there: the window never waits for a sender.
    if (socket->bytesAvailable() < 4)
        return;
    // peek leaves the header in the buffer, so the next call finds it in the same place.
    const QByteArray header = socket->peek(4);
    const quint32 size = qFromBigEndian<quint32>(header.constData());
    // Tested before waiting: the read buffer ends at MaxMessageBytes + 4, so a larger message
    // could never become complete.
    if (size > MaxMessageBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + qint64(size))
        return;
    socket->read(4);
    const std::optional<QStringList> arguments = DecodePayload(socket->read(size));
    if (!arguments) {
        socket->abort();
        return;
    }
    // Set before the answer goes out, so later bytes and the timeout pass this connection by.
    socket->setProperty(HandledProperty, true);
    // The sender is released on receipt and ends at once: the handler may ask
    // questions, and the window may be showing one already.
    socket->write(&Taken, 1);
    socket->flush();
    socket->disconnectFromServer();
    if (m_handler)
        QTimer::singleShot(0, this, [this, list = *arguments] { m_handler(list); });
}

// Numbers are big-endian, text units little-endian. The single argument "ab" gives count 1, length
// 4 and the bytes 61 00 62 00: a payload of 12 bytes, sent as 16 with the size in front.
QByteArray SingleInstance::Encode(const QStringList& arguments)
{
    QByteArray payload;
    const auto number = [&payload](quint32 n) {
        char bytes[4];
        qToBigEndian(n, bytes);
        payload.append(bytes, 4);
    };
    number(quint32(arguments.size()));
    for (const QString& argument : arguments) {
        number(quint32(argument.size() * 2));
        for (const QChar c : argument) {
            char unit[2];
            qToLittleEndian(c.unicode(), unit);
            payload.append(unit, 2);
        }
    }
    QByteArray message(4, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), message.data());
    return message + payload;
}

std::optional<QStringList> SingleInstance::DecodePayload(const QByteArray& payload)
{
    if (payload.size() > MaxMessageBytes)
        return std::nullopt;
    qsizetype pos = 0;
    const auto number = [&](quint32* n) {
        if (payload.size() - pos < 4)
            return false;
        *n = qFromBigEndian<quint32>(payload.constData() + pos);
        pos += 4;
        return true;
    };
    quint32 count = 0;
    // Each argument needs at least its 4 length bytes, so a count of 3 with 8 bytes left is
    // refused before anything is reserved for it.
    if (!number(&count) || count > quint32(MaxArguments) || qint64(count) * 4 > payload.size() - pos)
        return std::nullopt;
    QStringList arguments;
    arguments.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint32 bytes = 0;
        // An odd length would split a UTF-16 unit.
        if (!number(&bytes) || bytes % 2 != 0 || bytes > quint64(payload.size() - pos))
            return std::nullopt;
        QString argument(bytes / 2, Qt::Uninitialized);
        for (quint32 k = 0; k < bytes / 2; ++k)
            argument[k] = QChar(qFromLittleEndian<char16_t>(payload.constData() + pos + 2 * k));
        pos += bytes;
        arguments.append(argument);
    }
    // Bytes left over after the last argument make the whole payload invalid.
    if (pos != payload.size())
        return std::nullopt;
    return arguments;
}

bool SingleInstance::HandOver(const QStringList& arguments, int retryMs) const
{
    const QByteArray message = Encode(arguments);
    if (arguments.size() > MaxArguments || message.size() > 4 + MaxMessageBytes)
        return false;
    QLocalSocket socket;
    const QDeadlineTimer deadline(retryMs);
    for (;;) {
        // The deadline is looked at only after a failed try, so even retryMs 0 makes one attempt.
        socket.connectToServer(m_name);
        if (socket.waitForConnected(500))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(5000))
        return false;
    // The receipt comes at once, whatever the running window is doing.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(5000))
            return false;
    }
    char answer = 0;
    // A refused message ends in an abort without this byte, so the sender sees false.
    return socket.read(&answer, 1) == 1 && answer == Taken;
}

} // namespace vorlix
