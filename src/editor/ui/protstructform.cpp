/*
 * Shows the structure of a protocol as a tree in which the user can add, rename, move, sort,
 * delete and drag nodes. TStructTree holds the items and does the work, StructTreeModel presents
 * them to the view, and the form passes user actions to the tree and the tree's changes back to
 * the view. Selection runs both ways: the view's current row goes to the tree, the tree's
 * selection returns through SyncSelection, and m_syncing stops the two from answering each other.
 * The popup menu, shared actions and result grid belong to the editor widget and are found in it
 * by object name.
 */
#include "editor/ui/protstructform.h"

#include "base/ui/openedit.h"
#include "base/ui/textlimit.h"
#include "editor/ui/checklistdlg.h"
#include "editor/ui/structtreemodel.h"
#include "protocol/pdata.h"
#include "protocol/structtree.h"
#include "shell/settings.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // The in-place editor of a rename: Arial, 14 pixels at 96 dots per inch.
    class RenameDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        // The font follows the screen: at 120 dots per inch 14 * 120 / 96 gives 17.5, rounded to
        // 18 pixels. Without a screen 96 is assumed, which gives 14.
        QWidget* createEditor(
            QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            QFont font(QStringLiteral("Arial"));
            const qreal dpi = parent->screen() ? parent->screen()->logicalDotsPerInch() : 96.0;
            font.setPixelSize(qRound(14 * dpi / 96.0));
            editor->setFont(font);
            LimitCellEditor(editor, index);
            return editor;
        }
    };

    // The structure pictures, when the editor has not filled the shared list.
    void EnsureStructImages()
    {
        QList<QIcon>& list = TImagesForm::Instance().StructImageList;
        if (!list.isEmpty())
            return;
        QStyle* style = QApplication::style();
        const QStyle::StandardPixmap pictures[] = { QStyle::SP_FileDialogDetailedView,
            QStyle::SP_FileDialogContentsView, QStyle::SP_DirHomeIcon, QStyle::SP_DirIcon,
            QStyle::SP_DirOpenIcon, QStyle::SP_DirIcon, QStyle::SP_DirClosedIcon, QStyle::SP_DriveHDIcon };
        for (QStyle::StandardPixmap picture : pictures)
            list << style->standardIcon(picture);
    }

} // namespace

// --- the tree control ---

StructTreeView::StructTreeView(TProtStructForm* form, QWidget* parent)
    : QTreeView(parent)
    , m_form(form)
{
}

// Replaces the base method, which would remove the dragged rows from the model after a move. The
// mime data only gives the drag something to carry, since the drop handler takes the node from the
// tree's selection.
void StructTreeView::startDrag(Qt::DropActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(indexes));
    // The drop handler moves the node itself; nothing is removed here.
    drag->exec(Qt::MoveAction);
}

void StructTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void StructTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class comes first for its scrolling, delayed expanding and drop indicator; its
    // verdict on the event is then replaced by the form's own rule.
    QTreeView::dragMoveEvent(event);
    if (event->source() == this && m_form->ProtStructTreeViewDragOver(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The base method is not called, so its closing work is done here: scrolling stops and the drag
// state is left, or the view would behave as if the drag were still running. Copy is reported as
// the action, because the form moves the node itself and the source has nothing to remove.
void StructTreeView::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_form->ProtStructTreeViewDragDrop(point);
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

// --- the form ---

TProtStructForm::TProtStructForm(QWidget* editor, TPData& data, QWidget* parent)
    : QWidget(parent)
    , ProtData(&data)
    , Editor(editor)
    , m_tree(std::make_unique<TStructTree>(data))
{
    setObjectName(QStringLiteral("ProtStructForm"));
    EnsureStructImages();
    // The question is asked through a member that can be replaced. AddContainerWithTables adds
    // nothing when the member is empty.
    AskChecks
        = [this](const QString& caption, const QString& prompt, const QStringList& entries, quint32 initial,
              int width) { return TCheckListDlg::Ask(caption, prompt, entries, initial, width, window()); };

    StructLMDHeaderPanel = new QFrame(this);
    StructLMDHeaderPanel->setObjectName(QStringLiteral("StructLMDHeaderPanel"));
    static_cast<QFrame*>(StructLMDHeaderPanel)->setFrameShape(QFrame::StyledPanel);
    StructLMDHeaderPanel->setFixedHeight(42);
    auto* header = new QHBoxLayout(StructLMDHeaderPanel);
    header->setContentsMargins(6, 2, 4, 2);
    HeaderCaption = new QLabel(tr("Struktura protokołu - Edycja "), StructLMDHeaderPanel);
    QFont bold = HeaderCaption->font();
    bold.setBold(true);
    HeaderCaption->setFont(bold);
    HeaderButton = new QToolButton(StructLMDHeaderPanel);
    HeaderButton->setObjectName(QStringLiteral("HeaderButton"));
    HeaderButton->setArrowType(Qt::DownArrow);
    HeaderButton->setAutoRaise(true);
    header->addWidget(HeaderCaption, 1);
    header->addWidget(HeaderButton);
    StructLMDHeaderPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(HeaderButton, &QToolButton::clicked, this,
        [this] { PopupStructMenu(HeaderButton->mapToGlobal(HeaderButton->rect().bottomLeft())); });
    connect(StructLMDHeaderPanel, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { PopupStructMenu(StructLMDHeaderPanel->mapToGlobal(p)); });

    ProtStructTreeView = new StructTreeView(this, this);
    ProtStructTreeView->setObjectName(QStringLiteral("ProtStructTreeView"));
    ProtStructTreeView->setHeaderHidden(true);
    ProtStructTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without edit triggers the view opens no editor by itself; a rename starts from
    // RenameSelectedNode, which first tells the model about it.
    ProtStructTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProtStructTreeView->setExpandsOnDoubleClick(false);
    ProtStructTreeView->setDragEnabled(true);
    ProtStructTreeView->setAcceptDrops(true);
    ProtStructTreeView->setDropIndicatorShown(true);
    ProtStructTreeView->setDragDropMode(QAbstractItemView::InternalMove);
    ProtStructTreeView->setAutoExpandDelay(500);
    // The width 21 applies at 120 dots per inch; at 96 the formula gives 16.8, rounded to 17.
    ProtStructTreeView->setIndentation(qRound(21 * 96.0 / 120.0 * logicalDpiX() / 96.0));
    ProtStructTreeView->setItemDelegate(new RenameDelegate(ProtStructTreeView));
    ProtStructTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
    ProtStructTreeView->installEventFilter(this);
    connect(ProtStructTreeView, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { PopupStructMenu(ProtStructTreeView->viewport()->mapToGlobal(p)); });
    connect(ProtStructTreeView, &QAbstractItemView::doubleClicked, this,
        &TProtStructForm::ProtStructTreeViewDblClick);

    m_model = new StructTreeModel(*m_tree, this);
    ProtStructTreeView->setModel(m_model);
    connect(m_model, &StructTreeModel::textEdited, this, &TProtStructForm::ProtStructTreeViewEndEditItem);
    connect(m_model, &StructTreeModel::checkClicked, this, &TProtStructForm::ProtStructTreeViewItemChecked);
    // Before the rows follow the new node: a cell still open in the table left keeps what was typed.
    connect(m_model, &StructTreeModel::treeSelectionChanged, this, [this] {
        if (Editor)
            TakeOpenEdits(Editor->findChild<QWidget*>(QStringLiteral("UniDBGrid")));
    });
    // Must stay the second connection: Qt calls slots in the order of connecting, so open cells
    // are taken before the view follows the new node.
    connect(m_model, &StructTreeModel::treeSelectionChanged, this, &TProtStructForm::SyncSelection);
    // The view's own moves of the current item while rows go are no selection by the user.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_syncing = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_syncing = false; });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_syncing = true; });
    // A reset drops the view's expanded rows and its current row, so both are rebuilt: the first
    // from the Expanded flags of the items, the second from the tree's selection.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_syncing = false;
        RestoreExpansion({});
        SyncSelection(m_tree->Selected());
    });
    // Opens the parent so that a new node can be seen, and the first of the new rows; further rows
    // of the same insertion are not opened here.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first) {
        ProtStructTreeView->expand(parent);
        ProtStructTreeView->expand(m_model->index(first, 0, parent));
    });
    // The open state is kept in the items too, so that RestoreExpansion can bring it back after a
    // reset.
    connect(ProtStructTreeView, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (StructItem* item = m_model->itemOf(i))
            item->Expanded = true;
    });
    connect(ProtStructTreeView, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (StructItem* item = m_model->itemOf(i))
            item->Expanded = false;
    });
    // Connected after setModel, because the view gets a new selection model there. Only a change
    // made while m_syncing is down counts as a choice and reaches the tree.
    connect(ProtStructTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            if (!m_syncing)
                m_tree->Select(m_model->itemOf(current));
        });
    // A rename that is given up brings no new text, so the renaming state is also ended whenever
    // the editor closes.
    connect(ProtStructTreeView->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
        [this] { m_model->setRenaming(false); });

    ProtStructToolbar = new QToolBar(this);
    ProtStructToolbar->setObjectName(QStringLiteral("ProtStructToolbar"));
    ProtStructToolbar->setIconSize(QSize(16, 16));
    BuildToolbar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StructLMDHeaderPanel);
    layout->addWidget(ProtStructTreeView, 1);
    layout->addWidget(ProtStructToolbar);

    RestoreExpansion({});
    // Set before the remembered node is selected, so that a table shown by that selection can
    // already be passed on. The form's ShowResultTable is read at each call and may be set later.
    m_tree->ShowResultTable = [this](TResultTable* table) {
        if (ShowResultTable)
            ShowResultTable(table);
    };
    m_tree->SelectRememberedNode(*data.prot_client);
    SyncSelection(m_tree->Selected());
}

// The order matters. The model refers to the tree, but as a child object it would be deleted only
// after the form's members, the tree among them, are gone. So the callback is cut, the view lets
// go of the model, and the model is deleted while the tree still exists.
TProtStructForm::~TProtStructForm()
{
    m_tree->ShowResultTable = nullptr;
    ProtStructTreeView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

// Walks the rows below parent; an invalid index stands for the top level. It also goes into closed
// rows, so a node left open under a closed one is open again when its parent is expanded.
void TProtStructForm::RestoreExpansion(const QModelIndex& parent)
{
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (StructItem* item = m_model->itemOf(index); item && item->Expanded)
            ProtStructTreeView->expand(index);
        RestoreExpansion(index);
    }
}

// Moves the view to the tree's selection without sending it back as a choice. The old value of
// m_syncing is restored and not simply cleared, because the call may come while a removal of rows
// holds it up. An invalid index clears the current row and is not scrolled to.
void TProtStructForm::SyncSelection(StructItem* item)
{
    const QModelIndex index = m_model->indexOf(item);
    if (ProtStructTreeView->currentIndex() == index)
        return;
    const bool was = m_syncing;
    m_syncing = true;
    ProtStructTreeView->setCurrentIndex(index);
    if (index.isValid())
        ProtStructTreeView->scrollTo(index);
    m_syncing = was;
}

// The names are the link to the editor: where it has the action, the same object is shown here, so
// state and handler are shared. The lookup is made once, so actions the editor creates later are
// not taken over.
void TProtStructForm::BuildToolbar()
{
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        QStyle::StandardPixmap icon;
        bool checkable;
    } actions[] = {
        { "StructAutoSortNodeAction", QT_TR_NOOP("Automatyczne sortowanie"),
            QT_TR_NOOP("Automatyczne sortowanie struktury"), QStyle::SP_BrowserReload, true },
        { "StructSortNodeAction", QT_TR_NOOP("Sortuj"), QT_TR_NOOP("Sortuj strukturę standardowo"),
            QStyle::SP_FileDialogListView, false },
        { "StructMoveUpAction", QT_TR_NOOP("Wyżej"), QT_TR_NOOP("Przenieś element do góry"),
            QStyle::SP_ArrowUp, false },
        { "StructMoveDownAction", QT_TR_NOOP("Niżej"), QT_TR_NOOP("Przenieś element w dół"),
            QStyle::SP_ArrowDown, false },
        { "StructPageBreaskAction", QT_TR_NOOP("Podziała stron"), QT_TR_NOOP("Pokaż podział na strony"),
            QStyle::SP_DialogApplyButton, true },
        { "StructExpandTreeAction", QT_TR_NOOP("Rozwiń"), QT_TR_NOOP("Rozwija drzewko struktury"),
            QStyle::SP_ToolBarVerticalExtensionButton, false },
        { "StructColapseTreeAction", QT_TR_NOOP("Zwiń"), QT_TR_NOOP("Zwija drzewko struktury"),
            QStyle::SP_ToolBarHorizontalExtensionButton, false },
    };
    for (const auto& a : actions) {
        // The editor's own action when it has one; else one of ours doing the same.
        QAction* action = EditorAction(a.name);
        if (!action) {
            action = new QAction(PageIcon(this, a.icon), tr(a.text), this);
            action->setObjectName(QString::fromLatin1(a.name));
            action->setToolTip(tr(a.hint));
            action->setCheckable(a.checkable);
            const QString name = QString::fromLatin1(a.name);
            // The last branch of this chain takes whatever is left, so a new entry in the table
            // needs a branch of its own or it would collapse the tree.
            if (name == QLatin1String("StructAutoSortNodeAction")) {
                action->setChecked(ProtData->Settings().StructAutoSort);
                connect(action, &QAction::triggered, this, [this, action] {
                    TSettings& settings = ProtData->Settings();
                    if (!settings.StructAutoSort) {
                        SelectRootNode();
                        SortNodes();
                    }
                    settings.StructAutoSort = !settings.StructAutoSort;
                    // Qt has flipped the mark already; this ties it to the setting, so the two
                    // cannot drift apart.
                    action->setChecked(settings.StructAutoSort);
                });
            } else if (name == QLatin1String("StructSortNodeAction")) {
                connect(action, &QAction::triggered, this, &TProtStructForm::SortNodes);
            } else if (name == QLatin1String("StructMoveUpAction")) {
                connect(action, &QAction::triggered, this, &TProtStructForm::MoveNodeUp);
            } else if (name == QLatin1String("StructMoveDownAction")) {
                connect(action, &QAction::triggered, this, &TProtStructForm::MoveNodeDown);
            } else if (name == QLatin1String("StructPageBreaskAction")) {
                connect(action, &QAction::toggled, this, &TProtStructForm::SetShowPageBreaks);
            } else if (name == QLatin1String("StructExpandTreeAction")) {
                connect(action, &QAction::triggered, this, &TProtStructForm::ExpandTree);
            } else {
                connect(action, &QAction::triggered, this, &TProtStructForm::CollapseTree);
            }
        }
        ProtStructToolbar->addAction(action);
    }
}

QAction* TProtStructForm::EditorAction(const char* name) const
{
    return Editor ? Editor->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// True means that the editor has such an action, not that it changed anything: a disabled action
// or a refused edit counts as run too.
bool TProtStructForm::RunEditorAction(const char* name)
{
    QAction* action = EditorAction(name);
    if (!action)
        return false;
    action->trigger();
    return true;
}

void TProtStructForm::PopupStructMenu(const QPoint& globalPoint)
{
    if (auto* menu = Editor ? Editor->findChild<QMenu*>(QStringLiteral("StructPopupMenu")) : nullptr)
        menu->popup(globalPoint);
}

void TProtStructForm::FocusResultGrid()
{
    QWidget* grid = Editor ? Editor->findChild<QWidget*>(QStringLiteral("UniDBGrid")) : nullptr;
    if (grid && grid->isEnabled() && grid->isVisible() && grid->focusPolicy() != Qt::NoFocus)
        grid->setFocus();
}

// --- operations ---

StructItem* TProtStructForm::AddTreeNode(StructItem* parent, const QString& text, int type)
{
    return m_tree->AddTreeNode(parent, text, type);
}

bool TProtStructForm::AddRootNode()
{
    return m_tree->AddRootNode();
}

void TProtStructForm::SelectRootNode()
{
    m_tree->SelectRootNode();
}

void TProtStructForm::AddMeasTable(int kind)
{
    m_tree->AddMeasTable(kind);
}

bool TProtStructForm::AddContainerNode(const QString& text, int type)
{
    return m_tree->AddContainerNode(text, type);
}

void TProtStructForm::AddContainerWithTables(
    const QString& caption, int type, const QString& description, const QList<QPair<QString, int>>& offered)
{
    // The place is looked for before the question, so the user is not asked about tables that
    // could not be added.
    StructItem* container = m_tree->ContainerForNewContainer();
    if (!container)
        return;
    QStringList entries;
    for (const auto& entry : offered)
        entries << entry.first;
    const std::optional<QList<bool>> checks
        = AskChecks ? AskChecks(caption, tr("Określ zakres pomiarów:"), entries, 3u, 550) : std::nullopt;
    // No value means there is no answer, and nothing is added. A list with no box ticked is an
    // answer: the container is made without tables.
    if (!checks)
        return;
    StructItem* made = m_tree->AddTreeNode(container, description, type);
    if (!made)
        return;
    // Answers are matched to the offer by position, up to the end of the shorter list, and a type
    // of 0 or less is passed over. With types 26 and 27 offered and the answers false and true,
    // only a child of type 27 is added.
    for (int i = 0; i < offered.size() && i < checks->size(); ++i)
        if (checks->at(i) && offered.at(i).second > 0)
            m_tree->AddTreeNode(made, QString(), offered.at(i).second);
    m_tree->Select(made);
}

void TProtStructForm::RenameSelectedNode()
{
    const QModelIndex index = m_model->indexOf(m_tree->Selected());
    if (!index.isValid() || !m_tree->Selected()->Node)
        return;
    // The renaming state goes up before edit() opens the editor; it comes down in
    // ProtStructTreeViewEndEditItem or when the editor closes.
    m_model->setRenaming(true);
    ProtStructTreeView->edit(index);
}

bool TProtStructForm::DeleteSelectedNode(bool silent)
{
    return m_tree->DeleteSelectedNode(silent);
}

void TProtStructForm::SetPageBreaks(int v)
{
    m_tree->SetPageBreaks(v);
}

void TProtStructForm::SetPrintInToc(int v)
{
    m_tree->SetPrintInToc(v);
}

void TProtStructForm::SetPrintTitle(int v)
{
    m_tree->SetPrintTitle(v);
}

void TProtStructForm::PasteNodes(const QStringList& parts)
{
    // Painting is held back until the whole paste is in, so the view does not redraw for each
    // node.
    ProtStructTreeView->setUpdatesEnabled(false);
    m_tree->PasteNodes(parts);
    ProtStructTreeView->setUpdatesEnabled(true);
}

void TProtStructForm::SortNodes()
{
    m_tree->SortNodes();
}

void TProtStructForm::MoveNodeUp()
{
    m_tree->MoveNodeUp();
}

void TProtStructForm::MoveNodeDown()
{
    m_tree->MoveNodeDown();
}

void TProtStructForm::WriteSortOrder()
{
    m_tree->WriteSortOrder();
}

void TProtStructForm::SetNodeImage(StructItem* item)
{
    m_tree->SetNodeImageAndCheck(item);
}

void TProtStructForm::SetShowPageBreaks(bool show)
{
    m_model->setShowChecks(show);
    SyncSelection(m_tree->Selected());
}

void TProtStructForm::ExpandTree()
{
    ProtStructTreeView->expandAll();
}

void TProtStructForm::CollapseTree()
{
    ProtStructTreeView->collapseAll();
}

// --- handlers ---

void TProtStructForm::ProtStructTreeViewAfterSelectionChange()
{
    m_tree->AfterSelectionChange();
}

void TProtStructForm::ProtStructTreeViewItemChecked(StructItem* item)
{
    if (!item || !item->Node)
        return;
    // The storing methods work on the selected node, so the item whose box was clicked has to be
    // selected first.
    if (item != m_tree->Selected())
        m_tree->Select(item);
    // The box moves clear, grayed, checked; the editor's action stores the choice.
    const int v = PageBreaksAfterClick(item->Check);
    // The values are those of the editor's page-break actions: 1 for a break, 2 for none, others
    // for no choice. The form stores the value itself only if the editor has no such action, and
    // then has to open the protocol for editing, which the action does on its own.
    const char* action
        = v == 1 ? "NewPagePrintYesAction" : (v == 2 ? "NewPagePrintNoAction" : "NewPagePrintNoneAction");
    if (!RunEditorAction(action) && ProtData->BeginProtocolEdit())
        SetPageBreaks(v);
}

void TProtStructForm::ProtStructTreeViewEndEditItem(StructItem* item, const QString& text)
{
    m_model->setRenaming(false);
    m_tree->EndRename(item, text);
}

bool TProtStructForm::ProtStructTreeViewDragOver(const QPoint& point) const
{
    return StructDropAllowed(m_tree->Selected(), m_model->itemOf(ProtStructTreeView->indexAt(point)));
}

// The rule is asked again for the point of the drop itself. dragged is used after Drop, so Drop
// has to move the item and must not put a new one in its place. Its new parent is opened so that
// the moved node can be seen.
void TProtStructForm::ProtStructTreeViewDragDrop(const QPoint& point)
{
    StructItem* target = m_model->itemOf(ProtStructTreeView->indexAt(point));
    StructItem* dragged = m_tree->Selected();
    if (!StructDropAllowed(dragged, target))
        return;
    m_tree->Drop(dragged, target);
    ProtStructTreeView->expand(m_model->indexOf(dragged->Parent()));
    SyncSelection(m_tree->Selected());
}

void TProtStructForm::ProtStructTreeViewDblClick()
{
    FocusResultGrid();
}

} // namespace vorlix
