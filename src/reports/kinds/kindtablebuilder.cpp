/*
 * Fills one kind page with its heading, units and data memos and the legend in the foot.
 * BuildKindColumns finds the table for the form's kind and a short-lived builder works through it:
 * build first lists the lines with their bands and tops, then makes the heading lines, the units
 * line and the data row. These steps share creationOrder, memo and a counter for left docking that
 * starts again at 0 on each line. Scripts hang on the memos as chained handlers that run later,
 * while the report prints.
 */
#include "reports/kinds/kindtablebuilder.h"

#include "reportengine/report.h"
#include "reportengine/valuetext.h"
#include "reports/kinds/kindscript.h"
#include "shell/defaultfoots.h"
#include "shell/messages.h"

namespace vorlix::reports::kinds
{

using namespace report;

namespace
{

    constexpr double CaptionMm = 10;
    constexpr double LineMm = 5;

    // Prefix of the made-up memo names. memo() returns null for a name already taken, so pages
    // need different suffixes to keep theirs apart.
    QString base(const KindPageForm& f)
    {
        return f.names->suffix().toUpper();
    }

    // Procedures in the order the descriptor names them, after the column's rule.
    AfterData chain(AfterData first, AfterData second)
    {
        // Calling an empty std::function throws, so an empty side drops out, and two empty ones
        // give an empty result. Chains nest: chain(chain(a, b), c) runs a, b, c.
        if (!first)
            return second;
        if (!second)
            return first;
        return [first, second](Engine& e, MemoView& m) {
            first(e, m);
            second(e, m);
        };
    }

    ReportObject::Handler chain(ReportObject::Handler first, ReportObject::Handler second)
    {
        if (!first)
            return second;
        if (!second)
            return first;
        return [first, second](Engine& e, ReportObject& o) {
            first(e, o);
            second(e, o);
        };
    }

    class PageBuilder
    {
    public:
        PageBuilder(Report& r, const KindPageForm& f, const KindTable& p)
            : r(r)
            , f(f)
            , p(p)
        {
        }

        void build();

    private:
        struct Line {
            Band* band = nullptr;
            double top = 0; // mm in the band
        };
        MemoView* memo(Band* band, const QString& name, const QString& text, Dock dock, double mm, double topMm,
            double heightMm, const QString& style, HAlign align);
        void headingLine(int line);
        void unitsLine();
        void dataLine(Band* rows);
        void symbolScript(MemoView* m, const Column& c);
        void netText(MemoView* m, const Cell& cell);
        // Table order for left and fill, right edge inwards for the rest.
        std::vector<int> creationOrder() const;
        const Span* spanAt(int line, int column) const;
        QString styleOf(const Cell& cell, bool units) const;

        // The last heading child is the units line, hence the minus one: one line in the header
        // and two children give 1 + 2 - 1 = 2 heading lines, 0 and 1, with the units at index 2.
        int headingLines() const { return p.headerLines + int(f.headingChildren.size()) - 1; }
        // A heading line in a band of its own is as high as the table says; the others 5 mm.
        double lineMm(int line) const;

        Report& r;
        const KindPageForm& f;
        const KindTable& p;
        std::vector<Line> lines; // heading lines, then the units line
        int leftCount = 0;
        int made = 0;
    };

    // Columns 0 left, 1 fill, 2 and 3 right come out as 0, 1, 3, 2. A later right-docked memo
    // lands further left, so the last column has to be made first to stand at the edge.
    std::vector<int> PageBuilder::creationOrder() const
    {
        std::vector<int> order;
        for (int i = 0; i < int(p.columns.size()); ++i)
            if (p.columns[size_t(i)].dock != Dock::Right)
                order.push_back(i);
        for (int i = int(p.columns.size()) - 1; i >= 0; --i)
            if (p.columns[size_t(i)].dock == Dock::Right)
                order.push_back(i);
        return order;
    }

    // The first match wins. Callers then go over the spans again for others with the same range.
    const Span* PageBuilder::spanAt(int line, int column) const
    {
        for (const Span& s : p.spans)
            if (s.line == line && column >= s.first && column < s.first + s.count)
                return &s;
        return nullptr;
    }

    QString PageBuilder::styleOf(const Cell&, bool units) const
    {
        // Symbol texts are stored with their Greek letters, so they take the
        // plain styles: a Symbol face would turn the markup's letters Greek too.
        return units ? QStringLiteral("TableUnits") : QStringLiteral("TableHeader");
    }

    MemoView* PageBuilder::memo(Band* band, const QString& name, const QString& text, Dock dock, double w,
        double topMm, double heightMm, const QString& style, HAlign align)
    {
        MemoView* m = r.addMemo(band, name);
        if (!m)
            return nullptr; // the template already holds the name
        // The table's shipped titles in the language the template is built in;
        // a yes/no column's units as the grid heads it.
        m->text = text == QLatin1String("[Tak/Nie]")
            ? QLatin1Char('[') + LoadStringOrDefault(25150, QStringLiteral("Tak/Nie")) + QLatin1Char(']')
            : LoadStrOfText(text);
        m->allowHtmlTags = true;
        // Headings and units are plain texts: "[A]" is a unit, not an expression.
        m->allowExpressions = false;
        m->hAlign = align;
        m->vAlign = VAlign::Center;
        r.applyStyle(*m, style);
        // The counter moves only for left-docked memos, giving lefts of 0, 0.01, 0.02;
        // right-docked ones share the band's width as their left and rely on the order they are
        // made in.
        m->align = dock == Dock::Left ? Align::Left : dock == Dock::Right ? Align::Right : Align::Width;
        // Equal lefts dock the later one further left; a step per view keeps the order.
        m->left = dock == Dock::Right ? band->width : dock == Dock::Fill ? mm(100) : 0.01 * leftCount++;
        m->top = mm(topMm);
        m->width = mm(w);
        m->height = mm(heightMm);
        ++made;
        return m;
    }

    // A column that never prints takes no room either: the circuit column has it.
    void collapseNeverShown(MemoView* m, const Column& c)
    {
        // Call it after memo(), which sets the width from the table and would undo this.
        if (m && c.hidden)
            m->width = 0;
    }

    // Assigns the handler instead of chaining it, so it must run before netText, which adds to
    // whatever is there; the other way round the network text would be lost.
    void PageBuilder::symbolScript(MemoView* m, const Column& c)
    {
        if (m && c.scripts.contains(QStringLiteral("SymbolMemoOnBeforePrint")))
            m->onBeforePrint = BeforePrintProcedure(QStringLiteral("SymbolMemoOnBeforePrint"));
    }

    // Both texts are looked up while the page is built and copied into the handler. It writes one
    // or the other at each print, so a memo that showed the network text can go back to its own.
    // Net 0 means there is no second text.
    void PageBuilder::netText(MemoView* m, const Cell& cell)
    {
        if (!m || cell.net == 0)
            return;
        const int net = cell.net;
        const QString other = LoadStrOfText(cell.text);
        const QString on = LoadStrOfText(cell.netText);
        m->onBeforePrint = chain(m->onBeforePrint, [net, other, on](Engine& e, ReportObject& o) {
            static_cast<MemoView&>(o).text = report::valueToNumber(HeaderField(e, QStringLiteral("net_id"))) == net ? on : other;
        });
    }

    double PageBuilder::lineMm(int line) const
    {
        return line >= p.headerLines && size_t(line) < p.lineMm.size() ? p.lineMm[size_t(line)] : LineMm;
    }

    void PageBuilder::headingLine(int line)
    {
        const Line& at = lines[size_t(line)];
        const int last = headingLines() - 1;
        leftCount = 0;
        const std::vector<int> order = creationOrder();
        for (size_t k = 0; k < order.size(); ++k) {
            const int i = order[k];
            const Column& c = p.columns[size_t(i)];
            const QString n = QStringLiteral("%1Line%2Memo%3").arg(base(f)).arg(line).arg(i);
            // A span wins over the headings of the columns it covers. Those columns should dock
            // alike, as each one's own docking decides whether it makes the span: for 3 to 5
            // docked right, column 5 does; docked left, column 3.
            if (const Span* s = spanAt(line, i)) {
                // Made once, at its right-most column for right docking, else at its first.
                const bool here = c.dock == Dock::Right ? i == s->first + s->count - 1 : i == s->first;
                if (!here)
                    continue;
                for (const Span& each : p.spans) {
                    if (each.line != line || each.first != s->first || each.count != s->count)
                        continue;
                    // A width of 0 in the table means the sum: columns of 10, 12 and 8 mm give 30.
                    double w = each.mm;
                    if (w == 0)
                        for (int j = each.first; j < each.first + each.count; ++j)
                            w += p.columns[size_t(j)].mm;
                    const QString name = each.name.isEmpty()
                        ? QStringLiteral("%1Span%2Memo%3").arg(base(f)).arg(line).arg(&each - p.spans.data())
                        : each.name;
                    if (MemoView* m = memo(at.band, name, each.text, c.dock, w, at.top, lineMm(line),
                            line == last + 1 ? styleOf(Cell { {}, {}, each.flags, 0, {} }, true)
                                             : QStringLiteral("TableHeader"),
                            HAlign::Center))
                        m->visible = !(each.flags & Hidden);
                }
                continue;
            }
            const Cell& h = c.heading;
            if (h.flags & NoMemo)
                continue;
            const int home = (h.flags & (TopLine | TwoLines)) ? 0 : last;
            if ((h.flags & TwoLines) && line == 1)
                continue;
            if (h.flags & Shared && line == home)
                continue; // under the heading of the column before
            double w = c.mm;
            // SpansTwo pairs with Shared on the next column, which then makes no memo on this
            // line. A last column has no neighbour and keeps its own width.
            if ((h.flags & SpansTwo) && line == home && size_t(i + 1) < p.columns.size())
                w += p.columns[size_t(i + 1)].mm;
            const bool named = line == home;
            const double height = (h.flags & TwoLines) ? 2 * LineMm : lineMm(line);
            MemoView* m = memo(at.band, named && !h.name.isEmpty() ? h.name : n, named ? h.text : QString(), c.dock,
                w, at.top, height, named ? styleOf(h, false) : QStringLiteral("TableHeader"), HAlign::Center);
            if (!m)
                continue;
            if (named && (h.flags & Turned)) {
                // Read upwards from the line's foot, across the narrow column's width.
                m->rotation = 90;
                m->hAlign = (h.flags & TurnedCentred) ? HAlign::Center : HAlign::Left;
                m->vAlign = (h.flags & TurnedTop) ? VAlign::Top : VAlign::Center;
            }
            // Applies to the empty memos too, so a hidden column starts out hidden on all its
            // heading lines.
            m->visible = !(h.flags & Hidden);
            collapseNeverShown(m, c);
            symbolScript(m, c);
            if (named)
                netText(m, h);
        }
    }

    void PageBuilder::unitsLine()
    {
        const int line = headingLines();
        // The units line is the last entry, so build must have filled the list first.
        const Line& at = lines.back();
        leftCount = 0;
        for (int i : creationOrder()) {
            const Column& c = p.columns[size_t(i)];
            if (const Span* s = spanAt(line, i)) {
                const bool here = c.dock == Dock::Right ? i == s->first + s->count - 1 : i == s->first;
                if (here)
                    for (const Span& each : p.spans) {
                        if (each.line != line || each.first != s->first || each.count != s->count)
                            continue;
                        // Name and width come straight from the span: no name is made up here and
                        // 0 mm is not replaced by the columns' sum, so a span on this line has to
                        // bring both.
                        if (MemoView* m = memo(at.band, each.name, each.text, c.dock, each.mm, at.top, LineMm,
                                styleOf(Cell { {}, {}, each.flags, 0, {} }, true), HAlign::Center))
                            m->visible = !(each.flags & Hidden);
                    }
                // A span does not replace the column's own units on this line: both are made, the
                // span first, unless the cell is marked NoMemo.
                if (c.units.flags & NoMemo)
                    continue;
            }
            const Cell& u = c.units;
            if (u.flags & (NoMemo | Shared))
                continue;
            double w = c.mm;
            if ((u.flags & SpansTwo) && size_t(i + 1) < p.columns.size())
                w += p.columns[size_t(i + 1)].mm;
            const QString n = u.name.isEmpty() ? QStringLiteral("%1UnitsMemo%2").arg(base(f)).arg(i) : u.name;
            MemoView* m = memo(at.band, n, u.text, c.dock, w, at.top, LineMm, styleOf(u, true), HAlign::Center);
            if (!m)
                continue;
            m->visible = !(u.flags & Hidden);
            collapseNeverShown(m, c);
            symbolScript(m, c);
            netText(m, u);
        }
    }

    void PageBuilder::dataLine(Band* rows)
    {
        leftCount = 0;
        const QString dataset = QLatin1String(f.names->dataset);
        for (int i : creationOrder()) {
            const Column& c = p.columns[size_t(i)];
            const QString n = c.name.isEmpty() ? QStringLiteral("%1DataMemo%2").arg(base(f)).arg(i) : c.name;
            // Rules that dress the field's own text keep it; the others make theirs.
            const bool ownText = c.rule.isEmpty() || c.rule == QLatin1String("BoldOnGroup")
                || c.rule == QLatin1String("OswCircuit") || c.rule == QLatin1String("NoStyle");
            // An expression worked out for the row: dataset D and field F give [D."F"]. Without a
            // field, or with a rule that makes its own text, the memo starts empty.
            const QString text
                = c.field.isEmpty() || !ownText ? QString() : QStringLiteral("[%1.\"%2\"]").arg(dataset, c.field);
            MemoView* m = memo(rows, n, text, c.dock, c.mm, 0, LineMm, QStringLiteral("TableData"), c.align);
            if (!m)
                continue;
            // Undoes what memo() set for headings: the bracketed text must be evaluated here, and
            // it starts at the top because the memo may be higher than its text.
            m->allowExpressions = true;
            m->vAlign = VAlign::Top;
            m->dataSet = dataset;
            m->hideZeros = c.zeroBlank;
            m->stretchMode = p.fixedRows ? StretchMode::None : StretchMode::MaxHeight;
            m->visible = !c.hidden;
            collapseNeverShown(m, c);
            // Must follow memo(), which applies the TableData style first.
            if (c.rule == QLatin1String("NoStyle")) {
                m->style.clear();
                m->font = QFont(QStringLiteral("Arial"));
                m->font.setPointSizeF(6);
            }
            AfterData after = RuleProcedure(p, i);
            // A script name may stand for an after-data or a before-print procedure, so both
            // lookups are tried, and chain drops the empty one. Rule R with after-data scripts A
            // and B runs R, A, B.
            for (const QString& s : c.scripts) {
                after = chain(after, AfterDataProcedure(s));
                m->onBeforePrint = chain(m->onBeforePrint, BeforePrintProcedure(s));
            }
            m->onAfterData = after;
        }
    }

    void PageBuilder::build()
    {
        // Without a header, a heading child and a rows band the page stays as it is. The foot is
        // optional and tested on its own below.
        if (!f.header || f.headingChildren.empty() || !f.rows)
            return;
        f.header->height = mm(CaptionMm + LineMm * p.headerLines);
        for (int i = 0; i < p.headerLines; ++i)
            lines.push_back({ f.header, CaptionMm + LineMm * i });
        for (Band* child : f.headingChildren) {
            // Taken before the push, so it is this child's own index. The last child gets
            // headingLines(), the units line, and keeps the height it came with.
            const int line = int(lines.size());
            if (line < headingLines())
                child->height = mm(lineMm(line));
            lines.push_back({ child, 0 });
        }
        if (p.fixedRows) {
            f.rows->stretched = false;
            f.rows->keepHeader = false;
        }
        if (f.footerRich) {
            const QByteArray rtf = p.defaultFoot.isEmpty() ? QByteArray() : DefaultTableFoot(p.defaultFoot);
            if (!rtf.isEmpty())
                f.footerRich->loadRtf(rtf);
            else
                f.footerRich->document()->setHtml(LegendHtml(p));
        }
        for (int line = 0; line < headingLines(); ++line)
            headingLine(line);
        // A one-line heading grows with a name that wraps in its column
        // ("Temperatura oleju"), its neighbours' frames with it.
        if (headingLines() == 1) {
            f.header->stretched = true;
            // Runs after the heading lines because it goes over memos already in the band. The
            // test on top leaves out memos in the caption's 10 mm, with a little room for
            // rounding; turned names keep their height.
            for (const auto& v : f.header->views)
                if (auto* m = dynamic_cast<MemoView*>(v.get());
                    m && m->top >= mm(CaptionMm) - 0.01 && m->rotation == 0)
                    m->stretchMode = StretchMode::MaxHeight;
        }
        unitsLine();
        dataLine(f.rows);
    }

} // namespace

QString LegendHtml(const KindTable& page)
{
    const KindTable* p = &page;
    // A table with neither legend nor default foot borrows by legendOf, and the lender may borrow
    // in turn. Three steps at most, so tables that point at each other cannot loop forever; an
    // unknown kind ends in an empty result.
    for (int guard = 0; p && p->legend.isEmpty() && p->defaultFoot.isEmpty() && p->legendOf && guard < 3; ++guard)
        p = KindTableOf(p->legendOf);
    if (!p)
        return {};
    QString text = LoadStrOfText(p->legend);
    if (text.isEmpty() && !p->defaultFoot.isEmpty())
        return {};
    const QString word = LoadStrOfText("Oznaczenia");
    // Compared after translation, so the bold applies only where the translated legend opens with
    // the translated word. The flag comes from the page asked for, not from the table that lent
    // the legend.
    if (page.legendBold && text.startsWith(word))
        text = QStringLiteral("<b>") + word + QStringLiteral("</b>") + text.mid(word.size());
    // The text goes in unescaped, because legends carry markup of their own.
    return QStringLiteral("<p style=\"font-family:Arial; font-size:7pt\">") + text + QStringLiteral("</p>");
}

// The builder keeps references to the report, form and table, which all outlast this call. A form
// without names, or a kind without a table, leaves the page untouched.
void BuildKindColumns(Report& r, const KindPageForm& form)
{
    if (!form.names)
        return;
    if (const KindTable* t = KindTableOf(form.names->kind))
        PageBuilder(r, form, *t).build();
}

} // namespace vorlix::reports::kinds
