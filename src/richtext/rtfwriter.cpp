/*
 * Writes a QTextDocument as RTF in two passes over its frames. collect() first numbers the fonts,
 * colours and lists in use; writeHeader() then puts them into tables, and writeFrame() writes the
 * body, which refers to them by number. A format that collect() did not see would therefore fall
 * back to index 0. Tables go through writeTable(), and both paths end in writeBlock(), which
 * writes one paragraph with its fragments and images. All output is appended to out_, so the order
 * of calls is the order in the file.
 */
#include "rtfwriter.h"

#include "rtf.h"
#include "rtfmodel.h"

#include <QBuffer>
#include <QImage>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace vorlix
{

namespace
{

    // 21 cm less 4 cm of margins is 17 cm; 17 / 2.54 * 1440 gives 9638 after rounding.
    constexpr int DefaultTableTwips = 9638; // the text width of an A4 page with 2 cm margins

    QByteArray num(qreal v)
    {
        return QByteArray::number(qRound(v));
    }

    // The reverse of styleOfNfc() in the reader. Disc, circle and square share 23, so their shape
    // has to be told by the level text.
    int nfcOf(QTextListFormat::Style style)
    {
        switch (style) {
        case QTextListFormat::ListDecimal:
            return 0;
        case QTextListFormat::ListUpperRoman:
            return 1;
        case QTextListFormat::ListLowerRoman:
            return 2;
        case QTextListFormat::ListUpperAlpha:
            return 3;
        case QTextListFormat::ListLowerAlpha:
            return 4;
        default:
            return 23;
        }
    }

} // namespace

// Builds the reverse table for windows-1250 by decoding its upper 128 bytes at once; the character
// at position i belongs to byte 0x80 + i, so U+2022 maps to 0x95. Bytes without a character are
// left out. If the codec is not available the table stays empty and writeText() uses '?'
// throughout.
RtfWriter::RtfWriter(const QTextDocument& doc)
    : doc_(doc)
{
    QByteArray high(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i)
        high[i] = char(0x80 + i);
    QStringDecoder dec("windows-1250");
    const QString chars = dec.isValid() ? dec.decode(high) : QString();
    for (int i = 0; i < chars.size() && i < 128; ++i)
        if (chars[i] != QChar::ReplacementCharacter)
            cp1250_.insert(chars[i].unicode(), char(0x80 + i));
}

// The default family and size must be set before collect(), because familyOf() falls back to them.
QByteArray RtfWriter::write()
{
    const QFont def = doc_.defaultFont();
    defaultFamily_ = def.family();
    defaultPointSize_ = def.pointSizeF() > 0 ? def.pointSizeF() : 12;
    collect(doc_.rootFrame());
    // The header names font 0 as the default, so the font table needs at least one entry.
    if (fonts_.isEmpty())
        addFont(defaultFamily_);
    writeHeader();
    writeFrame(doc_.rootFrame(), false);
    out_ += "}\n";
    return out_;
}

// Used both when collecting and when writing, so that the two passes agree on the name. The list
// of families goes before the single family, and the document's font comes last.
QString RtfWriter::familyOf(const QTextCharFormat& f) const
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    const QString family = f.property(QTextFormat::FontFamily).toString();
    return family.isEmpty() ? defaultFamily_ : family;
}

// The size is read before the append, so numbering starts at 0, as \f expects here.
void RtfWriter::addFont(const QString& family)
{
    fontIndex_.insert(family, fonts_.size());
    fonts_.append(family);
}

void RtfWriter::collectFormat(const QTextCharFormat& f)
{
    const QString family = familyOf(f);
    if (!fontIndex_.contains(family))
        addFont(family);
    const QBrush brushes[] = { f.foreground(), f.background() };
    for (const QBrush& b : brushes)
        if (b.style() != Qt::NoBrush && !colorIndex_.contains(b.color().rgb())) {
            // The index is taken after the append and so starts at 1; 0 stays with the empty first
            // entry of the colour table, the automatic colour. rgb() leaves out transparency, so
            // colours that differ only in it share an entry.
            colors_.append(b.color().rgb());
            colorIndex_.insert(b.color().rgb(), colors_.size());
        }
}

// Descends into child frames, tables included. The block's own character format is collected as
// well, since writeBlock() writes it for the paragraph mark even when the block has no text.
void RtfWriter::collect(QTextFrame* frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            collect(child);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        collectFormat(block.charFormat());
        if (QTextList* list = block.textList(); list && !listIndex_.contains(list)) {
            // Numbered from 1, because \ls 0 means "no list" to the reader.
            lists_.append(list);
            listIndex_.insert(list, lists_.size());
        }
        for (auto f = block.begin(); !f.atEnd(); ++f)
            collectFormat(f.fragment().charFormat());
    }
}

void RtfWriter::writeHeader()
{
    out_ += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 ";
        // A ';' ends a font entry, so one inside the name would cut it short.
        QString name = fonts_[i];
        writeText(name.remove(u';'));
        out_ += ";}";
    }
    // The ';' right after \colortbl is the empty entry 0, which shifts the collected colours to 1
    // and up.
    out_ += "}\n{\\colortbl;";
    for (QRgb c : std::as_const(colors_))
        out_ += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
            + QByteArray::number(qBlue(c)) + ';';
    out_ += "}\n";
    // Kept in pixels: a width of 794 becomes 794 * 15 = 11910 twips. Without the property the size
    // is empty and nothing is written.
    const QSizeF paper = doc_.rootFrame()->frameFormat().property(Rtf::PaperSizeProperty).toSizeF();
    if (!paper.isEmpty())
        out_ += "\\paperw" + num(paper.width() * RtfTwipsPerPixel) + "\\paperh"
            + num(paper.height() * RtfTwipsPerPixel) + "\\margl0\\margr0\\margt0\\margb0\n";
    if (lists_.isEmpty())
        return;
    out_ += "{\\*\\listtable";
    for (int i = 0; i < lists_.size(); ++i) {
        const int nfc = nfcOf(lists_[i]->format().style());
        out_ += "\n{\\list\\listtemplateid" + QByteArray::number(i + 1);
        // The nine levels get the same number style, since a QTextList has one style; writeBlock()
        // picks the level from the list's indent.
        for (int level = 0; level < 9; ++level) {
            out_ += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn"
                + QByteArray::number(nfc) + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
            if (nfc != 23) {
                // The level text opens with its length, 2, followed by the placeholder for the
                // level's number and a dot. \levelnumbers says that the placeholder is at position
                // 1. Levels end at 8, so a single digit completes the hex pair.
                out_ += "{\\leveltext\\'02\\'0" + QByteArray::number(level) + ".;}{\\levelnumbers\\'01;}";
            } else {
                // The length is 1 here and the character gives the shape; the reader's
                // styleOfNfc() recognises 'o' as a circle and U+25AA (9642) as a square.
                const auto style = lists_[i]->format().style();
                out_ += style == QTextListFormat::ListCircle ? "{\\leveltext\\'01o;}"
                    : style == QTextListFormat::ListSquare   ? "{\\leveltext\\'01\\u9642?;}"
                                                             : "{\\leveltext\\'01\\u8226\\'95;}";
                out_ += "{\\levelnumbers;}";
            }
            out_ += "\\fi-360\\li" + QByteArray::number(720 + 360 * level) + '}';
        }
        out_ += "\\listid" + QByteArray::number(i + 1) + '}';
    }
    out_ += "}\n{\\*\\listoverridetable";
    // Override i + 1 points to list i + 1, the same number that listIndex_ holds for \ls in the
    // body.
    for (int i = 0; i < lists_.size(); ++i)
        out_ += "{\\listoverride\\listid" + QByteArray::number(i + 1) + "\\listoverridecount0\\ls"
            + QByteArray::number(i + 1) + '}';
    out_ += "}\n";
}

void RtfWriter::writeFrame(QTextFrame* frame, bool inTable)
{
    const bool root = frame == doc_.rootFrame();
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child); table && !inTable)
                writeTable(table);
            else
                writeFrame(child, inTable);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        // Looks one step ahead, to see whether a table follows or the frame ends here.
        auto next = it;
        ++next;
        if (root && block == doc_.begin() && block.length() <= 1 && !next.atEnd()
            && qobject_cast<QTextTable*>(next.currentFrame()))
            continue; // the empty block before a leading table comes back by itself
        // The last paragraph of the document needs no mark unless it is empty.
        const bool last = root && next.atEnd() && block.length() > 1;
        writeBlock(block, inTable, last ? "" : "\\par\n");
    }
}

// Builds the row definition once and repeats it in front of each row. Blocks are written with
// \intbl and \cell, and \row ends the row.
void RtfWriter::writeTable(QTextTable* table)
{
    const QTextTableFormat tf = table->format();
    const int columns = table->columns();
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    QByteArray rowDef = "\\trowd\\trgaph" + num(tf.cellPadding() * RtfTwipsPerPixel) + "\\trleft0";
    const QByteArray border = tf.border() > 0
        ? QByteArray("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\b"
                     "rdrs\\brdrw10")
        : QByteArray();
    // \cellx takes the right edge of a cell, so the widths add up. A fixed 100 pixels gives 1500,
    // and a following 50 percent ends at 1500 + 4819 = 6319. Rounding is applied to the sum, not
    // the width: three equal columns end at 3213, 6425 and 9638.
    qreal right = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength w = widths.value(c);
        if (w.type() == QTextLength::FixedLength)
            right += w.rawValue() * RtfTwipsPerPixel;
        else if (w.type() == QTextLength::PercentageLength)
            right += w.rawValue() * DefaultTableTwips / 100.0;
        else
            right += qreal(DefaultTableTwips) / columns;
        rowDef += border + "\\cellx" + num(right);
    }
    for (int r = 0; r < table->rows(); ++r) {
        out_ += rowDef + '\n';
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt() returns the merged cell for each position it covers, so its own row and
            // column tell the origin. The covered places still need a \cell, or the later cells
            // would move to the left.
            if (cell.row() != r || cell.column() != c) {
                out_ += "\\pard\\intbl\\cell\n"; // covered by a merged cell
                continue;
            }
            QList<QTextBlock> blocks;
            // Walks the blocks in document order up to the end of the cell, so the blocks of a
            // table nested in it come out as paragraphs of this cell.
            for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid(); b = b.next()) {
                if (b.position() > cell.lastPosition())
                    break;
                blocks.append(b);
            }
            // \cell ends the last paragraph of a cell in place of \par; writing both would add an
            // empty paragraph.
            for (int i = 0; i < blocks.size(); ++i)
                writeBlock(blocks[i], true, i + 1 < blocks.size() ? "\\par\n" : "\\cell\n");
        }
        out_ += "\\row\n";
    }
}

// Writes one paragraph: its properties, the format of its mark, the list label, the fragments,
// then the terminator. \pard comes first so that nothing carries over from the paragraph before;
// only values that differ from that reset need to be written.
void RtfWriter::writeBlock(const QTextBlock& block, bool inTable, const char* terminator)
{
    const QTextBlockFormat bf = block.blockFormat();
    out_ += "\\pard";
    if (inTable)
        out_ += "\\intbl";
    const Qt::Alignment a = bf.alignment();
    out_ += (a & Qt::AlignHCenter)                        ? "\\qc"
        : (a & Qt::AlignJustify)                          ? "\\qj"
        : (a & (Qt::AlignRight | Qt::AlignTrailing)) != 0 ? "\\qr"
                                                          : "\\ql";
    // For a list item the indents are written further down from the level, so the block's own are
    // left out here.
    QTextList* list = block.textList();
    if (!list) {
        if (const qreal v = bf.leftMargin() + bf.indent() * doc_.indentWidth(); v != 0)
            word("\\li", v * RtfTwipsPerPixel);
        if (bf.textIndent() != 0)
            word("\\fi", bf.textIndent() * RtfTwipsPerPixel);
    }
    if (bf.rightMargin() != 0)
        word("\\ri", bf.rightMargin() * RtfTwipsPerPixel);
    if (bf.topMargin() != 0)
        word("\\sb", bf.topMargin() * RtfTwipsPerPixel);
    if (bf.bottomMargin() != 0)
        word("\\sa", bf.bottomMargin() * RtfTwipsPerPixel);
    // 240 stands for a single line, so 150 percent gives \sl360 with \slmult1. For heights in
    // pixels a positive value is a minimum and a negative one is exact: a fixed 20 pixels gives
    // \sl-300.
    switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        word("\\sl", bf.lineHeight() * 240 / 100);
        out_ += "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        word("\\sl", bf.lineHeight() * RtfTwipsPerPixel);
        out_ += "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        word("\\sl-", bf.lineHeight() * RtfTwipsPerPixel);
        out_ += "\\slmult0";
        break;
    default:
        break;
    }
    // Leaders are matched to tabs by position. A missing one reads as 0, the empty word, and the
    // bounds keep the index within the seven entries.
    const QVariantList leaders = bf.property(Rtf::TabLeadersProperty).toList();
    const QList<QTextOption::Tab> tabs = bf.tabPositions();
    for (int i = 0; i < tabs.size(); ++i) {
        static const char* const leaderWords[]
            = { "", "\\tldot", "\\tlmdot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq" };
        out_ += leaderWords[qBound(0, leaders.value(i).toInt(), 6)];
        // The kind must stand before \tx, which completes the stop. Other kinds, such as left
        // tabs, need no word.
        switch (tabs[i].type) {
        case QTextOption::RightTab:
            out_ += "\\tqr";
            break;
        case QTextOption::CenterTab:
            out_ += "\\tqc";
            break;
        case QTextOption::DelimiterTab:
            out_ += "\\tqdec";
            break;
        default:
            break;
        }
        word("\\tx", tabs[i].position * RtfTwipsPerPixel);
    }
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out_ += "\\pagebb";
    // The left position decides whether the block has a frame at all; the other values read as 0
    // when they are absent.
    if (bf.hasProperty(Rtf::FrameLeftProperty)) {
        word("\\phpg\\pvpg\\posx", bf.doubleProperty(Rtf::FrameLeftProperty) * RtfTwipsPerPixel);
        word("\\posy", bf.doubleProperty(Rtf::FrameTopProperty) * RtfTwipsPerPixel);
        word("\\absw", bf.doubleProperty(Rtf::FrameWidthProperty) * RtfTwipsPerPixel);
        word("\\absh", bf.doubleProperty(Rtf::FrameHeightProperty) * RtfTwipsPerPixel);
        const int borders = bf.intProperty(Rtf::FrameBordersProperty);
        for (const auto& [flag, rule] :
            { std::pair { Rtf::BorderTop, "\\brdrt" }, std::pair { Rtf::BorderLeft, "\\brdrl" },
                std::pair { Rtf::BorderBottom, "\\brdrb" }, std::pair { Rtf::BorderRight, "\\brdrr" } })
            if (borders & flag) {
                out_ += rule;
                out_ += "\\brdrs\\brdrw10";
            }
    }
    if (list) {
        // A Qt list indent of 1 is level 0, with \li720; an indent of 3 is level 2, with \li1440.
        // The indents repeat those in the list table.
        const int index = listIndex_.value(list);
        const int level = qBound(0, list->format().indent() - 1, 8);
        out_ += "\\ls" + QByteArray::number(index) + "\\ilvl" + QByteArray::number(level) + "\\fi-360\\li"
            + QByteArray::number(720 + 360 * level);
    }
    writeCharProps(block.charFormatIndex(), block.charFormat());
    // The space ends the last control word; without it, text that starts with a digit would be
    // read as part of the parameter.
    out_ += ' ';
    if (list) {
        // Carries the label as text for programs that do not build lists themselves; those that do
        // leave this group out.
        out_ += "{\\listtext";
        writeCharProps(block.charFormatIndex(), block.charFormat());
        out_ += ' ';
        const int nfc = nfcOf(list->format().style());
        writeText(nfc == 23 ? QString(QChar(0x2022)) : list->itemText(block));
        out_ += "\\tab}";
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat()) {
            writeImage(fragment.charFormat().toImageFormat());
            continue;
        }
        // Each fragment has its own group, so its format ends with the brace and the one written
        // for the paragraph mark is in force again.
        out_ += '{';
        writeCharProps(fragment.charFormatIndex(), fragment.charFormat());
        out_ += ' ';
        writeText(fragment.text());
        out_ += '}';
    }
    out_ += terminator;
}

// Rounds v and appends it to w. Digits come out lowest first and are copied backwards: 720 is
// stored as 0, 2, 7.
void RtfWriter::word(const char* w, qreal v)
{
    // Appended in place: a cell's paragraph has a dozen of these.
    char digits[16];
    int n = 0;
    long long k = qRound64(v);
    const bool negative = k < 0;
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive value
    // does not fit the signed type.
    unsigned long long u = negative ? 0ULL - (unsigned long long)k : (unsigned long long)k;
    // The loop body runs at least once, so 0 is written as "0".
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u);
    out_ += w;
    if (negative)
        out_ += '-';
    while (n)
        out_ += digits[--n];
}

// Writes nothing if the document has no image under that name or it cannot be encoded as PNG.
// \picw and \pich hold the pixel size, the goal values the displayed size in twips.
void RtfWriter::writeImage(const QTextImageFormat& f)
{
    const QImage image = doc_.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return;
    // Without a size in the format the image is shown at its own: 200 pixels wide gives a goal of
    // 3000.
    const qreal w = f.width() > 0 ? f.width() : image.width();
    const qreal h = f.height() > 0 ? f.height() : image.height();
    out_ += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich"
        + QByteArray::number(image.height()) + "\\picwgoal" + num(w * RtfTwipsPerPixel) + "\\pichgoal"
        + num(h * RtfTwipsPerPixel) + '\n';
    const QByteArray hex = png.toHex();
    // Breaks the hex digits into lines of 128, that is 64 bytes each; line ends do not count as
    // picture data.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out_ += hex.mid(i, 128) + '\n';
    out_ += '}';
}

int RtfWriter::colorIndex(const QColor& c) const
{
    return colorIndex_.value(c.rgb());
}

// Formats are numbered within the document, so equal indexes mean equal formats and the words are
// built once for each. This holds as long as the document does not change during write().
void RtfWriter::writeCharProps(int formatIndex, const QTextCharFormat& f)
{
    auto known = charProps_.constFind(formatIndex);
    if (known == charProps_.constEnd())
        known = charProps_.insert(formatIndex, charProps(f));
    out_ += *known;
}

// Begins with \plain, so the result does not depend on the words before it and can be cached.
QByteArray RtfWriter::charProps(const QTextCharFormat& f) const
{
    QByteArray out = "\\plain\\f" + QByteArray::number(fontIndex_.value(familyOf(f)));
    qreal size = f.fontPointSize();
    // At 96 pixels an inch a pixel is 0.75 points: 16 pixels are 12 points, written as \fs24 in
    // half-points.
    if (size <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
        size = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
    if (size <= 0)
        size = defaultPointSize_;
    out += "\\fs" + num(size * 2);
    if (f.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (f.fontItalic())
        out += "\\i";
    if (f.fontUnderline())
        out += "\\ul";
    if (f.fontStrikeOut())
        out += "\\strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    if (f.foreground().style() != Qt::NoBrush)
        out += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush)
        out += "\\highlight" + QByteArray::number(colorIndex(f.background().color()));
    return out;
}

void RtfWriter::writeText(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'\\':
            out_ += "\\\\";
            continue;
        case u'{':
            out_ += "\\{";
            continue;
        case u'}':
            out_ += "\\}";
            continue;
        case u'\t':
            out_ += "\\tab ";
            continue;
        case QChar::LineSeparator:
            out_ += "\\line ";
            continue;
        case QChar::Nbsp:
            out_ += "\\~";
            continue;
        case QChar::SoftHyphen:
            out_ += "\\-";
            continue;
        case 0x2011:
            out_ += "\\_";
            continue;
        // Stands for an embedded object, which has no text form; images are written by
        // writeImage().
        case QChar::ObjectReplacementCharacter:
            continue;
        default:
            break;
        }
        if (u < 0x20)
            continue;
        if (u < 0x80) {
            out_ += char(u);
            continue;
        }
        out_ += "\\u" + QByteArray::number(int(qint16(u)));
        const auto fallback = cp1250_.constFind(u);
        if (fallback != cp1250_.constEnd()) {
            static const char hex[] = "0123456789abcdef";
            // The cast comes before the shift, because a signed char would give a negative index
            // into hex.
            const uchar b = uchar(*fallback);
            out_ += "\\'";
            out_ += hex[b >> 4];
            out_ += hex[b & 15];
        } else {
            out_ += '?';
        }
    }
}

} // namespace vorlix
