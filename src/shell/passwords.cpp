/*
 * Makes the stored text of a password and checks an entry against such a text. HashPassword draws
 * a salt, derives a key and joins both with the tag and the count. VerifyPassword splits that text
 * again and derives a key from the entry with the stored salt and count, so the two must agree on
 * the order of the parts. A text it cannot read leaves the result at no match.
 */
#include "shell/passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include <sodium.h>

namespace vorlix
{

namespace
{

    const QString HashTag = QStringLiteral("pbkdf2-sha256");
    constexpr int SaltLength = 16;
    constexpr int KeyLength = 32;
    // A stored count above this is taken for a damaged value, not worked through.
    constexpr int MaxIterations = 10000000;

    bool EqualBytes(const QByteArray& a, const QByteArray& b)
    {
        // sodium_memcmp takes one length for both buffers, so unequal sizes must be ruled out
        // first.
        if (a.size() != b.size())
            return false;
        return sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
    }

    QByteArray RandomBytes(int count)
    {
        // Repeated calls are harmless: sodium_init gives 1 when the library is already set up, and
        // only a negative value is a failure.
        if (sodium_init() < 0)
            qFatal("libsodium could not be initialised");
        QByteArray bytes(count, Qt::Uninitialized);
        randombytes_buf(bytes.data(), size_t(count));
        return bytes;
    }

} // namespace

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyLength)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password, salt, iterations, quint64(keyLength));
}

QString HashPassword(const QString& plain)
{
    const QByteArray salt = RandomBytes(SaltLength);
    const QByteArray key = Pbkdf2Sha256(plain.toUtf8(), salt, PasswordIterations, KeyLength);
    return HashTag + QLatin1Char('$') + QString::number(PasswordIterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool IsPasswordHash(const QString& stored)
{
    return stored.startsWith(HashTag + QLatin1Char('$'));
}

PasswordCheck VerifyPassword(const QString& entered, const QString& stored)
{
    PasswordCheck check;
    if (stored.isEmpty()) {
        check.matches = entered.isEmpty();
        return check;
    }
    if (!IsPasswordHash(stored)) {
        check.matches = EqualBytes(entered.toUtf8(), stored.toUtf8());
        check.mustReplace = check.matches;
        return check;
    }
    // Base64 contains no "$", so a well-formed text always gives four parts: tag, count, salt,
    // key.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return check;
    bool numeric = false;
    const int iterations = parts[1].toInt(&numeric);
    const auto decode = [](const QString& text) {
        return QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto salt = decode(parts[2]);
    const auto key = decode(parts[3]);
    // An empty key must be refused: the derived key would be empty too, and every entry would
    // match.
    if (!numeric || iterations < 1 || iterations > MaxIterations || !salt || !key || key.decoded.isEmpty())
        return check;
    // Count and key length come from the stored text, so hashes made before a change of
    // PasswordIterations still verify.
    check.matches = EqualBytes(
        Pbkdf2Sha256(entered.toUtf8(), salt.decoded, iterations, int(key.decoded.size())), key.decoded);
    return check;
}

} // namespace vorlix
