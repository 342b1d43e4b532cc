#pragma once
// Symmetric encryption of small secrets (the server password) with a random
// per-user key kept in a file that only the user may read (mode 0600).

#include <QByteArray>
#include <QString>

#include <optional>

namespace vorlix {

class SecretBox {
public:
    explicit SecretBox(const QString& keyFile) : m_keyFile(keyFile) {}

    // Nonce followed by the ciphertext; creates the key file when missing.
    // Empty when no key can be had.
    QByteArray seal(const QByteArray& plain) const;
    // nullopt when the key is missing or the data was not sealed with it.
    std::optional<QByteArray> open(const QByteArray& sealed) const;

private:
    std::optional<QByteArray> readKey() const;
    std::optional<QByteArray> createKey() const;

    QString m_keyFile;
};

} // namespace vorlix
