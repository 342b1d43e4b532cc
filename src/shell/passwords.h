#pragma once
// The stored form of users.password: "pbkdf2-sha256$<iterations>$<salt>$<key>",
// salt and key in standard Base64. PBKDF2 with HMAC-SHA-256 over the UTF-8
// bytes of the password, a 16-byte random salt and a 32-byte key. Older
// databases may still hold plain passwords; they are accepted once and then
// replaced by a hash.

#include <QByteArray>
#include <QString>

namespace vorlix
{

inline constexpr int PasswordIterations = 100000;

// The raw PBKDF2-HMAC-SHA-256 key.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyLength);

// A hash text with a fresh salt at every call.
QString HashPassword(const QString& plain);

struct PasswordCheck {
    bool matches = false;
    // The stored value is a plain legacy one: write HashPassword(entered) in its place.
    bool mustReplace = false;
};

// An empty stored value matches only an empty entry; a hash text matches when
// the key derived from the entry is equal; any other stored text matches only
// the identical entry, which must then be replaced.
PasswordCheck VerifyPassword(const QString& entered, const QString& stored);

bool IsPasswordHash(const QString& stored);

} // namespace vorlix
