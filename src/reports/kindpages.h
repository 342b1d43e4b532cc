#pragma once
// The 36 kind pages of the template printout: one page per measurement kind,
// printed under each structure node of Page1 through a subreport. Each page
// has the same form (caption and heading lines, rows, foot, documents); its
// columns come from the kind's column builder (reports/kinds/kindcolumns.h).

#include "reportengine/report.h"

#include <QStringList>

#include <vector>

namespace vorlix::reports
{

// The names of one kind page, as the script and the page filling find them.
struct KindPage {
    int kind = 0;
    const char* page; // "PageINSP"
    const char* header; // header band, holds the caption and the first heading line
    QStringList headingChildren; // children below the header, the last one holds the units
    const char* rows; // master data band over the kind dataset
    const char* dataset; // "frx_prot_view_values_insp"
    const char* footer; // foot band
    const char* footerRich; // the legend's rich text in the foot
    const char* docsHeader; // hidden documents header
    const char* docsNewPage; // its page-break child
    const char* docsData; // documents rows over frxprot_view_docs
    const char* docsRich; // the document's rich text
    const char* caption; // caption memo, "INSPMeasLabelMemo"
    const char* captionText; // its stored text: the table's default title
    bool footAlways = false; // the foot prints whatever ShowTableDesc says
    const char* subdetail = nullptr; // band of Page1, "SubdetailDataINSP"
    const char* subreport = nullptr; // its subreport object, "RepInsp"

    // The page name without "Page": "INSP", "Ro", "WEZY".
    QString suffix() const { return QString::fromLatin1(page).mid(4); }
    // The four pages laid out for a printable width of 185 mm (15 mm left
    // margin), stored after the certificate pages.
    bool wide() const
    {
        const QString s = suffix();
        return s == QLatin1String("PV") || s == QLatin1String("SPR") || s == QLatin1String("TRRI")
            || s == QLatin1String("AKU");
    }
};

// In the print order of Page1's sub-detail bands.
const std::vector<KindPage>& KindPages();
// Null for a kind without a page.
const KindPage* KindPageOf(int kind);

// The bands and objects of one kind page's common form.
struct KindPageForm {
    const KindPage* names = nullptr;
    report::ReportPage* page = nullptr;
    report::Band* header = nullptr;
    std::vector<report::Band*> headingChildren; // top to bottom; back() is the units line
    report::Band* rows = nullptr;
    report::Band* footer = nullptr;
    report::RichView* footerRich = nullptr;
    report::Band* docsHeader = nullptr;
    report::Band* docsNewPage = nullptr;
    report::Band* docsData = nullptr;
    report::RichView* docsRich = nullptr;
    report::MemoView* caption = nullptr;
    // Where the heading memos of the first line start below the caption.
    double headingTop = 0;
    // Printable width of the page (report units).
    double width() const;
};

// Adds the kind's page with its common form: bands, caption memo with its
// stored text, empty foot legend and the documents bands. No columns.
KindPageForm BuildKindPageForm(report::Report& r, const KindPage& names);

// The form of a kind page already in the report (for tests and the filling).
KindPageForm FindKindPageForm(report::Report& r, const KindPage& names);

} // namespace vorlix::reports
