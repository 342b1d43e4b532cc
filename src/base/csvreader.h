#pragma once
// Text tables read from files: a header row naming the columns and the data
// rows beneath it, each with the line (or sheet row) it came from, so that a
// problem can be reported where the user finds it.
//
// The CSV reader decodes the bytes itself: valid UTF-8 (with or without a
// byte-order mark) is read as UTF-8, anything else as the fallback code page
// (Windows-1250 unless told otherwise), as files written on Polish Windows are.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vorlix
{

struct TextTable {
    QStringList header;
    std::vector<QStringList> rows; // as many fields as the header
    std::vector<int> lines; // 1-based line (or sheet row) of each row

    // The column of that name (case ignored), -1 when there is none.
    int ColumnOf(const QString& name) const
    {
        for (int i = 0; i < header.size(); ++i)
            if (header.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// Where and why a file could not be read; line 0 when it is not one line's fault.
struct ReadProblem {
    int line = 0;
    QString text;
};

struct CsvOptions {
    QChar separator = QLatin1Char(';');
    // Without a qualifier every separator splits; with one, a field that
    // starts with it runs to its closing mate ("" inside stands for one).
    std::optional<QChar> qualifier;
    QByteArray fallbackCodec = "windows-1250";
    // 1-based line holding the column titles; lines above it are not read
    // as records. 0: the first non-empty line.
    int titleLine = 0;
};

// The bytes as text: UTF-16 after its byte-order mark, UTF-8 when they are
// valid UTF-8, else the fallback code page.
QString DecodeText(const QByteArray& bytes, const QByteArray& fallbackCodec = "windows-1250");

// Reads a whole file: the first non-empty line is the header; empty lines
// are skipped; a line with another number of fields than the header, or
// with a NUL character, is a problem. Returns false with *problem set when the file cannot be used.
bool ReadCsv(const QByteArray& bytes, const CsvOptions& options, TextTable* table, ReadProblem* problem);
// Files beyond this size are refused before they are read.
inline constexpr qint64 MaxCsvBytes = 256LL * 1024 * 1024;

// Every record of a delimited text (no header): a field that starts with the
// qualifier runs to its closing mate ("" inside stands for one) and may hold
// separators and line breaks; elsewhere CR LF, CR or LF ends a record. False
// with *problem set when a qualified field is left open; the records before it are kept.
bool SplitRecords(
    const QString& text, QChar separator, QChar qualifier, std::vector<QStringList>* records, ReadProblem* problem);

// The problem text of a line holding a NUL character.
QString NulCharacterText(int line);

bool ReadCsvFile(const QString& fileName, const CsvOptions& options, TextTable* table, ReadProblem* problem);

} // namespace vorlix
