/*
 * Shows the protocol's additional documents in a grid and turns tool bar buttons, mouse clicks and
 * keys into calls on Docs, which does the work on the dataset. The dataset's cursor and the grid's
 * current row are kept equal in both directions, so an operation meets the row the user sees
 * selected. Editing goes through a shared dialog: the current values are loaded into it, read back
 * after an OK and handed to Docs.Store. Work on the protocol's structure is left to actions of the
 * editor window, which are found by name at the moment they are needed.
 */
#include "docspanel.h"

#include "base/dataset/datasetmodel.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "rtfeditdlg.h"
#include "shell/messages.h"
#include "shell/ui/listgrids.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The documents as the grid shows them: the print place by its short
    // name, "print the title in the header" as a check box that is ticked
    // when noprint is 0.
    class DocsModel : public QIdentityProxyModel
    {
    public:
        DocsModel(DataSetModel* source, QObject* parent)
            : QIdentityProxyModel(parent)
            , m_source(source)
        {
            setSourceModel(source);
        }
        // Columns are found by field name at each call, so the order of the dataset's fields does
        // not matter here. Raw values are read through EditRole and reshaped for the two special
        // columns; the rest passes through unchanged.
        QVariant data(const QModelIndex& index, int role) const override
        {
            const int place = m_source->columnOf(QStringLiteral("type_id"));
            const int noprint = m_source->columnOf(QStringLiteral("noprint"));
            if (index.column() == place && (role == Qt::DisplayRole || role == Qt::EditRole)) {
                const QVariant code = QIdentityProxyModel::data(index, Qt::EditRole);
                // A null code has to be caught first, since toInt() would turn it into 0 and ask
                // for the name of place 0.
                return code.isNull() ? QString() : DocPrintPlaces::shortText(code.toInt());
            }
            if (index.column() == noprint) {
                // The sense is inverted: noprint 0 gives a ticked box and 1 an empty one. A null
                // converts to 0 as well and so shows as ticked.
                if (role == Qt::CheckStateRole)
                    return QIdentityProxyModel::data(index, Qt::EditRole).toInt() == 0 ? Qt::Checked
                                                                                       : Qt::Unchecked;
                // The empty value keeps the bare number from being written beside the check box.
                if (role == Qt::DisplayRole)
                    return QVariant();
            }
            return QIdentityProxyModel::data(index, role);
        }
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override
        {
            if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
                if (section == m_source->columnOf(QStringLiteral("noprint")))
                    return QCoreApplication::translate(
                        "vorlix::TProtDocsPanel", "Drukuj tytuł w nagłówku protokołu");
                if (section == m_source->columnOf(QStringLiteral("type_id")))
                    return QCoreApplication::translate("vorlix::TProtDocsPanel", "Miejsce wydruku");
            }
            return QIdentityProxyModel::headerData(section, orientation, role);
        }
        // The check box is drawn from data() alone; a click on it reaches the dataset through the
        // panel's clicked handler.
        Qt::ItemFlags flags(const QModelIndex& index) const override
        {
            // Changes go through the tool bar's actions only.
            return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
        }

    private:
        // Kept with its own type because sourceModel() returns the base class, which has no
        // columnOf().
        DataSetModel* m_source;
    };

} // namespace

// The order of the steps matters: the actions exist before the buttons that wrap them, and
// setModel() comes before the connection to selectionModel(), because setModel() gives the view a
// new selection model.
TProtDocsPanel::TProtDocsPanel(QWidget* editor, TPData& data, TDataProt& dataProt)
    : QWidget(editor)
    , Docs(data)
    , m_editor(editor)
    , m_data(data)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("ProtDocsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("<b>Dokumenty dodatkowe</b>"), this));

    ProtDocsEditAction = NewAction(
        "ProtDocsEditAction", tr("Edytuj"), tr("Edytuj dokument"), QStringLiteral("document-edit"));
    ProtDocsAddAction = NewAction(
        "ProtDocsAddAction", tr("Dodaj"), tr("Dodaj nowy dokument"), QStringLiteral("document-new"));
    ProtDocsAddStructAction
        = NewAction("ProtDocsAddStructAction", tr("Dodaj pod tabelą"), tr("Dodaj nowy dokument"), {});
    ProtDocsRemoveAction
        = NewAction("ProtDocsRemoveAction", tr("Usuń"), tr("Usuń dokument"), QStringLiteral("edit-delete"));
    ProtDocsNoPrintAction = NewAction("ProtDocsNoPrintAction", tr("Nagłówek"),
        tr("Drukuj / nie druku tytuł w nagłówku"), QStringLiteral("view-visible"));
    ProtDocsMoveUpAction = NewAction(
        "ProtDocsMoveUpAction", tr("Przenieś w górę"), tr("Przenieś w górę"), QStringLiteral("go-up"));
    ProtDocsMoveDownAction = NewAction(
        "ProtDocsMoveDownAction", tr("Przenieś w dół"), tr("Przenieś w dół"), QStringLiteral("go-down"));
    ProtDocsSortAction
        = NewAction("ProtDocsSortAction", tr("Sortuj"), {}, QStringLiteral("view-sort-ascending"));

    AddDocsActionToolBar = new QToolBar(this);
    AddDocsActionToolBar->setObjectName(QStringLiteral("AddDocsActionToolBar"));
    AddDocsActionToolBar->setIconSize(QSize(16, 16));
    auto* addMenu = new QMenu(this);
    addMenu->addAction(ProtDocsAddStructAction);
    // The first three with their captions, the others as pictures only.
    const QList<QAction*> captioned { ProtDocsEditAction, ProtDocsAddAction, ProtDocsRemoveAction };
    // ProtDocsAddStructAction is not in this list, as it is reached through the menu of the add
    // button.
    for (QAction* a : { ProtDocsEditAction, ProtDocsAddAction, ProtDocsRemoveAction, ProtDocsNoPrintAction,
             ProtDocsMoveUpAction, ProtDocsMoveDownAction, ProtDocsSortAction }) {
        auto* button = new QToolButton(AddDocsActionToolBar);
        button->setDefaultAction(a);
        button->setAutoRaise(true);
        button->setToolButtonStyle(
            captioned.contains(a) ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        if (a == ProtDocsAddAction) {
            button->setMenu(addMenu);
            // This mode splits the button: the main part runs the plain add, the arrow beside it
            // opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        AddDocsActionToolBar->addWidget(button);
    }
    layout->addWidget(AddDocsActionToolBar);
    // No minimum of the whole tool bar's width: on a narrow window it folds behind its chevron.

    ProtDocsXDBGrid = new QTableView(this);
    ProtDocsXDBGrid->setObjectName(QStringLiteral("ProtDocsXDBGrid"));
    auto* source = new DataSetModel(data.p_docs_client, ProtDocsXDBGrid);
    auto* model = new DocsModel(source, ProtDocsXDBGrid);
    ProtDocsXDBGrid->setModel(model);
    LimitTextCells(ProtDocsXDBGrid);
    // Everything is hidden first and the wanted columns are shown again below, so a new field of
    // the dataset stays out of the grid until it is listed there.
    for (int c = 0; c < source->columnCount(); ++c)
        ProtDocsXDBGrid->setColumnHidden(c, true);
    const QList<QPair<QString, QString>> columns { { QStringLiteral("description"), tr("Tytuł") },
        { QStringLiteral("noprint"), tr("Drukuj tytuł w nagłówku") },
        { QStringLiteral("type_id"), tr("Miejsce") } };
    int position = 0;
    // moveSection() changes the visual order alone; the model's column numbers stay. If
    // description is model column 4, it goes to visual place 0, then noprint to 1 and type_id to
    // 2. A field the dataset lacks is skipped before position grows, so the next one takes its
    // place.
    for (const auto& [field, caption] : columns) {
        const int c = source->columnOf(field);
        if (c < 0)
            continue;
        if (Field* f = data.p_docs_client->FindField(field))
            f->DisplayLabel = caption;
        ProtDocsXDBGrid->setColumnHidden(c, false);
        ProtDocsXDBGrid->horizontalHeader()->moveSection(
            ProtDocsXDBGrid->horizontalHeader()->visualIndex(c), position++);
    }
    QHeaderView* header = ProtDocsXDBGrid->horizontalHeader();
    // This sets the mode of the whole header, so the stretch of the title column has to follow it;
    // in the reverse order it would be overwritten.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (const int c = source->columnOf(QStringLiteral("description")); c >= 0)
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    ProtDocsXDBGrid->verticalHeader()->hide();
    // Room for two text lines plus a margin, since long titles wrap.
    ProtDocsXDBGrid->verticalHeader()->setDefaultSectionSize(2 * fontMetrics().lineSpacing() + 6);
    ProtDocsXDBGrid->setWordWrap(true);
    ProtDocsXDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProtDocsXDBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ProtDocsXDBGrid->installEventFilter(this);
    layout->addWidget(ProtDocsXDBGrid, 1);

    // The grid's row follows the dataset's cursor and moves it.
    DataSet* docs = data.p_docs_client;
    // Model rows count from 0 and RecNo from 1, so row 2 is record 3. The comparison ends the echo
    // between the two connections: when the cursor moved first, the record already matches and is
    // not set again.
    connect(ProtDocsXDBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [docs](const QModelIndex& current) {
            if (current.isValid() && docs->Active() && docs->RecNo() != current.row() + 1)
                docs->SetRecNo(current.row() + 1);
        });
    // The other direction, with the same kind of check against an echo. logicalIndex(0) picks the
    // column shown first, because model column 0 can be a hidden one.
    connect(source, &DataSetModel::currentRowChanged, ProtDocsXDBGrid, [this, model](int row) {
        if (row >= 0 && ProtDocsXDBGrid->currentIndex().row() != row)
            ProtDocsXDBGrid->setCurrentIndex(
                model->index(row, ProtDocsXDBGrid->horizontalHeader()->logicalIndex(0)));
    });
    // A double click in the check column is ignored here, since clicks there toggle the flag and
    // should not open the dialog too.
    connect(ProtDocsXDBGrid, &QTableView::doubleClicked, this, [this, source](const QModelIndex& index) {
        if (index.column() != source->columnOf(QStringLiteral("noprint")))
            ProtDocsEditActionExecute();
    });
    connect(ProtDocsXDBGrid, &QTableView::clicked, this, [this, source](const QModelIndex& index) {
        if (index.column() == source->columnOf(QStringLiteral("noprint")))
            ProtDocsNoPrintAction->trigger();
    });

    connect(ProtDocsEditAction, &QAction::triggered, this, &TProtDocsPanel::ProtDocsEditActionExecute);
    connect(ProtDocsAddAction, &QAction::triggered, this, &TProtDocsPanel::ProtDocsAddActionExecute);
    connect(
        ProtDocsAddStructAction, &QAction::triggered, this, &TProtDocsPanel::ProtDocsAddStructActionExecute);
    connect(ProtDocsRemoveAction, &QAction::triggered, this, [this] {
        FocusGrid();
        Docs.Remove();
    });
    connect(ProtDocsNoPrintAction, &QAction::triggered, this, [this] {
        FocusGrid();
        Docs.ToggleNoPrint();
    });
    // Move takes 1 for up and 0 for down.
    connect(ProtDocsMoveUpAction, &QAction::triggered, this, [this] { Docs.Move(1); });
    connect(ProtDocsMoveDownAction, &QAction::triggered, this, [this] { Docs.Move(0); });
    connect(ProtDocsSortAction, &QAction::triggered, this, [this] { Docs.Sort(); });
}

// The panel owns the action. With an empty hint no tool tip is set and Qt derives one from the
// caption, as for the sort action.
QAction* TProtDocsPanel::NewAction(
    const char* name, const QString& caption, const QString& hint, const QString& icon)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!icon.isEmpty())
        action->setIcon(SmallIcon(icon));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    addAction(action);
    return action;
}

// Searches all levels of children below the editor. The result is null without an editor or
// without an action of that name, so callers test it before use.
QAction* TProtDocsPanel::EditorAction(const char* name) const
{
    return m_editor ? m_editor->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

void TProtDocsPanel::FocusGrid()
{
    ProtDocsXDBGrid->setFocus();
}

// Does nothing on an empty list or when BeginProtocolEdit() refuses; the dialog is not opened
// then.
void TProtDocsPanel::ProtDocsEditActionExecute()
{
    TRtfEditDlg& dialog = TRtfEditDlg::Shared(this, &m_dataProt);
    FocusGrid();
    DataSet& docs = *m_data.p_docs_client;
    if (docs.IsEmpty() || !m_data.BeginProtocolEdit())
        return;
    const TProtDocs::Values current = Docs.Current();
    // The dialog is shared, so its fields are loaded before it opens; one left out could still
    // show the document edited before.
    dialog.SetMode(3, LoadStr(20120));
    dialog.SetRtfText(current.rtf);
    dialog.SetPictureFile(current.link);
    dialog.SetTitle(current.title);
    dialog.SetPrintPlace(current.place);
    if (dialog.exec() != QDialog::Accepted) {
        // A cancel posts an edit still open on the dataset, so pending values of the record are
        // kept and not rolled back.
        if (docs.Editing())
            docs.Post();
        return;
    }
    TProtDocs::Values values;
    values.title = dialog.GetTitle();
    values.rtf = dialog.GetRtfText();
    values.link = dialog.GetPictureFile();
    values.place = dialog.GetPrintPlace();
    // A failed store ends the method, so the move below is not run for values that were not saved.
    if (!Docs.Store(values))
        return;
    // The move itself belongs to the editor. When its action is missing or disabled, the document
    // stays in the list with the new place stored.
    if (values.place == DocPrintPlaces::UnderTables)
        if (QAction* move = EditorAction("ProtDocMoveToStructAction"); move && move->isEnabled())
            move->trigger();
}

// Relies on Docs.Add() leaving the new record current, because the edit reads Docs.Current(). A
// failed add opens no dialog.
void TProtDocsPanel::ProtDocsAddActionExecute()
{
    FocusGrid();
    if (Docs.Add())
        ProtDocsEditActionExecute();
}

// The actions run in the listed order. Each is looked up and tested just before its turn, so one
// that becomes enabled through the action before it still runs; a missing or disabled one is
// skipped and the next is tried.
void TProtDocsPanel::ProtDocsAddStructActionExecute()
{
    for (const char* name : { "ProtViewMeasAction", "StructAddDocAction", "StructDocEditAction" })
        if (QAction* a = EditorAction(name); a && a->isEnabled())
            a->trigger();
}

bool TProtDocsPanel::AddAttachment(const QString& path)
{
    return Docs.AddAttachment(path);
}

// The casts hold because the constructor put a DocsModel over a DataSetModel. Reading through the
// proxy gives what the user sees: noprint 0 becomes "[x]".
QString TProtDocsPanel::CellText(int row, const QString& field) const
{
    auto* model = ProtDocsXDBGrid->model();
    auto* source = static_cast<DataSetModel*>(static_cast<QIdentityProxyModel*>(model)->sourceModel());
    const QModelIndex index = model->index(row, source->columnOf(field));
    if (field == QStringLiteral("noprint"))
        return model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("[x]")
                                                                             : QStringLiteral("[ ]");
    return model->data(index, Qt::DisplayRole).toString();
}

// Acts on Insert and F8 without modifiers and returns true, which keeps the grid from handling
// them as well. With Ctrl or Shift held the key goes on to the grid.
bool TProtDocsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ProtDocsXDBGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            ProtDocsAddAction->trigger();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F8) {
            ProtDocsRemoveAction->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vorlix
