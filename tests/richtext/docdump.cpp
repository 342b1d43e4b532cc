/*
 * Walks a document's frame tree and writes it as indented lines that tests can compare as strings.
 * dumpDocument starts at the root frame, and dumpFrame calls itself for nested frames, appending
 * to one shared list in document order. It asks blockFormat for the paragraph details and
 * charFormat for those of the paragraph mark and of the text runs. Lengths such as margins and tab
 * positions pass through twips, so tiny floating-point differences do not show. readFixture stands
 * apart from the dump and loads test input from a directory fixed at build time.
 */
#include "docdump.h"

#include "richtext/rtf.h"

#include <QFile>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace vorlix::test
{

namespace
{

    // A twip is 1/1440 inch and a pixel counts as 1/96 inch, hence the factor 15. Rounding hides
    // floating-point residue: 37.8 pixels print as 567.
    QString twips(qreal px)
    {
        return QString::number(qRound(px * 15));
    }

    QString charFormat(const QTextCharFormat& f)
    {
        QStringList parts;
        parts << f.fontFamilies().toStringList().join(u',') << QString::number(f.fontPointSize());
        if (f.fontWeight() >= QFont::DemiBold)
            parts << "b";
        if (f.fontItalic())
            parts << "i";
        if (f.fontUnderline())
            parts << "u";
        if (f.fontStrikeOut())
            parts << "s";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            parts << "sup";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            parts << "sub";
        // The brush style tells an unset colour from black: NoBrush leaves fg out, while an
        // explicit black gives fg=#000000.
        if (f.foreground().style() != Qt::NoBrush)
            parts << "fg=" + f.foreground().color().name();
        if (f.background().style() != Qt::NoBrush)
            parts << "bg=" + f.background().color().name();
        return "{" + parts.join(u' ') + "}";
    }

    QString blockFormat(const QTextBlock& block)
    {
        const QTextBlockFormat b = block.blockFormat();
        QStringList parts;
        const Qt::Alignment a = b.alignment();
        parts << (a & Qt::AlignHCenter ? "C" : a & Qt::AlignJustify ? "J" : a & Qt::AlignRight ? "R" : "L");
        const struct {
            const char* name;
            qreal value;
        } margins[] = { { "li", b.leftMargin() }, { "ri", b.rightMargin() }, { "fi", b.textIndent() },
            { "sb", b.topMargin() }, { "sa", b.bottomMargin() } };
        // Zero is dropped, so an unset margin and one set to 0 dump alike.
        for (const auto& m : margins)
            if (m.value != 0)
                parts << QString("%1=%2").arg(m.name, twips(m.value));
        if (b.lineHeightType() != QTextBlockFormat::SingleHeight)
            parts << QString("lh=%1:%2").arg(b.lineHeightType()).arg(b.lineHeight());
        // Leaders are a list parallel to the tab positions. value(i) past its end yields an
        // invalid QVariant, which converts to 0, so a missing or short list dumps like one padded
        // with zeros.
        const QVariantList leaders = b.property(Rtf::TabLeadersProperty).toList();
        const QList<QTextOption::Tab> tabs = b.tabPositions();
        for (int i = 0; i < tabs.size(); ++i)
            parts << QString("tab=%1:%2:%3")
                         .arg(twips(tabs[i].position))
                         .arg(tabs[i].type)
                         .arg(leaders.value(i).toInt());
        if (b.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            parts << "pagebreak";
        // itemNumber counts from 0 within its own list, so one list that falls apart into two
        // shows up as a number that restarts.
        if (const QTextList* list = block.textList())
            parts << QString("list=%1:%2:%3")
                         .arg(list->format().style())
                         .arg(list->format().indent())
                         .arg(list->itemNumber(block));
        return parts.join(u' ');
    }

    void dumpFrame(QTextFrame* frame, const QString& indent, QStringList& out)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* child = it.currentFrame()) {
                auto* table = qobject_cast<QTextTable*>(child);
                // A frame that is not a table gets no line or indent of its own; its blocks are
                // listed as if they stood in the parent.
                if (!table) {
                    dumpFrame(child, indent, out);
                    continue;
                }
                const QTextTableFormat tf = table->format();
                QStringList widths;
                // Each width prints as type:value. A fixed width (type 1) of 200 pixels gives
                // 1:3000; percentages go through the same factor, so 30 percent (type 2) gives
                // 2:450.
                for (const QTextLength& w : tf.columnWidthConstraints())
                    widths << QString("%1:%2").arg(w.type()).arg(twips(w.rawValue()));
                out << indent
                        + QString("T %1x%2 border=%3 pad=%4 widths=%5")
                              .arg(table->rows())
                              .arg(table->columns())
                              .arg(tf.border())
                              .arg(twips(tf.cellPadding()))
                              .arg(widths.join(u','));
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c) {
                        out << indent + QString("  cell %1,%2").arg(r).arg(c);
                        const QTextTableCell cell = table->cellAt(r, c);
                        for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                            const QTextBlock b = ci.currentBlock();
                            // The mark is the block's own character format. An empty paragraph has
                            // no fragments, so this is the one place where its font is visible.
                            out << indent + "    P " + blockFormat(b) + " mark" + charFormat(b.charFormat());
                            for (auto f = b.begin(); !f.atEnd(); ++f)
                                out << indent + "      \"" + f.fragment().text() + "\" "
                                        + charFormat(f.fragment().charFormat());
                        }
                    }
                continue;
            }
            const QTextBlock b = it.currentBlock();
            out << indent + "P " + blockFormat(b) + " mark" + charFormat(b.charFormat());
            for (auto f = b.begin(); !f.atEnd(); ++f)
                out << indent + "  \"" + f.fragment().text() + "\" " + charFormat(f.fragment().charFormat());
        }
    }

} // namespace

QString dumpDocument(const QTextDocument& doc)
{
    QStringList out;
    dumpFrame(doc.rootFrame(), QString(), out);
    return out.join(u'\n');
}

QByteArray readFixture(const QString& name)
{
    // The macro must expand to a string literal, because it is joined with "/" at compile time. A
    // file that cannot be opened gives an empty array, the same as an empty file.
    QFile f(QStringLiteral(VORLIX_RTF_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace vorlix::test
