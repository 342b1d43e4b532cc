/*
 * Builds a report template in code and leaves its data to the caller, who binds datasets named
 * "rows", "users" and "Protokół" before an engine runs it. The table bands are made twice, for the
 * kinds A and B, under names that start with the kind. While the report runs, the group header's
 * event evaluates the row's kind, finds the bands by those names and hangs them under the fixed
 * group, data and footer bands. The names are thus part of the logic, and a group value without
 * bands of its own has nothing to hang. An outline marker is shared by the group event and the
 * start event.
 */
#include "samplereport.h"

#include <QTextCursor>

namespace vorlix::report::sample
{

namespace
{

    // The band must have its height already, because the cell copies it. For Align::Width the
    // given width is only a start: the 1 cm description cell ends up 14 cm wide, which is the 19
    // cm between the margins less 1 cm on the left and twice 2 cm on the right.
    MemoView* cell(Report& r, Band* b, const QString& name, Align align, double widthCm, const QString& text)
    {
        MemoView* m = r.addMemo(b, name);
        m->align = align;
        m->width = cm(widthCm);
        m->left = align == Align::Width ? cm(2.5) : 0; // orders the fill after the left columns
        m->height = b->height;
        m->text = text;
        m->hAlign = HAlign::Center;
        m->stretchMode = StretchMode::MaxHeight;
        m->allowHtmlTags = true;
        m->hideZeros = true;
        // Applied after the layout settings and before the memo is returned, so what a caller sets
        // on the result, such as another font family, stays in force over the style.
        r.applyStyle(*m, QStringLiteral("TableData"));
        return m;
    }

    Band* band(Report& r, ReportPage* p, BandType t, const QString& name, double heightCm)
    {
        Band* b = r.addBand(p, t, name);
        b->height = cm(heightCm);
        return b;
    }

    // Header, units and data bands of one table kind, hung under the group at run time.
    void tableBands(Report& r, ReportPage* p, const QString& k, const QString& valueTitle)
    {
        // The suffixes Header and Data are looked up again by the group's event, so a change here
        // needs the same change there.
        Band* header = band(r, p, BandType::Child, k + QStringLiteral("Header"), 0.5);
        Band* units = band(r, p, BandType::Child, k + QStringLiteral("Units"), 0.5);
        Band* data = band(r, p, BandType::Child, k + QStringLiteral("Data"), 0.5);
        // Only the units are tied to their header here. The data band stays loose until the event
        // chooses it for the current group.
        header->child = units;
        header->keepChild = true;
        data->stretched = true;
        cell(r, header, k + QStringLiteral("_Lp_Header"), Align::Left, 1, QStringLiteral("lp."));
        cell(r, header, k + QStringLiteral("_Circuit_Header"), Align::Width, 1, QStringLiteral("Opis"));
        cell(r, header, k + QStringLiteral("_Result_Header"), Align::Right, 2, QStringLiteral("Ocena"));
        cell(r, header, k + QStringLiteral("_Value_Header"), Align::Right, 2, valueTitle);
        // Empty cells with the widths of the header above keep the columns in line.
        cell(r, units, k + QStringLiteral("_Lp_Units"), Align::Left, 1, {});
        cell(r, units, k + QStringLiteral("_Circuit_Units"), Align::Width, 1, {});
        cell(r, units, k + QStringLiteral("_Result_Units"), Align::Right, 2, {});
        MemoView* unit
            = cell(r, units, k + QStringLiteral("_Value_Units"), Align::Right, 2, QStringLiteral("[MW]"));
        // The square brackets are meant as text here; with expressions allowed they would mark
        // something to evaluate.
        unit->allowExpressions = false;
        // In the Symbol face the letter W is drawn as an ohm sign, so "[MW]" reads as [MΩ].
        unit->font.setFamily(QStringLiteral("Symbol"));
        cell(r, data, k + QStringLiteral("_Lp_Data"), Align::Left, 1, QStringLiteral("[rows.\"lp\"]"));
        cell(r, data, k + QStringLiteral("_Circuit_Data"), Align::Width, 1,
            QStringLiteral("[rows.\"circuit\"]"))
            ->hAlign
            = HAlign::Left;
        MemoView* result = cell(r, data, k + QStringLiteral("_Result_Data"), Align::Right, 2,
            QStringLiteral("[rows.\"result\"]"));
        // Runs once the memo's expression has been replaced by the row's value, so the comparison
        // sees "negatywna" and not the expression. Every result turns bold, only that one red.
        result->onAfterData = [](Engine&, MemoView& m) {
            m.font.setBold(true);
            if (m.text == QLatin1String("negatywna"))
                m.textColor = Qt::red;
        };
        cell(r, data, k + QStringLiteral("_Value_Data"), Align::Right, 2, QStringLiteral("[rows.\"value\"]"));
    }

} // namespace

// The caller owns the report. It keeps the state its events need by itself, so nothing else has to
// outlive this function.
std::unique_ptr<Report> sampleTemplate()
{
    auto r = std::make_unique<Report>();
    r->title = QStringLiteral("Protokół testowy");
    r->creator = QStringLiteral("VORLIX+");
    QFont table(QStringLiteral("Arial"));
    table.setPointSizeF(7);
    // Must come before tableBands(), whose cells apply this style by name.
    r->setStyle({ QStringLiteral("TableData"), table, Qt::black, Frame::all(), {} });

    ReportPage* page = r->addPage(QStringLiteral("MainPage"));
    Band* header = band(*r, page, BandType::PageHeader, QStringLiteral("PageHeader"), 1);
    MemoView* logo = r->addMemo(header, QStringLiteral("UserLogoMemo"));
    logo->align = Align::Width;
    logo->height = cm(1);
    logo->hAlign = HAlign::Right;
    logo->text = QStringLiteral("Zakład Testowy Sp. z o.o.");
    logo->frame.bottom = true;
    Band* footer = band(*r, page, BandType::PageFooter, QStringLiteral("PageFooter"), 1);
    MemoView* number = r->addMemo(footer, QStringLiteral("PageNumberMemo"));
    number->align = Align::Right;
    number->width = cm(4.5);
    number->height = cm(1);
    number->hAlign = HAlign::Right;
    number->vAlign = VAlign::Bottom;
    // The total is settled only when all pages are laid out; on the first of three pages the line
    // reads "Strona 1/3".
    number->text = QStringLiteral("Strona [Page#]/[TotalPages#]");

    Band* title = band(*r, page, BandType::ReportTitle, QStringLiteral("ReportTitle"), 3);
    MemoView* t = r->addMemo(title, QStringLiteral("TitleMemo"));
    t->align = Align::Width;
    t->height = cm(1);
    t->hAlign = HAlign::Center;
    // "Numer" is an alias the dataset gives its field, so this name and the alias have to agree.
    t->text = QStringLiteral("Protokół nr [<Protokół.\"Numer\">]");
    t->font.setPointSizeF(14);
    RichView* toc = r->addRich(title, QStringLiteral("TOCRich"));
    toc->top = cm(1);
    toc->width = cm(15);
    toc->height = cm(0.5);
    toc->stretchMode = StretchMode::ActualHeight;
    toc->document()->setPlainText(QStringLiteral("Spis treści"));
    MemoView* rotated = r->addMemo(title, QStringLiteral("RotatedMemo"));
    // Takes 1 cm off the right of the band, which leaves 18 of the 19 cm to the title memo that
    // fills the rest.
    rotated->align = Align::Right;
    rotated->width = cm(1);
    rotated->height = cm(3);
    rotated->rotation = 90;
    rotated->text = QStringLiteral("Pionowo");

    Band* group = band(*r, page, BandType::GroupHeader, QStringLiteral("GroupHeaderTable"), 0.6);
    // A group lasts as long as this value stays the same, so the rows must arrive sorted by it:
    // thirty of A and fifteen of B make two groups.
    group->condition = QStringLiteral("rows.\"grp\"");
    group->keepChild = true;
    group->reprintOnNewPage = true;
    MemoView* gt = r->addMemo(group, QStringLiteral("GroupTitle"));
    gt->align = Align::Width;
    gt->height = cm(0.6);
    gt->text = QStringLiteral("Grupa [rows.\"grp\"]");
    gt->font.setBold(true);
    // Has no height of its own; it is a fixed place in the band order from which the header of the
    // current kind hangs. The data band below, also without height, does the same for the rows.
    Band* groupChild = band(*r, page, BandType::Child, QStringLiteral("GroupHeaderChild"), 0);
    group->child = groupChild;
    Band* data = band(*r, page, BandType::MasterData, QStringLiteral("TableData"), 0);
    data->dataSetName = QStringLiteral("rows");
    Band* groupFooter = band(*r, page, BandType::GroupFooter, QStringLiteral("GroupFooterTable"), 0.1);
    Band* users = band(*r, page, BandType::MasterData, QStringLiteral("UsersData"), 2);
    users->dataSetName = QStringLiteral("users");
    // Two columns of 7 cm and a gap of 1 cm take 15 of the 19 cm. Four users fill two rows.
    users->columns = 2;
    users->columnWidth = cm(7);
    users->columnGap = cm(1);
    MemoView* user = r->addMemo(users, QStringLiteral("UserMemo"));
    user->width = cm(7);
    user->height = cm(2);
    user->text = QStringLiteral("<b>[users.\"name\"]</b>\n.......\npodpis");
    user->allowHtmlTags = true;
    Band* notes = band(*r, page, BandType::ReportSummary, QStringLiteral("NotesBand"), 0.5);
    notes->stretched = true;
    notes->allowSplit = true;
    RichView* rich = r->addRich(notes, QStringLiteral("NotesRich"));
    rich->align = Align::Width;
    rich->height = cm(0.5);
    rich->stretchMode = StretchMode::ActualHeight;
    QTextCursor c(rich->document());
    // The line break goes before each note but the first, so the text neither starts nor ends with
    // an empty paragraph.
    for (int i = 1; i <= 100; ++i)
        c.insertText(QStringLiteral("%1Uwaga nr %2: sprawdzić połączenia.")
                         .arg(i > 1 ? QStringLiteral("\n") : QString())
                         .arg(i));
    // The anchor is set in the pass before the final one, so its page number is there for the
    // contents line, which is printed ahead of the notes.
    notes->onBeforePrint = [](Engine& e, ReportObject&) {
        if (!e.finalPass())
            e.addAnchor(QStringLiteral("Uwagi"));
        e.addOutline(QStringLiteral("Uwagi"));
    };

    tableBands(*r, page, QStringLiteral("A"), QStringLiteral("Z<sub>s</sub>"));
    tableBands(*r, page, QStringLiteral("B"), QStringLiteral("R<sub>iso</sub> m<sup>2</sup>"));
    Band* aFooter = band(*r, page, BandType::Child, QStringLiteral("AFooter"), 0.5);
    r->addMemo(aFooter, QStringLiteral("AFooterMemo"))->text = QStringLiteral("Koniec grupy A");
    Band* bFooter = band(*r, page, BandType::Child, QStringLiteral("BFooter"), 0.5);
    r->addMemo(bFooter, QStringLiteral("BFooterMemo"))->text = QStringLiteral("Koniec grupy B");
    // Each footer band holds just the memo added above, so front() is that memo.
    for (Band* b : { aFooter, bFooter })
        b->views.front()->width = cm(5), b->views.front()->height = cm(0.5);

    // The group's bands follow the group's kind, as the printout's script does.
    auto lastOutline = std::make_shared<QString>();
    // Runs before the group's bands are printed, which is what lets it still change what hangs
    // under them. For a row of kind "A" it finds AHeader, AData and AFooter.
    group->onBeforePrint = [lastOutline](Engine& e, ReportObject&) {
        const QString k = e.evaluate(QStringLiteral("<rows.\"grp\">")).toString();
        Report& rep = e.report();
        rep.find<Band>(QStringLiteral("GroupHeaderChild"))->child
            = rep.find<Band>(k + QStringLiteral("Header"));
        rep.find<Band>(QStringLiteral("TableData"))->child = rep.find<Band>(k + QStringLiteral("Data"));
        rep.find<Band>(QStringLiteral("GroupFooterTable"))->child
            = rep.find<Band>(k + QStringLiteral("Footer"));
        // A header repeated on a new page runs this again; the outline keeps one entry.
        if (*lastOutline != k) {
            // Moves back up after adding the entry, so the next group stands beside this one in
            // the outline and not beneath it.
            e.addOutline(QStringLiteral("Grupa ") + k);
            e.outlineUp();
            *lastOutline = k;
        }
    };
    r->events.startReport = [lastOutline](Engine& e) {
        // The marker outlives a run. Without this, a run whose first group is the one the previous
        // run ended with would get no entry for it.
        lastOutline->clear();
        QTextCursor toc(e.report().find<RichView>(QStringLiteral("TOCRich"))->document());
        toc.movePosition(QTextCursor::End);
        toc.insertText(QStringLiteral("\nUwagi\t[Engine.GetAnchorPage(\"Uwagi\")]"));
    };
    // The footer band is reached only by its name inside the event.
    Q_UNUSED(groupFooter);
    return r;
}

} // namespace vorlix::report::sample
