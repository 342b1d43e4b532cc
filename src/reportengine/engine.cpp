/*
 * Turns a report template into prepared pages. prepare() works on a clone of the template, resets
 * the run's state and makes one or two passes; a pass walks the report pages, has structure()
 * build a tree of data bands from their order, and runData() prints that tree record by record,
 * calling itself for details. Position, open sheet, headers to repeat, line numbers and outline
 * path are members shared by these steps, so their order matters. keepTogether() may run the same
 * printing code several times, taking back what an earlier try did.
 */
#include "reportengine/engine.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "reportengine/preparation.h"
#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"

#include <QCoreApplication>
#include <atomic>

namespace vorlix::report
{

// A data band with what belongs to it on its page, found from band order:
// headers and group headers above it, footers below, detail bands after it.
struct Engine::DataNode {
    // The band pointers belong to the report page; the tree is usable only as long as that page
    // keeps its bands.
    Band* band = nullptr;
    Band* header = nullptr;
    Band* footer = nullptr;
    struct Group {
        Band* header = nullptr;
        Band* footer = nullptr;
    };
    // From the outermost group to the innermost, in the order of their header bands. runData()
    // relies on this when a change of one group closes those inside it.
    std::vector<Group> groups;
    std::vector<std::unique_ptr<DataNode>> details;
    // Null for a master band. The number of parents above a node is its level: master 0, detail 1,
    // subdetail 2 when it stands under a detail.
    DataNode* parent = nullptr;
};

Engine::Engine(const Report& tmpl)
    : m_tmpl(tmpl)
{
}
Engine::~Engine() = default;

namespace
{

    // Numbers start at 1 and are shared by the engines of the process; the atomic counter keeps
    // them distinct when engines run on several threads.
    quint64 nextRun()
    {
        static std::atomic<quint64> runs { 0 };
        return ++runs;
    }

    // A record's value of a group's condition. A condition that is a field
    // alone is read where the field stands, found again only when the
    // report's datasets or the dataset's fields change, as field() would
    // find it; any other, or a field that is calculated or unknown, is
    // evaluated as written.
    class GroupValue
    {
    public:
        explicit GroupValue(const Expression* condition)
            : m_condition(condition)
        {
            m_sole = condition && condition->soleField(&m_dataset, &m_field);
        }

        QVariant of(const Report& report, ExpressionContext& context)
        {
            if (!m_condition)
                return {};
            if (m_sole) {
                // The order of the tests matters: the report's version is compared before m_ds is
                // used, so a pointer found in an earlier set of datasets is not followed. While no
                // dataset is found, the search is repeated on each call.
                if (!m_ds || report.datasetsVersion() != m_datasets || m_ds->fieldsVersion() != m_fields) {
                    m_datasets = report.datasetsVersion();
                    m_ds = report.dataset(m_dataset);
                    m_index = m_ds ? m_ds->fieldAt(m_field) : -1;
                    m_fields = m_ds ? m_ds->fieldsVersion() : 0;
                }
                if (m_ds && m_index >= 0)
                    return m_ds->valueAt(m_index);
            }
            return m_condition->evaluate(context);
        }

    private:
        const Expression* m_condition;
        bool m_sole = false;
        QString m_dataset, m_field;
        const ReportDataset* m_ds = nullptr;
        int m_index = -1;
        quint64 m_datasets = 0, m_fields = 0;
    };

} // namespace

// Gives true only for a run that was not stopped and left no errors. A false result can still come
// with pages in m_out, since an error is noted and printing goes on where it can.
bool Engine::prepare()
{
    if (Preparation::TellBusy()) {
        // Asked from inside another preparation's wait: it would hold that
        // one up until it ended. Nothing comes of it, as after Esc.
        m_work = m_tmpl.clone();
        m_out = PreparedReport {};
        m_stopped = true;
        return false;
    }
    // Held until the function returns, so the endDoc and progressStop handlers still run inside
    // it.
    const Preparation::Scope preparing;
    m_run = nextRun();
    // A fresh clone for each run: what handlers change in the report during one preparation does
    // not reach the template or the next run.
    m_work = m_tmpl.clone();
    m_out = PreparedReport {};
    m_anchorLog.changes.clear();
    m_notes.clear();
    m_noteLog.changes.clear();
    m_journal.clear();
    m_journalAt = 0;
    m_pendingFrom = NotJournaled;
    m_keepDepth = 0;
    m_readPage = false;
    m_trialPages = NoTrial;
    m_givenUp = false;
    m_richLaid.clear();
    m_out.title = m_work->title;
    m_out.creator = m_work->creator;
    m_errorSet.clear();
    m_exprCache.clear();
    m_stopped = false;
    m_ended = false;
    m_quiet = 0;
    m_subreportDepth = 0;
    m_inPageBand = false;
    m_totalPages = 0;
    m_pass = 0;
    m_finalPass = false;

    const ReportEvents& ev = m_work->events;
    const QString text = QStringLiteral("Przygotowanie raportu");
    if (ev.progressStart)
        ev.progressStart(text, 0);
    else
        AppServices::current().showStatusProgress(1, text, 0);

    // A handler that throws ends the preparation as an error, never the program.
    try {
        // An exception leaves run() at once, so later bands and passes are skipped, but what is in
        // m_out by then stays, and endDoc and the end of the progress display below still follow.
        run();
    } catch (const std::exception& e) {
        addError(QCoreApplication::translate("vorlix::report::Engine", "Błąd raportowania: %1")
                     .arg(QString::fromUtf8(e.what())));
    }
    // Told once for the run, whatever printed in it.
    for (const QString& family : m_measure.replacedFamilies())
        addError(textIn(m_work->textOf,
            QStringLiteral(
                "Czcionka „%1” nie rysuje liter wydruku (jej plik jest uszkodzony); wydruk użył w jej "
                "miejsce czcionki „%2”."),
            { family, defaultFamily() })); // untranslated: textIn translates it
    // m_ended is set before the call, so a handler that throws does not leave the end of the
    // document open to a second announcement.
    if (!m_ended && ev.endDoc) {
        m_ended = true;
        try {
            ev.endDoc(*this);
        } catch (const std::exception& e) {
            addError(QCoreApplication::translate("vorlix::report::Engine", "Błąd raportowania: %1")
                         .arg(QString::fromUtf8(e.what())));
        }
    }

    if (ev.progressStop)
        ev.progressStop();
    else
        AppServices::current().showStatusProgress(2);
    return !m_stopped && m_out.errors.isEmpty();
}

void Engine::run()
{
    const ReportEvents& ev = m_work->events;
    if (ev.beginDoc)
        ev.beginDoc(*this);
    if (ev.startReport)
        ev.startReport(*this);
    // Collected after the opening handlers, so subreports they add or redirect are counted. Names
    // are lowered here and in runPass(), which skips these pages: they print only where a
    // subreport calls them.
    m_subreportPages.clear();
    for (const auto& page : m_work->pages())
        for (const auto& band : page->bands)
            for (const auto& view : band->views)
                if (view->type() == ReportObject::Type::Subreport)
                    m_subreportPages.insert(static_cast<const SubreportView&>(*view).pageName.toLower());
    const int passes = m_work->doublePass ? 2 : 1;
    // The first of two passes is there to count: if it yields 12 sheets, m_totalPages is 12
    // throughout the second, whereas in a single pass it stays 0 until the end. Only pages and
    // outline are emptied here; errors gathered in the first pass remain. If the first pass is
    // stopped, its pages are the result.
    for (int p = 1; p <= passes && !m_stopped; ++p) {
        m_pass = p;
        m_finalPass = p == passes;
        m_out.pages.clear();
        m_out.outline = OutlineItem {};
        runPass();
        m_totalPages = int(m_out.pages.size());
    }
}

// Runs only the opening handlers on a new clone and lays out no bands. Unlike prepare(), it
// catches nothing, so an exception from a handler reaches the caller.
void Engine::prepareTemplate()
{
    m_run = nextRun();
    m_work = m_tmpl.clone();
    m_out = PreparedReport {};
    m_anchorLog.changes.clear();
    m_notes.clear();
    m_noteLog.changes.clear();
    m_errorSet.clear();
    m_exprCache.clear();
    if (m_work->events.beginDoc)
        m_work->events.beginDoc(*this);
    if (m_work->events.startReport)
        m_work->events.startReport(*this);
}

std::vector<QRectF> Engine::dockedRects(Band& band, double width)
{
    std::vector<QRectF> rects;
    dock(band, width, rects);
    return rects;
}

void Engine::reportErrors() const
{
    if (m_out.errors.isEmpty())
        return;
    Prompt::current().error(QCoreApplication::translate("vorlix::report::Engine", "Raport zawiera błędy."),
        m_out.errors.join(QLatin1Char('\n')));
}

void Engine::runPass()
{
    m_pageDef = nullptr;
    m_sheetDef = nullptr;
    m_sheetFooter = nullptr;
    m_reprint.clear();
    m_lineNo.clear();
    // The path holds indexes into m_out.outline, which run() has just emptied; one left from the
    // previous pass would point at entries that no longer exist.
    m_outlinePath.clear();
    for (const auto& page : m_work->pages()) {
        if (m_stopped)
            break;
        if (!m_subreportPages.contains(page->name().toLower()))
            runPage(*page);
    }
    // runPage() closes a sheet only when the next page needs a new one, so the last sheet is
    // closed here.
    finishSheet();
}

// Reads the bands once, from top to bottom. Headers and group headers wait until the next data
// band takes them; footers look back from the latest data band. The result holds the master bands,
// with details nested below them.
std::vector<std::unique_ptr<Engine::DataNode>> Engine::structure(ReportPage& page)
{
    std::vector<std::unique_ptr<DataNode>> top;
    DataNode* last = nullptr; // most recent data node, any level
    Band* pendingHeader = nullptr;
    std::vector<Band*> pendingGroups;
    // The raw pointers to nodes stay good when the owning pointer is moved into a list, because
    // the node itself stays where it is on the heap.
    auto attach = [&](DataNode* node) {
        node->header = pendingHeader;
        for (Band* g : pendingGroups)
            node->groups.push_back({ g, nullptr });
        pendingHeader = nullptr;
        pendingGroups.clear();
        last = node;
    };
    for (const auto& b : page.bands) {
        Band* band = b.get();
        switch (band->bandType) {
        case BandType::Header:
            pendingHeader = band;
            break;
        case BandType::GroupHeader:
            pendingGroups.push_back(band);
            break;
        case BandType::MasterData: {
            auto node = std::make_unique<DataNode>();
            node->band = band;
            attach(node.get());
            top.push_back(std::move(node));
            break;
        }
        case BandType::DetailData:
        case BandType::SubdetailData: {
            DataNode* parent = last;
            const int depth = band->bandType == BandType::DetailData ? 1 : 2;
            auto level = [](DataNode* n) {
                int d = 0;
                for (; n && n->parent; n = n->parent)
                    ++d;
                return d;
            };
            // Climbs from the latest data band to one of a lower level. After master M, detail D1
            // and subdetail S, a detail D2 starts at S (2), passes D1 (1) and lands under M (0).
            // With no master band before it, a detail is left out of the tree.
            while (parent && level(parent) >= depth)
                parent = parent->parent;
            if (!parent)
                break;
            auto node = std::make_unique<DataNode>();
            node->band = band;
            node->parent = parent;
            attach(node.get());
            parent->details.push_back(std::move(node));
            break;
        }
        case BandType::Footer:
            // Footers close from the inside out: after a master and its detail, the first footer
            // goes to the detail and the second to the master. One that finds no free place is
            // ignored.
            for (DataNode* n = last; n; n = n->parent)
                if (!n->footer) {
                    n->footer = band;
                    break;
                }
            break;
        case BandType::GroupFooter: {
            bool done = false;
            for (DataNode* n = last; n && !done; n = n->parent)
                for (auto g = n->groups.rbegin(); g != n->groups.rend(); ++g)
                    if (!g->footer) {
                        g->footer = band;
                        done = true;
                        break;
                    }
            break;
        }
        default:
            break;
        }
    }
    return top;
}

void Engine::runPage(ReportPage& page)
{
    if (!page.visible)
        return;
    auto nodes = structure(page);
    if (!page.printIfEmpty) {
        // Only top-level data bands count. A band naming an unknown dataset counts as empty, one
        // without a dataset is judged by its row count, and a page with no data bands at all is
        // empty too.
        bool empty = true;
        for (const auto& n : nodes) {
            const ReportDataset* ds = dataset(n->band->dataSetName);
            if (ds ? !ds->isEmpty() : (n->band->dataSetName.isEmpty() && n->band->rowCount > 0))
                empty = false;
        }
        if (empty)
            return;
    }
    m_pageDef = &page;
    // Continuing on the previous page needs a sheet that is still open; the first page printed
    // starts its own sheet whatever its setting.
    if (!(page.printOnPreviousPage && m_sheetDef)) {
        finishSheet();
        startSheet(page);
    }
    printBand(page.band(BandType::ReportTitle));
    for (const auto& n : nodes) {
        if (m_stopped)
            return;
        runData(*n);
    }
    printBand(page.band(BandType::ReportSummary));
}

void Engine::printSubreports(Band& band)
{
    for (const auto& view : band.views) {
        if (view->type() != ReportObject::Type::Subreport || !view->visible)
            continue;
        const QString pageName = static_cast<const SubreportView&>(*view).pageName;
        auto* page = dynamic_cast<ReportPage*>(m_work->findObject(pageName));
        if (!page) {
            addError(QCoreApplication::translate("vorlix::report::Engine", "Nieznana strona podraportu: %1")
                         .arg(pageName));
            continue;
        }
        // Page A may hold a subreport that leads back to A, directly or through others. Eight
        // nested levels are let through and the ninth is reported, which ends the recursion.
        if (m_subreportDepth >= 8) {
            addError(
                QCoreApplication::translate("vorlix::report::Engine", "Podraport %1 wywołuje sam siebie.")
                    .arg(pageName));
            continue;
        }
        ++m_subreportDepth;
        runSubreport(*page);
        --m_subreportDepth;
    }
}

// Page visibility and the test for empty data, which runPage() applies, play no part here, and no
// sheet is started: m_pageDef stays the page of the holder.
void Engine::runSubreport(ReportPage& page)
{
    // The bands run on the sheet and in the width of the page that holds the subreport.
    auto nodes = structure(page);
    printBand(page.band(BandType::ReportTitle));
    for (const auto& n : nodes) {
        if (halted())
            return;
        runData(*n);
    }
    printBand(page.band(BandType::ReportSummary));
}

void Engine::printRecord(DataNode& node)
{
    printBand(node.band);
    // Details run in full under each record. runData() sends a detail's dataset back to its first
    // record, so what it prints follows from the record its parent stands on now.
    for (const auto& detail : node.details)
        runData(*detail);
}

// Prints one data band with its headers, records and footers. There are three ways through the
// records: side by side in columns, repeated by row count (or once, when the band holds a
// subreport), and record by record with groups.
void Engine::runData(DataNode& node)
{
    Band* band = node.band;
    ReportDataset* ds = nullptr;
    if (!band->dataSetName.isEmpty()) {
        ds = dataset(band->dataSetName);
        if (!ds) {
            addError(QCoreApplication::translate("vorlix::report::Engine", "Nieznany zbiór danych: %1")
                         .arg(band->dataSetName));
            return;
        }
        ds->first();
    }
    const bool empty = ds ? ds->eof() : band->rowCount <= 0;
    if (empty) {
        if (band->printIfEmpty) {
            printBand(node.header);
            printBand(node.footer);
        }
        return;
    }
    bool headerPushed = false;
    auto header = [&] {
        if (!node.header)
            return;
        printBand(node.header);
        if (node.header->reprintOnNewPage) {
            m_reprint.push_back(node.header);
            headerPushed = true;
        }
    };
    const bool holdsSubreport = std::any_of(band->views.begin(), band->views.end(),
        [](const auto& v) { return v->type() == ReportObject::Type::Subreport; });
    // Records of a dataset take the headers above them along to the next page.
    const bool recordsByDataset = ds && !holdsSubreport && band->columns <= 1;
    if (!recordsByDataset) {
        // With m_bottom 700, m_curY 660, headers of 20 and a band of 30, 50 is more than the 40
        // left, so a new page comes first. The comparison with m_freshY prevents leaving a page on
        // which nothing has been printed yet.
        if (node.header && band->keepHeader && chainHeight(node.header) + band->height > m_bottom - m_curY
            && m_curY > m_freshY + 0.01)
            newPage();
        header();
    }
    auto record = [&] {
        if (band->keepTogether)
            keepTogether([&] { printRecord(node); });
        else
            printRecord(node);
    };
    bool footerDone = false;
    // One counter for each nesting level. A detail pushes its own and pops it when done, so the
    // parent's number is back at the end of the list for its next record.
    m_lineNo.push_back(0);
    if (band->columns > 1) {
        printRecordColumns(node, ds);
    } else if (!ds || holdsSubreport) {
        // A band with a subreport is printed once even when it has a dataset; it does not step
        // through the records itself.
        const int count = ds ? 1 : band->rowCount;
        for (int r = 0; r < count && !halted(); ++r) {
            m_lineNo.back() = r + 1;
            record();
        }
    } else {
        const int n = int(node.groups.size());
        std::vector<bool> pushed(n, false);
        // Each record's group values, compared as they print; the conditions are parsed once.
        std::vector<GroupValue> conditions;
        conditions.reserve(n);
        for (const auto& g : node.groups)
            conditions.emplace_back(parsed(g.header->condition));
        auto values = [&] {
            QVariantList v;
            v.reserve(n);
            for (GroupValue& c : conditions)
                v << c.of(*m_work, *this);
            return v;
        };
        auto printAlike = [this](const QVariant& a, const QVariant& b) {
            // Whole numbers and texts print alike exactly when they are equal.
            const int type = a.typeId();
            if (type == b.typeId()
                && (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::QString))
                return a == b;
            // Other types are compared by their text in the report's locale, so two numbers that
            // differ only in digits that are not printed stay in one group.
            return valueToText(a, m_work->locale) == valueToText(b, m_work->locale);
        };
        auto headers = [&](int from) {
            for (int i = from; i < n; ++i) {
                printBand(node.groups[i].header);
                if (node.groups[i].header->reprintOnNewPage) {
                    m_reprint.push_back(node.groups[i].header);
                    pushed[i] = true;
                }
            }
        };
        auto footers = [&](int from) {
            for (int i = n - 1; i >= from; --i) {
                // The header leaves the repeat list before its footer prints; otherwise a page
                // started by that footer would repeat the header of a group that is already
                // closing.
                if (pushed[i]) {
                    std::erase(m_reprint, node.groups[i].header);
                    pushed[i] = false;
                }
                printBand(node.groups[i].footer);
            }
        };
        QVariantList current = values();
        bool headerDue = node.header != nullptr;
        int groupsFrom = 0; // group headers from this level are due before the next record
        int row = 0;
        while (!ds->eof() && !halted()) {
            m_lineNo.back() = ++row;
            // The last record goes to the next page with the footer when both do not fit.
            const bool last = ds->recNo() == ds->recordCount();
            // This looks ahead from the last record: both heights must fit in the space left, or
            // the page is changed before the record, unless the page is still fresh.
            if (band->keepFooter && node.footer && last
                && band->height + chainHeight(node.footer) > m_bottom - m_curY && m_curY > m_freshY + 0.01)
                newPage();
            // The last record takes the footers with it.
            const bool withFooters = band->keepTogether && band->keepFooter && last;
            const bool withHeaders = headerDue || groupsFrom < n;
            // Copies for body(), because keepTogether() may run it up to three times and each run
            // must print the same headers. The originals are reset for the next record.
            const bool printHeader = headerDue;
            const int from = groupsFrom;
            headerDue = false;
            groupsFrom = n;
            const std::vector<bool> before = pushed;
            auto body = [&] {
                // pushed is a local list that rollback() cannot restore, so each run puts it back
                // to its state before the record.
                pushed = before;
                if (printHeader)
                    header();
                headers(from);
                printRecord(node);
                if (withFooters) {
                    footers(0);
                    printBand(node.footer);
                }
            };
            // A header never stays alone at a page's foot: it moves on with the
            // first record under it.
            if (band->keepTogether || withFooters || (withHeaders && band->keepHeader))
                keepTogether(body);
            else
                body();
            footerDone = withFooters;
            ds->next();
            if (ds->eof()) {
                if (!footerDone) {
                    // The dataset is already past the last record; stepping back lets the footers
                    // read the record they close. The next() after them returns to the end.
                    // Footers printed within body() need no step, as the dataset had not moved
                    // yet.
                    ds->prior();
                    footers(0);
                    ds->next();
                }
                break;
            }
            const QVariantList next = values();
            // The outermost group whose value changed. With groups country and city, going from
            // (PL, Kraków) to (PL, Łódź) gives 1, so only the city closes and reopens; going to
            // (DE, Berlin) gives 0 and both do. If nothing changed, level equals n and no group
            // band prints.
            int level = 0;
            while (level < n && printAlike(next[level], current[level]))
                ++level;
            if (level < n) {
                ds->prior();
                footers(level);
                ds->next();
                groupsFrom = level;
            }
            current = next;
        }
    }
    m_lineNo.pop_back();
    // Taken off before the closing footer prints, so that a page started by the footer does not
    // repeat the header.
    if (headerPushed)
        std::erase(m_reprint, node.header);
    if (!footerDone)
        printBand(node.footer);
}

// Tries body on the current sheet, then on a new one, and last without a limit from where it
// began. body must therefore give the same output when run again, and must restore local state of
// its own that it changes.
template <class Body> void Engine::keepTogether(const Body& body)
{
    const bool fresh = m_curY <= m_freshY + 0.01;
    // A trial is pointless on a fresh page, where a new one would offer no more room; page bands
    // and work outside a pass are printed directly too.
    if (m_inPageBand || fresh || m_pass == 0) {
        body();
        return;
    }
    const Mark start = mark();
    if (m_keepDepth == 0)
        m_readPage = false;
    const size_t from = m_journalAt;
    const bool readBefore = m_readPage;
    // A guard object, because the function has several exits and body may throw. Nested calls
    // share one journal, so only the outermost one places what is pending and empties it.
    struct Depth {
        Engine& e;
        explicit Depth(Engine& engine)
            : e(engine)
        {
            ++e.m_keepDepth;
        }
        ~Depth()
        {
            if (--e.m_keepDepth == 0) {
                e.placePending();
                e.m_journal.clear();
                e.m_journalAt = 0;
            }
        }
    } depth(*this);
    // Back to the start, the bands laid out so far kept for the run again.
    auto again = [&] {
        unplaceJournal(from);
        rollback(start);
        m_journalAt = from;
        m_readPage = readBefore;
    };
    // A run that must stay on the sheets it has: whether it fitted.
    auto trial = [&](size_t pages) {
        const size_t outer = m_trialPages;
        // A nested trial may not use more sheets than the one around it: within a limit of 3, an
        // inner wish for 4 stays 3. NoTrial has to be larger than real page counts for this
        // minimum to work.
        m_trialPages = std::min(outer, pages);
        body();
        m_trialPages = outer;
        // The sheet count must be exactly as before: one more sheet means that the content broke
        // across pages.
        const bool fitted = !m_givenUp && m_out.pages.size() == pages;
        if (outer == NoTrial)
            m_givenUp = false; // this record's trial; one around it is given up with it
        return fitted;
    };
    if (trial(start.pages) || halted())
        return;
    again();
    newPage();
    if (trial(m_out.pages.size()) || halted())
        return;
    // Taller than an empty page: it runs on from where it started.
    again();
    body();
}

void Engine::printRecordColumns(DataNode& node, ReportDataset* ds)
{
    Band& band = *node.band;
    const double full = m_pageDef->printWidth() - band.left;
    const int n = band.columns;
    // Without a set width, the columns share what the gaps leave: 620 wide with 3 columns and gaps
    // of 10 gives (620 - 20) / 3 = 200, so the columns start at 0, 210 and 420.
    const double width = band.columnWidth > 0 ? band.columnWidth : (full - band.columnGap * (n - 1)) / n;
    std::vector<LaidBand> row;
    auto flush = [&] {
        if (row.empty())
            return;
        // The cells of a row become one band as high as the tallest, so the row is placed in a
        // single step and not cell by cell.
        LaidBand joined;
        for (size_t c = 0; c < row.size(); ++c) {
            joined.height = std::max(joined.height, row[c].height);
            for (LaidItem& li : row[c].items) {
                li.item.rect.translate(c * (width + band.columnGap), 0);
                joined.items.push_back(std::move(li));
            }
        }
        row.clear();
        placeBand(band, joined);
    };
    int r = 0;
    while (!halted() && (ds ? !ds->eof() : r < band.rowCount)) {
        m_lineNo.back() = ++r;
        // Comes before the visibility test, so a change made to visible here counts for this
        // record. A hidden record takes no cell, and the next visible one moves up into its place,
        // but the line number still advances.
        fire(band);
        if (band.visible) {
            row.push_back(layoutBand(band, width));
            if (int(row.size()) == n)
                flush();
        }
        if (ds)
            ds->next();
    }
    // The last row is often not full: 7 records in 3 columns leave one cell to place here.
    flush();
}

void Engine::addAnchor(const QString& name)
{
    noteWritten(Written::Kind::Anchor, name);
    // Stores the number of the current sheet counted from 1, which leaves 0 free for anchorPage()
    // to mean an unknown name.
    m_anchorLog.set(m_out.anchors, name, int(m_out.pages.size()));
}

void Engine::setNote(const QString& name, const QVariant& value)
{
    noteWritten(Written::Kind::Note, name, value);
    m_noteLog.set(m_notes, name, value);
}

int Engine::anchorPage(const QString& name) const
{
    // The answer depends on which sheet the anchor landed on, so the read is noted before the
    // lookup.
    notePageRead();
    return m_out.anchors.value(name, 0);
}

void Engine::addOutline(const QString& text)
{
    noteWritten(Written::Kind::Outline, text);
    OutlineItem* node = &m_out.outline;
    // Walks down by index, not by a kept pointer, since adding a child can move the others in
    // memory. The new entry becomes the open level: adding A, then B, then outlineUp() and C puts
    // both B and C under A. Pages count from 0 here, unlike in addAnchor().
    for (int i : m_outlinePath)
        node = &node->children[i];
    node->children.push_back({ text, std::max(0, int(m_out.pages.size()) - 1), m_curY, {} });
    m_outlinePath.push_back(int(node->children.size()) - 1);
}

void Engine::outlineUp()
{
    noteWritten(Written::Kind::OutlineUp, QString());
    // At the top level there is nothing to close, so one call too many changes nothing.
    if (!m_outlinePath.empty())
        m_outlinePath.pop_back();
}

void Engine::addError(const QString& message)
{
    // While m_quiet is above 0 the text is dropped and only the fact of a failure is kept.
    // Otherwise the set lets a message through once, however many records or passes repeat it, and
    // the list keeps the order of first appearance.
    if (m_quiet > 0) {
        m_quietFailed = true;
        return;
    }
    if (!m_errorSet.contains(message)) {
        m_errorSet.insert(message);
        m_out.errors.append(message);
    }
}

} // namespace vorlix::report
