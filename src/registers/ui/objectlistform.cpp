/*
 * Shows the customers above and their objects below, on four tabs, one per object type. The two
 * datasets belong to the database object, and the page puts a model on each: the customers model
 * stays on its grid, while the single objects model moves to the grid of the open tab. Grid and
 * dataset cursor follow each other, so navigator buttons, dialogs and exports all work on the same
 * current row. Changing the tab reopens the objects dataset with another TYPE parameter. The
 * current ids are read from the database object at the start and written back at the end, so the
 * next page opens on the same rows.
 */
#include "registers/ui/objectlistform.h"

#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/damagedfile.h"
#include "database/database.h"
#include "registers/objectregister.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // One grid column: the dataset field, the untranslated title and the width in pixels. The
    // title is translated only when applyColumns uses it.
    struct Column {
        const char* field;
        const char* title;
        int width;
    };

    // Indexed by object type, like TabHeaders and GridNames, so the entries of all three must keep
    // the same order. The macro only marks the texts for translation; tr is applied when the tabs
    // are built.
    const char* const TabCaptions[4] = { QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Obiekty budowlane"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Urządzenia przenośne"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Transformatory"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Urządzenia i maszyny") };
    const char* const TabHeaders[4] = {
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm",
            "Obiekty - kartoteka obiektów zawiera szczegółowe informacje na temat badanych obiektów"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm",
            "Elektronarzędzia - kartoteka zawiera szczegółowe informacje na temat badanych elektronarzędzi"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm",
            "Transformatory - kartoteka transformatorów zawiera szczegółowe informacje na temat badanych "
            "urządzeń"),
        QT_TRANSLATE_NOOP("vorlix::TObjectListForm",
            "Urządzenia i maszyny - kartoteka zawiera szczegółowe informacje na temat badanych urządzeń"),
    };
    const char* const GridNames[4] = { "ObjectGrid", "ObjectPATGrid", "ObjectTrafoGrid", "ObjectDeviceGrid" };

    // The list depends on the type. Type 0 has six columns, with address and voltage in the
    // middle; the other types have five, with the serial number in that place. The description
    // column also changes its title with the type.
    std::vector<Column> objectColumns(int type)
    {
        const char* name = type == 0 ? QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Nazwa obiektu")
            : type == 1              ? QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Nazwa urządzenia")
            : type == 2 ? QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Oznaczenie lub nazwa transformatora")
                        : QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Oznaczenie lub nazwa urządzenia");
        std::vector<Column> columns {
            { "id_txt", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Identyfikator"), 100 },
            { "description", name, 260 }
        };
        if (type == 0) {
            columns.push_back(
                { "address", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Lokalizacja"), 220 });
            columns.push_back({ "voltage", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Napięcie"), 90 });
        } else {
            columns.push_back(
                { "serial_number", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Numer seryjny"), 140 });
        }
        columns.push_back({ "test_date", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Data badania"), 110 });
        columns.push_back(
            { "test_nextdate", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Następne badanie"), 120 });
        return columns;
    }

    // Post and street stand side by side, and so do phone, fax and email, because the constructor
    // gives each of these groups a common title.
    const std::vector<Column> CustomerColumns {
        { "id_txt", "ID", 80 },
        { "firm", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Nazwa firmy"), 240 },
        { "post", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Miejscowość"), 140 },
        { "street", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Ulica"), 180 },
        { "phone", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Telefon"), 110 },
        { "fax", "Fax", 100 },
        { "email", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "E-mail"), 160 },
    };

    // Shows only the columns given, titled and in their order.
    void applyColumns(DataSet& data, DataSetModel* model, QTableView* grid, const std::vector<Column>& columns)
    {
        // Nothing is set up for a closed dataset, so callers have to open it first.
        if (!data.Active() || !grid)
            return;
        // All fields are hidden first, so one that the list doesn't name stays out of the grid. A
        // listed name that the dataset lacks is skipped.
        for (int i = 0; i < data.FieldCount(); ++i)
            data.FieldAt(i).Visible = false;
        for (const Column& c : columns)
            if (Field* field = data.FindField(QString::fromLatin1(c.field))) {
                field->Visible = true;
                field->DisplayLabel = QCoreApplication::translate("vorlix::TObjectListForm", c.title);
            }
        // Comes after the fields are marked and titled, so that the reset it causes already finds
        // the right columns. Positions and widths follow it, since they need the model's new
        // columns.
        model->setDataSet(&data);
        QHeaderView* header = grid->horizontalHeader();
        for (int i = 0; i < int(columns.size()); ++i) {
            const int column = model->columnOf(QString::fromLatin1(columns[size_t(i)].field));
            if (column < 0)
                continue;
            // The model gives a logical column, but moveSection expects visual positions. If the
            // column for place 0 is now shown fourth, the call is moveSection(3, 0). Working from
            // left to right leaves the columns already placed where they are.
            header->moveSection(header->visualIndex(column), i);
            grid->setColumnWidth(column, columns[size_t(i)].width);
        }
        // The dataset's cursor wins over the row a fresh view would pick.
        if (const int row = data.RecNo() - 1; row >= 0 && grid->selectionModel())
            grid->selectionModel()->setCurrentIndex(
                model->index(row, qMax(0, header->logicalIndex(0))),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Common setup of the customers grid and the four object grids. Cells can't be edited in
    // place, because changes go through the dialogs. The custom menu policy is what makes the grid
    // send the request that PopupMenu answers.
    QTableView* makeGrid(QWidget* parent, const QString& name)
    {
        auto* grid = new QTableView(parent);
        grid->setObjectName(name);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // Fixed rows take the default section size, so the height set in FormShow applies to all
        // of them.
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid->horizontalHeader()->setStretchLastSection(true);
        return grid;
    }

} // namespace

// The order matters: actions before the panels whose buttons use them, panels before the models,
// and models before the first ShowTab, which puts the objects model on a grid.
TObjectListForm::TObjectListForm(TDataProt& database, TSettings& settings, QWidget* owner, int mode)
    : QWidget(owner)
    , PickerMode(mode)
    , m_database(database)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("ObjectListForm"));
    setWindowTitle(tr("Zleceniodawcy"));
    BuildActions();

    m_header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(4, 4, 4, 0);
    HeaderBtn = new QPushButton(m_header);
    HeaderBtn->setObjectName(QStringLiteral("HeaderBtn"));
    HeaderBtn->setFlat(true);
    HeaderBtn->setFocusPolicy(Qt::NoFocus);
    HeaderBtn->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 4px;"));
    HeaderBtn->setText(tr("Zleceniodawcy - kartoteka zleceniodawców zawiera szczegółowe informacje na tamt "
                          "właściceli badanych obiektów"));
    QFont bold = HeaderBtn->font();
    bold.setBold(true);
    HeaderBtn->setFont(bold);
    headerLayout->addWidget(HeaderBtn, 1);
    WrapToWidth(HeaderBtn);
    // A picker shows neither this heading nor the ones on the tabs.
    m_header->setVisible(PickerMode == 0);

    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setChildrenCollapsible(false);
    Splitter->addWidget(BuildCustomersPanel());
    Splitter->addWidget(BuildObjectsPanel());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(Splitter, 1);

    // Both models start without a dataset; applyColumns attaches it once the dataset is open.
    auto* custModel = new HeaderedDataSetModel(nullptr, this);
    // The firm's place and its contacts each under one title across their columns.
    for (const char* field : { "post", "street" })
        custModel->SetColumnHeader(QString::fromLatin1(field), {}, tr("Lokalizacja firmy"));
    for (const char* field : { "phone", "fax", "email" })
        custModel->SetColumnHeader(QString::fromLatin1(field), {}, tr("Kontakt"));
    m_custModel = custModel;
    m_objModel = new DataSetModel(nullptr, this);
    MasterCustGrid->setModel(m_custModel);
    // Must follow setModel, because the view gets its selection model there and SyncGrid connects
    // to it.
    SyncGrid(MasterCustGrid);
    // A reset rebuilds the header, so the titles, order and widths are applied again after each
    // one.
    connect(m_custModel, &QAbstractItemModel::modelReset, this, [this] { SetCustomerColumns(); });
    m_database.customers_sql->SetIndexFieldNames(QStringLiteral("firm"));
    // Opens the datasets if needed and goes back to the rows last remembered. It may also change
    // ObjectType to that of the remembered object, which the ShowTab call below then uses.
    LocateCustomerObject(m_database.LastCustomerId, m_database.LastObjectId);
    // Needs the customers dataset open, so it can't come before the call above.
    SetCustomerColumns();
    ShowTab(ObjectType);
}

TObjectListForm::~TObjectListForm()
{
    // Comes first, while the cursors still stand on the user's rows; resetting the filters below
    // could move them.
    RememberCurrent();
    m_custModel->setDataSet(nullptr);
    m_objModel->setDataSet(nullptr);
    // The datasets live on after the page, so a search left in them would go on hiding rows from
    // whoever uses them next.
    SetSearchFilter(*m_database.customers_sql, {}, QString());
    SetSearchFilter(*m_database.objects_sql, {}, QString());
    // Turns the row height back into a number of text lines, the reverse of FormShow. With a line
    // spacing of 16, a height of 38 gives 38 / 16 = 2, and the 6 pixels of margin drop out in the
    // division. The qMax guards against dividing by zero.
    const int lines = MasterCustGrid->verticalHeader()->defaultSectionSize()
        / qMax(1, MasterCustGrid->fontMetrics().lineSpacing());
    m_settings.GridListLinesCount = qMax(1, lines);
}

// Builds the same eight buttons for either register. The first four move the dataset's cursor and
// the grid follows; the rest call the page's own methods, so deleting or editing here goes the
// same way as from the menu.
QWidget* TObjectListForm::MakeNavigator(const QString& name, bool customers)
{
    auto* navigator = new QWidget(this);
    navigator->setObjectName(name);
    auto* layout = new QHBoxLayout(navigator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    DataSet* data = customers ? static_cast<DataSet*>(m_database.customers_sql) : m_database.objects_sql;
    struct Spec {
        const char* object;
        const char* glyph;
        const char* hint;
        NavigatorButton role;
    };
    const Spec specs[] = {
        { "FirstBtn", "«", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Pierwszy"), NavigatorButton::First },
        { "PriorBtn", "◀", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Poprzedni"),
            NavigatorButton::Prior },
        { "NextBtn", "▶", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Następny"), NavigatorButton::Next },
        { "LastBtn", "»", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Ostatni"), NavigatorButton::Last },
        { "InsertBtn", "+", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Dodaj"), NavigatorButton::Insert },
        { "DeleteBtn", "−", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Usuń"), NavigatorButton::Delete },
        { "EditBtn", "✎", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Edytuj"), NavigatorButton::Edit },
        { "RefreshBtn", "↻", QT_TRANSLATE_NOOP("vorlix::TObjectListForm", "Odśwież"),
            NavigatorButton::Refresh },
    };
    for (const Spec& s : specs) {
        auto* button = new QToolButton(navigator);
        button->setObjectName(QString::fromLatin1(s.object));
        button->setText(QString::fromUtf8(s.glyph));
        button->setToolTip(tr(s.hint));
        button->setAutoRaise(true);
        button->setFixedSize(26, 24);
        SetNavigatorButton(button, s.role);
        layout->addWidget(button);
        // Copied for the handler, since specs is a local array that no longer exists when the
        // button is clicked.
        const NavigatorButton role = s.role;
        connect(button, &QToolButton::clicked, this, [this, data, role, customers] {
            // On a closed dataset every button is without effect, Refresh included.
            if (!data->Active())
                return;
            switch (role) {
            case NavigatorButton::First: data->First(); break;
            case NavigatorButton::Prior: data->Prior(); break;
            case NavigatorButton::Next: data->Next(); break;
            case NavigatorButton::Last: data->Last(); break;
            case NavigatorButton::Insert: customers ? CustomerInsert() : ObjectInsert(); break;
            case NavigatorButton::Delete: customers ? CustomerDelete() : ObjectDelete(); break;
            case NavigatorButton::Edit: customers ? CustomerEdit() : ObjectEdit(); break;
            default: Refresh(customers); break;
            }
        });
    }
    return navigator;
}

// Takes CustomerCopyAction and CustSearchAct as they are, so BuildActions must have run. As
// default actions they give the buttons their caption, and the search button also shows whether
// the search is on.
QWidget* TObjectListForm::BuildCustomersPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("CustomersPanel"));
    CustDBNavigator = MakeNavigator(QStringLiteral("CustDBNavigator"), true);
    auto* copy = new QToolButton(panel);
    copy->setObjectName(QStringLiteral("CustCopyBtn"));
    copy->setDefaultAction(CustomerCopyAction);
    auto* search = new QToolButton(panel);
    search->setObjectName(QStringLiteral("CustSearchBtn"));
    search->setDefaultAction(CustSearchAct);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(CustDBNavigator);
    bar->addWidget(copy);
    bar->addWidget(search);
    bar->addStretch(1);

    CustSearchPanel = new QWidget(panel);
    CustSearchPanel->setObjectName(QStringLiteral("CustSearchPanel"));
    CustSearchEdit = new QLineEdit(CustSearchPanel);
    CustSearchEdit->setObjectName(QStringLiteral("CustSearchEdit"));
    auto* searchLayout = new QHBoxLayout(CustSearchPanel);
    searchLayout->setContentsMargins(4, 0, 4, 2);
    searchLayout->addWidget(CustSearchEdit);
    CustSearchPanel->hide();

    MasterCustGrid = makeGrid(panel, QStringLiteral("MasterCustGrid"));
    // This header replaces the one makeGrid set up, so the stretching of the last section has to
    // be switched on again. It is the header used with the group titles of the customers model.
    auto* header = new GridHeaderView(MasterCustGrid);
    header->setStretchLastSection(true);
    MasterCustGrid->setHorizontalHeader(header);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(CustSearchPanel);
    layout->addWidget(MasterCustGrid, 1);

    // Sends the keys of both the grid and the search field to eventFilter, which tells them apart
    // by the watched object.
    MasterCustGrid->installEventFilter(this);
    CustSearchEdit->installEventFilter(this);
    connect(CustSearchEdit, &QLineEdit::textChanged, this, [this] { SearchEditChange(CustSearchEdit); });
    connect(MasterCustGrid, &QTableView::doubleClicked, this, [this] { GridDoubleClicked(true); });
    connect(MasterCustGrid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu(MasterCustGrid, at); });
    return panel;
}

// Builds one sheet per type, in the order of the types. The tab index is therefore the object
// type, and ShowTab relies on that. The sheets share one navigator, one search field and one row
// of buttons.
QWidget* TObjectListForm::BuildObjectsPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ObjectsPanel"));
    ObjDBNavigator = MakeNavigator(QStringLiteral("ObjDBNavigator"), false);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(ObjDBNavigator);
    const std::pair<const char*, QAction*> buttons[] = { { "ObjCopyBtn", ObjectCopyAction },
        { "ObjSearchBtn", ObjSearchAct }, { "SelectAllBtn", ObjSelectAllAction } };
    for (const auto& [name, action] : buttons) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(name));
        button->setDefaultAction(action);
        bar->addWidget(button);
    }
    ExportBtn = new QToolButton(panel);
    ExportBtn->setObjectName(QStringLiteral("ExportBtn"));
    ExportBtn->setText(tr("Eksport"));
    // On once a tester export is installed (SetTesterExport).
    ExportBtn->setEnabled(false);
    connect(ExportBtn, &QToolButton::clicked, this, [this] { ExportToTesters(SelectedObjectIds(), {}); });
    bar->addWidget(ExportBtn);
    bar->addStretch(1);

    ObjSearchPanel = new QWidget(panel);
    ObjSearchPanel->setObjectName(QStringLiteral("ObjSearchPanel"));
    ObjSearchEdit = new QLineEdit(ObjSearchPanel);
    ObjSearchEdit->setObjectName(QStringLiteral("ObjSearchEdit"));
    auto* searchLayout = new QHBoxLayout(ObjSearchPanel);
    searchLayout->setContentsMargins(4, 0, 4, 2);
    searchLayout->addWidget(ObjSearchEdit);
    ObjSearchPanel->hide();

    ObjectsPageControl = new QTabWidget(panel);
    ObjectsPageControl->setObjectName(QStringLiteral("ObjectsPageControl"));
    for (int type = 0; type < 4; ++type) {
        // Created without a parent; addTab takes it over.
        auto* sheet = new QWidget;
        sheet->setProperty("tag", type);
        m_tabHeaders[type] = new QLabel(tr(TabHeaders[type]), sheet);
        m_tabHeaders[type]->setVisible(PickerMode == 0);
        WrapToWidth(m_tabHeaders[type]);
        // The grid gets no model yet. ShowTab gives the shared one to the grid of the tab it
        // opens.
        m_objectGrids[type] = makeGrid(sheet, QString::fromLatin1(GridNames[type]));
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(2, 2, 2, 2);
        sheetLayout->addWidget(m_tabHeaders[type]);
        sheetLayout->addWidget(m_objectGrids[type], 1);
        ObjectsPageControl->addTab(sheet, tr(TabCaptions[type]));
        QTableView* grid = m_objectGrids[type];
        grid->installEventFilter(this);
        connect(grid, &QTableView::doubleClicked, this, [this] { GridDoubleClicked(false); });
        connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { PopupMenu(grid, at); });
    }
    // Connected only after the tabs are added. The first addTab already makes a tab current and
    // emits currentChanged, and ShowTab would then run before the objects model exists.
    connect(ObjectsPageControl, &QTabWidget::currentChanged, this, [this](int index) { ShowTab(index); });

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(ObjSearchPanel);
    layout->addWidget(ObjectsPageControl, 1);
    ObjSearchEdit->installEventFilter(this);
    connect(ObjSearchEdit, &QLineEdit::textChanged, this, [this] { SearchEditChange(ObjSearchEdit); });
    return panel;
}

// Setting the columns resets the model again; that reset is not followed.
void TObjectListForm::SetCustomerColumns()
{
    if (m_settingColumns)
        return;
    m_settingColumns = true;
    applyColumns(*m_database.customers_sql, m_custModel, MasterCustGrid, CustomerColumns);
    m_settingColumns = false;
}

// Uses the columns of the current type on the grid of the open tab. The flag keeps the reset that
// applyColumns causes from calling this again without end.
void TObjectListForm::SetObjectColumns()
{
    if (m_settingColumns)
        return;
    m_settingColumns = true;
    applyColumns(*m_database.objects_sql, m_objModel, CurrentObjectGrid(), objectColumns(ObjectType));
    m_settingColumns = false;
}

// The grid's current row follows the dataset's cursor and moves it.
void TObjectListForm::SyncGrid(QTableView* grid)
{
    // Takes the model the grid has now, so the grid must already have one.
    auto* model = qobject_cast<DataSetModel*>(grid->model());
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [model](const QModelIndex& current) {
            DataSet* data = model->dataSet();
            // Records count from 1 and rows from 0, so row 4 is record 5. The comparison here and
            // the one in the other direction stop the two handlers from calling each other in
            // turn.
            if (current.isValid() && data && data->Active() && data->RecNo() != current.row() + 1)
                data->SetRecNo(current.row() + 1);
        });
    connect(model, &DataSetModel::currentRowChanged, grid, [grid, model](int row) {
        if (row >= 0 && grid->currentIndex().row() != row)
            grid->setCurrentIndex(model->index(row, qMax(0, grid->horizontalHeader()->logicalIndex(0))));
    });
}

// Gives null for a type outside 0 to 3, so a caller with an unchecked type must test the result.
QTableView* TObjectListForm::GridOfType(int type) const
{
    return type >= 0 && type < 4 ? m_objectGrids[type] : nullptr;
}

namespace
{

    // A register that a damaged database file keeps from being read says so;
    // other failures leave its grid empty, as they did.
    void openRegister(SqlDataSet& ds)
    {
        if (!ds.Open() && DamagedFile::IsDamage(ds.LastError()))
            Prompt::current().error(DamagedFile::Text(LoadStr(91757)), ds.LastError());
    }

} // namespace

// Makes one type current: reopens the dataset if needed, moves the model to that type's grid and
// brings the tab control into line. A type out of range becomes 0, which includes the -1 of a tab
// control without a current tab.
void TObjectListForm::ShowTab(int type)
{
    if (type < 0 || type > 3)
        type = 0;
    ObjectType = type;
    SqlDataSet& objects = *m_database.objects_sql;
    // The dataset is reopened only for another type or while the customers are closed. Showing the
    // same tab again therefore keeps the rows and the cursor. The parameter is set while the
    // dataset is closed, so the next opening uses it.
    if (objects.Param(QStringLiteral("TYPE")).toInt() != type || !m_database.customers_sql->Active()) {
        objects.Close();
        objects.SetParam(QStringLiteral("TYPE"), type);
        // Without a connection the dataset stays closed and the new type waits in the parameter.
        if (m_database.Connected())
            openRegister(objects);
    }
    ExportBtn->setVisible(type == ObjectType::Portable);
    // The model is taken off the grid that had it, so that just one object grid at a time shows
    // and moves the dataset.
    for (QTableView* grid : m_objectGrids)
        if (grid->model()) {
            grid->setModel(nullptr);
        }
    QTableView* grid = CurrentObjectGrid();
    grid->setModel(m_objModel);
    // Needed at each change of tab, because setModel gives the grid a new selection model and the
    // earlier connection belonged to the old one.
    SyncGrid(grid);
    SetObjectColumns();
    // Removes the connection made by the previous ShowTab. Otherwise each change of tab would add
    // another, and a single reset would set the columns several times.
    disconnect(m_objModel, &QAbstractItemModel::modelReset, this, nullptr);
    connect(m_objModel, &QAbstractItemModel::modelReset, this, [this] { SetObjectColumns(); });
    if (ObjectsPageControl->currentIndex() != type) {
        // With the signals blocked, changing the index doesn't emit currentChanged, which would
        // call ShowTab a second time.
        QSignalBlocker block(ObjectsPageControl);
        ObjectsPageControl->setCurrentIndex(type);
    }
}

// Finds the customer first, then the tab the object belongs to, then the object itself. With no
// connection only the two ids are noted.
void TObjectListForm::LocateCustomerObject(int customerId, int objectId)
{
    CustomerId = customerId;
    ObjectId = objectId;
    if (!m_database.Connected())
        return;
    SqlDataSet& customers = *m_database.customers_sql;
    SqlDataSet& objects = *m_database.objects_sql;
    if (!customers.Active())
        openRegister(customers);
    if (!objects.Active())
        objects.Open();
    // A negative id, such as the -1 left by RememberCurrent after an error, leaves the customers
    // cursor where it is.
    if (customerId >= 0)
        customers.Locate(QStringLiteral("id"), customerId);
    // The objects dataset holds one type at a time, so the object's type is asked from the table
    // directly. The customer is part of the condition: an object that belongs to somebody else
    // gives no row, and the tab stays as it was.
    if (customerId > 0 && objectId > 0) {
        QSqlQuery query(m_database.Connection());
        query.prepare(QStringLiteral("SELECT type FROM objects WHERE id = :ID AND customer_id = :CUSTID"));
        query.bindValue(QStringLiteral(":ID"), objectId);
        query.bindValue(QStringLiteral(":CUSTID"), customerId);
        if (query.exec() && query.next()) {
            const int type = query.value(0).toInt();
            // The type is used only if the query gave exactly one row. For an object of type 2,
            // ObjectType becomes 2 and the dataset is reopened with TYPE 2, so the object is among
            // the rows searched below.
            if (!query.next()) {
                ObjectType = type >= 0 && type <= 3 ? type : 0;
                objects.Close();
                objects.SetParam(QStringLiteral("TYPE"), ObjectType);
                objects.Open();
            }
        }
    }
    // Changing the index calls ShowTab through currentChanged. An index that is already right
    // emits nothing, so ShowTab is called directly.
    if (ObjectsPageControl->currentIndex() != ObjectType)
        ObjectsPageControl->setCurrentIndex(ObjectType);
    else
        ShowTab(ObjectType);
    // Comes last, because ShowTab may reopen the dataset and lose an earlier position.
    objects.Locate(QStringLiteral("id"), objectId);
}

void TObjectListForm::GoToCustomerObject(int customerId, int objectId, int)
{
    LocateCustomerObject(customerId, objectId);
}

// Writes the current ids to the database object, from where the constructor reads them. When a
// register is closed, empty or on a row without an id, the id from the last LocateCustomerObject
// is kept.
void TObjectListForm::RememberCurrent()
{
    try {
        const DataSet& customers = *m_database.customers_sql;
        const DataSet& objects = *m_database.objects_sql;
        if (customers.Active() && !customers.IsEmpty() && !customers.FieldByName(QStringLiteral("id")).IsNull())
            CustomerId = customers.FieldByName(QStringLiteral("id")).AsInteger();
        if (objects.Active() && !objects.IsEmpty() && !objects.FieldByName(QStringLiteral("id")).IsNull())
            ObjectId = objects.FieldByName(QStringLiteral("id")).AsInteger();
    } catch (const DataSetError&) {
        // A dataset error discards both ids, even if the customer's was already read, so the pair
        // never mixes a new customer with an old object.
        CustomerId = -1;
        ObjectId = -1;
    }
    m_database.LastCustomerId = CustomerId;
    m_database.LastObjectId = ObjectId;
}

QString TObjectListForm::ObjectDisplayText() const
{
    const DataSet& objects = *m_database.objects_sql;
    if (!objects.Active() || objects.IsEmpty())
        return QString();
    // The namespace is needed, since this method's own name hides the free function.
    return vorlix::ObjectDisplayText(objects);
}

namespace
{

    // The ids of a grid's selected rows, the current row included.
    QList<int> selectedIds(DataSet& rowsOf, QTableView* grid)
    {
        // Returns an empty list for a closed or empty dataset and for a grid without a model.
        // Callers take that as nothing to do.
        QList<int> ids;
        if (!rowsOf.Active() || rowsOf.IsEmpty() || !grid || !grid->selectionModel())
            return ids;
        const int idColumn = rowsOf.FieldByName(QStringLiteral("id")).Index();
        QList<int> rows;
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows << index.row();
        // Adds the dataset's current record if the selection lacks it. With rows 2 and 4 selected
        // and record 6 current, the rows are 2, 4 and 5.
        if (!rows.contains(rowsOf.RecNo() - 1))
            rows << rowsOf.RecNo() - 1;
        for (int row : rows) {
            const QVariant id = rowsOf.ValueAt(row, idColumn);
            // An id that occurs in several rows is listed once.
            if (id.isValid() && !ids.contains(id.toInt()))
                ids << id.toInt();
        }
        return ids;
    }

} // namespace

QList<int> TObjectListForm::SelectedCustomerIds() const
{
    return selectedIds(*m_database.customers_sql, MasterCustGrid);
}

// Covers the open tab only, since the other object grids have no model.
QList<int> TObjectListForm::SelectedObjectIds() const
{
    return selectedIds(*m_database.objects_sql, CurrentObjectGrid());
}

void TObjectListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the page appears, but the setup in FormShow is done just the
    // first time.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Left until the first showing, because the menu bar is looked up in the window that holds the
// page by then. A picker leaves the window's menu alone.
void TObjectListForm::FormShow()
{
    if (PickerMode == 0)
        FillMainMenu();
    const int lines = qMax(1, m_settings.GridListLinesCount);
    // The row height is the number of lines times the line spacing, plus 6 pixels: 2 lines at 16
    // give 38. The same height goes to all five grids, and the destructor reads it back from the
    // customers grid.
    const int height = lines * MasterCustGrid->fontMetrics().lineSpacing() + 6;
    for (QTableView* grid : { MasterCustGrid, m_objectGrids[0], m_objectGrids[1], m_objectGrids[2],
             m_objectGrids[3] })
        grid->verticalHeader()->setDefaultSectionSize(height);
    if (MasterCustGrid->isEnabled())
        MasterCustGrid->setFocus();
}

// Fills a menu of the window with the page's actions of the objects category. The entries are
// recognised by their tag property and not by caption, which is translated. A window without a
// menu bar is left as it is.
void TObjectListForm::FillMainMenu()
{
    QMenuBar* bar = window()->findChild<QMenuBar*>();
    if (!bar)
        return;
    for (QAction* item : bar->actions()) {
        const int tag = item->property("tag").toInt();
        if (tag == 2002)
            item->setVisible(false);
        if (tag != 2001 || !item->menu())
            continue;
        item->setText(LoadStr(23070));
        QMenu* menu = item->menu();
        // Clearing doesn't delete the page's actions, because a QMenu deletes only those it owns,
        // and these belong to the page.
        menu->clear();
        for (QAction* action : actions())
            if (action->property("category").toString() == ObjectsCategory)
                menu->addAction(action);
        // A menu bar entry whose menu is empty opens nothing, and the bar
        // then leaves the next page's menu closed too.
        item->setVisible(!menu->isEmpty());
    }
}

void TObjectListForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The header counts only while visible, so in a picker the whole height apart from the
    // splitter handle is shared out.
    const int free = height() - (m_header->isVisible() ? m_header->height() : 0) - Splitter->handleWidth();
    // Splits the height evenly and gives an odd pixel to the lower part: 555 becomes 277 and 278.
    // This happens at each resize, so a position the user dragged the handle to lasts until the
    // next one.
    Splitter->setSizes({ free / 2, free - free / 2 });
}

} // namespace vorlix
