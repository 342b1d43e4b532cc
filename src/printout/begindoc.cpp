// The report start: adapts the fresh working copy of the template to the
// protocol and the settings, then builds the result sections.

#include "printout/fastform.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>

#include <cmath>

namespace vorlix::printout
{

using namespace report;

namespace
{

    const char* const PageNames[]
        = { "PageTitle", "PageFrontComplete", "PageFront", "MainPage", "PageLast", "PagePictures" };
    // Endings added to a base name such as "UserLogoMemo". The empty entry finds the object that
    // carries the bare name.
    const char* const Suffixes[] = { "_PageFrontComplete", "_PageFront", "", "_PageLast", "_PagePictures" };

    // A margin in whole millimetres: thousandths of a centimetre first, so
    // 2.3 cm is 23 mm and not 22.
    double marginMm(double cmValue)
    {
        // Rounding first removes the binary error of the product; the integer division then drops
        // what is below a millimetre, so 2.37 cm becomes 2370 and then 23 mm.
        const long long thousandths = std::llround(cmValue * 1000.0);
        return double(thousandths / 100);
    }

} // namespace

// The order matters. Margins come first because the logo is measured against the print width,
// styles come before the sections because new cells take them by name, and SymbolFlag is set
// before BuildSection reads it. Problems in single steps are collected in SectionErrors and the
// start goes on.
void TFastForm::frxNewReportBeginDoc(Engine& engine)
{
    Report& r = engine.report();
    m_engine = &engine;
    // The guard clears the engine pointer on each way out, an exception included, so m_engine is
    // set only while this method runs.
    const auto ended = qScopeGuard([this] { m_engine = nullptr; });
    SectionErrors.clear();
    SetReportLanguage(r);
    for (const char* name : PageNames)
        if (ReportPage* p = r.find<ReportPage>(QLatin1String(name)))
            ApplyPageMargins(p);

    const QString header = HeaderLinesText();
    for (const char* s : Suffixes)
        if (MemoView* m = r.find<MemoView>(QStringLiteral("UserLogoMemo") + QLatin1String(s)))
            m->text = header;

    for (const char* s : Suffixes) {
        PictureView* pic = r.find<PictureView>(QStringLiteral("UserLogoPicture") + QLatin1String(s));
        if (!pic)
            continue;
        // With the logo switched off the view stays in the template but shrinks to one unit each
        // way.
        pic->stretched = true;
        pic->height = 1;
        pic->width = 1;
        if (!m_settings.LogoView)
            continue;
        // The 120 by 60 box remains when the file is missing, cannot be loaded, or is to be scaled
        // into it; just an unscaled logo replaces it below.
        pic->height = 60;
        pic->width = 120;
        pic->visible = true;
        if (QFileInfo::exists(m_settings.LogoFile)) {
            if (!pic->loadFromFile(m_settings.LogoFile))
                SectionErrors << LoadStrOfText("Nie można wczytać logo: %1").arg(m_settings.LogoFile);
            else if (!m_settings.LogoScale) {
                // Its own size, but never wider than half the header: the
                // header lines keep their room and the logo stays on the paper.
                const ReportPage* page = pic->band() ? pic->band()->page() : nullptr;
                const QSizeF own(pic->image.width(), pic->image.height());
                // With a print width of 700 the limit is 350: a logo of 800 by 200 shrinks to 350
                // by 87.5, one of 300 by 100 keeps its size. A view without a page has no limit.
                const QSizeF size = page && own.width() > page->printWidth() / 2
                    ? own.scaled(page->printWidth() / 2, own.height(), Qt::KeepAspectRatio)
                    : own;
                pic->width = size.width();
                pic->height = size.height();
            }
        }
    }

    FillPageNumberMemos(r);
    ApplyReportStyles(r);
    BuildContentsText();
    LayoutPages(r);
    for (const char* name : { "GroupHeaderStruct", "GroupHeaderIsGroup" })
        if (Band* b = r.find<Band>(QLatin1String(name)))
            b->fill = m_settings.GroupHeaderColor;
    SymbolFlag = HeaderValue(QStringLiteral("picture_view")).toInt() > 0;

    // Drops the list of foot documents from the previous run, so LoadTableFootDocument queries it
    // again when the first section asks.
    m_footDocuments.reset();
    // DOC is left out because it holds one rich text view instead of a grid of cells;
    // BuildDocSection makes it after the loop.
    for (const SectionDescriptor& d : SectionTable())
        if (d.prefix != QLatin1String("DOC"))
            BuildSection(r, SectionDescriptorOf(d.prefix));
    BuildDocSection(r);
    SetReportFlags(r);
    // Last: the title-page and end documents of this run.
    prot_view_docs_first.clear();
    prot_view_attachments.clear();
    FillDocumentRows(prot_view_docs_first, m_protId, -1);
    FillDocumentRows(prot_view_attachments, m_protId, 1);
}

void TFastForm::ApplyPageMargins(ReportPage* page)
{
    ApplyPrintMargins(page, m_settings);
}

// Works on the settings object itself: a margin of 0.3 cm is raised to 0.5 there, not just on the
// page, and this happens even when page is null.
void ApplyPrintMargins(ReportPage* page, TSettings& settings)
{
    for (double* m : { &settings.PrintLeftMargin, &settings.PrintTopMargin, &settings.PrintRightMargin,
             &settings.PrintBottomMargin })
        if (*m < 0.5)
            *m = 0.5;
    if (!page)
        return;
    page->leftMargin = marginMm(settings.PrintLeftMargin);
    page->topMargin = marginMm(settings.PrintTopMargin);
    page->rightMargin = marginMm(settings.PrintRightMargin);
    page->bottomMargin = marginMm(settings.PrintBottomMargin);
    // The bands follow the printable width; views placed by position are
    // kept inside it.
    for (const auto& b : page->bands) {
        // The new band width has to be in place before the views are checked against it. In a band
        // of 700, a view at 650 with width 100 is cut to 50, and one starting at 720 gets width 0.
        // Docked views are skipped.
        b->width = page->printWidth();
        for (const auto& v : b->views)
            if (v->align == Align::None && v->left + v->width > b->width)
                v->width = std::max(0.0, b->width - v->left);
    }
}

QString TFastForm::HeaderLinesText() const
{
    QString t = m_settings.HeaderLineUser;
    QString line = m_settings.HeaderLine;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!line.isEmpty() && !t.isEmpty())
        t += QLatin1Char('\n') + line;
    if (m_settings.CustomerMemoHeaderPrint) {
        if (!t.isEmpty())
            t += QLatin1Char('\n');
        // Firm and description each take a line, and the break between them is written even if one
        // is empty.
        t += HeaderValue(QStringLiteral("customer_firm")).toString() + QLatin1Char('\n')
            + HeaderValue(QStringLiteral("object_description")).toString();
        // Nested on purpose of the layout: the object's address continues the description's line
        // after a space, and appears only when the customer block is switched on too.
        if (m_settings.ObjectMemoHeaderPrint) {
            if (!t.isEmpty())
                t += QLatin1Char(' ');
            t += HeaderValue(QStringLiteral("object_address")).toString();
        }
    }
    return t;
}

// Builds up to three lines: date, protocol number, page number. Bracketed parts are expressions
// left for the engine to evaluate, while the protocol number goes in as finished text.
void TFastForm::FillPageNumberMemos(Report& r)
{
    for (const char* s : Suffixes) {
        MemoView* m = r.find<MemoView>(QStringLiteral("PageNumberMemo") + QLatin1String(s));
        if (!m)
            continue;
        QString t;
        // Called before each part; it adds a break only when something is already there, so any
        // combination of switches starts without a blank line.
        auto line = [&t] {
            if (!t.isEmpty())
                t += QLatin1Char('\n');
        };
        if (m_settings.PageNumbersProtDatePrint) {
            line();
            // The pattern reaches the expression as a variable's value, never as its text.
            t += QStringLiteral("[FormatDateTime(<MeasDateFormat>,<frx_prot_new_view.\"meas_date\">)]");
        }
        if (m_settings.PageNumbersProtNoPrint) {
            line();
            t += LoadStr(25100);
            if (!prot_new_view.isEmpty())
                t += QLatin1Char(' ') + ProtocolNumber();
        }
        if (m_settings.PageNumbersPrint) {
            line();
            t += LoadStr(23290) + QStringLiteral(": [Page#]");
            // The total belongs to the page line: it has no effect when PageNumbersPrint is off.
            if (m_settings.PageNumbersTotalsPrint)
                t += QStringLiteral("/[TotalPages#]");
        }
        // Replaces the template's text even when every switch is off, which leaves the memo empty.
        m->text = t;
    }
}

void TFastForm::ApplyReportStyles(Report& r)
{
    if (MemoView* symbol = r.find<MemoView>(QStringLiteral("GroupSymboltMemo")))
        symbol->width = fr1cm * m_settings.PrintColumnWidthSymbol;
    ApplySettingsFonts(r, m_settings);
}

// Copies the settings' fonts and colours into the report's named styles, then applies the styles
// to the report. The rows only refer to the fonts in settings, so nothing is kept after the call.
void ApplySettingsFonts(Report& r, const TSettings& settings)
{
    struct Row {
        const char* name;
        const SettingsFont& font;
        bool symbol;
    };
    const Row rows[] = {
        { "Point", settings.FontPoints, false },
        { "Title", settings.FontTitle, false },
        { "SubTitle", settings.FontSubTitle, false },
        { "Customer", settings.FontCust, false },
        { "Standard", settings.FontStandard, false },
        { "TableInfo", settings.FontTable, false },
        { "TableHeader", settings.FontTable, false },
        { "TableHeaderSymbol", settings.FontTable, true },
        { "TableUnits", settings.FontTable, false },
        { "TableUnitsSymbol", settings.FontTable, true },
        { "TableUnitsTopLine", settings.FontTable, false },
        { "TableUnitsSymbolTopLine", settings.FontTable, true },
        { "TableData", settings.FontTable, false },
        { "Decision", settings.FontDecision, false },
    };
    for (const Row& row : rows) {
        Style* style = r.style(QLatin1String(row.name));
        if (!style)
            continue; // a template without it still prints
        style->font = row.font.toQFont();
        style->color = row.font.color();
        // Must follow the font assignment, which would otherwise overwrite the family. Size and
        // weight still come from the table font.
        if (row.symbol)
            style->font.setFamily(QStringLiteral("Symbol"));
    }
    r.applyStyles();
}

// Collects one line per kind of the protocol, in the order of each kind's lowest sort value, for
// frxNewReportBeforePrint to put on the front page. Types 1 and below and 1000 and above are left
// out. A failed query leaves the text empty and adds an error.
void TFastForm::BuildContentsText()
{
    KindsTocText.clear();
    QSqlQuery q(m_dataProt.Connection());
    q.setForwardOnly(true);
    // A NULL printintoc counts as 0, so such a kind is listed once.
    const bool ok
        = q.prepare(QStringLiteral(
              "SELECT prot_struct.type, COALESCE(prot_struct.printintoc, 0) AS prot_struct_printintoc,"
              " MIN(prot_struct.description) AS KindDescription FROM prot_struct"
              " WHERE prot_struct.type > 1 AND prot_struct.type < 1000 AND prot_struct.prot_id = :ProtID"
              " GROUP BY prot_struct.type, COALESCE(prot_struct.printintoc, 0)"
              " ORDER BY MIN(prot_struct.sort), prot_struct.type"))
        && (q.bindValue(QStringLiteral(":ProtID"), m_protId), q.exec());
    if (!ok) {
        SectionErrors << DatabaseErrorText(q.lastError());
        return;
    }
    while (q.next()) {
        // A value of 1 keeps the group out of the contents. A kind with both 0 and 1 among its
        // rows forms two groups and is still listed through the first.
        if (q.value(1).toString() == QLatin1String("1"))
            continue;
        const QString description = q.value(2).toString();
        if (description.isEmpty())
            continue;
        if (!KindsTocText.isEmpty())
            KindsTocText += QLatin1Char('\n');
        KindsTocText += StripSymbolPrefix(StoredTextInLanguage(description));
    }
}

// Formats 1 and 3 show the complete front page alone, format 2 shows no front or last page, and
// any other value, a missing one included, shows front and last page around the main page.
void TFastForm::LayoutPages(Report& r)
{
    const bool breaks = HeaderValue(QStringLiteral("pagebreaks")).toInt() > 0;
    ReportPage* complete = r.find<ReportPage>(QStringLiteral("PageFrontComplete"));
    ReportPage* front = r.find<ReportPage>(QStringLiteral("PageFront"));
    ReportPage* main = r.find<ReportPage>(QStringLiteral("MainPage"));
    ReportPage* last = r.find<ReportPage>(QStringLiteral("PageLast"));
    auto show = [](ReportPage* p, bool on) {
        if (p)
            p->visible = on;
    };
    const int format = HeaderValue(QStringLiteral("printformat")).toInt();
    if (format == 1 || format == 3) {
        show(complete, true);
        show(front, false);
        if (main)
            main->printOnPreviousPage = false;
        show(last, false);
    } else if (format == 2) {
        show(complete, false);
        show(front, false);
        show(last, false);
    } else {
        show(complete, false);
        show(front, true);
        // Without page breaks the main page continues on the front page's sheet, and the last page
        // likewise follows on. Format 2 leaves this property as the template has it.
        if (main)
            main->printOnPreviousPage = !breaks;
        show(last, true);
        if (last)
            last->printOnPreviousPage = !breaks;
    }
}

void TFastForm::SetReportFlags(Report& r)
{
    // Sets a variable only when the template declares it, so templates without these flags pass
    // unchanged.
    auto set = [&r](const char* name, const QVariant& v) {
        if (r.hasVariable(QLatin1String(name)))
            r.setVariable(QLatin1String(name), v);
    };
    set("ShowProtFrontPage", HeaderValue(QStringLiteral("nofrontpage")).toInt() != 1);
    set("ShowLastFrontPage", HeaderValue(QStringLiteral("nolastpage")).toInt() != 1);
    set("StyleTableDataColor", m_settings.FontTable.color());
    set("StyleTableDataStyleBold", m_settings.FontTable.Bold);
}

} // namespace vorlix::printout
