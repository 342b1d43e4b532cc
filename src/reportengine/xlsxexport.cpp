#include "reportengine/xlsxexport.h"

#include "reportengine/textlayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <xlsxwriter.h>

namespace vorlix::report
{

namespace
{

    struct Cell {
        int row = 0; // global
        int col = 0;
        int lastCol = 0;
        const DisplayItem* item = nullptr;
    };

    constexpr double Margin = 0.2; // inches, every side

    // How wide a spreadsheet lays out a column given in pixels: it keeps the
    // width in characters of its default font, and one draws those
    // characters some 7 % wider than another; a tenth covers it.
    double SheetColumnWidth(double pixels)
    {
        return pixels * 1.1;
    }

    // The scale in percent at which the widest page fits the A4 paper's width
    // and the tallest its height, so each sheet of paper holds one page.
    int PrintScale(double width, double height)
    {
        constexpr double Dpi = 96; // report units
        const double roomWidth = (210 / 25.4 - 2 * Margin) * Dpi;
        const double roomHeight = (297 / 25.4 - 2 * Margin) * Dpi;
        double scale = 1;
        if (width > 0)
            scale = std::min(scale, roomWidth / width);
        if (height > 0)
            scale = std::min(scale, roomHeight / height);
        return std::clamp(int(std::floor(scale * 100)), 10, 100);
    }

    // A text's lines as printed, its empty lines too: a cell of a composed
    // column keeps its lines beside those of the next.
    QString CellText(const DisplayItem& d)
    {
        if (d.kind != DisplayItem::Kind::Text || d.fragments.empty())
            return d.text;
        QString text;
        int line = 0;
        const TextFragment* last = nullptr;
        for (const TextFragment& f : d.fragments) {
            if (f.line > line) {
                text += QString(f.line - line, QLatin1Char('\n'));
                line = f.line;
                last = nullptr;
            }
            if (last && last->x + last->width < f.x - 0.5 && !text.endsWith(QLatin1Char(' ')))
                text += QLatin1Char(' ');
            text += f.text;
            last = &f;
        }
        return text;
    }

    // A text or a framed cell: what takes a cell of the sheet.
    bool IsSheetText(const DisplayItem& d)
    {
        return (d.kind == DisplayItem::Kind::Text || d.kind == DisplayItem::Kind::Rich)
            && (!d.text.isEmpty() || d.frame.any());
    }

    bool IsSheetPicture(const DisplayItem& d)
    {
        return d.kind == DisplayItem::Kind::Picture && !d.image.isNull();
    }

    // Edges closer than this (report units, about 0.5 mm) are one edge.
    int edgeKey(double v)
    {
        return int(std::lround(v / 2.0));
    }

    class Formats
    {
    public:
        explicit Formats(lxw_workbook* wb)
            : m_wb(wb)
        {
        }

        lxw_format* of(const DisplayItem& d)
        {
            QFont font = d.font;
            bool bold = font.bold(), italic = font.italic();
            if (d.kind == DisplayItem::Kind::Text && !d.fragments.empty()) {
                // A text counts as bold or italic when all of it is.
                bold = std::all_of(
                    d.fragments.begin(), d.fragments.end(), [](const auto& f) { return f.font.bold(); });
                italic = std::all_of(
                    d.fragments.begin(), d.fragments.end(), [](const auto& f) { return f.font.italic(); });
                // The size it prints in: its largest (an index is set smaller).
                double largest = 0;
                for (const TextFragment& f : d.fragments)
                    largest = std::max(largest, f.font.pointSizeF());
                if (largest > 0)
                    font.setPointSizeF(largest);
            }
            const bool rich = d.kind == DisplayItem::Kind::Rich;
            if (rich && d.doc)
                font = richFont(*d.doc);
            const QString family = windowsFamily(font.family());
            const double size = font.pointSizeF() > 0 ? font.pointSizeF()
                : font.pixelSize() > 0                ? font.pixelSize() * 0.75
                                                      : 10;
            const QColor color = d.kind == DisplayItem::Kind::Text ? d.color : QColor(Qt::black);
            const int align = d.kind == DisplayItem::Kind::Text ? int(d.hAlign) : 0;
            // A rich text (a legend, a document) is laid out in paragraphs: it wraps in its cell.
            const bool wrap = rich || CellText(d).contains(QLatin1Char('\n'));
            // Turned as printed; a line the spreadsheet sets wider than printed
            // shrinks into its cell rather than run over the next one.
            const int rotation = d.kind == DisplayItem::Kind::Text && d.rotation == 90 ? 90 : 0;
            const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7%8%9%10|%11|%12|%13")
                                    .arg(family)
                                    .arg(size)
                                    .arg(bold)
                                    .arg(italic)
                                    .arg(color.rgb())
                                    .arg(align)
                                    .arg(d.frame.left)
                                    .arg(d.frame.top)
                                    .arg(d.frame.right)
                                    .arg(d.frame.bottom)
                                    .arg(wrap)
                                    .arg(d.fill.isValid() ? d.fill.rgb() : 0)
                                    .arg(rotation);
            if (auto it = m_formats.constFind(key); it != m_formats.constEnd())
                return *it;
            lxw_format* f = workbook_add_format(m_wb);
            const QByteArray name = family.toUtf8();
            format_set_font_name(f, name.constData());
            format_set_font_size(f, size);
            if (bold)
                format_set_bold(f);
            if (italic)
                format_set_italic(f);
            if (color.isValid() && color.rgb() != QColor(Qt::black).rgb())
                format_set_font_color(f, color.rgb() & 0xFFFFFF);
            if (d.fill.isValid() && d.fill.alpha() > 0)
                format_set_bg_color(f, d.fill.rgb() & 0xFFFFFF);
            static const uint8_t aligns[]
                = { LXW_ALIGN_LEFT, LXW_ALIGN_RIGHT, LXW_ALIGN_CENTER, LXW_ALIGN_JUSTIFY };
            format_set_align(f, aligns[qBound(0, align, 3)]);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            if (wrap)
                format_set_text_wrap(f);
            else
                format_set_shrink(f);
            if (rotation)
                format_set_rotation(f, int16_t(rotation));
            if (d.frame.left)
                format_set_left(f, LXW_BORDER_THIN);
            if (d.frame.top)
                format_set_top(f, LXW_BORDER_THIN);
            if (d.frame.right)
                format_set_right(f, LXW_BORDER_THIN);
            if (d.frame.bottom)
                format_set_bottom(f, LXW_BORDER_THIN);
            m_formats.insert(key, f);
            return f;
        }

    private:
        // The face and size most of a rich text is set in: its first character's,
        // in the whole pixels (at 96 dpi) it is laid out and printed in.
        static QFont richFont(const QTextDocument& doc)
        {
            QFont font = doc.defaultFont();
            const QTextBlock block = doc.begin();
            const QTextCharFormat first
                = block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
            if (const QStringList families = first.fontFamilies().toStringList(); !families.isEmpty())
                font.setFamily(families.first());
            if (first.hasProperty(QTextFormat::FontPointSize))
                font.setPointSizeF(first.fontPointSize());
            else if (first.hasProperty(QTextFormat::FontPixelSize))
                font.setPixelSize(first.intProperty(QTextFormat::FontPixelSize));
            if (font.pointSizeF() > 0)
                font.setPointSizeF(std::round(font.pointSizeF() * 4 / 3) * 0.75);
            return font;
        }

        lxw_workbook* m_wb;
        QHash<QString, lxw_format*> m_formats;
    };

    // The pictures of the pages (the logo, attachment pages, notices) where
    // each page has them; their bytes stay here until the workbook is written.
    class SheetPictures
    {
    public:
        // origin: the sheet's point (report units on the page) where row's top left corner is;
        // room: the width of the sheet's columns and the height of the page's rows from there.
        void place(lxw_worksheet* ws, const DisplayItem& d, lxw_row_t row, QPointF origin, QSizeF room)
        {
            QRectF r = (d.imageRect.isEmpty() ? QRectF(QPointF(), d.rect.size()) : d.imageRect)
                           .translated(d.rect.topLeft());
            if (r.isEmpty())
                return;
            // Inside the printed area, a pixel short of its edges: an office program
            // prints a picture's last pixel that reaches past them on a page of its own.
            const QPointF at(std::max(0.0, r.left() - origin.x()), std::max(1.0, r.top() - origin.y()));
            const double fit = std::min(
                { 1.0, (room.width() - 1 - at.x()) / r.width(), (room.height() - 1 - at.y()) / r.height() });
            if (fit <= 0)
                return;
            r.setSize(r.size() * fit);
            QImage image = d.image;
            // At 96 dpi the picture's pixels are the sheet's: the scale alone sizes it.
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            QByteArray& bytes = m_bytes.emplace_back();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            const bool photo = !image.hasAlphaChannel() && image.width() * image.height() > 512 * 512;
            if (!image.save(&buffer, photo ? "JPEG" : "PNG", photo ? 90 : -1))
                return;
            // What a notice or a document's page says, for those who cannot see the picture.
            QStringList words;
            if (d.words)
                for (const PageWord& w : *d.words)
                    words << w.text;
            QByteArray& text = m_texts.emplace_back(words.join(QLatin1Char(' ')).left(255).toUtf8());
            lxw_image_options options {};
            options.x_offset = int32_t(std::lround(at.x()));
            // A pixel down at least: a picture on a page's first row starts right at
            // the page break, and an office program draws a sliver of it on the page before.
            options.y_offset = int32_t(std::lround(at.y()));
            options.x_scale = r.width() / image.width();
            options.y_scale = r.height() / image.height();
            options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
            options.description = text.data();
            worksheet_insert_image_buffer_opt(ws, row, 0,
                reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), &options);
        }

    private:
        std::deque<QByteArray> m_bytes;
        std::deque<QByteArray> m_texts;
    };

} // namespace

bool writeXlsx(const PreparedReport& report, const QString& fileName, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };

    // Columns from the distinct left edges of the whole report, rows from the top edges of each page.
    std::map<int, int> columns; // edge key -> column
    double rightmost = 0;
    std::vector<std::map<int, int>> rows(report.pages.size()); // per page: top key -> global row
    for (size_t p = 0; p < report.pages.size(); ++p) {
        for (const DisplayItem& d : report.pages[p].items) {
            // A picture has rows of its page from its top down, and the columns reach its right edge.
            if (IsSheetPicture(d)) {
                rows[p].emplace(edgeKey(d.rect.top()), 0);
                rightmost = std::max(rightmost, d.rect.right());
            }
            if (!IsSheetText(d))
                continue;
            columns.emplace(edgeKey(d.rect.left()), 0);
            rows[p].emplace(edgeKey(d.rect.top()), 0);
            rightmost = std::max(rightmost, d.rect.right());
        }
    }
    std::vector<int> columnEdges;
    for (auto& [key, col] : columns) {
        col = int(columnEdges.size());
        columnEdges.push_back(key);
    }
    // A column's width in pixels, as the sheet gets it.
    auto columnWidth = [&](size_t c) {
        const double right = c + 1 < columnEdges.size() ? columnEdges[c + 1] * 2.0 : rightmost;
        return std::max(1.0, std::floor(right - columnEdges[c] * 2.0));
    };
    if (columnEdges.size() > LXW_COL_MAX)
        return fail(QCoreApplication::translate("vorlix::report::Engine", "Za dużo kolumn dla arkusza."));

    std::vector<Cell> cells;
    std::vector<double> rowHeights;
    // Where each page starts on the sheet: its first row and the top that row stands for.
    std::vector<std::pair<int, double>> pageOrigins;
    std::vector<lxw_row_t> breaks;
    std::vector<double> pageHeights; // of each page's rows, as the sheet sets them
    double tallestPage = 0;
    int row = 0;
    for (size_t p = 0; p < report.pages.size(); ++p) {
        if (p > 0 && row > 0 && breaks.size() < 1023)
            breaks.push_back(lxw_row_t(row));
        // The lowest bottom of the texts that start at each top.
        std::map<int, double> bottoms;
        for (const DisplayItem& d : report.pages[p].items)
            if (IsSheetText(d) || IsSheetPicture(d)) {
                double& bottom = bottoms[edgeKey(d.rect.top())];
                bottom = std::max(bottom, d.rect.bottom());
            }
        // A row reaches down to the next top; a gap below all of its texts
        // is a row of its own, so a table's last row keeps its height and
        // its rules are not drawn round the empty space under it.
        const int firstRow = row;
        pageOrigins.emplace_back(firstRow, rows[p].empty() ? 0.0 : rows[p].begin()->first * 2.0);
        for (auto it = rows[p].begin(); it != rows[p].end(); ++it) {
            const double top = it->first * 2.0;
            const double bottom = bottoms[it->first];
            const auto next = std::next(it);
            it->second = row++;
            if (next == rows[p].end()) {
                rowHeights.push_back(bottom - top);
                continue;
            }
            const double nextTop = next->first * 2.0;
            if (nextTop - bottom > 2) {
                rowHeights.push_back(bottom - top);
                rowHeights.push_back(nextTop - bottom);
                ++row;
            } else
                rowHeights.push_back(nextTop - top);
        }
        double height = 0;
        for (int r = firstRow; r < row; ++r)
            height += std::max(1.0, rowHeights[size_t(r)]);
        pageHeights.push_back(height);
        tallestPage = std::max(tallestPage, height);
        for (const DisplayItem& d : report.pages[p].items) {
            if (!IsSheetText(d))
                continue;
            const int r = rows[p][edgeKey(d.rect.top())];
            const int c = columns[edgeKey(d.rect.left())];
            // The last column that starts before the text's right edge.
            auto end = columns.lower_bound(edgeKey(d.rect.right()));
            const int lastCol = end == columns.begin() ? c : std::max(c, std::prev(end)->second);
            cells.push_back({ r, c, lastCol, &d });
        }
    }
    std::sort(cells.begin(), cells.end(),
        [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });

    double contentWidth = 0;
    for (size_t c = 0; c < columnEdges.size(); ++c)
        contentWidth += SheetColumnWidth(columnWidth(c));

    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb)
        return fail(QCoreApplication::translate("vorlix::report::Engine", "Nie można utworzyć skoroszytu."));
    QByteArray title = report.title.toUtf8();
    QByteArray creator = report.creator.toUtf8();
    lxw_doc_properties props {};
    props.title = title.data();
    props.author = creator.data();
    workbook_set_properties(wb, &props);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_set_paper(ws, 9);
    worksheet_set_margins(ws, Margin, Margin, Margin, Margin);
    // A fixed scale, never "fit to pages": a spreadsheet that reads a height
    // of 0 pages as one page prints the whole sheet on a single sheet of paper.
    worksheet_set_print_scale(ws, PrintScale(contentWidth, tallestPage));
    for (size_t c = 0; c < columnEdges.size(); ++c)
        worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c), uint32_t(columnWidth(c)), nullptr);
    for (size_t r = 0; r < rowHeights.size(); ++r)
        worksheet_set_row_pixels(ws, lxw_row_t(r), uint32_t(std::max(1.0, rowHeights[r])), nullptr);
    Formats formats(wb);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const DisplayItem& d = *cell.item;
        if (i > 0 && cells[i - 1].row == cell.row && cells[i - 1].col == cell.col)
            continue; // two texts at one corner: the first keeps the cell
        int lastCol = cell.lastCol;
        if (i + 1 < cells.size() && cells[i + 1].row == cell.row)
            lastCol = std::min(lastCol, cells[i + 1].col - 1);
        // A cell has no tab stops: a tab (a contents line's leader) stays a space between the words.
        QString cellText = CellText(d);
        cellText.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const QByteArray text = cellText.toUtf8();
        lxw_format* format = formats.of(d);
        if (lastCol > cell.col)
            worksheet_merge_range(ws, lxw_row_t(cell.row), lxw_col_t(cell.col), lxw_row_t(cell.row),
                lxw_col_t(lastCol), text.constData(), format);
        else if (text.isEmpty())
            worksheet_write_blank(ws, lxw_row_t(cell.row), lxw_col_t(cell.col), format);
        else
            worksheet_write_string(ws, lxw_row_t(cell.row), lxw_col_t(cell.col), text.constData(), format);
    }
    // The pictures over the cells, placed from each page's first row and the first column.
    SheetPictures pictures;
    const double left = columnEdges.empty() ? 0 : columnEdges.front() * 2.0;
    double columnsWidth = 0;
    for (size_t c = 0; c < columnEdges.size(); ++c)
        columnsWidth += columnWidth(c);
    for (size_t p = 0; p < report.pages.size(); ++p)
        for (const DisplayItem& d : report.pages[p].items)
            if (IsSheetPicture(d))
                pictures.place(ws, d, lxw_row_t(pageOrigins[p].first), QPointF(left, pageOrigins[p].second),
                    QSizeF(columnsWidth, pageHeights[p]));
    if (!breaks.empty()) {
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    const lxw_error result = workbook_close(wb);
    if (result != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(result)));
    return true;
}

} // namespace vorlix::report
