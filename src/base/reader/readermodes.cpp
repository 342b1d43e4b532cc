#include "readermodes.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

#include <freexl.h>
#include <sqlite3.h>
#include <zip.h>

// The library's header declares no C linkage.
extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <limits>

namespace vorlix::reader
{

namespace
{

    constexpr std::size_t WriteSize = 64 * 1024;

} // namespace

FrameWriter::FrameWriter(std::FILE* out)
    : m_out(out)
{
    m_buffer.reserve(2 * WriteSize);
    m_buffer.append(readerframe::Magic, readerframe::MagicSize);
}

void FrameWriter::Number(std::uint32_t value)
{
    const char bytes[4] = { static_cast<char>(value), static_cast<char>(value >> 8),
        static_cast<char>(value >> 16), static_cast<char>(value >> 24) };
    m_buffer.append(bytes, 4);
}

void FrameWriter::Flush()
{
    std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out);
    m_buffer.clear();
}

void FrameWriter::BeginRow(std::uint32_t row)
{
    m_buffer += readerframe::RowTag;
    Number(row);
    m_countAt = m_buffer.size();
    m_count = 0;
    Number(0);
}

void FrameWriter::Field(char kind, std::string_view bytes)
{
    // Length, kind and bytes in one step: a result table is many small fields.
    const std::size_t at = m_buffer.size();
    const auto length = static_cast<std::uint32_t>(bytes.size() + 1);
    m_buffer.resize(at + 5 + bytes.size());
    char* p = m_buffer.data() + at;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>(length >> (8 * i));
    p[4] = kind;
    if (!bytes.empty())
        std::memcpy(p + 5, bytes.data(), bytes.size());
    ++m_count;
}

void FrameWriter::EndRow()
{
    for (int i = 0; i < 4; ++i)
        m_buffer[m_countAt + i] = static_cast<char>(m_count >> (8 * i));
    if (m_buffer.size() >= WriteSize)
        Flush();
}

void FrameWriter::Record(char tag, std::uint32_t row, const std::vector<std::string>& fields)
{
    m_buffer += tag;
    Number(row);
    Number(static_cast<std::uint32_t>(fields.size()));
    for (const std::string& f : fields) {
        Number(static_cast<std::uint32_t>(f.size()));
        m_buffer += f;
    }
    if (m_buffer.size() >= WriteSize)
        Flush();
}

void FrameWriter::Row(std::uint32_t row, const std::vector<std::string>& fields)
{
    Record(readerframe::RowTag, row, fields);
}

void FrameWriter::Problem(const char* code, std::uint32_t row)
{
    Record(readerframe::ProblemTag, row, { code });
}

void FrameWriter::End()
{
    Record(readerframe::EndTag, 0, {});
    Flush();
    std::fflush(m_out);
}

namespace
{

    // A library only one mode needs is loaded when that mode runs. Linked,
    // it would be loaded and relocated at every start of the child with all
    // it depends on (pxlib alone brings some twenty, glib and ICU among them).
    class ModeLibrary
    {
    public:
        explicit ModeLibrary(const char* soname)
            : m_soname(soname)
            , m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
        {
        }

        template <typename F>
        void Bind(F*& function, const char* name)
        {
            function = m_handle ? reinterpret_cast<F*>(dlsym(m_handle, name)) : nullptr;
            m_complete = m_complete && function;
        }

        // Ends the child as a missing linked library would: no frame at all.
        void RequireComplete() const
        {
            if (m_handle && m_complete)
                return;
            std::fprintf(stderr, "vorlix-reader: %s: %s\n", m_soname, m_handle ? "symbol missing" : dlerror());
            std::_Exit(127);
        }

    private:
        const char* m_soname;
        void* m_handle;
        bool m_complete = true;
    };

} // namespace

const std::vector<Mode>& Modes()
{
    static const std::vector<Mode> modes = { { "xls", &ReadXls }, { "sqlite", &ReadSqlite },
        { "zipentry", &ReadZipEntry }, { "paradox", &ReadParadox } };
    return modes;
}

namespace
{

    class XlsHandle
    {
    public:
        ~XlsHandle()
        {
            if (handle)
                freexl_close(handle);
        }
        const void* handle = nullptr;
    };

    std::string cellField(const FreeXL_CellValue& cell)
    {
        char buffer[64];
        switch (cell.type) {
        case FREEXL_CELL_INT:
            std::snprintf(buffer, sizeof buffer, "%d", cell.value.int_value);
            return std::string(1, readerframe::IntegerCell) + buffer;
        case FREEXL_CELL_DOUBLE:
            std::snprintf(buffer, sizeof buffer, "%.17g", cell.value.double_value);
            return std::string(1, readerframe::NumberCell) + buffer;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            if (cell.value.text_value)
                return std::string(1, readerframe::TextCell) + cell.value.text_value;
            return std::string(1, readerframe::EmptyCell);
        default:
            return std::string(1, readerframe::EmptyCell);
        }
    }

} // namespace

void ReadXls(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out)
{
    const bool byName = arguments.size() >= 2 && arguments[0] == "name";
    long sheetIndex = arguments.empty() || byName ? 0 : std::strtol(arguments[0].c_str(), nullptr, 10);
    XlsHandle xls;
    if (freexl_open(file.c_str(), &xls.handle) != FREEXL_OK) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        out.Problem(readerframe::NoSuchSheet, 0);
        return;
    }
    if (byName) {
        sheetIndex = -1;
        for (unsigned int i = 0; i < sheets && i < 65536 && sheetIndex < 0; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(xls.handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name
                && arguments[1] == name)
                sheetIndex = long(i);
        }
    }
    if (sheetIndex < 0
        || static_cast<unsigned long>(sheetIndex) >= sheets
        || freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(sheetIndex)) != FREEXL_OK) {
        out.Problem(readerframe::NoSuchSheet, 0);
        return;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK) {
        out.Problem(readerframe::NoDimensions, 0);
        return;
    }
    std::vector<std::string> fields;
    for (unsigned int r = 0; r < rows; ++r) {
        fields.clear();
        bool any = false;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls.handle, r, c, &cell) != FREEXL_OK) {
                out.Problem(readerframe::BadCell, r + 1);
                return;
            }
            fields.push_back(cellField(cell));
            any = any || fields.back().size() > 1;
        }
        if (any)
            out.Row(r + 1, fields);
    }
}

namespace
{

    class SqliteHandle
    {
    public:
        ~SqliteHandle()
        {
            sqlite3_finalize(statement);
            sqlite3_close(db);
        }
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
    };

    // "file:" URI of a path: everything but unreserved characters percent-encoded,
    // so no part of the name is taken for a query parameter.
    std::string fileUri(const std::string& path)
    {
        static const char hex[] = "0123456789ABCDEF";
        std::string uri = "file:";
        for (const unsigned char c : path) {
            if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
                uri += char(c);
            } else {
                uri += '%';
                uri += hex[c >> 4];
                uri += hex[c & 15];
            }
        }
        return uri + "?immutable=1";
    }

    bool bindValue(sqlite3_stmt* statement, int index, const std::string& value)
    {
        if (value.empty())
            return false;
        const std::string text = value.substr(1);
        switch (value[0]) {
        case readerframe::IntegerCell:
            return sqlite3_bind_int64(statement, index, std::strtoll(text.c_str(), nullptr, 10)) == SQLITE_OK;
        case readerframe::NumberCell:
            return sqlite3_bind_double(statement, index, std::strtod(text.c_str(), nullptr)) == SQLITE_OK;
        case readerframe::TextCell:
            return sqlite3_bind_text(statement, index, text.data(), int(text.size()), SQLITE_TRANSIENT)
                == SQLITE_OK;
        case readerframe::NullCell:
            return sqlite3_bind_null(statement, index) == SQLITE_OK;
        default:
            return false;
        }
    }

    void writeColumn(sqlite3_stmt* statement, int column, FrameWriter& out)
    {
        char buffer[64];
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_column_int64(statement, column));
            out.Field(readerframe::IntegerCell, std::string_view(buffer, std::size_t(end.ptr - buffer)));
            break;
        }
        case SQLITE_FLOAT: {
            // The shortest text that reads back as the same double.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_column_double(statement, column));
            out.Field(readerframe::NumberCell, std::string_view(buffer, std::size_t(end.ptr - buffer)));
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            out.Field(readerframe::TextCell,
                text ? std::string_view(text, std::size_t(sqlite3_column_bytes(statement, column)))
                     : std::string_view());
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            out.Field(readerframe::BytesCell,
                bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(statement, column)))
                      : std::string_view());
            break;
        }
        default:
            out.Field(readerframe::NullCell);
        }
    }

} // namespace

void ReadSqlite(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out)
{
    // Pages come from the file's mapping: each page read into the child's
    // fresh heap costs a copy and a page fault, together as much as the query.
    // (Before the library's first use; a later call changes nothing.)
    sqlite3_config(SQLITE_CONFIG_MMAP_SIZE, sqlite3_int64(256) << 20, sqlite3_int64(256) << 20);
    if (arguments.empty()) {
        out.Problem(readerframe::BadStatement, 0);
        return;
    }
    SqliteHandle sql;
    // Immutable: no journal, no locks, nothing written beside the file.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(fileUri(file).c_str(), &sql.db, flags, nullptr) != SQLITE_OK) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    sqlite3_db_config(sql.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(sql.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(sql.db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(sql.db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    const std::string& text = arguments[0];
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(sql.db, text.c_str(), int(text.size()), &sql.statement, &tail) != SQLITE_OK
        || !sql.statement) {
        // A file that is no database fails here, on its first page.
        const int code = sqlite3_errcode(sql.db) & 0xff;
        out.Problem(code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN
                ? readerframe::NotReadable
                : readerframe::BadStatement,
            0);
        return;
    }
    // One statement only, and one that changes nothing.
    for (; tail && *tail; ++tail) {
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
            out.Problem(readerframe::NotReadOnly, 0);
            return;
        }
    }
    if (!sqlite3_stmt_readonly(sql.statement)) {
        out.Problem(readerframe::NotReadOnly, 0);
        return;
    }
    if (int(arguments.size()) - 1 != sqlite3_bind_parameter_count(sql.statement)) {
        out.Problem(readerframe::BadStatement, 0);
        return;
    }
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (!bindValue(sql.statement, int(i), arguments[i])) {
            out.Problem(readerframe::BadStatement, 0);
            return;
        }
    }
    const int columns = sqlite3_column_count(sql.statement);
    std::uint32_t row = 0;
    for (;;) {
        const int step = sqlite3_step(sql.statement);
        if (step == SQLITE_DONE)
            return;
        if (step != SQLITE_ROW) {
            const int code = step & 0xff;
            out.Problem(code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? readerframe::NotReadable : readerframe::BadRow,
                row + 1);
            return;
        }
        out.BeginRow(++row);
        for (int c = 0; c < columns; ++c)
            writeColumn(sql.statement, c, out);
        out.EndRow();
    }
}

namespace
{

    void* pxAlloc(pxdoc_t*, size_t size, const char*)
    {
        return std::calloc(1, size);
    }
    void* pxRealloc(pxdoc_t*, void* memory, size_t size, const char*)
    {
        return std::realloc(memory, size);
    }
    void pxFree(pxdoc_t*, void* memory)
    {
        std::free(memory);
    }
    // The library reports through this; its messages stay out of our output.
    void pxError(pxdoc_t*, int, const char*, void* failed)
    {
        *static_cast<bool*>(failed) = true;
    }

    struct Pxlib {
        decltype(&::PX_new3) PX_new3;
        decltype(&::PX_open_fp) PX_open_fp;
        decltype(&::PX_get_num_fields) PX_get_num_fields;
        decltype(&::PX_get_num_records) PX_get_num_records;
        decltype(&::PX_get_fields) PX_get_fields;
        decltype(&::PX_retrieve_record) PX_retrieve_record;
        decltype(&::PX_close) PX_close;
        decltype(&::PX_delete) PX_delete;
        decltype(&::PX_SdnToGregorian) PX_SdnToGregorian;
    };

    const Pxlib& pxlib()
    {
        static const Pxlib px = [] {
            ModeLibrary library(VORLIX_PXLIB_SONAME);
            Pxlib p {};
            library.Bind(p.PX_new3, "PX_new3");
            library.Bind(p.PX_open_fp, "PX_open_fp");
            library.Bind(p.PX_get_num_fields, "PX_get_num_fields");
            library.Bind(p.PX_get_num_records, "PX_get_num_records");
            library.Bind(p.PX_get_fields, "PX_get_fields");
            library.Bind(p.PX_retrieve_record, "PX_retrieve_record");
            library.Bind(p.PX_close, "PX_close");
            library.Bind(p.PX_delete, "PX_delete");
            library.Bind(p.PX_SdnToGregorian, "PX_SdnToGregorian");
            library.RequireComplete();
            return p;
        }();
        return px;
    }

    class ParadoxHandle
    {
    public:
        ~ParadoxHandle()
        {
            if (doc) {
                if (open)
                    pxlib().PX_close(doc);
                pxlib().PX_delete(doc);
            }
            if (stream)
                std::fclose(stream);
        }
        std::FILE* stream = nullptr;
        pxdoc_t* doc = nullptr;
        bool open = false;
        bool failed = false;
    };

    void appendTwoDigits(std::string& out, long value)
    {
        out += char('0' + (value / 10) % 10);
        out += char('0' + value % 10);
    }

    void writeParadoxField(const Pxlib& lib, const pxfield_t& field, const pxval_t* value, FrameWriter& out)
    {
        if (!value || value->isnull) {
            out.Field(readerframe::EmptyCell);
            return;
        }
        char buffer[64];
        switch (field.px_ftype) {
        case pxfAlpha: {
            const char* text = value->value.str.val;
            std::size_t length = text ? std::size_t(std::max(0, value->value.str.len)) : 0;
            // Padding after the text is no part of it.
            for (std::size_t i = 0; i < length; ++i)
                if (text[i] == '\0')
                    length = i;
            out.Field(readerframe::AnsiCell, std::string_view(text ? text : "", length));
            return;
        }
        case pxfShort:
        case pxfLong:
        case pxfAutoInc:
        case pxfLogical: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value->value.lval);
            out.Field(readerframe::IntegerCell, std::string_view(buffer, std::size_t(end.ptr - buffer)));
            return;
        }
        case pxfNumber:
        case pxfCurrency:
        case pxfTimestamp:
        case pxfBCD: {
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, value->value.dval);
            out.Field(readerframe::NumberCell, std::string_view(buffer, std::size_t(end.ptr - buffer)));
            return;
        }
        case pxfDate: {
            int year = 0, month = 0, day = 0;
            // Days since 1 January of year 1.
            lib.PX_SdnToGregorian(value->value.lval + 1721425, &year, &month, &day);
            if (year <= 0) {
                out.Field(readerframe::EmptyCell);
                return;
            }
            std::string text = std::to_string(year);
            text += '-';
            appendTwoDigits(text, month);
            text += '-';
            appendTwoDigits(text, day);
            out.Field(readerframe::TextCell, text);
            return;
        }
        case pxfTime: {
            const long seconds = value->value.lval / 1000;
            std::string text;
            appendTwoDigits(text, (seconds / 3600) % 100);
            text += ':';
            appendTwoDigits(text, (seconds / 60) % 60);
            text += ':';
            appendTwoDigits(text, seconds % 60);
            out.Field(readerframe::TextCell, text);
            return;
        }
        default:
            out.Field(readerframe::EmptyCell);
        }
    }

    bool readWholeFile(const std::string& file, std::vector<unsigned char>* bytes)
    {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f)
            return false;
        unsigned char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            bytes->insert(bytes->end(), buffer, buffer + n);
        std::fclose(f);
        return true;
    }

    // A read-only stream over the file's bytes that behaves as the file does:
    // a seek past the end is allowed, and reading there gives nothing.
    struct MemoryFile {
        const std::vector<unsigned char>* bytes;
        off64_t at = 0;
    };

    ssize_t memoryRead(void* cookie, char* buffer, std::size_t size)
    {
        auto* file = static_cast<MemoryFile*>(cookie);
        const auto length = static_cast<off64_t>(file->bytes->size());
        if (file->at >= length)
            return 0;
        const std::size_t n = std::min<std::size_t>(size, std::size_t(length - file->at));
        std::memcpy(buffer, file->bytes->data() + file->at, n);
        file->at += off64_t(n);
        return ssize_t(n);
    }

    int memorySeek(void* cookie, off64_t* offset, int whence)
    {
        auto* file = static_cast<MemoryFile*>(cookie);
        off64_t base = 0;
        if (whence == SEEK_CUR)
            base = file->at;
        else if (whence == SEEK_END)
            base = static_cast<off64_t>(file->bytes->size());
        else if (whence != SEEK_SET)
            return -1;
        if (*offset < -base || *offset > std::numeric_limits<off64_t>::max() - base)
            return -1;
        file->at = base + *offset;
        *offset = file->at;
        return 0;
    }

    std::FILE* openMemoryFile(MemoryFile* file)
    {
        return fopencookie(file, "rb", cookie_io_functions_t { &memoryRead, nullptr, &memorySeek, nullptr });
    }

    enum class ParadoxCheck { Sound, Damaged, Encrypted };

    // Everything the library would take on trust is checked here first: the
    // data blocks' chain (one that loops or leaves the file would keep it
    // busy for ever), the records of each block and of the header within the
    // file (a table cut short reads as blank or half records otherwise), and
    // the encryption mark (the library spends minutes on such a table).
    ParadoxCheck checkParadoxTable(const std::vector<unsigned char>& bytes)
    {
        auto u16 = [&bytes](std::size_t at) { return unsigned(bytes[at]) | unsigned(bytes[at + 1]) << 8; };
        auto u32
            = [&u16](std::size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
        if (bytes.size() < 0x58)
            return ParadoxCheck::Damaged;
        const std::size_t recordSize = u16(0);
        const std::size_t headerSize = u16(2);
        const std::size_t blockSize = std::size_t(bytes[5]) * 1024;
        if (recordSize == 0 || headerSize < 0x58 || headerSize > bytes.size() || blockSize == 0
            || blockSize > 32768)
            return ParadoxCheck::Damaged;
        // Tables of version 4 and later mark the first key "in the data
        // header" and keep the key there.
        constexpr std::uint32_t KeyInDataHeader = 0xFF00FF00;
        std::uint32_t key = u32(0x25);
        if (key == KeyInDataHeader) {
            if (headerSize < 0x78 || bytes[0x39] < 5)
                return ParadoxCheck::Damaged;
            key = u32(0x5C);
        }
        if (key != 0)
            return ParadoxCheck::Encrypted;
        const std::size_t perBlock = (blockSize - 6) / recordSize;
        const std::size_t blocks = (bytes.size() - headerSize + blockSize - 1) / blockSize;
        std::vector<bool> seen(blocks + 1, false);
        std::size_t records = 0;
        for (std::size_t block = u16(0x0E); block != 0;) {
            if (block > blocks || seen[block])
                return ParadoxCheck::Damaged;
            seen[block] = true;
            const std::size_t at = headerSize + (block - 1) * blockSize;
            if (at + 6 > bytes.size())
                return ParadoxCheck::Damaged;
            // The offset of the block's last record, counted as the library
            // counts it: -recordSize in an empty block.
            const long held = long(std::int16_t(u16(at + 4))) / long(recordSize) + 1;
            if (held < 0 || std::size_t(held) > perBlock || at + 6 + std::size_t(held) * recordSize > bytes.size())
                return ParadoxCheck::Damaged;
            records += std::size_t(held);
            block = u16(at);
        }
        return u32(0x06) <= records ? ParadoxCheck::Sound : ParadoxCheck::Damaged;
    }

} // namespace

void ReadParadox(const std::string& file, const std::vector<std::string>&, FrameWriter& out)
{
    const Pxlib& lib = pxlib();
    std::vector<unsigned char> bytes;
    if (!readWholeFile(file, &bytes)) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    if (const ParadoxCheck check = checkParadoxTable(bytes); check != ParadoxCheck::Sound) {
        out.Problem(check == ParadoxCheck::Encrypted ? readerframe::Encrypted : readerframe::NotReadable, 0);
        return;
    }
    ParadoxHandle px;
    // The library reads the table from memory: from a file it seeks and
    // reads for every record, some six system calls a record.
    MemoryFile memory { &bytes };
    px.stream = openMemoryFile(&memory);
    px.doc = lib.PX_new3(&pxError, &pxAlloc, &pxRealloc, &pxFree, &px.failed);
    if (!px.stream || !px.doc || lib.PX_open_fp(px.doc, px.stream) < 0) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    px.open = true;
    const int fieldCount = lib.PX_get_num_fields(px.doc);
    const int records = lib.PX_get_num_records(px.doc);
    pxfield_t* fields = lib.PX_get_fields(px.doc);
    if (px.failed || fieldCount <= 0 || records < 0 || !fields) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    out.BeginRow(0);
    for (int f = 0; f < fieldCount; ++f) {
        std::string cell = std::to_string(int(fields[f].px_ftype));
        cell += ':';
        cell += std::to_string(fields[f].px_flen);
        cell += ':';
        cell += fields[f].px_fname ? fields[f].px_fname : "";
        out.Field(readerframe::TextCell, cell);
    }
    out.EndRow();
    for (int r = 0; r < records; ++r) {
        pxval_t** values = lib.PX_retrieve_record(px.doc, r);
        if (!values) {
            out.Problem(readerframe::BadRow, std::uint32_t(r + 1));
            return;
        }
        out.BeginRow(std::uint32_t(r + 1));
        for (int f = 0; f < fieldCount; ++f) {
            writeParadoxField(lib, fields[f], values[f], out);
            if (values[f]) {
                const char type = fields[f].px_ftype;
                const bool text
                    = type == pxfAlpha || type == pxfBytes || (type >= pxfMemoBLOb && type <= pxfGraphic);
                if (text && values[f]->value.str.val)
                    std::free(values[f]->value.str.val);
                std::free(values[f]);
            }
        }
        std::free(values);
        out.EndRow();
    }
}

namespace
{

    struct Libzip {
        decltype(&::zip_open) zip_open;
        decltype(&::zip_name_locate) zip_name_locate;
        decltype(&::zip_stat_init) zip_stat_init;
        decltype(&::zip_stat_index) zip_stat_index;
        decltype(&::zip_fopen_index) zip_fopen_index;
        decltype(&::zip_fread) zip_fread;
        decltype(&::zip_fclose) zip_fclose;
        decltype(&::zip_discard) zip_discard;
    };

    const Libzip& libzip()
    {
        static const Libzip zip = [] {
            ModeLibrary library(VORLIX_LIBZIP_SONAME);
            Libzip z {};
            library.Bind(z.zip_open, "zip_open");
            library.Bind(z.zip_name_locate, "zip_name_locate");
            library.Bind(z.zip_stat_init, "zip_stat_init");
            library.Bind(z.zip_stat_index, "zip_stat_index");
            library.Bind(z.zip_fopen_index, "zip_fopen_index");
            library.Bind(z.zip_fread, "zip_fread");
            library.Bind(z.zip_fclose, "zip_fclose");
            library.Bind(z.zip_discard, "zip_discard");
            library.RequireComplete();
            return z;
        }();
        return zip;
    }

    class ZipHandles
    {
    public:
        ~ZipHandles()
        {
            if (entry)
                libzip().zip_fclose(entry);
            if (archive)
                libzip().zip_discard(archive);
        }
        zip_t* archive = nullptr;
        zip_file_t* entry = nullptr;
    };

} // namespace

void ReadZipEntry(const std::string& file, const std::vector<std::string>& arguments, FrameWriter& out)
{
    const Libzip& lib = libzip();
    if (arguments.size() < 2 || arguments[0].empty()) {
        out.Problem(readerframe::NoEntry, 0);
        return;
    }
    const unsigned long long maxBytes = std::strtoull(arguments[1].c_str(), nullptr, 10);
    ZipHandles zip;
    int code = 0;
    zip.archive = lib.zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip.archive) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    const zip_int64_t index = lib.zip_name_locate(zip.archive, arguments[0].c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        out.Problem(readerframe::NoEntry, 0);
        return;
    }
    zip_stat_t stat;
    lib.zip_stat_init(&stat);
    if (lib.zip_stat_index(zip.archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
        && stat.size > maxBytes) {
        out.Problem(readerframe::TooLarge, 0);
        return;
    }
    zip.entry = lib.zip_fopen_index(zip.archive, zip_uint64_t(index), 0);
    if (!zip.entry) {
        out.Problem(readerframe::BadEntry, 0);
        return;
    }
    // The stated size is not trusted: reading stops at the cap whatever it says.
    std::string bytes(1, readerframe::BytesCell);
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = lib.zip_fread(zip.entry, buffer, sizeof buffer);
        if (n < 0) {
            out.Problem(readerframe::BadEntry, 0);
            return;
        }
        if (n == 0)
            break;
        if (bytes.size() - 1 + std::size_t(n) > maxBytes) {
            out.Problem(readerframe::TooLarge, 0);
            return;
        }
        bytes.append(buffer, std::size_t(n));
    }
    out.Row(1, { bytes });
}

} // namespace vorlix::reader
