#pragma once
// What the protocol editor adds to its result grid: how rows and cells are
// drawn and what a double-click or a key opens per kind and column, the row
// operations (insert below, delete with undo, move, copy and paste within
// the table), the verdict menu, row notes, the earthing pick-lists, the
// table recalculation and the lighting tables. One instance per editor.

#include "editor/ui/resultgrid.h"
#include "tabletools/measmnip.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QKeyEvent;
class QMenu;
class QModelIndex;
class QToolBar;
class QWidget;

namespace vorlix
{

class DataSet;
class DataSetModel;
class MeasRowOps;
class ProtectionPicker;
class TCircutsDlg;
class TDecisionsDlg;
class TMeasMnipDlg;
class TOSWOblDlg;
class TPData;
class TResultGrid;
class TSettings;

class TMeasGridActions : public QObject, public MeasGridView
{
    Q_OBJECT
public:
    // owner: the editor; the grid's menus are set here, before any layout.
    TMeasGridActions(QWidget* owner, TResultGrid* grid, TPData& data, TSettings& settings);
    ~TMeasGridActions() override;

    // Shows a dialog modally; tests answer in its place.
    std::function<int(QDialog*)> ExecDialog;
    // Makes the protective-device picker on first use; by default the
    // catalogue shown read-only.
    std::function<ProtectionPicker*(QWidget* owner)> PickerFactory;
    // Set only by "Wytnij": "Usuń" asks no question meanwhile.
    bool NoDeleteQuestion = false;
    // The row operations with their undo history, handed on when the editor is made anew.
    std::unique_ptr<MeasRowOps> TakeRowOps();
    void AdoptRowOps(std::unique_ptr<MeasRowOps> ops);

    // --- tool bar of the grid: the record navigator and the row actions ---
    QToolBar* GridToolBar = nullptr;
    QAction *NavFirst = nullptr, *NavPrior = nullptr, *NavNext = nullptr, *NavLast = nullptr,
            *NavInsert = nullptr, *NavDelete = nullptr, *NavEdit = nullptr, *NavPost = nullptr,
            *NavRefresh = nullptr;

    // --- row operations ---
    QAction* MeasInsertMeasDownAct = nullptr;
    QAction* MeasInsertGroupDownAct = nullptr;
    QAction* MeasDeleteAct = nullptr;
    QAction* MeasMoveRowUpAct = nullptr;
    QAction* MeasMoveRowDownAct = nullptr;
    QAction* MeasUndoAct = nullptr;
    QAction* MeasCopyToClpAct = nullptr;
    QAction* MeasCutAct = nullptr;
    QAction* MeasPasteAct = nullptr;
    QAction* MeasCopyColumnToClpAct = nullptr;
    // --- the table tools ("Przetwarzanie pomiarów") ---
    QAction* MeasCopyAct = nullptr;
    QAction* MeasGridFillAct = nullptr;
    QAction* MeasGroupsAct = nullptr;
    QAction* MeasCreateGroupAct = nullptr;
    QAction* MeasAddCableAct = nullptr;
    QAction* MeasRowsToColsAct = nullptr;
    QAction* TableRecalcAction = nullptr;
    QAction* MeasSymbolAct = nullptr;
    QAction* MeasStrechAct = nullptr;
    QAction* MeasEditNotes = nullptr;
    QAction* MeasClearNotesAct = nullptr;
    // --- verdict menu of the result column ---
    QMenu* ResultPopupMenu = nullptr;
    QAction* ResultYesAction = nullptr;
    QAction* ResultNoAction = nullptr;
    QAction* ResultNotesAction = nullptr;
    QAction* ResultNAAction = nullptr;
    QAction* ResultNoRequirementAction = nullptr;
    // --- earthing pick-lists ---
    QMenu* ODGRKrPopupMenu = nullptr;
    QMenu* ODGRRdopPopupMenu = nullptr;
    // --- lighting ---
    QAction* OSWEditAction = nullptr;
    std::vector<QAction*> OSWTypeActions; // tags 1-10
    QAction* OSWCalculateAction = nullptr;
    QAction* OSWLEditAction = nullptr;
    QAction* OSWLCalculateAction = nullptr;

    void MeasInsertMeasDownActExecute();
    void MeasInsertGroupDownActExecute();
    void MeasInsertWithQuestion();
    void MeasDeleteActExecute();
    void MeasMoveRowUpActExecute();
    void MeasMoveRowDownActExecute();
    void MeasUndoActExecute();
    void MeasCopyToClpActExecute();
    void MeasCutActExecute();
    void MeasPasteActExecute();
    bool MeasPasteActUpdate();
    void MeasCopyColumnToClpActExecute();
    void MeasCreateGroupActExecute();
    // The table tools' dialog on the page of one of the actions above; made on first use.
    TMeasMnipDlg* MeasMnipDlg();
    void ShowMeasMnip(QAction* action);
    // Shows the tools that the table's kind offers.
    void UpdateToolActions();
    void TableRecalcActionExecute();
    void MeasSymbolActExecute();
    void MeasStrechActExecute();
    // Shows the symbol column as the protocol's picture_view says.
    void UpdateSymbolColumn();
    void ResultActionExecute(QAction* action);
    void MeasEditNotesExecute();
    void MeasClearNotesActExecute();
    void KrValueClick(double value);
    void RdopValueClick(double value);
    void OSWEditActionExecute(int tag);
    void OSWCalculateActionExecute();
    void OSWLEditActionExecute();
    void OSWLCalculateActionExecute();
    // The navigator's buttons; false when the button's own action is cancelled.
    bool ProtListDBNavigatorBeforeAction(QAction* button);

    // Double-click (and ellipsis, F2, Enter) dispatch on a cell; true when
    // something was opened.
    bool UniDBGridDblClick(const QModelIndex& index);
    bool UniDBGridKeyDown(QKeyEvent* event);
    void UniDBGridTitleClick(int column);

    // The ids of the selected rows with the current one, in view order.
    QVariantList SelectedIds() const;
    // --- what the table tools see of the grid ---
    GridColumn CurrentColumn() const override;
    QVariantList WorkingIds() const override { return SelectedIds(); }
    int SelectedCount() const override;
    QStringList VisibleFields() const override;
    void Select(const QVariantList& ids) override;
    QString ColumnTitle(const QString& field) const override;
    // The current table kind (prot.kind_filter); -1 when it cannot be read.
    int TableKind() const;
    TOSWOblDlg* OswDialog() const { return m_oswDlg; }

private:
    QAction* NewAction(const char* name, const QString& caption, const QString& hint = {});
    void BuildActions();
    void BuildMenus();
    void BuildKrMenu();
    void BuildRdopMenu();
    void BuildToolBar();
    void LinkCursor();
    int Exec(QDialog* dialog);
    DataSet& Rows() const;
    QString FieldAtColumn(int column) const;
    bool EnsureEditing();
    void WriteCurrent(const QString& field, const QVariant& value);
    void OpenCircuits();
    void OpenPicker();
    void OpenToolsEditor();
    // False when the current cell takes no markers.
    bool MarkerKey(bool toggle);
    void ReselectIds(const QVariantList& ids);
    void ShowError(const QString& text) const;

    QWidget* m_owner;
    QPointer<TResultGrid> m_grid;
    TPData& m_data;
    TSettings& m_settings;
    DataSetModel* m_rows = nullptr;
    // The column the user was in, kept across the rows being shown anew.
    int m_column = -1;
    std::unique_ptr<MeasRowOps> m_ops;
    // Kept from first use; children of the main window.
    TCircutsDlg* m_circuitsDlg = nullptr;
    TDecisionsDlg* m_decisionsDlg = nullptr;
    TOSWOblDlg* m_oswDlg = nullptr;
    ProtectionPicker* m_picker = nullptr;
    QPointer<QObject> m_pickerObject;
    TMeasMnipDlg* m_mnipDlg = nullptr;
};

} // namespace vorlix
