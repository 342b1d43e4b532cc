/*
 * Page for one transfer: its description on top, its structure tree on the left and its readings
 * in a grid on the right. All three work on the data sets of the shared TDataTransfers store, so
 * moving a record there changes what is shown here. Choosing a tree node moves the store's node
 * record, which selects the readings; the model's reset then brings back the column widths and raw
 * value titles. The description is written when its box loses focus or the page closes. The menus
 * assign a measurement table type to readings through the store.
 */
#include "transfers/ui/transfereditform.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "base/ui/openedit.h"
#include "database/database.h"
#include "shell/appformrules.h"
#include "shell/selerecords.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/pageparts.h"
#include "transfers/datatransfers.h"
#include "verdicts/measkind.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // One fixed grid column: the data set field, its title and an optional second header text,
    // mostly the unit. An empty caption means a header with a title only. Texts marked for
    // translation are only collected here; tr() is applied when the constructor sets the headers.
    struct ValueColumn {
        const char* field;
        const char* header;
        const char* caption;
    };

    // The grid's columns before the raw values value1 .. value30.
    const ValueColumn Columns[] = {
        { "type_id_symbol", QT_TRANSLATE_NOOP("vorlix::TTransferEditForm", "Typ"),
            QT_TRANSLATE_NOOP("vorlix::TTransferEditForm", "tabeli") },
        { "symbol", QT_TRANSLATE_NOOP("vorlix::TTransferEditForm", "Symbol"), "" },
        { "description", QT_TRANSLATE_NOOP("vorlix::TTransferEditForm", "Opis pomiaru"), "" },
        { "notes", QT_TRANSLATE_NOOP("vorlix::TTransferEditForm", "Uwagi"), "" },
        { "Value_Riso", "Riso", "[MΩ]" },
        { "Value_Uiso", "Uiso", "[V]" },
        { "Value_Zs", "Zs", "[Ω]" },
        { "Value_Rs", "Rs", "[Ω]" },
        { "Value_Ik", "Ik", "[A]" },
        { "Value_Ul", "Ul", "[V]" },
        { "Value_Idn", "Idn", "[mA]" },
        { "Value_Id", "Id", "[mA]" },
        { "Value_td", "td", "[ms]" },
        { "Value_Ud", "Ud", "[V]" },
        { "Value_Re", "Re", "[Ω]" },
        { "Value_R", "R", "[Ω]" },
        { "Value_E", "E", "[lx]" },
    };
    // The fields value1 to value30 follow the 17 entries of Columns, so FirstRawColumn has to
    // equal the number of those entries. Adding or removing a fixed column means changing it too,
    // otherwise the tint, the widths and the hiding hit the wrong columns.
    constexpr int RawColumns = 30;

    // Adds two rules of this grid to the data set model: the type column cannot be typed into, and
    // the raw value columns have a background of their own.
    class TransferValuesModel : public HeaderedDataSetModel
    {
    public:
        using HeaderedDataSetModel::HeaderedDataSetModel;
        Qt::ItemFlags flags(const QModelIndex& index) const override
        {
            Qt::ItemFlags f = HeaderedDataSetModel::flags(index);
            // The type symbol changes only through the assign commands, which go through
            // AssignTableTypeToRows, and not by editing the cell.
            if (index.column() == 0)
                f &= ~Qt::ItemIsEditable;
            return f;
        }
        QVariant data(const QModelIndex& index, int role) const override
        {
            if (role == Qt::BackgroundRole && index.column() >= TTransferEditForm::FirstRawColumn)
                return QColor(0xd8, 0xf0, 0xd0);
            return HeaderedDataSetModel::data(index, role);
        }
    };

} // namespace

// The order matters: the model is attached to the store's readings first, then the details are
// opened and the tree is filled, and only then is the tree's selection connected. The database,
// the services and the store are kept as references and must outlive the page.
TTransferEditForm::TTransferEditForm(
    TDataProt& database, AppServices& app, TDataTransfers& store, int transferId, QWidget* parent)
    : QWidget(parent)
    , TransferId(transferId)
    , m_database(database)
    , m_app(app)
    , m_store(store)
{
    setObjectName(QStringLiteral("TransferEditForm"));

    TransferActionToolBar = new QToolBar(this);
    TransferActionToolBar->setObjectName(QStringLiteral("TransferActionToolBar"));
    TransferActionToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ProtEditCloseAction = new QAction(PageIcon(this, QStyle::SP_DialogCloseButton), tr("&Zamknij"), this);
    ProtEditCloseAction->setObjectName(QStringLiteral("ProtEditCloseAction"));
    ProtEditCloseAction->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W) });
    ProtEditCloseAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcuts act only while the focus is inside this page, and for that the action has to
    // be added to the page itself as well as to the toolbar.
    addAction(ProtEditCloseAction);
    connect(ProtEditCloseAction, &QAction::triggered, this, [this] { ProtEditCloseActionExecute(); });
    TransferValueStrechAct = new QAction(
        PageIcon(this, QStyle::SP_ToolBarHorizontalExtensionButton), tr("&Dopasuj szerokość kolumn"), this);
    TransferValueStrechAct->setObjectName(QStringLiteral("TransferValueStrechAct"));
    TransferValueStrechAct->setToolTip(tr("Dopasuj szerokość tabeli"));
    connect(TransferValueStrechAct, &QAction::triggered, this, [this] { TransferValueStrechActExecute(); });
    AutoSetTypeAct = new QAction(PageIcon(this, QStyle::SP_DialogApplyButton), tr("&Przypisz do tabel"), this);
    AutoSetTypeAct->setObjectName(QStringLiteral("AutoSetTypeAct"));
    AutoSetTypeAct->setToolTip(tr("Przypisz automatycznie"));
    AutoSetTypeAct->setProperty("tag", -1);
    connect(AutoSetTypeAct, &QAction::triggered, this, [this] { AutoSetTypeActExecute(); });
    TransferActionToolBar->addAction(ProtEditCloseAction);
    TransferActionToolBar->addAction(TransferValueStrechAct);
    AutoSetTypeButton = new QToolButton(TransferActionToolBar);
    AutoSetTypeButton->setObjectName(QStringLiteral("AutoSetTypeButton"));
    // A click on the button runs the automatic assignment; its arrow opens KindMenu to pick one
    // type by hand.
    AutoSetTypeButton->setDefaultAction(AutoSetTypeAct);
    AutoSetTypeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AutoSetTypeButton->setPopupMode(QToolButton::MenuButtonPopup);
    KindMenu = new QMenu(AutoSetTypeButton);
    KindMenu->setObjectName(QStringLiteral("KindMenu"));
    KindMenu->addAction(tr("&Wybierz tabele docelową"))->setEnabled(false);
    AutoSetTypeButton->setMenu(KindMenu);
    TransferActionToolBar->addWidget(AutoSetTypeButton);

    auto* headerPanel = new QWidget(this);
    headerPanel->setObjectName(QStringLiteral("TransferHeaderPanel"));
    // A plain widget paints the white Window colour set below only with this switched on.
    headerPanel->setAutoFillBackground(true);
    QPalette white = headerPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    headerPanel->setPalette(white);
    Description = new QPlainTextEdit(headerPanel);
    Description->setObjectName(QStringLiteral("TransferDescription"));
    Description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for three lines of text plus 12 pixels for the frame and margins: a line spacing of 16
    // gives a height of 60.
    Description->setFixedHeight(Description->fontMetrics().lineSpacing() * 3 + 12);
    // Leaving the box is noticed in eventFilter, which then stores the text.
    Description->installEventFilter(this);
    auto* headerLayout = new QHBoxLayout(headerPanel);
    headerLayout->setContentsMargins(4, 4, 4, 4);
    headerLayout->addWidget(Description);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("TransferValuesHeaderPanel"));
    auto* title = new QLabel(tr("Struktura"), left);
    title->setObjectName(QStringLiteral("StructureTitle"));
    auto* idPanel = new QWidget(left);
    idPanel->setObjectName(QStringLiteral("IdPanel"));
    TransferIdLabel = new QLabel(idPanel);
    TransferIdLabel->setObjectName(QStringLiteral("TransferIdLabel"));
    TransferDateLabel = new QLabel(idPanel);
    TransferDateLabel->setObjectName(QStringLiteral("TransferDateLabel"));
    for (QLabel* label : { title, TransferIdLabel, TransferDateLabel }) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    auto* idLayout = new QHBoxLayout(idPanel);
    idLayout->setContentsMargins(0, 0, 0, 0);
    idLayout->addWidget(TransferIdLabel);
    idLayout->addWidget(TransferDateLabel, 1);
    TransferValuesTree = new QTreeView(left);
    TransferValuesTree->setObjectName(QStringLiteral("TransferValuesTree"));
    TransferValuesTree->setHeaderHidden(true);
    TransferValuesTree->setSelectionMode(QAbstractItemView::SingleSelection);
    TransferValuesTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeModel = new QStandardItemModel(this);
    TransferValuesTree->setModel(TreeModel);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    leftLayout->addWidget(title);
    leftLayout->addWidget(idPanel);
    leftLayout->addWidget(TransferValuesTree, 1);

    TransferValuesGrid = new QTableView(this);
    TransferValuesGrid->setObjectName(QStringLiteral("TransferValuesGrid"));
    Model = new TransferValuesModel(store.transfers_values, this);
    // The order of this list is the column order of the grid: the fixed fields first, then value1
    // to value30. The column numbers used elsewhere in the form rely on it.
    QStringList fields;
    for (const ValueColumn& c : Columns)
        fields << QLatin1String(c.field);
    for (int i = 1; i <= RawColumns; ++i)
        fields << QStringLiteral("value%1").arg(i);
    Model->setColumns(fields);
    for (const ValueColumn& c : Columns) {
        const QString header = tr(c.header);
        if (*c.caption)
            Model->SetColumnHeader(QLatin1String(c.field), tr(c.caption), header);
        else
            Model->SetColumnHeader(QLatin1String(c.field), header);
    }
    auto* gridHeader = new GridHeaderView(TransferValuesGrid);
    TransferValuesGrid->setHorizontalHeader(gridHeader);
    TransferValuesGrid->setModel(Model);
    TransferValuesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TransferValuesGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TransferValuesGrid->setAlternatingRowColors(true);
    TransferValuesGrid->verticalHeader()->hide();
    TransferValuesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A reopened selection resets the header, hidden raw columns included.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] {
        ApplyColumnWidths();
        SetValueColumns();
    });
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // The menu is filled anew at each opening, before it is shown. The position comes in viewport
    // coordinates, so it is the viewport that maps it to the screen.
    connect(TransferValuesGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenuPopup();
        PopupMenu->popup(TransferValuesGrid->viewport()->mapToGlobal(at));
    });
    // Keeps the data set on the grid's current row. Rows count from 0 and records from 1, so row 4
    // is record 5. The comparison avoids a move when the record is already right. This connection
    // has to follow setModel, which gives the view a new selection model.
    connect(TransferValuesGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            DataSet& values = *m_store.transfers_values;
            if (current.isValid() && values.Active() && values.RecNo() != current.row() + 1)
                values.SetRecNo(current.row() + 1);
        });

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("TransferValuesSplitter"));
    splitter->addWidget(left);
    splitter->addWidget(TransferValuesGrid);
    // When the page is widened, the grid takes the extra width and the tree keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 240, 760 });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TransferActionToolBar);
    layout->addWidget(headerPanel);
    layout->addWidget(splitter, 1);

    // The readings of the whole transfer until a node is chosen.
    if (database.Connected()) {
        store.OpenTransferDetails();
        store.LoadStructTree(*TreeModel);
    }
    connect(TransferValuesTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { TransferValuesTreeAfterSelectionChange(); });
    // With the selection already connected, setting the first root as current runs the same
    // handler as a click does.
    if (TreeModel->rowCount() > 0) {
        TransferValuesTree->expandAll();
        TransferValuesTree->setCurrentIndex(TreeModel->index(0, 0));
    }
    // Done here as well, so that widths and titles are set even if no model reset has arrived, for
    // instance without a connection.
    ApplyColumnWidths();
    SetValueColumns();
    ShowHeader();
}

TTransferEditForm::~TTransferEditForm() = default;

// Fills the labels and the description from the current transfer; with no record they are left as
// they are.
void TTransferEditForm::ShowHeader()
{
    const DataSet& transfers = *m_store.transfers;
    if (!transfers.Active() || transfers.IsEmpty())
        return;
    TransferIdLabel->setText(transfers.FieldByName(QStringLiteral("id")).AsString());
    TransferDateLabel->setText(transfers.FieldByName(QStringLiteral("transfer_time"))
                                   .Value()
                                   .toDateTime()
                                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    Description->setPlainText(transfers.FieldByName(QStringLiteral("description")).AsString());
    // Text put in by the program must not count as an edit, because PostDescription writes only a
    // modified document.
    Description->document()->setModified(false);
}

// The type menu is built at each showing, so it follows the present contents of p_kind.
void TTransferEditForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    BuildKindActions();
}

void TTransferEditForm::closeEvent(QCloseEvent* event)
{
    // Closing need not take the focus from the box first, so text still waiting there is stored
    // now.
    PostDescription();
    QWidget::closeEvent(event);
}

bool TTransferEditForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the base class, and the box handles its
    // focus change as usual.
    if (watched == Description && event->type() == QEvent::FocusOut)
        PostDescription();
    return QWidget::eventFilter(watched, event);
}

// True means nothing is left to write: the text was not modified, equals the stored one or has
// been posted. False means there is no transfer record or the write did not go through.
bool TTransferEditForm::PostDescription()
{
    if (!Description->document()->isModified())
        return true;
    DataSet& transfers = *m_store.transfers;
    if (!transfers.Active() || transfers.IsEmpty())
        return false;
    const QString text = Description->toPlainText();
    // Cleared before the write: an error prompt can take the focus from the box, and the FocusOut
    // that follows would otherwise start a second write from within this one.
    Description->document()->setModified(false);
    Field& field = transfers.FieldByName(QStringLiteral("description"));
    if (field.AsString() == text)
        return true;
    bool posted = false;
    try {
        // The value is set only once the record is in edit mode. If Edit or Post returns false,
        // the Cancel below takes the record out of editing again.
        posted = transfers.Edit();
        if (posted) {
            field.SetValue(text);
            posted = transfers.Post();
        }
    } catch (const DataSetError& e) {
        // Editing is cancelled before the prompt, so the record is not left half edited while the
        // message is open.
        transfers.Cancel();
        Prompt::current().error(tr("Nie zapisano opisu transferu."), e.message());
        return false;
    }
    if (!posted)
        transfers.Cancel();
    // A write the database refused was told by the store and taken back.
    return posted && field.AsString() == text;
}

// Leaving the page means going to the transfers list: the main window's own action is triggered if
// it can be found, otherwise the page is opened through the application services.
void TTransferEditForm::ProtEditCloseActionExecute()
{
    if (auto* register_ = window()->findChild<QAction*>(QStringLiteral("DBTransfersAct")))
        register_->trigger();
    else
        m_app.OpenPage(Page::Transfers, -1);
}

void TTransferEditForm::TransferValueStrechActExecute()
{
    m_stretched = !m_stretched;
    ApplyColumnWidths();
}

// Two layouts: stretched, where the header shares out the width itself and no sizes are set, or
// the widths below. These are 60 for the type, 64 for the symbol, 180 for description and notes,
// 56 for the remaining fixed columns and 80 for raw values.
void TTransferEditForm::ApplyColumnWidths()
{
    QHeaderView* header = TransferValuesGrid->horizontalHeader();
    // Without a column number this sets the mode of all sections, so the raw columns lose Fixed
    // here and get it back in the loop.
    header->setSectionResizeMode(m_stretched ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (m_stretched)
        return;
    for (int c = 0; c < Model->columnCount(); ++c) {
        const int width = c >= FirstRawColumn ? 80 : c == 0 ? 60 : c == 1 ? 64 : c <= 3 ? 180 : 56;
        header->resizeSection(c, width);
        if (c >= FirstRawColumn)
            header->setSectionResizeMode(c, QHeaderView::Fixed);
    }
}

// Nothing happens without a current item, a node id or an open node data set.
void TTransferEditForm::TransferValuesTreeAfterSelectionChange()
{
    const QModelIndex current = TransferValuesTree->currentIndex();
    if (!current.isValid())
        return;
    const QVariant id = current.data(TransferNodeIdRole);
    if (!id.isValid() || !m_store.transfers_struct->Active())
        return;
    // The node's scroll rule selects its readings; the node the details
    // opened on already shows them (the whole transfer under the root).
    DataSet& nodes = *m_store.transfers_struct;
    if (!nodes.IsEmpty() && nodes.FieldByName(QStringLiteral("id")).AsInteger() == id.toInt()
        && m_store.transfers_values->Active())
        return;
    // Only the node record is moved here; the readings follow from the store.
    nodes.Locate(QStringLiteral("id"), id);
}

// Titles and shows the raw columns that the transfer's type uses and hides the rest. Type 108 has
// two units, so value1 appears as "U" in V, value2 as "F" in Hz, and value3 to value30 are hidden.
// Without a transfer the type is -1, which has no titles, and all 30 are hidden.
void TTransferEditForm::SetValueColumns()
{
    const DataSet& transfers = *m_store.transfers;
    const int typeId = transfers.Active() && !transfers.IsEmpty()
        ? transfers.FieldByName(QStringLiteral("type_id")).AsInteger()
        : -1;
    const RawValueTitles titles = RawValueTitlesOf(typeId);
    for (int i = 0; i < RawColumns; ++i) {
        const int column = FirstRawColumn + i;
        const QString field = QStringLiteral("value%1").arg(i + 1);
        // The number of units decides, which keeps at(i) in range; value(i) gives an empty title
        // if a name were absent.
        if (i < titles.units.size()) {
            Model->SetColumnHeader(field, titles.units.at(i), titles.names.value(i));
            TransferValuesGrid->setColumnHidden(column, false);
        } else {
            TransferValuesGrid->setColumnHidden(column, true);
        }
    }
}

// Appends to the given list without clearing it, in the order of pos, which becomes the menu
// order. After a failed query the error has been shown and the list is unchanged, so the callers
// simply build a menu without types.
bool TTransferEditForm::ReadKinds(QList<Kind>* kinds)
{
    QSqlQuery query(m_database.Connection());
    if (!query.exec(QStringLiteral("SELECT * FROM p_kind ORDER BY pos ASC"))) {
        Prompt::current().error(query.lastError().text());
        return false;
    }
    while (query.next()) {
        const int id = query.value(QStringLiteral("id")).toInt();
        kinds->append({ id, query.value(QStringLiteral("symbol")).toString(),
            MeasKinds::descriptionInLanguage(id, query.value(QStringLiteral("description")).toString()) });
    }
    return true;
}

void TTransferEditForm::BuildKindActions()
{
    KindMenu->clear();
    if (!m_database.Connected())
        return;
    QList<Kind> kinds;
    ReadKinds(&kinds);
    for (const Kind& kind : kinds)
        if (kind.id > 1)
            AddKindEntry(KindMenu, kind.symbol + QStringLiteral(" - ") + kind.description, kind.id, kind.symbol);
}

// Unlike KindMenu, this menu also offers kind 1, and it names the "UNI" entry as the automatic
// assignment. Without a connection only the disabled title line is left.
void TTransferEditForm::PopupMenuPopup()
{
    PopupMenu->clear();
    PopupMenu->addAction(tr("Ustaw typ tabeli pomiarowej"))->setEnabled(false);
    PopupMenu->addSeparator();
    if (!m_database.Connected())
        return;
    QList<Kind> kinds;
    ReadKinds(&kinds);
    for (const Kind& kind : kinds)
        if (kind.id > 0)
            AddKindEntry(PopupMenu,
                kind.symbol == QLatin1String("UNI") ? tr("Przypisz automatycznie")
                                                    : kind.symbol + QStringLiteral(" - ") + kind.description,
                kind.id, kind.symbol);
}

// Used by both menus. The kind and symbol are captured by value, since the list they come from is
// gone by the time an entry is clicked. The menu owns the entry, so clearing the menu removes the
// entry with its connection.
void TTransferEditForm::AddKindEntry(QMenu* menu, const QString& caption, int kind, const QString& symbol)
{
    QAction* entry = menu->addAction(caption);
    entry->setProperty("tag", kind);
    entry->setToolTip(symbol);
    connect(entry, &QAction::triggered, this, [this, kind, symbol] { ManualSetTypeClick(kind, symbol); });
}

// Assigns the chosen type to the selected readings only.
void TTransferEditForm::ManualSetTypeClick(int kind, const QString& symbol)
{
    DataSet& values = *m_store.transfers_values;
    // The readings are written anew: a cell still being typed in goes in first.
    if (!values.Active() || !TakeOpenEdits(TransferValuesGrid))
        return;
    // The ids are collected before the assignment and the selection is set again after it, so the
    // user can go on with the same rows.
    TSeleRecords selected(TransferValuesGrid->selectionModel(), QStringLiteral("id"));
    m_store.AssignTableTypeToRows(values, &selected.Keys, kind, symbol);
    selected.Reselect();
}

// No list of keys is passed, so the grid's selection plays no part, and there is nothing to
// reselect afterwards.
void TTransferEditForm::AutoSetTypeActExecute()
{
    DataSet& values = *m_store.transfers_values;
    if (!values.Active() || !TakeOpenEdits(TransferValuesGrid))
        return;
    // Updates of attached views are held back during the assignment. The checks come before this
    // line so that no early return can skip EnableControls.
    values.DisableControls();
    m_store.AssignTableTypeToRows(values, nullptr, 1, QString());
    values.EnableControls();
}

} // namespace vorlix
