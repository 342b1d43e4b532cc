#pragma once
// The object layer of a PDF file: numbered objects written as they come,
// streams deflated, the cross-reference table at the end. And the number
// and string forms that page contents are written in.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

namespace vorlix::report
{

namespace pdf
{
    // A number with at most the given decimals and no trailing zeros, then a space.
    void number(QByteArray& out, double v, int decimals = 2);
    // A number of nine significant digits, the rest cut off, then a space.
    void significant(QByteArray& out, double v);
    // A text string of the document information: UTF-16 with its byte order mark, in hex.
    QByteArray textString(const QString& s);
    // Bytes as a literal string, escaped where the syntax needs it.
    void literal(QByteArray& out, const char* bytes, qsizetype size);
} // namespace pdf

class PdfFile
{
public:
    bool open(const QString& fileName);
    bool ok() const { return m_ok; }
    // A number for an object written later.
    int reserve();
    void object(int id, const QByteArray& body);
    // A stream object; the dictionary's entries come without the brackets.
    void stream(int id, const QByteArray& entries, const QByteArray& data, bool deflate = true);
    // The cross-reference table and the trailer; the file is complete after it.
    bool finish(int catalog, int info);

private:
    void write(const QByteArray& bytes);

    QFile m_file;
    qint64 m_pos = 0;
    std::vector<qint64> m_offsets { 0 };
    bool m_ok = false;
};

} // namespace vorlix::report
