#pragma once
// The file kinds the reader child knows; each mode turns one file into
// frame records (base/readerframe.h). A new kind is one more entry.

#include "base/readerframe.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vorlix::reader
{

// Writes records to a stream; fields are given already prefixed with their kind.
// Records gather in a buffer of its own that goes out in large writes.
class FrameWriter
{
public:
    explicit FrameWriter(std::FILE* out);
    void Row(std::uint32_t row, const std::vector<std::string>& fields);
    // A row written field by field straight into the buffer: BeginRow, the
    // fields, EndRow. Nothing else in between.
    void BeginRow(std::uint32_t row);
    void Field(char kind, std::string_view bytes = {});
    void EndRow();
    void Problem(const char* code, std::uint32_t row);
    void End();

private:
    void Record(char tag, std::uint32_t row, const std::vector<std::string>& fields);
    void Number(std::uint32_t value);
    void Flush();
    std::FILE* m_out;
    std::string m_buffer;
    std::size_t m_countAt = 0;
    std::uint32_t m_count = 0;
};

struct Mode {
    const char* name;
    // file, the mode's own arguments, where to write
    void (*run)(const std::string&, const std::vector<std::string>&, FrameWriter&);
};

const std::vector<Mode>& Modes();

// xls <file> <sheet index>: the rows of one worksheet that hold a value.
// xls <file> name <sheet name>: the same for the worksheet of that name.
void ReadXls(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out);

// sqlite <file> <statement> [values...]: the rows of one read-only statement
// on an SQLite file opened read-only and immutable. Each value is bound to the
// next "?" and starts with its kind: 'i' integer, 'n' number, 't' text, 'z' NULL.
void ReadSqlite(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out);

// paradox <file>: row 0 describes the fields, one text cell "<type>:<width>:<name>"
// each; rows 1... are the records. Alpha fields come as AnsiCell bytes,
// numbers as IntegerCell or NumberCell, dates "yyyy-mm-dd", times "hh:mm:ss",
// an empty field as EmptyCell; other kinds (memos, blobs) as EmptyCell.
void ReadParadox(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out);

// zipentry <archive> <entry> <max bytes>: the bytes of one entry of a ZIP
// archive as one bytes field of row 1.
void ReadZipEntry(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out);

} // namespace vorlix::reader
