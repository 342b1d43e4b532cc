/*
 * Builds a two-page dialog over the shared norm, group and value datasets: one page edits the
 * three tables, the other picks one requirement from a flat list. Grid and dataset cursors follow
 * each other, so navigator buttons, deletes and lookups act on the dataset's current row. The page
 * is chosen before the dialog is shown, because the show event prepares only the current one:
 * access rights for editing, or opening and locating for the choice. Closing runs through done,
 * which stores pending edits or, on an accepted choice, copies the picked ids into the Locate
 * members.
 */
#include "catalogues/ui/lightnormsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "base/ui/openedit.h"
#include "catalogues/lightnorms.h"
#include "database/database.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/pageparts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    const QString IdField = QStringLiteral("id");

    // A pane whose rows (navigator, grid, label) run edge to edge.
    QVBoxLayout* stackedPane(QWidget* pane)
    {
        auto* layout = new QVBoxLayout(pane);
        layout->setContentsMargins(0, 0, 0, 0);
        return layout;
    }

    // The title is the untranslated source text; makeGrid translates it when the grid is built, so
    // the pointers must be string literals marked for the same context.
    struct Column {
        const char* field;
        const char* title;
    };

    // Columns appear in the order listed. lines sets the row height: 2 lines at a line spacing of
    // 16 give 2 * 16 + 6 = 38 pixels. The connections keep a reference to ds, which must therefore
    // outlive the grid.
    QTableView* makeGrid(QWidget* parent, const char* name, DataSet& ds,
        std::initializer_list<Column> columns, int lines, bool editable)
    {
        auto* grid = new QTableView(parent);
        grid->setObjectName(QLatin1String(name));
        // A long column title wraps in its column rather than being cut.
        grid->setHorizontalHeader(new GridHeaderView(grid));
        auto* model = new DataSetModel(&ds, grid);
        QStringList fields;
        for (const Column& c : columns)
            fields << QLatin1String(c.field);
        model->setColumns(fields);
        grid->setModel(model);
        // A listed field that the dataset lacks is passed over. The title is stored on the field
        // and not on the grid, so two grids over one dataset share it: both norm grids give
        // reference the same text.
        for (const Column& c : columns)
            if (Field* f = ds.FindField(QLatin1String(c.field)))
                f->DisplayLabel = QCoreApplication::translate("vorlix::TOswNormDlg", c.title);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(lines * grid->fontMetrics().lineSpacing() + 6);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setWordWrap(true);
        grid->setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        if (!editable)
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The dataset's cursor follows the grid and the other way round.
        QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
            [&ds](const QModelIndex& current) {
                // RecNo counts from 1 and model rows from 0, hence the + 1: row 4 is record 5. The
                // comparison stops the two connections from answering each other without end, and
                // outside Browse the dataset is not moved, so an open edit is not left by this
                // path.
                if (current.isValid() && ds.Active() && ds.RecNo() != current.row() + 1
                    && ds.State() == DataSetState::Browse)
                    ds.SetRecNo(current.row() + 1);
            });
        QObject::connect(model, &DataSetModel::currentRowChanged, grid, [grid](int row) {
            // The column stays as it was while the row follows the dataset. A grid without a
            // current cell reports column -1, which qMax turns into 0.
            if (row >= 0 && row < grid->model()->rowCount() && grid->currentIndex().row() != row)
                grid->setCurrentIndex(grid->model()->index(row, qMax(0, grid->currentIndex().column())));
        });
        return grid;
    }

    // Widths go to the columns from the left and the rest keep theirs: { 130 } sets column 0 of
    // the norms grid and leaves column 1 alone.
    void setWidths(QTableView* grid, std::initializer_list<int> widths)
    {
        int c = 0;
        for (int w : widths)
            grid->setColumnWidth(c++, w);
    }

} // namespace

TOswNormDlg::TOswNormDlg(TDataProt& dataProt, QWidget* owner)
    : QDialog(owner)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("OswNormDlg"));
    setWindowTitle(tr("Normy oświetleniowe"));
    resize(980, 600);
    // Edits of the catalogue go to the database as soon as a row is posted or deleted.
    for (SqlDataSet* ds : { dataProt.osw_norms_sql, dataProt.osw_groups_sql, dataProt.osw_values_sql }) {
        // It captures nothing, so the handlers left on the shared datasets stay valid after the
        // dialog is gone. The cast holds because they are put on SqlDataSet objects only.
        auto store = [](DataSet& d) {
            auto& sql = static_cast<SqlDataSet&>(d);
            if (!sql.ApplyUpdates())
                Prompt::current().error(sql.LastError());
        };
        ds->AfterPost = store;
        ds->AfterDelete = store;
    }
    // The dialog still comes up when an open throws; the label, the navigator buttons and the
    // closing code test Active() before they read a row.
    try {
        if (dataProt.Connected()) {
            if (!dataProt.osw_norms_sql->Active())
                dataProt.osw_norms_sql->Open();
            if (!dataProt.osw_groups_sql->Active())
                dataProt.osw_groups_sql->Open();
        }
    } catch (const DataSetError&) {
    }

    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    // The order of the pages must match the Page enum, whose values serve as stack indexes:
    // EditPage is 0 and SelectPage is 1.
    m_pages->addWidget(BuildEditPage());
    m_pages->addWidget(BuildSelectPage());
    layout->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkButton = new QPushButton(tr("&Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Anuluj"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // A click leaves the focus in a cell being typed: the cancel drops it, the focus leaving it would store
    // it.
    CancelButton->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(OkButton);
    buttons->addSpacing(30);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // "Anuluj" drops a cell still being typed; what was confirmed stays in the catalogue.
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        // This must come before reject(): done stores the edit page's pending edits on a cancel
        // too, so a cell still open by then would be kept.
        DropOpenEdits(this);
        reject();
    });
}

TOswNormDlg::~TOswNormDlg() = default;

// Binds the dataset to the whole bar; each button then passes only its role, as an int, to
// DBNavigatorClick. The dataset is held by reference and must outlive the navigator.
QWidget* TOswNormDlg::MakeNavigator(const char* name, SqlDataSet& dataSet, QWidget* parent)
{
    return MakeDataNavigator(parent, QLatin1String(name),
        [this, &dataSet](NavigatorButton role) { DBNavigatorClick(dataSet, int(role)); });
}

// Norms stand on the left, groups above their values on the right. The grids are made editable
// here, but whether a cell can be opened is settled at each show, when showEvent sets the edit
// triggers by access level.
QWidget* TOswNormDlg::BuildEditPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheetEdit"));
    page->setWindowTitle(tr("Edycja normy"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    splitter->setToolTip(tr("Kliknij aby wybrać normę"));
    layout->addWidget(splitter);

    auto* left = new QWidget(splitter);
    QVBoxLayout* leftLayout = stackedPane(left);
    NormsNavigator = MakeNavigator("NormsNavigator", *m_dataProt.osw_norms_sql, left);
    leftLayout->addWidget(NormsNavigator);
    NormsGrid = makeGrid(left, "NormsGrid", *m_dataProt.osw_norms_sql,
        { { "reference", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Norma") },
            { "description", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Tytuł normy") } },
        2, true);
    setWidths(NormsGrid, { 130 });
    leftLayout->addWidget(NormsGrid, 1);
    DownloadButton = new QPushButton(tr("Pobierz normy"), left);
    DownloadButton->setObjectName(QStringLiteral("DownloadButton"));
    DownloadButton->setToolTip(tr("Pobierz normy z internetu"));
    // 28 pixels at 96 dpi in whole numbers, so the multiplication must come first: at 144 dpi, 28
    // * 144 / 96 is 42, while 144 / 96 alone would be cut to 1.
    DownloadButton->setMinimumHeight(28 * logicalDpiY() / 96);
    connect(DownloadButton, &QPushButton::clicked, this, &TOswNormDlg::DownloadButtonClick);
    leftLayout->addWidget(DownloadButton);

    auto* box = new QGroupBox(tr("Określenie wartości wymaganych: "), splitter);
    auto* boxLayout = new QVBoxLayout(box);
    auto* inner = new QSplitter(Qt::Vertical, box);
    boxLayout->addWidget(inner);
    auto* groups = new QWidget(inner);
    QVBoxLayout* groupsLayout = stackedPane(groups);
    GroupsNavigator = MakeNavigator("GroupsNavigator", *m_dataProt.osw_groups_sql, groups);
    groupsLayout->addWidget(GroupsNavigator);
    GroupsGrid = makeGrid(groups, "GroupsGrid", *m_dataProt.osw_groups_sql,
        { { "reference", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Nr ref.") },
            { "description",
                QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Grupa rodzajów wnętrza zadania lub czynności") } },
        1, true);
    setWidths(GroupsGrid, { 70 });
    groupsLayout->addWidget(GroupsGrid, 1);
    auto* values = new QWidget(inner);
    QVBoxLayout* valuesLayout = stackedPane(values);
    ValuesNavigator = MakeNavigator("ValuesNavigator", *m_dataProt.osw_values_sql, values);
    valuesLayout->addWidget(ValuesNavigator);
    ValuesGrid = makeGrid(values, "ValuesGrid", *m_dataProt.osw_values_sql,
        { { "reference", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Nr ref.") },
            { "description",
                QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Rodzaj wnętrza zadania lub czynności") },
            { "value_E", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Eśr") }, { "value_UGRL", "UGRL" },
            { "value_UY", "Uo" }, { "value_RA", "Ra" },
            { "notes", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Uwagi") } },
        2, true);
    setWidths(ValuesGrid, { 70, 300, 60, 60, 60, 60 });
    for (QTableView* grid : { NormsGrid, GroupsGrid, ValuesGrid })
        KeepEnterInCells(grid);
    // Column 6 is notes, counted from 0 in the list above. The field stays in the model without
    // being shown; a change to the column list must be followed here.
    ValuesGrid->setColumnHidden(6, true);
    ValuesGrid->horizontalHeader()->setStretchLastSection(false);
    // With the last section no longer stretched, the description in column 1 takes the spare
    // width, whatever setWidths gave it before.
    ValuesGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    valuesLayout->addWidget(ValuesGrid, 1);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    return page;
}

// Both grids only pick, they do not edit. SelectNormsGrid works on the same dataset as the edit
// page's NormsGrid, so a move in one is a move in the other.
QWidget* TOswNormDlg::BuildSelectPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheetSelect"));
    page->setWindowTitle(tr("Wybór wymagań oświetleniowych dla obszarów wnętrza, zadań  i działalności"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    layout->addWidget(splitter);
    SelectNormsGrid = makeGrid(splitter, "SelectNormsGrid", *m_dataProt.osw_norms_sql,
        { { "reference", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Norma") } }, 1, false);

    auto* right = new QWidget(splitter);
    QVBoxLayout* rightLayout = stackedPane(right);
    NormLabel = new QLabel(right);
    NormLabel->setObjectName(QStringLiteral("NormLabel"));
    NormLabel->setWordWrap(true);
    QFont bold = NormLabel->font();
    bold.setBold(true);
    NormLabel->setFont(bold);
    rightLayout->addWidget(NormLabel);
    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(tr("  &Szukaj:   "), right);
    SearchEdit = new QLineEdit(right);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    searchLabel->setBuddy(SearchEdit);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(SearchEdit, 1);
    rightLayout->addLayout(searchRow);
    OswXDBGrid = makeGrid(right, "OswXDBGrid", *m_dataProt.osw_sql,
        { { "osw_values_reference", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Nr referencyjny") },
            { "osw_groups_description", QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Grupa") },
            { "osw_values_description",
                QT_TRANSLATE_NOOP("vorlix::TOswNormDlg", "Typ obszaru, zadania lub działalności") },
            { "value_E", "Em" }, { "value_UGRL", "UGRL" }, { "value_UY", "Uo" }, { "value_RA", "Ra" } },
        3, false);
    setWidths(OswXDBGrid, { 115, 160, 260, 50, 50, 50, 50 });
    OswXDBGrid->horizontalHeader()->setStretchLastSection(false);
    OswXDBGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // The cast holds because makeGrid gives its grids a DataSetModel. TabSheetSelectShow needs the
    // model to make an index from a record number.
    m_requirements = static_cast<DataSetModel*>(OswXDBGrid->model());
    rightLayout->addWidget(OswXDBGrid, 1);
    splitter->setStretchFactor(1, 4);
    splitter->setSizes({ 150, 750 });

    connect(SearchEdit, &QLineEdit::textChanged, this, &TOswNormDlg::SearchEditChange);
    // One filter serves both widgets and tells them apart by pointer, so SearchEdit and OswXDBGrid
    // must be assigned before their keys arrive.
    SearchEdit->installEventFilter(this);
    OswXDBGrid->installEventFilter(this);
    connect(OswXDBGrid, &QTableView::doubleClicked, this, [this] { OswXDBGridDblClick(); });
    // makeGrid connected its own handler to this signal earlier, and Qt calls slots in the order
    // of connection: the dataset has been moved by the time the label reads it.
    connect(SelectNormsGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { ShowNormLabel(); });
    return page;
}

// Call it before the dialog is shown. A switch while it is visible changes the page and the title,
// but runs neither the access test nor the lookup of the Locate ids, which belong to showEvent.
void TOswNormDlg::SetPage(Page page)
{
    m_pages->setCurrentIndex(page);
    setWindowTitle(
        page == SelectPage ? m_pages->widget(SelectPage)->windowTitle() : tr("Normy oświetleniowe"));
}

TOswNormDlg::Page TOswNormDlg::CurrentPage() const
{
    return Page(m_pages->currentIndex());
}

void TOswNormDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (CurrentPage() == SelectPage) {
        TabSheetSelectShow();
        return;
    }
    // The right is asked anew at each show. Without a connection CheckAccess is not called and the
    // level is 0, which leaves the page for reading only.
    AccessLevel = m_dataProt.Connected() && m_dataProt.CheckAccess(12) ? 1 : 0;
    for (QWidget* control : { NormsNavigator, GroupsNavigator, ValuesNavigator })
        ApplyAccessToControl(control, AccessLevel);
    for (QTableView* grid : { NormsGrid, GroupsGrid, ValuesGrid }) {
        ApplyAccessToControl(grid, AccessLevel);
        // The triggers are set in both directions, since the dialog can be shown again under
        // another level: 0 leaves no way into a cell, 1 brings back double click, the edit key and
        // typing.
        grid->setEditTriggers(AccessLevel == 1 ? QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                               : QAbstractItemView::NoEditTriggers);
    }
}

// Opens what is still closed, goes to the preset norm and requirement, then brings label and grid
// into line. The starting values, 0 for the norm and -1 for the other two, mean that there is
// nothing to look for; after an accepted choice the group and value ids are those of the last
// pick.
void TOswNormDlg::TabSheetSelectShow()
{
    SqlDataSet& norms = *m_dataProt.osw_norms_sql;
    SqlDataSet& list = *m_dataProt.osw_sql;
    try {
        if (m_dataProt.Connected()) {
            if (!norms.Active())
                norms.Open();
            if (!list.Active())
                list.Open();
        }
        SearchEdit->setFocus();
        if (LocateNormId > 0)
            norms.Locate(IdField, LocateNormId);
        // A requirement that is no longer there leaves the list where it stands.
        if (LocateGroupId >= 1 && LocateValuesId >= 1 && list.Active())
            list.Locate(QStringLiteral("osw_values_id"), LocateValuesId);
    } catch (const DataSetError&) {
    }
    // This and the grid's current cell are set outside the try block, so they match the datasets
    // even when an open or a lookup has thrown.
    ShowNormLabel();
    // The current cell is set by hand, as a lookup that ends on the same record need not move it.
    // Record 1 is row 0.
    if (list.Active() && !list.IsEmpty())
        OswXDBGrid->setCurrentIndex(m_requirements->index(list.RecNo() - 1, 0));
}

void TOswNormDlg::ShowNormLabel()
{
    const DataSet& norms = *m_dataProt.osw_norms_sql;
    // Without a current norm the label is emptied, or it would go on showing the last one.
    if (!norms.Active() || norms.IsEmpty()) {
        NormLabel->clear();
        return;
    }
    NormLabel->setText(norms.FieldByName(QStringLiteral("reference")).AsString() + QStringLiteral("  ")
        + norms.FieldByName(QStringLiteral("description")).AsString());
}

// The yellow box is a reminder that a search is in force. An empty text is passed on as well, so
// clearing the box also reaches the search.
void TOswNormDlg::SearchEditChange(const QString& text)
{
    SearchEdit->setStyleSheet(
        text.isEmpty() ? QString() : QStringLiteral("QLineEdit { background: yellow; }"));
    SearchLightRequirements(m_dataProt, text);
}

void TOswNormDlg::OswXDBGridDblClick()
{
    // Going through the button keeps one way out: a disabled button would refuse the double click
    // too.
    OkButton->click();
}

// Ties the search box and the list together by keyboard: Enter or Down leads into the list, a
// typed letter leads back. Returning true ends the event, so Enter in the search box does not go
// on to the default button and close the dialog.
bool TOswNormDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == SearchEdit) {
        // Both Enter keys count. The keypad modifier is not in the mask, so the keypad's Enter
        // passes; Enter with Shift, Alt or Ctrl is left to the base class.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
        if (enter || key->key() == Qt::Key_Down) {
            OswXDBGrid->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (watched == OswXDBGrid) {
        const QString text = key->text();
        // A letter typed in the list goes on into the search.
        if (text.size() == 1 && text.at(0).toLatin1() != 0 && text.at(0).isLetter()) {
            SearchEdit->setFocus();
            // end(false) drops a selection and goes behind the old text, so the letter is added
            // and does not replace it: "la" and a typed m give "lam". The insertion then starts
            // the search through textChanged.
            SearchEdit->end(false);
            SearchEdit->insert(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// role is a NavigatorButton sent as int. Inserting, deleting, editing and posting need access
// level 1; moving, cancelling and refreshing do not.
void TOswNormDlg::DBNavigatorClick(SqlDataSet& dataSet, int role)
{
    if (!dataSet.Active())
        return;
    const bool mayEdit = AccessLevel == 1;
    try {
        switch (NavigatorButton(role)) {
        case NavigatorButton::First:
            dataSet.First();
            break;
        case NavigatorButton::Prior:
            dataSet.Prior();
            break;
        case NavigatorButton::Next:
            dataSet.Next();
            break;
        case NavigatorButton::Last:
            dataSet.Last();
            break;
        case NavigatorButton::Insert:
            if (mayEdit)
                dataSet.Append();
            break;
        case NavigatorButton::Delete:
            if (mayEdit && !dataSet.IsEmpty())
                DeleteRow(dataSet);
            break;
        case NavigatorButton::Edit:
            if (mayEdit)
                dataSet.Edit();
            break;
        case NavigatorButton::Post:
            // This stores all three datasets, not just the one whose navigator was clicked.
            if (mayEdit)
                StoreEdits();
            break;
        case NavigatorButton::Cancel:
            dataSet.Cancel();
            break;
        case NavigatorButton::Refresh: {
            // What the grids show is stored before the rows are read again.
            if (!StoreEdits())
                break;
            dataSet.DisableControls();
            // The id must be read before Close, which gives up the current row. An empty dataset
            // gives -1, and then no row is looked up after the reopening.
            const int id = dataSet.IsEmpty() ? -1 : dataSet.FieldByName(IdField).AsInteger();
            dataSet.Close();
            if (dataSet.Open() && id > 0)
                dataSet.Locate(IdField, id);
            dataSet.EnableControls();
            break;
        }
        }
    } catch (const DataSetError&) {
    }
}

void TOswNormDlg::DeleteRow(SqlDataSet& dataSet)
{
    // A norm or a group takes what lies under it along, after a question.
    const int level = &dataSet == m_dataProt.osw_norms_sql ? OswNormLevel
        : &dataSet == m_dataProt.osw_groups_sql            ? OswGroupLevel
                                                           : OswValuesLevel;
    // The texts stand in the order of the level constants, because level is their index; a new
    // level needs its text in the same place.
    const QString questions[] = {
        tr("Czy na pewno usunąć zaznaczoną normę wraz z jej grupami i wymaganiami?"),
        tr("Czy na pewno usunąć zaznaczoną grupę wraz z jej wymaganiami?"),
        tr("Czy na pewno usunąć zaznaczone wymagania?"),
    };
    if (!Prompt::current().confirm(questions[level], Prompt::No))
        return;
    if (dataSet.State() != DataSetState::Browse)
        dataSet.Cancel();
    const int id = dataSet.FieldByName(IdField).AsInteger();
    QString error;
    // The delete goes by id straight through the connection and not through the dataset's own
    // Delete, so the dataset knows nothing of it until it is reopened below.
    if (!DeleteLightNormRow(m_dataProt.Connection(), level, id, &error)) {
        Prompt::current().error(error);
        return;
    }
    // The norm list shows its groups and they their values: each is read again.
    m_dataProt.ReopenAndLocate(dataSet, IdField);
}

void TOswNormDlg::DownloadButtonClick()
{
    if (!OnDownload) {
        // On the edit page done stores the edits first and keeps the dialog open if that fails;
        // the caller then gets no DownloadResult.
        done(DownloadResult);
        return;
    }
    // What was typed is stored before the update adds to the catalogue.
    if (!StoreEdits())
        return;
    OnDownload();
    if (m_dataProt.osw_norms_sql->Active())
        m_dataProt.ReopenAndLocate(*m_dataProt.osw_norms_sql, IdField);
}

// OK, cancel and the window's close button all end here. Returning without the call of the base
// class keeps the dialog open.
void TOswNormDlg::done(int result)
{
    if (CurrentPage() == EditPage) {
        // The edit page keeps what was edited in it, whichever way it closes.
        if (!StoreEdits())
            return;
    } else if (result == QDialog::Accepted) {
        const DataSet& list = *m_dataProt.osw_sql;
        // The ids change only on an accepted choice with a current row. After a cancel, or with an
        // empty list, they still hold what was set before, and LocateNormId is not touched here.
        if (list.Active() && !list.IsEmpty()) {
            LocateGroupId = list.FieldByName(QStringLiteral("osw_groups_id")).AsInteger();
            LocateValuesId = list.FieldByName(QStringLiteral("osw_values_id")).AsInteger();
        }
    }
    QDialog::done(result);
}

// An exception is shown and turned into false, so callers need only test the result: closing,
// refreshing and the download stop on false and leave the user with the unsaved input.
bool TOswNormDlg::StoreEdits()
{
    try {
        return StoreCatalogueEdits(
            this, { m_dataProt.osw_norms_sql, m_dataProt.osw_groups_sql, m_dataProt.osw_values_sql });
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
        return false;
    }
}

} // namespace vorlix
