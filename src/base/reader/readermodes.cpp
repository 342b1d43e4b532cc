#include "readermodes.h"

#include <cstdlib>

#include <freexl.h>

namespace vorlix::reader
{

FrameWriter::FrameWriter(std::FILE* out)
    : m_out(out)
{
    std::fwrite(readerframe::Magic, 1, readerframe::MagicSize, m_out);
}

void FrameWriter::Number(std::uint32_t value)
{
    const unsigned char bytes[4]
        = { static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
              static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24) };
    std::fwrite(bytes, 1, 4, m_out);
}

void FrameWriter::Record(char tag, std::uint32_t row, const std::vector<std::string>& fields)
{
    std::fputc(tag, m_out);
    Number(row);
    Number(static_cast<std::uint32_t>(fields.size()));
    for (const std::string& f : fields) {
        Number(static_cast<std::uint32_t>(f.size()));
        std::fwrite(f.data(), 1, f.size(), m_out);
    }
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
    std::fflush(m_out);
}

const std::vector<Mode>& Modes()
{
    static const std::vector<Mode> modes = { { "xls", &ReadXls } };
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
    const long sheetIndex = arguments.empty() ? 0 : std::strtol(arguments[0].c_str(), nullptr, 10);
    XlsHandle xls;
    if (freexl_open(file.c_str(), &xls.handle) != FREEXL_OK) {
        out.Problem(readerframe::NotReadable, 0);
        return;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheetIndex < 0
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

} // namespace vorlix::reader
