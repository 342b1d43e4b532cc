/*
 * Builds in memory the binary records that a protocol folder holds and writes them to disk, so
 * that import tests start from known bytes. A record begins as a zero-filled buffer; chained
 * setters then place length-prefixed windows-1250 texts, little-endian integers and doubles at
 * fixed offsets. SampleTitle and RemarkRecord compose such records, a test may overwrite single
 * fields afterwards, and WriteBytes stores the result. Offsets are taken as given: the caller
 * keeps the offset plus the data inside the record.
 */
#pragma once
// Protocol folders of the other program written byte by byte from the
// layouts: title records, remark records, pages.

#include "outsideimport/titlerecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>

namespace vorlix::test
{

inline QByteArray Cp1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    return encoder(text);
}

// A title record; each field written at its offset.
class TitleBytes
{
public:
    // Zero filling means that a field no setter touches reads as a text of length 0 or as the
    // number 0.
    explicit TitleBytes(int size = zelk::TitleSize)
        : bytes(size, '\0')
    {
    }
    TitleBytes& text(int offset, const QString& value) { return raw(offset, Cp1250(value)); }
    // The length byte as given, then the bytes.
    TitleBytes& raw(int offset, const QByteArray& value, int length = -1)
    {
        // The size counts encoded bytes, one per character here, so "Łódź" gives 4. An explicit
        // length lets a test claim more or fewer bytes than really follow; a negative one stands
        // for the real size.
        bytes[offset] = char(length < 0 ? value.size() : length);
        std::memcpy(bytes.data() + offset + 1, value.constData(), size_t(value.size()));
        return *this;
    }
    TitleBytes& u8(int offset, int value)
    {
        bytes[offset] = char(value);
        return *this;
    }
    TitleBytes& u16(int offset, int value)
    {
        qToLittleEndian<quint16>(quint16(value), bytes.data() + offset);
        return *this;
    }
    TitleBytes& real(int offset, double value)
    {
        // The double passes through an integer of the same width, which makes the stored byte
        // order little-endian on any host.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian<quint64>(bits, bytes.data() + offset);
        return *this;
    }
    // Party block fields: name 0, line1 58, line2 99, postcode 282, street 289,
    // city 320, house 356, flat 361, nip 366, phone1 394, phone2 415, fax 436, email 518.
    TitleBytes& party(int block, int field, const QString& value) { return text(block + field, value); }
    // Slots lie 51 bytes apart: index 1 of Performer1Block starts at 3596 + 51 = 3647, and index 4
    // would already be Performer2Block at 3800.
    TitleBytes& person(int block, int index, const QString& value) { return text(block + 51 * index, value); }

    QByteArray bytes;
};

// Offsets from the start of the title. party() adds the field's own offset, so the owner's
// postcode sits at 1908 + 282 = 2190.
inline constexpr int OwnerBlock = 1908;
inline constexpr int SiteBlock = 2701;
inline constexpr int Performer1Block = 3596;
inline constexpr int Performer2Block = 3800;
inline constexpr int DecisionBlock = 4232;

// A complete title as a real protocol has it.
inline TitleBytes SampleTitle(const QString& number = QStringLiteral("17/2003"))
{
    TitleBytes t;
    t.text(0, QStringLiteral("Hala"))
        .u16(64, 2003)
        .u8(66, 7)
        .text(67, number)
        .party(OwnerBlock, 0, QStringLiteral("Zakład Mięsny"))
        .party(OwnerBlock, 58, QStringLiteral("  Zakład Mięsny  "))
        .party(OwnerBlock, 99, QStringLiteral("Spółka z o.o."))
        .party(OwnerBlock, 282, QStringLiteral("00-950"))
        .party(OwnerBlock, 289, QStringLiteral("Polna"))
        .party(OwnerBlock, 320, QStringLiteral(" Łódź "))
        .party(OwnerBlock, 356, QStringLiteral("12"))
        .party(OwnerBlock, 361, QStringLiteral("3 "))
        .party(OwnerBlock, 366, QStringLiteral("123-456-78-90"))
        .party(OwnerBlock, 394, QStringLiteral("42 111 22 33"))
        .party(OwnerBlock, 518, QStringLiteral("biuro@zm.pl"))
        .party(SiteBlock, 0, QStringLiteral("Hala produkcyjna"))
        .party(SiteBlock, 58, QStringLiteral("Hala"))
        .party(SiteBlock, 99, QStringLiteral("produkcyjna nr 2"))
        .party(SiteBlock, 289, QStringLiteral("Fabryczna"))
        .party(SiteBlock, 356, QStringLiteral("5"))
        .party(SiteBlock, 361, QStringLiteral(" 1 "))
        .u8(3494, 5)
        .u16(3496, 2003)
        .real(3536, 37786.5) // 2003-06-14 12:00
        .text(3544, QStringLiteral("okresowe"))
        .text(3570, QStringLiteral("pochumrno"))
        .person(Performer1Block, 1, QStringLiteral("Jan/ Kowalski:"))
        .person(Performer1Block, 2, QStringLiteral("E/123/2000"))
        .person(Performer1Block, 3, QStringLiteral("Świadectwo kwalifikacyjne"))
        .person(Performer2Block, 1, QStringLiteral("JAN KOWALSKI"))
        .text(4004, QStringLiteral("TT"))
        .text(4011, QStringLiteral("400"))
        .text(4018, QStringLiteral("3x230 V"))
        .text(4025, QStringLiteral("50V"))
        .text(4032, QStringLiteral("230,4V"))
        .text(4046, QStringLiteral("MPI-520"))
        .text(4077, QStringLiteral("Tu wpisz nazwę swego miernika"))
        .text(4232, QStringLiteral("Instalacja nadaje się do eksploatacji"))
        .text(4514, QStringLiteral("LXP-1"));
    return t;
}

// One remark record: its three texts.
inline QByteArray RemarkRecord(const QString& a, const QString& b, const QString& c)
{
    // The texts start 41 bytes apart, which leaves room for a length byte and 40 characters; bytes
    // 0 and 1 stay zero.
    TitleBytes r(zelk::RemarkSize);
    r.text(2, a).text(43, b).text(84, c);
    return r.bytes;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Opening a file does not create its folder, so the path is made first. WriteOnly truncates: a
    // second write to the same path replaces the former content.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace vorlix::test
