/*
 * Encrypts and decrypts byte strings with libsodium's secretbox, loading the key from its file on
 * each call. Sealing makes a key when none can be read; opening only reads, since a fresh key
 * could not match data sealed earlier. The sealed form is nonce, authentication tag, then
 * ciphertext, and both directions depend on that order.
 */
#include "base/secretbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlix {

namespace {

    // sodium_init returns 1 when the library is already set up, so calling this before every
    // operation is fine.
    bool sodiumReady() { return sodium_init() >= 0; }

    constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

std::optional<QByteArray> SecretBox::readKey() const
{
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A key that others could read is tightened, not trusted less: the
    // ciphertext it protects is only as safe as this file.
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (file.permissions() & Others)
        file.setPermissions(OwnerOnly);
    // Asks for one byte more than a key holds, so an overlong file shows up: 33 bytes read against
    // a 32-byte key are refused, as a short file is.
    QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != int(crypto_secretbox_KEYBYTES))
        return std::nullopt;
    return key;
}

std::optional<QByteArray> SecretBox::createKey() const
{
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    // Created with mode 0600 from the start so the key is never readable by others.
    const QByteArray native = QFile::encodeName(m_keyFile);
    // The mode given here counts only when open creates the file; for one that already exists, the
    // fchmod below sets it.
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return std::nullopt;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    bool ok = ::write(fd, key.constData(), size_t(key.size())) == key.size();
    // The sync runs even after a short write, and either failure clears ok, so the key is returned
    // only when both succeeded.
    ok = (::fsync(fd) == 0) && ok;
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return key;
}

QByteArray SecretBox::seal(const QByteArray& plain) const
{
    if (!sodiumReady())
        return {};
    auto key = readKey();
    if (!key)
        key = createKey();
    if (!key)
        return {};
    // Room for nonce, tag and ciphertext: 5 plain bytes give 24 + 16 + 5 = 45.
    QByteArray out(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(),
                   Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          quint64(plain.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(key->data(), size_t(key->size()));
    return out;
}

std::optional<QByteArray> SecretBox::open(const QByteArray& sealed) const
{
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Input shorter than nonce plus tag is refused first; otherwise the size of the plain buffer
    // would come out negative.
    if (!sodiumReady() || sealed.size() < overhead)
        return std::nullopt;
    auto key = readKey();
    if (!key)
        return std::nullopt;
    QByteArray plain(sealed.size() - overhead, Qt::Uninitialized);
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                        nonce + crypto_secretbox_NONCEBYTES,
                                        quint64(sealed.size() - crypto_secretbox_NONCEBYTES), nonce,
                                        reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(key->data(), size_t(key->size()));
    // A failed tag check means a different key or altered data, so the buffer is not returned.
    if (rc != 0)
        return std::nullopt;
    return plain;
}

} // namespace vorlix
