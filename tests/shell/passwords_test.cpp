// Password hashes: the derivation, the stored text and the check.

#include "shell/login.h"
#include "shell/passwords.h"

#include <gtest/gtest.h>

using namespace vorlix;

// Fixed vectors tie the derivation to the standard. If it changed, hashes already stored would no
// longer match their passwords.
TEST(Passwords, Pbkdf2MatchesTheRfcVectors)
{
    // The published PBKDF2-HMAC-SHA-256 vectors (RFC 6070 inputs) and RFC 7914, section 11.
    EXPECT_EQ(Pbkdf2Sha256("password", "salt", 1, 32).toHex(),
        QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
    // Same inputs with a second iteration: a derivation that ignored the count would repeat the
    // result above.
    EXPECT_EQ(Pbkdf2Sha256("password", "salt", 2, 32).toHex(),
        QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"));
    // 64 bytes are more than one SHA-256 output of 32, so this case needs two blocks derived and
    // joined in order.
    EXPECT_EQ(Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
        QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
}

TEST(Passwords, HashesAreSaltedAndVerify)
{
    // The letters outside ASCII make the test depend on one fixed text encoding, the same when
    // hashing and when checking.
    const QString first = HashPassword(QStringLiteral("Zażółć gęślą"));
    const QString second = HashPassword(QStringLiteral("Zażółć gęślą"));
    EXPECT_NE(first, second);
    // The prefix checked below takes 21 characters. The other 69 fit 24 of Base64 salt, a dollar
    // sign and 44 of Base64 for a 32-byte hash.
    EXPECT_EQ(first.size(), 90);
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$100000$")));
    for (const QString& stored : { first, second }) {
        const PasswordCheck check = VerifyPassword(QStringLiteral("Zażółć gęślą"), stored);
        EXPECT_TRUE(check.matches);
        EXPECT_FALSE(check.mustReplace);
        // Only the case of the first letter differs, and that is enough to refuse.
        EXPECT_FALSE(VerifyPassword(QStringLiteral("zażółć gęślą"), stored).matches);
        EXPECT_FALSE(VerifyPassword(QString(), stored).matches);
    }
}

TEST(Passwords, StoredValueCases)
{
    // The same hash of "abc" by hand: 1 iteration, salt "salt".
    const QString oneRound = QStringLiteral("pbkdf2-sha256$1$")
        + QString::fromLatin1(QByteArray("salt").toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(Pbkdf2Sha256("abc", "salt", 1, 32).toBase64());
    struct Case {
        const char* what;
        QString entered;
        QString stored;
        bool matches;
        bool mustReplace;
    };
    // A stored text with the hash prefix is judged as a hash only. The damaged row enters exactly
    // what is stored and would match as a plain value, yet it is refused. The one-iteration hash
    // matches because the count comes from the stored text, and its low count does not ask for a
    // replacement. Replacement is asked for only when a plain value matches.
    const Case cases[] = {
        { "no password, empty entry", {}, {}, true, false },
        { "no password, an entry", QStringLiteral("x"), {}, false, false },
        { "hash with its count and salt", QStringLiteral("abc"), oneRound, true, false },
        { "hash, wrong entry", QStringLiteral("abd"), oneRound, false, false },
        { "legacy plain value", QStringLiteral("tajne"), QStringLiteral("tajne"), true, true },
        { "legacy plain value, other case", QStringLiteral("Tajne"), QStringLiteral("tajne"), false, false },
        { "legacy, empty entry", {}, QStringLiteral("tajne"), false, false },
        { "damaged hash is no plain value", QStringLiteral("pbkdf2-sha256$1$x"),
            QStringLiteral("pbkdf2-sha256$1$x"), false, false },
        { "hash with a bad count", QStringLiteral("abc"), QString(oneRound).replace("$1$", "$0$"), false,
            false },
        { "hash with bad Base64", QStringLiteral("abc"), oneRound + QStringLiteral("!"), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PasswordCheck check = VerifyPassword(c.entered, c.stored);
        EXPECT_EQ(check.matches, c.matches);
        EXPECT_EQ(check.mustReplace, c.mustReplace);
    }
}

TEST(Passwords, LoginChecks)
{
    // Password and level are variants because a database field can be null, which the rows test
    // apart from an empty text and from level 0.
    struct Case {
        const char* what;
        QVariant password;
        QVariant isadmin;
        QString entered;
        LoginResult result;
        bool replace;
    };
    const QString hash = HashPassword(QStringLiteral("p"));
    // The order of the checks shows in the last row: the password is wrong too, but the missing
    // level decides and the answer is NoRight. Without a password, level 4 gets in, while level 1
    // is sent to set one.
    const Case cases[] = {
        { "measurer without password", QVariant(), 4, {}, LoginResult::LoggedIn, false },
        { "administrator without password must set one", QVariant(), 1, {}, LoginResult::PasswordRequired,
            false },
        { "administrator, empty text as no password", QStringLiteral(""), 1, {},
            LoginResult::PasswordRequired, false },
        { "hashed password", hash, 1, QStringLiteral("p"), LoginResult::LoggedIn, false },
        { "wrong password", hash, 2, QStringLiteral("q"), LoginResult::WrongPassword, false },
        { "legacy password", QStringLiteral("p"), 3, QStringLiteral("p"), LoginResult::LoggedIn, true },
        { "level 0", QVariant(), 0, {}, LoginResult::NoRight, false },
        { "no level, wrong password", hash, QVariant(), QStringLiteral("q"), LoginResult::NoRight, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoginCheck check
            = CheckLogin({ 7, QStringLiteral("Kowalski"), c.password, c.isadmin }, c.entered);
        // Compared as int so that a failing row prints readable numbers.
        EXPECT_EQ(int(check.result), int(c.result));
        EXPECT_EQ(check.replaceStored, c.replace);
    }
    // Once an administrator has a password, another one without cannot set his at the login.
    EXPECT_EQ(int(CheckLogin({ 7, QStringLiteral("Admin"), QVariant(), 1 }, {}, true).result),
        int(LoginResult::NoPassword));
    // The third argument changes the outcome for the administrator above but not for level 4, who
    // still logs in without a password.
    EXPECT_EQ(int(CheckLogin({ 7, QStringLiteral("Pomiar"), QVariant(), 4 }, {}, true).result),
        int(LoginResult::LoggedIn));
}
