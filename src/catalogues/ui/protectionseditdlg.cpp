/*
 * Builds the window in which the catalogue of protective devices is edited, with one page for
 * overcurrent devices and their curve points and one for residual-current devices. The rows live
 * in the editor's two data sets; the grids reach them through models, and the device data set is
 * attached to whichever page is shown. Buttons, page changes and closing first take what is still
 * typed in open cells, then let the editor save, and the name fields are refilled from the current
 * row afterwards. The access right read when the dialog is shown decides whether typed changes are
 * accepted and stored. Several page switches block signals, because the page-change handlers
 * themselves store, insert or open rows.
 */
#include "catalogues/ui/protectionseditdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "base/ui/named.h"
#include "base/ui/openedit.h"
#include "base/ui/textlimit.h"
#include "catalogues/protectionseditor.h"
#include "catalogues/ui/barheight.h"
#include "database/database.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/listgrids.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // Gives the dialog's grids one common behaviour: whole-row selection, a cursor linked to the
    // model's data set, and Ctrl+A. The editable flag sets nothing but the grid's edit triggers;
    // the access right is applied separately in FormShow.
    QTableView* EditGrid(QWidget* parent, const char* name, DataSetModel* model, bool editable)
    {
        auto* grid = Named(new QTableView(parent), QString::fromLatin1(name));
        grid->setModel(model);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // With AnyKeyPressed, typing on a cell starts the editor at once. A grid that is not
        // editable gets no trigger at all, which leaves its double click free to mean something
        // else.
        grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->hide();
        LinkGridCursor(grid, model);
        // Ctrl+A selects every row.
        OnKeyPress(grid, [grid](QKeyEvent* e) {
            // The mask drops modifiers that do not matter here, such as the keypad flag, while
            // Shift and Alt still count: Ctrl+A matches, Ctrl+Shift+A does not.
            const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
            if (e->key() == Qt::Key_A && mods == Qt::ControlModifier) {
                grid->selectAll();
                return true;
            }
            return false;
        });
        KeepEnterInCells(grid);
        return grid;
    }

    // Positions matter: the pick list of the residual-current grid is cut from this list by index,
    // so an entry inserted before index 5 changes which one is left out there. The empty first
    // entry lets the maker be left blank.
    const QStringList EditManufacturers { QString(), QStringLiteral("ABB"), QStringLiteral("Apar"),
        QStringLiteral("Bemko"), QStringLiteral("Chint"), QStringLiteral("Doepke"), QStringLiteral("Eaton"),
        QStringLiteral("Eti"), QStringLiteral("Hager"), QStringLiteral("Hyundai"), QStringLiteral("LC"),
        QStringLiteral("Legrand"), QStringLiteral("Schneider"), QStringLiteral("Schrack"),
        QStringLiteral("Siemens"), QStringLiteral("Zext") };

    // The role selects the action in the click handler. The name is the tail of the button's
    // object name, by which DeviceButton and PointButton find it, so renaming one breaks those
    // lookups.
    struct NavDef {
        NavigatorButton role;
        const char* name;
        const char* glyph;
        const char* hint;
    };
    // The order here is the order of the buttons from left to right. The macro merely marks the
    // hints for translation; tr() looks them up when the buttons are made, so the context string
    // must stay equal to the qualified class name.
    const NavDef NavDefs[] = {
        { NavigatorButton::First, "First", "«",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Początek") },
        { NavigatorButton::Prior, "Prior", "◀",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Poprzednie zabezpieczenie") },
        { NavigatorButton::Next, "Next", "▶",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Następne zabezpieczenie") },
        { NavigatorButton::Last, "Last", "»", QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Koniec") },
        { NavigatorButton::Insert, "Insert", "+",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Dodaj zabezpieczenie") },
        { NavigatorButton::Delete, "Delete", "−",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Usuń zabezpieczenie") },
        { NavigatorButton::Edit, "Edit", "✎",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Edytu zabezpieczenie") },
        { NavigatorButton::Post, "Post", "✓",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Zapisz zabezpieczenie") },
        { NavigatorButton::Cancel, "Cancel", "✗",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Anuluj edycję") },
        { NavigatorButton::Refresh, "Refresh", "↻",
            QT_TRANSLATE_NOOP("vorlix::TProtectionsEditDlg", "Odśwież dane") },
    };

} // namespace

// Widgets are built first and the page signals connected last, because adding the first tab to a
// tab widget already emits currentChanged, and the handlers use grids and panels that would not
// exist yet.
TProtectionsEditDlg::TProtectionsEditDlg(TDataProt& dataProt, QWidget* owner)
    : QDialog(owner)
    , m_dataProt(dataProt)
    , m_editor(new ProtectionsEditor(dataProt, this))
{
    setObjectName(QStringLiteral("ProtectionsEditDlg"));
    setWindowTitle(tr("Kartoteka zabezpieczeń"));

    // The two device models start without a data set; ProtectionsPageControlChange attaches the
    // one whose page is shown. The point model is bound to its data set here and keeps it until
    // the destructor.
    auto* overModel = new HeaderedDataSetModel(nullptr, this);
    // Column 0 is the name and column 1 the maker in both device models. The column widths, the
    // maker's pick list and the shared sort arrow rely on these positions.
    overModel->setColumns({ QStringLiteral("description"), QStringLiteral("manufacturer") });
    overModel->SetColumnHeader(QStringLiteral("description"), tr("Nazwa zabezpieczenia"));
    overModel->SetColumnHeader(QStringLiteral("manufacturer"), tr("Producent"));
    m_overModel = overModel;
    auto* rcdModel = new HeaderedDataSetModel(nullptr, this);
    rcdModel->setColumns({ QStringLiteral("description"), QStringLiteral("manufacturer") });
    rcdModel->SetColumnHeader(QStringLiteral("description"), tr("Nazwa zabezpieczenia"));
    rcdModel->SetColumnHeader(QStringLiteral("manufacturer"), tr("Producent"));
    m_rcdModel = rcdModel;
    auto* pointModel = new HeaderedDataSetModel(&m_editor->Points(), this);
    // The two lists run in parallel: field i gets title i, so "t_01" at index 1 is shown as "0,1
    // [s]". A field added to one needs a title at the same index in the other.
    const QStringList pointFields { "in", "t_01", "t_02", "t_04", "t_1", "t_4", "t_5" };
    const QStringList pointTitles { "In [A]", "0,1 [s]", "0,2 [s]", "0,4 [s]", "1 [s]", "4 [s]", "5 [s]" };
    pointModel->setColumns(pointFields);
    for (int i = 0; i < pointFields.size(); ++i)
        pointModel->SetColumnHeader(pointFields[i], pointTitles[i]);
    pointModel->SetAlignment(Qt::AlignCenter);
    m_pointModel = pointModel;

    ProtectionsPageControl = Named(new QTabWidget(this), QStringLiteral("ProtectionsPageControl"));
    // The pages are made without a parent, since addTab hands them to the tab widget, which then
    // owns them.
    OverTabSheet = Named(new QWidget, QStringLiteral("OverTabSheet"));
    RCDTabSheet = Named(new QWidget, QStringLiteral("RCDTabSheet"));
    ProtectionsPageControl->addTab(OverTabSheet, tr("&Przetężeniowe"));
    ProtectionsPageControl->addTab(RCDTabSheet, tr("&Różnicowoprądowe"));

    OverPageControl = Named(new QTabWidget(OverTabSheet), QStringLiteral("OverPageControl"));
    SelectOverTabSheet = Named(new QWidget, QStringLiteral("SelectOverTabSheet"));
    CurveTabSheet = Named(new QWidget, QStringLiteral("CurveTabSheet"));
    OverPageControl->addTab(SelectOverTabSheet, tr("&Zabezpieczenia"));
    OverPageControl->addTab(CurveTabSheet, tr("&Charakterystyka"));
    (new QVBoxLayout(OverTabSheet))->addWidget(OverPageControl);

    // Overcurrent devices are not edited in this list. Their name and maker are typed on the curve
    // page, which a double click opens.
    ProtOverDBGrid = EditGrid(SelectOverTabSheet, "ProtOverDBGrid", m_overModel, false);
    (new QVBoxLayout(SelectOverTabSheet))->addWidget(ProtOverDBGrid);

    ProtNameGroupBox = Named(new QGroupBox(tr("Nazwa i producent zabezpieczenia"), CurveTabSheet),
        QStringLiteral("ProtNameGroupBox"));
    NameDBEdit = Named(new QLineEdit(ProtNameGroupBox), QStringLiteral("NameDBEdit"));
    LimitTextLength(NameDBEdit, 128);
    ManufacturerDBComboBox = Named(new QComboBox(ProtNameGroupBox), QStringLiteral("ManufacturerDBComboBox"));
    // A maker missing from the list can be typed in, so stored names outside the list are shown
    // too.
    ManufacturerDBComboBox->setEditable(true);
    ManufacturerDBComboBox->addItems(EditManufacturers);
    CharSaveBtn = Named(
        new QPushButton(tr("Zapisz\ncharakterystykę"), ProtNameGroupBox), QStringLiteral("CharSaveBtn"));
    auto* name = new QGridLayout(ProtNameGroupBox);
    name->addWidget(new QLabel(tr("Nazwa"), ProtNameGroupBox), 0, 0);
    name->addWidget(NameDBEdit, 0, 1);
    name->addWidget(new QLabel(tr("Producent"), ProtNameGroupBox), 1, 0);
    name->addWidget(ManufacturerDBComboBox, 1, 1);
    // The button spans both rows, beside the name and the maker.
    name->addWidget(CharSaveBtn, 0, 2, 2, 1);
    name->setColumnStretch(1, 1);
    ProtectionsCharNavigator = Navigator(CurveTabSheet, "ProtectionsCharNavigator", false);
    CharDBGrid = EditGrid(CurveTabSheet, "CharDBGrid", m_pointModel, true);
    // Column 0 is the "in" field of the point model. A view does not take ownership of its
    // delegates, so the grid is passed as parent to free this one.
    CharDBGrid->setItemDelegateForColumn(0,
        new PickListDelegate(
            { "1", "2", "3", "4", "6", "10", "13", "16", "20", "25", "32", "40", "50", "63" }, CharDBGrid));
    CharDBGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* curve = new QVBoxLayout(CurveTabSheet);
    curve->addWidget(ProtNameGroupBox);
    curve->addWidget(ProtectionsCharNavigator);
    curve->addWidget(CharDBGrid, 1);

    ProtRCDDBGrid = EditGrid(RCDTabSheet, "ProtRCDDBGrid", m_rcdModel, true);
    // Entries 0 to 4 are joined with those from 6 on, so of the 16 entries 15 remain and index 5
    // is left out. Column 1 is the maker.
    ProtRCDDBGrid->setItemDelegateForColumn(
        1, new PickListDelegate(EditManufacturers.mid(0, 5) + EditManufacturers.mid(6), ProtRCDDBGrid));
    (new QVBoxLayout(RCDTabSheet))->addWidget(ProtRCDDBGrid);
    for (QTableView* grid : { ProtOverDBGrid, ProtRCDDBGrid }) {
        // The name column keeps its width when the rows are read again.
        grid->setColumnWidth(0, 300);
        connect(
            grid->model(), &QAbstractItemModel::modelReset, grid, [grid] { grid->setColumnWidth(0, 300); });
        grid->horizontalHeader()->setStretchLastSection(true);
        // The view's own sorting is not switched on. The arrow is set by hand, and a click goes to
        // ProtDBGridTitleClick, which lets the editor put the rows in order.
        grid->horizontalHeader()->setSortIndicatorShown(true);
        grid->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        grid->horizontalHeader()->setSectionsClickable(true);
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TProtectionsEditDlg::ProtDBGridTitleClick);
    }

    ToolsPanel = Named(new QWidget(this), QStringLiteral("ToolsPanel"));
    ImportProtectionBtn
        = Named(new QPushButton(tr("Importuj"), ToolsPanel), QStringLiteral("ImportProtectionBtn"));
    ImportProtectionBtn->setToolTip(tr("Importuje charakterystyki zabezpieczeń z pliku"));
    DownloadProtectionBtn
        = Named(new QPushButton(tr("Pobierz"), ToolsPanel), QStringLiteral("DownloadProtectionBtn"));
    DownloadProtectionBtn->setToolTip(tr("Pobierz zabezpieczenia z internetu"));
    CopyProtectionBtn = Named(new QPushButton(tr("Kopiuj"), ToolsPanel), QStringLiteral("CopyProtectionBtn"));
    CopyProtectionBtn->setToolTip(tr("Kopiuje zabezpieczenie wraz z charakterystyką"));
    ProtectionsNavigator = Navigator(ToolsPanel, "ProtectionsNavigator", true);
    auto* tools = new QHBoxLayout(ToolsPanel);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(ImportProtectionBtn);
    tools->addWidget(DownloadProtectionBtn);
    tools->addWidget(CopyProtectionBtn);
    tools->addStretch(1);
    tools->addWidget(ProtectionsNavigator);

    HelpBtn = Named(new QPushButton(tr("Pomoc"), this), QStringLiteral("HelpBtn"));
    HelpBtn->setEnabled(false); // no help file is shipped
    CloseBtn = Named(new QPushButton(tr("Za&mknij"), this), QStringLiteral("CloseBtn"));
    auto* bottomPanel = Named(new QWidget(this), QStringLiteral("BottomPanel"));
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(HelpBtn);
    bottom->addStretch(1);
    bottom->addWidget(CloseBtn);
    for (QWidget* bar : { ToolsPanel, bottomPanel, ProtectionsCharNavigator })
        SetBarHeight(bar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolsPanel);
    layout->addWidget(ProtectionsPageControl, 1);
    layout->addWidget(bottomPanel);
    resize(760, 560);

    // Closing goes through the done override, so typed changes are saved first and a failed save
    // keeps the window open.
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(1); });
    connect(
        DownloadProtectionBtn, &QPushButton::clicked, this, &TProtectionsEditDlg::DownloadProtectionBtnClick);
    connect(CopyProtectionBtn, &QPushButton::clicked, this, &TProtectionsEditDlg::CopyProtectionBtnClick);
    connect(ImportProtectionBtn, &QPushButton::clicked, this, &TProtectionsEditDlg::ImportProtectionBtnClick);
    connect(CharSaveBtn, &QPushButton::clicked, this, &TProtectionsEditDlg::CharSaveBtnClick);
    connect(ProtectionsPageControl, &QTabWidget::currentChanged, this,
        &TProtectionsEditDlg::ProtectionsPageControlChange);
    connect(OverPageControl, &QTabWidget::currentChanged, this, &TProtectionsEditDlg::OverPageControlChange);
    // The page switch alone is enough: its signal runs OverPageControlChange, which opens the
    // current row for editing.
    connect(ProtOverDBGrid, &QTableView::doubleClicked, this,
        [this] { OverPageControl->setCurrentWidget(CurveTabSheet); });
    // textEdited is emitted for the user's typing and not for setText, so filling the field from a
    // row does not come back here. The maker's currentTextChanged fires in both cases, which is
    // why SetDeviceField also checks m_filling.
    connect(NameDBEdit, &QLineEdit::textEdited, this,
        [this](const QString& text) { SetDeviceField(QStringLiteral("description"), text); });
    connect(ManufacturerDBComboBox, &QComboBox::currentTextChanged, this,
        [this](const QString& text) { SetDeviceField(QStringLiteral("manufacturer"), text); });
    // The name fields are not bound to the data set, so they must be refilled when the cursor
    // moves and when the rows are read again.
    connect(&m_editor->Devices(), &DataSet::currentChanged, this, &TProtectionsEditDlg::FillNameGroup);
    connect(&m_editor->Devices(), &DataSet::reset, this, &TProtectionsEditDlg::FillNameGroup);
    // What a grid posts goes to the database at once.
    for (DataSetModel* model : { m_rcdModel, m_pointModel })
        connect(model, &QAbstractItemModel::dataChanged, this, [this] {
            // A change reported while either data set still has a row in edit or insert does not
            // start a save; that row is stored by a later StoreEdits. The overcurrent list is left
            // out of the loop because its grid does not edit.
            if (m_editor->Devices().State() == DataSetState::Browse
                && m_editor->Points().State() == DataSetState::Browse)
                m_editor->Save();
        });
    // No page signal has reached the handler so far, so the first page is attached and loaded by a
    // direct call.
    ProtectionsPageControlChange();
}

// The models let go of the data sets first, so none of them still points at one while the editor
// and the child objects are torn down.
TProtectionsEditDlg::~TProtectionsEditDlg()
{
    for (DataSetModel* model : { m_overModel, m_rcdModel, m_pointModel })
        model->setDataSet(nullptr);
}

// Builds a row of buttons acting on the devices or on the points, as the flag says: ten buttons
// for devices, six for points. The data set is picked at the click, and a click does nothing while
// that data set is not active.
QWidget* TProtectionsEditDlg::Navigator(QWidget* parent, const char* name, bool devices)
{
    auto* navigator = Named(new QWidget(parent), QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(navigator);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const NavDef& def : NavDefs) {
        // The points' navigator has no moving buttons.
        if (!devices
            && (def.role == NavigatorButton::First || def.role == NavigatorButton::Prior
                || def.role == NavigatorButton::Next || def.role == NavigatorButton::Last))
            continue;
        auto* button
            = Named(new QToolButton(navigator), QString::fromLatin1(name) + QString::fromLatin1(def.name));
        button->setText(QString::fromUtf8(def.glyph));
        button->setToolTip(tr(def.hint));
        SetNavigatorButton(button, def.role);
        layout->addWidget(button);
        const NavigatorButton role = def.role;
        connect(button, &QToolButton::clicked, this, [this, role, devices] {
            ProtectionsEditor& e = *m_editor;
            DataSet& ds = devices ? static_cast<DataSet&>(e.Devices()) : e.Points();
            if (!ds.Active())
                return;
            // The page index is read before the switches below. Residual-current devices have no
            // curve page, so the page moves apply to the overcurrent page alone.
            const bool over = ProtectionsPageControl->currentIndex() == 0;
            // The device's page follows the device navigator's action; a new
            // device is made by the insert itself, not by showing the page.
            if (devices && over && role == NavigatorButton::Insert) {
                // If the signal got through, OverPageControlChange would open the current row for
                // editing, or on an empty list insert a device ahead of the one inserted below. As
                // that handler does not run, the tool bar is hidden here by hand.
                OverPageControl->blockSignals(true);
                OverPageControl->setCurrentWidget(CurveTabSheet);
                OverPageControl->blockSignals(false);
                ToolsPanel->setVisible(false);
            }
            // This switch does send its signal, and OverPageControlChange opens the row. The Edit
            // case below then finds the data set out of Browse and leaves it alone; on the
            // residual-current page that case does the work itself.
            if (devices && over && role == NavigatorButton::Edit)
                OverPageControl->setCurrentWidget(CurveTabSheet);
            // When this changes the page, the handler takes open cells and posts inserted records
            // before StoreEdits saves below.
            if (devices && over && role == NavigatorButton::Post)
                OverPageControl->setCurrentWidget(SelectOverTabSheet);
            switch (role) {
            case NavigatorButton::First:
                ds.First();
                break;
            case NavigatorButton::Prior:
                ds.Prior();
                break;
            case NavigatorButton::Next:
                ds.Next();
                break;
            case NavigatorButton::Last:
                ds.Last();
                break;
            case NavigatorButton::Insert:
                // The casts to void give both branches the same type, whatever the calls return,
                // and drop the results.
                devices ? void(e.InsertDevice()) : void(e.InsertPoint());
                break;
            case NavigatorButton::Delete:
                devices ? void(e.DeleteDevice()) : void(e.DeletePoint());
                break;
            case NavigatorButton::Edit:
                // Edit is asked for only with the access right and on an existing row at rest; a
                // row already being edited or inserted stays as it is.
                if (m_allowed && ds.State() == DataSetState::Browse && !ds.IsEmpty())
                    ds.Edit();
                break;
            case NavigatorButton::Post:
                // Posting goes through StoreEdits and not straight to the data set, so text still
                // in an open cell is part of what is saved.
                StoreEdits();
                break;
            case NavigatorButton::Cancel:
                // Open cell editors are dropped before the row is cancelled, so their text is not
                // left over to be taken into the row afterwards.
                DropOpenEdits(this);
                ds.Cancel();
                break;
            case NavigatorButton::Refresh:
                e.Refresh();
                break;
            }
            // Actions such as Cancel can change the values without moving to another row, so the
            // name fields are refilled after each click.
            FillNameGroup();
        });
    }
    layout->addStretch(1);
    return navigator;
}

// The role is the name from NavDefs: "Insert" looks for "ProtectionsNavigatorInsert". An unknown
// role gives a null pointer.
QToolButton* TProtectionsEditDlg::DeviceButton(const QString& role) const
{
    return ProtectionsNavigator->findChild<QToolButton*>(QStringLiteral("ProtectionsNavigator") + role);
}

// Works like DeviceButton on the points' navigator. "First", "Prior", "Next" and "Last" give a
// null pointer, as those buttons are not made there.
QToolButton* TProtectionsEditDlg::PointButton(const QString& role) const
{
    return ProtectionsCharNavigator->findChild<QToolButton*>(
        QStringLiteral("ProtectionsCharNavigator") + role);
}

void TProtectionsEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Runs at each show, so a changed access right takes effect the next time the dialog opens. The
// right must be set here and in the editor before the page is loaded, because storing, editing and
// inserting depend on it.
void TProtectionsEditDlg::FormShow()
{
    m_allowed = m_dataProt.CheckAccess(10);
    m_editor->ReadOnly = !m_allowed;
    const int access = m_allowed ? 1 : 0;
    for (QWidget* control : { static_cast<QWidget*>(ProtOverDBGrid), static_cast<QWidget*>(CharDBGrid),
             static_cast<QWidget*>(ProtRCDDBGrid), ProtectionsNavigator, ProtectionsCharNavigator,
             static_cast<QWidget*>(ProtNameGroupBox), static_cast<QWidget*>(ImportProtectionBtn),
             static_cast<QWidget*>(DownloadProtectionBtn), static_cast<QWidget*>(CopyProtectionBtn) })
        ApplyAccessToControl(control, access);
    // setCurrentIndex emits nothing when page 0 is already current. With the signal blocked and
    // the handler called directly, the page is loaded exactly once in either case.
    ProtectionsPageControl->blockSignals(true);
    ProtectionsPageControl->setCurrentIndex(0);
    ProtectionsPageControl->blockSignals(false);
    ProtectionsPageControlChange();
}

// Both pages share one device data set, which holds one kind of device at a time. Changing the
// page therefore means storing, moving the data set to the other model and reading the other kind.
void TProtectionsEditDlg::ProtectionsPageControlChange()
{
    const bool over = ProtectionsPageControl->currentIndex() == 0;
    // The list is read again for the page: what was typed is stored first.
    StoreEdits();
    // The hidden page's model is detached before the page type changes, so its grid does not
    // follow rows of the other kind.
    m_overModel->setDataSet(over ? &m_editor->Devices() : nullptr);
    m_rcdModel->setDataSet(over ? nullptr : &m_editor->Devices());
    m_editor->SetPageType(over ? 0 : 1);
    if (over) {
        // The inner page returns to the device list without its handler, so the tool bar, which
        // the curve page hides, is shown again below.
        OverPageControl->blockSignals(true);
        OverPageControl->setCurrentWidget(SelectOverTabSheet);
        OverPageControl->blockSignals(false);
    }
    ToolsPanel->setVisible(true);
    FillNameGroup();
}

// Runs when the user or the code moves between the device list and the curve page. Open cells are
// taken and inserted records posted first, so the state tested below is the one left after that.
void TProtectionsEditDlg::OverPageControlChange()
{
    TakeOpenEdits(this);
    m_editor->PostInsertedRecords();
    const bool curve = OverPageControl->currentWidget() == CurveTabSheet;
    ToolsPanel->setVisible(!curve);
    SqlDataSet& devices = m_editor->Devices();
    // A row still in edit or insert is not touched, which keeps a device that is already being
    // entered. Without the access right the page opens for reading only.
    if (curve && m_allowed && devices.Active() && devices.State() == DataSetState::Browse) {
        // Name and maker can be typed at once; an empty list starts a new device.
        if (devices.IsEmpty())
            m_editor->InsertDevice();
        else if (!devices.Edit())
            Prompt::current().error(devices.LastError());
    }
    FillNameGroup();
}

void TProtectionsEditDlg::FillNameGroup()
{
    const SqlDataSet& devices = m_editor->Devices();
    // During an insert the new row counts as a row even if the data set still reports itself
    // empty. With no row at all, both fields are blanked.
    const bool row = devices.Active() && (!devices.IsEmpty() || devices.State() == DataSetState::Insert);
    // Setting the maker's text emits currentTextChanged, which leads to SetDeviceField. Without
    // the flag, merely moving to a row would put it into edit.
    m_filling = true;
    NameDBEdit->setText(row ? devices.FieldByName(QStringLiteral("description")).AsString() : QString());
    ManufacturerDBComboBox->setCurrentText(
        row ? devices.FieldByName(QStringLiteral("manufacturer")).AsString() : QString());
    m_filling = false;
}

// Writes one typed value into the current device, opening the row for editing first if it is at
// rest. Nothing is saved here; the value stays in the open row until StoreEdits or a page change
// takes it further.
void TProtectionsEditDlg::SetDeviceField(const QString& name, const QVariant& value)
{
    SqlDataSet& devices = m_editor->Devices();
    if (m_filling || !m_allowed || !devices.Active() || devices.IsEmpty())
        return;
    if (devices.State() == DataSetState::Browse && !devices.Edit())
        return;
    devices.FieldByName(name).SetValue(value);
}

// A failed save leaves the curve page open with the entries. After a good one the page switch also
// brings the tool bar back, through OverPageControlChange.
void TProtectionsEditDlg::CharSaveBtnClick()
{
    if (StoreEdits())
        OverPageControl->setCurrentWidget(SelectOverTabSheet);
}

// The order matters: open cells must reach the data sets before the save, and if they cannot be
// taken the save is not tried. False means something is still not stored, and callers use it to
// stay where they are.
bool TProtectionsEditDlg::StoreEdits()
{
    return TakeOpenEdits(this) && m_editor->Save();
}

// The header comes from sender(), so this works only when called by the signal. The clicked
// section is turned into a field index by the visible page's model, and from that into the field
// name the editor sorts by.
void TProtectionsEditDlg::ProtDBGridTitleClick(int section)
{
    auto* header = qobject_cast<QHeaderView*>(sender());
    const DataSetModel* model = ProtectionsPageControl->currentIndex() == 0 ? m_overModel : m_rcdModel;
    const int field = model->fieldIndex(section);
    if (!header || field < 0)
        return;
    const QString name = m_editor->Devices().FieldAt(field).FieldName();
    // A click on the sorted column turns its order; another column starts ascending.
    const bool ascending = name == m_editor->SortField() ? !m_editor->SortAscending() : true;
    // Sorting starts only after typed changes are stored; if either step fails, the arrows are not
    // set below.
    if (!StoreEdits() || !m_editor->SortBy(name, ascending))
        return;
    // The editor keeps one sort field and order for both pages, so both grids get the same arrow,
    // the hidden one included. This works because a section stands for the same field in both.
    for (QTableView* grid : { ProtOverDBGrid, ProtRCDDBGrid })
        grid->horizontalHeader()->setSortIndicator(
            section, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// When the copy fails, the selection and the name fields stay as they were. After a copy the old
// selection is cleared, so the source row does not stay marked.
void TProtectionsEditDlg::CopyProtectionBtnClick()
{
    if (!m_editor->CopyDevice())
        return;
    for (QTableView* grid : { ProtOverDBGrid, ProtRCDDBGrid })
        grid->clearSelection();
    FillNameGroup();
}

void TProtectionsEditDlg::ImportProtectionBtnClick()
{
    const QString path = Prompt::current().openFileName(
        tr("Importuj zabezpieczenia"), QString(), tr("Definicja zabezpieczeń (*.ini)|*.ini"));
    // An empty path means the file choice was cancelled.
    if (path.isEmpty())
        return;
    // Override cursors are stacked, so this call needs its matching restore; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_editor->ImportFile(path);
    QApplication::restoreOverrideCursor();
    FillNameGroup();
}

void TProtectionsEditDlg::DownloadProtectionBtnClick()
{
    if (!OnDownload) {
        // With no download callback set, the dialog closes with result 4, which the caller can
        // tell from the 1 of the close button. The done override still saves first and may keep
        // the dialog open.
        done(4);
        return;
    }
    // What was typed is stored before the update adds to the catalogue.
    if (m_allowed && !StoreEdits())
        return;
    OnDownload();
    // The callback works outside this dialog, so the rows are read again to show what it added.
    m_editor->Refresh();
    FillNameGroup();
}

// The close button, Escape and the window's close box all end here, since QDialog routes reject
// through done. Leaving by Escape therefore saves too and does not discard. Without the access
// right there is nothing to store and the dialog closes directly.
void TProtectionsEditDlg::done(int result)
{
    // What was typed is kept; a failed save keeps the dialog open.
    if (m_allowed && !StoreEdits())
        return;
    QDialog::done(result);
}

} // namespace vorlix
