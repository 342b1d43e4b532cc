// Records the report engine keeps together: the marks a record's run goes back
// to, and the journal of its bands, placed again without their layout.

#include "reportengine/engine.h"

#include "reportengine/reportdataset.h"

namespace vorlix::report
{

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

} // namespace vorlix::report
