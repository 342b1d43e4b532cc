/*
 * Writes a report as plain text, one line for each page, band, view or drawn item. dumpLayout()
 * shows the template after the engine has prepared it, with views where docking puts them;
 * dumpPages() shows the finished pages and only reads them. Both build their lines from the small
 * helpers here, which round lengths to hundredths of a centimetre and escape line breaks in shown
 * texts. The name tables are indexed by enum values, so their order has to follow the enums'.
 */
#include "reportengine/layoutdump.h"

#include "reportengine/engine.h"

#include <QFileInfo>

namespace vorlix::report
{

namespace
{

    // Takes report units and gives centimetres with two decimals. What would round to nothing is
    // set to a plain zero first, or -0.003 would print as "-0.00" and differ from "0.00" without a
    // visible difference in place.
    QString cm2(double units)
    {
        const double v = units / fr1cm;
        return QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2);
    }

    QString quoted(QString text)
    {
        // Backslashes go first: done later, this would double the ones the other replacements put
        // in. A backslash and an n typed in the text thus come out as \\n, a real line break as
        // \n.
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // Qt's own paragraph and line separators are written like a newline, so the dump does not
        // tell the three apart.
        text.replace(QChar::ParagraphSeparator, QLatin1String("\\n"));
        text.replace(QChar::LineSeparator, QLatin1String("\\n"));
        text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }

    QString rect(const QRectF& r)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(cm2(r.left()), cm2(r.top()), cm2(r.width()), cm2(r.height()));
    }

    // A new band type needs its name here at the same place as in the enum, or the lookup gives a
    // wrong name or runs past the end.
    const char* bandTypeName(BandType t)
    {
        static const char* const names[]
            = { "ReportTitle", "ReportSummary", "PageHeader", "PageFooter", "Header", "Footer", "MasterData",
                  "DetailData", "SubdetailData", "GroupHeader", "GroupFooter", "Child" };
        return names[int(t)];
    }

    // Lists just what is set, in a fixed order, joined by commas: a stretched band that may split
    // and reads Orders gives "stretched,split,dataset=Orders". With nothing set the result is
    // empty, which dumpLayout() relies on to leave out the space before it.
    QString bandFlags(const Band& b)
    {
        QStringList f;
        auto add = [&](bool on, const char* name) {
            if (on)
                f << QLatin1String(name);
        };
        add(!b.visible, "hidden");
        add(b.stretched, "stretched");
        add(b.allowSplit, "split");
        add(b.keepTogether, "keepTogether");
        add(b.keepChild, "keepChild");
        add(b.keepHeader, "keepHeader");
        add(b.keepFooter, "keepFooter");
        add(b.startNewPage, "newPage");
        add(b.printChildIfInvisible, "childIfHidden");
        add(b.printIfEmpty, "ifEmpty");
        add(b.reprintOnNewPage, "reprint");
        if (!b.dataSetName.isEmpty())
            f << QStringLiteral("dataset=") + b.dataSetName;
        if (!b.condition.isEmpty())
            f << QStringLiteral("condition=") + b.condition;
        if (b.child)
            f << QStringLiteral("child=") + b.child->name();
        if (b.columns > 1)
            f << QStringLiteral("columns=%1").arg(b.columns);
        return f.join(QLatin1Char(','));
    }

    // The alignment is written for any view, so the result is not empty; the rest appears only
    // where it applies. Flags such as noexpr and nowrap stand for a property that is switched off.
    QString viewFlags(const View& v)
    {
        static const char* const aligns[]
            = { "none", "left", "right", "center", "width", "bottom", "client", "hidden" };
        static const char* const stretches[] = { "", "actual", "max" };
        QStringList f;
        f << QStringLiteral("align=") + QLatin1String(aligns[int(v.align)]);
        if (!v.visible)
            f << QStringLiteral("hidden");
        if (v.stretchMode != StretchMode::None)
            f << QStringLiteral("stretch=") + QLatin1String(stretches[int(v.stretchMode)]);
        if (v.frame.any()) {
            // Four fixed places, a dash for a side without a line: left and right alone give
            // "L-R-".
            QString sides;
            sides += v.frame.left ? QLatin1Char('L') : QLatin1Char('-');
            sides += v.frame.top ? QLatin1Char('T') : QLatin1Char('-');
            sides += v.frame.right ? QLatin1Char('R') : QLatin1Char('-');
            sides += v.frame.bottom ? QLatin1Char('B') : QLatin1Char('-');
            f << QStringLiteral("frame=") + sides;
        }
        if (v.fill.isValid())
            f << QStringLiteral("fill=") + v.fill.name();
        if (auto* m = dynamic_cast<const MemoView*>(&v)) {
            // A bold 10 point Arial reads "font=Arial/10/b". A font sized in pixels has no point
            // size, and Qt gives -1 for it.
            f << QStringLiteral("font=%1/%2%3%4")
                     .arg(m->font.family())
                     .arg(m->font.pointSizeF())
                     .arg(m->font.bold() ? QStringLiteral("/b") : QString())
                     .arg(m->font.italic() ? QStringLiteral("/i") : QString());
            if (m->textColor != Qt::black)
                f << QStringLiteral("color=") + m->textColor.name();
            if (!m->allowExpressions)
                f << QStringLiteral("noexpr");
            if (m->allowHtmlTags)
                f << QStringLiteral("html");
            if (m->hideZeros)
                f << QStringLiteral("hideZeros");
            if (!m->wordWrap)
                f << QStringLiteral("nowrap");
            if (m->rotation)
                f << QStringLiteral("rot=%1").arg(m->rotation);
        }
        if (auto* r = dynamic_cast<const RichView*>(&v)) {
            if (!r->allowExpressions)
                f << QStringLiteral("noexpr");
            if (r->userText)
                f << QStringLiteral("userText");
        }
        // One of the two is enough, so a side of the dot may be empty: a field Name without a
        // dataset gives "field=.Name".
        if (!v.dataSet.isEmpty() || !v.dataField.isEmpty())
            f << QStringLiteral("field=%1.%2").arg(v.dataSet, v.dataField);
        return f.join(QLatin1Char(','));
    }

    // What the view holds, in a form that fits on its line. The casts are unchecked and rest on
    // type() naming the view's real class; kinds without content of their own give an empty
    // string.
    QString viewText(const View& v)
    {
        switch (v.type()) {
        case ReportObject::Type::Memo:
            return quoted(static_cast<const MemoView&>(v).text);
        case ReportObject::Type::Rich:
            return quoted(static_cast<const RichView&>(v).document()->toPlainText());
        case ReportObject::Type::Subreport:
            return QStringLiteral("page=") + static_cast<const SubreportView&>(v).pageName;
        case ReportObject::Type::Document:
            // The directory is left out, so the dump does not depend on where the document lies.
            return QStringLiteral("file=")
                + QFileInfo(static_cast<const DocumentView&>(v).fileName).fileName();
        case ReportObject::Type::Picture: {
            // A picture is told by its pixel size alone; a null image gives "image=0x0".
            const QImage& img = static_cast<const PictureView&>(v).image;
            return QStringLiteral("image=%1x%2").arg(img.width()).arg(img.height());
        }
        default:
            return {};
        }
    }

    const char* kindName(ReportObject::Type t)
    {
        static const char* const names[]
            = { "page", "band", "memo", "rich", "picture", "line", "subreport", "document" };
        return names[int(t)];
    }

} // namespace

// Takes the engine by non-const reference because the template is prepared first, and the pages
// are read only after that. Paper size and margins are printed as they stand, in millimetres,
// while bands and views go through cm2().
QString dumpLayout(Engine& engine)
{
    engine.prepareTemplate();
    static const char* const halign[] = { "left", "right", "center", "block" };
    QString out;
    for (const auto& page : engine.report().pages()) {
        out += QStringLiteral("page %1 %2x%3 mm margins %4 %5 %6 %7%8%9\n")
                   .arg(page->name())
                   .arg(page->paperWidth)
                   .arg(page->paperHeight)
                   .arg(page->leftMargin)
                   .arg(page->topMargin)
                   .arg(page->rightMargin)
                   .arg(page->bottomMargin)
                   .arg(page->visible ? QString() : QStringLiteral(" hidden"))
                   .arg(page->printOnPreviousPage ? QStringLiteral(" onPrevious") : QString());
        for (const auto& band : page->bands) {
            const QString flags = bandFlags(*band);
            out += QStringLiteral("  band %1 %2 h=%3%4\n")
                       .arg(band->name(), QLatin1String(bandTypeName(band->bandType)), cm2(band->height),
                           flags.isEmpty() ? QString() : QLatin1Char(' ') + flags);
            // Docking is worked out for the width left to the band, the printable width less its
            // left offset. The rectangles are matched to the views by index, so both lists must
            // keep the same order.
            const std::vector<QRectF> rects = Engine::dockedRects(*band, page->printWidth() - band->left);
            for (size_t i = 0; i < band->views.size(); ++i) {
                const View& v = *band->views[i];
                const auto* memo = dynamic_cast<const MemoView*>(&v);
                // The strings go in through one arg() call, which fills the places in a single
                // pass: a "%1" inside a memo's text is printed as it is and not taken for a place
                // to fill.
                out += QStringLiteral("    %1 %2 %3 style=%4 halign=%5 %6 %7\n")
                           .arg(v.name(), QLatin1String(kindName(v.type())), rect(rects[i]),
                               v.style.isEmpty() ? QStringLiteral("-") : v.style,
                               memo ? QLatin1String(halign[int(memo->hAlign)]) : QLatin1String("-"),
                               viewFlags(v), viewText(v));
            }
        }
    }
    return out;
}

// Pages are numbered from 1 and, unlike in dumpLayout(), their size is in centimetres. Items keep
// the order they have on the page, so a change of order shows as well as a change of place.
QString dumpPages(const PreparedReport& report)
{
    static const char* const kinds[] = { "text", "rich", "picture", "line", "fill" };
    QString out;
    for (size_t p = 0; p < report.pages.size(); ++p) {
        const PreparedPage& page = report.pages[p];
        out += QStringLiteral("page %1 %2x%3\n")
                   .arg(p + 1)
                   .arg(cm2(page.size.width()), cm2(page.size.height()));
        for (const DisplayItem& d : page.items) {
            // Stays empty for lines and fills, whose row then ends after the rectangle.
            QString what;
            if (d.kind == DisplayItem::Kind::Picture)
                what = QStringLiteral("image=%1x%2").arg(d.image.width()).arg(d.image.height());
            else if (d.kind == DisplayItem::Kind::Text || d.kind == DisplayItem::Kind::Rich)
                what = quoted(d.text);
            out += QStringLiteral("  %1 %2 %3 %4\n")
                       .arg(QLatin1String(kinds[int(d.kind)]), d.name, rect(d.rect), what);
        }
    }
    return out;
}

} // namespace vorlix::report
