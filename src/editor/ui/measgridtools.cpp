// The result grid's table tools: the pages of "Przetwarzanie pomiarów" and
// the clipboard of result rows, with what the tools see of the grid.

#include "editor/ui/measgridactions.h"

#include "base/appservices.h"
#include "base/dataset/datasetmodel.h"
#include "editor/ui/resultgridmodel.h"
#include "protocol/pdata.h"
#include "protocol/rowops.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "tabletools/ui/measmnipdlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMimeData>

#include <set>

namespace vorlix
{

// Without a current cell the column kept in m_column is used. If that is out of range too, the
// result is an empty GridColumn, so callers should expect one without a field name.
GridColumn TMeasGridActions::CurrentColumn() const
{
    const QModelIndex current = m_grid->currentIndex();
    const int column = current.isValid() ? current.column() : m_column;
    if (column < 0 || column >= m_grid->gridModel()->columnCount())
        return {};
    return m_grid->gridModel()->column(column);
}

int TMeasGridActions::SelectedCount() const
{
    // The selection model lists cells, not rows, so the set removes repeats: two rows selected
    // across five columns give ten indexes and a count of 2.
    std::set<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return int(rows.size());
}

QStringList TMeasGridActions::VisibleFields() const
{
    QStringList fields;
    // The fields come in the model's column order, which differs from the order on screen if
    // header sections have been moved.
    for (int c = 0; c < m_grid->gridModel()->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c))
            fields << m_grid->gridModel()->column(c).field;
    return fields;
}

QString TMeasGridActions::ColumnTitle(const QString& field) const
{
    for (int c = 0; c < m_grid->gridModel()->columnCount(); ++c)
        if (m_grid->gridModel()->column(c).field.compare(field, Qt::CaseInsensitive) == 0)
            return MeasMnip::FieldLabel(m_grid->gridModel()->column(c));
    // An unknown field is shown under its own name, so the title is empty only for an empty name
    // or label.
    return field;
}

void TMeasGridActions::Select(const QVariantList& ids)
{
    DataSet& ds = Rows();
    if (!ds.Active())
        return;
    // The current row stays when it is among them, else the last one becomes current.
    if (!ids.isEmpty() && !ds.IsEmpty() && !ids.contains(ds.FieldByName(QStringLiteral("id")).Value()))
        ds.Locate(QStringLiteral("id"), ids.last());
    // The selection is restored after Locate, so that moving the current record can't disturb it.
    ReselectIds(ids);
}

// Creates the dialog on first use and then returns the same one. Data and grid are set on each
// call, so callers should get the dialog here rather than from m_mnipDlg.
TMeasMnipDlg* TMeasGridActions::MeasMnipDlg()
{
    if (!m_mnipDlg)
        m_mnipDlg = new TMeasMnipDlg(m_settings, m_owner->window());
    m_mnipDlg->ProtData = &m_data;
    m_mnipDlg->MeasGrid = this;
    return m_mnipDlg;
}

void TMeasGridActions::ShowMeasMnip(QAction* action)
{
    // Nothing when the grid cannot take the focus (hidden, or no table shown).
    if (!Rows().Active() || !m_grid->isVisible() || !m_grid->isEnabled())
        return;
    m_grid->setFocus();
    TMeasMnipDlg* dlg = MeasMnipDlg();
    // Any action not named here, MeasGroupsAct among them, opens the groups page.
    QWidget* page = action == MeasGridFillAct ? dlg->FilllTabSheet
        : action == MeasCopyAct               ? dlg->CopyMeasTabSheet
        : action == MeasAddCableAct           ? dlg->TabSheetKable
        : action == MeasRowsToColsAct         ? dlg->MergeValuesTabSheet
                                              : dlg->GroupsTabSheet;
    dlg->SetPage(page);
    dlg->FormShow();
    // The length of the change log before the dialog marks where its changes begin. It must be
    // read before Exec, otherwise Record would miss them.
    const int from = Rows().ChangeLogSize();
    Exec(dlg);
    // What the dialog did is taken back by one "Cofnij".
    m_ops->Record(from);
}

void TMeasGridActions::MeasCreateGroupActExecute()
{
    if (!Rows().Active() || !m_grid->isVisible() || !m_grid->isEnabled())
        return;
    m_grid->setFocus();
    TMeasMnipDlg* dlg = MeasMnipDlg();
    dlg->SetPage(dlg->GroupsTabSheet);
    // The group is created before the dialog opens, so the user sees it there. An empty name means
    // that none was made, and the notice at the end then shows another text.
    const QString name = dlg->CreateCircuitGroup();
    dlg->FormShow();
    const int from = Rows().ChangeLogSize();
    Exec(dlg);
    m_ops->Record(from);
    AppServices::current().ShowNotice(
        name.isEmpty() ? LoadStr(20580) : tr("Utworzono nową grupę pomiarów: ") + name, 2000, nullptr);
}

void TMeasGridActions::MeasCopyToClpActExecute()
{
    if (!Rows().Active())
        return;
    WaitCursor wait;
    m_grid->setFocus();
    TMeasMnipDlg* dlg = MeasMnipDlg();
    dlg->SetPage(dlg->CopyMeasTabSheet);
    // The dialog serves as the clipboard tool without being shown: its page is set and its copy
    // button handler is called directly.
    dlg->CopytoClipboardBtnClick();
}

void TMeasGridActions::MeasCopyColumnToClpActExecute()
{
    if (!Rows().Active())
        return;
    WaitCursor wait;
    m_grid->setFocus();
    TMeasMnipDlg* dlg = MeasMnipDlg();
    dlg->SetPage(dlg->CopyMeasTabSheet);
    dlg->CopyColumntoClipboardBtnClick();
}

// Sets the action's state and also returns it, so the paste command can use the same test just
// before it runs.
bool TMeasGridActions::MeasPasteActUpdate()
{
    const bool on = Rows().Active() && MeasMnip::CanPaste(QApplication::clipboard()->mimeData());
    MeasPasteAct->setEnabled(on);
    return on;
}

void TMeasGridActions::MeasPasteActExecute()
{
    // The clipboard may have changed since the action was last updated, so its contents are tested
    // again.
    if (!MeasPasteActUpdate())
        return;
    TMeasMnipDlg* dlg = MeasMnipDlg();
    dlg->SetPage(dlg->CopyMeasTabSheet);
    // One row: below it; a selection of rows: filled in turn.
    dlg->CopyWhereToAddRadioGroup->button(SelectedCount() < 2 ? 0 : 2)->setChecked(true);
    // Taken before the paste, so that the pasted rows can be undone as one step.
    const int from = Rows().ChangeLogSize();
    dlg->PasteFromClipboardBtnClick();
    m_ops->Record(from);
}

void TMeasGridActions::UpdateToolActions()
{
    const int kind = TableKind();
    // Turning rows into columns is offered for three table kinds only; for the others the action
    // is hidden rather than disabled.
    MeasRowsToColsAct->setVisible(kind == 2 || kind == 3 || kind == 16);
    MeasPasteActUpdate();
}

} // namespace vorlix
