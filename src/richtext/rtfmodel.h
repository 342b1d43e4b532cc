#pragma once
// What the reader takes out of an RTF file before it becomes a
// QTextDocument: paragraphs and simple tables with their formats, in RTF
// units (twips, half-points, table indexes).

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace vorlix
{

// 1440 twips an inch, 96 pixels an inch.
constexpr qreal RtfTwipsPerPixel = 15.0;

struct RtfFont {
    QString name;
    int charset = 1; // \fcharset; 1 is the document's code page
    int codepage = 0; // set by a face named for its code page ("Arial CE")
    bool symbol = false;
};

struct RtfChar {
    int font = -1; // RTF font number; -1 is the default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0; // 0 normal, 1 superscript, 2 subscript
    int foreground = 0; // colour table index; 0 is automatic
    int background = 0;
    bool operator==(const RtfChar&) const = default;
};

struct RtfTab {
    int twips = 0;
    int kind = 0; // 0 left, 1 right, 2 centre, 3 decimal
    int leader = 0; // Rtf::TabLeader
    bool operator==(const RtfTab&) const = default;
};

struct RtfRun {
    QString text;
    RtfChar format;
};

struct RtfParagraph {
    int align = 0; // 0 left, 1 centre, 2 right, 3 justified
    int leftIndent = 0, rightIndent = 0, firstIndent = 0;
    int spaceBefore = 0, spaceAfter = 0;
    int lineSpacing = 0; // \sl
    bool lineMultiple = false; // \slmult1
    QList<RtfTab> tabs;
    bool pageBreakBefore = false;
    bool inTable = false;
    int listStyle = 0; // QTextListFormat::Style, 0 when not in a list
    int listLevel = 0;
    int listKey = 0; // paragraphs with the same key form one list
    RtfChar mark; // format of the paragraph mark
    QList<RtfRun> runs;
};

struct RtfCell {
    QList<RtfParagraph> paragraphs;
};

struct RtfRow {
    QList<RtfCell> cells;
    QList<int> rights; // \cellx boundaries in twips
    int left = 0; // \trleft
    int gap = 0; // \trgaph
    bool border = false;
};

struct RtfTable {
    QList<RtfRow> rows;
};

struct RtfItem {
    bool isTable = false;
    RtfParagraph paragraph;
    RtfTable table;
};

struct RtfModel {
    QHash<int, RtfFont> fonts;
    int defaultFont = 0;
    QList<QColor> colors; // index 0 may be invalid (automatic)
    QList<RtfItem> items;
};

} // namespace vorlix
