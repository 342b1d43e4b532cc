/*
 * Walks the reader's model item by item and writes it through a text cursor, turning paragraphs,
 * lists and tables into their Qt counterparts; a second, simpler walk gives plain text. Top-level
 * paragraphs and those in table cells go through the same insertParagraph, each container with its
 * own cursor and its own set of lists. The builder only reads the model, which must outlive it.
 * buildDocument replaces whatever the document held before.
 */
#include "rtfbuilder.h"

#include "rtf.h"
#include "rtfreader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace vorlix
{

namespace
{


    class Builder
    {
    public:
        explicit Builder(const RtfModel& model)
            : model_(model)
        {
        }

        void build(QTextDocument* doc)
        {
            QTextCursor cur(doc);
            // One edit block: the layout runs once at the end, not after every insertion.
            cur.beginEditBlock();
            Lists lists;
            // True while the cursor stands in an empty block that the next paragraph should take
            // over: at the start of the document and right after a table. Without it each of these
            // places would keep a blank paragraph in front of the text.
            bool fresh = true;
            for (const RtfItem& item : model_.items) {
                if (item.isTable) {
                    insertTable(cur, item.table);
                    fresh = true;
                } else {
                    insertParagraph(cur, fresh, item.paragraph, lists);
                    fresh = false;
                }
            }
            cur.endEditBlock();
        }

    private:
        // The lists of one container (the document or a cell), by the reader's list key.
        struct Lists {
            // Positive list keys are looked up in numbered, negative ones in oldStyle; key 0 means
            // the paragraph is in no list.
            QHash<int, QTextList*> numbered;
            QHash<int, QTextList*> oldStyle;
        };

        const RtfFont* font(int number) const
        {
            // A negative number asks for the document's default font. A number absent from the
            // font table gives nullptr, and the text then gets no family of its own.
            const auto it = model_.fonts.constFind(number < 0 ? model_.defaultFont : number);
            return it == model_.fonts.constEnd() ? nullptr : &*it;
        }

        QTextCharFormat charFormat(const RtfChar& c) const
        {
            QTextCharFormat f;
            const RtfFont* face = font(c.font);
            // Symbol text is already turned into Unicode letters; it takes the document's face.
            if (face && face->symbol)
                face = font(-1);
            // The symbol flag is tested again because the default font may itself be a symbol
            // face; then no family is set.
            if (face && !face->symbol && !face->name.isEmpty())
                f.setFontFamilies(QStringList { face->name });
            // Sizes are counted in half points, so 17 becomes 8.5 pt.
            f.setFontPointSize(c.halfPoints / 2.0);
            f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(c.italic);
            f.setFontUnderline(c.underline);
            f.setFontStrikeOut(c.strike);
            f.setVerticalAlignment(c.vertical == 1 ? QTextCharFormat::AlignSuperScript
                    : c.vertical == 2              ? QTextCharFormat::AlignSubScript
                                                   : QTextCharFormat::AlignNormal);
            // An index outside the colour table yields an invalid QColor, and the text keeps the
            // default colour. Index 0 is looked up for the foreground, while for the background it
            // means none.
            if (const QColor fg = model_.colors.value(c.foreground); fg.isValid())
                f.setForeground(fg);
            if (c.background > 0) {
                if (const QColor bg = model_.colors.value(c.background); bg.isValid())
                    f.setBackground(bg);
            }
            return f;
        }

        static QTextBlockFormat blockFormat(const RtfParagraph& p)
        {
            QTextBlockFormat b;
            // The order must match the values the command table gives to ql, qc, qr and qj: 0 to
            // 3. Other values are clamped into that range.
            static const Qt::Alignment aligns[]
                = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };
            b.setAlignment(aligns[qBound(0, p.align, 3)]);
            if (p.leftIndent)
                b.setLeftMargin(p.leftIndent / RtfTwipsPerPixel);
            if (p.rightIndent)
                b.setRightMargin(p.rightIndent / RtfTwipsPerPixel);
            if (p.firstIndent)
                b.setTextIndent(p.firstIndent / RtfTwipsPerPixel);
            if (p.spaceBefore)
                b.setTopMargin(p.spaceBefore / RtfTwipsPerPixel);
            if (p.spaceAfter)
                b.setBottomMargin(p.spaceAfter / RtfTwipsPerPixel);
            // A multiple is counted in 240ths of a line, so 360 gives 150 percent. Otherwise the
            // sign chooses the rule: a positive spacing is a minimum height, a negative one an
            // exact height with the sign dropped. Zero, or a negative multiple, leaves the line
            // height unset.
            if (p.lineSpacing != 0) {
                if (p.lineMultiple && p.lineSpacing > 0)
                    b.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
                else if (!p.lineMultiple && p.lineSpacing > 0)
                    b.setLineHeight(p.lineSpacing / RtfTwipsPerPixel, QTextBlockFormat::MinimumHeight);
                else if (!p.lineMultiple)
                    b.setLineHeight(-p.lineSpacing / RtfTwipsPerPixel, QTextBlockFormat::FixedHeight);
            }
            if (!p.tabs.isEmpty()) {
                QList<QTextOption::Tab> tabs;
                QVariantList leaders;
                bool anyLeader = false;
                for (const RtfTab& t : p.tabs) {
                    // Indexed by the tab kind, where 0 is left, 1 right, 2 centre and 3 decimal;
                    // the decimal tab aligns on a comma.
                    static const QTextOption::TabType kinds[] = { QTextOption::LeftTab, QTextOption::RightTab,
                        QTextOption::CenterTab, QTextOption::DelimiterTab };
                    tabs.append(QTextOption::Tab(t.twips / RtfTwipsPerPixel, kinds[qBound(0, t.kind, 3)],
                        t.kind == 3 ? QChar(u',') : QChar()));
                    // Added for every tab, also one without a leader, so that index n here belongs
                    // to tab position n. The list is stored only if at least one tab has a leader.
                    leaders.append(t.leader);
                    anyLeader = anyLeader || t.leader != 0;
                }
                b.setTabPositions(tabs);
                if (anyLeader)
                    b.setProperty(Rtf::TabLeadersProperty, leaders);
            }
            if (p.pageBreakBefore)
                b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            return b;
        }

        void insertParagraph(QTextCursor& cur, bool fresh, const RtfParagraph& p, Lists& lists) const
        {
            const QTextBlockFormat bf = blockFormat(p);
            // The format of the paragraph mark becomes the block's own character format, so an
            // empty paragraph keeps its font and height.
            const QTextCharFormat mark = charFormat(p.mark);
            if (fresh) {
                cur.setBlockFormat(bf);
                cur.setBlockCharFormat(mark);
            } else {
                cur.insertBlock(bf, mark);
            }
            for (const RtfRun& run : p.runs)
                cur.insertText(run.text, charFormat(run.format));
            if (p.listKey == 0) {
                // Old-style numbering continues only over unbroken runs of items.
                lists.oldStyle.clear();
                return;
            }
            // The first paragraph with a key creates the list and later ones join it, which is
            // what carries the numbering on. Numbered lists stay in the map across plain
            // paragraphs, so an interrupted list resumes with the next number.
            QHash<int, QTextList*>& map = p.listKey < 0 ? lists.oldStyle : lists.numbered;
            if (QTextList* list = map.value(p.listKey)) {
                list->add(cur.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(QTextListFormat::Style(p.listStyle));
                lf.setIndent(p.listLevel + 1);
                map.insert(p.listKey, cur.createList(lf));
            }
        }

        void insertTable(QTextCursor& cur, const RtfTable& table) const
        {
            // Rows may differ in length, so the widest one decides, counting both cells and
            // declared right edges, up to MaxColumns.
            int columns = 1;
            for (const RtfRow& row : table.rows)
                columns = qMax<int>(columns, qMax(row.cells.size(), row.rights.size()));
            columns = qMin(columns, RtfReader::MaxColumns);
            // The table must have at least one row. Border, padding and column widths are taken
            // from this row for the whole table, as the format holds one set of them.
            const RtfRow& first = table.rows.first();

            QTextTableFormat tf;
            tf.setBorder(first.border ? 1 : 0);
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setBorderCollapse(true);
            tf.setCellSpacing(0);
            tf.setCellPadding(first.gap / RtfTwipsPerPixel);
            QList<QTextLength> widths;
            int previous = first.left;
            // Right edges become widths by subtraction. With left 0 and edges 3000, 2000, 5000 the
            // columns get 3000 twips, a variable width, and 2000: an edge that does not advance
            // gives no fixed width and does not move previous back. Columns beyond the row's edges
            // are variable too.
            for (int c = 0; c < columns; ++c) {
                const int right = first.rights.value(c, previous);
                widths.append(right > previous
                        ? QTextLength(QTextLength::FixedLength, (right - previous) / RtfTwipsPerPixel)
                        : QTextLength());
                previous = qMax(previous, right);
            }
            tf.setColumnWidthConstraints(widths);

            QTextTable* t = cur.insertTable(table.rows.size(), columns, tf);
            for (int r = 0; r < table.rows.size(); ++r) {
                const QList<RtfCell>& cells = table.rows[r].cells;
                for (int c = 0; c < columns && c < cells.size(); ++c) {
                    QList<RtfParagraph> paragraphs = cells[c].paragraphs;
                    if (c == columns - 1) // more cells than a table may have: the last one takes the rest
                        for (int extra = c + 1; extra < cells.size(); ++extra)
                            paragraphs += cells[extra].paragraphs;
                    QTextCursor cc = t->cellAt(r, c).firstCursorPosition();
                    // New for each cell, so a list does not run on from one cell into the next.
                    Lists lists;
                    bool fresh = true;
                    for (const RtfParagraph& p : paragraphs) {
                        insertParagraph(cc, fresh, p, lists);
                        fresh = false;
                    }
                }
            }
            // From the end of the last cell the next block is the one that follows the table.
            // Without this step later paragraphs would land inside that cell.
            cur = t->lastCursorPosition();
            cur.movePosition(QTextCursor::NextBlock);
        }

        const RtfModel& model_;
    };

    QString paragraphText(const RtfParagraph& p)
    {
        QString text;
        for (const RtfRun& run : p.runs)
            text += run.text;
        // A line break inside a paragraph is held as a Unicode line separator; plain text gets an
        // ordinary newline.
        text.replace(QChar::LineSeparator, u'\n');
        return text;
    }

} // namespace

void buildDocument(const RtfModel& model, QTextDocument* doc)
{
    const bool undo = doc->isUndoRedoEnabled();
    // Filling the document is not recorded as something the user can undo; the previous setting is
    // put back afterwards.
    doc->setUndoRedoEnabled(false);
    doc->clear();
    Builder(model).build(doc);
    doc->setUndoRedoEnabled(undo);
}

QString plainTextOf(const RtfModel& model)
{
    QStringList lines;
    for (const RtfItem& item : model.items) {
        if (!item.isTable) {
            lines.append(paragraphText(item.paragraph));
            continue;
        }
        // A row becomes one entry: paragraphs of a cell are joined by a space and cells by a tab,
        // so a cell with "a" and "b" next to one with "c" gives "a b", a tab, then "c".
        for (const RtfRow& row : item.table.rows) {
            QStringList cells;
            for (const RtfCell& cell : row.cells) {
                QStringList parts;
                for (const RtfParagraph& p : cell.paragraphs)
                    parts.append(paragraphText(p));
                cells.append(parts.join(u' '));
            }
            lines.append(cells.join(u'\t'));
        }
    }
    return lines.join(u'\n');
}

} // namespace vorlix
