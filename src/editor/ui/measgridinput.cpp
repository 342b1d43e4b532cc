// The result grid's input: the double-click dispatch per kind and column,
// the key commands, the marker keys, and the earthing pick-lists.

#include "editor/ui/circutsdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/protectionsview.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "editor/ui/toolseditdlg.h"
#include "protocol/gridtext.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace vorlix
{

namespace
{
    // Field names are matched without regard to case, so "Circuit" and "circuit" name the same
    // column.
    bool fieldIs(const QString& field, const char* name)
    {
        return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    }

    bool oneOf(const QString& field, std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            if (fieldIs(field, n))
                return true;
        return false;
    }

    // "*2" to "*4" in a circuit text ask for that many lines of it.
    QString multiplied(const QString& text)
    {
        // Text that already has several lines is taken as it stands, even when one of them holds
        // "*2".
        if (text.contains(QLatin1Char('\n')))
            return text;
        for (int n = 2; n <= 4; ++n)
            if (text.contains(QStringLiteral("*%1").arg(n))) {
                // Each line repeats the whole text, marker included: "Kitchen *3" becomes three
                // lines that all read "Kitchen *3". With two markers in the text the smaller
                // number wins, since the search runs upwards from 2.
                QStringList lines;
                for (int i = 0; i < n; ++i)
                    lines << text;
                return lines.join(QLatin1Char('\n'));
            }
        return text;
    }
} // namespace

QString TMeasGridActions::FieldAtColumn(int column) const
{
    // A column outside the model, such as the -1 of an invalid index, gives an empty name. Callers
    // rely on this and compare the result without checking the column first.
    if (column < 0 || column >= m_grid->gridModel()->columnCount())
        return {};
    return m_grid->gridModel()->column(column).field;
}

// Only the column is taken from the index. The values come from the dataset's current record, so
// that record must already be the row that was clicked. True means the cell had something to open,
// even if the user then cancelled it; false leaves the event to the caller.
bool TMeasGridActions::UniDBGridDblClick(const QModelIndex& index)
{
    DataSet& ds = Rows();
    if (!ds.Active())
        return false;
    if (ds.IsEmpty()) {
        // An empty table is given a first row, so that there is a record to put the choice in. An
        // exception is swallowed because the IsEmpty test that follows decides: still no row means
        // nothing to open.
        try {
            ds.Append();
            ds.CheckBrowseMode();
        } catch (...) {
        }
        if (ds.IsEmpty())
            return false;
    }
    const QString field = FieldAtColumn(index.isValid() ? index.column() : m_grid->currentIndex().column());
    const bool group = ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1;
    const int kind = TableKind();
    // The circuit column is tested before the group check below, because it is the one column that
    // also opens on a group row. Table kinds 8 and 25 have their own group dialogs; other rows get
    // the circuit list.
    if (fieldIs(field, "circuit")) {
        if (group && kind == 8)
            OSWEditActionExecute(0);
        else if (group && kind == 25)
            OSWLEditActionExecute();
        else
            OpenCircuits();
        return true;
    }
    if (group)
        return false;
    // The row's type_id, not the table kind, chooses the dialog, and each type answers on its own
    // columns. With type 5 "value1" opens the picker, while "value2" falls through to false.
    switch (ds.FieldByName(QStringLiteral("type_id")).AsInteger()) {
    case 4:
    case 31:
        if (oneOf(field, { "string1", "value1", "value2", "value4", "value6" })) {
            OpenPicker();
            return true;
        }
        break;
    case 5:
    case 34:
        if (oneOf(field, { "string1", "value1" })) {
            OpenPicker();
            return true;
        }
        break;
    case 11:
        if (fieldIs(field, "value5")) {
            OpenPicker();
            return true;
        }
        break;
    case 9:
        if (fieldIs(field, "string1")) {
            OpenToolsEditor();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void TMeasGridActions::OpenCircuits()
{
    DataSet& ds = Rows();
    // The selected ids are taken before the dialog opens and before the loop below moves the
    // current record with Locate.
    const QVariantList ids = SelectedIds();
    // The dialog is created once and kept, so its kind and starting text have to be set again on
    // each opening.
    if (!m_circuitsDlg)
        m_circuitsDlg = new TCircutsDlg(m_data.DataProt(), m_settings, m_owner->window());
    m_circuitsDlg->KindId = TableKind();
    m_circuitsDlg->InitialText = ds.FieldByName(QStringLiteral("circuit")).AsString();
    if (Exec(m_circuitsDlg) != QDialog::Accepted)
        return;
    const QString text = multiplied(m_circuitsDlg->CircutsEdit->text());
    ds.CheckBrowseMode();
    // The same text is written to each selected row. A row that can't be found or edited is
    // skipped, and the rest still get theirs.
    for (const QVariant& id : ids) {
        if (!ds.Locate(QStringLiteral("id"), id) || !ds.Edit())
            continue;
        ds.FieldByName(QStringLiteral("circuit")).SetValue(text);
        ds.Post();
    }
}

// PickerFactory comes first when it is set, and EditorServices is then not asked. Otherwise the
// picker comes from EditorServices, with TProtectionsView as the fallback. The factory's picker or
// the fallback view is made once and kept in m_picker, while EditorServices is asked on each call.
void TMeasGridActions::OpenPicker()
{
    DataSet& ds = Rows();
    const QVariantList ids = SelectedIds();
    // The program's picker when it installed one; it keeps the last choice between uses.
    ProtectionPicker* picker = nullptr;
    if (!PickerFactory && EditorServices::current().DevicePicker)
        picker = EditorServices::current().DevicePicker(m_owner->window());
    if (!picker && !m_picker) {
        if (PickerFactory) {
            m_picker = PickerFactory(m_owner->window());
        } else {
            auto* view = new TProtectionsView(m_data.DataProt(), m_owner->window());
            m_pickerObject = view;
            m_picker = view;
        }
    }
    if (!picker)
        picker = m_picker;
    if (!picker)
        return;
    ds.CheckBrowseMode();
    // The picker is loaded from the current row only; its answer is then saved to all the selected
    // rows.
    picker->LoadFromMeasRow(m_data, ds);
    if (picker->Show() != QDialog::Accepted)
        return;
    for (const QVariant& id : ids) {
        // The try block sits inside the loop, so a row that fails is reported and the remaining
        // rows are still saved.
        try {
            if (ds.Locate(QStringLiteral("id"), id))
                picker->SaveToMeasRow(ds);
        } catch (const std::exception& e) {
            ShowError(QString::fromUtf8(e.what()));
        }
    }
}

void TMeasGridActions::OpenToolsEditor()
{
    // The dialog has a parent as well as a unique_ptr. It is destroyed at the end of this method
    // and leaves its parent's child list then, so it is not deleted twice.
    auto dialog = std::make_unique<TToolsEditDlg>(m_owner->window(), &m_data);
    dialog->ProtData = &m_data;
    Exec(dialog.get());
}

// False means the cell doesn't take markers and the key should type as usual. True means the key
// is used up, including when the row could not be put into editing, so that no stray "!" is typed.
bool TMeasGridActions::MarkerKey(bool toggle)
{
    const QModelIndex index = m_grid->currentIndex();
    DataSet& ds = Rows();
    // This runs before the validity test: an invalid index has column -1, which FieldAtColumn
    // turns into an empty name.
    const Field* f = ds.FindField(FieldAtColumn(index.column()));
    if (!index.isValid() || !f || f->DataType() != FieldType::Float || f->ReadOnly
        || m_grid->gridModel()->column(index.column()).readOnly)
        return false;
    if (!EnsureEditing())
        return true;
    Field& field = ds.FieldByName(f->FieldName());
    // An empty cell is passed on as nullopt rather than 0, so the marker functions can tell the
    // two apart. A nullopt coming back empties the cell.
    const std::optional<double> now = field.IsNull() ? std::nullopt : std::optional<double>(field.AsFloat());
    const std::optional<double> next = toggle ? ToggleMeets(now) : NextMarker(now);
    field.SetValue(next ? QVariant(*next) : QVariant());
    ds.Post();
    return true;
}

bool TMeasGridActions::UniDBGridKeyDown(QKeyEvent* event)
{
    // The mask drops the keypad modifier, so Enter on the numeric pad counts as a key without
    // modifiers.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool editorOpen = m_grid->EditorOpen();
    const int key = event->key();
    const QModelIndex current = m_grid->currentIndex();
    const bool ellipsis = current.isValid() && m_grid->gridModel()->column(current.column()).ellipsis;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    // F2 works on an ellipsis column even while a cell editor is open, but Enter does not, because
    // there it has to reach the editor. The key is used up whatever the double-click handler
    // returns.
    if ((key == Qt::Key_F2 || (enter && !editorOpen)) && ellipsis && !shift) {
        UniDBGridDblClick(current);
        return true;
    }
    // The function keys for the tools are handled before the editorOpen test, so they also work
    // while a cell is being edited. Ctrl matters for F7 alone; Ctrl+F5 and Ctrl+F6 leave tool null
    // and fall through.
    if (!mods || (ctrl && !shift && !alt)) {
        QAction* tool = nullptr;
        switch (key) {
        case Qt::Key_F5:
            tool = ctrl ? nullptr : MeasCopyAct;
            break;
        case Qt::Key_F6:
            tool = ctrl ? nullptr : MeasGridFillAct;
            break;
        case Qt::Key_F7:
            tool = ctrl ? MeasCreateGroupAct : MeasGroupsAct;
            break;
        default:
            break;
        }
        if (tool) {
            tool->trigger();
            return true;
        }
    }
    // From here on an open editor keeps its keys, so Ctrl+C, Ctrl+X and Ctrl+V act on its text and
    // not on whole rows.
    if (editorOpen)
        return false;
    if (ctrl && shift && !alt && key == Qt::Key_C) {
        MeasCopyColumnToClpActExecute();
        return true;
    }
    if (ctrl && !shift && !alt) {
        switch (key) {
        case Qt::Key_C:
            MeasCopyToClpActExecute();
            return true;
        case Qt::Key_R:
            TableRecalcActionExecute();
            return true;
        case Qt::Key_X:
            MeasCutActExecute();
            return true;
        case Qt::Key_V:
            MeasPasteActExecute();
            return true;
        default:
            break;
        }
    }
    if (!mods) {
        switch (key) {
        case Qt::Key_F8:
            MeasDeleteActExecute();
            return true;
        case Qt::Key_Insert:
            MeasInsertWithQuestion();
            return true;
        case Qt::Key_F12:
            if (QWidget* tree = m_owner->findChild<QWidget*>(QStringLiteral("ProtStructTreeView")))
                tree->setFocus();
            return true;
        default:
            break;
        }
    }
    // Shift+1 gives "!" on most layouts: the key is known by its code.
    const bool one = key == Qt::Key_1 || key == Qt::Key_Exclam;
    const bool two = key == Qt::Key_2 || key == Qt::Key_At || key == Qt::Key_QuoteDbl;
    // Only a number cell takes the markers; elsewhere the key types as usual.
    if (!ctrl && ((shift && one) || (alt && one)))
        return MarkerKey(false);
    if (!ctrl && shift && two)
        return MarkerKey(true);
    return false;
}

void TMeasGridActions::UniDBGridTitleClick(int column)
{
    // Only the title of the line number column does anything: it renumbers the lines.
    if (!fieldIs(FieldAtColumn(column), "lp_txt"))
        return;
    WaitCursor wait;
    m_data.RenumberLines(true);
}

void TMeasGridActions::KrValueClick(double value)
{
    // The value is written only once the protocol accepts editing; otherwise the click has no
    // effect.
    if (!m_data.BeginProtocolEdit())
        return;
    WriteCurrent(QStringLiteral("value2"), value);
}

void TMeasGridActions::RdopValueClick(double value)
{
    if (!m_data.BeginProtocolEdit())
        return;
    WriteCurrent(QStringLiteral("value4"), value);
}

void TMeasGridActions::BuildKrMenu()
{
    ODGRKrPopupMenu->clear();
    const struct {
        int message;
        int kr; // hundredths
    } entries[] = { { 20170, 140 }, { 20180, 220 }, { 20190, 300 }, { 0, 0 }, { 20200, 120 }, { 20210, 160 },
        { 20220, 200 }, { 0, 0 }, { 20230, 110 }, { 20240, 120 }, { 20250, 130 }, { 0, 0 }, { 0, 0 },
        { 20260, 130 }, { 20270, 180 }, { 20280, 240 }, { 0, 0 }, { 20290, 110 }, { 20300, 130 },
        { 20310, 140 }, { 0, 0 }, { 20320, 100 } };
    // A message number of 0 marks a separator, and two in a row are shown as one by QMenu's
    // default collapsing.
    for (const auto& e : entries) {
        if (e.message == 0) {
            ODGRKrPopupMenu->addSeparator();
            continue;
        }
        QAction* a = ODGRKrPopupMenu->addAction(LoadStr(e.message));
        // The lambda holds its own copy of the value, since the entries array is gone by the time
        // an item is clicked: 140 is kept as 1.4.
        const double value = e.kr / 100.0;
        connect(a, &QAction::triggered, this, [this, value] { KrValueClick(value); });
    }
}

void TMeasGridActions::BuildRdopMenu()
{
    // Clearing also deletes the actions the menu owns, and the widget action takes its panel with
    // it, so the menu can be rebuilt without piling up old panels.
    ODGRRdopPopupMenu->clear();
    // Four columns: row titles, then the soils with their values.
    auto* panel = new QWidget(ODGRRdopPopupMenu);
    panel->setObjectName(QStringLiteral("RdopPanel"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    auto title = [&](int row, int col, int message, int hint) {
        auto* label = new QLabel(LoadStr(message), panel);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        if (hint)
            label->setToolTip(LoadStr(hint));
        grid->addWidget(label, row, col);
    };
    auto value = [&](int row, int col, int ohms) {
        auto* button = new QToolButton(panel);
        button->setAutoRaise(true);
        button->setText(QStringLiteral("%1 Ω").arg(ohms));
        button->setObjectName(QStringLiteral("Rdop_%1_%2").arg(row).arg(col));
        connect(button, &QToolButton::clicked, this, [this, ohms] {
            // A button inside a widget action doesn't close the menu by itself. The menu is closed
            // before the value is written.
            ODGRRdopPopupMenu->close();
            RdopValueClick(ohms);
        });
        grid->addWidget(button, row, col);
    };
    title(0, 0, 20330, 0);
    title(0, 1, 20450, 20460);
    title(0, 2, 20490, 20500);
    title(0, 3, 20530, 20540);
    title(1, 0, 20340, 20350);
    title(2, 0, 20360, 20370);
    const int normal[2][3] = { { 10, 20, 40 }, { 15, 30, 50 } };
    // The offset of 1 skips the title row and the title column: r = 1, c = 2 puts 50 in row 2,
    // column 3, under the object name "Rdop_2_3".
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            value(1 + r, 1 + c, normal[r][c]);
    title(3, 0, 20380, 20390);
    title(3, 1, 20470, 20480);
    title(3, 2, 20510, 20520);
    title(3, 3, 20550, 20560);
    title(4, 0, 20400, 20410);
    title(5, 0, 20420, 20430);
    const int explosive[2][3] = { { 7, 7, 10 }, { 10, 10, 15 } };
    // The second block starts at row 4, below its own titles in row 3.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            value(4 + r, 1 + c, explosive[r][c]);
    auto* note = new QLabel(LoadStr(20440), panel);
    note->setWordWrap(true);
    grid->addWidget(note, 6, 0);
    grid->addWidget(new QLabel(tr("Ciągłość połączenia wyrównawczego"), panel), 7, 0);
    for (int c = 1; c <= 3; ++c)
        value(7, c, 1);
    auto* action = new QWidgetAction(ODGRRdopPopupMenu);
    action->setDefaultWidget(panel);
    ODGRRdopPopupMenu->addAction(action);
}

} // namespace vorlix
