/*
 * Builds and runs the editor of one protocol: a tool box with header, results and notes pages over
 * the datasets held by ProtData. The constructor opens the protocol, then builds the widgets even
 * if that failed, leaving the form disabled. StructForm hands the chosen table to ShowResultTable,
 * which picks the grid or document and the condition panels for it. Typed text reaches the
 * datasets through TakeTyped, which must run before a save or a close check. A language change
 * replaces the widgets while ProtData stays, so unsaved changes survive it.
 */
#include "proteditform.h"

#include "base/ui/menutoolbutton.h"
#include "tabletools/ui/measadddlg.h"

#include "base/appservices.h"
#include "base/constants.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "base/ui/openedit.h"
#include "base/ui/viewplace.h"
#include "database/database.h"
#include "fieldbinder.h"
#include "measgridactions.h"
#include "protocol/pdata.h"
#include "protocol/rowops.h"
#include "protstructform.h"
#include "resultgrid.h"
#include "shell/messages.h"
#include "shell/sessions.h"
#include "shell/settings.h"
#include "shell/ui/pageparts.h"
#include "shell/utils.h"
#include "tabletools/ui/measadddlg.h"
#include "verdicts/resulttable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

TProtEditForm::TProtEditForm(QWidget* owner, int protId, TDataProt& dataProt, TSettings& settings)
    : QWidget(owner)
    , Settings(settings)
    , ProtId(protId)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("ProtEditForm"));
    // ProtData must exist before Build(), since BuildFrame hands its datasets to the field binder
    // and the grid model.
    ProtData = std::make_unique<TPData>(dataProt, settings);
    ProtData->ProtId = protId;
    ProtData->AskInsertMode = [this] { return TMeasAddDlg::Instance(window()).Ask(Settings); };
    m_opened = ProtData->OpenProtocol(true);
    // The widgets are built for a protocol that did not open too, because TearDown uses UniDBGrid
    // without a null check. Only StructForm is left out then.
    Build();
    if (!m_opened) {
        // Tell who holds the protocol instead of closing without a word.
        const int holder = ProtData->LockHolder();
        QString detail;
        // A holder above 0 gives the message about who has the lock, with its detail. With no such
        // message, the general text is used only if LastError() is empty; otherwise no warning
        // appears here.
        QString text = holder > 0 && dataProt.Sessions ? dataProt.Sessions->LockOwnerMessage(holder, &detail)
                                                       : QString();
        // A read that failed was told by the opening itself.
        if (text.isEmpty() && ProtData->LastError().isEmpty())
            text = LoadStr(91705);
        if (!text.isEmpty())
            Prompt::current().warning(text, detail);
        setEnabled(false);
        // The host goes back to the list once this construction has returned.
        QMetaObject::invokeMethod(
            this, [] { AppServices::current().OpenPage(0, -1); }, Qt::QueuedConnection);
    }
    AppServices::current().ResetAutosaveTimer();
}

void TProtEditForm::Build()
{
    // Remake compares this with the current language to see whether the widgets are out of date.
    m_builtLanguage = int(CurrentLanguage());
    BuildFrame();
    BuildActions();
    BuildStructActions();
    BuildRowActions();
    BuildGeneratorActions();
    InstallKeys();
    // StructForm stays null for a protocol that did not open, so its users test the pointer first.
    if (m_opened) {
        StructForm = new TProtStructForm(this, *ProtData, StructTreePanel);
        StructTreePanel->layout()->addWidget(StructForm);
        // The callback is set before the selection handler is run by hand below, so that the table
        // of the first node can already be shown through it.
        StructForm->ShowResultTable = [this](TResultTable* table) { ShowResultTable(table); };
        StructForm->ProtStructTreeViewAfterSelectionChange();
    }
}

TProtEditForm::~TProtEditForm()
{
    // Runs while ProtData is still alive, because the grid actions, the structure form and the
    // models all refer to its data. Freeing the data first would leave them with dangling
    // references.
    TearDown();
    ProtData.reset();
}

// Shared by the destructor and Remake. It cuts the form's links to its children and data but
// leaves most widgets in place for the caller to delete.
void TProtEditForm::TearDown()
{
    // The actions, menus and panes are deleted by QWidget's destructor, after
    // this form has stopped being a TProtEditForm; a signal they send then
    // (a check mark reset, a menu hidden, the clipboard) would reach a lambda
    // or slot of a half-destroyed form. Their connections to it end here.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // The clipboard belongs to the application and the dataset to ProtData, so neither is found
    // among the children and each is disconnected by itself.
    QApplication::clipboard()->disconnect(this);
    if (ProtData && ProtData->prot_client)
        ProtData->prot_client->disconnect(this);
    delete GridActions;
    GridActions = nullptr;
    // Cleared before the deletion so that nothing StructForm does while going away can call back
    // into this form.
    if (StructForm)
        StructForm->ShowResultTable = nullptr;
    // The grid's lines per row are kept for the next editor.
    const int line = UniDBGrid->fontMetrics().lineSpacing();
    // Reverses the row height formula of BuildFrame, rounding to the nearest line. With a line
    // spacing of 16, a height of 38 gives (38 - 6 + 8) / 16 = 2 lines, and 46 gives 3. qMax keeps
    // at least one line for very low rows. A change to the 6 pixels must be made in both places.
    Settings.GridLinesCount
        = qMax(1, (UniDBGrid->verticalHeader()->defaultSectionSize() - 6 + line / 2) / line);
    delete StructForm;
    StructForm = nullptr;
    UniDBGrid->setSourceModel(nullptr);
    // The views outlive the datasets by a moment while the children go.
    for (DataSetModel* model : findChildren<DataSetModel*>())
        model->setDataSet(nullptr);
}

void TProtEditForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Made anew once the event has gone round the children it is still being sent to.
    if (event->type() == QEvent::LanguageChange && !m_remakePending) {
        // Further language events that arrive before the queued call runs are covered by that one
        // call, which clears the flag again.
        m_remakePending = true;
        QMetaObject::invokeMethod(this, &TProtEditForm::Remake, Qt::QueuedConnection);
    }
}

void TProtEditForm::Remake()
{
    m_remakePending = false;
    // The language may have been switched back before the queued call came, and then the present
    // widgets still fit.
    if (m_builtLanguage == int(CurrentLanguage()))
        return;
    // What is being typed goes into the protocol first.
    TakeTyped();
    // Page, cell, focus and enabled state are read now, as the widgets that hold them are deleted
    // below.
    const int category = DetailsCategoryPanelGroup->currentIndex();
    const QModelIndex cell = UniDBGrid->currentIndex();
    const bool focused = isAncestorOf(QApplication::focusWidget());
    // Moved out before TearDown deletes GridActions, and handed to its successor after Build().
    std::unique_ptr<MeasRowOps> rowOps = GridActions->TakeRowOps();
    const bool enabled = isEnabled();

    TearDown();
    StructForm = nullptr;
    GridActions = nullptr;
    // Deleting one child changes children() and can delete others on the way, so the loop works on
    // a copy. A QPointer turns null when its object is gone, and deleting null does nothing. The
    // form's own layout is among the children and has to go too, as a widget that has a layout
    // refuses a second one.
    std::vector<QPointer<QObject>> parts;
    for (QObject* child : children())
        parts.emplace_back(child);
    for (const QPointer<QObject>& part : parts)
        delete part.data();
    Build();

    GridActions->AdoptRowOps(std::move(rowOps));
    setEnabled(enabled);
    DetailsCategoryPanelGroup->setCurrentIndex(category);
    // Only the row and column numbers of the old index are used, because its model no longer
    // exists. They are checked against the new model, which may have fewer rows or columns; a cell
    // at row 12 is dropped if there are 12 rows or fewer.
    if (cell.isValid() && cell.row() < UniDBGrid->model()->rowCount()
        && cell.column() < UniDBGrid->model()->columnCount())
        UniDBGrid->setCurrentIndex(UniDBGrid->model()->index(cell.row(), cell.column()));
    if (focused)
        CategoryPanelExpand(category);
    // A hidden editor leaves the protocol menu and the caption alone, as another page may be using
    // them.
    if (isVisible()) {
        InstallProtocolMenu();
        UpdateActions();
        UpdateCaption();
    }
}

QAction* TProtEditForm::NewAction(const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // Without a hint the caption serves as the tooltip.
    action->setToolTip(hint.isEmpty() ? caption : hint);
    // Adding the action to the form itself makes its shortcut work even when no toolbar or menu
    // shows it.
    addAction(action);
    return action;
}

void TProtEditForm::BuildFrame()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ProtEditSaveAction = NewAction("ProtEditSaveAction", tr("Zapisz"), tr("Zapisz protokół"));
    ProtEditSaveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ProtEditCloseAction = NewAction("ProtEditCloseAction", tr("Zamknij"), tr("Zamknij protokół"));
    ProtEditCloseAction->setShortcuts(
        { QKeySequence(QStringLiteral("Ctrl+F4")), QKeySequence(QStringLiteral("Ctrl+W")) });
    ProtViewHeaderAction = NewAction("ProtViewHeaderAction", tr("Nagłówek"), {});
    ProtViewHeaderAction->setShortcut(QKeySequence(QStringLiteral("Alt+1")));
    ProtViewMeasAction = NewAction("ProtViewMeasAction", tr("Wyniki"), {});
    ProtViewMeasAction->setShortcut(QKeySequence(QStringLiteral("Alt+2")));
    ProtViewNotesAction = NewAction("ProtViewNotesAction", tr("Wnioski"), {});
    ProtViewNotesAction->setShortcut(QKeySequence(QStringLiteral("Alt+3")));
    // These shortcuts answer only while the focus is in this form, so the same keys stay free for
    // other parts of the window.
    for (QAction* a : { ProtEditSaveAction, ProtEditCloseAction, ProtViewHeaderAction, ProtViewMeasAction,
             ProtViewNotesAction })
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ProtEditSaveAction, &QAction::triggered, this, &TProtEditForm::ProtEditSaveActionExecute);
    connect(ProtEditCloseAction, &QAction::triggered, this, &TProtEditForm::ProtEditCloseActionExecute);
    connect(ProtViewHeaderAction, &QAction::triggered, this, [this] { CategoryPanelExpand(0); });
    connect(ProtViewMeasAction, &QAction::triggered, this, [this] { CategoryPanelExpand(1); });
    connect(ProtViewNotesAction, &QAction::triggered, this, [this] { CategoryPanelExpand(2); });

    ActionToolBar1 = new QToolBar(this);
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ActionToolBar1->addAction(ProtEditCloseAction);
    ActionToolBar1->addAction(ProtEditSaveAction);
    layout->addWidget(ActionToolBar1);

    // Made before the pages. Its BeginEdit hook passes the request for an edit on to ProtData,
    // which may refuse it.
    m_binder = new FieldBinder(*ProtData->prot_client, this);
    m_binder->BeginEdit = [this] { return ProtData->BeginProtocolEdit(); };

    DetailsCategoryPanelGroup = new QToolBox(this);
    DetailsCategoryPanelGroup->setObjectName(QStringLiteral("DetailsCategoryPanelGroup"));
    layout->addWidget(DetailsCategoryPanelGroup, 1);

    HeaderCategoryPanel = BuildHeaderPane();
    HeaderCategoryPanel->setObjectName(QStringLiteral("HeaderCategoryPanel"));
    // The order of the addItem calls fixes the page numbers: 0 header, 1 results, 2 notes.
    // CategoryPanelExpand, the view actions and AddAttachment rely on these numbers.
    DetailsCategoryPanelGroup->addItem(HeaderCategoryPanel, tr("Na&główek protokołu"));

    MeasCategoryPanel = new QWidget;
    MeasCategoryPanel->setObjectName(QStringLiteral("MeasCategoryPanel"));
    auto* measLayout = new QHBoxLayout(MeasCategoryPanel);
    measLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, MeasCategoryPanel);
    splitter->setObjectName(QStringLiteral("ProtStructElSplitter"));
    measLayout->addWidget(splitter);
    StructTreePanel = new QWidget(splitter);
    StructTreePanel->setObjectName(QStringLiteral("StructTreePanel"));
    (new QVBoxLayout(StructTreePanel))->setContentsMargins(0, 0, 0, 0);
    auto* protStructMeasPanel = new QWidget(splitter);
    protStructMeasPanel->setObjectName(QStringLiteral("ProtStructMeasPanel"));
    auto* right = new QVBoxLayout(protStructMeasPanel);
    right->setContentsMargins(0, 0, 0, 0);

    MeasPanel = new QWidget(protStructMeasPanel);
    MeasPanel->setObjectName(QStringLiteral("MeasPanel"));
    auto* measPanelLayout = new QVBoxLayout(MeasPanel);
    measPanelLayout->setContentsMargins(0, 0, 0, 0);
    measPanelLayout->setSpacing(2);
    BuildConditionBar();
    measPanelLayout->addWidget(MeasCondPanel);
    auto* gridTitlePanel = new QWidget(MeasPanel);
    gridTitlePanel->setObjectName(QStringLiteral("GridTitlePanel"));
    auto* titleLayout = new QHBoxLayout(gridTitlePanel);
    titleLayout->setContentsMargins(4, 0, 4, 0);
    GridTitleLabel = new QLabel(tr("Tabelka wyników"), gridTitlePanel);
    GridTitleLabel->setObjectName(QStringLiteral("GridTitleLabel"));
    QFont bold = GridTitleLabel->font();
    bold.setBold(true);
    GridTitleLabel->setFont(bold);
    titleLayout->addWidget(GridTitleLabel, 1);
    ElideToWidth(GridTitleLabel); // a long table title gives way to the creator's button
    GridCreatorBtn = new TMenuToolButton(gridTitlePanel);
    GridCreatorBtn->setObjectName(QStringLiteral("GridCreatorBtn"));
    GridCreatorBtn->setText(tr("Dodawaj i przeliczaj wyniki"));
    titleLayout->addWidget(GridCreatorBtn);
    DynamicPopupMenu = new QMenu(this);
    DynamicPopupMenu->setObjectName(QStringLiteral("DynamicPopupMenu"));
    measPanelLayout->addWidget(gridTitlePanel);
    UniDBGrid = new TResultGrid(MeasPanel);
    UniDBGrid->setObjectName(QStringLiteral("UniDBGrid"));
    // Lines per row of the result grid, as the settings keep it; set before the
    // rows come, as a new height is given to every row there is.
    const int lines = Settings.GridLinesCount > 0 ? Settings.GridLinesCount : 2;
    // Text lines plus 6 pixels of padding: 2 lines at a spacing of 16 make 38 pixels. A stored
    // count of 0 or less falls back to 2 lines.
    const int rowHeight = lines * UniDBGrid->fontMetrics().lineSpacing() + 6;
    UniDBGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The fixed view is a table of its own with its own row heights, so it gets the same height to
    // keep its rows level with the main grid.
    if (QTableView* fixed = UniDBGrid->fixedView())
        fixed->verticalHeader()->setDefaultSectionSize(rowHeight);
    UniDBGrid->setWordWrap(lines > 1);
    m_rows = new DataSetModel(ProtData->m_values_client, this);
    UniDBGrid->setSourceModel(m_rows);
    // GridActions takes the grid in its constructor and supplies the toolbar placed above it, so
    // it is made after the grid and before the layout is filled.
    GridActions = new TMeasGridActions(this, UniDBGrid, *ProtData, Settings);
    measPanelLayout->addWidget(GridActions->GridToolBar);
    measPanelLayout->addWidget(UniDBGrid, 1);
    right->addWidget(MeasPanel, 1);

    MeasDocPanel = new QWidget(protStructMeasPanel);
    MeasDocPanel->setObjectName(QStringLiteral("MeasDocPanel"));
    auto* docLayout = new QVBoxLayout(MeasDocPanel);
    docLayout->setContentsMargins(0, 0, 0, 0);
    DocTitleLabel = new QLabel(MeasDocPanel);
    DocTitleLabel->setObjectName(QStringLiteral("DocTitleLabel"));
    docLayout->addWidget(DocTitleLabel);
    ElideToWidth(DocTitleLabel);
    StructDocEditor = new QTextEdit(MeasDocPanel);
    StructDocEditor->setObjectName(QStringLiteral("StructDocEditor"));
    docLayout->addWidget(StructDocEditor, 1);
    right->addWidget(MeasDocPanel, 1);
    // MeasPanel and MeasDocPanel share one place; ShowResultTable shows one of them or neither.
    MeasDocPanel->hide();
    splitter->setSizes({ 260, 740 });
    DetailsCategoryPanelGroup->addItem(MeasCategoryPanel, tr("Wyniki badań i po&miarów"));

    NotesCategoryPanel = BuildNotesPane();
    NotesCategoryPanel->setObjectName(QStringLiteral("NotesCategoryPanel"));
    DetailsCategoryPanelGroup->addItem(NotesCategoryPanel, tr("&Uwagi oraz orzeczenie"));
    DetailsCategoryPanelGroup->setCurrentIndex(0);
    // Connected last, because adding the first page already changes the current index. An earlier
    // connection would run CategoryPanelExpand and move the focus while the form is still being
    // built.
    connect(DetailsCategoryPanelGroup, &QToolBox::currentChanged, this, &TProtEditForm::CategoryPanelExpand);
}

void TProtEditForm::CategoryPanelExpand(int index)
{
    // Done before the page is turned, so that DecisionMemo can take the focus below.
    if (index == 2)
        EnsureNotesPane();
    // setCurrentIndex emits currentChanged, which calls this method again with the same index.
    // This test ends the recursion, as the inner call finds the page already current.
    if (DetailsCategoryPanelGroup->currentIndex() != index)
        DetailsCategoryPanelGroup->setCurrentIndex(index);
    if (index == 0 && NumberEdit)
        NumberEdit->setFocus();
    else if (index == 1 && StructForm)
        StructForm->ProtStructTreeView->setFocus();
    else if (index == 2 && DecisionMemo)
        DecisionMemo->setFocus();
}

// Starts from a bar with every listed panel hidden, then shows those that the kind of table needs,
// in the order in which they should stand. A null table leaves both the grid and the document
// hidden.
void TProtEditForm::ShowResultTable(TResultTable* table)
{
    MeasCondPanel->show();
    for (QWidget* panel : ConditionPanels())
        panel->hide();
    if (!table) {
        MeasPanel->hide();
        MeasDocPanel->hide();
        return;
    }
    const int kind = table->CreatedKind;
    // A text document leaves early: it needs neither grid nor generator button, and its condition
    // panels stay hidden.
    if (kind == StructNodeType::TextDocument) {
        SetElidedText(DocTitleLabel, LoadStrOfText(TextAfterDash(table->Title)));
        MeasPanel->hide();
        ShowDocument();
        MeasDocPanel->show();
        return;
    }
    MeasDocPanel->hide();
    ShowGeneratorActions(kind);
    table->SetupGrid(*UniDBGrid, Settings);
    // A shipped title stored with the table reads in the language in force, as it prints.
    SetElidedText(GridTitleLabel, LoadStrOfText(TextAfterDash(table->Title)));
    // Hidden first, so that a kind with no button of its own does not keep the one from the table
    // shown before.
    GridCreatorBtn->hide();
    auto creator = [this](int messageId) {
        GridCreatorBtn->setText(LoadStr(messageId));
        GridCreatorBtn->setMenu(DynamicPopupMenu);
        GridCreatorBtn->setPopupMode(QToolButton::InstantPopup);
        GridCreatorBtn->show();
    };
    const int netId = ProtData->prot_client->FieldByName(QStringLiteral("net_id")).AsInteger();
    // For kind 4 with net_id 5 the bar reads NetTypePanel, ProtUoPanel, ProtUlPanel, ProtWKPanel,
    // EarthPanel, ProtITNeutralPanel and AddCondPanel; with net_id 4 ProtITNeutralPanel is
    // missing, and with net_id 1 EarthPanel is missing as well. EarthPanel also depends on
    // ODGRUseCondition.
    switch (kind) {
    case 2:
    case 3:
    case 16:
        ShowConditionPanel(NetTypePanel);
        ShowConditionPanel(UProbPanel);
        creator(20040);
        break;
    case 4:
        ShowConditionPanel(NetTypePanel);
        ShowConditionPanel(ProtUoPanel);
        ShowConditionPanel(ProtUlPanel);
        ShowConditionPanel(ProtWKPanel);
        if (netId == 4 || netId == 5) {
            // EarthKrPanel is not in ConditionPanels, so the reset above does not touch it. Each
            // case that shows EarthPanel therefore has to show or hide it explicitly.
            EarthKrPanel->show();
            ShowConditionPanel(EarthPanel);
        }
        if (netId == 5)
            ShowConditionPanel(ProtITNeutralPanel);
        break;
    case 6:
    case 14:
        ShowConditionPanel(WeatherPanel);
        ShowConditionPanel(EarthKindPanel);
        EarthKrPanel->show();
        ShowConditionPanel(EarthPanel);
        break;
    case 7:
        ShowConditionPanel(TempPanel);
        ShowConditionPanel(UProbKablePanel);
        ShowConditionPanel(KableFELVPanel);
        // LKablePanel is left out only when kableFELV is 1.
        if (ProtData->prot_client->FieldByName(QStringLiteral("kableFELV")).AsInteger() != 1)
            ShowConditionPanel(LKablePanel);
        GridCreatorBtn->setText(tr("Kabel..."));
        // Takes away the menu that an earlier table may have set on the shared button.
        GridCreatorBtn->setMenu(nullptr);
        GridCreatorBtn->show();
        break;
    case 8:
        creator(20050);
        break;
    case 12:
        ShowConditionPanel(NetTypePanel);
        ShowConditionPanel(ProtUoPanel);
        if (netId == 4 || netId == 5) {
            EarthKrPanel->hide();
            ShowConditionPanel(EarthPanel);
        }
        break;
    case 15:
        creator(20060);
        break;
    case 20:
        ShowConditionPanel(NetTypePanel);
        ShowConditionPanel(UProbPanel);
        creator(20100);
        break;
    case 21:
        ShowConditionPanel(TempPanel);
        ShowConditionPanel(UProbPanel);
        break;
    case 22:
        creator(20070);
        break;
    case 25:
        creator(20080);
        break;
    case 26:
    case 36:
        ShowConditionPanel(TempPanel);
        ShowConditionPanel(UProbKablePanel);
        creator(20090);
        break;
    case 27:
        creator(20090);
        break;
    case 31:
        ShowConditionPanel(ProtUffPanel);
        break;
    // Other kinds get no generator button and, of the condition panels, just the one added below.
    default:
        break;
    }
    // Comes after the switch so that it stands last in the bar, whatever the kind.
    ShowConditionPanel(AddCondPanel);
    MeasPanel->show();
}

// The list that ShowResultTable hides before each table. A panel shown through ShowConditionPanel
// but absent here would stay visible when the next table is chosen.
QList<QWidget*> TProtEditForm::ConditionPanels() const
{
    return { NetTypePanel, UProbPanel, TempPanel, UProbKablePanel, ProtUoPanel, ProtWKPanel, EarthPanel,
        AddCondPanel, WeatherPanel, ProtITNeutralPanel, EarthKindPanel, ProtUlPanel, LKablePanel,
        KableFELVPanel, ProtUffPanel, MeasNotesPanel };
}

// Shows a panel at the end of the bar, after running the bindings that were put off until its
// first showing.
void TProtEditForm::ShowConditionPanel(QWidget* panel)
{
    for (auto bind = m_bindWhenShown.begin(); bind != m_bindWhenShown.end();) {
        if (bind->first != panel) {
            ++bind;
            continue;
        }
        // The binding is moved out and its entry erased before it runs, so it is made once and
        // later showings find nothing to do.
        const std::function<void()> make = std::move(bind->second);
        bind = m_bindWhenShown.erase(bind);
        make();
    }
    QLayout* row = MeasCondPanel->layout();
    // Placed after the panels shown so far: the bar's order is the order of placing.
    row->removeWidget(panel);
    row->addWidget(panel);
    // Finds the last panel in the bar that is not hidden, leaving out the one being placed, so
    // that the tab order can follow the visible order.
    QWidget* last = nullptr;
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget(); w && w != panel && !w->isHidden())
            last = w;
    panel->setVisible(true);
    // These three appear only if the settings ask for such conditions; they keep their place in
    // the layout even when hidden.
    if (panel == WeatherPanel || panel == EarthPanel || panel == EarthKindPanel)
        panel->setVisible(Settings.ODGRUseCondition);
    // isVisibleTo tells whether the panel would be seen if the bar were, so the tab order is also
    // set while the results page is closed.
    if (last && panel->isVisibleTo(MeasCondPanel))
        setTabOrder(last, panel);
}

QStringList TProtEditForm::ShownConditionPanels() const
{
    QStringList names;
    auto* row = MeasCondPanel->layout();
    // isHidden looks only at the panel's own state, so the names come out in bar order even when
    // the bar itself is off the screen.
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget(); w && !w->isHidden())
            names << w->objectName();
    return names;
}

bool TProtEditForm::HasUnsavedChanges()
{
    return ProtData && m_opened && ProtData->HasUnsavedChanges();
}

bool TProtEditForm::SaveProtocol()
{
    if (!m_opened)
        return false;
    NotesFromEditor();
    // A SaveHandler, when set, takes the place of ProtData's own save, and its result is what
    // callers get.
    const bool saved = SaveHandler ? SaveHandler() : ProtData->SaveProtocol();
    // The autosave timer starts over after a failed save too.
    AppServices::current().ResetAutosaveTimer();
    return saved;
}

void TProtEditForm::SetCustomerAndObject(int customerId, int objectId)
{
    if (m_opened)
        ProtData->SetCustomerAndObject(customerId, objectId, false);
}

void TProtEditForm::ReselectNode()
{
    // Runs the selection handler by hand, though the selection has not changed, so that the table
    // is laid out again from the current data.
    if (StructForm)
        StructForm->ProtStructTreeViewAfterSelectionChange();
}

// Notes and document are written back even if an open edit was not taken; the result speaks for
// the open edits alone.
bool TProtEditForm::TakeTyped()
{
    const bool taken = TakeOpenEdits(this);
    NotesFromEditor();
    DocumentFromEditor();
    return taken;
}

void TProtEditForm::ProtEditSaveActionExecute()
{
    // The save reads the rows anew and lays the grids out again; the user stays where he was.
    const ViewPlaces places(this);
    // The order matters: typed text is taken before the question about the owner, and a refusal at
    // any step ends the action before anything is saved.
    if (!m_opened || !TakeTyped() || !ProtData->ConfirmSaveWithoutOwner())
        return;
    // Written before the save so that the order of the rows is part of it.
    if (StructForm)
        StructForm->WriteSortOrder();
    SaveProtocol();
    ReselectNode();
    places.Restore();
}

void TProtEditForm::ProtEditCloseActionExecute()
{
    // Only asks the application for page 0; the form neither deletes itself nor asks about changes
    // here.
    AppServices::current().OpenPage(0, -1);
}

// Returns true when the editor may close. Open edits that cannot be taken and a cancelled question
// both keep it open.
bool TProtEditForm::FormCloseQuery()
{
    if (!m_opened)
        return true;
    if (!TakeTyped())
        return false;
    bool pending = false;
    // Goes through all datasets without stopping at the first change, since each open edit has to
    // be posted before its changes are counted.
    for (DataSet* ds : ProtData->DataSets()) {
        if (ds->Editing())
            ds->Post();
        pending = pending || ds->ChangeCount() > 0;
    }
    // The question is asked only if some dataset has counted changes and ProtData also reports
    // unsaved ones.
    if (!pending || !ProtData->HasUnsavedChanges())
        return true;
    switch (Prompt::current().yesNoCancel(LoadStr(20110))) {
    case Prompt::Yes:
        // A save that failed or was declined keeps the editor open with every change.
        if (!ProtData->ConfirmSaveWithoutOwner() || !SaveProtocol())
            return false;
        // Reached only after a successful save, so the lock is held for as long as the changes are
        // unsaved.
        ProtData->UnlockProtocol();
        return true;
    case Prompt::No:
        return true;
    default:
        return false;
    }
}

void TProtEditForm::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

} // namespace vorlix
