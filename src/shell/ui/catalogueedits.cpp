#include "shell/ui/catalogueedits.h"

#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "base/ui/openedit.h"
#include "shell/ui/listgrids.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace vorlix
{

bool StoreCatalogueEdits(QWidget* scope, const std::vector<SqlDataSet*>& dataSets)
{
    if (scope && !TakeOpenEdits(scope))
        return false;
    std::vector<SqlDataSet*> pending;
    for (SqlDataSet* ds : dataSets) {
        if (!ds || !ds->Active())
            continue;
        // A rule that refuses the row has said why; the database's own text is told here.
        if (!ds->CheckBrowseMode()) {
            if (!ds->LastError().isEmpty())
                Prompt::current().error(ds->LastError());
            return false;
        }
        if (ds->ChangeCount() > 0)
            pending.push_back(ds);
    }
    if (pending.empty())
        return true;
    SqlDataSet* failed = nullptr;
    if (!ApplyUpdatesTogether(pending, &failed)) {
        Prompt::current().error(failed ? failed->LastError() : QString());
        return false;
    }
    return true;
}

void DropCatalogueEdits(QWidget* scope, const std::vector<SqlDataSet*>& dataSets)
{
    DropOpenEdits(scope);
    for (SqlDataSet* ds : dataSets) {
        if (!ds || !ds->Active())
            continue;
        ds->Cancel();
        ds->CancelUpdates();
    }
}

void KeepEnterInCells(QAbstractItemView* grid)
{
    OnKeyPress(grid, [grid](QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The cell's editor has already taken its text; what comes up to the grid goes no further.
        const QWidget* focus = QApplication::focusWidget();
        return focus && grid->viewport()->isAncestorOf(focus);
    });
}

} // namespace vorlix
