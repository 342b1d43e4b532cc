#pragma once
// One running program per user. The first start holds a per-user marker and
// listens on a per-user local socket; a later start hands its arguments to
// it, waits until the running window has taken them, and ends.

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace vorlix
{

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // name: the marker's and socket's name; empty gives the user's own.
    explicit SingleInstance(const QString& name = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The per-user name: in the user's runtime folder, so another user's
    // start finds its own marker.
    static QString DefaultName();

    // Takes the marker; false when another start of this user holds it.
    bool TryLock();
    // Starts listening (after TryLock succeeded). Each hand-over runs
    // handler with the arguments; the sender is released when it returns.
    bool Listen(std::function<void(const QStringList&)> handler);

    // For a later start: hands the arguments over, retrying the connection
    // for up to retryMs while the first start is still coming up. False when
    // no running program took them, or when they exceed the limits below.
    bool HandOver(const QStringList& arguments, int retryMs = 5000) const;

    // The message: its payload's size (uint32, big-endian), then the payload:
    // the argument count and each argument as its byte length and UTF-16 text.
    // The window reads it as it arrives and refuses anything beyond the limits.
    static constexpr qint64 MaxMessageBytes = 1024 * 1024;
    static constexpr int MaxArguments = 10000;
    // A connection that has not delivered its message by then is dropped.
    static constexpr int ReadTimeoutMs = 30000;
    static QByteArray Encode(const QStringList& arguments);
    // The arguments of a payload; nullopt when it breaks the format or the limits.
    static std::optional<QStringList> DecodePayload(const QByteArray& payload);

private:
    void Accept();
    void Read(QLocalSocket* socket);

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(const QStringList&)> m_handler;
};

} // namespace vorlix
