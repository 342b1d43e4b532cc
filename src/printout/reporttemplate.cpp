/*
 * Builds the protocol report's template in code: styles, named variables and six pages of bands
 * whose views print through dataset fields and bracketed expressions. BuildReportTemplate creates
 * the Report and runs one function per page in order, all of them working on that report through a
 * shared Builder. No data is read here: datasets are referred to by name only, and the script's
 * hooks are hung on the objects by name too, so a renamed band, memo or variable must be renamed
 * wherever it is looked up. The measurement page gets its table bands from SectionTable rather
 * than from code for each table. ReportTemplateCopy keeps one finished template per language and
 * hands out clones of it.
 */
#include "printout/reporttemplate.h"

#include "printout/sectiondescriptor.h"
#include "printout/templatebuilder.h"
#include "shell/messages.h"

#include <array>

namespace vorlix::printout
{

using namespace report;

namespace
{

    // Adds the pieces that several pages share to TemplateBuilder. It has no data of its own, so
    // every call works on the report held by the base. Callers pass a page suffix such as
    // "_PageFront" to keep the names of repeated memos apart within the one report.
    struct Builder : TemplateBuilder {
        // Page header with the logo picture and the header-lines memo: bold,
        // right-aligned, a line under it. It has no style, so the report
        // start's fonts leave its weight and line alone.
        PictureView* pageHeader(
            ReportPage* p, const QString& bandName, const QString& suffix, const QString& hint)
        {
            Band* h = band(p, BandType::PageHeader, bandName, 1.0);
            h->stretched = true;
            MemoView* m = memo(h, QStringLiteral("UserLogoMemo") + suffix, QStringLiteral("[UserLogoMemo]"),
                0, 0, QString(), Align::Width);
            m->font = TemplateFont(12, true);
            m->hAlign = HAlign::Right;
            m->frame.bottom = true;
            // The hint is translated here, so callers pass the source text; translating it at the
            // call as well would look up an already translated string.
            m->hint = LoadStrOfText(hint);
            return logoPicture(h, QStringLiteral("UserLogoPicture") + suffix);
        }
        // The logo docks at the header's left edge and the header lines fill
        // the width after it: of views docked at the same edge, the one made
        // later stands further out, so the picture comes after the memo.
        PictureView* logoPicture(Band* h, const QString& name)
        {
            PictureView* logo = picture(h, name, 1.85, 1);
            logo->align = Align::Left;
            return logo;
        }
        // The band and the memo are named separately because MainPage does not use this helper and
        // builds its own footer, with PageNumberMemo as the unsuffixed name.
        void pageFooter(ReportPage* p, const QString& bandName, const QString& memoName)
        {
            Band* f = band(p, BandType::PageFooter, bandName, 0.5);
            MemoView* m = memo(f, memoName, QStringLiteral("Strona nr [Page#] / [TotalPages]"), 0, 4.5,
                QStringLiteral("Standard"), Align::Right);
            m->hAlign = HAlign::Right;
            m->stretchMode = StretchMode::ActualHeight;
            f->stretched = true;
        }
        // The date line, number, type with status, and the hidden kind memo.
        void titleMemos(Band* t, const QString& suffix)
        {
            // The four memos are stacked by fixed offsets: date 0 to 0.6 cm, number 0.8 to 1.6,
            // type 1.7 to 2.3, kind 2.4 to 2.9. The title band must therefore be at least 2.9 cm
            // high; the callers give it 3 and 3.5. Anything a page adds below, like the contents
            // on PageFront, has to start after that.
            MemoView* date = memo(t, QStringLiteral("ReportDateMemo") + suffix,
                QStringLiteral("[ReportDateText]: [frx_prot_new_view.\"print_date\"]"), 0, 0);
            date->hAlign = HAlign::Right;
            date->height = cm(0.6);
            MemoView* number = memo(t, QStringLiteral("ProtokolNumberMemo") + suffix,
                QStringLiteral("[ReportNumberText] [ReportNumber]"), 0, 0, QStringLiteral("Title"));
            number->top = cm(0.8);
            number->height = cm(0.8);
            number->hAlign = HAlign::Center;
            // The status goes on a second line of the same memo, and only when p_status_print is
            // 1. Otherwise the IIF yields an empty text and the type stands alone, without a
            // trailing line break.
            MemoView* type = memo(t, QStringLiteral("ProtTypeMemo") + suffix,
                QStringLiteral(
                    "[frx_prot_new_view.\"p_type_description\"][IIF(<frx_prot_new_view.\"p_status_print\"> "
                    "== 1, Chr(13) + VarToStr(<frx_prot_new_view.\"p_status_description\">),\"\")]"),
                0, 0, QStringLiteral("Subtitle"));
            type->top = cm(1.7);
            type->height = cm(0.6);
            type->hAlign = HAlign::Center;
            MemoView* kind = memo(t, QStringLiteral("ProtKindMemo") + suffix,
                QStringLiteral("[frx_prot_new_view.\"p_kind_description\"]"), 0, 0,
                QStringLiteral("Subtitle"));
            kind->top = cm(2.4);
            kind->height = cm(0.5);
            // Hidden in the template; its text prints only if the memo is made visible before the
            // report runs.
            kind->visible = false;
        }
        // A numbered point: its label memo at the left, its text memo beside it.
        void point(Band* b, const QString& labelName, const QString& label, const QString& textName,
            const QString& text, double topCm, const QString& style = QStringLiteral("Customer"))
        {
            // The label takes the first 4 cm and the text starts at 4 cm, so the two never
            // overlap; widening one means moving the other. Both get the same top and a
            // single-line height of 0.6 cm, and longer texts rely on the band being stretched.
            MemoView* l = memo(b, labelName, label, 0, 4, QStringLiteral("Point"));
            l->top = cm(topCm);
            l->height = cm(0.6);
            MemoView* t = memo(b, textName, text, 4, 0, style);
            t->top = cm(topCm);
            t->height = cm(0.6);
        }
    };

    // One line for each next date: the description, then the date in bold. With noprint equal to 1
    // the date is replaced by an empty text, so the description still prints by itself. The date's
    // layout comes from the NextDateFormat variable, which has to be set before the report runs.
    const QString NextDateLine = QStringLiteral(
        "[<frx_prot_view_nextdates.\"description\">]  [IIF(<frx_prot_view_nextdates.\"noprint\"> == 1,\"\", "
        "\"<B>\" + "
        "FormatDateTime(<NextDateFormat>,<frx_prot_view_nextdates.\"next_date\">) + \"</B>\")]");
    // The firm and the address are split by a line feed, but CustomerDescPageFront follows the
    // address directly. A value meant to begin on its own line has to bring its own line break; an
    // empty one leaves no blank line. ObjectText works the same way.
    const QString CustomerText = QStringLiteral("[frx_prot_new_view.\"customer_firm\"]\n[frx_prot_new_view."
                                                "\"customer_address\"][CustomerDescPageFront]");
    const QString ObjectText = QStringLiteral("[frx_prot_new_view.\"object_description\"]\n[frx_prot_new_"
                                              "view.\"object_address\"][ObjectDescPageFront]");
    const QString MeasDateText = QStringLiteral(
        "[MeasDateLabelMemo]: [FormatDateTime(<MeasDateFormat>,<frx_prot_new_view.\"meas_date\">)]");

    void pageTitle(Builder& b)
    {
        ReportPage* p = b.r.addPage(QStringLiteral("PageTitle"));
        // The page holds nothing but the rows of frx_prot_view_docs_first, so it is left out when
        // there are none, instead of printing a blank sheet.
        p->printIfEmpty = false;
        b.band(p, BandType::Header, QStringLiteral("Header_PageTitle"), 0);
        Band* data = b.band(p, BandType::MasterData, QStringLiteral("MasterData_PageTitle"), 1);
        data->dataSetName = QStringLiteral("frx_prot_view_docs_first");
        // Each document row begins on a new sheet, and with stretching and splitting allowed a
        // long one runs on over as many sheets as it needs.
        data->startNewPage = true;
        data->stretched = true;
        data->allowSplit = true;
        RichView* rich = b.rich(data, QStringLiteral("Rich_PageTitle"), 0, 0);
        rich->align = Align::Width;
        rich->dataSet = data->dataSetName;
        rich->dataField = QStringLiteral("details");
        rich->userText = true;
        PictureView* pic = b.picture(data, QStringLiteral("Picture_PageTitle"), 19, 1);
        pic->hint = LoadStrOfText("Rysunek w załączniku");
        pic->center = true;
        pic->top = cm(1);
        pic->dataSet = data->dataSetName;
        Band* footer = b.band(p, BandType::PageFooter, QStringLiteral("Footer_PageTitle"), 0.5);
        // The footer is built but switched off, so title documents carry no page number unless the
        // band is made visible.
        footer->visible = false;
        b.memo(footer, QStringLiteral("PageNumberMemo_PageTitle"),
             QStringLiteral("Strona nr [Page#] / [TotalPages]"), 0, 4.5, QStringLiteral("Standard"),
             Align::Right)
            ->hAlign
            = HAlign::Right;
    }

    // The measurement date, the meters' label and one line a meter; number
    // names the variables that number the points ("Number", "NumberComplete").
    void metersBands(Builder& b, ReportPage* p, const QString& s, const QString& number)
    {
        // The prefix is glued into the variable's name inside the brackets: "Number" gives
        // "[NumberMeasDate]. " and "[NumberMeters]. ", "NumberComplete" gives
        // "[NumberCompleteMeasDate]. " and so on. A prefix must therefore be a bare name, without
        // brackets or a dot. The band's 1.2 cm are exactly the two 0.6 cm lines.
        Band* metersHeader = b.band(p, BandType::Header, QStringLiteral("MetersHeader") + s, 1.2);
        b.memo(metersHeader, QStringLiteral("MeasDateMemo") + s,
             QLatin1Char('[') + number + QStringLiteral("MeasDate]. ") + MeasDateText, 0, 0,
             QStringLiteral("Point"))
            ->height
            = cm(0.6);
        MemoView* ml = b.memo(metersHeader, QStringLiteral("MetersLabelMemo") + s,
            QLatin1Char('[') + number + QStringLiteral("Meters]. [MetersLabelMemo]"), 0, 0,
            QStringLiteral("Point"));
        ml->top = cm(0.6);
        ml->height = cm(0.6);
        Band* meters = b.band(p, BandType::MasterData, QStringLiteral("MetersDetalDatal") + s, 0.5);
        meters->dataSetName = QStringLiteral("fastview_meters");
        // The header above belongs to this data band and also carries the measurement date, so it
        // has to print even when no meter is listed.
        meters->printIfEmpty = true;
        b.memo(meters, QStringLiteral("MetersMemo") + s,
            QStringLiteral("[fastview_meters.\"meter_description\"]"), 1, 0);
    }

    void pageFrontComplete(Builder& b)
    {
        const QString s = QStringLiteral("_PageFrontComplete");
        ReportPage* p = b.r.addPage(QStringLiteral("PageFrontComplete"));
        b.pageHeader(p, QStringLiteral("PageHeader") + s, s,
            QStringLiteral("Strona nagłówka i podsumowania protokołu")); // untranslated: a hint, translated
                                                                         // in pageHeader
        Band* title = b.band(p, BandType::ReportTitle, QStringLiteral("ReportTitle") + s, 3);
        title->startNewPage = true;
        b.titleMemos(title, s);

        // Two points 1.3 cm apart fill the 2.6 cm: the customer from 0, the object from 1.3. The
        // gap leaves room for about two lines each before the band has to stretch.
        Band* master = b.band(p, BandType::MasterData, QStringLiteral("MasterData") + s, 2.6);
        master->dataSetName = QStringLiteral("frx_prot_new_view");
        master->stretched = true;
        b.point(master, QStringLiteral("CustomerLabelMemo") + s,
            QStringLiteral("[NumberCompleteCustomer]. [CustomerLabelMemo]"),
            QStringLiteral("CustomerMemo") + s, CustomerText, 0);
        b.point(master, QStringLiteral("ObjectLabelMemo") + s,
            QStringLiteral("[NumberCompleteObject]. [ObjectLabelMemo]"), QStringLiteral("ObjectMemo") + s,
            ObjectText, 1.3);
        Band* toc = b.band(p, BandType::Child, QStringLiteral("TocChild") + s, 0.7);
        toc->stretched = true;
        // Contents and conditions hang as a chain of child bands, master to contents to
        // conditions. Each prints right below the one before it and stretches by itself, so a long
        // table of contents pushes the conditions down instead of running into them.
        master->child = toc;
        b.memo(toc, QStringLiteral("TocLabelMemo") + s,
             QStringLiteral("[NumberCompleteToc]. [TocLabelMemo] "), 0, 0, QStringLiteral("Point"))
            ->height
            = cm(0.6);
        // Left empty here and only 0.1 cm high; the contents are put in when the report runs, and
        // the stretched band grows to fit them.
        RichView* tocRich = b.rich(toc, QStringLiteral("TOCRich") + s, 1, 0);
        tocRich->top = cm(0.6);
        tocRich->height = cm(0.1);
        Band* cond = b.band(p, BandType::Child, QStringLiteral("ConditionsChild") + s, 1.2);
        cond->stretched = true;
        toc->child = cond;
        b.memo(cond, QStringLiteral("ConditionsLabelMemo") + s,
             QStringLiteral("[NumberCompleteCondition]. [ConditionsLabelMemo]"), 0, 0,
             QStringLiteral("Point"))
            ->height
            = cm(0.6);
        // This name does not end in the page's suffix like its neighbours, so code that looks it
        // up must spell it out in full. The same goes for PageFrontCompleteNotesRichView below.
        MemoView* condText = b.memo(cond, QStringLiteral("ConditionsMemo_FrontPageComplete"),
            QStringLiteral("[ConditionsDesc]"), 1, 0, QStringLiteral("Standard"));
        condText->top = cm(0.6);
        condText->height = cm(0.6);

        metersBands(b, p, s, QStringLiteral("NumberComplete"));

        // Five parts stacked to the band's 3 cm: notes label at 0, notes at 0.6, decision label at
        // 1.2, decision at 1.8, next-date label at 2.4. The next-date label comes last because the
        // date rows of the following data band continue right under it. Inserting a line means
        // shifting every top after it.
        Band* last = b.band(p, BandType::Header, QStringLiteral("LastProtHeader") + s, 3.0);
        last->printChildIfInvisible = true;
        last->stretched = true;
        b.memo(last, QStringLiteral("NotesLabelMemo") + s,
             QStringLiteral("[NumberCompleteNotes]. [NotesLabelMemo]"), 0, 0, QStringLiteral("Point"))
            ->height
            = cm(0.6);
        RichView* notes = b.rich(last, QStringLiteral("PageFrontCompleteNotesRichView"), 1, 0);
        notes->top = cm(0.6);
        notes->height = cm(0.5);
        notes->dataSet = QStringLiteral("frx_prot_new_view");
        notes->dataField = QStringLiteral("notes");
        notes->userText = true;
        MemoView* dl = b.memo(last, QStringLiteral("DecisionLabelMemo") + s,
            QStringLiteral("[NumberCompleteDecision]. [DecisionLabelMemo]"), 0, 0, QStringLiteral("Point"));
        dl->top = cm(1.2);
        dl->height = cm(0.6);
        MemoView* decision
            = b.memo(last, QStringLiteral("DecisionMemo") + s, QString(), 1, 0, QStringLiteral("Decision"));
        decision->top = cm(1.8);
        decision->height = cm(0.6);
        decision->dataSet = QStringLiteral("frx_prot_new_view");
        decision->dataField = QStringLiteral("decision");
        // The decision is printed as it was entered: square brackets in it stay text instead of
        // being evaluated as a report expression.
        decision->allowExpressions = false;
        MemoView* nl = b.memo(last, QStringLiteral("NextDateLabelMemo") + s,
            QStringLiteral("[NumberCompleteNextDate]. [NextDateLabelMemo]"), 0, 0, QStringLiteral("Point"));
        nl->top = cm(2.4);
        nl->height = cm(0.6);
        Band* next = b.band(p, BandType::MasterData, QStringLiteral("NextDatesDetailData") + s, 0.5);
        next->dataSetName = QStringLiteral("frx_prot_view_nextdates");
        // Without this, a protocol with no next dates would lose the header above too, and with it
        // the notes and the decision.
        next->printIfEmpty = true;
        next->stretched = true;
        b.memo(next, QStringLiteral("NextDatesMemo") + s, NextDateLine, 1, 0);

        Band* usersHeader = b.band(p, BandType::Header, QStringLiteral("UsersHeader"), 0.6);
        b.memo(usersHeader, QStringLiteral("UsersLabelMemo") + s,
            QStringLiteral("[NumberCompleteUsers]. [UsersLabelMemo]"), 0, 0, QStringLiteral("Point"));
        Band* users = b.band(p, BandType::MasterData, QStringLiteral("UsersDetailData") + s, 1);
        users->dataSetName = QStringLiteral("fastview_users");
        users->printIfEmpty = true;
        // The widths depend on each other: two columns of 7 cm and a 1 cm gap take 15 cm of the
        // page. The user memo fills the whole 7 cm column, and the 3 cm stamp placed at 4 cm ends
        // at its right edge, over the memo's right part. A change to the column width needs both
        // adjusted.
        users->columns = 2;
        users->columnWidth = cm(7);
        users->columnGap = cm(1);
        users->stretched = true;
        b.memo(users, QStringLiteral("UsersMemo") + s,
            QStringLiteral("[fastview_users.\"user_description\"]"), 0, 7);
        PictureView* stamp = b.picture(users, QStringLiteral("PictureStamp") + s, 3, 1.5);
        stamp->left = cm(4);
        stamp->dataSet = QStringLiteral("frx_fastview_users");
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    void pageFront(Builder& b)
    {
        const QString s = QStringLiteral("_PageFront");
        ReportPage* p = b.r.addPage(QStringLiteral("PageFront"));
        b.pageHeader(p, QStringLiteral("PageHeader") + s, s,
            QStringLiteral("Strona nagłówka protokołu")); // untranslated: a hint, translated in pageHeader
        Band* title = b.band(p, BandType::ReportTitle, QStringLiteral("ReportTitle") + s, 3.5);
        title->startNewPage = true;
        title->stretched = true;
        b.titleMemos(title, s);
        // Here the contents sit inside the title band, not as a numbered point. They start at 3
        // cm, just under the title memos, and their 0.5 cm completes the band's 3.5 cm; stretching
        // the band makes room for more.
        RichView* toc = b.rich(title, QStringLiteral("TOCRich") + s, 4, 0);
        toc->top = cm(3);
        toc->height = cm(0.5);
        Band* master = b.band(p, BandType::MasterData, QStringLiteral("MasterData") + s, 3.2);
        master->dataSetName = QStringLiteral("frx_prot_new_view");
        master->printIfEmpty = true;
        master->stretched = true;
        b.point(master, QStringLiteral("CustomerLabelMemo") + s,
            QStringLiteral("[NumberCustomer]. [CustomerLabelMemo]"), QStringLiteral("CustomerMemo") + s,
            CustomerText, 0);
        b.point(master, QStringLiteral("ObjectLabelMemo") + s,
            QStringLiteral("[NumberObject]. [ObjectLabelMemo]"), QStringLiteral("ObjectMemo") + s, ObjectText,
            1.3);
        // The label ends the band (2.6 + 0.6 = 3.2 cm) and its text opens the child band below.
        // Nothing may be placed under the label here, or it would separate the two.
        MemoView* cl = b.memo(master, QStringLiteral("ConditionsLabelMemo") + s,
            QStringLiteral("[NumberCondition]. [ConditionsLabelMemo]"), 0, 0, QStringLiteral("Point"));
        cl->top = cm(2.6);
        cl->height = cm(0.6);
        Band* cond = b.band(p, BandType::Child, QStringLiteral("ConditionsChild") + s, 0.6);
        cond->stretched = true;
        master->child = cond;
        b.memo(cond, QStringLiteral("ConditionsMemo") + s, QStringLiteral("[ConditionsDesc]"), 1, 0);
        metersBands(b, p, s, QStringLiteral("Number"));
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    // One cell of the group row. Every cell starts out centred and bold; a cell that needs another
    // alignment or position is changed after this call.
    void groupMemo(Builder& b, Band* g, const QString& name, Align align, double widthCm, const QString& text)
    {
        MemoView* m = b.memo(g, name, text, 0, widthCm, QStringLiteral("TableData"), align);
        m->font = TemplateFont(9, true);
        m->hAlign = HAlign::Center;
        // All cells of the row grow to the height of the tallest one, so a circuit text of three
        // lines does not leave its neighbours with shorter frames.
        m->stretchMode = StretchMode::MaxHeight;
        // A numeric value of zero leaves the cell blank instead of printing 0.
        m->hideZeros = true;
    }

    // Makes the bands of one table as child bands. Header rows and units are linked into one chain
    // here, but that chain, the data band and the footer are not attached to any parent: the
    // script picks and hangs them on the running group. The names are all built from the section's
    // prefix, so they must match what the script searches for.
    void sectionBands(Builder& b, ReportPage* p, const SectionDescriptor& d)
    {
        const QString& k = d.prefix;
        if (k == QLatin1String("DOC")) {
            Band* h = b.band(p, BandType::Child, QStringLiteral("DOCHeader"), 0.5);
            // The data band still prints when the header is hidden, which lets a document appear
            // without its heading.
            h->printChildIfInvisible = true;
            h->stretched = true;
            Band* data = b.band(p, BandType::Child, QStringLiteral("DOCData"), 0);
            h->child = data;
            // No fill: it would print as a bar under the document.
            b.band(p, BandType::Child, QStringLiteral("DOCFooter"), 0.5);
            return;
        }
        Band* prev = nullptr;
        // Each header band becomes the child of the one before. For a table with two header bands
        // the chain runs first, second, units. The descriptor must give at least one name, because
        // the units band hangs on the last header made.
        for (const QString& name : d.headerBandNames()) {
            Band* h = b.band(p, BandType::Child, name, 0.5);
            // Keeps a header row on the same sheet as the band under it, so a page break cannot
            // fall between two rows of the heading.
            h->keepChild = true;
            if (prev)
                prev->child = h;
            prev = h;
        }
        Band* units = b.band(p, BandType::Child, k + QStringLiteral("Units"), 0.5);
        prev->child = units;
        Band* data = b.band(p, BandType::Child, k + QStringLiteral("Data"), 0.5);
        // A row may grow with its text and, when it no longer fits, continue on the next sheet
        // instead of moving there whole.
        data->stretched = true;
        data->allowSplit = true;
        Band* footer = b.band(p, BandType::Child, k + QStringLiteral("Footer"), 0.5);
        footer->stretched = true;
        RichView* rich = b.rich(footer, d.footerRichName(), 0, 0);
        // The legend is fixed text; any square brackets in it must print as they are and not be
        // evaluated.
        rich->allowExpressions = false;
        rich->align = Align::Width;
        rich->height = cm(0.5);
        if (const QString legend = SectionDescriptorOf(k).legend; !legend.isEmpty()) {
            // Set before the HTML so that the legend, whose paragraph names no font, comes out in
            // 7 pt Arial.
            rich->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 7));
            // The legend goes in as HTML without escaping, so tags in it take effect and a literal
            // "<" has to be written as an entity. The pre-wrap style keeps its line breaks and
            // runs of spaces, which HTML would otherwise collapse. It is translated now, so the
            // text is fixed to the language the template is built in.
            rich->document()->setHtml(
                QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(LoadStrOfText(legend)));
        }
        // A second footer part for a rich document, hung under the legend. The view is hidden and
        // the band only 0.1 cm high, so a table without such a document gets next to no extra
        // space; when the view is shown, the band stretches to it.
        Band* child = b.band(p, BandType::Child, k + QStringLiteral("FooterChild"), 0.1);
        child->stretched = true;
        footer->child = child;
        RichView* doc = b.rich(child, d.footerRichDocName(), 0, 0);
        doc->align = Align::Width;
        doc->height = cm(0.1);
        doc->visible = false;
        doc->userText = true;
    }

    void mainPage(Builder& b)
    {
        ReportPage* p = b.r.addPage(QStringLiteral("MainPage"));
        // The measurements go on where the previous page's output ended instead of opening a new
        // sheet.
        p->printOnPreviousPage = true;
        // Sets the width of the returned logo picture, not of the band, and in the view's own
        // units: no cm() conversion here, unlike the sizes given to the builder calls.
        b.pageHeader(p, QStringLiteral("PageHeader"), QString(), QString())->width = 70;
        b.band(p, BandType::Header, QStringLiteral("MeasHeader"), 0);

        // Three nested groups, outermost first: structure id, structure type, row id. A change in
        // an outer value restarts the inner groups, so the rows must arrive ordered by these
        // fields or the same heading would print again and again.
        Band* gStruct = b.band(p, BandType::GroupHeader, QStringLiteral("GroupHeaderStruct"), 0);
        gStruct->condition = QStringLiteral("frx_values_new_view.\"prot_struct_id\"");
        gStruct->allowSplit = true;
        Band* gTable = b.band(p, BandType::GroupHeader, QStringLiteral("GroupHeaderTable"), 0.6);
        gTable->condition = QStringLiteral("frx_values_new_view.\"prot_struct_type\"");
        gTable->allowSplit = true;
        gTable->keepChild = true;
        gTable->stretched = true;
        MemoView* title = b.memo(gTable, QStringLiteral("frx_values_new_viewprot_struct_description"),
            QStringLiteral("[frx_values_new_view.\"prot_struct_description\"]"), 0, 0, QString(),
            Align::Width);
        title->font = TemplateFont(12, true);
        Band* gChild = b.band(p, BandType::Child, QStringLiteral("GroupHeaderChild"), 0);
        gChild->stretched = true;
        gTable->child = gChild;

        Band* gIs = b.band(p, BandType::GroupHeader, QStringLiteral("GroupHeaderIsGroup"), 0.5);
        // Grouping by the row's id starts this group anew for each row with a different id, which
        // makes the band a row of its own above the data. The hooks decide for which rows it
        // shows.
        gIs->condition = QStringLiteral("frx_values_new_view.\"id\"");
        gIs->stretched = true;
        // The number cell has no text in the template; the number is put in while the report runs.
        groupMemo(b, gIs, QStringLiteral("GroupLptMemo"), Align::Left, 1, QString());
        groupMemo(b, gIs, QStringLiteral("GroupSymboltMemo"), Align::Left, 1.5,
            QStringLiteral("[frx_values_new_view.\"symbol\"]"));
        // Docked after the number column: equal lefts dock latest first.
        b.r.find<MemoView>(QStringLiteral("GroupSymboltMemo"))->left = 0.01;
        // The right-docked cells take 1.5 + 2 + 2 + 2 + 5 = 12.5 cm and the two left ones 2.5 cm.
        // The circuit cell, aligned to the width, gets what remains, so widening any of these
        // columns narrows the circuit.
        groupMemo(b, gIs, QStringLiteral("GroupResultMemo"), Align::Right, 1.5,
            QStringLiteral("[frx_values_new_view.\"result\"]"));
        groupMemo(b, gIs, QStringLiteral("GroupValue3tMemo"), Align::Right, 2,
            QStringLiteral("[frx_values_new_view.\"value3\"]"));
        groupMemo(b, gIs, QStringLiteral("GroupValue2tMemo"), Align::Right, 2,
            QStringLiteral("[frx_values_new_view.\"value2\"]"));
        groupMemo(b, gIs, QStringLiteral("GroupValue1tMemo"), Align::Right, 2,
            QStringLiteral("[frx_values_new_view.\"value1\"]"));
        groupMemo(b, gIs, QStringLiteral("GroupString1tMemo"), Align::Right, 5,
            QStringLiteral("[frx_values_new_view.\"string1\"]"));
        // Up to three lines in one cell. The circuit comes first; a row with isgroup 1 adds
        // string1 below it, and a non-empty description follows in italics when ShowOSWDescription
        // is 1. The length checks come before each Chr(13), so an empty field adds no blank line.
        groupMemo(b, gIs, QStringLiteral("GroupHeaderIsGroupCircuitMemo"), Align::Width, 1,
            QStringLiteral(
                "[frx_values_new_view.\"circuit\"][IIF(<frx_values_new_view.\"isgroup\"> == 1,IIF(Length(<"
                "frx_values_new_view.\"string1\">) > 0, Chr(13) + "
                "VarToStr(<frx_values_new_view.\"string1\">), "
                "\"\"),\"\")][IIF(Length(<frx_values_new_view.\"description\">) > 0, "
                "IIF(<ShowOSWDescription> == "
                "1,Chr(13) + \"<I>\" + VarToStr(<frx_values_new_view.\"description\">) + \"</I>\",\"\"), "
                "\"\")]"));
        b.r.find<MemoView>(QStringLiteral("GroupHeaderIsGroupCircuitMemo"))->hAlign = HAlign::Left;
        // Starts right after the number and symbol columns, 1 + 1.5 cm; keep it in step with their
        // widths.
        b.r.find<MemoView>(QStringLiteral("GroupHeaderIsGroupCircuitMemo"))->left = cm(2.5);
        // This band drives the page, one step per result row, yet has no height and no views: what
        // a row shows comes from the section bands hung below it. The keep flags hold a row's
        // parts and its table's header and footer together across page breaks where they fit.
        Band* data = b.band(p, BandType::MasterData, QStringLiteral("TableData"), 0);
        data->dataSetName = QStringLiteral("frx_values_new_view");
        data->allowSplit = true;
        data->keepTogether = true;
        data->keepHeader = true;
        data->keepFooter = true;
        data->keepChild = true;
        // Group footers follow the data band, innermost group first.
        b.band(p, BandType::GroupFooter, QStringLiteral("GroupFooterIsGroup"), 0);
        Band* gFooter = b.band(p, BandType::GroupFooter, QStringLiteral("GroupFooterTable"), 0.1);
        gFooter->allowSplit = true;
        gFooter->stretched = true;
        // Despite its name this is the page footer with the page number, not a part of any group.
        Band* footer = b.band(p, BandType::PageFooter, QStringLiteral("GroupHeaderFooter"), 0.5);
        footer->stretched = true;
        b.memo(footer, QStringLiteral("PageNumberMemo"), QStringLiteral("Strona nr [Page#] / [TotalPages]"),
             0, 4.5, QStringLiteral("Standard"), Align::Right)
            ->hAlign
            = HAlign::Right;
        // Every table's bands are made up front, whichever tables the protocol uses. A new entry
        // in SectionTable gets its bands here without further code, as long as its prefix is
        // unique.
        for (const SectionDescriptor& d : SectionTable())
            sectionBands(b, p, d);
    }

    void pageLast(Builder& b)
    {
        const QString s = QStringLiteral("_PageLast");
        ReportPage* p = b.r.addPage(QStringLiteral("PageLast"));
        p->printOnPreviousPage = true;
        b.pageHeader(p, QStringLiteral("PageHeader") + s, s,
            QStringLiteral(
                "Strona podsumowania protokołu")); // untranslated: a hint, translated in pageHeader
        // The header itself has no height; all its content is in the child, which uses the same 3
        // cm layout as LastProtHeader_PageFrontComplete. A change to one layout usually belongs in
        // the other as well.
        Band* header = b.band(p, BandType::Header, QStringLiteral("LastProtHeader") + s, 0);
        Band* child = b.band(p, BandType::Child, QStringLiteral("LastProtChild") + s, 3.0);
        child->stretched = true;
        header->child = child;
        b.memo(child, QStringLiteral("NotesLabelMemo") + s, QStringLiteral("[NumberNotes]. [NotesLabelMemo]"),
             0, 0, QStringLiteral("Point"))
            ->height
            = cm(0.6);
        // Rich24 here and Memo517 below are the notes and the decision of this page. Their names
        // follow no pattern, so searching for the page suffix will not find them.
        RichView* notes = b.rich(child, QStringLiteral("Rich24"), 1, 0);
        notes->top = cm(0.6);
        notes->height = cm(0.5);
        notes->dataSet = QStringLiteral("frx_prot_new_view");
        notes->dataField = QStringLiteral("notes");
        notes->userText = true;
        MemoView* dl = b.memo(child, QStringLiteral("DecisionLabelMemo") + s,
            QStringLiteral("[NumberDecision]. [DecisionLabelMemo]"), 0, 0, QStringLiteral("Point"));
        dl->top = cm(1.2);
        dl->height = cm(0.6);
        MemoView* decision
            = b.memo(child, QStringLiteral("Memo517"), QString(), 1, 0, QStringLiteral("Decision"));
        decision->dataSet = QStringLiteral("frx_prot_new_view");
        decision->dataField = QStringLiteral("decision");
        decision->top = cm(1.8);
        decision->height = cm(0.6);
        MemoView* nl = b.memo(child, QStringLiteral("NextDateLabelMemo") + s,
            QStringLiteral("[NumberNextDates]. [NextDateLabelMemo]"), 0, 0, QStringLiteral("Point"));
        nl->top = cm(2.4);
        nl->height = cm(0.6);
        Band* next = b.band(p, BandType::MasterData, QStringLiteral("NextDatesMasterData"), 0.5);
        next->dataSetName = QStringLiteral("frx_prot_view_nextdates");
        // Notes, verdict and the next-date label head this band: they print without next dates too.
        next->printIfEmpty = true;
        next->stretched = true;
        b.memo(next, QStringLiteral("NextDatesMemo") + s, NextDateLine, 1, 0);
        // Closes the next-dates list, so the header that follows is taken as the start of the
        // users' list.
        b.band(p, BandType::Footer, QStringLiteral("NextDatesFooter"), 0);
        // In spite of its name this heads the users: it holds their label and stands directly
        // before UsersMasterData.
        Band* usersHeader = b.band(p, BandType::Header, QStringLiteral("NextDatesHeader") + s, 0.6);
        b.memo(usersHeader, QStringLiteral("UsersLabelMemo") + s,
            QStringLiteral("[NumberUsers]. [UsersLabelMemo]"), 0, 0, QStringLiteral("Point"));
        Band* users = b.band(p, BandType::MasterData, QStringLiteral("UsersMasterData"), 1);
        users->dataSetName = QStringLiteral("fastview_users");
        users->columns = 2;
        users->columnWidth = cm(7);
        users->columnGap = cm(1);
        users->stretched = true;
        b.memo(users, QStringLiteral("UsersMemo") + s,
            QStringLiteral("[fastview_users.\"user_description\"]"), 0, 7);
        PictureView* stamp = b.picture(users, QStringLiteral("PictureStamp") + s, 3, 1.5);
        stamp->left = cm(4);
        stamp->dataSet = QStringLiteral("frx_fastview_users");
        b.band(p, BandType::Footer, QStringLiteral("UsersFooter"), 0);
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    void pagePictures(Builder& b)
    {
        const QString s = QStringLiteral("_PagePictures");
        ReportPage* p = b.r.addPage(QStringLiteral("PagePictures"));
        // With no attachments the whole page is dropped, its header and footer included.
        p->printIfEmpty = false;
        p->printOnPreviousPage = true;
        b.pageHeader(p, QStringLiteral("PageHeader") + s, s, QString());
        Band* header = b.band(p, BandType::Header, QStringLiteral("Header") + s, 0);
        header->startNewPage = true;
        Band* data = b.band(p, BandType::MasterData, QStringLiteral("MasterDataPagePictures"), 1);
        data->dataSetName = QStringLiteral("frx_prot_view_attachments");
        data->startNewPage = true;
        data->stretched = true;
        data->allowSplit = true;
        // The attachment's text comes first and its picture starts 1 cm lower, both in the same
        // row. The text is bound to the details field; the picture names only the dataset, so its
        // image is not tied to a field here.
        RichView* rich = b.rich(data, QStringLiteral("Rich_PagePictures"), 0, 0);
        rich->dataSet = data->dataSetName;
        rich->dataField = QStringLiteral("details");
        rich->userText = true;
        PictureView* pic = b.picture(data, QStringLiteral("Picture_PagePictures"), 19, 1);
        pic->top = cm(1);
        pic->dataSet = data->dataSetName;
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

} // namespace

// The names that the template's expressions and the script may refer to. A variable used in a
// memo's text has to match its spelling here exactly, case and Polish letters included.
QStringList TemplateVariableNames()
{
    // The pieces are joined into one string by the compiler and then split at spaces, so each
    // piece except the last must end with a space. Without it the last name of one piece and the
    // first of the next would merge into a single unknown name. Doubled spaces do no harm, since
    // empty parts are skipped.
    return QStringLiteral(
        "CustomerNumberComplete CustomerNumber CustomerTitlePageFront CustomerDescPageFront "
        "ObjectNumberComplete "
        "ObjectNumber ObjectTitlePageFront ObjectDescPageFront TOCNumberComplete TOCTitlePageFront "
        "ConditionsNumberComplete NumberCondition ConditionsTitlePageFront ConditionsDesc "
        "NextDatesNumberComplete "
        "NextDatesTitlePageFront MetersNumberComplete NumberMeters MetersTitlePageFront "
        "MeasDateNumberComplete "
        "NumberMeasDate MeasPointNumber MeasPointDesc MeasDateTitlePageFront UsersNumberComplete "
        "NumberDecision "
        "DecisionLabelMemo NumberNotes NotesLabelMemo NumberNextDates NextDateLabelMemo NumberUsers "
        "UsersLabelMemo "
        "UsersTitlePageFront DecisionNumberComplete DecisionTitlePageFront NotesNumberComplete "
        "NotesTitlePageFront "
        "FooterPageNumber PageNoText NextDatesLabelMemo DocumentDateText ReportDateText "
        "NextDateFormat MeasDateFormat ReportNumberText ReportNumber StampPlace UserLogoMemo "
        "PageNumbersProtDatePrint "
        "PageNumbersProtNoPrint PageNumbersPrint PageNumbersTotalsPrint HeadersPrintOnNewPage "
        "UdMeterMinValue IZOMeterMaxValue OdbRCDRezMinValue ShowGreaterSign PrintTOC ShowProtFrontPage "
        "ShowLastFrontPage ShowOSWDescription KABLEMeterMaxValue StyleTableDataColor StyleTableDataStyleBold "
        "AutoValueUnit "
        "DatyNastępnychPomiarów OpisTypówPomiarów")
        .split(QLatin1Char(' '), Qt::SkipEmptyParts); // untranslated: variable names
}

std::unique_ptr<Report> BuildReportTemplate()
{
    auto r = std::make_unique<Report>();
    r->title = LoadStrOfText("Protokół z programu VORLIX+");
    r->creator = QStringLiteral("VORLIX+ Badania i Zuzozad Elektryczne"); // untranslated: the program's name
    // The first pass counts the sheets and the second prints them; "[TotalPages]" in the footers
    // is only known after the first. Script state therefore has to hold up over two runs through
    // the same data.
    r->doublePass = true;
    AddProtocolStyles(*r);
    // Every name is registered with an empty text, so an expression finds it even if no value is
    // set later; the real values are filled in per protocol.
    for (const QString& v : TemplateVariableNames())
        r->setVariable(v, QVariant(QString()));
    // The inner braces initialise the TemplateBuilder base with the report. The builder only
    // refers to it, while the unique_ptr keeps ownership and is returned at the end.
    Builder b { { *r } };
    // The pages print in the order they are added. MainPage, PageLast and PagePictures are set to
    // continue on the previous page, so moving a call changes which page they follow on from.
    pageTitle(b);
    pageFrontComplete(b);
    pageFront(b);
    mainPage(b);
    pageLast(b);
    pagePictures(b);
    return r;
}

// Building is done once per language; each later call only clones. The caller owns the clone and
// may set variables, hide bands or attach hooks without touching the kept template.
std::unique_ptr<Report> ReportTemplateCopy()
{
    // Its titles and hints are in the language it was built in. Never freed:
    // its rich texts are documents, which must not outlive the application.
    static std::array<const Report*, 3> built {};
    // A reference to the language's slot, so the assignment below fills the array itself. The
    // array has three slots, and at() throws for a language index of 3 or more: a further language
    // needs a larger array.
    const Report*& r = built.at(size_t(CurrentLanguage()));
    if (!r)
        r = BuildReportTemplate().release();
    return r->clone();
}

} // namespace vorlix::printout
