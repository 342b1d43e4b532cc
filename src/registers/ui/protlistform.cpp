/*
 * Shows the protocol list as a page: a grid over the database's list query, with a tool bar,
 * search and filter panels, a totals line and a damage notice. Its state sits in the checkable
 * actions, in Settings and in the query's cursor; the search, archive and sort handlers change one
 * of these and then call RefreshKeepSelection, which refreshes the query and brings selection,
 * sort arrow, totals and action states back in line. The constructor makes actions before widgets,
 * and work that needs the finished window waits for the first show. The editor, the context menu
 * and the remembered id all read the record under the cursor, so the grid's current row and the
 * query's position have to stay equal.
 */
#include "registers/ui/protlistform.h"

#include "base/appservices.h"
#include "base/constants.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "base/ui/sortarrow.h"
#include "database/database.h"
#include "database/protlistfilter.h"
#include "registers/protlistperiods.h"
#include "registers/ui/protlistmodel.h"
#include "shell/messages.h"
#include "shell/selerecords.h"
#include "shell/settings.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorlix
{

namespace
{
    // Shares the grid's width left by the other columns among some, as
    // stretched columns do, but none narrower than its title: on a narrow
    // window the grid scrolls instead.
    class FillingColumns : public QObject
    {
    public:
        // The grid is the parent and owns this object, so the caller may drop the pointer. The
        // columns must already exist in the header, because resize modes are set by section index;
        // the model therefore has to be set first.
        FillingColumns(QTableView* grid, const QList<int>& columns)
            : QObject(grid)
            , m_grid(grid)
            , m_viewport(grid->viewport())
            , m_columns(columns)
        {
            m_viewport->installEventFilter(this);
            // Fixed stops the user from dragging these columns; Fit can still size them, since
            // resizeSection works on fixed sections.
            for (int c : columns)
                grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The kept pointer: the grid may be half destroyed when its viewport's last events come.
            if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
                Fit();
            // False lets the viewport go on to handle the event itself; this object only watches.
            return false;
        }

    private:
        // Works in two passes: the first takes the visible other columns off the viewport's width,
        // the second deals out what is left from left to right. With a viewport of 1000, other
        // columns of 400 and two filling ones, each gets 300; if the first title needs 350, the
        // second is left with 250.
        void Fit()
        {
            QHeaderView* header = m_grid->horizontalHeader();
            int rest = m_grid->viewport()->width();
            QList<int> shown;
            for (int c = 0; c < header->count(); ++c) {
                // A hidden column takes no room, so it neither reduces the rest nor receives a
                // share.
                if (header->isSectionHidden(c))
                    continue;
                if (m_columns.contains(c))
                    shown << c;
                else
                    rest -= header->sectionSize(c);
            }
            for (int i = 0; i < shown.size(); ++i) {
                // Dividing by the columns still waiting passes the rounding remainder on: 601 over
                // two gives 300, then 301. A column widened to its title takes the excess from
                // those after it, not from those already sized.
                const int share = rest / int(shown.size() - i);
                // The rest can fall to zero or below on a narrow window; the share is then useless
                // and the title's width decides.
                const int width = std::max(share, header->sectionSizeHint(shown[i]));
                header->resizeSection(shown[i], width);
                rest -= width;
            }
        }

        QTableView* m_grid;
        QWidget* m_viewport;
        QList<int> m_columns;
    };
} // namespace

// Points to the form constructed last. A QPointer turns null by itself when its object is
// destroyed, so the destructor need not reset it.
QPointer<TProtListForm> ProtListForm;

namespace
{

    constexpr int NoticeMs = 4000;

} // namespace

TProtListForm::TProtListForm(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : QWidget(parent)
    , Settings(settings)
    , m_database(&database)
    , m_app(app)
{
    setObjectName(QStringLiteral("ProtListForm"));
    // FormShow asks this callable for the date, so the year captions follow whatever function is
    // assigned here.
    Today = [] { return QDate::currentDate(); };
    LastId = database.CurrentProtocolId;
    // The action builders come first: BuildPage puts the actions on the tool bar, connects to them
    // and changes their icons, so the pointers must be set by then.
    BuildActions();
    BuildProtocolActions();
    BuildExchangeActions();
    BuildPage();
    BuildFilterPanel();

    // A closed list is opened by the first rebuild, already in its order and
    // with its conditions, rather than loaded twice.
    SqlDataSet& list = *database.protlist_sql;
    // An open list is only moved to the remembered protocol. For a closed one RefreshKeepSelection
    // does that after opening it; without a connection the flag stays false and the first refresh
    // does not ask for opening.
    if (!list.Active())
        m_openOnShow = database.Connected();
    else if (LastId >= 0)
        list.Locate(QStringLiteral("id"), LastId);
    ProtListForm = this;
}

TProtListForm::~TProtListForm()
{
    // closeEvent sets m_closed after saving, so this saves only for a form destroyed without
    // having been closed.
    if (!m_closed && m_database)
        RememberLastId();
}

// Makes the form the parent of the action, which both owns it and lets CategoryActions find it
// among the direct children by its category property. An empty hint leaves the status tip empty,
// while the tool tip falls back to the caption without its ampersand: "&Filtruj" would show as
// "Filtruj".
QAction* TProtListForm::NewAction(const char* name, const QString& category, const QString& caption,
    const QString& hint, const std::function<void()>& handler)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setProperty("category", category);
    action->setToolTip(hint.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : hint);
    action->setStatusTip(hint);
    // Connecting an empty std::function would throw std::bad_function_call when the action is
    // triggered, so an action without a handler is left unconnected.
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void TProtListForm::BuildActions()
{
    const TImagesForm& images = TImagesForm::Instance();
    ProtEditAction = NewAction("ProtEditAction", ProtListCategory, tr("&Edytuj protokół"),
        tr("Edytuj protokół"), [this] { ProtEditActionExecute(); });
    ProtEditAction->setIcon(TImagesForm::At(images.ProtImageList, 0));
    ProtArchAct = NewAction("ProtArchAct", ProtListCategory, tr("&Archiwum"),
        tr("Pokaż również protokoły przeniesione do archiwum"), [this] { ProtArchActExecute(); });
    ProtArchAct->setCheckable(true);
    ProtArchAct->setIcon(TImagesForm::At(images.DeletedImageList, 1));
    // Reopening is tried only on an open list over a live connection. The ordinary refresh is
    // called either way, so totals and action states are brought up to date even when the
    // reopening was skipped.
    ProtRefreshAct = NewAction("ProtRefreshAct", ProtListCategory, tr("&Odwież"), tr("Odswież"), [this] {
        if (m_database && m_database->Connected() && m_database->protlist_sql->Active())
            m_database->ReopenAndLocate(*m_database->protlist_sql, QStringLiteral("id"));
        RefreshKeepSelection();
    });
    ProtFilterAct = NewAction("ProtFilterAct", ProtListCategory, tr("&Filtruj"),
        tr("Filtruj listę protokołów"), [this] { ProtFilterActExecute(); });
    ProtFilterAct->setCheckable(true);
    ProtFilterAct->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F));
    // This context makes the shortcut work only while the focus is on the page or a child of it.
    // It also needs the action to be added to the form itself, which the addAction loop at the end
    // of this method does.
    ProtFilterAct->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ProtSearchAct = NewAction("ProtSearchAct", ProtListCategory, tr("&Szukaj"), tr("Szukaj i filtruj"),
        [this] { ProtSearchActExecute(); });
    ProtSearchAct->setCheckable(true);
    // Runs the same toggle as ProtSearchAct. It can only close when clicked on its button, because
    // that button sits inside the search panel and is reachable only while the panel is shown.
    ProtSearchOffAct = NewAction("ProtSearchOffAct", ProtListPageCategory, tr("Zamknij"),
        tr("Zamknij panel wyszukiwania"), [this] { ProtSearchActExecute(); });
    SetProtFilterObjectAct = NewAction("SetProtFilterObjectAct", ProtListPageCategory,
        tr("Protokoły dla obiektu"), {}, [this] { SetProtFilterObjectActExecute(); });
    SetProtFilterCustomerAct = NewAction("SetProtFilterCustomerAct", ProtListPageCategory,
        tr("Protokoły dla zleceniodawcy"), {}, [this] { SetProtFilterCustomerActExecute(); });
    FilterCloseAct = NewAction(
        "FilterCloseAct", ProtListPageCategory, tr("Wyłącz filtry"), {}, [this] { FilterCloseActExecute(); });
    // The two check groups (search/filter; archive) are kept by the handlers, which
    // also let an action switch itself off.
    for (QAction* action : { ProtEditAction, ProtArchAct, ProtRefreshAct, ProtFilterAct, ProtSearchAct })
        addAction(action);
}

void TProtListForm::BuildPage()
{
    QPushButton* header
        = MakePageHeader(this, tr("Protokoły  - kartoteka protokołów zawiera protokoły z badań"), 0);
    ProtGrid = new QTableView(this);
    ProtGrid->setObjectName(QStringLiteral("ProtGrid"));

    // Tool bar: record navigation, then the page's actions.
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ProtListDBNavigator"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddRecordMoves(toolBar, ProtGrid, true);
    QAction* navDelete = toolBar->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QString());
    navDelete->setObjectName(QStringLiteral("NavDelete"));
    navDelete->setToolTip(tr("Usuń rekord"));
    // The navigator buttons forward to the real actions instead of being them, so they can have
    // their own object names and tool tips and show no text. Both targets must exist before this
    // point.
    connect(navDelete, &QAction::triggered, ProtDeleteAct, &QAction::trigger);
    ProtRefreshAct->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    QAction* navRefresh = toolBar->addAction(ProtRefreshAct->icon(), QString());
    navRefresh->setObjectName(QStringLiteral("NavRefresh"));
    navRefresh->setToolTip(tr("Odśwież dane"));
    connect(navRefresh, &QAction::triggered, ProtRefreshAct, &QAction::trigger);
    // The action bar, in its order; some entries show their icon only.
    toolBar->addSeparator();
    for (QAction* action :
        { AddProtAction, ProtEditAction, ProtPrintPrevFastAction, ProtPrintAllAct, ProtCopyAct })
        toolBar->addAction(action);
    toolBar->addSeparator();
    for (QAction* action : { ProtSearchAct, ProtFilterAct, ProtArchAct, ProtCalcMeasAct })
        toolBar->addAction(action);
    toolBar->addSeparator();
    // The buttons exist only once the actions are on the tool bar, so this has to follow the
    // addAction calls. The cast skips an action whose widget is not a QToolButton.
    for (QAction* iconOnly : { ProtCopyAct, ProtArchAct, ProtCalcMeasAct })
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(iconOnly)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Splits the button in two: its main part triggers the action, its arrow opens the action's
    // menu.
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(AddProtAction)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    ProtListActionToolBar = toolBar;

    // Search panel.
    ProtSearchPanel = new QWidget(this);
    ProtSearchPanel->setObjectName(QStringLiteral("ProtSearchPanel"));
    ProtSearchEdit = new QLineEdit(ProtSearchPanel);
    ProtSearchEdit->setObjectName(QStringLiteral("ProtSearchEdit"));
    // The filter sees the keys before the edit does, which lets ProtSearchEditKeyDown take Enter,
    // Down, Escape and Ctrl+F.
    ProtSearchEdit->installEventFilter(this);
    auto* close = new QToolButton(ProtSearchPanel);
    close->setObjectName(QStringLiteral("ProtSearchCloseButton"));
    close->setDefaultAction(ProtSearchOffAct);
    close->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* searchLayout = new QHBoxLayout(ProtSearchPanel);
    searchLayout->setContentsMargins(6, 2, 6, 2);
    searchLayout->addWidget(new QLabel(tr("Szukaj:"), ProtSearchPanel));
    searchLayout->addWidget(ProtSearchEdit, 1);
    searchLayout->addWidget(close);
    ProtSearchPanel->hide();
    // Every change of the text refreshes the list, also one made by code. ProtSearchActExecute
    // therefore blocks the edit's signals while it puts the saved text back.
    connect(ProtSearchEdit, &QLineEdit::textChanged, this, [this] { RefreshKeepSelection(); });

    ProtFilterPanel = new QWidget(this);
    ProtFilterPanel->setObjectName(QStringLiteral("ProtFilterPanel"));
    ProtFilterPanel->hide();

    // The grid.
    Model = new TProtListModel(m_database->protlist_sql, this);
    // setModel gives the grid a new selection model and the header its sections, so the
    // connections to selectionModel() and the settings per column must come after it.
    ProtGrid->setModel(Model);
    ProtGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProtGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ProtGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProtGrid->setAlternatingRowColors(true);
    ProtGrid->setWordWrap(false);
    ProtGrid->setTextElideMode(Qt::ElideRight);
    ProtGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    ProtGrid->setAcceptDrops(true);
    ProtGrid->installEventFilter(this);
    ProtGrid->verticalHeader()->hide();
    ProtGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* titles = ProtGrid->horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setSortIndicatorShown(false);
    PointSortArrowsAsValuesRun(titles);
    titles->setHighlightSections(false);
    QList<int> filling;
    for (int c = 0; c < TProtListModel::Columns().size(); ++c) {
        const ProtListColumn& column = TProtListModel::Columns()[c];
        titles->resizeSection(c, column.width);
        // A fixed column keeps its given width whatever that is. Of the others, those 280 or wider
        // share the spare room, so 280 fills and 279 does not; the narrower ones start at their
        // width and can be dragged.
        if (column.fixed)
            titles->setSectionResizeMode(c, QHeaderView::Fixed);
        else if (column.width >= 280)
            filling << c;
    }
    // The wide columns fill the width, each never narrower than its title.
    new FillingColumns(ProtGrid, filling);
    // A title click sorts; it does not select the column.
    disconnect(titles, &QHeaderView::sectionPressed, ProtGrid, nullptr);
    // QTableView connects sectionPressed and sectionEntered to its column selection. The second
    // serves a press dragged across titles, so both have to be cut.
    disconnect(titles, &QHeaderView::sectionEntered, ProtGrid, nullptr);
    connect(titles, &QHeaderView::sectionClicked, this, &TProtListForm::ProtGridTitleClick);
    connect(ProtGrid, &QAbstractItemView::doubleClicked, this, [this] { ProtEditAction->trigger(); });
    connect(ProtGrid, &QWidget::customContextMenuRequested, this, &TProtListForm::PopupMenuPopup);
    // The list query's cursor follows the grid's current row.
    connect(ProtGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            // Rows count from 0 and records from 1: row 4 is record 5. The comparison saves a
            // cursor move when the query already stands there, as when RefreshKeepSelection sets
            // the current row from RecNo.
            if (m_database && current.isValid() && m_database->protlist_sql->RecNo() != current.row() + 1)
                m_database->protlist_sql->SetRecNo(current.row() + 1);
        });
    // RefreshKeepSelection updates the totals as well; this connection covers model resets that
    // come about without it.
    connect(Model, &QAbstractItemModel::modelReset, this, [this] { UpdateTotals(); });

    TotalsLabel = new QLabel(this);
    TotalsLabel->setObjectName(QStringLiteral("TotalsLabel"));
    TotalsLabel->setFrameShape(QFrame::StyledPanel);
    TotalsLabel->setContentsMargins(4, 2, 4, 2);
    QFont bold = TotalsLabel->font();
    bold.setBold(true);
    TotalsLabel->setFont(bold);

    // Says for as long as it lasts that the list shows only what a damaged file let be read.
    DamageLabel = new QLabel(this);
    DamageLabel->setObjectName(QStringLiteral("DamageLabel"));
    DamageLabel->setWordWrap(true);
    DamageLabel->setContentsMargins(8, 4, 8, 4);
    // A label normally lets its parent show through; without this the palette's Window colour
    // would not be painted.
    DamageLabel->setAutoFillBackground(true);
    QPalette warning = DamageLabel->palette();
    warning.setColor(QPalette::Window, QColor(0xff, 0xf0, 0xc0));
    // Background and text colour are both set, so the contrast does not depend on the
    // application's palette.
    warning.setColor(QPalette::WindowText, QColor(0x60, 0x20, 0x00));
    DamageLabel->setPalette(warning);
    DamageLabel->hide();

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(toolBar);
    layout->addWidget(ProtFilterPanel);
    layout->addWidget(ProtSearchPanel);
    layout->addWidget(DamageLabel);
    // Only the grid has a stretch factor, so it gives up height when a panel or the damage notice
    // appears and takes it back when that is hidden.
    layout->addWidget(ProtGrid, 1);
    layout->addWidget(TotalsLabel);
}

void TProtListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the page is shown again, but the setup in FormShow belongs
    // to the first one.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TProtListForm::FormShow()
{
    // One date serves all the captions, so they agree even if midnight passes while they are being
    // set.
    const QDate today = Today();
    FilterActiveYearAct->setText(ProtListPeriods::YearEntryCaption(0, today));
    // The array starts at 0 while the entries count from 1: n = 1 fills FilterYearActs[0] and n =
    // 5 fills FilterYearActs[4].
    for (int n = 1; n <= 5; ++n)
        FilterYearActs[n - 1]->setText(ProtListPeriods::YearEntryCaption(n, today));
    FillMainMenu();
    BuildFilterMenus();
    BuildNewProtocolMenu();
    ApplyLinesPerRow();
    if (Settings.FilterIsActive) {
        ProtFilterAct->setChecked(false);
        ProtFilterActExecute();
    } else {
        // On the first show this is also the refresh that opens a list the constructor found
        // closed, since m_openOnShow is still set.
        RefreshKeepSelection();
    }
    FocusGrid();
    ProtGrid->setColumnHidden(
        TProtListModel::ColumnIndex(QStringLiteral("user_lastname")), Settings.LoginMode == 1);
}

void TProtListForm::ApplyLinesPerRow()
{
    // Settings from 1 to 10 are taken as they are, larger ones are cut to 10, and zero or a
    // negative number gives 2. So 25 becomes 10 and 0 becomes 2.
    const int lines = Settings.GridListLinesCount > 0 ? qMin(Settings.GridListLinesCount, 10) : 2;
    // RememberLastId reads this property back when the settings are saved, so the two must use the
    // same name.
    ProtGrid->setProperty("linesPerRow", lines);
    // Two lines give the row its height; the texts keep to one line.
    ProtGrid->verticalHeader()->setDefaultSectionSize(lines * ProtGrid->fontMetrics().lineSpacing() + 6);
}

// The common path after a change of search, sort or archive state. It reads whether search and
// filter are on from the actions' check states, so a handler must set those before calling it. It
// does nothing once the database is gone.
void TProtListForm::RefreshKeepSelection()
{
    if (!m_database)
        return;
    QString searchText;
    if (ProtSearchAct->isChecked()) {
        searchText = ProtSearchEdit->text();
        // Saved only while the search is on, so closing the panel keeps the last text and
        // ProtSearchActExecute can offer it again.
        Settings.ListSearchText = searchText;
    }
    {
        // The selection has to be noted by id before the query is refreshed, because afterwards a
        // row number may belong to another record. Reselect can then find the same records in
        // their new places.
        TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
        m_database->RefreshProtocolList(
            searchText, ProtSearchAct->isChecked(), ProtFilterAct->isChecked(), m_openOnShow);
        keep.ClearSelection(false);
        keep.Reselect();
    }
    SqlDataSet& list = *m_database->protlist_sql;
    if (m_openOnShow) {
        // Cleared before the result is looked at, so the block runs once even if the list failed
        // to open.
        m_openOnShow = false;
        if (list.Active() && LastId >= 0)
            list.Locate(QStringLiteral("id"), LastId); // no row found: the position stays
        else if (!list.Active() && m_database->ProtocolListDamage().isEmpty()) {
            // Not shown: the date filter is the usual culprit of a list that will not open
            // (a damaged file is not, and was told).
            Settings.FilterDate.clear();
            // This changes only the stored settings; no second attempt to open the list is made
            // here.
            Settings.FilterDateText = LoadStr(20840);
            Settings.FilterIsActive = false;
        }
    }
    // Brings the grid's current row to where the query's cursor stands, record 1 being row 0.
    // NoUpdate moves the current row without touching the selection just restored. A closed or
    // empty list has no row to go to.
    if (list.Active() && !list.IsEmpty())
        ProtGrid->selectionModel()->setCurrentIndex(
            Model->index(list.RecNo() - 1, 0), QItemSelectionModel::NoUpdate);
    // These four come last because they read what the refresh has settled: the saved order, the
    // record count, the damage text, and whether the list is open and has rows.
    UpdateSortMarkers();
    UpdateTotals();
    FilterActUpdate();
    UpdateEnabled();
}

// Derives the arrow from the saved sort text instead of from the last click, so it is also right
// for an order restored from the settings. The outcome is kept in m_sortColumn and
// m_sortAscending, which ProtGridTitleClick reads to choose the next direction.
void TProtListForm::UpdateSortMarkers()
{
    QHeaderView* titles = ProtGrid->horizontalHeader();
    titles->setSortIndicatorShown(false);
    titles->setSortIndicator(-1, Qt::AscendingOrder);
    // Stays at -1 when no column matches the saved order, so the next title click counts as a
    // first click on its column.
    m_sortColumn = -1;
    for (int c = 0; c < Model->columnCount(); ++c) {
        const auto marker
            = ProtListPeriods::MarkerOf(TProtListModel::FieldOf(c), Settings.ProtListSortFilter);
        if (marker == ProtListPeriods::Marker::None)
            continue;
        m_sortColumn = c;
        m_sortAscending = marker == ProtListPeriods::Marker::Ascending;
        titles->setSortIndicator(c, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
        titles->setSortIndicatorShown(true);
        // The first matching column wins, as the header has a single sort indicator.
        break;
    }
}

void TProtListForm::ProtGridTitleClick(int column)
{
    if (!m_database || !m_database->protlist_sql->Active())
        return;
    // The marker turns none -> ascending -> descending -> ascending ...
    const bool wasAscending = m_sortColumn == column && m_sortAscending;
    // An arrow on another column counts as none here. With column 3 ascending, a click on 3 passes
    // true and asks for descending, while a click on 5 passes false and asks for ascending.
    const QString text = ProtListFilter::SortText(TProtListModel::FieldOf(column), wasAscending);
    if (text.isEmpty())
        return;
    // The sort members are not changed here; the refresh sets them through UpdateSortMarkers from
    // this text. An empty text has already returned, leaving the previous order in place.
    Settings.ProtListSortFilter = text;
    RefreshKeepSelection();
}

void TProtListForm::UpdateTotals()
{
    // A server that does not answer leaves the rows shown, and their count.
    if (!m_database || (!m_database->Connected() && !m_database->ServerConnectionLost())) {
        TotalsLabel->clear();
        return;
    }
    const SqlDataSet& list = *m_database->protlist_sql;
    // A closed list counts as 0, and 25 records read " 25 prot.".
    const int count = list.Active() ? list.RecordCount() : 0;
    TotalsLabel->setText(QStringLiteral(" ") + QString::number(count) + tr(" prot."));
    // Shown in full, its paragraphs closer together.
    const QString damage
        = QString(m_database->ProtocolListDamage()).replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    // An empty text hides the label, so the notice goes away at the first update after the damage
    // text has become empty.
    DamageLabel->setText(damage);
    DamageLabel->setVisible(!damage.isEmpty());
}

// Sorts the actions by two conditions: open means the list could be read, rows means there is also
// a record to work on. A missing database makes both false and so disables everything handled
// here.
void TProtListForm::UpdateEnabled()
{
    const bool open = m_database && m_database->protlist_sql->Active();
    const bool rows = open && !m_database->protlist_sql->IsEmpty();
    // These need no rows: a search or filter that finds nothing must still be possible to switch
    // off.
    for (QAction* action : { ProtSearchAct, ProtFilterAct, ProtArchAct })
        action->setEnabled(open);
    ProtEditAction->setEnabled(rows);
    SetProtFilterCustomerAct->setEnabled(rows);
    SetProtFilterObjectAct->setEnabled(rows);
    AddProtAction->setEnabled(open);
    for (QAction* action : { ProtCopyAct, ProtDeleteAct, ProtSetNoPrintAct, ProtSetPrintAct, ProtSetArchAct,
             ProtSetNoArchAct, GridCopyAction, ProtStructFix })
        action->setEnabled(rows);
    ProtDuplicatesAct->setEnabled(open);
    // Entries whose work another part of the program does stay off until it is there.
    ProtCalcMeasAct->setEnabled(rows && ShowMeasCount);
    // The members joined with rows or open are tested at this moment; one that is set later shows
    // its effect when this method runs next.
    ProtPrintPrevFastAction->setEnabled(rows && PreviewWithBuilder);
    ProtPrintPrevAction->setEnabled(rows && PreviewWithTemplate);
    ProtPrintAllAct->setEnabled(rows && PrintWithBuilder);
    ProtPrintAllOldAct->setEnabled(rows && PrintWithTemplate);
    for (QAction* action : { ProtExportPdfAct, ProtExportXlsAct, ProtExportRtfAct })
        action->setEnabled(rows && ExportWithBuilder);
    ProtExportXMLAct->setEnabled(rows);
    // An import needs no existing record, so an open but empty list is enough, while the exports
    // need a row.
    ProtImportXMLAct->setEnabled(open);
    ImportFromVorlixAct->setEnabled(open && ImportFromOtherDatabase);
    AddProtFromAmprobeAct->setEnabled(open && ImportFromAmprobe);
    AddProtFromBenningAct->setEnabled(open && ImportFromBenning);
    AddProtFromMeggerAct->setEnabled(open && ImportFromMegger);
    ProtAddTarveloAct->setEnabled(open && ImportFromOutsideProgram);
}

void TProtListForm::FocusGrid()
{
    if (ProtGrid->isVisible() && ProtGrid->isEnabled())
        ProtGrid->setFocus();
}

int TProtListForm::CurrentId() const
{
    // A closed or empty list, a missing field and a NULL value all end as -1, so callers need only
    // test for a negative id.
    const QVariant id = CurrentValue("id");
    return id.isNull() ? -1 : id.toInt();
}

// Reads the record under the query's cursor, not the grid's selection; with several rows selected,
// it is the current one that counts. An invalid QVariant stands for no record or no such field,
// and isNull() is true for it as well as for a NULL value.
QVariant TProtListForm::CurrentValue(const char* field) const
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return {};
    const Field* f = m_database->protlist_sql->FindField(QLatin1String(field));
    return f ? f->Value() : QVariant();
}

// --- search ---

void TProtListForm::ProtSearchActExecute()
{
    // The panel decides the direction, not the action's check mark: Qt has already flipped the
    // mark when ProtSearchAct was triggered, but not when ProtSearchOffAct was. isHidden also
    // gives the right answer while the page itself is not visible, where isVisible would be false
    // for an open panel.
    if (!ProtSearchPanel->isHidden()) {
        ProtSearchPanel->hide();
        // Must come before the refresh, which would otherwise still search.
        ProtSearchAct->setChecked(false);
        RefreshKeepSelection();
        FocusGrid();
        return;
    }
    // Search and filter exclude each other, so opening the search switches the filter off in the
    // settings, the action and the panel. setChecked does not emit triggered, so the filter's own
    // handler does not run.
    Settings.FilterIsActive = false;
    ProtFilterAct->setChecked(false);
    ProtFilterPanel->hide();
    ProtSearchAct->setChecked(true);
    ProtSearchPanel->show();
    {
        // Without the blocker, textChanged would refresh the list once here and the call below
        // would do it again.
        const QSignalBlocker quiet(ProtSearchEdit);
        ProtSearchEdit->setText(Settings.ListSearchText);
    }
    RefreshKeepSelection();
    ProtSearchEdit->setFocus();
}

bool TProtListForm::ProtSearchEditKeyDown(QKeyEvent* event)
{
    // Masking drops the other modifier bits, above all the keypad one, so Enter on the numeric
    // keypad passes as a key without modifiers. True as the result keeps the key from the edit.
    const Qt::KeyboardModifiers held
        = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    const int key = event->key();
    if (((key == Qt::Key_Return || key == Qt::Key_Enter) && held == Qt::NoModifier) || key == Qt::Key_Down) {
        // On past the panel's close button.
        FocusGrid();
        return true;
    }
    if (key == Qt::Key_F && held == Qt::ControlModifier) {
        // The key comes from the edit inside the open panel, so this trigger closes it; Escape
        // works the same way.
        ProtSearchAct->trigger();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ProtSearchAct->trigger();
        // The handler behind the trigger has normally moved the focus already; this covers the
        // case where it has not.
        if (!ProtGrid->hasFocus())
            FocusGrid();
        return true;
    }
    return false;
}

// --- archive ---

void TProtListForm::ProtArchActExecute()
{
    // The setting leads: Qt has already toggled the checkable action, and setChecked then makes it
    // agree with the new value of the setting.
    Settings.ShowArchived = !Settings.ShowArchived;
    ProtArchAct->setChecked(Settings.ShowArchived);
    RefreshKeepSelection();
    FocusGrid();
}

// --- keys ---

bool TProtListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Both widgets share this filter, so the watched pointer chooses the handler, and the
    // handler's result says whether the widget still gets the key.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ProtGrid)
            return ProtGridKeyDown(key);
        if (watched == ProtSearchEdit)
            return ProtSearchEditKeyDown(key);
    }
    if (watched == ProtGrid && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        event->accept();
        return true;
    }
    if (watched == ProtGrid && event->type() == QEvent::Drop)
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TProtListForm::ProtGridKeyDown(QKeyEvent* event)
{
    // With no open list the keys are left to the table.
    if (!m_database || !m_database->protlist_sql->Active())
        return false;
    const Qt::KeyboardModifiers held
        = event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ProtEditAction->trigger();
        return true;
    }
    // The modifiers must match exactly, so Ctrl+Shift+F does not end here but reaches the filter
    // test further down.
    if (key == Qt::Key_F && held == Qt::ControlModifier) {
        ProtSearchAct->trigger();
        return true;
    }
    if (key == Qt::Key_F5 && held == Qt::NoModifier) {
        ProtCopyAct->trigger();
        return true;
    }
    if (key == Qt::Key_F8 && held == Qt::NoModifier) {
        ProtDeleteAct->trigger();
        return true;
    }
    if (key == Qt::Key_A && held == Qt::ControlModifier) {
        ProtGrid->selectAll();
        return true;
    }
    if (key == Qt::Key_F && held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ProtFilterAct->trigger();
        return true;
    }
    // A key that comes back as 0 counts as used up and is kept from the table. Any other goes on
    // to the table's own handling, such as moving with the arrow keys.
    m_app.GridSearchKeyDown(ProtGrid, key, event->modifiers(), ProtSearchAct, ProtSearchEdit);
    return key == 0;
}

// --- opening the editor ---

void TProtListForm::ProtEditActionExecute()
{
    // The checks run from list to id, lock and access right, and each one that fails returns
    // before the remembered id or the page is touched.
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    const int id = CurrentId();
    if (id < 0)
        return;
    TDataProt& database = *m_database;
    // A server that went away and came back: the protocol opens on a new connection, as a save does.
    if (database.ServerConnectionLost())
        database.ReconnectIfLost();
    // Without a Sessions object there are no locks to ask about and the check is skipped.
    if (database.Sessions && database.Sessions->CountLocks(QStringLiteral("prot"), id) > 0) {
        const auto holder = SelectValue(database.Connection(),
            QStringLiteral("SELECT session_id FROM login_lockings WHERE table_name = :T AND record_id = :R"),
            { { QStringLiteral("T"), QStringLiteral("prot") }, { QStringLiteral("R"), id } });
        // The holder can be empty, for instance when the lock was released between the count and
        // this query. The notice then has no text, and the editor is still not opened this time.
        m_app.ShowNotice(
            holder ? database.Sessions->LockOwnerMessage(holder->toInt()) : QString(), NoticeMs, ProtGrid);
        return;
    }
    const QVariant creator = CurrentValue("user_createdby_id");
    const QVariant status = CurrentValue("status_id");
    // A protocol without a creator counts as somebody else's. For logged-in user 7, a creator of 7
    // asks CheckAccess with 3, while 8 or NULL asks with 4; a missing status is passed as -1.
    const bool own = !creator.isNull() && creator.toInt() == Settings.LoggedUserId;
    if (!database.CheckAccess(own ? 3 : 4, Settings.LoggedUserId, status.isNull() ? -1 : status.toInt())) {
        m_app.ShowNotice(tr("Nie masz uprawnień do edycji tego protokołu"), NoticeMs, ProtGrid);
        return;
    }
    // Both ids are set before the page is opened, so code that runs during the opening and reads
    // CurrentProtocolId finds this protocol.
    LastId = id;
    database.CurrentProtocolId = id;
    m_app.OpenPage(0, id);
}

// --- context menu and main menu ---

void TProtListForm::PopupMenuPopup(const QPoint& at)
{
    if (!m_database || !m_database->protlist_sql->Active())
        return;
    // The menu is filled anew for each request, as its title and entries depend on the current
    // record and on the filter. clear() deletes only actions the menu owns; the shared ones belong
    // to the form and survive.
    PopupMenu->clear();
    QAction* title
        = PopupMenu->addAction(LoadStr(20980) + QLatin1Char(' ') + CurrentValue("number_calc").toString());
    // Disabled because it serves as a heading: it shows the current protocol's number and does
    // nothing.
    title->setEnabled(false);
    PopupMenu->addSeparator();
    PopupMenu->addActions({ ProtCopyAct, ProtPrintPrevAction, ProtPrintAllAct });
    PopupMenu->addSeparator();
    PopupMenu->addActions({ ProtSetPrintAct, ProtSetNoPrintAct });
    if (ProtFilterAct->isChecked()) {
        PopupMenu->addSeparator();
        PopupMenu->addAction(FilterCloseAct);
    }
    PopupMenu->addSeparator();
    PopupMenu->addActions({ ProtSetArchAct, ProtDeleteAct, ProtSetNoArchAct });
    PopupMenu->addSeparator();
    PopupMenu->addAction(SetProtFilterObjectAct);
    PopupMenu->addAction(SetProtFilterCustomerAct);

    // One entry per status; a database error leaves the submenu as far as it got.
    QMenu* status = PopupMenu->addMenu(LoadStr(20990));
    status->setObjectName(QStringLiteral("StatusMenu"));
    QSqlQuery q(m_database->Connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM p_status"))) {
        Prompt::current().error(DatabaseErrorText(q.lastError()));
    } else {
        // Looking the columns up by name once makes the order in which SELECT * returns them
        // irrelevant.
        const int idColumn = q.record().indexOf(QStringLiteral("id"));
        const int descriptionColumn = q.record().indexOf(QStringLiteral("description"));
        while (q.next()) {
            const int statusId = q.value(idColumn).toInt();
            QAction* entry = status->addAction(q.value(descriptionColumn).toString());
            entry->setProperty("tag", statusId);
            // The id is captured by value, because the entry is chosen after this loop and the
            // query are gone.
            connect(
                entry, &QAction::triggered, this, [this, statusId] { ProtSetStatusActExecute(statusId); });
        }
    }
    QMenu* operations = PopupMenu->addMenu(LoadStr(21000));
    operations->setObjectName(QStringLiteral("OperationsMenu"));
    operations->addActions({ GridCopyAction, ProtStructFix, ProtDuplicatesAct });
    // The position is given in viewport coordinates, so the viewport, not the grid, has to map it.
    // popup() returns at once, and the chosen entry runs later through its action.
    PopupMenu->popup(ProtGrid->viewport()->mapToGlobal(at));
}

QList<QAction*> TProtListForm::CategoryActions(const QString& category) const
{
    QList<QAction*> actions;
    // Looks at direct children only, where NewAction puts its actions, so actions owned by menus
    // or tool bars inside the page are not found. A category nobody uses gives an empty list.
    for (QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (action->property("category").toString() == category)
            actions << action;
    return actions;
}

void TProtListForm::FillMainMenu()
{
    // The menu bar belongs to the surrounding window, which is why this waits for the first show,
    // when the page has its place there. A window without such a bar is left alone.
    auto* bar = window()->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar"));
    if (!bar)
        return;
    for (QAction* entry : bar->actions()) {
        // An entry without the property reads as 0 and so matches neither tag.
        const int tag = entry->property("tag").toInt();
        if (tag == 2001 && entry->menu()) {
            entry->setText(LoadStringOrDefault(26010, ProtListCategory));
            // Clearing first keeps the entries from doubling when another form has filled the same
            // menu before.
            entry->menu()->clear();
            QMenu* menu = entry->menu();
            menu->addActions({ AddProtAction, ProtEditAction, ProtCopyAct });
            menu->addSeparator();
            menu->addActions(
                { ProtPrintPrevFastAction, ProtPrintAllAct, ProtPrintPrevAction, ProtPrintAllOldAct });
            menu->addSeparator();
            menu->addActions({ ProtDeleteAct, ProtCalcMeasAct, ProtArchAct, ProtRefreshAct, ProtFilterAct,
                ProtSearchAct });
            entry->setVisible(true);
        } else if (tag == 2002 && entry->menu()) {
            entry->setText(LoadStr(20950));
            QMenu* menu = entry->menu();
            menu->clear();
            menu->addActions({ ProtImportXMLAct, ImportFromVorlixAct, AddProtFromBenningAct,
                AddProtFromAmprobeAct, AddProtFromMeggerAct, ProtAddTarveloAct });
            menu->addSeparator();
            menu->addActions({ ProtExportPdfAct, ProtExportXlsAct, ProtExportRtfAct });
            menu->addSeparator();
            menu->addAction(ProtExportXMLAct);
            menu->addSeparator();
            menu->addAction(DBTransfersAct);
            entry->setVisible(true);
        }
    }
}

// --- closing ---

void TProtListForm::RememberLastId()
{
    if (m_database && m_database->protlist_sql->Active() && !m_database->protlist_sql->IsEmpty()) {
        const int id = CurrentId();
        // If the list is closed, empty or without a usable id, LastId keeps its earlier value and
        // that one is saved.
        if (id >= 0)
            LastId = id;
    }
    // ApplyLinesPerRow put the limited number there, so a setting of 25 is saved back as 10.
    Settings.GridListLinesCount = ProtGrid->property("linesPerRow").toInt();
    Settings.ProtListLastID = LastId;
    if (m_database)
        m_database->CurrentProtocolId = LastId;
}

void TProtListForm::closeEvent(QCloseEvent* event)
{
    // A page can receive more than one close event, and the values saved at the first should
    // stand. The flag also tells the destructor that nothing is left to save.
    if (!m_closed) {
        RememberLastId();
        m_closed = true;
    }
    QWidget::closeEvent(event);
}

} // namespace vorlix
