#include "reportengine/engine.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "reportengine/documentpages.h"
#include "reportengine/printoptions.h"
#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"

#include <QDate>
#include <atomic>
#include <iterator>

namespace vorlix::report
{

// A data band with what belongs to it on its page, found from band order:
// headers and group headers above it, footers below, detail bands after it.
struct Engine::DataNode {
    Band* band = nullptr;
    Band* header = nullptr;
    Band* footer = nullptr;
    struct Group {
        Band* header = nullptr;
        Band* footer = nullptr;
    };
    std::vector<Group> groups;
    std::vector<std::unique_ptr<DataNode>> details;
    DataNode* parent = nullptr;
};

Engine::Engine(const Report& tmpl)
    : m_tmpl(tmpl)
{
}
Engine::~Engine() = default;

namespace
{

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

bool Engine::prepare()
{
    m_run = nextRun();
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
        run();
    } catch (const std::exception& e) {
        addError(QStringLiteral("Błąd raportowania: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!m_ended && ev.endDoc) {
        m_ended = true;
        try {
            ev.endDoc(*this);
        } catch (const std::exception& e) {
            addError(QStringLiteral("Błąd raportowania: %1").arg(QString::fromUtf8(e.what())));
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
    m_subreportPages.clear();
    for (const auto& page : m_work->pages())
        for (const auto& band : page->bands)
            for (const auto& view : band->views)
                if (view->type() == ReportObject::Type::Subreport)
                    m_subreportPages.insert(static_cast<const SubreportView&>(*view).pageName.toLower());
    const int passes = m_work->doublePass ? 2 : 1;
    for (int p = 1; p <= passes && !m_stopped; ++p) {
        m_pass = p;
        m_finalPass = p == passes;
        m_out.pages.clear();
        m_out.outline = OutlineItem {};
        runPass();
        m_totalPages = int(m_out.pages.size());
    }
}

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
    Prompt::current().error(QStringLiteral("Raport zawiera błędy."), m_out.errors.join(QLatin1Char('\n')));
}

void Engine::runPass()
{
    m_pageDef = nullptr;
    m_sheetDef = nullptr;
    m_sheetFooter = nullptr;
    m_reprint.clear();
    m_lineNo.clear();
    m_outlinePath.clear();
    for (const auto& page : m_work->pages()) {
        if (m_stopped)
            break;
        if (!m_subreportPages.contains(page->name().toLower()))
            runPage(*page);
    }
    finishSheet();
}

std::vector<std::unique_ptr<Engine::DataNode>> Engine::structure(ReportPage& page)
{
    std::vector<std::unique_ptr<DataNode>> top;
    DataNode* last = nullptr; // most recent data node, any level
    Band* pendingHeader = nullptr;
    std::vector<Band*> pendingGroups;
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

void Engine::startSheet(ReportPage& page, bool turned)
{
    const double paperW = turned ? page.paperHeight : page.paperWidth;
    const double paperH = turned ? page.paperWidth : page.paperHeight;
    m_out.pages.push_back(PreparedPage { QSizeF(mm(paperW), mm(paperH)), {} });
    // A table page holds some hundreds of items; growing by doubling moved them all each time.
    m_out.pages.back().items.reserve(512);
    // A kept record on trial that reaches another sheet has failed it: the rest of its run is not laid out.
    if (m_out.pages.size() > m_trialPages)
        m_givenUp = true;
    m_sheetDef = &page;
    m_turned = turned;
    m_sheetFooter = page.band(BandType::PageFooter);
    m_curY = mm(page.topMargin);
    m_bottom = mm(paperH - page.bottomMargin);
    if (m_sheetFooter && m_sheetFooter->visible)
        m_bottom -= m_sheetFooter->height;
    m_inPageBand = true;
    if (page.onPageBeforePrint)
        page.onPageBeforePrint(*this, page);
    fire(page);
    printBand(page.band(BandType::PageHeader));
    for (Band* b : m_reprint)
        printBand(b);
    m_inPageBand = false;
    m_freshY = m_curY;
}

void Engine::finishSheet()
{
    if (!m_sheetDef || m_out.pages.empty())
        return;
    ReportPage& page = *m_sheetDef;
    if (Band* footer = m_sheetFooter) {
        m_inPageBand = true;
        fire(*footer);
        if (footer->visible) {
            LaidBand lb = layoutBand(*footer, printWidthOfSheet() - footer->left);
            const double paperH = m_turned ? page.paperWidth : page.paperHeight;
            emitBand(lb, mm(page.leftMargin) + footer->left, mm(paperH - page.bottomMargin) - lb.height);
        }
        m_inPageBand = false;
    }
    m_sheetDef = nullptr;
    m_turned = false;
    if (!m_stopped)
        progressStep();
}

double Engine::printWidthOfSheet() const
{
    const ReportPage* page = m_sheetDef ? m_sheetDef : m_pageDef;
    if (!page)
        return 0;
    return m_turned ? mm(page->paperHeight - page->leftMargin - page->rightMargin) : page->printWidth();
}

bool Engine::sheetLandscape() const
{
    notePageRead();
    const ReportPage* page = m_sheetDef;
    if (!page)
        return false;
    return (page->paperWidth > page->paperHeight) != m_turned;
}

void Engine::newSheet(bool landscape)
{
    notePageWrite();
    if (m_inPageBand || !m_pageDef)
        return;
    const bool turned = landscape != (m_pageDef->paperWidth > m_pageDef->paperHeight);
    const bool fresh = m_sheetDef && m_curY <= m_freshY + 0.01 && !m_out.pages.empty();
    if (fresh && m_sheetDef == m_pageDef && m_turned == turned)
        return;
    placePending();
    if (fresh) {
        // Nothing but the page bands yet: the sheet starts again turned.
        m_out.pages.pop_back();
        m_sheetDef = nullptr;
    } else {
        finishSheet();
    }
    startSheet(*m_pageDef, turned);
}

void Engine::progressStep()
{
    const ReportEvents& ev = m_work->events;
    const bool go = ev.progressStep ? ev.progressStep() : AppServices::current().showStatusProgress(0);
    if (!go)
        m_stopped = true;
}

void Engine::newPage()
{
    notePageWrite();
    if (m_inPageBand || !m_pageDef)
        return;
    if (trialOnLastSheet()) {
        m_givenUp = true; // its sheet is not finished, as the trial goes back onto it
        return;
    }
    placePending();
    finishSheet();
    startSheet(*m_pageDef);
}

void Engine::fire(ReportObject& obj)
{
    if (m_work->events.beforePrint)
        m_work->events.beforePrint(*this, obj);
    if (obj.onBeforePrint)
        obj.onBeforePrint(*this, obj);
}

double Engine::chainHeight(Band* band) const
{
    double h = 0;
    for (int guard = 0; band && guard < 100; band = band->child, ++guard)
        if (band->visible)
            h += band->height;
    return h;
}

bool Engine::printBand(Band* band, bool withChildren)
{
    if (!band || halted() || !m_sheetDef)
        return false;
    fire(*band);
    if (!band->visible) {
        if (withChildren && band->printChildIfInvisible)
            printBand(band->child);
        return false;
    }
    if (!m_inPageBand) {
        if (band->startNewPage && m_curY > m_freshY + 0.01)
            newPage();
        if ((band->keepChild || band->keepTogether) && band->child) {
            const double need = band->height + chainHeight(band->child);
            if (need > m_bottom - m_curY && m_curY > m_freshY + 0.01)
                newPage();
        }
    }
    const double width = m_inPageBand || m_turned ? printWidthOfSheet() : m_pageDef->printWidth();
    size_t entry = NotJournaled;
    LaidBand lb = layoutOrReplay(*band, width - band->left, entry);
    const std::vector<PendingDocument> documents = std::move(lb.documents);
    placeJournaled(*band, lb, entry);
    if (!m_inPageBand) {
        printDocumentPages(*band, documents);
        printSubreports(*band);
    }
    if (withChildren && band->child && band->child != band)
        printBand(band->child);
    return true;
}

void Engine::printSubreports(Band& band)
{
    for (const auto& view : band.views) {
        if (view->type() != ReportObject::Type::Subreport || !view->visible)
            continue;
        const QString pageName = static_cast<const SubreportView&>(*view).pageName;
        auto* page = dynamic_cast<ReportPage*>(m_work->findObject(pageName));
        if (!page) {
            addError(QStringLiteral("Nieznana strona podraportu: %1").arg(pageName));
            continue;
        }
        if (m_subreportDepth >= 8) {
            addError(QStringLiteral("Podraport %1 wywołuje sam siebie.").arg(pageName));
            continue;
        }
        ++m_subreportDepth;
        runSubreport(*page);
        --m_subreportDepth;
    }
}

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

void Engine::printDocumentPages(const Band& band, const std::vector<PendingDocument>& documents)
{
    if (!documents.empty())
        placePending();
    for (const PendingDocument& doc : documents) {
        for (size_t i = 0; i < doc.pages.size(); ++i) {
            const QImage& image = doc.pages[i];
            if (halted())
                return;
            newSheet(image.width() > image.height());
            DisplayItem d;
            d.kind = DisplayItem::Kind::Picture;
            d.name = doc.name;
            const double width = m_turned ? printWidthOfSheet() - band.left - doc.left : doc.width;
            d.rect = QRectF(mm(m_sheetDef->leftMargin) + band.left + doc.left, m_curY, width,
                std::max(1.0, m_bottom - m_curY - 1));
            d.image = image;
            d.words = doc.words[i];
            d.imageRect = fitImage(image.size(), d.rect.size(), true);
            m_curY = d.rect.bottom();
            m_out.pages.back().items.push_back(std::move(d));
        }
    }
}

bool Engine::holdsContent(const LaidBand& part)
{
    if (!part.documents.empty())
        return true;
    for (const LaidItem& li : part.items) {
        const DisplayItem& d = li.item;
        if ((d.kind == DisplayItem::Kind::Text && !d.fragments.empty())
            || (d.kind == DisplayItem::Kind::Rich && d.docHeight > 0) || d.kind == DisplayItem::Kind::Picture
            || d.kind == DisplayItem::Kind::Line)
            return true;
    }
    return false;
}

bool Engine::printsNothing(const LaidBand& band)
{
    if (holdsContent(band))
        return false;
    for (const LaidItem& li : band.items)
        if (li.item.frame.any() || li.item.fill.isValid() || li.item.kind == DisplayItem::Kind::Fill)
            return false;
    return true;
}

void Engine::placeBand(Band& band, LaidBand& lb, Placement* placed)
{
    const double x = mm(m_sheetDef->leftMargin) + band.left;
    bool cut = false;
    auto whole = [&] {
        if (placed && !cut && !m_out.pages.empty()) {
            placed->whole = true;
            placed->page = m_out.pages.size() - 1;
            if (placed->defer) {
                placed->x = x;
                placed->y = m_curY;
                m_curY += lb.height;
                return;
            }
            placed->first = m_out.pages.back().items.size();
        }
        emitBand(lb, x, m_curY);
        m_curY += lb.height;
    };
    for (int guard = 0; guard < 10000 && !halted(); ++guard) {
        const double avail = m_bottom - m_curY;
        const bool fresh = m_curY <= m_freshY + 0.01;
        if (m_inPageBand || lb.height <= avail + 0.01 || (fresh && !band.allowSplit)) {
            // A band taller than an empty sheet prints there cut off.
            whole();
            return;
        }
        // Room that shows nothing (a structure node without a label or a
        // table) never starts a page: at the foot it is left out, so no page
        // holds nothing but its header and footer.
        if (printsNothing(lb))
            return;
        if (band.allowSplit && avail > 0) {
            LaidBand rest;
            LaidBand head = lb;
            if (split(head, avail, rest)) {
                // Only the frames' last sliver is left: the band ends on this page
                // rather than print a strip of empty cells on the next one.
                if (!holdsContent(rest)) {
                    emitBand(head, x, m_curY);
                    m_curY += head.height;
                    return;
                }
                // A record on trial that goes on past its last sheet has not
                // fitted: the part above the cut is not placed to be taken back.
                if (m_pageDef && trialOnLastSheet()) {
                    newPage();
                    return;
                }
                emitBand(head, x, m_curY);
                m_curY += head.height;
                newPage();
                lb = std::move(rest);
                cut = true;
                if (placed)
                    placed->cut = true;
                continue;
            }
            if (fresh) {
                whole();
                return;
            }
        }
        newPage();
    }
}

void Engine::emitBand(LaidBand& lb, double x, double y)
{
    if (m_out.pages.empty())
        return;
    placePending();
    moveItems(m_out.pages.back().items, lb, x, y);
}

void Engine::moveItems(std::vector<DisplayItem>& items, LaidBand& lb, double x, double y)
{
    if (items.size() + lb.items.size() > items.capacity()) {
        // Grown by hand: the items' fonts have no throw-free move, so the
        // vector's own growth would copy every item.
        std::vector<DisplayItem> grown;
        grown.reserve(std::max(items.capacity() * 2, items.size() + lb.items.size()));
        std::move(items.begin(), items.end(), std::back_inserter(grown));
        items.swap(grown);
    }
    for (LaidItem& li : lb.items) {
        li.laidRect = li.item.rect;
        li.item.rect.translate(x, y);
        items.push_back(std::move(li.item));
    }
}

Engine::LaidBand Engine::layoutOrReplay(Band& band, double width, size_t& entry)
{
    entry = NotJournaled;
    if (m_keepDepth == 0 || m_inPageBand)
        return layoutBand(band, width);
    const ReportDataset* data = band.dataSetName.isEmpty() ? nullptr : dataset(band.dataSetName);
    const int record = data ? data->recNo() : 0;
    if (m_journalAt < m_journal.size()) {
        Journaled& j = m_journal[m_journalAt];
        if (j.band == &band && j.width == width && j.data == data && j.record == record) {
            if (j.reusable && !j.onPage && !m_readPage) {
                entry = m_journalAt++;
                for (const Written& w : j.written) {
                    switch (w.kind) {
                    case Written::Kind::Outline:
                        addOutline(w.name);
                        break;
                    case Written::Kind::OutlineUp:
                        outlineUp();
                        break;
                    case Written::Kind::Anchor:
                        addAnchor(w.name);
                        break;
                    case Written::Kind::Note:
                        setNote(w.name, w.value);
                        break;
                    }
                }
                return std::move(j.laid);
            }
        } else {
            // The record takes another course from here: the rest is laid out anew.
            m_journal.resize(m_journalAt);
        }
    }
    const quint64 writes = m_pageWrites;
    std::vector<Written> written;
    std::vector<Written>* outer = std::exchange(m_written, &written);
    LaidBand lb = layoutBand(band, width);
    m_written = outer;
    if (m_journalAt == m_journal.size())
        m_journal.emplace_back();
    Journaled& j = m_journal[m_journalAt];
    j.band = &band;
    j.width = width;
    j.data = data;
    j.record = record;
    j.reusable = !m_readPage && m_pageWrites == writes && lb.documents.empty();
    j.onPage = false;
    j.laid = {};
    j.written = std::move(written);
    entry = m_journalAt++;
    return lb;
}

void Engine::placeJournaled(Band& band, LaidBand& lb, size_t entry)
{
    if (entry == NotJournaled) {
        placeBand(band, lb);
        return;
    }
    Placement at;
    // A band of a record on trial waits off the page: when the record does
    // not fit, nothing has to be taken back.
    at.defer = m_trialPages != NoTrial;
    placeBand(band, lb, &at);
    Journaled& j = m_journal[entry];
    if (at.whole && at.defer) {
        j.pending = true;
        j.page = at.page;
        j.x = at.x;
        j.y = at.y;
        j.laid = std::move(lb);
        m_pendingFrom = std::min(m_pendingFrom, entry);
        return;
    }
    if (!j.reusable)
        return;
    if (!at.whole && !at.cut && m_givenUp) {
        // The trial was given up at this band, before any of it went onto a
        // page: the run again places it as it was laid out.
        j.laid = std::move(lb);
        return;
    }
    if (!at.whole) {
        j.reusable = false; // cut at a page end: its pieces are no band to place again
        return;
    }
    j.onPage = true;
    j.page = at.page;
    j.first = at.first;
    j.laid = std::move(lb);
}

void Engine::unplaceJournal(size_t from)
{
    if (m_pendingFrom >= from)
        m_pendingFrom = NotJournaled;
    for (size_t k = from; k < m_journal.size(); ++k)
        m_journal[k].pending = false;
    for (size_t k = from; k < m_journalAt && k < m_journal.size(); ++k) {
        Journaled& j = m_journal[k];
        if (!j.onPage)
            continue;
        std::vector<DisplayItem>& items = m_out.pages[j.page].items;
        for (size_t i = 0; i < j.laid.items.size(); ++i) {
            LaidItem& li = j.laid.items[i];
            li.item = std::move(items[j.first + i]);
            li.item.rect = li.laidRect;
        }
        j.onPage = false;
    }
}

void Engine::placePending()
{
    if (m_pendingFrom == NotJournaled)
        return;
    const size_t from = m_pendingFrom;
    m_pendingFrom = NotJournaled;
    for (size_t k = from; k < m_journal.size(); ++k) {
        Journaled& j = m_journal[k];
        if (!j.pending)
            continue;
        j.pending = false;
        std::vector<DisplayItem>& items = m_out.pages[j.page].items;
        j.first = items.size();
        moveItems(items, j.laid, j.x, j.y);
        j.onPage = j.reusable; // else it is laid out anew on a run again: a rollback drops its items
    }
}

void Engine::printRecord(DataNode& node)
{
    printBand(node.band);
    for (const auto& detail : node.details)
        runData(*detail);
}

void Engine::runData(DataNode& node)
{
    Band* band = node.band;
    ReportDataset* ds = nullptr;
    if (!band->dataSetName.isEmpty()) {
        ds = dataset(band->dataSetName);
        if (!ds) {
            addError(QStringLiteral("Nieznany zbiór danych: %1").arg(band->dataSetName));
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
    m_lineNo.push_back(0);
    if (band->columns > 1) {
        printRecordColumns(node, ds);
    } else if (!ds || holdsSubreport) {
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
            if (band->keepFooter && node.footer && last
                && band->height + chainHeight(node.footer) > m_bottom - m_curY && m_curY > m_freshY + 0.01)
                newPage();
            // The last record takes the footers with it.
            const bool withFooters = band->keepTogether && band->keepFooter && last;
            const bool withHeaders = headerDue || groupsFrom < n;
            const bool printHeader = headerDue;
            const int from = groupsFrom;
            headerDue = false;
            groupsFrom = n;
            const std::vector<bool> before = pushed;
            auto body = [&] {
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
                    ds->prior();
                    footers(0);
                    ds->next();
                }
                break;
            }
            const QVariantList next = values();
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
    if (headerPushed)
        std::erase(m_reprint, node.header);
    if (!footerDone)
        printBand(node.footer);
}

Engine::Mark Engine::mark() const
{
    Mark m;
    m.pages = m_out.pages.size();
    m.items = m_out.pages.empty() ? 0 : m_out.pages.back().items.size();
    m.curY = m_curY;
    m.bottom = m_bottom;
    m.freshY = m_freshY;
    m.sheetDef = m_sheetDef;
    m.turned = m_turned;
    m.sheetFooter = m_sheetFooter;
    m.reprint.append(m_reprint.data(), qsizetype(m_reprint.size()));
    m.outlinePath.append(m_outlinePath.data(), qsizetype(m_outlinePath.size()));
    const OutlineItem* node = &m_out.outline;
    m.outlineCounts.push_back(node->children.size());
    for (int i : m_outlinePath) {
        node = &node->children[i];
        m.outlineCounts.push_back(node->children.size());
    }
    m.anchorLog = m_anchorLog.changes.size();
    m.noteLog = m_noteLog.changes.size();
    return m;
}

void Engine::rollback(const Mark& m)
{
    m_out.pages.resize(m.pages);
    if (!m_out.pages.empty())
        m_out.pages.back().items.resize(m.items);
    m_curY = m.curY;
    m_bottom = m.bottom;
    m_freshY = m.freshY;
    m_sheetDef = m.sheetDef;
    m_turned = m.turned;
    m_sheetFooter = m.sheetFooter;
    m_reprint.assign(m.reprint.begin(), m.reprint.end());
    m_outlinePath.assign(m.outlinePath.begin(), m.outlinePath.end());
    OutlineItem* node = &m_out.outline;
    for (qsizetype k = 0; k < m.outlineCounts.size(); ++k) {
        node->children.resize(m.outlineCounts[k]);
        if (k < m.outlinePath.size())
            node = &node->children[m.outlinePath[k]];
    }
    m_anchorLog.undo(m_out.anchors, m.anchorLog);
    m_noteLog.undo(m_notes, m.noteLog);
}

template <class Body> void Engine::keepTogether(const Body& body)
{
    const bool fresh = m_curY <= m_freshY + 0.01;
    if (m_inPageBand || fresh || m_pass == 0) {
        body();
        return;
    }
    const Mark start = mark();
    if (m_keepDepth == 0)
        m_readPage = false;
    const size_t from = m_journalAt;
    const bool readBefore = m_readPage;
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
        m_trialPages = std::min(outer, pages);
        body();
        m_trialPages = outer;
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
    const double width = band.columnWidth > 0 ? band.columnWidth : (full - band.columnGap * (n - 1)) / n;
    std::vector<LaidBand> row;
    auto flush = [&] {
        if (row.empty())
            return;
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
        fire(band);
        if (band.visible) {
            row.push_back(layoutBand(band, width));
            if (int(row.size()) == n)
                flush();
        }
        if (ds)
            ds->next();
    }
    flush();
}

void Engine::addAnchor(const QString& name)
{
    noteWritten(Written::Kind::Anchor, name);
    m_anchorLog.set(m_out.anchors, name, int(m_out.pages.size()));
}

void Engine::setNote(const QString& name, const QVariant& value)
{
    noteWritten(Written::Kind::Note, name, value);
    m_noteLog.set(m_notes, name, value);
}

int Engine::anchorPage(const QString& name) const
{
    notePageRead();
    return m_out.anchors.value(name, 0);
}

void Engine::addOutline(const QString& text)
{
    noteWritten(Written::Kind::Outline, text);
    OutlineItem* node = &m_out.outline;
    for (int i : m_outlinePath)
        node = &node->children[i];
    node->children.push_back({ text, std::max(0, int(m_out.pages.size()) - 1), m_curY, {} });
    m_outlinePath.push_back(int(node->children.size()) - 1);
}

void Engine::outlineUp()
{
    noteWritten(Written::Kind::OutlineUp, QString());
    if (!m_outlinePath.empty())
        m_outlinePath.pop_back();
}

void Engine::addError(const QString& message)
{
    if (m_quiet > 0) {
        m_quietFailed = true;
        return;
    }
    if (!m_errorSet.contains(message)) {
        m_errorSet.insert(message);
        m_out.errors.append(message);
    }
}

const Expression* Engine::parsed(const QString& expression)
{
    auto it = m_exprCache.constFind(expression);
    if (it == m_exprCache.constEnd()) {
        QString err;
        auto parsed = Expression::parse(expression, &err);
        if (!parsed)
            addError(QStringLiteral("Błąd w wyrażeniu [%1]: %2").arg(expression, err));
        it = m_exprCache.insert(expression, parsed);
    }
    return it->get();
}

QVariant Engine::evaluate(const QString& expression)
{
    const Expression* e = parsed(expression);
    return e ? e->evaluate(*this) : QVariant();
}

QString Engine::expandText(const QString& text, bool hideZeros, QVariant* lastValue)
{
    if (!text.contains(QLatin1Char('[')))
        return text;
    auto split = m_splitCache.constFind(text);
    if (split == m_splitCache.constEnd())
        split = m_splitCache.insert(text, splitBracketed(text));
    const QList<TextPart> parts = *split; // a handler may expand further texts meanwhile
    QString out;
    for (const TextPart& part : parts) {
        if (!part.expression) {
            out += part.text;
            continue;
        }
        const QVariant v = evaluate(part.text);
        if (lastValue)
            *lastValue = v;
        const bool zero = !v.isValid() || v.isNull() || (isNumeric(v) && v.toDouble() == 0);
        if (!(hideZeros && zero))
            out += valueToText(v, m_work->locale);
    }
    return out;
}

std::optional<QString> Engine::quietExpand(const QString& expression)
{
    auto parsed = Expression::parse(expression);
    if (!parsed)
        return std::nullopt;
    ++m_quiet;
    m_quietFailed = false;
    const QVariant v = parsed->evaluate(*this);
    --m_quiet;
    if (m_quietFailed)
        return std::nullopt;
    return valueToText(v, m_work->locale);
}

QVariant Engine::field(const QString& dsName, const QString& fieldName)
{
    ReportDataset* ds = dataset(dsName);
    if (!ds) {
        addError(QStringLiteral("Nieznany zbiór danych: %1").arg(dsName));
        return {};
    }
    auto v = ds->value(fieldName);
    if (!v) {
        addError(QStringLiteral("Nieznane pole: %1.\"%2\"").arg(dsName, fieldName));
        return {};
    }
    return std::move(*v);
}

QVariant Engine::variable(const QString& name)
{
    // Asked for by memos on every record: the built-in names are compared
    // in place rather than the name folded each time.
    auto is = [&name](const char* builtin) {
        return name.compare(QLatin1String(builtin), Qt::CaseInsensitive) == 0;
    };
    // The report's own variables are mostly longer than every built-in name.
    constexpr qsizetype longestBuiltin = sizeof("totalpages#") - 1;
    if (name.size() > longestBuiltin)
        return reportVariable(name);
    if (is("page#") || is("page"))
        return pageNo();
    if (is("totalpages#") || is("totalpages"))
        return m_totalPages;
    if (is("line#") || is("line"))
        return m_lineNo.empty() ? 0 : m_lineNo.back();
    if (is("date") || is("time")) {
        notePageRead(); // a record run again later may print another
        return is("date") ? QVariant(QDate::currentDate()) : QVariant(QTime::currentTime());
    }
    return reportVariable(name);
}

QVariant Engine::reportVariable(const QString& name)
{
    if (m_work->events.getValue)
        if (auto v = m_work->events.getValue(name))
            return *v;
    if (const QVariant* v = m_work->findVariable(name))
        return *v;
    addError(QStringLiteral("Nieznana zmienna: %1").arg(name));
    return {};
}

std::optional<QVariant> Engine::callFunction(const QString& name, const QVariantList& args)
{
    if (const Report::Function* fn = m_work->function(name))
        return (*fn)(*this, args);
    if (name.compare(QLatin1String("GetAnchorPage"), Qt::CaseInsensitive) == 0)
        return anchorPage(args.value(0).toString());
    return std::nullopt;
}

} // namespace vorlix::report
