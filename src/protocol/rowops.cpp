#include "protocol/rowops.h"

#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"
#include "shell/settings.h"

namespace vorlix
{

MeasRowOps::MeasRowOps(TPData& data)
    : m_data(data)
{
}

void MeasRowOps::Record(int from)
{
    const int to = m_data.m_values_client->ChangeLogSize();
    // The log shrank since the last span (a save): the spans are history.
    if (!m_spans.empty() && from < m_spans.back().to)
        m_spans.clear();
    if (to - from > 1)
        m_spans.push_back({ from, to });
}

bool MeasRowOps::InsertBelow(bool group)
{
    DataSet& ds = *m_data.m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return false;
    const int from = ds.ChangeLogSize();
    const bool quiet = m_data.QuietMode;
    m_data.QuietMode = true;
    bool done = false;
    try {
        done = m_data.PrepareLineInsert(group ? 3 : 1) && ds.Append() && (ds.Editing() || ds.Edit());
    } catch (...) {
        m_data.QuietMode = quiet;
        throw;
    }
    m_data.QuietMode = quiet;
    // The insert and its renumbering are one step back; the open edit is
    // cancelled first by an undo.
    Record(from);
    return done;
}

bool MeasRowOps::InsertAsked()
{
    DataSet& ds = *m_data.m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return false;
    const int from = ds.ChangeLogSize();
    const bool done = ds.Append();
    Record(from);
    return done;
}

int MeasRowOps::DeleteRows(const QVariantList& ids)
{
    DataSet& ds = *m_data.m_values_client;
    if (!ds.Active() || ds.IsEmpty() || ids.isEmpty())
        return 0;
    if (!m_data.BeginProtocolEdit())
        return -1;
    if (!ds.CheckBrowseMode())
        return 0;
    WaitCursor wait;
    const int from = ds.ChangeLogSize();
    int deleted = 0;
    {
        ds.DisableControls();
        HandlerDetach beforeDelete(ds.BeforeDelete);
        HandlerDetach beforePost(ds.BeforePost);
        HandlerDetach afterDelete(ds.AfterDelete);
        try {
            for (const QVariant& id : ids)
                if (ds.Locate(QStringLiteral("id"), id) && ds.Delete())
                    ++deleted;
        } catch (...) {
            // the handlers, numbering and controls are restored below
        }
    }
    m_data.RenumberLines(m_data.Settings().AutoLpCalculate);
    // Lighting groups that lost points.
    RecalculateLightingGroups(m_data);
    ds.EnableControls();
    Record(from);
    return deleted;
}

void MeasRowOps::MoveRow(bool up)
{
    DataSet& ds = *m_data.m_values_client;
    if (!ds.Active() || ds.IsEmpty() || !ds.CheckBrowseMode())
        return;
    const int from = ds.ChangeLogSize();
    m_data.DataProt().MoveRecord(
        ds, up ? 1 : 0, { QStringLiteral("lp"), QStringLiteral("lp_txt") }, QStringLiteral("id"));
    if (ds.Editing())
        ds.Post();
    // A point moved into another lighting group, or a group row over a point.
    RecalculateLightingGroups(m_data);
    Record(from);
}

bool MeasRowOps::Undo()
{
    DataSet& ds = *m_data.m_values_client;
    if (!ds.Active())
        return false;
    if (ds.Editing())
        ds.Cancel();
    const int size = ds.ChangeLogSize();
    // A save empties the log: older spans no longer describe it.
    while (!m_spans.empty() && m_spans.back().to > size)
        m_spans.pop_back();
    // Rows brought to their rules after the last change (a header they follow, a recalculation)
    // go back with that change: alone they would only bring back verdicts the rules no longer give.
    const int top = m_data.DerivedChangesFrom(size);
    if (top == 0)
        return false;
    int target = top - 1;
    if (!m_spans.empty() && m_spans.back().from < top && m_spans.back().to >= top) {
        target = m_spans.back().from;
        m_spans.pop_back();
    }
    const bool derived = m_data.DerivedChangesWithin(target, size);
    std::vector<DataSet::Bookmark> touched;
    ds.DisableControls();
    while (ds.ChangeLogSize() > target) {
        const DataSet::Bookmark row = ds.LastChangedRow();
        if (!ds.UndoLastChange())
            break;
        touched.push_back(row);
    }
    // The values come back as they were; their verdicts are those of the header and rows now.
    if (derived)
        JudgeRowsAgain(m_data, touched);
    ds.EnableControls();
    return true;
}

} // namespace vorlix
