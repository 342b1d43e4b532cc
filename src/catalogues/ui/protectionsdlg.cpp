/*
 * Runs the dialog that picks a protective device, its rated current and its disconnection time for
 * one row of measurements. Choice carries the values: LoadFromMeasRow fills it from the row,
 * FormShow spreads it over the controls at each showing, done reads the controls back, and
 * SaveToMeasRow writes it out. The device list comes from a query on the tab's type, and a move of
 * its cursor reloads the points of that device; the In grid shows either those points or a fixed
 * list. The grids' selections are the datasets' current rows, so positioning a dataset is followed
 * by SyncGrid. User changes end in Evaluate, which sets or clears the warning on the time panel
 * and the hint at the pointer.
 */
#include "catalogues/ui/protectionsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "base/ui/named.h"
#include "base/ui/numberedit.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/ui/headereddatasetmodel.h"
#include "shell/ui/listgrids.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vorlix
{

namespace
{

    // Makes a read-only grid that selects whole single rows and ties its current row to the
    // model's dataset cursor. The rest of the dialog relies on that link: it reads the chosen
    // value from the dataset, not from the grid.
    QTableView* ListGrid(QWidget* parent, const char* name, DataSetModel* model)
    {
        auto* grid = Named(new QTableView(parent), name);
        grid->setModel(model);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        LinkGridCursor(grid, model);
        return grid;
    }

    // Fills an in-memory dataset of one number column, so that a fixed list can be shown and
    // positioned like a query. The field has to be added before CreateDataSet, which builds the
    // dataset from the fields.
    void BuildList(DataSet& list, const QString& field, const QList<double>& values)
    {
        list.AddField(field, FieldType::Float);
        list.CreateDataSet();
        for (double v : values) {
            list.Append();
            list.FieldByName(field).SetValue(v);
            list.Post();
        }
        // The cursor starts on the last value and stays there until LocateNumber finds another
        // one.
        list.Last();
    }

    // Moves to the row whose field holds the value; nothing moves when none does.
    bool LocateNumber(DataSet& ds, const QString& field, double value)
    {
        // The comparison allows 1e-9, since computed or stored fractions need not be bit-equal:
        // 0.1 + 0.2 still finds 0.3.
        if (!ds.Active())
            return false;
        const Field* f = ds.FindField(field);
        if (!f)
            return false;
        for (int row = 0; row < ds.RecordCount(); ++row) {
            const QVariant v = ds.ValueAt(row, f->Index());
            // A null is skipped first, as it would convert to 0 and match a search for 0.
            if (v.isValid() && std::abs(v.toDouble() - value) < 1e-9) {
                // Rows are read from 0 but RecNo counts from 1, so a hit in row 2 sets RecNo 3.
                ds.SetRecNo(row + 1);
                return true;
            }
        }
        return false;
    }

    // Shows the dataset's current row as the grid's current row (also after a model reset).
    void SyncGrid(QTableView* grid, const DataSet* ds)
    {
        // A closed or empty dataset has no current row to show, so the grid is left as it is.
        if (!ds || !ds->Active() || ds->IsEmpty())
            return;
        const QModelIndex index = grid->model()->index(ds->RecNo() - 1, 0);
        // Only the rows are compared, so a grid already on the right row keeps its current column.
        if (grid->currentIndex().row() != index.row())
            grid->setCurrentIndex(index);
    }

    // The leading empty entry stands for no filter: FilterComboBoxChange turns filtering off for
    // an empty text. The box is editable, so a maker missing from the list can be typed.
    const QStringList ListManufacturers { QString(), QStringLiteral("ABB"), QStringLiteral("Apar"),
        QStringLiteral("Bemko"), QStringLiteral("Chint"), QStringLiteral("Eaton"), QStringLiteral("Eti"),
        QStringLiteral("Hager"), QStringLiteral("Hyundai"), QStringLiteral("LC"), QStringLiteral("Legrand"),
        QStringLiteral("Schneider"), QStringLiteral("Schrack"), QStringLiteral("Siemens"),
        QStringLiteral("Zext") };

    // As the Ul list writes its numbers.

} // namespace

// Builds the lists, models and widgets, then connects them. Signals are connected after the
// widgets they use exist, and the device and In models stay without a dataset until
// ProtTabControlChange attaches one at the first showing.
TProtectionsDlg::TProtectionsDlg(TDataProt& dataProt, QWidget* owner)
    : QDialog(owner)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("ProtectionsDlg"));
    setWindowTitle(tr("Wybór zabezpieczenia"));
    BuildList(InList, QStringLiteral("in"), ProtectionChoice::InList());
    BuildList(TaList, QStringLiteral("ta"), ProtectionChoice::TaList());
    // T is 0 or 1, the index of the open tab. The order by description also decides which device a
    // typed prefix finds first.
    m_devices.SetSql(QStringLiteral("SELECT id, description, manufacturer, type FROM protections WHERE type "
                                    "= :T ORDER BY description, id"));
    // The column name is quoted because IN is an SQL keyword.
    m_points.SetSql(
        QStringLiteral("SELECT id, \"in\" FROM protections_ia WHERE protection_id = :P ORDER BY \"in\", id"));
    // The points always belong to the current device, so each scroll of the device list loads them
    // anew.
    m_devices.AfterScroll = [this](DataSet&) { LoadPoints(); };

    auto* deviceModel = new HeaderedDataSetModel(nullptr, this);
    deviceModel->setColumns({ QStringLiteral("description"), QStringLiteral("manufacturer") });
    deviceModel->SetColumnHeader(QStringLiteral("description"), tr("Zabezpieczenie"));
    deviceModel->SetColumnHeader(QStringLiteral("manufacturer"), tr("Producent"));
    m_deviceModel = deviceModel;
    auto* inModel = new HeaderedDataSetModel(nullptr, this);
    inModel->setColumns({ QStringLiteral("in") });
    inModel->SetColumnHeader(QStringLiteral("in"), tr("In"));
    m_inModel = inModel;
    auto* taModel = new HeaderedDataSetModel(&TaList, this);
    taModel->setColumns({ QStringLiteral("ta") });
    taModel->SetColumnHeader(QStringLiteral("ta"), tr("t [s]"));
    m_taModel = taModel;

    // The tab order is part of the data: index 0 or 1 becomes Choice.FilterType and the type asked
    // for in the device query.
    ProtTabControl = Named(new QTabBar(this), "ProtTabControl");
    ProtTabControl->addTab(tr("&Przetężeniowe"));
    ProtTabControl->addTab(tr("&Różnicowoprądowe"));

    ProtectionsPanel = Named(new QGroupBox(tr("Zabezpieczenie"), this), "ProtectionsPanel");
    ProtectionsEdit = Named(new QLineEdit(ProtectionsPanel), "ProtectionsEdit");
    ProtectionsDBGrid = ListGrid(ProtectionsPanel, "ProtectionsDBGrid", m_deviceModel);
    ProtectionsDBGrid->horizontalHeader()->setStretchLastSection(false);
    ProtectionsDBGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* devicesLayout = new QVBoxLayout(ProtectionsPanel);
    devicesLayout->addWidget(ProtectionsEdit);
    devicesLayout->addWidget(ProtectionsDBGrid, 1);

    FilterComboBox = Named(new QComboBox(this), "FilterComboBox");
    FilterComboBox->setEditable(true);
    FilterComboBox->addItems(ListManufacturers);
    FilterComboBox->setToolTip(tr("Filtr producenta"));

    InLMDHeaderPanel = Named(new QGroupBox(tr("In [A]"), this), "InLMDHeaderPanel");
    InGrid = ListGrid(InLMDHeaderPanel, "InGrid", m_inModel);
    ParameterPanel = Named(new QWidget(InLMDHeaderPanel), "ParameterPanel");
    RCDTypeComboBox = Named(new QComboBox(ParameterPanel), "RCDTypeComboBox");
    // The item order carries meaning: the indexes 0, 1 and 2 are the values of Choice.RcdType for
    // AC, A and B. Reordering the items would change what stored rows mean.
    RCDTypeComboBox->addItems({ QStringLiteral("AC"), QStringLiteral("A"), QStringLiteral("B") });
    RCDUlComboBox = Named(new QComboBox(ParameterPanel), "RCDUlComboBox");
    RCDUlComboBox->setEditable(true);
    RCDUlComboBox->addItems({ TypedNumberText(50), TypedNumberText(25), TypedNumberText(12.5) });
    RCDSelektywnyComboBox = Named(new QCheckBox(tr("Selektywny"), ParameterPanel), "RCDSelektywnyComboBox");
    RCDIaCheckBox = Named(new QCheckBox(tr("Ia=Inx"), ParameterPanel), "RCDIaCheckBox");
    RCDIaEdit = Named(new TNumberSpinBox(ParameterPanel), "RCDIaEdit");
    RCDIaEdit->setRange(-1, 10);
    RCDIaEdit->setSingleStep(0.5);
    RCDIaEdit->setDecimals(1);
    RCDIaEdit->setToolTip(tr("Wartość zależy od typu A/AC/B, bezzwłoczny/krótkozwłoczny/selektywny oraz "
                             "wymaganego czasu wyłaczenie. PN-HD 60364-4-41:2009."));
    auto* parameters = new QGridLayout(ParameterPanel);
    parameters->setContentsMargins(0, 0, 0, 0);
    parameters->addWidget(new QLabel(tr("Typ"), ParameterPanel), 0, 0);
    parameters->addWidget(RCDTypeComboBox, 0, 1);
    parameters->addWidget(new QLabel(tr("Ul [V]"), ParameterPanel), 1, 0);
    parameters->addWidget(RCDUlComboBox, 1, 1);
    parameters->addWidget(RCDSelektywnyComboBox, 2, 0, 1, 2);
    parameters->addWidget(RCDIaCheckBox, 3, 0);
    parameters->addWidget(RCDIaEdit, 3, 1);
    auto* inLayout = new QVBoxLayout(InLMDHeaderPanel);
    inLayout->addWidget(InGrid, 1);
    inLayout->addWidget(ParameterPanel);

    TimeHeaderPanel = Named(new QGroupBox(tr("t [s]"), this), "TimeHeaderPanel");
    TimeHeaderPanel->setAutoFillBackground(true);
    TaGrid = ListGrid(TimeHeaderPanel, "TaGrid", m_taModel);
    (new QVBoxLayout(TimeHeaderPanel))->addWidget(TaGrid);

    ManualCaptionPanel = Named(new QGroupBox(this), "ManualCaptionPanel");
    ManualCaptionButton = Named(new QToolButton(ManualCaptionPanel), "ManualCaptionButton");
    ManualCaptionButton->setText(tr("Wprowadź wartości ręcznie"));
    ManualCaptionButton->setCheckable(true);
    ManualCaptionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ManualCaptionButton->setArrowType(Qt::RightArrow);
    ManualContent = Named(new QWidget(ManualCaptionPanel), "ManualContent");
    ManualZsCheckBox = Named(new QCheckBox(tr("Zs [Ohm]"), ManualContent), "ManualZsCheckBox");
    ManualZsCheckBox->setToolTip(tr("Wymagana impedancja pętli zwarcia"));
    ManualZsEdit = Named(new QLineEdit(ManualContent), "ManualZsEdit");
    RCDTzHaveValueCheckBox = Named(new QCheckBox(tr("Tz [s]"), ManualContent), "RCDTzHaveValueCheckBox");
    RCDTzHaveValueCheckBox->setToolTip(tr("Zmierzony czas wyłączenia"));
    RCDTzEdit = Named(new QLineEdit(ManualContent), "RCDTzEdit");
    auto* manual = new QGridLayout(ManualContent);
    manual->setContentsMargins(0, 0, 0, 0);
    manual->addWidget(ManualZsCheckBox, 0, 0);
    manual->addWidget(ManualZsEdit, 0, 1);
    manual->addWidget(RCDTzHaveValueCheckBox, 1, 0);
    manual->addWidget(RCDTzEdit, 1, 1);
    auto* manualLayout = new QVBoxLayout(ManualCaptionPanel);
    manualLayout->addWidget(ManualCaptionButton);
    manualLayout->addWidget(ManualContent);

    HelpBtn = Named(new QPushButton(tr("Pomoc"), this), "HelpBtn");
    DownloadBtn = Named(new QPushButton(tr("Pobierz zabezpieczenia..."), this), "DownloadBtn");
    DownloadBtn->setToolTip(tr("Pobierz zabezpieczenia z internetu"));
    OkBtn = Named(new QPushButton(tr("&Ok"), this), "OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(tr("Anuluj"), this), "CancelBtn");

    auto* right = new QGridLayout;
    right->addWidget(FilterComboBox, 0, 0, 1, 2);
    right->addWidget(InLMDHeaderPanel, 1, 0);
    right->addWidget(TimeHeaderPanel, 1, 1);
    right->addWidget(ManualCaptionPanel, 2, 0, 1, 2);
    right->setRowStretch(1, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(ProtectionsPanel, 3);
    middle->addLayout(right, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addWidget(DownloadBtn);
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProtTabControl);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(820, 520);

    // Result 1 is the confirmed choice, the one done checks and Show reports as Accepted. Cancel
    // gives 2 and Esc gives 0, and Show turns both into Rejected.
    connect(OkBtn, &QPushButton::clicked, this, [this] { done(1); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
    // The picker stays open over the download: a failed one leaves the user where they were,
    // a successful one shows its devices at once.
    connect(DownloadBtn, &QPushButton::clicked, this, [this] {
        if (!OnDownload)
            return;
        OnDownload();
        LoadDevices(Choice.FilterType);
    });
    HelpBtn->setEnabled(false); // no help file is shipped
    // Connected only after the tabs were added, because adding the first tab already emits
    // currentChanged, when most of the controls did not exist yet.
    connect(ProtTabControl, &QTabBar::currentChanged, this, &TProtectionsDlg::ProtTabControlChange);
    connect(FilterComboBox, &QComboBox::currentTextChanged, this, &TProtectionsDlg::FilterComboBoxChange);
    connect(ProtectionsEdit, &QLineEdit::textChanged, this, &TProtectionsDlg::ProtectionsEditChange);
    // A click on a rating makes it the remembered one. CurrentValue gives 0 for an empty list, and
    // then the earlier rating is kept.
    connect(InGrid, &QTableView::clicked, this, [this] {
        if (const double in = CurrentValue(*m_inModel->dataSet(), "in"); in > 0)
            Choice.RatedCurrent = in;
        Evaluate();
    });
    for (QTableView* grid : { ProtectionsDBGrid, TaGrid })
        connect(grid, &QTableView::clicked, this, [this] {
            // The remembered rating is looked up again in the list now shown. With 16 remembered,
            // a newly clicked device that has a 16 A point gets that row selected.
            PositionRatedCurrent(Choice.RatedCurrent);
            Evaluate();
        });
    // The activated and clicked signals come from the user only, so FormShow can set these
    // controls without starting an evaluation for each of them.
    connect(RCDTypeComboBox, &QComboBox::activated, this, &TProtectionsDlg::Evaluate);
    connect(RCDSelektywnyComboBox, &QCheckBox::clicked, this, &TProtectionsDlg::Evaluate);
    connect(RCDUlComboBox, &QComboBox::activated, this, &TProtectionsDlg::Evaluate);
    // Unlike clicked, toggled also fires when the program changes the box. Checked, the multiple
    // is typed by hand; unchecked, the field is locked and shows the calculated value. The
    // visibility test keeps a change made while the dialog is hidden, as in LoadFromMeasRow, from
    // evaluating half-loaded controls.
    connect(RCDIaCheckBox, &QCheckBox::toggled, this, [this](bool byHand) {
        RCDIaEdit->setEnabled(byHand);
        if (byHand)
            return;
        RCDIaEdit->setValue(ProtectionChoice::RcdIaMultiple(Choice.RatedCurrent, Choice.SelectiveRcd,
            int(std::lround(Choice.RcdType)), Choice.DisconnectionTime));
        // On the RCD tab the multiple follows the controls as they stand.
        if (isVisible())
            Evaluate();
    });
    for (QCheckBox* box : { ManualZsCheckBox, RCDTzHaveValueCheckBox })
        connect(box, &QCheckBox::clicked, this, &TProtectionsDlg::ManualPanelRule);
    connect(ManualCaptionButton, &QToolButton::toggled, this, [this](bool open) {
        ManualContent->setVisible(open);
        ManualCaptionButton->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    // The device's points are positioned on the chosen In as the device changes.
    connect(m_deviceModel, &DataSetModel::currentRowChanged, this, [this] {
        // Only the first tab's In list depends on the device; the RCD tab shows the fixed InList,
        // which a change of device leaves alone.
        if (ProtTabControl->currentIndex() == 0)
            PositionRatedCurrent(Choice.RatedCurrent);
    });

    // Enter and the vertical arrows lead from the search field to the device grid, so a device can
    // be typed for and then picked without the mouse.
    OnKeyPress(ProtectionsEdit, [this](QKeyEvent* e) {
        const int key = e->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
            ProtectionsDBGrid->setFocus();
            return true;
        }
        return false;
    });
    for (QTableView* grid : { ProtectionsDBGrid, InGrid, TaGrid })
        OnKeyPress(grid, [this, grid](QKeyEvent* e) { return GridKey(grid, e); });

    for (QGroupBox* panel : { ProtectionsPanel, InLMDHeaderPanel, TimeHeaderPanel })
        panel->setAutoFillBackground(true);
    HeaderPanelFocus(nullptr);
    // This signal is application-wide and can arrive while the dialog is being destroyed, so the
    // connection is kept for the destructor to cut.
    m_focusWatch = connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { HeaderPanelFocus(now); });

    // The hint is a label in a window of its own, so it can lie outside the dialog's edges and
    // must be hidden explicitly when the dialog closes.
    MouseHint = Named(new QLabel(this, Qt::ToolTip), "MouseHint");
    MouseHint->setTextFormat(Qt::RichText);
    MouseHint->setWordWrap(true);
    MouseHint->setFixedWidth(400);
    MouseHint->setMargin(4);
    MouseHint->setAutoFillBackground(true);
    MouseHint->setBackgroundRole(QPalette::ToolTipBase);
    MouseHint->setForegroundRole(QPalette::ToolTipText);
    MouseHint->setFrameShape(QFrame::Box);
    // The hint follows the pointer while it is over the dialog.
    m_hintTimer = new QTimer(this);
    // Every 100 ms, from showEvent until done, the hint is moved to the pointer or hidden.
    m_hintTimer->setInterval(100);
    connect(m_hintTimer, &QTimer::timeout, this, [this] { PlaceMouseHint(QCursor::pos()); });

    // Done after the connections on purpose: the toggled handler enables RCDIaEdit to match. The
    // folded manual section likewise matches its unchecked button and right arrow.
    RCDIaCheckBox->setChecked(true);
    ManualContent->hide();
}

// Tints the panel that holds the focused widget with the tooltip colour and gives the others the
// button colour. A null widget, as when the application loses focus, leaves no panel tinted.
void TProtectionsDlg::HeaderPanelFocus(QWidget* now)
{
    for (QGroupBox* panel : { ProtectionsPanel, InLMDHeaderPanel, TimeHeaderPanel }) {
        QPalette palette = panel->palette();
        const bool entered = now && panel->isAncestorOf(now);
        // The colours are taken from roles other than Window, the only one changed, so repeated
        // calls do not shift them.
        palette.setColor(QPalette::Window, palette.color(entered ? QPalette::ToolTipBase : QPalette::Button));
        panel->setPalette(palette);
    }
}

void TProtectionsDlg::PlaceMouseHint(const QPoint& globalPos)
{
    // The hint shows only with a warning active, the dialog visible and the pointer within its
    // frame, title bar included.
    if (!MouseHintActive || !isVisible() || !frameGeometry().contains(globalPos)) {
        MouseHint->hide();
        return;
    }
    // The text may have changed since the last call, so the label is resized before it is shown.
    // The offset keeps it clear of the pointer: a pointer at (300, 200) puts it at (320, 220).
    MouseHint->adjustSize();
    MouseHint->move(globalPos + QPoint(20, 20));
    MouseHint->show();
}

TProtectionsDlg::~TProtectionsDlg()
{
    // The children's going moves the focus; the panels must not hear it any more.
    disconnect(m_focusWatch);
    // The models are children of the dialog and are deleted by the base class, after the dataset
    // members are gone. They let go of the datasets here so that none holds a dangling pointer.
    for (DataSetModel* model : { m_deviceModel, static_cast<DataSetModel*>(m_inModel), m_taModel })
        model->setDataSet(nullptr);
}

// Handles the keys shared by the three grids and the extra ones of the device grid; true means the
// key was used up here.
bool TProtectionsDlg::GridKey(QTableView* grid, QKeyEvent* e)
{
    // Only these three modifiers count. Enter on the numeric keypad carries a keypad modifier of
    // its own, which the mask drops, so it works like Return.
    const auto mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (grid == ProtectionsDBGrid && mods == Qt::NoModifier) {
        // Space and Enter both copy the device's description to the search field. Space ends
        // there, while Enter goes on to the common Enter branch below and moves the focus as well.
        if (e->key() == Qt::Key_Space || enter) {
            if (!m_devices.IsEmpty())
                ProtectionsEdit->setText(m_devices.FieldByName(QStringLiteral("description")).AsString());
            if (e->key() == Qt::Key_Space)
                return true;
        } else if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
            // A letter typed in the grid continues the search: it is appended, setText starts the
            // prefix search, and the focus moves to the field with the cursor at the end, so the
            // next key is appended too.
            ProtectionsEdit->setText(ProtectionsEdit->text() + e->text());
            ProtectionsEdit->setFocus();
            ProtectionsEdit->deselect();
            ProtectionsEdit->setCursorPosition(ProtectionsEdit->text().size());
            return true;
        }
    }
    // Enter steps to the next control. In the time grid, the last choice to make, it also presses
    // OK, and Ctrl+Enter does so from any of the grids.
    if (enter && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        grid->clearFocus();
        focusNextChild();
        if (grid == TaGrid || mods == Qt::ControlModifier)
            OkBtn->click();
        return true;
    }
    if (mods == Qt::NoModifier && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        // The grids select whole rows, so the horizontal arrows are free to move between controls.
        e->key() == Qt::Key_Left ? focusPreviousChild() : focusNextChild();
        return true;
    }
    return false;
}

// Loads one row into Choice and presets the controls that FormShow does not set. The addresses of
// data and rows are kept, not copies, so both must outlive their use by the dialog.
void TProtectionsDlg::LoadFromMeasRow(TPData& data, DataSet& rows)
{
    ProtData = &data;
    // Cleared first and set again only after a successful load; with it null, done does not read
    // the controls into Choice.
    m_rows = nullptr;
    try {
        if (!Choice.LoadFromMeasRow(data.prot_client, rows))
            return;
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
        return;
    }
    m_rows = &rows;
    LocateNumber(TaList, QStringLiteral("ta"), Choice.DisconnectionTime);
    RCDIaCheckBox->setChecked(Choice.IaByHand);
    // Repeated here because toggled is not emitted when the box already had this state; the field
    // and its calculated value would then remain those of the previous row.
    RCDIaEdit->setEnabled(Choice.IaByHand);
    if (!Choice.IaByHand)
        RCDIaEdit->setValue(ProtectionChoice::RcdIaMultiple(Choice.RatedCurrent, Choice.SelectiveRcd,
            int(std::lround(Choice.RcdType)), Choice.DisconnectionTime));
    ManualZsEdit->setText(Choice.ZsText);
    RCDTzEdit->setText(Choice.TzText);
}

int TProtectionsDlg::Show()
{
    return exec() == 1 ? QDialog::Accepted : QDialog::Rejected;
}

// Writes the choice to the row and tells whether that worked. Without a loaded protocol a null
// client is passed on.
bool TProtectionsDlg::SaveToMeasRow(DataSet& rows)
{
    try {
        return Choice.SaveToMeasRow(ProtData ? ProtData->prot_client : nullptr, rows);
    } catch (const DataSetError& e) {
        Prompt::current().error(e.message());
        // A failure can leave the record in edit or insert state; cancelling drops the partial
        // changes and returns the dataset to browsing.
        if (rows.State() != DataSetState::Browse)
            rows.Cancel();
        return false;
    }
}

void TProtectionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
    m_hintTimer->start();
}

// Sets the controls from Choice according to KindId. Kinds 4 and 31 get the tabs, the time list
// and both manual values; kind 11 gets the time list and the manual Zs only; other kinds get just
// the devices and the In list.
void TProtectionsDlg::FormShow()
{
    // While this is set, ProtTabControlChange skips its evaluation, so a single one runs at the
    // end, on controls that are all filled.
    m_showing = true;
    // The maker filter does not carry over to the next showing; otherwise it could hide the device
    // the row already has.
    FilterComboBox->setCurrentText(QString());
    const int kind = Choice.KindId;
    const bool disconnection = kind == 4 || kind == 31;
    ProtTabControl->setVisible(disconnection);
    TimeHeaderPanel->setVisible(disconnection || kind == 11);
    ManualCaptionPanel->setVisible(disconnection || kind == 11);
    const int tab = Choice.PrepareShow();
    if (disconnection) {
        RCDUlComboBox->setCurrentText(TypedNumberText(Choice.UlVoltage));
        RCDIaEdit->setValue(Choice.IaMultiple);
        RCDSelektywnyComboBox->setChecked(Choice.SelectiveRcd == 1);
        // The stored type is a floating-point number, so it is rounded and held within the three
        // items: 1.0 selects index 1, and 5 would select 2.
        RCDTypeComboBox->setCurrentIndex(qBound(0, int(std::lround(Choice.RcdType)), 2));
        RCDTzHaveValueCheckBox->setChecked(Choice.ManualTz == 1);
    }
    if (disconnection || kind == 11) {
        ManualZsCheckBox->setChecked(Choice.ManualZs == 1);
        // Setting a box by program emits no clicked signal, so the rule is applied by hand.
        ManualPanelRule();
    }
    RCDTzHaveValueCheckBox->setVisible(disconnection);
    RCDTzEdit->setVisible(disconnection);
    // The tab bar signals only a real change of index. With the signal blocked and the handler
    // called directly, it runs exactly once, also when the tab stays the same.
    ProtTabControl->blockSignals(true);
    ProtTabControl->setCurrentIndex(tab);
    ProtTabControl->blockSignals(false);
    ProtTabControlChange(tab);
    m_showing = false;
    Evaluate();
}

// Switches the dialog to a tab. The order matters: the devices are loaded and the In list attached
// first, then the device is found, which loads its points, and only then is the rating looked up
// among them.
void TProtectionsDlg::ProtTabControlChange(int index)
{
    const bool rcd = index == 1;
    Choice.FilterType = rcd ? 1 : 0;
    ParameterPanel->setVisible(rcd && Choice.ShowRcdParameters);
    const bool tz = rcd && Choice.ShowRcdParameters && (Choice.KindId == 4 || Choice.KindId == 31);
    RCDTzHaveValueCheckBox->setVisible(tz);
    RCDTzEdit->setVisible(tz);
    InLMDHeaderPanel->setTitle(rcd ? tr("In [mA]") : tr("In [A]"));
    LoadDevices(Choice.FilterType);
    // On the RCD tab the fixed list in mA is shown, on the other the current device's own points
    // in A.
    m_inModel->setDataSet(rcd ? &InList : static_cast<DataSet*>(&m_points));
    m_inModel->SetColumnHeader(QStringLiteral("in"), rcd ? tr("In [mA]") : tr("In [A]"));
    // Blocked so that filling in the text does not start a prefix search, which could move the
    // cursor before the lookup by id.
    ProtectionsEdit->blockSignals(true);
    ProtectionsEdit->setText(Choice.Description);
    ProtectionsEdit->blockSignals(false);
    // The row's own device first, then the one of that name.
    bool found = Choice.ProtectionId > 0 && m_devices.Locate(QStringLiteral("id"), Choice.ProtectionId);
    if (!found && !Choice.Description.isEmpty())
        found = m_devices.Locate(QStringLiteral("description"), Choice.Description);
    // The last resort is the first device whose description begins with the stored one; an empty
    // description leaves the cursor where it is.
    if (!found)
        ProtectionsEditChange(Choice.Description);
    // Replaced before PositionRatedCurrent below, which has to look for the RCD tab's value in
    // InList.
    if (rcd)
        Choice.RatedCurrent = Choice.RcdTabRatedCurrent();
    SyncGrid(ProtectionsDBGrid, &m_devices);
    SyncGrid(TaGrid, &TaList);
    PositionRatedCurrent(Choice.RatedCurrent);
    if (!m_showing)
        Evaluate();
    if (ProtectionsDBGrid->isVisible())
        ProtectionsDBGrid->setFocus();
}

// Reopens the device list for one type. The model is detached meanwhile, so the grid never reads a
// dataset that is closing or half open. With no connection both queries stay closed.
void TProtectionsDlg::LoadDevices(int type)
{
    m_deviceModel->setDataSet(nullptr);
    m_devices.Close();
    m_devices.SetConnection(m_dataProt.Connection());
    m_points.SetConnection(m_dataProt.Connection());
    m_devices.SetParam(QStringLiteral("T"), type);
    if (m_dataProt.Connected() && !m_devices.Open())
        Prompt::current().error(m_devices.LastError());
    // A reopened list has to be filtered again by the maker still shown in the box. This call
    // returns early when the query is not open, hence the separate LoadPoints at the end.
    FilterComboBoxChange();
    m_deviceModel->setDataSet(&m_devices);
    LoadPoints();
}

void TProtectionsDlg::LoadPoints()
{
    m_points.Close();
    const bool device = m_devices.Active() && !m_devices.IsEmpty();
    // Without a current device the parameter is null, and as an SQL comparison with null is never
    // true, the query returns no points.
    m_points.SetParam(
        QStringLiteral("P"), device ? m_devices.FieldByName(QStringLiteral("id")).Value() : QVariant());
    if (m_dataProt.Connected() && !m_points.Open())
        Prompt::current().error(m_points.LastError());
}

// Shows the devices whose maker contains the typed text anywhere, in either case; surrounding
// spaces are ignored and an empty text shows all devices.
void TProtectionsDlg::FilterComboBoxChange()
{
    if (!m_devices.Active())
        return;
    const QString maker = FilterComboBox->currentText().trimmed();
    // The maker's name is matched in code, never put into the query.
    m_devices.OnFilterRecord = [maker](DataSet& ds) {
        return ds.FieldByName(QStringLiteral("manufacturer")).AsString().contains(maker, Qt::CaseInsensitive);
    };
    m_devices.SetFiltered(!maker.isEmpty());
    m_devices.Refilter();
    // Filtering can put another device under the cursor, so its points are loaded here explicitly.
    LoadPoints();
}

// Moves to the first device whose description begins with the text, ignoring case. When none does,
// the cursor stays on the device found by the shorter text.
void TProtectionsDlg::ProtectionsEditChange(const QString& text)
{
    if (text.isEmpty() || !m_devices.Active())
        return;
    const int field = m_devices.FieldByName(QStringLiteral("description")).Index();
    for (int row = 0; row < m_devices.RecordCount(); ++row)
        if (m_devices.ValueAt(row, field).toString().startsWith(text, Qt::CaseInsensitive)) {
            m_devices.SetRecNo(row + 1);
            // The move has just loaded another device's points, so the remembered rating is looked
            // for among them; 0 means none was chosen yet.
            if (Choice.RatedCurrent > 0)
                PositionRatedCurrent(Choice.RatedCurrent);
            return;
        }
}

// Selects the rating in whichever list the In grid now shows. With points 10, 16 and 25 a value of
// 16 selects the second row; a value not in the list leaves the cursor alone, and the grid is
// still synchronised with it.
void TProtectionsDlg::PositionRatedCurrent(double value)
{
    if (DataSet* list = m_inModel->dataSet())
        LocateNumber(*list, QStringLiteral("in"), value);
    SyncGrid(InGrid, m_inModel->dataSet());
}

// Gives 0 for a closed or empty dataset and for an unknown field, so callers take 0 as no value.
double TProtectionsDlg::CurrentValue(const DataSet& ds, const char* field) const
{
    if (!ds.Active() || ds.IsEmpty())
        return 0;
    const Field* f = ds.FindField(QString::fromLatin1(field));
    return f ? f->AsFloat() : 0;
}

// Lets each manual value be edited only while its box is checked. A checked box also unfolds the
// section so the value in force is seen; unchecking never folds it again.
void TProtectionsDlg::ManualPanelRule()
{
    ManualZsEdit->setEnabled(ManualZsCheckBox->isChecked());
    RCDTzEdit->setEnabled(RCDTzHaveValueCheckBox->isChecked());
    if (ManualZsCheckBox->isChecked() || RCDTzHaveValueCheckBox->isChecked())
        ManualCaptionButton->setChecked(true);
}

// Collects the state of the controls for Choice in one go. The typed numbers go over as text, and
// without a current device the id and description keep their defaults.
void TProtectionsDlg::ReadChoice()
{
    ProtectionControls c;
    if (m_devices.Active() && !m_devices.IsEmpty()) {
        c.protectionId = m_devices.FieldByName(QStringLiteral("id")).Value();
        c.description = m_devices.FieldByName(QStringLiteral("description")).AsString();
    }
    c.tab = ProtTabControl->currentIndex();
    c.ratedCurrent = m_inModel->dataSet() ? CurrentValue(*m_inModel->dataSet(), "in") : 0;
    c.ulText = RCDUlComboBox->currentText();
    c.ta = CurrentValue(TaList, "ta");
    c.selective = RCDSelektywnyComboBox->isChecked();
    c.rcdType = RCDTypeComboBox->currentIndex();
    c.iaMultiple = RCDIaEdit->value();
    c.manualZs = ManualZsCheckBox->isChecked();
    c.manualTz = RCDTzHaveValueCheckBox->isChecked();
    c.zsText = ManualZsEdit->text();
    c.tzText = RCDTzEdit->text();
    Choice.ReadChoice(c);
}

// Recomputes the warning and returns true when there is none. The controls are read into Choice
// first, since the RCD multiple is calculated from its rating, type and selectivity.
bool TProtectionsDlg::UpdateTimeHint()
{
    const bool rcd = ProtTabControl->currentIndex() == 1;
    if (rcd && (Choice.KindId == 4 || Choice.KindId == 31)) {
        ReadChoice();
        const double k = ProtectionChoice::RcdIaMultiple(Choice.RatedCurrent, Choice.SelectiveRcd,
            int(std::lround(Choice.RcdType)), CurrentValue(TaList, "ta"));
        // A multiple typed by hand is left alone; otherwise it follows the controls.
        if (!RCDIaCheckBox->isChecked())
            RCDIaEdit->setValue(k);
    }
    const double in = m_inModel->dataSet() ? CurrentValue(*m_inModel->dataSet(), "in") : 0;
    const bool clear = Choice.UpdateTimeHint(rcd, in, CurrentValue(TaList, "ta"));
    // The rules name the panel by its object name, so the red border does not spread to the grid
    // inside. An empty sheet restores the normal look.
    TimeHeaderPanel->setStyleSheet(clear
            ? QString()
            : QStringLiteral("QGroupBox#TimeHeaderPanel { border: 2px solid red; "
                             "margin-top: 1.4em; } QGroupBox#TimeHeaderPanel::title { "
                             "subcontrol-origin: margin; left: 6px; padding: 0 4px; "
                             "background: red; color: white; }"));
    MouseHint->setText(clear
            ? QString()
            : QStringLiteral("<b>") + tr("Uwaga!") + QStringLiteral("</b><br>") + Choice.HintText);
    MouseHintActive = !clear;
    // Places or hides the hint at once instead of at the next timer tick.
    if (isVisible())
        PlaceMouseHint(QCursor::pos());
    return clear;
}

void TProtectionsDlg::Evaluate()
{
    UpdateTimeHint();
}

// Every way of closing comes through here. A refusal returns before QDialog::done, so the dialog
// stays open with the focus in the rejected field.
void TProtectionsDlg::done(int result)
{
    // A typed value that is no number is refused, never written as none or as another one.
    if (result == 1)
        for (QWidget* edit : { static_cast<QWidget*>(ManualZsEdit), static_cast<QWidget*>(RCDTzEdit),
                 static_cast<QWidget*>(RCDUlComboBox) }) {
            const QString text = edit == RCDUlComboBox ? RCDUlComboBox->currentText()
                                                       : static_cast<QLineEdit*>(edit)->text();
            // Only a field that is in use is checked: letters left in a disabled field or in the
            // folded section do not block OK, and a blank field passes as no value.
            if (edit->isVisibleTo(this) && edit->isEnabled() && !text.trimmed().isEmpty()
                && !ReadTypedNumber(text)) {
                Prompt::current().warning(NotANumberText(text));
                edit->setFocus();
                return;
            }
        }
    // Also a cancelled choice is remembered for the next row.
    if (m_rows && m_rows->Active())
        ReadChoice();
    // The hint is a separate window, so it is switched off, its timer stopped and the label hidden
    // before the dialog closes.
    MouseHintActive = false;
    m_hintTimer->stop();
    MouseHint->hide();
    QDialog::done(result);
}

} // namespace vorlix
