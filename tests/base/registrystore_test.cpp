#include "base/registrystore.h"
#include "base/secretbox.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;

TEST(RegistryStore, ReadersRefuseValuesOfAnotherType)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.ini");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nnum=12\ntext=abc\nbin=@ByteArray(\\x1\\x2)\nreal=2.5\nday=2024-02-29\n"
                "[Profile]\nProfil%201\\LogoView=1\n");
    }
    RegistryStore s(path);
    EXPECT_EQ(s.readInteger(QStringLiteral("num")), 12);
    EXPECT_EQ(s.readInteger(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(s.readInteger(QStringLiteral("bin")), std::nullopt);
    EXPECT_EQ(s.readInteger(QStringLiteral("missing")), std::nullopt);
    EXPECT_EQ(s.readString(QStringLiteral("bin")), std::nullopt);
    EXPECT_EQ(s.readBinary(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(s.readBinary(QStringLiteral("bin")), QByteArray("\x01\x02"));
    EXPECT_EQ(s.readFloat(QStringLiteral("real")), 2.5);
    EXPECT_EQ(s.readFloat(QStringLiteral("day")), std::nullopt);
    EXPECT_EQ(s.readDate(QStringLiteral("day")), QDate(2024, 2, 29));
    EXPECT_EQ(s.readDate(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(s.readBool(QStringLiteral("num")), true);
    EXPECT_EQ(s.readBool(QStringLiteral("num"), true), false);

    s.openKey(QStringLiteral("\\Profile\\Profil 1"));
    EXPECT_EQ(s.readBool(QStringLiteral("LogoView")), true);
    s.closeKey();
    EXPECT_FALSE(s.valueExists(QStringLiteral("LogoView")));
}

TEST(SecretBox, SealedDataOpensOnlyWithItsKeyAndUntouched)
{
    QTemporaryDir dir;
    const QString keyFile = dir.path() + QStringLiteral("/k.key");
    SecretBox box(keyFile);
    const QByteArray sealed = box.seal("hasło");
    ASSERT_FALSE(sealed.isEmpty());
    EXPECT_FALSE(sealed.contains("has"));
    EXPECT_EQ(box.open(sealed), QByteArray("hasło"));
    EXPECT_NE(box.seal("hasło"), sealed); // a fresh nonce every time

    QByteArray tampered = sealed;
    tampered[tampered.size() - 1] = char(tampered.back() ^ 1);
    EXPECT_EQ(box.open(tampered), std::nullopt);
    EXPECT_EQ(box.open("short"), std::nullopt);

    // A key file others can read is tightened to the owner on use.
    ASSERT_TRUE(QFile::setPermissions(keyFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    EXPECT_EQ(box.open(sealed), QByteArray("hasło"));
    EXPECT_FALSE(QFile::permissions(keyFile) & QFile::ReadOther);

    QFile::remove(keyFile);
    EXPECT_EQ(box.open(sealed), std::nullopt);
}

TEST(RegistryStore, WrittenValuesReadBackExactly)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.ini");
    const struct {
        const char* key;
        QString text;
    } texts[] = {
        { "plain", QStringLiteral("abc") },
        { "spaces", QStringLiteral("  a b  ") },
        { "separators", QStringLiteral("a, b; c = d #e") },
        { "quotes", QStringLiteral("\"cytat\" \\ ukośnik") },
        { "polish", QStringLiteral("Zażółć gęślą jaźń") },
        { "control", QStringLiteral("a\tb\nc\x01" "1f") },
        { "at", QStringLiteral("@Variant(x)") },
        { "empty", QString() },
    };
    const QByteArray bytes("\x00\x01\x7f\x80\xff" "abc\\\"", 10);
    {
        RegistryStore s(path);
        for (const auto& t : texts)
            s.writeString(QLatin1String(t.key), t.text);
        s.writeBinary(QStringLiteral("bytes"), bytes);
        s.openKey(QStringLiteral("\\Profile\\Profil 1/ą"));
        s.writeInteger(QStringLiteral("Nr 1"), -7);
        ASSERT_TRUE(s.sync());
    }
    RegistryStore s(path);
    for (const auto& t : texts)
        EXPECT_EQ(s.readString(QLatin1String(t.key)), t.text) << t.key;
    EXPECT_EQ(s.readBinary(QStringLiteral("bytes")), bytes);
    s.openKey(QStringLiteral("\\Profile\\Profil 1/ą"));
    EXPECT_EQ(s.readInteger(QStringLiteral("Nr 1")), -7);
}

TEST(RegistryStore, LoadReadsTheFileAsItIsNow)
{
    // Replaced by another process with a file of the same size and time stamp:
    // the process-wide cached copy of the first store must not answer the second.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/s.ini");
    const auto write = [&](const QByteArray& text, const QDateTime& stamp) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.flush();
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    };
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-5);
    write("[General]\nnum=12\n", stamp);
    RegistryStore first(path);
    EXPECT_EQ(first.readInteger(QStringLiteral("num")), 12);
    write("[General]\nnum=34\n", stamp);
    RegistryStore second(path);
    EXPECT_EQ(second.readInteger(QStringLiteral("num")), 34);
    second.writeInteger(QStringLiteral("num"), 56);
    EXPECT_EQ(second.readInteger(QStringLiteral("num")), 56);
}
