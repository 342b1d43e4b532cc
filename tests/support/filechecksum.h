#pragma once
// Files compared by their checksums: what a refused change must leave alone.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace vorlix::test
{

// The SHA-256 of bytes, in hex.
inline QByteArray Checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A file's checksum; "<missing>" when it cannot be read.
inline QByteArray FileChecksum(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? Checksum(file.readAll()) : QByteArray("<missing>");
}

} // namespace vorlix::test
