/*
 * Drives the bulk-edit dialog of a measurement grid. The caller sets ProtData and MeasGrid, picks
 * a page with SetPage and calls FormShow, which fills that page's controls from the grid's current
 * column, its selection and the database. The OK button dispatches on the visible page; the page's
 * handler packs the controls into an options object and hands it through Run to a short-lived
 * MeasMnip that works on the rows. Run's m_running flag blocks a second operation and keeps done
 * from closing the dialog meanwhile. The groups page also edits two shared datasets directly, and
 * done stores what is left there and lifts its filter.
 */
#include "tabletools/ui/measmnipdlg.h"

#include "base/ui/scrollablepage.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/listgrids.h"
#include "shell/utils.h"
#include "tabletools/ui/circuitdelegate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    // Titles of its own over a shared dataset, whose field labels other users
    // set; a check column shows its 1/0 values as a check box.
    class TitledModel : public QIdentityProxyModel
    {
    public:
        // The default of -1 matches no real column, so a model built without a check column passes
        // its data, flags and edits through unchanged.
        TitledModel(QAbstractItemModel* source, QStringList titles, QObject* parent, int checkColumn = -1)
            : QIdentityProxyModel(parent)
            , m_titles(std::move(titles))
            , m_check(checkColumn)
        {
            setSourceModel(source);
        }
        QVariant data(const QModelIndex& index, int role) const override
        {
            if (index.column() != m_check)
                return QIdentityProxyModel::data(index, role);
            // The box follows the edit value, and just 1 counts as checked: 0, an empty value or
            // text that is no number all turn into "unchecked".
            if (role == Qt::CheckStateRole)
                return QIdentityProxyModel::data(index, Qt::EditRole).toInt() == 1 ? Qt::Checked
                                                                                   : Qt::Unchecked;
            // The display text is blanked so that the number is not painted beside the box; the
            // other roles still come from the source.
            return role == Qt::DisplayRole ? QVariant() : QIdentityProxyModel::data(index, role);
        }
        Qt::ItemFlags flags(const QModelIndex& index) const override
        {
            const Qt::ItemFlags f = QIdentityProxyModel::flags(index);
            // A click must toggle the box and not open a text editor, so the column gains the
            // checkable flag and loses the editable one.
            return index.column() == m_check ? (f | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable : f;
        }
        bool setData(const QModelIndex& index, const QVariant& value, int role) override
        {
            // The view sends a check state, and Qt::Checked is 2. It is turned into 1 or 0 here,
            // the values data() reads back, and written under the edit role because that is where
            // the dataset's value lives.
            if (index.column() == m_check && role == Qt::CheckStateRole)
                return QIdentityProxyModel::setData(
                    index, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
            return QIdentityProxyModel::setData(index, value, role);
        }
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override
        {
            // Columns past the end of the title list, and the vertical header, keep the source
            // model's own captions.
            if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titles.size())
                return m_titles[section];
            return QIdentityProxyModel::headerData(section, orientation, role);
        }

    private:
        QStringList m_titles;
        // Column drawn as a check box, counted in the columns set on the source model, not in the
        // dataset's fields.
        int m_check;
    };
} // namespace

// Each Build method creates its page and adds it to PageControl, so the stack must exist first,
// and the page size is measured after the last one.
TMeasMnipDlg::TMeasMnipDlg(TSettings& settings, QWidget* owner)
    : QDialog(owner)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("MeasMnipDlg"));
    setWindowTitle(LoadStr(22900));
    auto* layout = new QVBoxLayout(this);
    // Pages without tabs: the editor chooses the one shown.
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    BuildCopyPage();
    BuildFillPage();
    BuildCablePage();
    BuildGroupsPage();
    BuildMergePage();
    SizeToCurrentPage(PageControl);
    // A page scrolls on a small screen; the buttons stay in sight.
    layout->addWidget(ScrollablePage(PageControl));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = new QPushButton(tr("Wykonaj"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(OKBtn);
    buttons->addSpacing(20);
    buttons->addWidget(CancelBtn);
    buttons->addSpacing(10);
    layout->addLayout(buttons);
    // The dialog closes when the operation returns, whatever it did.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // Run works synchronously and has cleared m_running by the time this returns; otherwise
        // the accept below would be swallowed by done.
        OKBtnClick();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 520);
}

// Dereferences both pointers without a test, so it may be called only once Ready() has held. A new
// MeasMnip for each call means the pointers the editor set last are used.
MeasMnip TMeasMnipDlg::Tools() const
{
    return MeasMnip(*ProtData, *MeasGrid);
}

// Single gate for the operations that change rows. A call that comes while another is running, or
// before the editor has set its pointers, is dropped without a message.
void TMeasMnipDlg::Run(const std::function<void()>& operation)
{
    if (m_running || !Ready())
        return;
    m_running = true;
    OKBtn->setEnabled(false);
    CancelBtn->setEnabled(false);
    // The destructor puts the flag and the buttons back even when the operation throws; without it
    // one exception would leave a dialog that can neither run nor close.
    struct Restore {
        TMeasMnipDlg* dlg;
        ~Restore()
        {
            dlg->m_running = false;
            dlg->OKBtn->setEnabled(true);
            dlg->CancelBtn->setEnabled(true);
        }
    } restore { this };
    operation();
}

void TMeasMnipDlg::done(int result)
{
    // Not under a running operation; afterwards every user sees all groups.
    if (m_running)
        return;
    if (ProtData) {
        // Names and title flags typed into the group list are stored, not left pending.
        SqlDataSet& groups = *ProtData->DataProt().circuts_groups_sql;
        // The order counts: a row still being edited has to leave edit state before the changes
        // are counted. A failed store is reported, but the dialog closes all the same.
        if (groups.Active() && groups.CheckBrowseMode() && groups.ChangeCount() > 0 && !groups.ApplyUpdates())
            Prompt::current().error(groups.LastError());
        // The dataset belongs to the database object and outlives this dialog, so a filter set by
        // GroupsAllButtonClick would go on hiding groups elsewhere.
        groups.SetFiltered(false);
    }
    QDialog::done(result);
}

void TMeasMnipDlg::SetPage(QWidget* page)
{
    PageControl->setCurrentWidget(page);
    // As large as the page needs, within the screen.
    const QSize room = screen() ? screen()->availableGeometry().size() : size();
    // The screen limit is applied last so that it wins. From 720x520, a hint of 900x800 on a
    // screen with 1280x700 free gives 900x700. A smaller page does not shrink the dialog again.
    resize(size().expandedTo(sizeHint()).boundedTo(room));
}

// Derives the enabled states from the current choices alone, so it can be called at any time after
// all pages are built, and any number of times.
void TMeasMnipDlg::UpdateEnabled()
{
    AutoNumEdit->setEnabled(AutoNumCheckBox->isChecked());
    // Id 2 is "add new rows"; the row count and the place mean nothing for the other two ranges.
    const bool fresh = RecordsRadioGroup->checkedId() == 2;
    NewLMDSpinEdit->setEnabled(fresh);
    FillWhereToAddBox->setEnabled(fresh);
    // Id 1 adds rows and needs a place for them, while id 0 overwrites the selected ones.
    GroupsWhereToAddBox->setEnabled(GroupsWhatToDoRadioGroup->checkedId() == 1);
}

// Prepares the page that is current now, so SetPage has to come first. The controls are refilled
// on each call, but the groups page's models and connections are made just once.
void TMeasMnipDlg::FormShow()
{
    QWidget* page = PageControl->currentWidget();
    if (page == CopyMeasTabSheet) {
        setWindowTitle(LoadStr(22910));
        NoOfCopiesLMDSpinEdit->setFocus();
        NoOfCopiesLMDSpinEdit->selectAll();
    } else if (page == FilllTabSheet) {
        setWindowTitle(LoadStr(22920));
        FilllTabSheetShow();
        // isHidden reports what FilllTabSheetShow has just set. isVisible would be false for both
        // fields while the dialog itself is not on screen yet.
        if (!ValueEdit->isHidden()) {
            ValueEdit->setFocus();
            ValueEdit->selectAll();
        } else {
            ValueComboBox->setFocus();
        }
    } else if (page == GroupsTabSheet) {
        setWindowTitle(LoadStr(22930));
        if (ProtData) {
            TDataProt& db = ProtData->DataProt();
            // A dataset that will not open is reported and the page is still prepared; the later
            // steps test Active() for themselves.
            for (SqlDataSet* set : { db.circuts_groups_circuts_sql, db.circuts_groups_sql })
                if (!set->Active() && !set->Open())
                    Prompt::current().error(set->LastError());
            db.circuts_groups_sql->SetFiltered(false);
            // Guards the one-time setup. Running it again would stack new proxies and delegates
            // and connect the handlers twice.
            if (!m_groupsModel) {
                m_groupsModel = new DataSetModel(db.circuts_groups_sql, this);
                // The order of these fields fixes the rest: the titles below follow it, and check
                // column 1 is "use_desc".
                m_groupsModel->setColumns({ QStringLiteral("description"), QStringLiteral("use_desc") });
                GroupDBGrid->setModel(new TitledModel(
                    m_groupsModel, { tr("Lista grup pomiarów"), tr("Nie dodawaj tytułu") }, this, 1));
                GroupDBGrid->setColumnWidth(0, 220);
                LimitTextCells(GroupDBGrid);
                // Keeps the dataset on the row the user selects, since the navigator buttons act
                // on the dataset's current record. Rows count from 0 and RecNo from 1, so row 4 is
                // record 5; the comparison skips a move to where the dataset already stands.
                connect(GroupDBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this, &db](const QModelIndex& current) {
                        if (current.isValid() && db.circuts_groups_sql->RecNo() != current.row() + 1)
                            db.circuts_groups_sql->SetRecNo(current.row() + 1);
                    });
                m_membersModel = new DataSetModel(db.circuts_groups_circuts_sql, this);
                m_membersModel->setColumns({ QStringLiteral("description") });
                CircuitsDBGrid->setModel(new TitledModel(
                    m_membersModel, { tr("Lista obwodów w wybranej grupie pomiarów") }, this));
                auto* picker = new CircuitDelegate(*db.circuts_sql, CircuitsDBGrid);
                // The choice is just remembered here, because storing it reloads the list while
                // the cell editor is still open.
                picker->Chosen = [this](const QVariant& id, const QString& text) { m_chosen = { id, text }; };
                CircuitsDBGrid->setItemDelegateForColumn(0, picker);
                // After the view has let go of its editor: the choice is stored
                // (which reloads the list), or a new row without one goes again.
                connect(picker, &QAbstractItemDelegate::closeEditor, this, [this, &db] {
                    if (m_chosen.first.isValid()) {
                        // Emptied before it is stored, so that another closeEditor signal, even
                        // one raised by the reload, finds no choice and cannot store it twice.
                        const auto chosen = std::exchange(m_chosen, {});
                        CircuitChosen(chosen.first, chosen.second);
                    } else if (db.circuts_groups_circuts_sql->State() == DataSetState::Insert) {
                        db.circuts_groups_circuts_sql->Cancel();
                    }
                });
            }
            // Shows the dataset's current record as the selected row, again with the shift from
            // 1-based records to 0-based rows.
            if (db.circuts_groups_sql->Active() && !db.circuts_groups_sql->IsEmpty())
                GroupDBGrid->setCurrentIndex(
                    GroupDBGrid->model()->index(db.circuts_groups_sql->RecNo() - 1, 0));
        }
        NoOfGroupCopiesLMDSpinEdit->setValue(1);
        GroupDBGrid->setFocus();
    } else if (page == MergeValuesTabSheet) {
        setWindowTitle(LoadStr(22940));
        // ConsolidateValues does nothing without a current item, so the first rule is preselected.
        MergeSpecListBox->setCurrentItem(MergeSpecListBox->topLevelItem(0));
    } else if (page == TabSheetKable) {
        setWindowTitle(LoadStr(22950));
        TabSheetKableShow();
    } else {
        setWindowTitle(LoadStr(22900));
    }
    UpdateEnabled();
}

// Reads the grid's current column and lays the page out for its kind of value, offering the
// current cell's value as the starting point.
void TMeasMnipDlg::FilllTabSheetShow()
{
    if (!Ready())
        return;
    const GridColumn column = MeasGrid->CurrentColumn();
    FieldLabel->setText(MeasMnip::FieldLabel(column));
    FieldLabel->setToolTip(column.hint);
    const FillKind kind = MeasMnip::ValueKind(column);
    // The field is looked up only in an open dataset; it stays null for a closed one or an unknown
    // column, and the value then starts blank.
    const Field* field
        = ProtData->m_values_client->Active() ? ProtData->m_values_client->FindField(column.field) : nullptr;
    const QString current = field && !ProtData->m_values_client->IsEmpty() ? field->AsString() : QString();
    // Floats are shown with the decimal separator of the user's locale, other types just as the
    // field gives them.
    ValueEdit->setText(
        field && field->DataType() == FieldType::Float ? LocalizeDecimalSeparator(current) : current);
    // Three layouts come out of this: a choice shows only the combo box, a number the edit with
    // spread and decimals, a text the edit with numbering.
    ValueEdit->setVisible(kind != FillKind::Choice);
    RandomPanel->setVisible(kind == FillKind::Number);
    AutoNumPanel->setVisible(kind == FillKind::Text);
    ValueComboBox->setVisible(kind == FillKind::Choice);
    if (kind == FillKind::Choice) {
        ValueComboBox->clear();
        // The verdict column takes its yes and no words from the settings, so its list is put
        // together here; other choice columns bring their own.
        if (column.field.compare(QLatin1String("result"), Qt::CaseInsensitive) == 0)
            ValueComboBox->addItems({ m_settings.ResultYes, m_settings.ResultNo, QStringLiteral("Uwagi") });
        else
            ValueComboBox->addItems(column.pickList);
        // findText gives -1 when the current value is not in the list; the first entry is then
        // taken.
        ValueComboBox->setCurrentIndex(std::max(0, ValueComboBox->findText(current)));
    }
    const int selected = MeasGrid->SelectedCount();
    // Guesses the range from the selection: none selected proposes new rows (2), one row proposes
    // all rows (0), two or more propose the selected ones (1). One row is what a mere cursor
    // position amounts to.
    RecordsRadioGroup->button(selected >= 2 ? 1 : selected == 1 ? 0 : 2)->setChecked(true);
    // Only an empty start is filled in, so a number typed at an earlier show is kept.
    if (AutoNumEdit->text().isEmpty())
        AutoNumEdit->setText(QStringLiteral("1"));
    UpdateEnabled();
}

// Lets the decimals follow what is typed: the places counted in the value become the places to
// fill with.
void TMeasMnipDlg::ValueEditChange()
{
    // The panel is hidden for columns that do not hold numbers, and decimals have no meaning
    // there.
    if (RandomPanel->isHidden())
        return;
    const int places = MeasMnip::DecimalPlaces(ValueEdit->text());
    // A negative answer means no count could be taken from the text, and the previous setting
    // stays.
    if (places >= 0)
        DecPlaceLMDSpinEdit->setValue(places);
}

void TMeasMnipDlg::LMDRadioGroupMeasTypeChange()
{
    // Indexed by the radio button's id, so it must keep the order of the items in BuildCablePage.
    // Kind 1 has three wires and kind 6 has five; a kind inserted among the first eight needs its
    // entry here and a new bound below.
    static const int wires[] = { 2, 3, 4, 4, 4, 4, 5, 5 };
    const int type = LMDRadioGroupMeasType->checkedId();
    const bool locked = type >= 0 && type < 8;
    // Kinds 8 and up are control cables with any number of wires: the field is unlocked and keeps
    // the number it last held.
    if (locked)
        LMDLabeledExtSpinEditWireCount->setValue(wires[type]);
    LMDLabeledExtSpinEditWireCount->setEnabled(!locked);
}

// Brings the wire count in line with the checked kind, then opens the cable details only where the
// protocol's kind_filter is 7.
void TMeasMnipDlg::TabSheetKableShow()
{
    LMDRadioGroupMeasTypeChange();
    const bool cable = ProtData && ProtData->prot_client->Active()
        && ProtData->prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger() == 7;
    // The fields are emptied as well as disabled because AddCable reads them regardless; a
    // leftover 2,5 or 100 m would otherwise go into the rows. Description and wire count stay in
    // use.
    if (!cable) {
        LMDLabeledListComboBoxIsoType->setCurrentText(QString());
        LMDLabeledListComboBoxProfile->setCurrentText(QString());
        LMDLabeledListComboBoxContinuity->setCurrentIndex(-1);
        LMDLabeledEditResistance->clear();
        LMDLabeledExtSpinEditLength->setValue(0);
    }
    for (QWidget* w :
        std::initializer_list<QWidget*> { LMDLabeledListComboBoxIsoType, LMDLabeledListComboBoxProfile,
            LMDLabeledListComboBoxContinuity, LMDLabeledEditResistance, LMDLabeledExtSpinEditLength })
        w->setEnabled(cable);
    if (cable) {
        // A cable already described leaves the length as the next thing to enter; without a
        // description the user starts at the kind.
        if (!LMDLabeledListComboBoxCableType->currentText().isEmpty())
            LMDLabeledExtSpinEditLength->setFocus();
        else if (QAbstractButton* b = LMDRadioGroupMeasType->checkedButton())
            b->setFocus();
    }
}

// Toggles between all groups and those whose type matches the open protocol.
void TMeasMnipDlg::GroupsAllButtonClick()
{
    if (!ProtData)
        return;
    SqlDataSet& groups = *ProtData->DataProt().circuts_groups_sql;
    if (groups.Filtered()) {
        groups.SetFiltered(false);
        return;
    }
    const int kind = ProtData->prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger();
    // The kind is captured by value, so the filter keeps the kind it was set with. Groups without
    // a type do not pass.
    groups.OnFilterRecord = [kind](DataSet& ds) {
        const Field& type = ds.FieldByName(QStringLiteral("type_id"));
        return !type.IsNull() && type.AsInteger() == kind;
    };
    groups.SetFiltered(true);
}

// Serves the buttons of both lists and the F8 key. Numbers below 3 work on the groups, the rest on
// the circuits of the current group.
void TMeasMnipDlg::GroupNavigator(int button)
{
    if (!ProtData)
        return;
    TDataProt& db = ProtData->DataProt();
    const bool circuits = button >= 3;
    SqlDataSet& set = circuits ? *db.circuts_groups_circuts_sql : *db.circuts_groups_sql;
    (circuits ? CircuitsDBGrid : GroupDBGrid)->setFocus();
    if (!set.Active())
        return;
    if (button >= 4) {
        // The circuit is chosen in the list's own drop-down.
        if (button == 4
            && (!db.circuts_groups_sql->Active() || db.circuts_groups_sql->IsEmpty() || !set.Append()))
            return;
        if (set.IsEmpty())
            return;
        // Adding and editing both end in the open drop-down of the current row. What follows
        // happens in the picker's closeEditor handler, which stores the choice or cancels the new
        // row.
        const QModelIndex cell = CircuitsDBGrid->model()->index(set.RecNo() - 1, 0);
        CircuitsDBGrid->setCurrentIndex(cell);
        CircuitsDBGrid->edit(cell);
        return;
    }
    bool ok = true;
    switch (button) {
    case 0:
        ok = set.Append(); // the database module stores the new group at once
        break;
    case 1:
    case 3:
        // An empty list counts as success, and so does a Delete that returns false; only a
        // deletion that cannot be stored reaches the message below.
        ok = set.IsEmpty() || !set.Delete() || set.ApplyUpdates();
        break;
    case 2:
        // A row being edited is posted first, since otherwise its latest input would not be among
        // the stored changes.
        ok = (set.State() == DataSetState::Browse || set.Post()) && set.ApplyUpdates();
        break;
    default:
        break;
    }
    if (!ok && !set.LastError().isEmpty())
        Prompt::current().error(set.LastError());
}

// Runs after the cell editor has closed. The row may be a fresh one from the add button, already
// in insert state, or an existing one that must be put into edit state first.
void TMeasMnipDlg::CircuitChosen(const QVariant& id, const QString& description)
{
    TDataProt& db = ProtData->DataProt();
    SqlDataSet& members = *db.circuts_groups_circuts_sql;
    if (!members.Active() || members.IsEmpty())
        return;
    try {
        if (members.State() == DataSetState::Browse && !members.Edit())
            return;
        members.FieldByName(QStringLiteral("circuit_id")).SetValue(id);
        // The id is the link to the circuit and the description is the text this list shows, so
        // both are set together.
        members.FieldByName(QStringLiteral("description")).SetValue(description);
        // Failures reported by return value are thrown, so that they share the clean-up with those
        // the field calls throw.
        if (!members.Post() || !members.ApplyUpdates())
            throw DataSetError(members.LastError());
    } catch (const DataSetError& e) {
        // A row whose post failed is still open for editing and would hold up the next action.
        // After a failed store it is back in browse state and there is nothing to cancel.
        if (members.State() != DataSetState::Browse)
            members.Cancel();
        Prompt::current().error(e.message());
        return;
    }
    db.ReopenAndLocate(members, QStringLiteral("circuts_groups_circuts_id"));
}

bool TMeasMnipDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == GroupDBGrid || watched == CircuitsDBGrid)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only these three modifiers count, so a keypad flag on the event does not disable the
        // key.
        const bool alone = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_F8 && alone) {
            GroupNavigator(watched == GroupDBGrid ? 1 : 3);
            return true;
        }
        // Enter in the group list moves on as two Tabs would.
        // (An open cell editor takes its keys itself.)
        if (watched == GroupDBGrid && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Posted rather than sent, so the Tabs are handled after this key press is finished;
            // the event queue owns and deletes them. Returning true keeps Enter from the dialog,
            // where it would press the default button.
            for (int i = 0; i < 2; ++i)
                QCoreApplication::postEvent(
                    GroupDBGrid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- the operations ---

void TMeasMnipDlg::OKBtnClick()
{
    // Compares page pointers, not indexes, so the order in which pages are added to the stack does
    // not matter here.
    QWidget* page = PageControl->currentWidget();
    if (page == FilllTabSheet)
        FillValues();
    else if (page == CopyMeasTabSheet)
        CopyRows();
    else if (page == TabSheetKable)
        AddCable();
    else if (page == GroupsTabSheet)
        InsertCircuitGroup();
    else if (page == MergeValuesTabSheet)
        ConsolidateValues();
}

void TMeasMnipDlg::FillValues()
{
    FillOptions o;
    // Both the edit and the combo box are read, although only one is visible; the operation gets
    // both.
    o.value = ValueEdit->text();
    o.choice = ValueComboBox->currentText();
    o.autoNum = AutoNumCheckBox->isChecked();
    o.autoNumStart = AutoNumEdit->text();
    o.spread = RandomLMDSpinEdit->value();
    o.decimals = DecPlaceLMDSpinEdit->value();
    // The ids 0, 1 and 2 are cast straight to the enum, so buttons and enumerators must keep the
    // same order. No checked button (-1) counts as 0.
    o.range = FillOptions::Range(std::max(0, RecordsRadioGroup->checkedId()));
    o.newCount = NewLMDSpinEdit->value();
    o.atEnd = FillWhereToAddRadioGroup->checkedId() == 1;
    Run([&] { Tools().FillValues(o); });
}

void TMeasMnipDlg::CopyRows()
{
    Run([&] {
        // Only id 1 means the end of the table; the third choice, which is there for pasting, acts
        // like "below the current row".
        Tools().CopyRows(NoOfCopiesLMDSpinEdit->value(), CopyWhereToAddRadioGroup->checkedId() == 1);
    });
}

void TMeasMnipDlg::AddCable()
{
    CableOptions o;
    o.measType = LMDRadioGroupMeasType->checkedId();
    o.description = LMDLabeledListComboBoxCableType->currentText();
    o.isolation = LMDLabeledListComboBoxIsoType->currentText();
    o.wires = LMDLabeledExtSpinEditWireCount->value();
    o.profile = LMDLabeledListComboBoxProfile->currentText();
    o.length = LMDLabeledExtSpinEditLength->value();
    // Takes the stored word behind the entry, not the translated text on display. With no entry
    // selected it is an empty string.
    o.continuity = LMDLabeledListComboBoxContinuity->currentData().toString();
    o.resistance = LMDLabeledEditResistance->text();
    o.atEnd = KableWhereToAddRadioGroup->checkedId() == 1;
    Run([&] { Tools().AddCable(o); });
}

void TMeasMnipDlg::InsertCircuitGroup()
{
    GroupOptions o;
    o.copies = NoOfGroupCopiesLMDSpinEdit->value();
    o.overwrite = GroupsWhatToDoRadioGroup->checkedId() == 0;
    o.atEnd = GroupsWhereToAddRadioGroup->checkedId() == 1;
    o.allValues = GroupsWhatToInsertRadioGroup->checkedId() == 1;
    Run([&] { Tools().InsertCircuitGroup(o); });
}

void TMeasMnipDlg::ConsolidateValues()
{
    const QTreeWidgetItem* item = MergeSpecListBox->currentItem();
    if (!item)
        return;
    // The item carries its rule's target columns as one comma-separated string, put there by
    // BuildMergePage: "a,b,c" gives three targets.
    const QStringList targets = item->data(0, Qt::UserRole).toString().split(QLatin1Char(','));
    Run([&] { Tools().ConsolidateValues(targets); });
}

// Returns an empty name when Run turned the call down, since the operation then never assigned
// one.
QString TMeasMnipDlg::CreateCircuitGroup()
{
    QString name;
    Run([&] { name = Tools().CreateCircuitGroup(); });
    return name;
}

// --- clipboard ---

void TMeasMnipDlg::CopytoClipboardBtnClick()
{
    if (!Ready())
        return;
    // A null result leaves the clipboard as it was; otherwise setMimeData takes over ownership of
    // the object.
    if (QMimeData* data = Tools().CopyToClipboard())
        QGuiApplication::clipboard()->setMimeData(data);
}

void TMeasMnipDlg::CopyColumntoClipboardBtnClick()
{
    if (!Ready())
        return;
    if (QMimeData* data = Tools().CopyColumnToClipboard())
        QGuiApplication::clipboard()->setMimeData(data);
}

void TMeasMnipDlg::PasteFromClipboardBtnClick()
{
    // Tested here although Run does it again, because the place selection below is changed before
    // Run is reached.
    if (!Ready())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Rows in the program's format are always inserted.
    if (data && data->hasFormat(MeasMnip::TableFormat()) && CopyWhereToAddRadioGroup->checkedId() == 2)
        CopyWhereToAddRadioGroup->button(0)->setChecked(true);
    const int place = std::max(0, CopyWhereToAddRadioGroup->checkedId());
    // A paste reads pending window messages between rows: no second one meanwhile.
    Run([&] { Tools().Paste(data, PastePlace(place)); });
}

} // namespace vorlix
