// The report engine's sheets and pages: a band placed where it fits, cut
// across a page end where it may, the page bands and a document's further pages.

#include "reportengine/engine.h"

#include "base/appservices.h"
#include "reportengine/documentpages.h"
#include "reportengine/preparation.h"

#include <iterator>

namespace vorlix::report
{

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
    if (!go || Preparation::StopAsked())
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

} // namespace vorlix::report
