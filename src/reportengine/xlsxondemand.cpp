// libxlsxwriter, with minizip and libcrypto behind it, is loaded with the
// first spreadsheet written instead of at every start. The functions the
// export calls are defined here and go on to the library's own, found by
// its soname; without it no workbook is made, and nothing else is reached.

#include "base/ondemandlibrary.h"

#include <xlsxwriter.h>

namespace
{

// The functions the export calls.
#define VORLIX_XLSX_FUNCTIONS(X) \
    X(format_set_align) X(format_set_bg_color) X(format_set_bold) X(format_set_bottom) \
    X(format_set_font_color) X(format_set_font_name) X(format_set_font_size) X(format_set_italic) X(format_set_left) \
    X(format_set_right) X(format_set_rotation) X(format_set_shrink) X(format_set_text_wrap) X(format_set_top) \
    X(lxw_strerror) X(workbook_add_format) X(workbook_add_worksheet) X(workbook_close) X(workbook_new) \
    X(workbook_set_properties) X(worksheet_insert_image_buffer_opt) X(worksheet_merge_range) \
    X(worksheet_set_column_pixels) X(worksheet_set_h_pagebreaks) X(worksheet_set_margins) X(worksheet_set_paper) \
    X(worksheet_set_print_scale) X(worksheet_set_row_pixels) X(worksheet_write_blank) X(worksheet_write_string)

// The table made here is reached through xlsxwriter(), which the forwarders below use for the
// library and for its functions by name. A call new to the export needs its name in the list above
// as well as a definition below: with the definition alone there would be no entry to go on to.
VORLIX_ON_DEMAND_TABLE(Xlsxwriter, xlsxwriter, VORLIX_XLSXWRITER_SONAME, VORLIX_XLSX_FUNCTIONS)

} // namespace

extern "C" {

// C linkage and the exact signatures of xlsxwriter.h let the export's ordinary calls bind to these
// definitions. A parameter type that differs from the header's is a conflicting declaration and
// does not compile.
lxw_workbook* workbook_new(const char* filename)
{
    // The only place that asks Complete(). The other forwarders go through the table unasked, so a
    // caller must test this result for null and make no further library call without a workbook.
    return xlsxwriter().library.Complete() ? xlsxwriter().workbook_new(filename) : nullptr;
}

// clang-format off
void format_set_align(lxw_format* format, uint8_t alignment) { xlsxwriter().format_set_align(format, alignment); }
void format_set_bg_color(lxw_format* format, lxw_color_t color) { xlsxwriter().format_set_bg_color(format, color); }
void format_set_bold(lxw_format* format) { xlsxwriter().format_set_bold(format); }
void format_set_bottom(lxw_format* format, uint8_t style) { xlsxwriter().format_set_bottom(format, style); }
void format_set_font_color(lxw_format* format, lxw_color_t color) { xlsxwriter().format_set_font_color(format, color); }
void format_set_font_name(lxw_format* format, const char* font_name)
{ xlsxwriter().format_set_font_name(format, font_name); }
void format_set_font_size(lxw_format* format, double size) { xlsxwriter().format_set_font_size(format, size); }
void format_set_italic(lxw_format* format) { xlsxwriter().format_set_italic(format); }
void format_set_left(lxw_format* format, uint8_t style) { xlsxwriter().format_set_left(format, style); }
void format_set_right(lxw_format* format, uint8_t style) { xlsxwriter().format_set_right(format, style); }
// The library takes angles from -90 to 90, and 270 for letters stacked upright.
void format_set_rotation(lxw_format* format, int16_t angle) { xlsxwriter().format_set_rotation(format, angle); }
void format_set_shrink(lxw_format* format) { xlsxwriter().format_set_shrink(format); }
void format_set_text_wrap(lxw_format* format) { xlsxwriter().format_set_text_wrap(format); }
void format_set_top(lxw_format* format, uint8_t style) { xlsxwriter().format_set_top(format, style); }
char* lxw_strerror(lxw_error error_num) { return xlsxwriter().lxw_strerror(error_num); }
// The workbook owns the format. Its properties are read when the file is written, so a change made
// after a cell was written still alters that cell.
lxw_format* workbook_add_format(lxw_workbook* workbook) { return xlsxwriter().workbook_add_format(workbook); }
lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{ return xlsxwriter().workbook_add_worksheet(workbook, sheetname); }
// This writes the file and frees the workbook with its sheets and formats, so none of those
// pointers may be used afterwards. A failure to write shows in this result.
lxw_error workbook_close(lxw_workbook* workbook) { return xlsxwriter().workbook_close(workbook); }
lxw_error workbook_set_properties(lxw_workbook* workbook, lxw_doc_properties* properties)
{ return xlsxwriter().workbook_set_properties(workbook, properties); }
lxw_error worksheet_insert_image_buffer_opt(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const unsigned char* image_buffer, size_t image_size, lxw_image_options* options)
{ return xlsxwriter().worksheet_insert_image_buffer_opt(worksheet, row, col, image_buffer, image_size, options); }
// The library refuses a range of one cell, so a text that covers a single cell has to go through
// worksheet_write_string.
lxw_error worksheet_merge_range(lxw_worksheet* worksheet, lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row, lxw_col_t last_col, const char* string, lxw_format* format)
{ return xlsxwriter().worksheet_merge_range(worksheet, first_row, first_col, last_row, last_col, string, format); }
lxw_error worksheet_set_column_pixels(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col, uint32_t pixels, lxw_format* format)
{ return xlsxwriter().worksheet_set_column_pixels(worksheet, first_col, last_col, pixels, format); }
// The array carries no length: the library reads up to the first 0. A value of 20 breaks between
// the 20th and 21st rows, that is before row 20 counted from zero.
lxw_error worksheet_set_h_pagebreaks(lxw_worksheet* worksheet, lxw_row_t breaks[])
{ return xlsxwriter().worksheet_set_h_pagebreaks(worksheet, breaks); }
// Margins are in inches, and a negative value keeps the library's default for that side.
void worksheet_set_margins(lxw_worksheet* worksheet, double left, double right, double top, double bottom)
{ xlsxwriter().worksheet_set_margins(worksheet, left, right, top, bottom); }
void worksheet_set_paper(lxw_worksheet* worksheet, uint8_t paper_type)
{ xlsxwriter().worksheet_set_paper(worksheet, paper_type); }
// The scale is a percentage from 10 to 400; the library ignores a value outside that range.
void worksheet_set_print_scale(lxw_worksheet* worksheet, uint16_t scale)
{ xlsxwriter().worksheet_set_print_scale(worksheet, scale); }
lxw_error worksheet_set_row_pixels(lxw_worksheet* worksheet, lxw_row_t row, uint32_t pixels, lxw_format* format)
{ return xlsxwriter().worksheet_set_row_pixels(worksheet, row, pixels, format); }
// Without a format the library drops a blank cell, so a bordered cell with no text needs its
// format here.
lxw_error worksheet_write_blank(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, lxw_format* format)
{ return xlsxwriter().worksheet_write_blank(worksheet, row, col, format); }
lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col, const char* string, lxw_format* format)
{ return xlsxwriter().worksheet_write_string(worksheet, row, col, string, format); }
// clang-format on

} // extern "C"
