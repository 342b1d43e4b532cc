/*
 * Ties measurement kinds to the report pages that print their results. A fixed table gives, per
 * kind, the names of the page, its bands and its text objects, and KindPageOf picks an entry by
 * kind number. From an entry, BuildKindPageForm creates the page in a report, while
 * FindKindPageForm looks the same names up in a report that already has them. Both return a
 * KindPageForm of plain pointers to objects reached through the Report, so the form is usable only
 * while the report keeps those objects. The name strings are the link between the two ways, so a
 * page built here can be found again later.
 */
#include "reports/kindpages.h"

namespace vorlix::reports
{

using namespace report;

// The table is built on the first call and lives until the program ends, so references and
// pointers to its entries stay valid. Entries stand in no numeric order (15, 34, 4, 31 and so on),
// so the kind must be matched, never used as an index. The names follow no rule that could replace
// the table: kind 4 uses PageSWZ, SSWHeader and SWWRich together. Entries are filled by position,
// so a new field in KindPage has to be placed to suit all of them. Kind 34 lists three heading
// children, the others one.
const std::vector<KindPage>& KindPages()
{
    // Names as the script, the page filling and the documents address them.
    // untranslated from here: default captions, printed through the catalogue
    static const std::vector<KindPage> pages {
        { 15, "PageINSP", "HeaderINSP", { QStringLiteral("InspUnitsChild") }, "MasterDataINSP", "frx_prot_view_values_insp", "INSPFooter", "INSPFooterRich", "INSPHeaderDoc", "INSPHeaderDocNewPage", "INSPDetailDataDoc", "INSPRich", "INSPMeasLabelMemo",
          "Oględziny instalacji elektrycznej", false, "SubdetailDataINSP", "RepInsp" },
        { 34, "PageSPR", "SPRHeader", { QStringLiteral("SPRHeaderLine1Child"), QStringLiteral("SPRHeaderLine2Child"), QStringLiteral("SPRUnitsChild") }, "MasterDataSPR", "frx_prot_view_values_spr", "SPRFooter", "Rich43", "SPRHeaderDoc", "SPRHeaderDocNewPage", "SPRDetailDataDoc", "Rich44", "SPRMeasLabelMemo",
          "Wyniki sprawdzenia instalacji elektrycznej", false, "SubdetailDataSPR", "RepSPR" },
        { 4, "PageSWZ", "SSWHeader", { QStringLiteral("SSWUnitsChild") }, "MasterDataSWZ", "frx_prot_view_values_sww", "SSWFooter", "SSWFooterRich", "SSWHeaderDoc", "SSWHeaderDocNewPage", "SSWDetailDataDoc", "SWWRich", "SSWMeasLabelMemo",
          "Wyniki pomiarów skuteczności samoczynnego wyłączenia", false, "SubdetailDataSWZ", "RepSWZ" },
        { 31, "PageSWZL", "SWZLHeader", { QStringLiteral("SWZLUnitsChild") }, "MasterDataSWZL", "frx_prot_view_values_swzl", "SWZLFooter", "SWZLFooterRich", "SWZLHeaderDoc", "SWZLHeaderDocNewPage", "SWZLDetailDataDoc", "Rich39", "SWZLMeasLabelMemo",
          "Wyniki pomiarów impedancji linii", false, "SubdetailDataSWZL", "RepSWZL" },
        { 5, "PageRCD", "RCDHeader", { QStringLiteral("RCDUnitsChild") }, "MasterDataRCD", "frx_prot_view_values_rcd", "RCDFooter", "RCDFooterRich", "RCDHeaderDoc", "RCDHeaderDocNewPage", "RCDDetailDataDoc", "Rich3", "RCDMeasLabelMemo",
          "Wyniki z badania wyłączników różnicowoprądowych", false, "SubdetailDataRCD", "RepRCD" },
        { 7, "PageKABLE", "KABLEHeader", { QStringLiteral("KABLEUnitsChild") }, "MasterDataKABLE", "frx_prot_view_values_kable", "KABLEFooter", "KABLEFooterRich", "KABLEHeaderDoc", "KABLEHeaderDocNewPage", "KABLEDetailDataDoc", "KABLERich", "KABLEMeasLabelMemo",
          "Wyniki pomiarów z badania kabli", false, "SubdetailDataKABLE", "RepKABLE" },
        { 33, "PagePNK", "PNKHeader", { QStringLiteral("PNKUnitsChild") }, "MasterDataPNK", "frx_prot_view_values_pnk", "PNKFooter", "PNKFooterRich", "PNKHeaderDoc", "PNKHeaderDocNewPage", "PNKDetailDataDoc", "PNKRich", "PNKMeasLabelMemo",
          "Wyniki pomiarów z badania kabli", false, "SubdetailDataPNK", "RepPNK" },
        { 16, "PageRIU", "RIUHeader", { QStringLiteral("RIUUnitsChild") }, "MasterDataRIU", "frx_prot_view_values_riurz", "RIUFooter", "RIUFooterRich", "RIUHeaderDoc", "RIUHeaderDocNewPage", "RIUDetailDataDoc", "Rich5", "RIUMeasLabelMemo",
          "Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych", true, "SubdetailDataRIU", "RepRIU" },
        { 3, "PageRITNS", "RIITNSHeader", { QStringLiteral("RIITNSUnitsChild") }, "MasterDataRITNS", "frx_prot_view_values_ritns", "RIITNSFooter", "RITNSFooterRich", "RIITNSHeaderDoc", "RIITNSHeaderDocNewPage", "RIITNSDetailDataDoc", "Rich6", "RIITNSMeasLabelMemo",
          "Wyniki z pomiarów rezystancji izolacji instalacji", false, "SubdetailDataRITNS", "RepRITNS" },
        { 2, "PageRITNC", "RIITNCHeader", { QStringLiteral("RIITNCUnitsChild") }, "MasterDataRITNC", "frx_prot_view_values_ritnc", "RIITNCFooter", "RITNCFooterRich", "RIITNCHeaderDoc", "RIITNCHeaderDocNewPage", "RIITNCDetailDataDoc", "Rich7", "RIITNCMeasLabelMemo",
          "Wyniki z pomiarów rezystancji izolacji instalacji", false, "SubdetailDataRITNC", "RepRITNC" },
        { 20, "PageRIZWARTE", "RIIZWARTEHeader", { QStringLiteral("RIZwarteUnitsChild") }, "MasterDataRIZWARTE", "frx_prot_view_values_rizwarte", "RIZWARTEFooter", "RIZWARTEFooterRich", "RIZWARTEHeaderDoc", "RIZWARTEHeaderDocNewPage", "RIZWARTEDetailDataDoc", "Rich8", "RIZWARTEMeasLabelMemo",
          "Wyniki z pomiarów rezystancji izolacji instalacji, przewody czynne zwarte", false, "SubdetailDataRIZWARTE", "RepRIZWARTE" },
        { 21, "PageRIPODLOG", "RIPODLOGHeader", { QStringLiteral("RIPodlogUnitsChild") }, "MasterDataRIPODLOG", "frx_prot_view_values_ripodlog", "RIPODLOGFooter", "RIPODLOGCFooterRich", "RIPODLOGHeaderDoc", "RIPODLOGHeaderDocNewPage", "RIPODLOGDetailDataDoc", "Rich9", "RIPODLOGMeasLabelMemo",
          "Wyniki z pomiarów rezystancji izolacji podłóg i ścian", false, "SubdetailDataRIPODLOG", "RepRIPODLOG" },
        { 6, "PageODGR", "ODGRHeader", { QStringLiteral("ODGRUnitsChild") }, "MasterDataODGR", "prot_view_values_odgr", "ODGRFooter", "ODGRFooterRich", "ODGRHeaderDoc", "ODGRHeaderDocNewPage", "ODGRDetailDataDoc", "Rich10", "ODGRMeasLabelMemo",
          "Wyniki z pomiarów obwodów piorunochronnych", false, "SubdetailDataODGR", "RepODGR" },
        { 14, "PageUZIOM", "UZIOMHeader", { QStringLiteral("UZIOMUnitsChild") }, "MasterDataUZIOM", "frx_prot_view_values_uziom", "UZIOMFooter", "UZIOMFooterRich", "UZIOMHeaderDoc", "UZIOMHeaderDocNewPage", "UZIOMDetailDataDoc", "Rich11", "UZIOMMeasLabelMemo",
          "Wyniki z pomiarów uziomów", true, "SubdetailDataUZIOM", "RepUZIOM" },
        { 32, "PageRLO", "RLOHeader", { QStringLiteral("RLOUnitsChild") }, "MasterDataRLO", "frx_prot_view_values_rlo", "RLOFooter", "RLOFooterRich", "RLOHeaderDoc", "RLOHeaderDocNewPage", "RLODetailDataDoc", "Rich40", "RLOMeasLabelMemo",
          "Wyniki z pomiarów ciągłości przewodów", true, "SubdetailDataRLO", "RepRLO" },
        { 28, "PageRo", "ROHeader", { QStringLiteral("ROUnitsChild") }, "MasterDataRO", "frx_prot_view_values_ro", "ROFooter", "Rich34", "ROHeaderDoc", "ROHeaderDocNewPage", "RODetailDataDoc", "Rich36", "ROMeasLabelMemo",
          "Wyniki z pomiarów rezystywności", true, "SubdetailDataRo", "RepRo" },
        { 8, "PageOSW", "OSWHeader", { QStringLiteral("OSWUnitsChild") }, "MasterDataOSW", "frx_prot_view_values_osw", "OSWFooter", "OSWFooterRich", "OSWHeaderDoc", "OSWHeaderDocNewPage", "OSWDetailDataDoc", "Rich12", "OSWMeasLabelMemo",
          "Wyniki z pomiarów natężenia oświetlenia", false, "SubdetailDataOSW", "RepOSW" },
        { 24, "PageOSWT", "OSWTHeader", { QStringLiteral("OSWTUnitsChild") }, "MasterDataOSWT", "frx_prot_view_values_oswt", "FooterOSWT", "OSWTFooterRich", "OSWTHeaderDoc", "OSWTHeaderDocNewPage", "OSWTDetailDataDoc", "Rich26", "OSWTMeasLabelMemo",
          "Wyniki z badania czasu działania oświetlenia awaryjnego", false, "SubdetailDataOSWT", "RepOSWT" },
        { 25, "PageOSWL", "HeaderOSWL", { QStringLiteral("OSWLUnitsChild") }, "MasterDataOSWL", "frx_prot_view_values_oswl", "FooterOSWL", "OSWLFooterRich", "OSWLHeaderDoc", "OSWLHeaderDocNewPage", "OSWLDetailDataDoc", "Rich25", "OSWLMeasLabelMemo",
          "Wyniki z badania luminancji dróg", false, "SubdetailDataOSWL", "RepOSWL" },
        { 9, "PageTOOLS", "TOOLSHeader", { QStringLiteral("TOOLSUnitsChild") }, "MasterDataTOOLS", "frx_prot_view_values_tools", "TOOLSFooter", "TOOLSFooterRich", "TOOLSHeaderDoc", "TOOLSHeaderDocNewPage", "TOOLSDetailDataDoc", "Rich13", "TOOLSMeasLabelMemo",
          "Wyniki z pomiarów elektronarzędzi", false, "SubdetailDataTOOLS", "RepTOOLS" },
        { 10, "PageSPAW", "SPAWHeader", { QStringLiteral("SPAWUnitsChild") }, "MasterDataSPAW", "frx_prot_view_values_spaw", "SPAWFooter", "SPAWFooterRich", "SPAWHeaderDoc", "SPAWHeaderDocNewPage", "SPAWDetailDataDoc", "Rich14", "SPAWMeasLabelMemo",
          "Wyniki z badań spawarek", false, "SubdetailDataSPAW", "RepSPAW" },
        { 11, "PagePOCHR", "POCHRHeader", { QStringLiteral("POCHRUnitsChild") }, "MasterDataPOCHR", "frx_prot_view_values_pochr", "POCHRFooter", "POCHRFooterRich", "POCHRHeaderDoc", "POCHRHeaderDocNewPage", "POCHRDetailDataDoc", "Rich15", "POCHRMeasLabelMemo",
          "Wyniki sprawdzenia ciągłości przewodów ochronnych oraz połączeń wyrównawczych", false, "SubdetailDataPOCHR", "RepPOCHR" },
        { 12, "PageODBRCD", "ODBRCDHeader", { QStringLiteral("ODBRCDUnitsChild") }, "MasterDataODBRCD", "frx_prot_view_values_odbrcd", "ODBRCDFooter", "ODBRCDFooterRich", "ODBRCDHeaderDoc", "ODBRCDHeaderDocNewPage", "ODBRCDDetailDataDoc", "Rich16", "ODBRCDMeasLabelMemo",
          "Wyniki badania obwodów chronionych wyłącznikami róznicowoprądowymi", false, "SubdetailDataODBRCD", "RepODBRCD" },
        { 13, "PageLAN", "LANHeader", { QStringLiteral("LANUnitsChild") }, "MasterDataLAN", "frx_prot_view_values_lan", "LANFooter", "LANFooterRich", "LANHeaderDoc", "LANHeaderDocNewPage", "LANDetailDataDoc", "Rich19", "LANMeasLabelMemo",
          "Wyniki z pomiarów sieci LAN", true, "SubdetailDataLAN", "RepLAN" },
        { 17, "PageWEZY", "RWEZYHeader", { QStringLiteral("RWEZYUnitsChild") }, "MasterDataRWEZY", "frx_prot_view_values_rwezy", "RWEZYFooter", "RWEZYFooterRich", "RWEZYHeaderDoc", "RWEZYHeaderDocNewPage", "RWEZYDetailDataDoc", "Rich17", "RWEZYMeasLabelMemo",
          "Wyniki badania rezystancji węży nalewczych", false, "SubdetailDataRWEZY", "RepRWEZY" },
        { 18, "PageSTYCZ", "STYCZHeader", { QStringLiteral("STYCZUnitsChild") }, "MasterDataSTYCZ", "frx_prot_view_values_stycz", "STYCZFooter", "Rich20", "STYCZHeaderDoc", "STYCZHeaderDocNewPage", "STYCZDetailDataDoc", "Rich18", "STYCZMeasLabelMemo",
          "Wyniki badania styczników i przekaźników", true, "SubdetailDataStycz", "RepSTYCZ" },
        { 19, "PageWYL", "WYLHeader", { QStringLiteral("WYLUnitsChild") }, "MasterDataWYL", "frx_prot_view_values_wyl", "WYLFooter", "WYLFooterRich", "WYLHeaderDoc", "WYLHeaderDocNewPage", "WYLDetailDataDoc", "Rich22", "WYLMeasLabelMemo",
          "Wyniki badania wyłączników", false, "SubdetailDataWYL", "RepWYL" },
        { 22, "PagePAT", "PATHeader", { QStringLiteral("PATUnitsChild") }, "MasterDataPAT", "frx_prot_view_values_pat", "PATFooter", "PATFooterRich", "PATHeaderDoc", "PATHeaderDocNewPage", "PATDetailDataDoc", "Rich23", "PATMeasLabelMemo",
          "Wyniki z badania urządzeń przenośnych", false, "SubdetailDataPAT", "RepPAT" },
        { 23, "PagePPE", "PPEHeader", { QStringLiteral("PPEUnitChildChild") }, "MasterDataPPE", "frx_prot_view_values_ppe", "PPEFooter", "PPEFooterRich", "PPEHeaderDoc", "PPEHeaderDocNewPage", "PPEDetailDataDoc", "Rich27", "PPEMeasLabelMemo",
          "Wyniki z badania sprzętu ochronnego", false, "SubdetailDataPPE", "RepPPE" },
        { 26, "PageSNTRRI", "SNTRRIHeader", { QStringLiteral("SNTRRIUnitChildChild") }, "MasterDataSNTRRI", "frx_prot_view_values_sntrri", "SNTRRIFooter", "Rich28", "SNTRRIHeaderDoc", "SNTRRIHeaderDocNewPage", "SNTRRIDetailDataDoc", "Rich29", "SNTRRIMeasLabelMemo",
          "Wyniki z badania rezystancji izolacji transformatora", false, "SubdetailDataSNTRRI", "RepSNTRRI" },
        { 36, "PageTRRI", "TRRIHeader", { QStringLiteral("TRRIUnitsChild") }, "MasterDataTRRI", "frx_prot_view_values_trri", "TRRIFooter", "Rich45", "TRRIHeaderDoc", "TRRIHeaderDocNewPage", "TRRIDetailDataDoc", "Rich46", "TRRIMeasLabelMemo",
          "Wyniki z badania rezystancji izolacji transformatora", false, "SubdetailDataTRRI", "RepTRRIS" },
        { 27, "PageSNTRRU", "SNTRRUHeader", { QStringLiteral("SNTRRUUnitChildChild") }, "MasterDataSNTRRU", "frx_prot_view_values_sntrru", "SNTRRUFooter", "Rich30", "SNTRRUHeaderDoc", "SNTRRUHeaderDocNewPage", "SNTRRUDetailDataDoc", "Rich31", "SNTRRUMeasLabelMemo",
          "Wyniki z badania rezystancji uzwojeń transformatora", false, "SubdetailDataSNTRRU", "RepSNTRRU" },
        { 29, "PageSNUK", "SNUKHeader", { QStringLiteral("SNUKUnitChild") }, "MasterDataSNUK", "frx_prot_view_values_snuk", "SNUKFooter", "Rich33", "SNUKHeaderDoc", "SNUKHeaderDocNewPage", "SNUKDetailDataDoc", "Rich35", "SNUKMeasLabelMemo",
          "Wyniki z badania napięcia rażenia krokowego", false, "SubdetailDataSNUK", "RepSNUK" },
        { 30, "PageSNUR", "SNURHeader", { QStringLiteral("SNURUnitChild") }, "MasterDataSNUR", "frx_prot_view_values_snur", "SNURFooter", "Rich32", "SNURHeaderDoc", "SNURHeaderDocNewPage", "SNURDetailDataDoc", "Rich37", "SNURMeasLabelMemo",
          "Wyniki z badania napięcia rażenia dotykowego", false, "SubdetailDataSNUR", "RepSNUR" },
        { 35, "PagePV", "PVHeader", { QStringLiteral("PVUnitsChild") }, "MasterDataPV", "frx_prot_view_values_pv", "PVFooter", "Rich41", "PVHeaderDoc", "PVHeaderDocNewPage", "PVDetailDataDoc", "Rich42", "PVMeasLabelMemo",
          "Wyniki pomiarów instalacji fotowoltaicznej", false, "SubdetailDataPV", "RepPV" },
        { 37, "PageAKU", "AKUHeader", { QStringLiteral("AKUUnitsChild") }, "MasterDataAKU", "frx_prot_view_values_aku", "AKUFooter", "Rich47", "AKUHeaderDoc", "AKUHeaderDocNewPage", "AKUDetailDataDoc", "Rich48", "AKUMeasLabelMemo",
          "Wyniki z badania akumulatorów", false, "SubdetailDataAKU", "RepAKU" },
    };
    // untranslated to here
    return pages;
}

// Scans the table and returns a pointer into it, which the caller must not delete. A kind without
// an entry, such as 0 or 1, gives null, so the result needs a test before it is dereferenced for
// the build or find functions.
const KindPage* KindPageOf(int kind)
{
    for (const KindPage& p : KindPages())
        if (p.kind == kind)
            return &p;
    return nullptr;
}

// Gives 0 instead of dereferencing a null page, which is the state after a build whose page could
// not be added or a lookup that did not find the page.
double KindPageForm::width() const
{
    return page ? page->printWidth() : 0;
}

namespace
{

    // Adds a band across the whole printable width, with its height given in millimetres and
    // converted by mm(). The page must not be null. The name goes through QLatin1String, so it has
    // to be plain ASCII or Latin-1.
    Band* addBand(Report& r, ReportPage* page, BandType type, const char* name, double heightMm)
    {
        Band* b = r.addBand(page, type, QLatin1String(name));
        // The width is copied once, at creation. A later change to the page's margins does not
        // reach bands that already exist.
        b->width = page->printWidth();
        b->height = mm(heightMm);
        return b;
    }

} // namespace

// Creates the page from top to bottom: heading with caption and child lines, result rows, footer,
// then the bands for documents. Only the frame is made here; cells of the heading and rows are
// left to the code that receives the form. Names must be free in the report, since
// FindKindPageForm and others locate the objects by them.
KindPageForm BuildKindPageForm(Report& r, const KindPage& names)
{
    KindPageForm f;
    // The form keeps the address of the entry, not a copy. Entries from KindPages() live long
    // enough; a temporary KindPage passed in would leave this pointer dangling.
    f.names = &names;
    f.page = r.addPage(QLatin1String(names.page));
    // Without a page there is nothing to attach bands to, so the form goes back with just its
    // names set. Callers recognise this by the null page.
    if (!f.page)
        return f;
    // Has to come before the first band is added, because bands take their width from the page as
    // they are created.
    if (names.wide())
        f.page->leftMargin = 15;

    // Caption (10 mm, 2.6 mm of room above its text) and the first heading line.
    f.header = addBand(r, f.page, BandType::Header, names.header, 15);
    // Keeps the heading together with the first child line, so that a page break does not part
    // them. The loop below passes the same setting down the chain.
    f.header->keepChild = true;
    f.header->stretched = true;
    f.caption = r.addMemo(f.header, QLatin1String(names.caption));
    f.caption->width = f.header->width;
    f.caption->height = mm(10);
    f.caption->gapY = mm(2.6);
    // A caption too long for one line grows beyond its 10 mm, and the stretched header band grows
    // with it.
    f.caption->stretchMode = StretchMode::ActualHeight;
    // The captions hold Polish letters as UTF-8 bytes, so they need fromUtf8; QLatin1String, good
    // enough for the object names, would turn each such letter into wrong characters.
    f.caption->text = QString::fromUtf8(names.captionText);
    // The caption is to be printed as it stands, not searched for expressions to evaluate.
    f.caption->allowExpressions = false;
    r.applyStyle(*f.caption, QStringLiteral("Point"));
    // Where heading cells start below the caption. It equals the caption's height, so the two must
    // change together: 10 mm of the 15 mm header go to the caption and 5 mm remain for the first
    // heading line.
    f.headingTop = mm(10);

    // The last band of the heading so far. Each new child is hung under it and then takes its
    // place, which makes a chain and not several children of the header.
    Band* above = f.header;
    for (const QString& name : names.headingChildren) {
        // The name is already a QString, so this calls the report directly instead of the helper
        // above and has to set width and height itself.
        Band* child = r.addBand(f.page, BandType::Child, name);
        child->width = f.page->printWidth();
        child->height = mm(5);
        child->stretched = true;
        above->child = child;
        if (above != f.header)
            above->keepChild = true;
        // Stored in the order of names.headingChildren, so here the positions in both lists agree.
        f.headingChildren.push_back(child);
        above = child;
    }

    // The band is linked to its data by name only, so the string in the table must match the name
    // under which the view is known to the report.
    f.rows = addBand(r, f.page, BandType::MasterData, names.rows, 5);
    f.rows->dataSetName = QLatin1String(names.dataset);
    // Asks for the heading to stay with the rows, so that it is not left alone at the foot of a
    // page.
    f.rows->keepHeader = true;
    f.rows->stretched = true;
    // Stretched rows can become tall; splitting lets one continue on the next page instead of
    // having to fit whole.
    f.rows->allowSplit = true;

    f.footer = addBand(r, f.page, BandType::Footer, names.footer, 4);
    f.footer->stretched = true;
    f.footerRich = r.addRich(f.footer, QLatin1String(names.footerRich));
    // The text object starts at the size of its band. It then grows to its content, and the band
    // follows because it is stretched too.
    f.footerRich->width = f.footer->width;
    f.footerRich->height = f.footer->height;
    f.footerRich->stretchMode = StretchMode::ActualHeight;
    f.footerRich->allowExpressions = false;
    // The default font covers just the text that carries no font of its own; formatting inside the
    // rich text still wins.
    f.footerRich->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 7));

    // The documents printed under the table: a hidden header whose child
    // breaks the page when the protocol asks for it.
    f.docsHeader = addBand(r, f.page, BandType::Header, names.docsHeader, 0);
    // The header shows nothing itself and has no height. It exists to carry the page-break child,
    // which printChildIfInvisible lets through although the header is hidden.
    f.docsHeader->visible = false;
    f.docsHeader->printChildIfInvisible = true;
    f.docsNewPage = r.addBand(f.page, BandType::Child, QLatin1String(names.docsNewPage));
    f.docsNewPage->width = f.page->printWidth();
    // Hidden at first, so the documents follow on the same page. Making this band visible is what
    // brings in the page break; the header above can stay hidden.
    f.docsNewPage->visible = false;
    f.docsNewPage->startNewPage = true;
    f.docsHeader->child = f.docsNewPage;
    f.docsData = addBand(r, f.page, BandType::MasterData, names.docsData, 5);
    // The same dataset for every kind, unlike the result rows, which have one each.
    f.docsData->dataSetName = QStringLiteral("frxprot_view_docs");
    // As built, the page prints no documents; whoever wants them has to make this band visible.
    f.docsData->visible = false;
    f.docsData->stretched = true;
    f.docsData->allowSplit = true;
    f.docsRich = r.addRich(f.docsData, QLatin1String(names.docsRich));
    f.docsRich->width = f.docsData->width;
    f.docsRich->height = f.docsData->height;
    f.docsRich->stretchMode = StretchMode::ActualHeight;
    // Taken from the band so that the text reads the same dataset the band steps through, one
    // document's details per printed band.
    f.docsRich->dataSet = f.docsData->dataSetName;
    f.docsRich->dataField = QStringLiteral("details");
    f.docsRich->userText = true;
    return f;
}

// Collects the form from a report whose pages exist already, creating and changing nothing, so
// sizes, visibility and styles stay as the report has them. Unlike the build, it does not stop at
// a missing page but looks up the remaining names too. Any pointer may therefore be null on its
// own, and a found page does not prove that its bands were found.
KindPageForm FindKindPageForm(Report& r, const KindPage& names)
{
    KindPageForm f;
    f.names = &names;
    f.page = r.find<ReportPage>(QLatin1String(names.page));
    f.header = r.find<Band>(QLatin1String(names.header));
    // Missing children are skipped, not stored as null, so the list can be shorter than
    // names.headingChildren and its positions need not match. If kind 34 lacks its first line,
    // index 0 holds the second.
    for (const QString& name : names.headingChildren)
        if (Band* b = r.find<Band>(name))
            f.headingChildren.push_back(b);
    f.rows = r.find<Band>(QLatin1String(names.rows));
    f.footer = r.find<Band>(QLatin1String(names.footer));
    f.footerRich = r.find<RichView>(QLatin1String(names.footerRich));
    f.docsHeader = r.find<Band>(QLatin1String(names.docsHeader));
    f.docsNewPage = r.find<Band>(QLatin1String(names.docsNewPage));
    f.docsData = r.find<Band>(QLatin1String(names.docsData));
    f.docsRich = r.find<RichView>(QLatin1String(names.docsRich));
    f.caption = r.find<MemoView>(QLatin1String(names.caption));
    // Set to the same fixed 10 mm as in the build, not measured from the caption found in the
    // report.
    f.headingTop = mm(10);
    return f;
}

} // namespace vorlix::reports
