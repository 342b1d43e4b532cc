#pragma once
// The stream the file-reader child writes on its standard output, shared by
// the child (plain C++, no Qt) and the parent that checks it.
//
//   magic "VXRD", format byte 1
//   records: tag (1 byte), row (uint32), field count (uint32),
//            then per field: length (uint32) and that many bytes
//   the stream ends with an End record; anything after it, or a stream
//   without it, is garbage.
// Integers are little-endian. A cell field starts with its kind byte.

#include <cstdint>

namespace vorlix::readerframe
{

inline constexpr char Magic[] = { 'V', 'X', 'R', 'D', 1 };
inline constexpr int MagicSize = 5;

enum Tag : char {
    RowTag = 'R', // one sheet row that holds a value: row = 1-based sheet row
    ProblemTag = 'P', // why reading stopped: one field, a Problem code; row where it happened
    EndTag = 'E', // the last record, no fields
};

// The first byte of a cell field; the rest is UTF-8 text.
enum CellKind : char {
    EmptyCell = '-',
    TextCell = 't', // text, dates and times as the library gives them
    IntegerCell = 'i', // decimal digits
    NumberCell = 'n', // a double printed with 17 significant digits
    NullCell = 'z', // an SQL NULL, no text after the kind
    BytesCell = 'b', // raw bytes (an SQL blob)
    AnsiCell = 'a', // 8-bit text in the file's own code page, for the parent to decode
};

// Problem codes; the parent words them for the user.
inline constexpr char NotReadable[] = "open"; // not a file of that kind
inline constexpr char NoSuchSheet[] = "sheet";
inline constexpr char NoDimensions[] = "dimensions";
inline constexpr char BadCell[] = "cell";
inline constexpr char UnknownMode[] = "mode";
inline constexpr char NotReadOnly[] = "readonly"; // the statement would change the file
inline constexpr char BadStatement[] = "statement"; // the statement does not fit the file
inline constexpr char BadRow[] = "row"; // stepping through the rows failed
inline constexpr char NoEntry[] = "entry"; // the archive holds no entry of that name
inline constexpr char BadEntry[] = "entrydata"; // the entry cannot be unpacked
inline constexpr char TooLarge[] = "size"; // the entry is larger than the caller allows
inline constexpr char Encrypted[] = "encrypted"; // the file is locked with a password

} // namespace vorlix::readerframe
