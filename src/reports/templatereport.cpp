/*
 * Builds the whole report template in code: pages, bands and views with their names, dataset names
 * and bracketed expressions, which the report engine evaluates when it prepares.
 * BuildTemplateReport creates the report, its styles and empty variables, then runs the page
 * functions through one Builder working on that report. Object names are a contract, since the
 * filling and hiding of objects goes by name, and many expressions get their values from
 * ReportVariable. Captions fetched with LoadStr or LoadStrOfText are fixed at build time, so
 * another language needs a new template. TemplatePageNames and TemplateVariableGroups list what
 * the build creates.
 */
#include "reports/templatereport.h"

#include "printout/templatebuilder.h"
#include "reports/kindpages.h"
#include "reports/kinds/kindcolumns.h"
#include "shell/messages.h"

namespace vorlix::reports
{

using namespace report;

namespace
{

    const QString Prot = QStringLiteral("frx_prot");

    // Every top-level page but PageTitle has the same header and footer.
    struct Builder : printout::TemplateBuilder {
        // The base class measures in centimetres, these wrappers in millimetres: a width of 45
        // reaches memo as 4.5. Heights and tops set on an object afterwards mostly go through mm()
        // instead.
        MemoView* memoMm(Band* b, const QString& name, const QString& text, double leftMm, double widthMm,
            const QString& style = QStringLiteral("Standard"), Align align = Align::None)
        {
            return memo(b, name, text, leftMm / 10, widthMm / 10, style, align);
        }
        Band* bandMm(ReportPage* p, BandType t, const QString& name, double heightMm)
        {
            return band(p, t, name, heightMm / 10);
        }
        ReportPage* page(const char* name, double left)
        {
            ReportPage* p = r.addPage(QLatin1String(name));
            p->leftMargin = left;
            return p;
        }
        // The suffix keeps the logo memo and picture apart between pages, since objects are looked
        // up by name; Page1 passes an empty one. The memo is left empty here, and the band may
        // stretch to whatever it is given later.
        void pageHeader(ReportPage* p, const QString& suffix, const QString& bandName)
        {
            Band* h = bandMm(p, BandType::PageHeader, bandName, 8.9);
            h->stretched = true;
            MemoView* m = memoMm(h, QStringLiteral("UserLogoMemo") + suffix, QString(), 0, 0);
            m->hAlign = HAlign::Right;
            m->font = printout::TemplateFont(13, true);
            // Cleared so that applyStyles, run when the template is complete, has no style to put
            // over the font and alignment set here.
            m->style.clear();
            m->frame.bottom = true;
            m->allowExpressions = false;
            PictureView* logo = picture(h, QStringLiteral("UserLogoPicture") + suffix, 1.85, 1.59);
            logo->keepAspect = true;
        }
        // "Strona nr: n/N" and the lines the settings ask for.
        void pageFooter(ReportPage* p, const QString& bandName, const QString& memoName, bool visible = true)
        {
            // An empty memo of height 1 with a top frame draws the rule above the footer text. An
            // invisible footer, as on PageTitle, is still built with both memos, so their names
            // exist on that page too.
            Band* f = bandMm(p, BandType::PageFooter, bandName, 7);
            f->visible = visible;
            MemoView* line = memoMm(f, memoName + QStringLiteral("Line"), QString(), 0, 0, QString());
            line->frame.top = true;
            line->height = 1;
            line->allowExpressions = false;
            MemoView* m = memoMm(f, memoName, PageFooterText(), 0, 45, QString(), Align::Right);
            m->font = printout::TemplateFont(11, false);
            m->hAlign = HAlign::Right;
            m->top = 2;
        }
        // Each part yields its text or an empty string, so the four switches work independently.
        // The date and the protocol number end with a line break, the page number does not, so the
        // total joins it: page 3 of 12 ends in 3/12. The comparisons with 1 rely on the integer
        // answers of ReportVariable.
        static QString PageFooterText()
        {
            return QStringLiteral(
                "[IIF(<PageNumbersProtDatePrint> == 1, FormatDateTime(<MeasDateFormat>,<frx_prot.\"meas_date\">) + "
                "Chr(13), \"\")]"
                "[IIF(<PageNumbersProtNoPrint> == 1, VarToStr(<ReportNumberText>) + \" \" + "
                "VarToStr(<ReportNumber>) + Chr(13), \"\")]"
                "[IIF(<PageNumbersPrint> == 1, VarToStr(<PageNoText>) + IntToStr(<Page#>), \"\")]"
                "[IIF(<PageNumbersTotalsPrint> == 1, \"/\" + IntToStr(<TotalPages#>), \"\")]");
        }
        // A front page: header, footer and its title band with the protocol's number and type.
        Band* frontPage(const char* name, double leftMm, const QString& s, double titleMm, ReportPage*& p)
        {
            // p hands the new page back to the caller, which adds its own bands to it; the
            // returned band is the title, where pageFront also places its contents.
            p = page(name, leftMm);
            pageHeader(p, s, QStringLiteral("PageHeader") + s);
            Band* title = bandMm(p, BandType::ReportTitle, QStringLiteral("ReportTitle") + s, titleMm);
            title->startNewPage = true;
            title->stretched = true;
            titleMemos(title, s, "Title");
            return title;
        }
        void titleMemos(Band* t, const QString& s, const char* numberStyle)
        {
            MemoView* date = memoMm(t, QStringLiteral("DateMemo") + s,
                LoadStr(25090) + QStringLiteral(": [frx_prot.\"print_date\"]"), 0, 0);
            date->hAlign = HAlign::Right;
            date->height = mm(5);
            MemoView* number = memoMm(t, QStringLiteral("ProtokolNumberMemo") + s,
                QStringLiteral("[ReportNumberText] [ReportNumber]"), 0, 0, QLatin1String(numberStyle));
            number->top = mm(7);
            number->height = mm(7);
            number->hAlign = HAlign::Center;
            MemoView* kind = memoMm(t, QStringLiteral("ProtKindMemo") + s,
                QStringLiteral("<B>[frx_prot.\"p_kind_description\"]</B>"), 0, 30, QStringLiteral("Standard"),
                Align::Right);
            kind->visible = false;
            MemoView* type = memoMm(t, QStringLiteral("ProtTypeMemo") + s,
                QStringLiteral("[frx_prot.\"p_type_description\"][IIF(<frx_prot.\"p_status_print\"> == 1, "
                               "Chr(13) + VarToStr(<frx_prot.\"p_status_description\">), \"\")]"),
                0, 0, QStringLiteral("Subtitle"));
            type->top = mm(15);
            type->height = mm(5);
            type->hAlign = HAlign::Center;
        }
        // A numbered label at the left and its text beside it.
        void point(Band* b, const QString& labelName, const QString& label, const QString& textName,
            const QString& text, double topMm, double labelMm)
        {
            // The text starts where the label's width ends: with labelMm 40 the label covers 0 to
            // 40 mm and the text begins at 40. Both are 6 mm high at the same top; the callers set
            // their points 12 mm apart.
            MemoView* l = memoMm(b, labelName, label, 0, labelMm, QStringLiteral("Point"));
            l->top = mm(topMm);
            l->height = mm(6);
            MemoView* t = memoMm(b, textName, text, labelMm, 0, QStringLiteral("Customer"));
            t->top = mm(topMm);
            t->height = mm(6);
        }
        MemoView* label(Band* b, const QString& name, const QString& text, double topMm)
        {
            MemoView* m = memoMm(b, name, text, 0, 0, QStringLiteral("Point"));
            m->top = mm(topMm);
            m->height = mm(6);
            return m;
        }
    };

    const QString CustomerText = QStringLiteral(
        "[frx_prot.\"customer_firm\"]\n[frx_prot.\"customer_address\"][CustomerDescPageFront]");
    // The variable follows the address directly, so its value has to begin with a line break;
    // objectLines supplies one for each line.
    const QString ObjectText = QStringLiteral(
        "[frx_prot.\"object_description\"]\n[frx_prot.\"object_address\"][ObjectDescPageFront]");
    const QString MeasDateText
        = QStringLiteral("[MeasDateLabelMemo]: [FormatDateTime(<MeasDateFormat>,<frx_prot.\"meas_date\">)]");
    // The comma before the serial number depends on there being one: row 2 with type A and
    // description B prints "2. A, B", with serial 77 "2. A, 77, B".
    const QString MeterLine = QStringLiteral(
        "[Line#]. [frxprot_view_meters.\"p_type\"][IIF(Length(VarToStr(<frxprot_view_meters.\"p_serial\">)) > "
        "0, \", \" + VarToStr(<frxprot_view_meters.\"p_serial\">), \"\")], "
        "[frxprot_view_meters.\"p_description\"]");
    const QString NextDateLine
        = QStringLiteral("[frx_prot_view_nextdates.\"description\"]  [IIF(<frx_prot_view_nextdates.\"noprint\"> == "
                         "1, \"\", \"<B>\" + FormatDateTime(<NextDateFormat>,<frx_prot_view_nextdates.\"next_"
                         "date\">) + \"</B>\")]");
    // dotted and the translated caption land inside a quoted string of the expression, so neither
    // may contain a double quote. The stamp block appears only with ShowStampPlace at 1: six line
    // breaks leave room above the dotted line, and the caption follows under it in italics. The
    // caption's language is fixed when the template is built.
    QString UserText(const QString& dotted)
    {
        return QStringLiteral(
                   "[IIF(Length(VarToStr(<frx_prot_view_users.\"user_func\">)) > 0, "
                   "VarToStr(<frx_prot_view_users.\"user_func\">) + \": \", \"\")][frx_prot_view_users.\"p_"
                   "lastname\"]\n[frx_prot_view_users.\"p_leg_name\"]\n[IIF(Length(VarToStr(<frx_prot_view_"
                   "users.\"p_leg_name2\">)) > 0, VarToStr(<frx_prot_view_users.\"p_leg_name2\">), \"\")]"
                   "[IIF(<ShowStampPlace> == 1, Chr(13) + Chr(13) + Chr(13) + Chr(13) + Chr(13) + Chr(13) + "
                   "\"")
            + dotted + QStringLiteral("\" + Chr(13) + \"<I>")
            + LoadStrOfText(QStringLiteral("podpis i pieczątka")) + QStringLiteral("</I>\", \"\")]");
    }

    // This page gets no page header and its footer is hidden, so the attached first-page documents
    // print alone. frx_prot is the master that the documents hang on as details; printIfEmpty off
    // lets the page be left out when there is nothing to print.
    void pageTitle(Builder& b)
    {
        ReportPage* p = b.page("PageTitle", 15);
        p->printIfEmpty = false;
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData_PageTitle"), 6);
        master->dataSetName = Prot;
        b.bandMm(p, BandType::Header, QStringLiteral("Header_PageTitle"), 6);
        Band* docs = b.bandMm(p, BandType::DetailData, QStringLiteral("STARTDetailDataDoc"), 10);
        docs->dataSetName = QStringLiteral("frxprot_view_docs_firstpage");
        docs->allowSplit = true;
        docs->stretched = true;
        RichView* rich = b.rich(docs, QStringLiteral("Rich_PageTitle"), 0, 0);
        rich->dataSet = docs->dataSetName;
        rich->dataField = QStringLiteral("details");
        rich->userText = true;
        rich->height = mm(5);
        PictureView* pic = b.picture(docs, QStringLiteral("Picture_PageTitle"), 19, 0.5);
        pic->top = mm(5);
        pic->hint = LoadStrOfText(QStringLiteral("Rysunek w załączniku"));
        b.pageFooter(p, QStringLiteral("PageFooter_PageTitle"), QStringLiteral("Memo169"), false);
    }

    // Shared by both front pages. The complete one takes its numbers from variables, as they shift
    // with the contents; the short one has fixed numbers 4 and 5, following customer, object and
    // conditions.
    void meters(Builder& b, ReportPage* p, const QString& s, bool complete)
    {
        Band* header = b.bandMm(p, BandType::Header, QStringLiteral("MetersHeader") + s, 12);
        b.label(header, QStringLiteral("MeasDateMemo") + s,
            (complete ? QStringLiteral("[NumberCompleteMeasDate]. ") : QStringLiteral("4. ")) + MeasDateText, 0);
        b.label(header, QStringLiteral("MetersLabelMemo") + s,
            (complete ? QStringLiteral("[NumberCompleteMeters]. ") : QStringLiteral("5. "))
                + QStringLiteral("[MetersLabelMemo]"),
            6);
        Band* rows = b.bandMm(p, BandType::MasterData, QStringLiteral("MetersDetalDatal") + s, 5);
        rows->dataSetName = QStringLiteral("frxprot_view_meters");
        // An empty list of meters still prints the band on the short front page but not on the
        // complete one.
        rows->printIfEmpty = !complete;
        rows->stretched = true;
        b.memoMm(rows, QStringLiteral("MetersMemo") + s, MeterLine, 4, 0);
    }

    // Bands are added in the order they print: the points with the contents, conditions, date and
    // meters, notes and decision, next dates, performers. Some memo names end in
    // _FrontPageComplete instead of the suffix; code that finds them by name depends on that exact
    // spelling.
    void pageFrontComplete(Builder& b)
    {
        const QString s = QStringLiteral("_PageFrontComplete");
        ReportPage* p = nullptr;
        b.frontPage("PageFrontComplete", 15, s, 26, p);
        // The 34 mm are the sum of the parts: customer at 0, object at 12, contents label at 24,
        // contents from 30 with a height of 4.
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData") + s, 34);
        master->dataSetName = Prot;
        master->allowSplit = true;
        master->stretched = true;
        b.point(master, QStringLiteral("CustomerLabelMemo") + s,
            QStringLiteral("[NumberCompleteCustomer]. [CustomerLabelMemo]"), QStringLiteral("CustomerMemo") + s,
            CustomerText, 0, 40);
        b.point(master, QStringLiteral("ObjectLabelMemo_FrontPageComplete"),
            QStringLiteral("[NumberCompleteObject]. [ObjectLabelMemo]"), QStringLiteral("ObjectMemo") + s,
            ObjectText, 12, 40);
        b.label(master, QStringLiteral("TocLabelMemo_FrontPageComplete"),
            QStringLiteral("[NumberCompleteToc]. [TocLabelMemo]"), 24);
        RichView* toc = b.rich(master, QStringLiteral("TOCRich") + s, 0, 0);
        toc->top = mm(30);
        toc->height = mm(4);
        toc->loadRtf(TocStoredRtf());
        Band* condLabel = b.bandMm(p, BandType::Child, QStringLiteral("ConditionsLabelChild") + s, 6);
        b.label(condLabel, QStringLiteral("ConditionsLabelMemo_FrontPageComplete"),
            QStringLiteral("[NumberCompleteCondition]. [ConditionLabelMemo]"), 0);
        // Child bands print right after the band that owns them. The chain of master, label and
        // conditions keeps the conditions below the contents however far those stretch.
        master->child = condLabel;
        Band* cond = b.bandMm(p, BandType::Child, QStringLiteral("ConditionsChild") + s, 5);
        cond->allowSplit = true;
        cond->stretched = true;
        condLabel->child = cond;
        MemoView* condMemo
            = b.memoMm(cond, QStringLiteral("ConditionsMemo_FrontPageComplete"), QString(), 4, 0);
        // The conditions come as finished text, so brackets in them must not be evaluated.
        condMemo->allowExpressions = false;
        meters(b, p, s, true);

        // As the header of the next-dates band added below, it carries the notes and the decision
        // ahead of the first date. Its 24 mm hold the notes up to 11, the decision up to 22 and
        // the last label, which is cut to 2 mm to fit.
        Band* last = b.bandMm(p, BandType::Header, QStringLiteral("LastProtHeader") + s, 24);
        last->stretched = true;
        b.label(last, QStringLiteral("NotesLabelMemo") + s, QStringLiteral("[NumberCompleteNotes]. [NotesLabelMemo]"),
            0);
        RichView* notes = b.rich(last, QStringLiteral("NotesRich") + s, 0.4, 0);
        notes->top = mm(6);
        notes->height = mm(5);
        notes->dataSet = Prot;
        notes->dataField = QStringLiteral("notes");
        notes->userText = true;
        b.label(last, QStringLiteral("DecisionLabelMemo") + s,
            QStringLiteral("[NumberCompleteDecision]. [DecisionLabelMemo]"), 11);
        MemoView* decision = b.memoMm(last, QStringLiteral("DecisionMemo") + s,
            QStringLiteral("[frx_prot.\"decision\"]"), 4, 0, QStringLiteral("Decision"));
        decision->top = mm(17);
        decision->height = mm(5);
        b.label(last, QStringLiteral("NextDateMemo") + s, QStringLiteral("[NumberCompleteNextDate]. [NextDateLabelMemo]"),
            22)
            ->height
            = mm(2);
        Band* next = b.bandMm(p, BandType::MasterData, QStringLiteral("NextDatesDetailData") + s, 5);
        next->dataSetName = QStringLiteral("frx_prot_view_nextdates");
        // Keeps the band for a protocol without next dates, so that the notes and decision in its
        // header still have a band to print with.
        next->printIfEmpty = true;
        next->stretched = true;
        b.memoMm(next, QStringLiteral("NextDatesMemo") + s, NextDateLine, 4, 0);
        Band* usersHeader = b.bandMm(p, BandType::Header, QStringLiteral("Header4"), 7);
        b.label(usersHeader, QStringLiteral("UsersLabelMemo") + s,
            QStringLiteral("[NumberCompleteUsers]. [UsersDataLabel]"), 0);
        // Performers run in two columns of 70 mm; the memo fills one exactly, with 4 mm of indent
        // and 66 of text.
        Band* users = b.bandMm(p, BandType::MasterData, QStringLiteral("DetailData1"), 15);
        users->dataSetName = QStringLiteral("frx_prot_view_users");
        users->columns = 2;
        users->columnWidth = mm(70);
        users->keepHeader = true;
        users->keepFooter = true;
        users->allowSplit = true;
        users->stretched = true;
        b.memoMm(users, QStringLiteral("UsersMemo") + s, UserText(QStringLiteral("........................")), 4,
            66);
        PictureView* stamp = b.picture(users, QStringLiteral("PictureStamp") + s, 3, 1.5);
        stamp->left = mm(30);
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    // The short front page stops at the meters. Its numbers are fixed from 1 to 5; the results
    // continue with 6 unless the report start sets otherwise, and PageLast with 7 to 10. Adding a
    // point here means renumbering those.
    void pageFront(Builder& b)
    {
        const QString s = QStringLiteral("_PageFront");
        ReportPage* p = nullptr;
        Band* title = b.frontPage("PageFront", 10, s, 30, p);
        RichView* toc = b.rich(title, QStringLiteral("TOCRich") + s, 3, 0);
        toc->top = mm(24);
        toc->height = mm(5);
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData") + s, 30);
        master->dataSetName = Prot;
        master->stretched = true;
        b.point(master, QStringLiteral("CustomerLabelMemo") + s, QStringLiteral("1. [CustomerLabelMemo]"),
            QStringLiteral("CustomerMemo") + s, CustomerText, 0, 30);
        b.point(master, QStringLiteral("ObjectLabelMemo") + s, QStringLiteral("2. [ObjectLabelMemo]"),
            QStringLiteral("ObjectMemo") + s, ObjectText, 12, 30);
        b.label(master, QStringLiteral("ConditionsLabelMemo") + s, QStringLiteral("3. [ConditionLabelMemo]"), 24);
        Band* cond = b.bandMm(p, BandType::Child, QStringLiteral("ConditionsChild") + s, 5);
        cond->stretched = true;
        master->child = cond;
        MemoView* condMemo = b.memoMm(cond, QStringLiteral("ConditionsMemo_FrontPage"), QString(), 4, 0);
        condMemo->allowExpressions = false;
        meters(b, p, s, false);
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    // The results page: for each structure row under the protocol, one subdetail band per kind
    // runs the kind's own page as a subreport.
    void page1(Builder& b)
    {
        ReportPage* p = b.page("Page1", 15);
        b.pageHeader(p, QString(), QStringLiteral("PageHeader"));
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData"), 1);
        master->dataSetName = Prot;
        // Invisible, yet needed: its record drives the structure rows, which are its details.
        master->visible = false;
        Band* header = b.bandMm(p, BandType::Header, QStringLiteral("HeaderResultsTitle"), 7);
        b.memoMm(header, QStringLiteral("MemoResultTitle"),
            QStringLiteral("[MeasPointNumber]") + LoadStrOfText(QStringLiteral("Wyniki pomiarów")), 0, 0,
            QStringLiteral("Point"));
        Band* structure = b.bandMm(p, BandType::DetailData, QStringLiteral("StructDetailData"), 7);
        structure->dataSetName = QStringLiteral("frx_prot_view_struct");
        structure->keepTogether = true;
        structure->keepHeader = true;
        structure->allowSplit = true;
        structure->stretched = true;
        // The space after the location belongs to the condition, so a row without a location
        // starts with its description.
        b.memoMm(structure, QStringLiteral("StructLabelMemo"),
            QStringLiteral("[IIF(Length(VarToStr(<frx_prot_view_struct.\"location\">)) > 0, "
                           "VarToStr(<frx_prot_view_struct.\"location\">) + \" \", \"\")]"
                           "[frx_prot_view_struct.\"description\"]"),
            0, 0, QStringLiteral("Point"));
        // Subreports refer to their page by name only: the kind pages are added after Page1, once
        // this function has returned. KindPages is the shared list, so its order is also the order
        // of the tables under a structure row.
        for (const KindPage& k : KindPages()) {
            Band* sub = b.bandMm(p, BandType::SubdetailData, QLatin1String(k.subdetail), 5);
            sub->dataSetName = QLatin1String(k.dataset);
            SubreportView* rep = b.r.addSubreport(sub, QLatin1String(k.subreport), QLatin1String(k.page));
            rep->width = sub->width;
            rep->height = sub->height;
        }
        b.pageFooter(p, QStringLiteral("PageFooter"), QStringLiteral("PageNumberMemo"));
    }

    // A page of documents: four hidden views, one of which the filling shows.
    void documentsPage(Builder& b, const char* name, const QString& s, const char* dataset, const char* data,
        const QStringList& views, const QString& pictureHint)
    {
        // views lists four names in fixed order: text from the details field, picture, document,
        // and a second rich text that has no data field bound.
        ReportPage* p = b.page(name, 10);
        b.pageHeader(p, s, QStringLiteral("PageHeader") + s);
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData") + s, 0.3);
        master->dataSetName = Prot;
        master->visible = false;
        Band* header = b.bandMm(p, BandType::Header, QStringLiteral("Header") + s, 0);
        header->visible = QLatin1String(name) == QLatin1String("PageMeas");
        Band* docs = b.bandMm(p, BandType::DetailData, QLatin1String(data), 10);
        docs->dataSetName = QLatin1String(dataset);
        docs->allowSplit = true;
        docs->stretched = true;
        docs->startNewPage = QLatin1String(name) == QLatin1String("PagePictures");
        RichView* rich = b.rich(docs, views[0], 0, 0);
        rich->dataSet = docs->dataSetName;
        rich->dataField = QStringLiteral("details");
        rich->userText = true;
        rich->visible = false;
        PictureView* pic = b.picture(docs, views[1], 19, 1);
        pic->hint = LoadStrOfText(pictureHint);
        DocumentView* doc = b.r.addDocument(docs, views[2]);
        doc->width = docs->width;
        doc->height = mm(10);
        doc->visible = false;
        RichView* rtf = b.rich(docs, views[3], 0, 0);
        rtf->visible = false;
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    void pageLast(Builder& b)
    {
        const QString s = QStringLiteral("_PageLast");
        ReportPage* p = b.page("PageLast", 10);
        p->printIfEmpty = false;
        b.pageHeader(p, s, QStringLiteral("PageHeader") + s);
        // A 1 mm header carries the notes, the decision and the date label in its child, and
        // keepChild holds the two together.
        Band* header = b.bandMm(p, BandType::Header, QStringLiteral("LastProtHeader") + s, 1);
        Band* child = b.bandMm(p, BandType::Child, QStringLiteral("LastProtChild") + s, 24);
        child->stretched = true;
        header->child = child;
        header->keepChild = true;
        b.label(child, QStringLiteral("NotesLabelMemo") + s, QStringLiteral("7. [NotesLabelMemo]"), 0);
        RichView* notes = b.rich(child, QStringLiteral("NotesRich") + s, 0.4, 0);
        notes->top = mm(6);
        notes->height = mm(5);
        notes->dataSet = Prot;
        notes->dataField = QStringLiteral("notes");
        notes->userText = true;
        b.label(child, QStringLiteral("DecisionLabelMemo") + s, QStringLiteral("8. [DecisionLabelMemo]"), 11);
        MemoView* decision = b.memoMm(child, QStringLiteral("DecisionMemo") + s,
            QStringLiteral("[frx_prot.\"decision\"]"), 4, 0, QStringLiteral("Decision"));
        decision->top = mm(17);
        decision->height = mm(5);
        b.label(child, QStringLiteral("NextDateLabelMemo") + s, QStringLiteral("9. [NextDateLabelMemo]"), 22)->height
            = mm(2);
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData") + s, 0.3);
        master->dataSetName = Prot;
        master->visible = false;
        Band* datesHeader = b.bandMm(p, BandType::Header, QStringLiteral("NextDatesHeader") + s, 0);
        Band* next = b.bandMm(p, BandType::DetailData, QStringLiteral("NextDatesDetailData") + s, 5);
        next->dataSetName = QStringLiteral("frx_prot_view_nextdates");
        next->printIfEmpty = true;
        next->stretched = true;
        b.memoMm(next, QStringLiteral("NextDatesMemo") + s, NextDateLine, 4, 0);
        // The label of the performers is the footer of the dates, which puts it after the last
        // date and before the first performer.
        Band* usersHeader = b.bandMm(p, BandType::Footer, QStringLiteral("NextDatesFooter") + s, 7);
        b.label(usersHeader, QStringLiteral("UsersLabelMemo") + s, QStringLiteral("10. [UsersDataLabel]"), 0);
        (void)datesHeader;
        // One column here, with a 90 mm memo and the stamp at 60, against two columns on the
        // complete front page. The line break added to the text leaves space between performers.
        Band* users = b.bandMm(p, BandType::DetailData, QStringLiteral("UsersDetailData") + s, 15);
        users->dataSetName = QStringLiteral("frx_prot_view_users");
        users->printIfEmpty = true;
        users->stretched = true;
        b.memoMm(users, QStringLiteral("UsersMemo") + s,
            UserText(QStringLiteral("     ........................")) + QStringLiteral("\n"), 4, 90);
        PictureView* stamp = b.picture(users, QStringLiteral("PictureStamp") + s, 3, 1.5);
        stamp->left = mm(60);
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

    // Names on the page are built from s, which need not repeat the page's name: PageUsersCerts
    // uses _PageCerts, so its picture is Picture_PageCerts. The document view does not follow s,
    // which is why its full name comes as an argument.
    void certificatesPage(Builder& b, const char* name, const QString& s, const char* dataset,
        const QString& headerText, const QString& hint, const QString& document)
    {
        ReportPage* p = b.page(name, 10);
        p->printIfEmpty = false;
        b.pageHeader(p, s, QStringLiteral("PageHeader") + s);
        Band* master = b.bandMm(p, BandType::MasterData, QStringLiteral("MasterData") + s, 0.3);
        master->dataSetName = Prot;
        master->visible = false;
        master->startNewPage = true;
        Band* header = b.bandMm(p, BandType::Header, QStringLiteral("Header") + s, 7);
        b.label(header, QStringLiteral("HeaderMemo") + s, LoadStrOfText(headerText), 0);
        Band* rows = b.bandMm(p, BandType::DetailData, QStringLiteral("DetailData") + s, 10);
        rows->dataSetName = QLatin1String(dataset);
        rows->startNewPage = true;
        rows->stretched = true;
        PictureView* pic = b.picture(rows, QStringLiteral("Picture") + s, 19, 1);
        pic->hint = LoadStrOfText(hint);
        // A certificate kept as a PDF or a Word document prints its pages here.
        DocumentView* doc = b.r.addDocument(rows, document);
        doc->width = rows->width;
        doc->height = mm(10);
        doc->visible = false;
        b.pageFooter(p, QStringLiteral("PageFooter") + s, QStringLiteral("PageNumberMemo") + s);
    }

} // namespace

// The bracketed call is evaluated by the report engine, which puts in the page where the anchor
// ProtHeader fell; here it is plain text. The result is pure ASCII, since other letters are
// written as RTF escapes.
QByteArray TocStoredRtf()
{
    // One paragraph: "Nagłówek protokołu", a tab and its page; 8 pt Verdana,
    // line spacing 1.5, a right tab with a dotted leader that the report start moves.
    QByteArray text = QByteArrayLiteral("Nag\\u322\\'b3\\u243\\'f3wek protoko\\u322\\'b3u");
    if (CurrentLanguage() != Language::Polish) {
        text.clear();
        for (const QChar c : LoadStrOfText(QStringLiteral("Nagłówek protokołu")))
            text += c.unicode() < 128 ? QByteArray(1, char(c.unicode()))
                                      : "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    // Sizes are in RTF units: fs16 is 16 half points, sl360 with slmult1 is 360/240 of a single
    // line, and tx8520 is 8520 twips, at 1440 to the inch about 150 mm.
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}"
                             "\\pard\\sl360\\slmult1\\tldot\\tx8520\\f0\\fs16 ")
        + text + QByteArrayLiteral("\\tab [Engine.GetAnchorPage(\"ProtHeader\")]\\par}");
}

// Must list the pages in the order BuildTemplateReport adds them: front part, Page1, ordinary kind
// pages, measurement and last pages, attachments and certificates, then the wide kind pages. A
// page added or moved there has to change here too.
QStringList TemplatePageNames()
{
    QStringList names { QStringLiteral("PageTitle"), QStringLiteral("PageFrontComplete"),
        QStringLiteral("PageFront"), QStringLiteral("Page1") };
    QStringList late;
    for (const KindPage& k : KindPages())
        (k.wide() ? late : names) << QLatin1String(k.page);
    names << QStringLiteral("PageMeas") << QStringLiteral("PageLast") << QStringLiteral("PagePictures")
          << QStringLiteral("PageMetersCerts") << QStringLiteral("PageUsersCerts") << late;
    return names;
}

QList<QPair<QString, QStringList>> TemplateVariableGroups()
{
    // Names are cut at single spaces and empty parts are kept: a literal without its trailing
    // space would fuse its last name with the first of the next literal, and a doubled space would
    // add an empty name.
    auto split = [](const char* names) { return QString::fromUtf8(names).split(QLatin1Char(' ')); };
    return {
        { QStringLiteral(" Brindlewerk"),
            split("FormatedProtokolNo ShowTableDesc ShowCondNetDsc ShowCondVoltProb ShowCondMeasTemp "
                  "ShowCondVoltageUo ShowCondWeatherDesc ShowCondEarthTypeDesc ShowCondEarthDesc ShowCondEarthState "
                  "ShowCondEarthKR IZOMeterMaxValue ShowCondVoltProbKable ShowSSWwspWk ShowOdbRCDIdTd "
                  "ShowStampPlace OpisTypówPomiarów WykonawcyPomiarów DatyNastępnychPomiarów StyleTableDataColor " // untranslated: variable names
                  "StyleTableDataStyleBold UdMeterMinValue ShowProtFrontPage ShowProtLastPage MeasPointNumber "
                  "ShowCondEmpty ShowCondEmptyCR ProtStartNewPage ShowOSWDescription ShowColumnPPEIud "
                  "HeadersPrintOnNewPage PrintTOC ShowGreaterSign IZOMeterUnit ShowODGRCont TRRIShowK "
                  "PrintTOCStructOnly HideCorrectValues") },
        { QStringLiteral(" PointsNumbers"),
            split("NumberCompleteCustomer NumberCompleteObject NumberCompleteToc NumberCompleteCondition "
                  "NumberCompleteMeasDate NumberCompleteMeters NumberCompleteNotes NumberCompleteDecision "
                  "NumberCompleteNextDate NumberCompleteUsers NumberCompleteValues") },
        { QStringLiteral(" PointsTitles"),
            split("TitleCompleteCustomer TitleCompleteObject TitleCompleteToc TitleCompleteCondition "
                  "TitleCompleteMeasDate TitleCompleteMeters TitleCompleteNotes TitleCompleteDecision "
                  "TitleCompleteNextDate TitleCompleteUsers TitleCompleteValues") },
        { QStringLiteral(" Translation"), {} },
        { QStringLiteral(" Nowe"),
            split("ReportNumber PageNoText ReportNumberText CustomerDescPageFront ObjectDescPageFront "
                  "ObjectLabelMemo TocLabelMemo ConditionLabelMemo MeasDateLabelMemo MetersLabelMemo "
                  "NotesLabelMemo DecisionLabelMemo NextDateLabelMemo UsersDataLabel") },
    };
}

std::unique_ptr<Report> BuildTemplateReport()
{
    auto r = std::make_unique<Report>();
    r->title = LoadStrOfText(QStringLiteral("Protokół z programu VORLIX+"));
    r->creator = QStringLiteral("Brindlewerk");
    // Page totals in the footers and anchor pages in the contents are known only once everything
    // is laid out, so a second pass has to print them.
    r->doublePass = true;
    printout::AddProtocolStyles(*r);
    // Declares every listed name with an empty string, so expressions find a value even where
    // ReportVariable returns nullopt, as it does for CustomerDescPageFront.
    for (const auto& group : TemplateVariableGroups())
        for (const QString& v : group.second)
            r->setVariable(v, QVariant(QString()));
    Builder b { { *r } };
    pageTitle(b);
    pageFrontComplete(b);
    pageFront(b);
    page1(b);
    // Adds the kind pages of one group, ordinary or wide, in the order of KindPages. Called twice
    // so that the wide ones come last.
    auto kindPages = [&r](bool last) {
        for (const KindPage& k : KindPages()) {
            if (k.wide() != last)
                continue;
            const KindPageForm form = BuildKindPageForm(*r, k);
            // A kind without a column builder keeps the bare page form, so the subreport on Page1
            // still has its target.
            if (KindColumnsBuilder build = KindColumnsOf(k.kind))
                build(*r, form);
        }
    };
    kindPages(false);
    documentsPage(b, "PageMeas", QStringLiteral("_PageMeas"), "frxprot_view_docs_measpage", "DetailData_PageMeas",
        { QStringLiteral("Rich_PageMeas"), QStringLiteral("Picture2"), QStringLiteral("OLE1"),
            QStringLiteral("Rich2") },
        QStringLiteral("Rysunek w załączniku")); // untranslated: a hint, translated in documentsPage
    pageLast(b);
    documentsPage(b, "PagePictures", QStringLiteral("_PagePictures"), "frxprot_view_docs_lastpage",
        "DetailData_PagePictures",
        { QStringLiteral("Rich_PagePictures"), QStringLiteral("Picture_PagePictures"),
            QStringLiteral("Ole_PagePictures"), QStringLiteral("Rtf_PagePictures") },
        QStringLiteral("Rysunek w załączniku")); // untranslated: a hint, translated in documentsPage
    certificatesPage(b, "PageMetersCerts", QStringLiteral("_PageMetersCerts"), "frxprot_view_meterscerts",
        QStringLiteral("Świadectwa przyrządów pomiarowych"), QStringLiteral("Rysunek do miernika"),
        QStringLiteral("Ole_PageMetersCerts")); // untranslated: translated in certificatesPage
    certificatesPage(b, "PageUsersCerts", QStringLiteral("_PageCerts"), "frxprot_view_certs",
        QStringLiteral("Uprawnienia wykonawców"), QStringLiteral("Rysunek do wykonawcy"),
        QStringLiteral("Ole_PageUsersCerts")); // untranslated: translated in certificatesPage
    kindPages(true);
    // Has to run last: it acts on the objects that exist, and those are complete only now.
    r->applyStyles();
    return r;
}

} // namespace vorlix::reports
