/*
 * Loads the current line of m_values_client into a dialog for one road area and, on OK, writes the
 * area back and can append measuring points after it. The position in the class list drives the
 * rest: TypeComboChange turns it into visible groups and required values, and the same number is
 * stored in ref1. FormShow fills the widgets at each showing, ReadRequiredValues copies the
 * numbers in the fields to the members, and done calls OKBtnClick before the dialog closes.
 * ResultGrid may stay null; when it is set, the appended lines end up selected in it.
 */
#include "editor/ui/oswldlg.h"

#include "base/dataset/dataset.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "editor/ui/resultgrid.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    struct RoadClass {
        const char* text;
        double l, overall, longitudinal;
    };
    // The position of a row is its class number, stored in ref1 and used again as the combo index.
    // Inserting or moving rows would change the meaning of stored lines: a line saved with 3
    // stands for ME2. Rows 0 and 1 are handled apart in the code, which does not use their
    // numbers.
    const RoadClass Classes[] = { { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Linia opisowa"), 0, 0, 0 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Wartości wymagane wprowadzone przez użytkownika"), 0, 0, 0 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME1"), 2.0, 0.4, 0.7 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME2"), 1.5, 0.4, 0.7 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME3a"), 1.0, 0.4, 0.7 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME3b"), 1.0, 0.4, 0.6 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME3c"), 1.0, 0.4, 0.5 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME4a"), 0.75, 0.4, 0.6 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME4b"), 0.75, 0.4, 0.5 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME5"), 0.5, 0.4, 0.4 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa ME6"), 0.3, 0.4, 0.4 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa MEW1"), 2.0, 0.4, 0.6 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa MEW2"), 1.5, 0.4, 0.6 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa MEW3"), 1.0, 0.4, 0.6 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa MEW4"), 0.75, 0.4, 0 },
        { QT_TRANSLATE_NOOP("vorlix::TOSWLDlg", "Klasa oświetleniowa MEW5"), 0.5, 0.35, 0 } };

    // Leaves the target alone when the text does not parse, so a half-typed number keeps the last
    // value that could be read.
    bool readNumber(const QLineEdit* edit, double& into)
    {
        const std::optional<double> v = ReadTypedNumber(edit->text());
        if (v)
            into = *v;
        return v.has_value();
    }
} // namespace

// Both lists are filled before any signal is connected: adding the first item already moves the
// current index from -1 to 0, and TypeComboChange uses widgets that are created further down. The
// call at the end then brings groups and fields in line with class 0.
TOSWLDlg::TOSWLDlg(QWidget* owner, TPData& data)
    : QDialog(owner)
    , ProtData(data)
{
    setObjectName(QStringLiteral("OSWLDlg"));
    setWindowTitle(tr("Luminancja dróg"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    CircuitEdit = new QLineEdit(this);
    CircuitEdit->setObjectName(QStringLiteral("CircuitEdit"));
    form->addRow(tr("Nazwa obszaru"), CircuitEdit);
    TypeCombo = new QComboBox(this);
    TypeCombo->setObjectName(QStringLiteral("TypeCombo"));
    for (const RoadClass& c : Classes)
        TypeCombo->addItem(tr(c.text));
    form->addRow(tr("Klasa oświetleniowa"), TypeCombo);
    layout->addLayout(form);

    ValuesGroupBox = new QGroupBox(tr("Wartości wymagane oraz obliczone z pomiarów  (PN-EN 13201-2) "), this);
    auto* grid = new QGridLayout(ValuesGroupBox);
    grid->addWidget(new QLabel(tr("Obliczone z pomiarów"), ValuesGroupBox), 0, 1);
    grid->addWidget(new QLabel(tr("Wymagane"), ValuesGroupBox), 0, 2);
    grid->addWidget(new QLabel(tr("Luminancja L [cd/m2]"), ValuesGroupBox), 1, 0);
    grid->addWidget(new QLabel(tr("Równomierność U"), ValuesGroupBox), 2, 0);
    auto edit = [&](const char* name, bool readOnly) {
        auto* e = new QLineEdit(ValuesGroupBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    OSW_VmEdit = edit("OSW_VmEdit", true);
    OSW_UEdit = edit("OSW_UEdit", true);
    OSW_Norma_VmEdit = edit("OSW_Norma_VmEdit", false);
    OSW_Norma_UEdit = edit("OSW_Norma_UEdit", false);
    grid->addWidget(OSW_VmEdit, 1, 1);
    grid->addWidget(OSW_Norma_VmEdit, 1, 2);
    grid->addWidget(OSW_UEdit, 2, 1);
    grid->addWidget(OSW_Norma_UEdit, 2, 2);
    OSW_Norma_UComboBox = new QComboBox(ValuesGroupBox);
    OSW_Norma_UComboBox->setObjectName(QStringLiteral("OSW_Norma_UComboBox"));
    OSW_Norma_UComboBox->addItems({ tr("ogólna"), tr("wzdłużna") });
    grid->addWidget(OSW_Norma_UComboBox, 2, 3);
    layout->addWidget(ValuesGroupBox);

    PointsGroupBox = new QGroupBox(tr("Dodawanie nowych punktów pomiarowych"), this);
    auto* points = new QFormLayout(PointsGroupBox);
    AddPointsCheckBox = new QCheckBox(tr("Dodaj nowe punkty pomiarowe"), PointsGroupBox);
    AddPointsCheckBox->setObjectName(QStringLiteral("AddPointsCheckBox"));
    points->addRow(AddPointsCheckBox);
    PointsLabeledEdit = new QSpinBox(PointsGroupBox);
    PointsLabeledEdit->setObjectName(QStringLiteral("PointsLabeledEdit"));
    PointsLabeledEdit->setRange(0, 1000);
    points->addRow(tr("Liczba dodawnych punktów"), PointsLabeledEdit);
    layout->addWidget(PointsGroupBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(TypeCombo, &QComboBox::currentIndexChanged, this, &TOSWLDlg::TypeComboChange);
    connect(OSW_Norma_UComboBox, &QComboBox::currentIndexChanged, this, &TOSWLDlg::TypeComboChange);
    // clicked reports the user's action and not setChecked, which is why FormShow calls the
    // handler itself after setting the box.
    connect(AddPointsCheckBox, &QCheckBox::clicked, this, &TOSWLDlg::AddPointsCheckBoxClick);
    // textEdited fires for typing but not for setText, so the numbers TypeComboChange writes into
    // the fields do not come back here as user input.
    connect(OSW_Norma_VmEdit, &QLineEdit::textEdited, this, &TOSWLDlg::ReadRequiredValues);
    connect(OSW_Norma_UEdit, &QLineEdit::textEdited, this, &TOSWLDlg::ReadRequiredValues);
    TypeComboChange();
}

// Class 0 hides both groups, class 1 shows the user's own values in editable fields, and higher
// classes take theirs from Classes. Class 3 (ME2), for example, shows 1.5 for L and 0.4 for U, or
// 0.7 for U once the second entry of the uniformity list is chosen.
void TOSWLDlg::TypeComboChange()
{
    const int cls = TypeCombo->currentIndex();
    ValuesGroupBox->setVisible(cls != 0);
    PointsGroupBox->setVisible(cls != 0);
    for (QLineEdit* e : { OSW_Norma_VmEdit, OSW_Norma_UEdit }) {
        e->setReadOnly(cls != 1);
        // Outside class 1 the fields also leave the tab order, as they merely display the table's
        // numbers.
        e->setFocusPolicy(cls == 1 ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (cls == 1) {
        OSW_Norma_VmEdit->setText(DisplayNumberText(UserRequiredL));
        OSW_Norma_UEdit->setText(DisplayNumberText(UserRequiredU));
    } else if (cls >= 2 && cls < int(std::size(Classes))) {
        const RoadClass& c = Classes[cls];
        OSW_Norma_VmEdit->setText(DisplayNumberText(c.l));
        OSW_Norma_UEdit->setText(DisplayNumberText(OSW_Norma_UComboBox->currentIndex() == 1 ? c.longitudinal : c.overall));
    }
}

// Class 1 fills two pairs: UserRequiredL and UserRequiredU survive a visit to another class, while
// RequiredL and RequiredU are what OKBtnClick stores. Typing 2.3, switching to ME1 and coming back
// to class 1 therefore shows 2.3 again. For the table classes the stored pair is read from the
// displayed text.
void TOSWLDlg::ReadRequiredValues()
{
    const int cls = TypeCombo->currentIndex();
    if (cls == 1) {
        readNumber(OSW_Norma_VmEdit, UserRequiredL);
        readNumber(OSW_Norma_UEdit, UserRequiredU);
    }
    if (cls >= 1) {
        readNumber(OSW_Norma_VmEdit, RequiredL);
        readNumber(OSW_Norma_UEdit, RequiredU);
    }
    UniformityKind = OSW_Norma_UComboBox->currentIndex();
}

// Ticking proposes five points and unticking sets the count to 0, so a number typed earlier is
// replaced at each call.
void TOSWLDlg::AddPointsCheckBoxClick()
{
    PointsLabeledEdit->setEnabled(AddPointsCheckBox->isChecked());
    PointsLabeledEdit->setValue(AddPointsCheckBox->isChecked() ? 5 : 0);
}

// A current line with isgroup 1 is opened for editing, with adding points switched off. Anything
// else, including a closed or empty data set, starts a new area of class 0 with adding switched
// on.
void TOSWLDlg::FormShow()
{
    DataSet& ds = *ProtData.m_values_client;
    const bool group = ds.Active() && !ds.IsEmpty() && ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1;
    if (group) {
        auto number = [&](const char* name) {
            const Field& f = ds.FieldByName(QString::fromLatin1(name));
            return f.IsNull() ? 0.0 : f.AsFloat();
        };
        CircuitEdit->setText(ds.FieldByName(QStringLiteral("circuit")).AsString());
        const int cls = ds.FieldByName(QStringLiteral("ref1")).AsInteger();
        MeasuredL = number("value1");
        MeasuredU = number("value7");
        UniformityKind = ds.FieldByName(QStringLiteral("vinteger1")).AsInteger();
        // The user's values must be in the members before the combo index changes, because
        // TypeComboChange copies them into the fields.
        if (cls == 1) {
            UserRequiredL = number("value2");
            UserRequiredU = number("value8");
        }
        AddPointsCheckBox->setChecked(false);
        OSW_Norma_UComboBox->setCurrentIndex(UniformityKind);
        TypeCombo->setCurrentIndex(cls);
    } else {
        CircuitEdit->setText(tr("Obszar"));
        TypeCombo->setCurrentIndex(0);
        AddPointsCheckBox->setChecked(true);
        OSW_Norma_UComboBox->setCurrentIndex(UniformityKind);
    }
    // Called directly because setCurrentIndex emits nothing when the index stays the same, for
    // instance class 0 on a dialog already at 0.
    TypeComboChange();
    // Zero and negative values, such as the initial -1, leave the field blank.
    OSW_VmEdit->setText(MeasuredL > 0 ? DisplayNumberText(MeasuredL) : QString());
    OSW_UEdit->setText(MeasuredU > 0 ? DisplayNumberText(MeasuredU) : QString());
    AddPointsCheckBoxClick();
    CircuitEdit->setFocus();
    CircuitEdit->selectAll();
}

void TOSWLDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// accept and reject both end here. OK writes the data before the base class closes the dialog, so
// a caller returning from exec finds the lines already stored; Cancel writes nothing.
void TOSWLDlg::done(int result)
{
    if (result == QDialog::Accepted)
        OKBtnClick();
    QDialog::done(result);
}

// Works in three steps: append an area line if the box is ticked, write the dialog's values to the
// current area line, then append the points below. Ids of appended lines are collected on the way,
// for the selection at the end.
void TOSWLDlg::OKBtnClick()
{
    DataSet& ds = *ProtData.m_values_client;
    if (!ds.Active())
        return;
    ReadRequiredValues();
    QVariantList added;
    // The previous value is restored later instead of a plain false, since the caller may already
    // have switched quiet mode on.
    const bool quiet = ProtData.QuietMode;
    ProtData.QuietMode = true;
    WaitCursor wait;
    ds.DisableControls();
    try {
        ds.CheckBrowseMode();
        const int cls = TypeCombo->currentIndex();
        // The check box decides between a new area and the current one: ticked, a line is appended
        // at the end and receives the values; unticked, the line the data set stands on is
        // updated.
        if (AddPointsCheckBox->isChecked()) {
            ds.Last();
            ProtData.PrepareLineInsert(3);
            if (ds.Append()) {
                // Append may return with the record in browse state; the fields need an open edit.
                if (ds.State() == DataSetState::Browse)
                    ds.Edit();
                ds.FieldByName(QStringLiteral("lp")).SetValue(ProtData.NewLineLp);
                added << ds.FieldByName(QStringLiteral("id")).Value();
            }
        }
        // A line that is not an area keeps its contents.
        if (ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1
            && (ds.State() != DataSetState::Browse || ds.Edit())) {
            ds.FieldByName(QStringLiteral("ref1")).SetQuietly(cls);
            ds.FieldByName(QStringLiteral("circuit")).SetValue(CircuitEdit->text());
            // The class name is stored in its untranslated source form, whatever the interface
            // language, and cut to 255 characters. Classes 0 and 1 store an empty text.
            ds.FieldByName(QStringLiteral("string1"))
                .SetValue(cls >= 2 ? QString::fromUtf8(Classes[cls].text).left(255) : QString());
            ds.FieldByName(QStringLiteral("value2")).SetQuietly(RequiredL);
            ds.FieldByName(QStringLiteral("value8")).SetQuietly(RequiredU);
            ds.FieldByName(QStringLiteral("vinteger1")).SetValue(UniformityKind);
        }
        // Class 0 gets no points. With a count of 5 the new lines are named Punkt 1 to Punkt 5,
        // and a refused Append ends the series early.
        if (AddPointsCheckBox->isChecked() && cls != 0) {
            for (int n = 1; n <= PointsLabeledEdit->value(); ++n) {
                // On the first pass the area's line can still be in edit, so it is completed
                // before the next insert is prepared.
                ds.CheckBrowseMode();
                ProtData.PrepareLineInsert(1);
                if (!ds.Append())
                    break;
                if (ds.State() == DataSetState::Browse)
                    ds.Edit();
                ds.FieldByName(QStringLiteral("lp")).SetValue(ProtData.NewLineLp);
                ds.FieldByName(QStringLiteral("circuit")).SetValue(QStringLiteral("Punkt %1").arg(n));
                ds.FieldByName(QStringLiteral("result")).SetValue(QString());
                ds.Post();
                added << ds.FieldByName(QStringLiteral("id")).Value();
            }
        }
        ds.CheckBrowseMode();
    } catch (...) {
    }
    // Reached after an exception too, because the catch above swallows it; otherwise quiet mode
    // and the disabled controls would outlast the dialog.
    ProtData.QuietMode = quiet;
    ds.EnableControls();
    if (ResultGrid && ResultGrid->selectionModel()) {
        const Field* id = ds.FindField(QStringLiteral("id"));
        QItemSelection selection;
        // Looks the new lines up by id and relies on grid row n showing record n. With nothing
        // appended the selection is empty, and ClearAndSelect then just clears the old one.
        for (int row = 0; id && row < ds.RecordCount(); ++row)
            if (added.contains(ds.ValueAt(row, id->Index())))
                selection.select(ResultGrid->model()->index(row, 0),
                    ResultGrid->model()->index(row, std::max(0, ResultGrid->model()->columnCount() - 1)));
        ResultGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }
}

// Depends on ProtData alone, not on the widgets, so it can run without the dialog having been
// shown.
bool TOSWLDlg::CalculateLuminance()
{
    LuminanceCalculate(ProtData);
    return true;
}

} // namespace vorlix
