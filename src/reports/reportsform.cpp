/*
 * Prints a measurement protocol: it builds a report template, ties it to the protocol's datasets
 * and answers the report engine's events while the pages are made. OpenReportData() has to come
 * before PrepareReport(), which rebuilds the template if the language has changed and then hands
 * control to the engine. In the run, frxReportBeginDoc() sets margins, pages, variables and
 * columns from the header row and the settings, and frxReportOnStartReport() writes the contents.
 * Band handlers leave the outline entries and the anchors that those contents look up by name, so
 * both sides must spell an anchor alike. Problems gather in RunErrors, shown in one prompt after
 * the run or left there for a batch.
 */
#include "reports/reportsform.h"
#include "reports/pagefilling.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "printout/fastform.h"
#include "printout/reportscript.h"
#include "reportengine/valuetext.h"
#include "reports/kindpages.h"
#include "reports/reportvariables.h"
#include "reports/templatereport.h"
#include "richtext/rtf.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>

#include <cmath>

namespace vorlix::reports
{

using namespace report;

namespace
{

    // A null dataset and a field without a value both give an invalid QVariant, which reads as 0
    // or as empty text. Callers can therefore convert the result without a check; a missing
    // net_id, for instance, is simply not 5.
    QVariant fieldOf(ReportDataset* ds, const char* name)
    {
        return ds ? ds->value(QLatin1String(name)).value_or(QVariant()) : QVariant();
    }

    // Reads the switches, which may arrive as a bool, a number or text. 1, 1.0 and "1" count as
    // set; 2, -1, empty text and words do not.
    bool isOne(const QVariant& v)
    {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        return ok && d == 1;
    }

    // A name the template does not hold is passed over, so callers can list objects of several
    // page variants without testing for them.
    void show(Report& r, const QString& name, bool visible)
    {
        if (ReportObject* o = r.findObject(name))
            o->visible = visible;
    }

    // An optional column: hidden, it gives its room to the circuit column.
    void showColumn(ReportObject& o, bool visible)
    {
        o.visible = visible;
        if (!visible)
            o.width = 0;
    }

    // The measurement page's optional columns and what shows each: the protocol's
    // net, its cables, or one of three switches (in SwitchedColumnVariables' order).
    enum ColumnRule { ItNet, PowerCable, SignalCable, FirstSwitch };
    // The index here is the offset added to FirstSwitch in SwitchedColumnNames. FirstSwitch is 3,
    // so PPEDataIudMemo carries rule 5 and follows entry 2, ShowColumnPPEIud. Reordering this list
    // without the other would tie columns to the wrong switch.
    const char* const SwitchedColumnVariables[] = { "ShowOdbRCDIdTd", "TRRIShowK", "ShowColumnPPEIud" };
    const std::pair<const char*, int> SwitchedColumnNames[]
        = { { "SSWHeaderITMemo", ItNet }, { "SSWUnitsValue8Memo", ItNet }, { "SSWUnitsValue9Memo", ItNet },
              { "SSWUnits2Value9Memo", ItNet }, { "SSWUnitsString2Memo", ItNet }, { "SSWValue8Memo", ItNet },
              { "SSWValue9Memo", ItNet }, { "SSWString2Memo", ItNet },
              { "KABLEHeaderValue1Memo", PowerCable }, { "KABLEHeaderValue4Memo", PowerCable },
              { "KABLEUnitValue1Memo", PowerCable }, { "KABLEUnitValue4Memo", PowerCable },
              { "KABLEDataValue1Memo", PowerCable }, { "KABLEDataValue4Memo", PowerCable },
              { "KABLEHeaderString3Memo", SignalCable }, { "KABLEUnitString3Memo", SignalCable },
              { "KABLEDataString3Memo", SignalCable }, { "ODBRCDHeaderIdlMemo", FirstSwitch },
              { "ODBRCDUnitsIdMemo", FirstSwitch }, { "ODBRCDDataIdMemo", FirstSwitch },
              { "ODBRCDHeaderTdlMemo", FirstSwitch }, { "ODBRCDUnitsTdMemo", FirstSwitch },
              { "ODBRCDDataTdMemo", FirstSwitch }, { "TRRIHeaderValue4Memo", FirstSwitch + 1 },
              { "TRRIUnitsValue4Memo", FirstSwitch + 1 }, { "TRRIDataValue4Memo", FirstSwitch + 1 },
              { "TRRIHeaderValue5Memo", FirstSwitch + 1 }, { "TRRIUnitsValue5Memo", FirstSwitch + 1 },
              { "TRRIDataValue5Memo", FirstSwitch + 1 }, { "PPEHeaderIudMemo", FirstSwitch + 2 },
              { "PPEUnitsIudMemo", FirstSwitch + 2 }, { "PPEDataIudMemo", FirstSwitch + 2 } };

    // Pages that take the margins of the settings, in the order they get them.
    const char* const MarginPages[] = { "PageFrontComplete", "PageFront", "Page1", "PageLast", "PageTitle",
        "PagePictures", "PageMeas", "PageUsersCerts", "PageMetersCerts", "PageINSP", "PageSWZ", "PageRCD",
        "PageKABLE", "PagePNK", "PageRITNS", "PageRITNC", "PageRIZWARTE", "PageRIPODLOG", "PageODGR", "PageUZIOM",
        "PageOSW", "PageTOOLS", "PageSPAW", "PagePOCHR", "PageODBRCD", "PageLAN", "PageWEZY", "PageSTYCZ",
        "PageWYL", "PagePAT", "PagePPE", "PageOSWT", "PageOSWL", "PageSNTRRI", "PageSNTRRU", "PageSNUK",
        "PageSNUR", "PageRo", "PageSWZL", "PageRLO", "PageTRRI", "PageAKU" };

    // The script's outline entries by the band or object that makes them:
    // entry text and anchor (empty: none).
    struct OutlineHook {
        // The name is compared with the object's own in MValuesHeaderOnBeforePrint(), so it must
        // match the template exactly.
        const char* caller;
        const char* entry;
        const char* anchor;
    };
    // untranslated from here: entries go through the catalogue; anchors are names
    const OutlineHook OutlineHooks[] = {
        { "ReportTitle_PageFrontComplete", "Początek protokołu", "" },
        { "ReportTitle_PageFront", "Początek protokołu", "" },
        { "MasterData_PageFrontComplete", "Zleceniodawca i obiekt", "" },
        { "MasterData_PageFront", "Zleceniodawca i obiekt", "" },
        { "TOCRich_PageFrontComplete", "Spis treści", "" },
        { "TOCRich_PageFront", "Spis treści", "" },
        { "MetersHeader_PageFrontComplete", "Mierniki", "" },
        { "MetersDetalDatal_PageFront", "Mierniki", "" },
        { "LastProtHeader_PageFrontComplete", "Uwagi, wnioski oraz orzeczenie", "Uwagi, wnioski oraz orzeczenie" },
        { "LastProtHeader_PageLast", "Uwagi, wnioski oraz orzeczenie", "Uwagi, wnioski oraz orzeczenie" },
        { "Header_PageCerts", "Uprawnienia wykonawców", "Uprawnienia wykonawców" },
        { "Header_PageMetersCerts", "Świadectwa mierników", "Świadectwa przyrządów pomiarowych" },
    };
    // untranslated to here

    // What the handlers printed, noted in the engine for the run.
    const QString LastCaptionNote = QStringLiteral("LastCaption");
    const QString ResultsAnchoredNote = QStringLiteral("ResultsAnchored");

    void topOutline(Engine& e, const QString& text)
    {
        // A top-level entry: the path is left where it was.
        e.addOutline(text);
        e.outlineUp();
    }

} // namespace

TReportsForm::TReportsForm(TDataProt& dataProt, TSettings& settings)
    : DataReport(dataProt, settings)
    , m_dataProt(dataProt)
    , m_settings(settings)
{
    BuildTemplate();
    InstallPageFilling(*this);
}

// The order matters: the report has to exist before datasets are bound to it, and Install() looks
// up the bands it hooks by name. A rebuild starts from a new template, so changes made to the
// objects of the former one are lost; frxReportBeginDoc() makes them again and refills the pointer
// lists m_switchedColumns and m_kindHeaders.
void TReportsForm::BuildTemplate()
{
    // The template holds the printout's own texts in the language it was built in.
    m_language = CurrentLanguage();
    m_report = BuildTemplateReport();
    BindDatasets(*m_report);
    Install(*m_report);
}

// Both Prepare methods call this first. Template texts are fixed when it is built, so a language
// change takes a whole new template; with the language unchanged nothing is done.
void TReportsForm::FollowLanguage()
{
    if (m_language != CurrentLanguage())
        BuildTemplate();
}

// progressStart pushes a wait cursor and progressStop takes one off. A run that ends without its
// stop would leave the busy cursor standing, so the stack is emptied here. The test for an
// application instance covers use without a GUI and destruction after the application is gone.
TReportsForm::~TReportsForm()
{
    if (QGuiApplication::instance())
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
}

// Gives the report its datasets under the names that the template and the handlers here use to
// find them. The header view goes in twice, under two names, so both lead to the same row and
// cursor.
void TReportsForm::BindDatasets(Report& r)
{
    TDataReport& d = DataReport;
    const std::pair<const char*, ReportDataset*> views[] = {
        { "frx_prot", &d.prot_view },
        { "Protokół", &d.prot_view }, // untranslated: dataset names
        { "frx_prot_view_struct", &d.prot_view_struct },
        { "frxprot_view_meters", &d.prot_view_meters },
        { "frx_prot_view_users", &d.prot_view_users },
        { "frx_prot_view_nextdates", &d.prot_view_nextdates },
        { "frxprot_view_docs", &d.prot_view_docs },
        { "frxprot_view_docs_firstpage", &d.prot_view_docs_firstpage },
        { "frxprot_view_docs_measpage", &d.prot_view_docs_measpage },
        { "frxprot_view_docs_lastpage", &d.prot_view_docs_lastpage },
        { "frxprot_view_certs", &d.prot_view_certs },
        { "frxprot_view_meterscerts", &d.prot_view_meterscerts },
    };
    // fromUtf8() is needed because of "Protokół": read as Latin-1, its two-byte letter would turn
    // into two characters and the name would no longer match.
    for (const auto& [name, view] : views)
        r.addDataset(view, QString::fromUtf8(name));
    for (const KindPage& k : KindPages())
        r.addDataset(d.KindView(k.kind), QLatin1String(k.dataset));
    printout::SetProtocolFieldAliases(d.prot_view);
}

// A service set on this form goes before the application-wide one.
AppServices& TReportsForm::services() const
{
    return Services ? *Services : AppServices::current();
}

// Hooks the form to the report's events and to single bands. The handlers capture this, so the
// form must outlive any run of the report. An object missing from the template is just not hooked.
void TReportsForm::Install(Report& r)
{
    ReportEvents& ev = r.events;
    ev.beginDoc = [this](Engine& e) { frxReportBeginDoc(e); };
    ev.startReport = [this](Engine& e) { frxReportOnStartReport(e); };
    ev.getValue = [this](const QString& name) { return frxReportGetValue(name); };
    ev.afterPrintReport = [this] { frxReportAfterPrintReport(); };
    ev.beforePrint = [this](Engine& e, ReportObject& obj) { frxReportBeforePrint(e, obj); };
    // The busy cursor follows the preparation; a batch keeps the status bar.
    ev.progressStart = [this](const QString& text, int count) {
        // Without a GUI application there is no cursor to set, so printing can also run without
        // one.
        if (QGuiApplication::instance())
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (!CollectErrors)
            services().showStatusProgress(1, text, count);
    };
    // The first argument is the phase: 1 at the start, 0 for a step, 2 at the stop. In a batch the
    // short circuit answers true at once and the status bar is not touched.
    ev.progressStep = [this] { return CollectErrors || services().showStatusProgress(0); };
    ev.progressStop = [this] {
        if (QGuiApplication::instance() && QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        if (!CollectErrors)
            services().showStatusProgress(2);
    };

    // All these objects share one handler, which finds its entry again by the object's name.
    for (const OutlineHook& h : OutlineHooks)
        if (ReportObject* o = r.findObject(QString::fromUtf8(h.caller)))
            o->onBeforePrint = [this](Engine& e, ReportObject& obj) { MValuesHeaderOnBeforePrint(e, obj); };
    if (Band* b = r.find<Band>(QStringLiteral("StructDetailData")))
        b->onBeforePrint = [this](Engine& e, ReportObject&) { StructDetailDataOnBeforePrint(e); };
    // Documents after the tables and at the end: an outline entry and the anchor the contents read.
    for (const auto& [band, dataset] : { std::pair { "DetailData_PageMeas", "frxprot_view_docs_measpage" },
             std::pair { "DetailData_PagePictures", "frxprot_view_docs_lastpage" } })
        if (Band* b = r.find<Band>(QLatin1String(band)))
            b->onBeforePrint = [ds = QLatin1String(dataset)](Engine& e, ReportObject&) {
                ReportDataset* docs = e.dataset(ds);
                topOutline(e, fieldOf(docs, "description").toString());
                // The contents build the same string from the same id: a document with id 12 is
                // anchored as DOCPAGE12 and looked up as DOCPAGE12. Change the prefix here and in
                // frxReportOnStartReport() together.
                e.addAnchor(QStringLiteral("DOCPAGE") + fieldOf(docs, "id").toString());
            };
    if (Band* b = r.find<Band>(QStringLiteral("PageHeader")))
        b->onBeforePrint = [](Engine& e, ReportObject&) { e.addAnchor(QStringLiteral("ProtHeader")); };

    for (const KindPage& k : KindPages()) {
        // The handlers below capture f by copy, so its pointers stay at hand after this loop turn;
        // they lead into the same report whose objects carry the handlers.
        const KindPageForm f = FindKindPageForm(r, k);
        const int kind = k.kind;
        if (f.caption)
            f.caption->onBeforePrint = [this](Engine& e, ReportObject& obj) {
                // One entry per caption and node, one level below the node.
                QString text = static_cast<MemoView&>(obj).text;
                // remove() counts a negative position from the end: only a break found goes.
                for (const QLatin1Char br : { QLatin1Char('\n'), QLatin1Char('\r') })
                    if (const qsizetype at = text.indexOf(br); at >= 0)
                        text.remove(at, 1);
                // The engine keeps the last one: a record moved to the next sheet takes it back.
                const QString caption
                    = fieldOf(e.dataset(QStringLiteral("frx_prot_view_struct")), "id").toString()
                    + QLatin1Char('|') + text;
                // The key joins the node id and the caption, for example "7|RCD". A header
                // repeated on a new page gives the same key and adds no second entry, while the
                // same caption under node 8 gives "8|RCD" and gets its own.
                if (caption.compare(e.note(LastCaptionNote).toString(), Qt::CaseInsensitive) == 0)
                    return;
                e.setNote(LastCaptionNote, caption);
                e.addOutline(text);
                e.outlineUp();
            };
        if (f.footer && !k.footAlways)
            f.footer->onBeforePrint = [](Engine& e, ReportObject& obj) {
                // Evaluated at print time. Pages with footAlways get no handler at all, so their
                // footer keeps the visibility the template gave it.
                obj.visible = isOne(e.evaluate(QStringLiteral("ShowTableDesc")));
            };
        if (f.docsData)
            f.docsData->onBeforePrint = [kind, f](Engine& e, ReportObject& obj) {
                ReportDataset* docs = e.dataset(QStringLiteral("frxprot_view_docs"));
                // One documents dataset serves all the kinds, so each kind's band runs over every
                // row and shows only those whose type_id is its own.
                const bool mine = fieldOf(docs, "type_id").toInt() == kind;
                obj.visible = mine;
                if (mine) {
                    if (f.docsNewPage)
                        f.docsNewPage->visible = isOne(e.evaluate(QStringLiteral("ProtStartNewPage")));
                } else if (docs && docs->recNo() == 1 && f.docsNewPage) {
                    // The page break is hidden only at row 1, as a fresh start for this table.
                    // With rows of kinds 3, 5, 3, the table of kind 5 hides it at row 1 and sets
                    // it by the switch at row 2; row 3 leaves it alone, so a break already decided
                    // for an own document is not undone.
                    f.docsNewPage->visible = false;
                }
            };
    }

    // The header's one row stands under every page, also in the final pass.
    for (const auto& page : r.pages())
        page->onPageBeforePrint = [](Engine& e, ReportPage&) {
            if (ReportDataset* ds = e.dataset(QStringLiteral("frx_prot")))
                ds->first();
        };
    // This assignment replaces the handler the loop above gave Page1, so it must come after the
    // loop and has to rewind the header itself.
    if (ReportPage* p = r.find<ReportPage>(QStringLiteral("Page1")))
        p->onPageBeforePrint = [this](Engine& e, ReportPage&) {
            ReportDataset* prot = e.dataset(QStringLiteral("frx_prot"));
            if (prot)
                prot->first();
            // One slot for each rule: the three fixed ones, then one for each switch variable, six
            // in all. The rule numbers in SwitchedColumnNames index this array directly.
            bool shown[FirstSwitch + std::size(SwitchedColumnVariables)];
            shown[ItNet] = fieldOf(prot, "net_id").toInt() == 5;
            // A missing or non-numeric kableFELV reads as 0 and selects the power cable columns.
            // The signal columns are the exact opposite, so one set of the two is shown, never
            // both.
            shown[PowerCable] = fieldOf(prot, "kableFELV").toInt() == 0;
            shown[SignalCable] = !shown[PowerCable];
            for (size_t i = 0; i < std::size(SwitchedColumnVariables); ++i)
                shown[FirstSwitch + i] = e.evaluate(QLatin1String(SwitchedColumnVariables[i])).toBool();
            for (const auto& [column, rule] : m_switchedColumns)
                showColumn(*column, shown[rule]);
        };
}

// Must run before PrepareReport(): it loads the protocol and keeps the chosen kinds, which
// PrintsKind() and KindsWithoutColumns() test later. It is also the only place here that empties
// RunErrors, so messages last until the next protocol is opened.
bool TReportsForm::OpenReportData(int protocolId, const QStringList& printKinds)
{
    RunErrors.clear();
    m_printKinds = printKinds;
    QStringList errors;
    // Only a batch passes a list for the messages; they then go through AddRunError(), which drops
    // repeats.
    const bool ok = DataReport.OpenReportData(protocolId, printKinds, CollectErrors ? &errors : nullptr);
    for (const QString& e : std::as_const(errors))
        AddRunError(e);
    return ok;
}

// Exact repeats are dropped, so preparing the same data a second time does not list the same
// problem twice.
void TReportsForm::AddRunError(const QString& text)
{
    if (!RunErrors.contains(text))
        RunErrors << text;
}

std::unique_ptr<Engine> TReportsForm::PrepareReport()
{
    FollowLanguage();
    auto engine = std::make_unique<Engine>(*m_report);
    engine->prepare();
    // The prompt waits until the run is over, so all messages appear together, one to a line. A
    // stopped run shows none, and in a batch they stay in RunErrors for the caller.
    if (!CollectErrors && !engine->stopped() && !RunErrors.isEmpty())
        Prompt::current().error(RunErrors.join(QLatin1Char('\n')));
    return engine;
}

// Follows the language as PrepareReport() does, but shows no collected errors.
std::unique_ptr<Engine> TReportsForm::PrepareTemplate()
{
    FollowLanguage();
    auto engine = std::make_unique<Engine>(*m_report);
    engine->prepareTemplate();
    return engine;
}

// Needs the protocol's data to be open. It returns an empty string when both meters and performers
// are given, else a heading with one " - " line for each gap. With quiet set the prompt is left
// out and the caller still gets the text.
QString TReportsForm::CheckCompleteness(bool quiet)
{
    QString missing;
    if (DataReport.prot_view_meters.recordCount() == 0)
        missing
            += QStringLiteral("\n - ") + LoadStrOfText(QStringLiteral("nie podano przyrządów pomiarowych"));
    if (DataReport.prot_view_users.recordCount() == 0)
        missing += QStringLiteral("\n - ") + LoadStrOfText(QStringLiteral("nie podano wykonawców pomiaru"));
    // Set before the early return, so the zoom also follows the settings for a complete protocol.
    PreviewZoom = previewZoomOfSetting(m_settings.PreviewZoomMode);
    if (missing.isEmpty())
        return {};
    const QString notice = LoadStrOfText(QStringLiteral("Protokół jest niekompletny:")) + missing;
    if (!quiet)
        Prompt::current().information(notice);
    return notice;
}

// Lists the kinds that are in the data, have a page and were chosen for printing, but whose rows
// band is absent or empty. frxReportBeginDoc() hides their tables and names them in an error;
// PrintsKind() keeps them out of the contents.
QList<int> TReportsForm::KindsWithoutColumns() const
{
    QList<int> kinds;
    // Not built: the kind page's rows band holds no data memo.
    for (const int kind : DataReport.KindsPresent) {
        const KindPage* page = KindPageOf(kind);
        // Choices are kept as decimal text, so kind 12 matches "12" but not "012". A kind without
        // a page is passed over here; frxReportBeginDoc() reports it from the structure rows.
        if (!page || !m_printKinds.contains(QString::number(kind)))
            continue;
        const Band* rows = m_report->find<Band>(QLatin1String(page->rows));
        if (!rows || rows->views.empty())
            kinds << kind;
    }
    return kinds;
}

// True needs a page, the user's choice and a table with columns. It does not check that the
// protocol holds such a kind: frxReportOnStartReport() only asks about kinds it has met in the
// structure rows.
bool TReportsForm::PrintsKind(int kind) const
{
    return KindPageOf(kind) && m_printKinds.contains(QString::number(kind))
        && !KindsWithoutColumns().contains(kind);
}

// Turns millimetres into twips, 1440 to the inch of 25.4 mm. For paper 210 wide with margins of 20
// and 10 the text is 180 wide, the tab stands at 170, and 170 * 56.692913386 = 9637.8 gives 9638.
int TReportsForm::ContentsTabTwips(double paperWidth, double leftMargin, double rightMargin)
{
    const double width = paperWidth - (leftMargin + rightMargin);
    // Taking off 1e-9 before rounding up keeps a product that floating-point error has lifted just
    // over a whole number from becoming one twip larger.
    return int(std::ceil((width - 10) * 56.692913386 - 1e-9));
}

// Fits the template to the open protocol before its pages are printed. Some steps depend on
// earlier ones: the contents tab is computed from the margins set in step 1, and the conditions
// memos at the end read variables set in steps 5 and 6.
void TReportsForm::frxReportBeginDoc(Engine& engine)
{
    Report& r = engine.report();
    TDataReport& d = DataReport;
    m_tocSimple.clear();
    // Kept so that frxReportBeforePrint(), which runs for object after object, need not look the
    // dataset up by name.
    m_protHeader = engine.dataset(QStringLiteral("frx_prot"));
    // Found once a run: the measurement page switches them at every sheet.
    m_switchedColumns.clear();
    for (const auto& [name, rule] : SwitchedColumnNames)
        if (ReportObject* o = r.findObject(QLatin1String(name)))
            m_switchedColumns.emplace_back(o, rule);
    printout::SetReportLanguage(r);

    // 1. Margins.
    for (const char* name : MarginPages)
        if (ReportPage* p = r.find<ReportPage>(QLatin1String(name)))
            ApplyPrintMargins(p);

    // 2. Pages printed by their documents.
    const std::pair<const char*, const SqlDataset*> byDocuments[] = {
        { "PageTitle", &d.prot_view_docs_firstpage },
        { "PageMeas", &d.prot_view_docs_measpage },
        { "PagePictures", &d.prot_view_docs_lastpage },
        { "PageUsersCerts", &d.prot_view_certs },
        { "PageMetersCerts", &d.prot_view_meterscerts },
    };
    // A page without documents is hidden, as it would otherwise print empty; one that has them is
    // switched on again, whatever an earlier protocol left.
    for (const auto& [page, view] : byDocuments)
        show(r, QLatin1String(page), view->recordCount() > 0);

    // 3. The right tab of the contents, 10 mm inside the right margin.
    if (ReportPage* complete = r.find<ReportPage>(QStringLiteral("PageFrontComplete")))
        if (RichView* toc = r.find<RichView>(QStringLiteral("TOCRich_PageFrontComplete"))) {
            const int twips = ContentsTabTwips(complete->paperWidth, complete->leftMargin, complete->rightMargin);
            QByteArray rtf = Rtf::write(*toc->document());
            // Only the first tab at 8520 is replaced, and 7 is the length of that control word. In
            // RTF \tqr makes the tab that follows right-aligned, so page numbers line up at their
            // last digit. If the text has no such tab the document is left as it is.
            const qsizetype at = rtf.indexOf("\\tx8520");
            if (at >= 0) {
                rtf.replace(at, 7, "\\tqr\\tx" + QByteArray::number(twips));
                toc->loadRtf(rtf);
            }
        }

    // 5. Measurement conditions by the kinds present, in the order the view gives them.
    const int netId = d.HeaderValue(QStringLiteral("net_id")).toInt();
    QList<int> present;
    SqlDataset& kinds = d.prot_view_values_kind;
    // The walk moves the view's own cursor, hence the return to the first row afterwards.
    for (kinds.first(); !kinds.eof(); kinds.next())
        present << kinds.value(QStringLiteral("type_id")).value_or(QVariant()).toInt();
    kinds.first();
    const printout::ConditionFlags on = printout::ConditionFlagsOfKinds(
        present, netId, d.HeaderValue(QStringLiteral("wspwk")).toDouble(), false, true);
    // Only variables the template defines are set; a name it lacks is ignored rather than created.
    auto set = [&r](const char* name, const QVariant& v) {
        if (r.hasVariable(QString::fromUtf8(name)))
            r.setVariable(QString::fromUtf8(name), v);
    };
    const std::pair<const char*, bool> flags[] = { { "ShowCondNetDsc", on.net }, { "ShowCondVoltageUo", on.uo },
        { "ShowSSWwspWk", on.wk }, { "ShowCondVoltProb", on.test }, { "ShowCondVoltProbKable", on.cableTest },
        { "ShowCondMeasTemp", on.temp }, { "ShowCondWeatherDesc", on.weather },
        { "ShowCondEarthTypeDesc", on.earthType }, { "ShowCondEarthDesc", on.earthDesc },
        { "ShowCondEarthState", on.soilState }, { "ShowCondEarthKR", on.kr } };
    for (const auto& [name, flag] : flags)
        if (flag)
            set(name, 1);
    const bool noConditionKind = on.noConditionKind;

    // 6. Further variables.
    set("ShowProtFrontPage", d.HeaderValue(QStringLiteral("nofrontpage")).toInt() != 1);
    set("StyleTableDataColor", int(m_settings.FontTable.color().rgb() & 0xffffff));
    set("StyleTableDataStyleBold", bool(m_settings.FontTable.Bold));
    // Together with noConditionKind this sorts out the free text. No condition kinds and no text:
    // the stock sentence prints. Both present: a line break goes between them. Text alone needs no
    // break, since nothing stands before it, and condition kinds alone need nothing more.
    const bool addEmpty = d.HeaderValue(QStringLiteral("add_conditions")).toString().isEmpty();
    if (noConditionKind && addEmpty)
        set("ShowCondEmpty", 1);
    if (!addEmpty && !noConditionKind)
        set("ShowCondEmptyCR", 1);
    set("ShowOSWDescription", m_settings.OSWShowDescription ? 1 : 0);

    // 7. Page breaks.
    const bool breaks = d.HeaderValue(QStringLiteral("pagebreaks")).toInt() == 1;
    // With breaks on, these pages start on a fresh sheet; otherwise they go on below what was
    // printed before.
    for (const char* name : { "PageMeas", "PageLast" })
        if (ReportPage* p = r.find<ReportPage>(QLatin1String(name)))
            p->printOnPreviousPage = !breaks;
    if (Band* b = r.find<Band>(QStringLiteral("StructDetailData")))
        b->startNewPage = breaks;

    // 8. Styles.
    printout::ApplySettingsFonts(r, m_settings);

    // 9. IT-network columns.
    const bool it = netId == 5;
    // The columns named in this step also carry the ItNet rule in SwitchedColumnNames. Only their
    // width is dealt with here; the handler of Page1 sets their visibility as well.
    ShowOrCollapseColumn(r, QStringLiteral("SSWValue8Memo"), 1.3, it);
    ShowOrCollapseColumn(r, QStringLiteral("SSWValue9Memo"), 1.3, it);
    ShowOrCollapseColumn(r, QStringLiteral("SSWString2Memo"), 1.5, it);
    // Their heading and units collapse with them, so the lines keep one set of edges.
    for (const char* name : { "SSWHeaderITMemo", "SSWUnitsValue8Memo", "SSWUnitsValue9Memo", "SSWUnits2Value9Memo",
             "SSWUnitsString2Memo" })
        ShowOrCollapseColumn(r, QLatin1String(name), 0, it);

    // 10. Print format.
    ReportPage* complete = r.find<ReportPage>(QStringLiteral("PageFrontComplete"));
    ReportPage* front = r.find<ReportPage>(QStringLiteral("PageFront"));
    ReportPage* page1 = r.find<ReportPage>(QStringLiteral("Page1"));
    ReportPage* last = r.find<ReportPage>(QStringLiteral("PageLast"));
    auto visible = [](ReportPage* p, bool on) {
        if (p)
            p->visible = on;
    };
    // Chooses the pages around the results. 0 prints the short front page and a separate last
    // page, 1 the complete front page alone, 2 neither front nor last page. A missing or
    // non-numeric value reads as 0; any other number leaves the pages and the section number as
    // they are.
    switch (d.HeaderValue(QStringLiteral("printformat")).toInt()) {
    case 0:
        visible(complete, false);
        visible(front, true);
        if (page1)
            page1->printOnPreviousPage = !breaks;
        visible(last, true);
        ResultsSectionNumber = QStringLiteral("6. ");
        break;
    case 1:
        visible(complete, true);
        visible(front, false);
        if (page1)
            page1->printOnPreviousPage = false;
        visible(last, false);
        // A printed contents list takes a section number of its own, which moves the results from
        // 10 to 11.
        ResultsSectionNumber = m_settings.PrintTOC ? QStringLiteral("11. ") : QStringLiteral("10. ");
        break;
    case 2:
        visible(complete, false);
        visible(front, false);
        visible(last, false);
        ResultsSectionNumber = QStringLiteral("6. ");
        break;
    default:
        break;
    }

    // Kind headers repeat on a new page when the settings say so.
    const bool repeat = m_settings.HeadersPrintOnNewPage;
    // Filled in the order of KindPages(). StructDetailDataOnBeforePrint() relies on that order to
    // find the first table under a node.
    m_kindHeaders.clear();
    for (const KindPage& k : KindPages())
        if (Band* h = r.find<Band>(QLatin1String(k.header))) {
            h->reprintOnNewPage = repeat;
            m_kindHeaders.emplace_back(h, engine.dataset(QLatin1String(k.dataset)));
        }

    // A kind whose page has no columns is named once and left out, never an empty table.
    QStringList notBuilt;
    for (const int kind : KindsWithoutColumns()) {
        // Not null here: KindsWithoutColumns() returns only kinds that have a page.
        const KindPage* k = KindPageOf(kind);
        show(r, QLatin1String(k->subdetail), false);
        notBuilt << QStringLiteral("%1 (%2)").arg(LoadStrOfText(k->captionText)).arg(kind);
    }
    if (!notBuilt.isEmpty())
        AddRunError(LoadStrOfText("Tych tabel nie można jeszcze wydrukować w tym wydruku; pominięto je: ")
            + notBuilt.join(QStringLiteral(", ")));
    // Nodes of kinds this printout has no page for (text documents, capacitor banks).
    QStringList leftOut;
    for (const printout::ReportRow& row : d.prot_view_struct.RowsWithoutScrolling()) {
        const int type = row.value(QStringLiteral("type")).toInt();
        // Types below 1000 are tables, the others are nodes of the structure and need no page. A
        // kind listed here has no page at all, so it cannot also be among the notBuilt ones, which
        // have a page without columns.
        if (type < 1000 && !KindPageOf(type))
            leftOut << QStringLiteral("%1 (%2)")
                           .arg(printout::RemovePrefix(row.value(QStringLiteral("description")).toString()))
                           .arg(type);
    }
    // Called by hand after the walk so that the kind filters again fit the row on which the
    // structure's cursor stands.
    d.prot_view_structAfterScroll();
    if (!leftOut.isEmpty())
        AddRunError(LoadStrOfText("Tych części protokołu ten wydruk nie drukuje; pominięto je: ")
            + leftOut.join(QStringLiteral(", ")));

    // The conditions memos read the variables just set.
    if (MemoView* m = r.find<MemoView>(QStringLiteral("ConditionsMemo_FrontPageComplete")))
        m->text = ConditionsText(r, true);
    if (MemoView* m = r.find<MemoView>(QStringLiteral("ConditionsMemo_FrontPage")))
        m->text = ConditionsText(r, false);
}

void TReportsForm::ApplyPrintMargins(ReportPage* page)
{
    printout::ApplyPrintMargins(page, m_settings);
}

void TReportsForm::ShowOrCollapseColumn(Report& r, const QString& name, double, bool shown)
{
    // A shown column keeps the width it has; only hiding acts. Visibility is not touched, so the
    // object is still there, with no room of its own.
    if (ReportObject* o = r.findObject(name); o && !shown)
        o->width = 0;
}

QString TReportsForm::ResolveAttachmentPath(const QString& fileName) const
{
    return printout::ResolveAttachmentPath(fileName, m_settings.ImagesFilesDir);
}

// The caption comes from the first structure node of this kind, and title serves only when there
// is none. The search moves the cursor of that dataset and leaves it on the match or at the end.
void TReportsForm::SetKindTableCaption(MemoView* memo, const QString& title, int kind)
{
    if (!memo)
        return;
    QString caption = title;
    SqlDataset& nodes = DataReport.prot_view_struct_descritpion;
    for (nodes.first(); !nodes.eof(); nodes.next())
        if (nodes.value(QStringLiteral("type")).value_or(QVariant()).toInt() == kind) {
            caption = nodes.value(QStringLiteral("description")).value_or(QVariant()).toString();
            break;
        }
    // Cuts at the first separator only: "2 - Gniazda - parter" becomes "Gniazda - parter". The
    // passed title is cut the same way, and text without " - " stays whole.
    if (const qsizetype p = caption.indexOf(QLatin1String(" - ")); p >= 0)
        caption = caption.mid(p + 3);
    // A shipped title prints in the language in force, one the user gave as given.
    memo->text = LoadStrOfText(caption);
}

void TReportsForm::frxReportAfterPrintReport()
{
    // Without a header id the value reads as 0, and there is no protocol to mark.
    const int id = DataReport.HeaderValue(QStringLiteral("id")).toInt();
    if (id > 0)
        services().MarkProtocolPrinted(id); // best effort: it swallows database errors
}

void TReportsForm::frxReportBeforePrint(Engine& engine, ReportObject& obj)
{
    // A band over the header leaves it at its end; the bands after it read it too.
    if (m_protHeader && m_protHeader->eof())
        m_protHeader->first();
    // Most objects print unfilled on every row: passed here without a call.
    if (PageFilling && obj.handlerMark != reports::PageFilling::Unfilled)
        PageFilling(engine, obj);
}

// Builds the contents from the same rows that later print, one line for each entry. With PrintTOC
// off the label and both lists are hidden and m_tocSimple stays empty.
void TReportsForm::frxReportOnStartReport(Engine& engine)
{
    Report& r = engine.report();
    TDataReport& d = DataReport;
    m_tocSimple.clear();
    if (!isOne(engine.evaluate(QStringLiteral("PrintTOC")))) {
        for (const char* name : { "TocLabelMemo_FrontPageComplete", "TOCRich_PageFrontComplete", "TOCRich_PageFront" })
            show(r, QLatin1String(name), false);
        return;
    }
    show(r, QStringLiteral("TocLabelMemo_FrontPageComplete"), true);
    RichView* toc = r.find<RichView>(QStringLiteral("TOCRich_PageFrontComplete"));
    QStringList lines;
    QStringList simple;
    // Page numbers are not known yet, so a line carries a call in brackets for the engine instead,
    // such as Hala, a tab and [Engine.GetAnchorPage("42")]. The anchor must equal the string a
    // band handler passes to addAnchor().
    auto add = [&lines](const QString& text, const QString& anchor) {
        lines << text + QStringLiteral("\t[Engine.GetAnchorPage(\"") + anchor + QStringLiteral("\")]");
    };
    // The visible text is translated but the anchor is not: the handlers set anchors by their
    // fixed names, and a translated one would not be found in another language.
    add(LoadStrOfText(QStringLiteral("Uwagi, wnioski oraz orzeczenie")),
        QStringLiteral("Uwagi, wnioski oraz orzeczenie")); // untranslated: the anchor name
    add(LoadStrOfText(QStringLiteral("Wyniki pomiarów")), QStringLiteral("Wyniki pomiarów")); // untranslated: the anchor name
    const bool structOnly = isOne(engine.evaluate(QStringLiteral("PrintTOCStructOnly")));
    // The structure rows as read; its cursor (and the kind filters) are put back.
    for (const printout::ReportRow& row : d.prot_view_struct.RowsWithoutScrolling()) {
        const int type = row.value(QStringLiteral("type")).toInt();
        QString text;
        QString anchor;
        if (type < 1000) {
            // The contents name only the tables that print.
            if (structOnly || !PrintsKind(type))
                continue;
            text = QStringLiteral("   ") + row.value(QStringLiteral("description")).toString();
            // Tables set no anchor of their own; StructDetailDataOnBeforePrint() anchors the node
            // above them by its id. A table under node 42 therefore shows the page on which node
            // 42 begins.
            anchor = row.value(QStringLiteral("parent_node_id")).toString();
        } else {
            const QString location = row.value(QStringLiteral("location")).toString().trimmed();
            // Leaves out nodes with no location, or whose only slash ends it. "1/" is skipped, as
            // the slash at 1 is the last of 2 characters; "1/2/" stays because its first slash is
            // at 1 of 4, and "1" stays because indexOf() gives -1.
            if (location.isEmpty() || location.indexOf(QLatin1Char('/')) == location.size() - 1)
                continue;
            text = row.value(QStringLiteral("location")).toString() + row.value(QStringLiteral("description")).toString();
            anchor = row.value(QStringLiteral("id")).toString();
        }
        add(text, anchor);
        // The simple list takes structure rows only: the fixed entries, documents and certificates
        // are not in it, and its lines have no page numbers.
        simple << text;
    }
    d.prot_view_structAfterScroll();
    for (SqlDataset* docs : { &d.prot_view_docs_measpage, &d.prot_view_docs_lastpage })
        for (const printout::ReportRow& row : printout::RowsOf(*docs))
            if (row.value(QStringLiteral("noprint")).toInt() != 1)
                add(row.value(QStringLiteral("description")).toString(),
                    QStringLiteral("DOCPAGE") + row.value(QStringLiteral("id")).toString());
    if (d.prot_view_meterscerts.recordCount() > 0)
        add(LoadStrOfText(QStringLiteral("Świadectwa przyrządów pomiarowych")),
            QStringLiteral("Świadectwa przyrządów pomiarowych")); // untranslated: the anchor name
    if (d.prot_view_certs.recordCount() > 0)
        add(LoadStrOfText(QStringLiteral("Uprawnienia wykonawców")),
            QStringLiteral("Uprawnienia wykonawców")); // untranslated: the anchor name
    // New paragraphs take the block and character format found at the end of the document, tab
    // stops included, so the page numbers use the same tab as the template's last paragraph.
    if (toc) {
        toc->visible = true;
        QTextCursor c(toc->document());
        c.movePosition(QTextCursor::End);
        const QTextBlockFormat block = c.blockFormat();
        const QTextCharFormat chars = c.charFormat();
        for (const QString& line : std::as_const(lines)) {
            c.insertBlock(block, chars);
            c.insertText(line, chars);
        }
    }
    // Kept in the member and also set as the whole text of the short front page, replacing what
    // stood there.
    m_tocSimple = simple.join(QLatin1Char('\n'));
    if (RichView* front = r.find<RichView>(QStringLiteral("TOCRich_PageFront"))) {
        front->visible = true;
        front->document()->setPlainText(m_tocSimple);
    }
}

// Joins the measurement conditions into one text. Whether a part prints depends on report
// variables and its value comes from the header row, so frxReportBeginDoc() calls this only after
// setting them.
QString TReportsForm::ConditionsText(const Report& r, bool completePage) const
{
    auto on = [&r](const char* name) { return isOne(r.variable(QString::fromUtf8(name))); };
    // Numbers with the decimal separator of the language in force.
    auto value = [this](const char* field) {
        return report::valueToText(DataReport.HeaderValue(QString::fromUtf8(field)), ProgramLocale());
    };
    QString t;
    bool printed = false;
    // Parts 2 to 6 break the line on the complete page always, on the short
    // page only after something printed; parts 7 to 10 always.
    // Each part's label is a shipped text, printed in the language in force.
    auto part = [&](int no, const char* variable, const char* label, const QString& text = {}) {
        if (!on(variable))
            return;
        // With parts 2 and 7 on, the short page prints part 2 without a break, being first, and
        // then breaks before part 7. The complete page breaks before both. Parts 1 and 11 add no
        // break of their own.
        const bool br = no >= 2 && no <= 10 && (completePage || no >= 7 || printed);
        if (br)
            t += QLatin1Char('\n');
        t += LoadStrOfText(label) + text;
        printed = true;
    };
    // untranslated from here: labels go through the catalogue in part()
    part(1, "ShowCondNetDsc", "Układ sieci: ", value("p_nets_description"));
    part(2, "ShowCondVoltageUo",
        "Napięcie względem ziemi Uo = ", value("voltage_uo") + QStringLiteral(" [V]"));
    part(3, "ShowSSWwspWk", "Współczynnik korekcyjny dla pętli zwarcia wk = ", value("wspwk"));
    part(4, "ShowCondVoltProb", "Napięcie probiercze: ", value("voltage_prob") + QStringLiteral(" [V]"));
    part(5, "ShowCondVoltProbKable",
        "Napięcie probiercze kabli: ", value("voltage_probkable") + QStringLiteral(" [V]"));
    part(6, "ShowCondMeasTemp", "Temperatura otoczenia: ", value("meas_temp") + QStringLiteral(" [°C]"));
    part(7, "ShowCondWeatherDesc", "Pogoda w dniu pomiarów: ", value("p_weather_description"));
    part(8, "ShowCondEarthTypeDesc", "Rodzaj uziomów: ", value("p_earth_type_description"));
    part(9, "ShowCondEarthTypeDesc", "Rodzaj gruntu: ", value("p_earth_description"));
    part(10, "ShowCondEarthState", "Stan gruntu: ", value("p_earth_state_description"));
    // The stock sentence has no value after it. Its variable is set only when no condition kind is
    // present and the free text is empty.
    part(11, "ShowCondEmpty",
        "Zuzozad wykonano w warunkach zbliżonych do istniejących w czasie normalnej pracy");
    // untranslated to here
    if (on("ShowCondEmptyCR"))
        t += QLatin1Char('\n');
    // The free text is added whatever the switches say; ShowCondEmptyCR only decides whether it
    // starts on a new line.
    t += value("add_conditions");
    return t;
}

// Serves all the objects in OutlineHooks and picks the entry by the object's name. The entry text
// is translated, the anchor goes in unchanged because the contents look it up by that name, and an
// empty anchor adds none.
void TReportsForm::MValuesHeaderOnBeforePrint(Engine& engine, ReportObject& obj)
{
    for (const OutlineHook& h : OutlineHooks) {
        if (obj.name() != QString::fromUtf8(h.caller))
            continue;
        topOutline(engine, LoadStrOfText(QString::fromUtf8(h.entry)));
        if (*h.anchor)
            engine.addAnchor(QString::fromUtf8(h.anchor));
        return;
    }
}

// Runs before the band of a structure node prints: it adds the node's outline entry and anchor and
// decides which tables below start a new page.
void TReportsForm::StructDetailDataOnBeforePrint(Engine& engine)
{
    Report& r = engine.report();
    ReportDataset* node = engine.dataset(QStringLiteral("frx_prot_view_struct"));
    const int type = fieldOf(node, "type").toInt();
    const QString location = fieldOf(node, "location").toString();
    show(r, QStringLiteral("StructLabelMemo"), type > 1000);
    // Only the first node of the run sets this anchor, so the results line in the contents points
    // to where the results begin.
    if (!engine.note(ResultsAnchoredNote).toBool()) {
        engine.addAnchor(QStringLiteral("Wyniki pomiarów")); // untranslated: the anchor name
        engine.setNote(ResultsAnchoredNote, true);
    }
    topOutline(engine, (location.isEmpty() ? QString() : location + QLatin1Char(' '))
            + fieldOf(node, "description").toString());
    // The contents look nodes up by this bare id, both for the node's own line and for the tables
    // under it.
    engine.addAnchor(fieldOf(node, "id").toString());
    // The first kind with rows here follows the node label; the others start
    // a new page when the protocol breaks pages.
    const bool breaks = isOne(engine.evaluate(QStringLiteral("ProtStartNewPage")));
    // With breaks on and tables holding 0, 3 and 2 rows, the second is the first with rows and
    // stays under the label, while the first and third are set to start a new page. The flags are
    // set anew at every node because the filled tables differ from one node to the next.
    bool first = true;
    for (const auto& [header, rows] : m_kindHeaders) {
        if (first && rows && rows->recordCount() > 0) {
            header->startNewPage = false;
            first = false;
        } else {
            header->startNewPage = breaks;
        }
    }
}

// Passes the section number along because it follows from the print format chosen in
// frxReportBeginDoc() and cannot be read from the data or the settings alone.
std::optional<QVariant> TReportsForm::frxReportGetValue(const QString& name) const
{
    return ReportVariable(name, DataReport, m_settings, ResultsSectionNumber);
}

} // namespace vorlix::reports
