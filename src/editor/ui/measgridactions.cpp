/*
 * Connects the protocol editor's measurement grid to its data: it creates the actions, menus and
 * tool bar, hooks the grid's keys and clicks, and carries out the row, verdict, note and display
 * commands. The constructor builds the actions first, then the menus and the tool bar that reuses
 * those actions, and links the cursors near the end. From then on the grid's current row and the
 * dataset's current record follow each other, so a command may start from either. Inserting,
 * deleting, moving and undoing go through MeasRowOps, while verdicts and notes are written
 * straight to the dataset. Commands on several rows carry ids, not row numbers, since positions
 * can shift while records change.
 */
#include "editor/ui/measgridactions.h"

#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "editor/ui/decisionsdlg.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "protocol/pdata.h"
#include "protocol/gridtext.h"
#include "protocol/rowops.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolBar>

namespace vorlix
{

TMeasGridActions::TMeasGridActions(QWidget* owner, TResultGrid* grid, TPData& data, TSettings& settings)
    : QObject(owner)
    , m_owner(owner)
    , m_grid(grid)
    , m_data(data)
    , m_settings(settings)
    , m_ops(std::make_unique<MeasRowOps>(data))
{
    // The cast gives null when the grid's source is some other model; LinkCursor then leaves the
    // two cursors unlinked.
    m_rows = qobject_cast<DataSetModel*>(grid->gridModel()->sourceModel());
    grid->gridModel()->ResultNoText = [this] { return m_settings.ResultNo; };
    BuildActions();
    BuildMenus();
    BuildToolBar();
    // The menus exist only after BuildMenus, so this call has to stay below it.
    grid->setMenus(ResultPopupMenu, ODGRKrPopupMenu, ODGRRdopPopupMenu);
    grid->KeyHandler = [this](QKeyEvent* event) { return UniDBGridKeyDown(event); };
    grid->DoubleClickHandler = [this](const QModelIndex& index) { return UniDBGridDblClick(index); };
    // Enter in an open cell editor goes on to the next cell; the circuit of
    // a disconnection table to the cell on its right.
    grid->EditorEnterHandler = [this](Qt::KeyboardModifiers mods) {
        // Masking drops flags such as the keypad one, so Ctrl+Enter on the number pad compares
        // equal to plain Ctrl as well.
        mods &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        // Ctrl alone keeps the user in the cell. Ctrl+Shift is a different value and still moves
        // on.
        if (mods == Qt::ControlModifier)
            return;
        const int kind = TableKind();
        const bool circuit = FieldAtColumn(m_grid->currentIndex().column()) == QLatin1String("circuit");
        m_grid->MoveToNextCell(circuit && (kind == 4 || kind == 31));
    };
    connect(grid, &TResultGrid::ellipsisClicked, this, [this](const QModelIndex& index) {
        // The button may belong to a cell that is not current. Making it current first lets
        // LinkCursor move the dataset to that row before anything opens for it.
        m_grid->setCurrentIndex(index);
        UniDBGridDblClick(index);
    });
    // The fixed columns (lp among them) show their titles in the overlay's header.
    for (QHeaderView* header : { grid->horizontalHeader(), grid->fixedView()->horizontalHeader() }) {
        // Qt emits sectionClicked only for clickable sections, so this must hold on both headers
        // for title clicks to arrive.
        header->setSectionsClickable(true);
        connect(header, &QHeaderView::sectionClicked, this, &TMeasGridActions::UniDBGridTitleClick);
    }
    // "Wklej schowek" follows the clipboard and the rows shown.
    if (QClipboard* clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TMeasGridActions::MeasPasteActUpdate);
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, &TMeasGridActions::UpdateToolActions);
    LinkCursor();
    // Sets the initial state by hand, because the connection above reacts only to later resets.
    UpdateToolActions();
}

TMeasGridActions::~TMeasGridActions()
{
    // These handlers are plain function objects holding this; unlike signal connections, Qt does
    // not drop them when the object dies. The QPointer is null if the grid was destroyed first,
    // and then there is nothing to clear.
    if (m_grid) {
        m_grid->KeyHandler = nullptr;
        m_grid->DoubleClickHandler = nullptr;
        m_grid->EditorEnterHandler = nullptr;
    }
}

// Hands the row operations to the caller, who becomes their owner.
std::unique_ptr<MeasRowOps> TMeasGridActions::TakeRowOps()
{
    auto ops = std::move(m_ops);
    // A fresh object takes the place of the one given away, because the row commands use m_ops
    // without testing it for null.
    m_ops = std::make_unique<MeasRowOps>(m_data);
    return ops;
}

void TMeasGridActions::AdoptRowOps(std::unique_ptr<MeasRowOps> ops)
{
    // Null is ignored, which keeps m_ops usable; otherwise the present operations are destroyed
    // and replaced.
    if (ops)
        m_ops = std::move(ops);
}

DataSet& TMeasGridActions::Rows() const
{
    return *m_data.m_values_client;
}

int TMeasGridActions::Exec(QDialog* dialog)
{
    // The result is the dialog's code either way; callers compare it with QDialog::Accepted.
    return ExecDialog ? ExecDialog(dialog) : dialog->exec();
}

void TMeasGridActions::ShowError(const QString& text) const
{
    Prompt::current().error(text);
}

// The action becomes a child of the editor widget, not of this object, and is findable there by
// its object name. Without a hint the caption doubles as tool tip: MeasDeleteAct shows "Usuń" for
// both, while MeasUndoAct has a longer tip.
QAction* TMeasGridActions::NewAction(const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, m_owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    return action;
}

void TMeasGridActions::BuildActions()
{
    MeasInsertMeasDownAct = NewAction("MeasInsertMeasDownAct", tr("Dodaj pomiar poniżej"));
    MeasInsertGroupDownAct = NewAction("MeasInsertGroupDownAct", tr("Dodaj grupę poniżej"));
    MeasDeleteAct = NewAction("MeasDeleteAct", tr("Usuń"));
    MeasMoveRowUpAct = NewAction("MeasMoveRowUpAct", tr("Przenieś w górę"));
    MeasMoveRowDownAct = NewAction("MeasMoveRowDownAct", tr("Przenieś w dół"));
    MeasUndoAct = NewAction("MeasUndoAct", tr("Cofnij"), tr("Cofnij ostatnią operacje"));
    MeasCopyToClpAct
        = NewAction("MeasCopyToClpAct", tr("Kopiuj do schowka"), tr("Kopiuje zaznaczone pomiary do schowka"));
    MeasCutAct = NewAction("MeasCutAct", tr("Wytnij"), tr("Wycina do schowka"));
    MeasPasteAct = NewAction("MeasPasteAct", tr("Wklej schowek"), tr("Wklej schowek do bieżącej tabeli"));
    TableRecalcAction = NewAction("TableRecalcAction", tr("Przelicz tabelę pomiarową"), tr("Przelicz"));
    MeasEditNotes = NewAction("MeasEditNotes", tr("Uwagi do pomiaru"));
    MeasClearNotesAct = NewAction("MeasClearNotesAct", tr("Usuń uwagi"));
    connect(MeasInsertMeasDownAct, &QAction::triggered, this, &TMeasGridActions::MeasInsertMeasDownActExecute);
    connect(MeasInsertGroupDownAct, &QAction::triggered, this, &TMeasGridActions::MeasInsertGroupDownActExecute);
    connect(MeasDeleteAct, &QAction::triggered, this, &TMeasGridActions::MeasDeleteActExecute);
    connect(MeasMoveRowUpAct, &QAction::triggered, this, &TMeasGridActions::MeasMoveRowUpActExecute);
    connect(MeasMoveRowDownAct, &QAction::triggered, this, &TMeasGridActions::MeasMoveRowDownActExecute);
    connect(MeasUndoAct, &QAction::triggered, this, &TMeasGridActions::MeasUndoActExecute);
    connect(MeasCopyToClpAct, &QAction::triggered, this, &TMeasGridActions::MeasCopyToClpActExecute);
    connect(MeasCutAct, &QAction::triggered, this, &TMeasGridActions::MeasCutActExecute);
    connect(MeasPasteAct, &QAction::triggered, this, &TMeasGridActions::MeasPasteActExecute);
    connect(TableRecalcAction, &QAction::triggered, this, &TMeasGridActions::TableRecalcActionExecute);
    MeasCopyColumnToClpAct = NewAction("MeasCopyColumnToClpAct", tr("Kopiuj kolumnę do schowka"),
        tr("Kopiuje aktywną kolumnę zaznaczonych pomiarów do schowka"));
    connect(MeasCopyColumnToClpAct, &QAction::triggered, this, &TMeasGridActions::MeasCopyColumnToClpActExecute);
    MeasGridFillAct = NewAction("MeasGridFillAct", tr("Wypełnij"), tr("Kreator wypełniania danych w tabeli"));
    MeasCopyAct = NewAction("MeasCopyAct", tr("Powiel"), tr("Pozwala skopiować zaznaczone pomiary"));
    MeasAddCableAct = NewAction("MeasAddCableAct", tr("Kabel..."), tr("Pozwala dodać kabel"));
    MeasGroupsAct = NewAction("MeasGroupsAct", tr("Wstaw grupę"), tr("Wstaw lub zdefiniuj grupę pomiarów"));
    MeasRowsToColsAct = NewAction("MeasRowsToColsAct", tr("Konsoliduj pomiary"));
    // These tools share one handler; each connection captures its own action, which tells
    // ShowMeasMnip what was asked for.
    for (QAction* a : { MeasGridFillAct, MeasCopyAct, MeasAddCableAct, MeasGroupsAct, MeasRowsToColsAct })
        connect(a, &QAction::triggered, this, [this, a] { ShowMeasMnip(a); });
    MeasCreateGroupAct = NewAction(
        "MeasCreateGroupAct", tr("Utwórz grupę"), tr("Pozwala utworzyć grupę z zaznaczonych pomiarów"));
    connect(MeasCreateGroupAct, &QAction::triggered, this, &TMeasGridActions::MeasCreateGroupActExecute);
    MeasSymbolAct = NewAction("MeasSymbolAct", tr("Symbol"), tr("Pokaż/ukryj symbol z rysunku"));
    MeasSymbolAct->setCheckable(true);
    connect(MeasSymbolAct, &QAction::triggered, this, &TMeasGridActions::MeasSymbolActExecute);
    MeasStrechAct
        = NewAction("MeasStrechAct", tr("Dopasuj szerokość kolumn"), tr("Dopasuj szerokość tabeli"));
    MeasStrechAct->setCheckable(true);
    // The tick has to start equal to the setting, since MeasStrechActExecute flips the setting and
    // Qt flips the tick on each click.
    MeasStrechAct->setChecked(m_settings.MeasGridsStrechMode);
    connect(MeasStrechAct, &QAction::triggered, this, &TMeasGridActions::MeasStrechActExecute);
    connect(MeasEditNotes, &QAction::triggered, this, &TMeasGridActions::MeasEditNotesExecute);
    connect(MeasClearNotesAct, &QAction::triggered, this, &TMeasGridActions::MeasClearNotesActExecute);

    OSWEditAction = NewAction("OSWEditAction", tr("Dodaj lub edytuj wymagane wartości"));
    // Tag 0 stands for the general edit command; the typed commands below pass 1 to 10.
    connect(OSWEditAction, &QAction::triggered, this, [this] { OSWEditActionExecute(0); });
    // The order of this table decides the tags: OSWOgolneEditAction gets 1 and OSWPpozEditAction
    // gets 10. Insert or reorder entries only together with the code that reads the tags.
    // QT_TRANSLATE_NOOP merely marks the captions for extraction; the tr call in the loop looks
    // them up.
    const struct {
        const char* name;
        const char* caption;
    } types[] = {
        { "OSWOgolneEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie ogólne...") },
        { "OSWStanZadEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie stanowiska, obszar zadania..") },
        { "OSWStanOtoczEditAction",
            QT_TRANSLATE_NOOP(
                "vorlix::TMeasGridActions", "Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..") },
        { "OSWStanTloEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie stanowiska, obszar tła..") },
        { "OSWAwarZapasEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie awaryjne zapasowe...") },
        { "OSWAwarEwakSrodekEditAction",
            QT_TRANSLATE_NOOP(
                "vorlix::TMeasGridActions", "Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...") },
        { "OSWAwarEwakPasEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions",
                "Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...") },
        { "OSWAwarStrefaEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie awaryjne - strefa otwarta...") },
        { "OSWAwarRyzykoEditAction",
            QT_TRANSLATE_NOOP(
                "vorlix::TMeasGridActions", "Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...") },
        { "OSWPpozEditAction",
            QT_TRANSLATE_NOOP("vorlix::TMeasGridActions", "Dodaj oświetlenie urządzeń PPOŻ...") },
    };
    int tag = 1;
    for (const auto& t : types) {
        QAction* action = NewAction(t.name, tr(t.caption));
        action->setData(tag);
        // The tag is captured by value, so the increment below does not change what an earlier
        // action passes on.
        connect(action, &QAction::triggered, this, [this, tag] { OSWEditActionExecute(tag); });
        OSWTypeActions.push_back(action);
        ++tag;
    }
    OSWCalculateAction = NewAction(
        "OSWCalculateAction", tr("Przelicz"), tr("Przelicz tabelę aby wyznaczyć wartości średnie"));
    connect(OSWCalculateAction, &QAction::triggered, this, &TMeasGridActions::OSWCalculateActionExecute);
    OSWLEditAction = NewAction("OSWLEditAction", tr("Dodaj lub edytuj wymagane wartości"));
    connect(OSWLEditAction, &QAction::triggered, this, &TMeasGridActions::OSWLEditActionExecute);
    OSWLCalculateAction = NewAction("OSWLCalculateAction", tr("Przelicz"));
    connect(OSWLCalculateAction, &QAction::triggered, this, &TMeasGridActions::OSWLCalculateActionExecute);
}

void TMeasGridActions::BuildMenus()
{
    ResultPopupMenu = new QMenu(m_owner);
    ResultPopupMenu->setObjectName(QStringLiteral("ResultPopupMenu"));
    // The captions given here are replaced straight away by words(), which derives them from the
    // data.
    ResultYesAction = NewAction("ResultYesAction", m_settings.ResultYes);
    ResultNoAction = NewAction("ResultNoAction", m_settings.ResultNo);
    ResultNotesAction = NewAction("ResultNotesAction", QStringLiteral("Uwagi"));
    ResultNAAction = NewAction("ResultNAAction", QStringLiteral("Nie dotyczy"));
    ResultNoRequirementAction = NewAction("ResultNoRequirementAction", QStringLiteral("Brak wymogu"));
    ResultPopupMenu->addAction(ResultYesAction);
    ResultPopupMenu->addAction(ResultNoAction);
    ResultPopupMenu->addSeparator();
    ResultPopupMenu->addAction(ResultNotesAction);
    ResultPopupMenu->addSeparator();
    ResultPopupMenu->addAction(ResultNAAction);
    ResultPopupMenu->addAction(ResultNoRequirementAction);
    // Each entry writes the protocol's word (the two verdicts the configured
    // ones) and reads in the language in force, as the cell shows it.
    auto words = [this] {
        // The data comes first because the loop below makes each text from it. ResultActionExecute
        // stores the data and not the text, so a translated caption does not end up in the record.
        ResultYesAction->setData(m_settings.ResultYes);
        ResultNoAction->setData(m_settings.ResultNo);
        ResultNotesAction->setData(QStringLiteral("Uwagi"));
        ResultNAAction->setData(QStringLiteral("Nie dotyczy"));
        ResultNoRequirementAction->setData(QStringLiteral("Brak wymogu"));
        for (QAction* a : ResultPopupMenu->actions())
            if (!a->isSeparator()) {
                a->setText(VerdictWord(a->data().toString()));
                a->setToolTip(a->text());
            }
    };
    words();
    // Running it at every opening picks up verdict words changed in the settings since the menu
    // was built.
    connect(ResultPopupMenu, &QMenu::aboutToShow, this, words);
    for (QAction* a :
        { ResultYesAction, ResultNoAction, ResultNotesAction, ResultNAAction, ResultNoRequirementAction })
        connect(a, &QAction::triggered, this, [this, a] { ResultActionExecute(a); });

    ODGRKrPopupMenu = new QMenu(m_owner);
    ODGRKrPopupMenu->setObjectName(QStringLiteral("ODGRKrPopupMenu"));
    // This menu and the next get no entries here; their builders run each time they are about to
    // open.
    connect(ODGRKrPopupMenu, &QMenu::aboutToShow, this, &TMeasGridActions::BuildKrMenu);
    ODGRRdopPopupMenu = new QMenu(m_owner);
    ODGRRdopPopupMenu->setObjectName(QStringLiteral("ODGRRdopPopupMenu"));
    connect(ODGRRdopPopupMenu, &QMenu::aboutToShow, this, &TMeasGridActions::BuildRdopMenu);
}

void TMeasGridActions::BuildToolBar()
{
    GridToolBar = new QToolBar(m_owner);
    GridToolBar->setObjectName(QStringLiteral("GridToolBar"));
    GridToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes one navigator button. The click handler passes the action itself, by which
    // ProtListDBNavigatorBeforeAction tells the buttons apart, and ignores the returned flag.
    auto nav = [this](const char* name, const QString& text, const QString& hint) {
        QAction* a = NewAction(name, text, hint);
        GridToolBar->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { ProtListDBNavigatorBeforeAction(a); });
        return a;
    };
    NavFirst = nav("NavFirst", QStringLiteral("|◀"), tr("Pierwszy"));
    NavPrior = nav("NavPrior", QStringLiteral("◀"), tr("Poprzedni"));
    NavNext = nav("NavNext", QStringLiteral("▶"), tr("Następny"));
    NavLast = nav("NavLast", QStringLiteral("▶|"), tr("Ostatni"));
    NavInsert = nav("NavInsert", QStringLiteral("+"), tr("Wstaw"));
    NavDelete = nav("NavDelete", QStringLiteral("−"), tr("Usuń"));
    NavEdit = nav("NavEdit", QStringLiteral("▲"), tr("Edytuj"));
    NavPost = nav("NavPost", QStringLiteral("✓"), tr("Zapisz"));
    NavRefresh = nav("NavRefresh", QStringLiteral("↻"), tr("Odśwież"));
    GridToolBar->addSeparator();
    // From here on the bar shows the very actions made in BuildActions, so enabling, hiding or
    // ticking one changes its button too.
    for (QAction* a : { MeasInsertGroupDownAct, MeasInsertMeasDownAct })
        GridToolBar->addAction(a);
    GridToolBar->addSeparator();
    for (QAction* a : { MeasCopyToClpAct, MeasCutAct, MeasPasteAct })
        GridToolBar->addAction(a);
    GridToolBar->addSeparator();
    for (QAction* a : { MeasCopyAct, MeasGridFillAct, MeasGroupsAct })
        GridToolBar->addAction(a);
    GridToolBar->addSeparator();
    for (QAction* a : { MeasMoveRowUpAct, MeasMoveRowDownAct, TableRecalcAction, MeasUndoAct, MeasEditNotes })
        GridToolBar->addAction(a);
    GridToolBar->addSeparator();
    GridToolBar->addAction(MeasSymbolAct);
    GridToolBar->addAction(MeasStrechAct);
}

// Ties the two cursors together. Each direction first checks whether the other side is already on
// the row, which stops the signals from chasing each other in a loop.
void TMeasGridActions::LinkCursor()
{
    if (!m_rows)
        return;
    // The grid's current row is the dataset's current row, both ways.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            DataSet& ds = Rows();
            if (current.isValid())
                m_column = current.column();
            // Grid rows count from 0 and record numbers from 1, so grid row 4 is record 5. While
            // controls are disabled a batch command is moving the record itself, and the grid must
            // not interfere.
            if (current.isValid() && ds.Active() && !ds.ControlsDisabled() && ds.RecNo() != current.row() + 1)
                ds.SetRecNo(current.row() + 1);
        });
    // The opposite direction: brings the grid's current cell to the dataset's record, keeping the
    // column where possible.
    auto follow = [this] {
        DataSet& ds = Rows();
        if (!ds.Active() || ds.ControlsDisabled() || ds.IsEmpty())
            return;
        const int row = ds.RecNo() - 1;
        const QModelIndex now = m_grid->currentIndex();
        // Already on the right row, so the column the user is in stays untouched.
        if (now.isValid() && now.row() == row)
            return;
        // The column comes from the current cell, else from the one remembered before the reset,
        // else from FixedColumns(). With 5 remembered and only 4 columns now present, the limit
        // below gives min(5, 3) = 3.
        const int column = now.isValid() ? now.column() : m_column >= 0 ? m_column : m_grid->FixedColumns();
        const QModelIndex target = m_grid->gridModel()->index(row, std::min(column, m_grid->gridModel()->columnCount() - 1));
        // With no columns the index is invalid and the grid is left alone. NoUpdate moves the
        // current cell without altering the selection.
        if (target.isValid())
            m_grid->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    };
    // Moves within one row do not raise currentRowChanged, so the column has to be recorded here
    // as well.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
        [this](const QModelIndex& current) {
            if (current.isValid())
                m_column = current.column();
        });
    connect(m_rows, &DataSetModel::currentRowChanged, this, follow);
    // A reset invalidates the current index, so the position has to be set again.
    connect(m_grid->gridModel(), &QAbstractItemModel::modelReset, this, follow);
    // If the reset came while there were no columns, follow found no valid cell; it gets another
    // chance when columns arrive.
    connect(m_grid->gridModel(), &QAbstractItemModel::columnsInserted, this, follow);
}

// Joins the current record with the rows of all selected cells, so a command still has a target
// when nothing is selected. The result is empty when the dataset is closed or has no id field.
QVariantList TMeasGridActions::SelectedIds() const
{
    QVariantList ids;
    DataSet& ds = Rows();
    const Field* id = ds.FindField(QStringLiteral("id"));
    if (!ds.Active() || !id)
        return ids;
    std::vector<int> rows;
    if (ds.RecNo() > 0)
        rows.push_back(ds.RecNo() - 1);
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // A row appears once for every selected cell, and the current row perhaps once more. Current
    // row 5 with cells selected in 3, 3 and 7 gives 3, 5, 7.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Grid rows past the last record have no id and are left out.
    for (int row : rows)
        if (row < ds.RecordCount())
            ids << ds.ValueAt(row, id->Index());
    return ids;
}

// Selects the full width of every row whose id is in the list. Ids no longer present are passed
// over, and if none is found the selection ends up empty. The current cell is not moved.
void TMeasGridActions::ReselectIds(const QVariantList& ids)
{
    DataSet& ds = Rows();
    const Field* id = ds.FindField(QStringLiteral("id"));
    QItemSelection selection;
    const int last = std::max(0, m_grid->gridModel()->columnCount() - 1);
    for (int row = 0; id && row < ds.RecordCount(); ++row)
        if (ids.contains(ds.ValueAt(row, id->Index())))
            selection.select(m_grid->gridModel()->index(row, 0), m_grid->gridModel()->index(row, last));
    m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// The kind is read anew at each call, so callers see the current protocol. The -1 equals none of
// the kinds tested in this code, which turns their special cases off.
int TMeasGridActions::TableKind() const
{
    const Field* kind = m_data.prot_client->FindField(QStringLiteral("kind_filter"));
    if (!kind || !m_data.prot_client->Active() || kind->IsNull())
        return -1;
    return kind->AsInteger();
}

bool TMeasGridActions::EnsureEditing()
{
    DataSet& ds = Rows();
    if (!ds.Active() || ds.IsEmpty())
        return false;
    // An edit already open is continued instead of being started again. False means the dataset
    // refused, and the caller must not write.
    return ds.Editing() || ds.Edit();
}

// Writes one value to the current record and posts it at once, together with whatever else was
// pending in that edit. If no edit can be opened, nothing is written and no message appears.
void TMeasGridActions::WriteCurrent(const QString& field, const QVariant& value)
{
    if (!EnsureEditing())
        return;
    try {
        Rows().FieldByName(field).SetValue(value);
        Rows().Post();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

// --- row operations ---

void TMeasGridActions::MeasInsertMeasDownActExecute()
{
    m_ops->InsertBelow(false);
    // With the selection gone, SelectedIds comes down to the current row, so the next command does
    // not act on rows marked earlier.
    m_grid->selectionModel()->clearSelection();
}

void TMeasGridActions::MeasInsertGroupDownActExecute()
{
    m_ops->InsertBelow(true);
    m_grid->selectionModel()->clearSelection();
}

void TMeasGridActions::MeasInsertWithQuestion()
{
    m_ops->InsertAsked();
}

void TMeasGridActions::MeasDeleteActExecute()
{
    DataSet& ds = Rows();
    if (!ds.Active() || ds.IsEmpty())
        return;
    // Collected before the question is shown, so the answer applies to the rows marked when the
    // command was given.
    const QVariantList ids = SelectedIds();
    // The flag is tested first, so during a cut the prompt is not even created. Anything but Ok
    // leaves the table as it is.
    if (!NoDeleteQuestion
        && Prompt::current().ask(Prompt::Icon::Question, LoadStr(20570), Prompt::Ok | Prompt::Cancel, Prompt::Ok)
            != Prompt::Ok)
        return;
    m_ops->DeleteRows(ids);
    m_grid->selectionModel()->clearSelection();
}

void TMeasGridActions::MeasMoveRowUpActExecute()
{
    m_ops->MoveRow(true);
    m_grid->selectionModel()->clearSelection();
}

void TMeasGridActions::MeasMoveRowDownActExecute()
{
    m_ops->MoveRow(false);
    m_grid->selectionModel()->clearSelection();
}

void TMeasGridActions::MeasUndoActExecute()
{
    m_ops->Undo();
}

void TMeasGridActions::MeasCutActExecute()
{
    // Copying has to come first, because the rows are gone after the deletion.
    MeasCopyToClpActExecute();
    NoDeleteQuestion = true;
    try {
        MeasDeleteActExecute();
    } catch (...) {
        // The flag must fall back on this path too; left set, every later deletion would run
        // without its question.
        NoDeleteQuestion = false;
        throw;
    }
    NoDeleteQuestion = false;
}

void TMeasGridActions::TableRecalcActionExecute()
{
    RecalculateTable(m_data);
}

void TMeasGridActions::MeasSymbolActExecute()
{
    DataSet& prot = *m_data.prot_client;
    if (!prot.Active() || !m_data.BeginProtocolEdit())
        return;
    // Only a browsing dataset needs a new edit; one already being edited or inserted takes the
    // change as it is.
    if (prot.State() == DataSetState::Browse && !prot.Edit())
        return;
    Field& view = prot.FieldByName(QStringLiteral("picture_view"));
    // Switches between 0 and 1: 1 - 0 shows the column, 1 - 1 hides it. This relies on the field
    // holding just these two values.
    view.SetValue(1 - view.AsInteger());
    prot.Post();
    UpdateSymbolColumn();
}

// Brings both the tick of the action and the column into line with the protocol, so it can be
// called whenever either may be out of date.
void TMeasGridActions::UpdateSymbolColumn()
{
    DataSet& prot = *m_data.prot_client;
    if (!prot.Active())
        return;
    const bool shown = prot.FieldByName(QStringLiteral("picture_view")).AsInteger() != 0;
    MeasSymbolAct->setChecked(shown);
    for (int c = 0; c < m_grid->gridModel()->columnCount(); ++c) {
        // Columns are found by field name regardless of case, and the search goes on after a
        // match.
        if (m_grid->gridModel()->column(c).field.compare(QLatin1String("symbol"), Qt::CaseInsensitive) != 0)
            continue;
        // The width is set on each call, so one dragged by the user gives way to 64 pixels.
        m_grid->setColumnWidth(c, 64);
        m_grid->setColumnHidden(c, !shown);
    }
}

void TMeasGridActions::MeasStrechActExecute()
{
    m_settings.MeasGridsStrechMode = !m_settings.MeasGridsStrechMode;
    // Takes the tick from the setting, so that both agree even when the method is called without a
    // click.
    MeasStrechAct->setChecked(m_settings.MeasGridsStrechMode);
    m_grid->SetStretchColumns(m_settings.MeasGridsStrechMode);
}

void TMeasGridActions::ResultActionExecute(QAction* action)
{
    // The word is posted before the notes dialog can open, so cancelling the notes leaves the
    // verdict in place.
    WriteCurrent(QStringLiteral("result"), action->data().toString());
    if (action == ResultNotesAction)
        MeasEditNotesExecute();
}

// --- row notes ---

void TMeasGridActions::MeasEditNotesExecute()
{
    DataSet& ds = Rows();
    if (!ds.Active() || ds.IsEmpty())
        return;
    // Made once and then reused. Its parent is the top-level window, which therefore owns it; this
    // class does not delete it.
    if (!m_decisionsDlg)
        m_decisionsDlg = new TDecisionsDlg(m_data.DataProt(), m_owner->window());
    m_decisionsDlg->SetKindFilter(1);
    // Fixed before the modal dialog runs, so the note goes to the rows that were selected when it
    // opened.
    const QVariantList ids = SelectedIds();
    // The memo starts with the current row's note alone, yet accepting writes it to all chosen
    // rows. With notes "A", "B" and none, and the first row current, accepting unchanged text
    // leaves "A" in all three.
    m_decisionsDlg->NotesMemo->setPlainText(ds.FieldByName(QStringLiteral("description")).AsString());
    if (Exec(m_decisionsDlg) != QDialog::Accepted)
        return;
    const QString note = m_decisionsDlg->NotesMemo->toPlainText();
    m_grid->setFocus();
    // Asked only after the dialog was accepted, so looking at a note and cancelling does not start
    // editing the protocol.
    if (!m_data.BeginProtocolEdit())
        return;
    WaitCursor wait;
    // Must precede the loop, which moves from record to record and opens an edit of its own for
    // each.
    ds.CheckBrowseMode();
    // While controls are off, the handlers in LinkCursor return early and the grid does not jump
    // along with every Locate.
    ds.DisableControls();
    for (const QVariant& id : ids) {
        // Catching inside the loop means a row that fails is reported and the remaining ones are
        // still tried, and that EnableControls below is reached.
        try {
            if (!ds.Locate(QStringLiteral("id"), id))
                continue;
            Field& f = ds.FieldByName(QStringLiteral("description"));
            // The short-circuit leaves rows that already have this text untouched; no edit is
            // opened for them.
            if (f.AsString() == note || !ds.Edit())
                continue;
            // An emptied memo is stored as null, the same state that MeasClearNotesActExecute
            // writes and tests for.
            f.SetValue(note.isEmpty() ? QVariant() : QVariant(note));
            ds.Post();
        } catch (const std::exception& e) {
            ShowError(QString::fromUtf8(e.what()));
        }
    }
    ds.EnableControls();
    // The loop has moved the record, so the rows are marked again by id; this follows
    // EnableControls so that the grid is responding once more.
    ReselectIds(ids);
}

void TMeasGridActions::MeasClearNotesActExecute()
{
    DataSet& ds = Rows();
    // The request to edit the protocol stands last, so an empty table does not trigger it.
    if (!ds.Active() || ds.IsEmpty() || !m_data.BeginProtocolEdit())
        return;
    const QVariantList ids = SelectedIds();
    WaitCursor wait;
    ds.CheckBrowseMode();
    ds.DisableControls();
    for (const QVariant& id : ids) {
        try {
            // The order matters: Locate first makes the row current, then its note is tested, and
            // only a row that has one is put into edit. A row deleted meanwhile is skipped.
            if (!ds.Locate(QStringLiteral("id"), id) || ds.FieldByName(QStringLiteral("description")).IsNull()
                || !ds.Edit())
                continue;
            ds.FieldByName(QStringLiteral("description")).SetValue(QVariant());
            ds.Post();
        } catch (const std::exception& e) {
            ShowError(QString::fromUtf8(e.what()));
        }
    }
    ds.EnableControls();
    ReselectIds(ids);
    m_grid->setFocus();
}

// --- navigator ---

bool TMeasGridActions::ProtListDBNavigatorBeforeAction(QAction* button)
{
    DataSet& ds = Rows();
    // Deletion takes the same route as the "Usuń" action, with its question and the whole
    // selection, and not just the current record.
    if (button == NavDelete) {
        MeasDeleteActExecute();
        return false;
    }
    if (button == NavRefresh)
        return false;
    if (button == NavEdit) {
        // The button imitates the F2 key, so a cell opens the same way as from the keyboard.
        // sendEvent returns after delivery, which is why the event may live on the stack.
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(m_grid, &f2);
        return false;
    }
    if (!ds.Active())
        return true;
    if (button == NavInsert) {
        // The next insert asks for its place again.
        m_settings.AppendMeas = 0;
        MeasInsertWithQuestion();
    } else if (button == NavFirst) {
        // This and the next three move only the dataset; the grid's current cell comes along
        // through the link made in LinkCursor.
        ds.First();
    } else if (button == NavPrior) {
        ds.Prior();
    } else if (button == NavNext) {
        ds.Next();
    } else if (button == NavLast) {
        ds.Last();
    } else if (button == NavPost) {
        ds.Post();
    }
    return true;
}

} // namespace vorlix
