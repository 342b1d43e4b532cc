/*
 * Turns numbers and strings into PDF syntax and writes the objects of a PDF file one after
 * another. The number writers fill a small stack buffer from its end backwards and add the result
 * to the caller's array in one go. For the file, a running byte position is kept beside a table of
 * offsets indexed by object number. reserve() hands out a number, object() or stream() fills it
 * later in any order, and finish() turns the table into the cross-reference and closes the file,
 * so it comes last.
 */
#include "reportengine/pdffile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace vorlix::report
{

namespace
{

    // Level 3 packs the page contents as small as Qt's writer did at its
    // default level 6, in half the time; level 1 saves a little more time
    // and makes the file larger than it was.
    constexpr int DeflateLevel = 3;

    // An empty result means that zlib failed: even empty input packs to a few bytes of header and
    // checksum. stream() relies on this.
    QByteArray deflated(const QByteArray& data)
    {
        QByteArray out;
        out.resize(qsizetype(compressBound(uLong(data.size()))));
        uLongf size = uLongf(out.size());
        if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()), DeflateLevel)
            != Z_OK)
            return {};
        out.resize(qsizetype(size));
        return out;
    }

    // Bytes onto the end of a page's contents: QByteArray::append goes the
    // general way of an insert, a good part of a page's time in numbers.
    void put(QByteArray& out, const char* bytes, qsizetype size)
    {
        // The bytes must not lie inside out itself, as reserve() may move its storage. Doubling
        // the capacity keeps many short appends from reallocating each time.
        const qsizetype at = out.size();
        if (out.capacity() - at < size)
            out.reserve(std::max(2 * out.capacity(), at + size));
        out.resize(at + size);
        std::memcpy(out.data() + at, bytes, size_t(size));
    }

    // Digits of a whole number, backwards into the end of a buffer; returns the first.
    char* digitsBefore(char* end, unsigned long long n)
    {
        // The test comes after the first digit, so 0 still gives "0" and 0.5 keeps its leading
        // zero.
        do {
            *--end = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        return end;
    }

} // namespace

void pdf::number(QByteArray& out, double v, int decimals)
{
    static constexpr long long scales[]
        = { 1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000 };
    decimals = std::clamp(decimals, 0, 9);
    const long long scale = scales[decimals];
    // Rounding the scaled value before it is split lets a carry reach the whole part: 1.999 at two
    // decimals gives k = 200 and prints "2". The sign is taken from k, so -0.004 prints "0" and
    // not "-0".
    long long k = std::llround(v * double(scale));
    char buf[48];
    char* const end = buf + sizeof buf;
    char* p = end;
    *--p = ' ';
    const bool negative = k < 0;
    if (negative)
        k = -k;
    long long part = k % scale;
    if (part != 0) {
        // Counts the places still to print, so zeros after the point survive: 3.05 has part 5 and
        // digits 2, which gives "05", while 12.50 drops to part 5 and digits 1.
        int digits = decimals;
        while (part % 10 == 0) {
            part /= 10;
            --digits;
        }
        for (int i = 0; i < digits; ++i, part /= 10)
            *--p = char('0' + part % 10);
        *--p = '.';
    }
    p = digitsBefore(p, static_cast<unsigned long long>(k / scale));
    if (negative)
        *--p = '-';
    put(out, p, end - p);
}

void pdf::significant(QByteArray& out, double v)
{
    char buf[48];
    char* const end = buf + sizeof buf;
    char* p = end;
    *--p = ' ';
    const bool negative = v < 0;
    if (negative)
        v = -v;
    // Nine digits of the fraction, less one for each digit of the whole part.
    auto whole = static_cast<unsigned long long>(v);
    long long fraction = static_cast<long long>((v - double(whole)) * 1e9);
    // The product can round up to a full 1e9 when v lies just below a whole number; the carry
    // keeps the fraction within nine digits.
    if (fraction >= 1000000000) {
        ++whole;
        fraction = 0;
    }
    // For 123.456789012 three digits go to the whole part, so six stay: 456789. Below 1 nothing is
    // taken off, and zeros after the point count among the nine places.
    int kept = 9;
    for (unsigned long long w = whole; w > 0 && kept > 0; w /= 10, --kept)
        fraction /= 10;
    if (fraction != 0) {
        while (fraction % 10 == 0) {
            fraction /= 10;
            --kept;
        }
        for (int i = 0; i < kept; ++i, fraction /= 10)
            *--p = char('0' + fraction % 10);
        *--p = '.';
    }
    p = digitsBefore(p, whole);
    if (negative)
        *--p = '-';
    put(out, p, end - p);
}

QByteArray pdf::textString(const QString& s)
{
    QByteArray out = "<FEFF";
    // The added 0x10000 forces five hex digits and mid(1) drops the first, which keeps leading
    // zeros: "A" becomes 0041. A character outside the basic plane goes out as its two surrogates.
    for (QChar c : s)
        out += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    out += '>';
    return out;
}

void pdf::literal(QByteArray& out, const char* bytes, qsizetype size)
{
    out += '(';
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        else if (c == '\r') {
            // A bare carriage return would be read as a line end.
            out += "\\r";
            continue;
        }
        out += c;
    }
    out += ')';
}

bool PdfFile::open(const QString& fileName)
{
    m_file.setFileName(fileName);
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The second line is a comment of bytes above 127, which marks the file as binary for programs
    // that transfer it.
    write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    return m_ok;
}

int PdfFile::reserve()
{
    // -1 marks a number without an object yet. Slot 0 exists from the start, so the first number
    // given is 1.
    m_offsets.push_back(-1);
    return int(m_offsets.size()) - 1;
}

void PdfFile::write(const QByteArray& bytes)
{
    // The first failure sticks and later writes are skipped, so callers need not check each one;
    // finish() reports it.
    if (m_ok && m_file.write(bytes) != bytes.size())
        m_ok = false;
    m_pos += bytes.size();
}

void PdfFile::object(int id, const QByteArray& body)
{
    // The offset has to be taken before the write, since the cross-reference points at the
    // object's first byte. The id must come from reserve(), as the index is not checked.
    m_offsets[size_t(id)] = m_pos;
    write(QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n");
}

void PdfFile::stream(int id, const QByteArray& entries, const QByteArray& data, bool deflate)
{
    const QByteArray packed = deflate ? deflated(data) : data;
    // If packing fails, the data goes out as it is and the filter entry is left out, so the
    // dictionary still matches the bytes.
    const bool packedOk = !deflate || !packed.isEmpty() || data.isEmpty();
    const QByteArray& body = packedOk ? packed : data;
    QByteArray head = QByteArray::number(id) + " 0 obj\n<<" + entries + " /Length "
        + QByteArray::number(body.size()) + (deflate && packedOk ? " /Filter /FlateDecode" : "")
        + ">>\nstream\n";
    m_offsets[size_t(id)] = m_pos;
    write(head);
    write(body);
    write("\nendstream\nendobj\n");
}

bool PdfFile::finish(int catalog, int info)
{
    const qint64 xref = m_pos;
    QByteArray table
        = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size())) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, as readers find them by position: offset 1234 becomes
    // "0000001234 00000 n " and a line end. A number reserved but never written is listed as free.
    for (size_t i = 1; i < m_offsets.size(); ++i) {
        const QByteArray offset = QByteArray::number(std::max<qint64>(m_offsets[i], 0));
        table += QByteArray(10 - offset.size(), '0') + offset
            + (m_offsets[i] < 0 ? " 00000 f \n" : " 00000 n \n");
    }
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size())) + " /Root "
        + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    write(table);
    m_file.close();
    return m_ok && m_file.error() == QFileDevice::NoError;
}

} // namespace vorlix::report
