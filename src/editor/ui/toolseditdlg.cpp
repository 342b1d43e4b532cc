/*
 * Builds a form whose controls are two-way views of the current row in m_values_client. User input
 * goes through Write(), which changes one field and then calls ShowRow() to bring the other
 * controls into line, while m_showing keeps that refresh from being written back. The insulation
 * class decides which panel is visible and what the shared fields value3 to value6 mean, so a
 * change of class resets those values and runs FormShow() again. FormShow() also runs on each show
 * event, and needs the class already loaded into its combo box.
 */
#include "editor/ui/toolseditdlg.h"

#include "base/dataset/dataset.h"
#include "base/ui/numberedit.h"
#include "protocol/pdata.h"
#include "shell/utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{
    // Keeps an empty field apart from a zero: null goes to NumberEditText() as nullopt, while a
    // stored 0 goes as the number 0.
    QString numberText(const Field& f)
    {
        return NumberEditText(f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat()));
    }

    // For comparisons and arithmetic, where an empty field may count as 0; numberText() serves the
    // display, where it may not.
    double numberOr0(const Field& f)
    {
        return f.IsNull() ? 0.0 : f.AsFloat();
    }
} // namespace

TToolsEditDlg::TToolsEditDlg(QWidget* owner, TPData* data)
    : QDialog(owner)
    , ProtData(data)
{
    setObjectName(QStringLiteral("ToolsEditDlg"));
    setWindowTitle(tr("Badanie elektronarzędzi"));
    setMinimumSize(475, 410);
    auto* layout = new QVBoxLayout(this);

    auto* classBox = new QGroupBox(tr("Klasa izolacji"), this);
    auto* classRow = new QHBoxLayout(classBox);
    classRow->addWidget(new QLabel(tr("Klasa izolacji:"), classBox));
    DBComboBoxClass = new QComboBox(classBox);
    DBComboBoxClass->setObjectName(QStringLiteral("DBComboBoxClass"));
    DBComboBoxClass->addItems({ QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III") });
    classRow->addWidget(DBComboBoxClass);
    classRow->addStretch(1);
    // QComboBox::activated comes from the user's choice only, so setCurrentIndex() in ShowRow()
    // does not land here. The class has to be written before DBComboBoxClassChange(): that ends in
    // ShowRow(), which sets the combo from string1 and would otherwise bring the old class back.
    connect(DBComboBoxClass, &QComboBox::activated, this, [this](int index) {
        Write(QStringLiteral("string1"), DBComboBoxClass->itemText(index));
        DBComboBoxClassChange();
    });
    layout->addWidget(classBox);

    auto* insulation = new QGroupBox(tr("Zuzozad rezystancji izolacji: "), this);
    auto* grid = new QGridLayout(insulation);
    auto* measured = new QLabel(QStringLiteral("zmierzona"), insulation);
    auto* required = new QLabel(QStringLiteral("wymagana"), insulation);
    // The labels are collected because FormShow() replaces their texts with ones that carry the
    // unit.
    m_measuredLabels << measured;
    m_requiredLabels << required;
    grid->addWidget(measured, 0, 0);
    grid->addWidget(required, 0, 1);
    DBEdit1 = NumberEdit(QStringLiteral("value1"), insulation);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit4 = NumberEdit(QStringLiteral("value2"), insulation);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    grid->addWidget(DBEdit1, 1, 0);
    grid->addWidget(DBEdit4, 1, 1);
    CheckBox = new QCheckBox(insulation);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    // The check mark has no field in the row: FormShow() works it out from the class and the
    // values. Since clicked() is not emitted by setChecked(), FormShow() calls CheckBoxClick()
    // itself.
    connect(CheckBox, &QCheckBox::clicked, this, &TToolsEditDlg::CheckBoxClick);
    grid->addWidget(CheckBox, 2, 0, 1, 2);

    // Both panels take the same place; at most one is shown.
    PanelClassI = new QWidget(insulation);
    PanelClassI->setObjectName(QStringLiteral("PanelClassI"));
    auto* p1 = new QGridLayout(PanelClassI);
    p1->setContentsMargins(0, 0, 0, 0);
    auto* u = new QLabel(QStringLiteral("U [V]"), PanelClassI);
    auto* i = new QLabel(QStringLiteral("I [A]"), PanelClassI);
    m_classIComputed = new QLabel(tr("R obliczone"), PanelClassI);
    m_classIRequired = new QLabel(tr("R wymagane"), PanelClassI);
    // These four edits use the same fields as the four of the class II panel, with other meanings.
    // Here value3 is the voltage, value4 the current, value5 the computed and value6 the required
    // resistance; there value3 and value5 are measured, value4 and value6 required.
    DBEditClassIValue3 = NumberEdit(QStringLiteral("value3"), PanelClassI);
    DBEditClassIValue4 = NumberEdit(QStringLiteral("value4"), PanelClassI);
    DBEditClassIValue5 = NumberEdit(QStringLiteral("value5"), PanelClassI);
    DBEditClassIValue6 = NumberEdit(QStringLiteral("value6"), PanelClassI);
    SpeedButtonEqual = new QToolButton(PanelClassI);
    SpeedButtonEqual->setObjectName(QStringLiteral("SpeedButtonEqual"));
    SpeedButtonEqual->setText(QStringLiteral("="));
    connect(SpeedButtonEqual, &QToolButton::clicked, this, &TToolsEditDlg::SpeedButtonEqualClick);
    // Leaving the current's edit computes the resistance as "=" does.
    connect(DBEditClassIValue4, &QLineEdit::editingFinished, this, &TToolsEditDlg::SpeedButtonEqualClick);
    p1->addWidget(u, 0, 0);
    p1->addWidget(i, 0, 1);
    p1->addWidget(m_classIComputed, 0, 3);
    p1->addWidget(m_classIRequired, 0, 4);
    p1->addWidget(DBEditClassIValue3, 1, 0);
    p1->addWidget(DBEditClassIValue4, 1, 1);
    p1->addWidget(SpeedButtonEqual, 1, 2);
    p1->addWidget(DBEditClassIValue5, 1, 3);
    p1->addWidget(DBEditClassIValue6, 1, 4);
    // Everything listed in m_panelItems is enabled or disabled together by CheckBoxClick(); a new
    // control in either panel has to be added to the list to follow the check box.
    m_panelItems << u << i << m_classIComputed << m_classIRequired << DBEditClassIValue3 << DBEditClassIValue4
                 << DBEditClassIValue5 << DBEditClassIValue6 << SpeedButtonEqual;

    PanelClassII = new QWidget(insulation);
    PanelClassII->setObjectName(QStringLiteral("PanelClassII"));
    auto* p2 = new QGridLayout(PanelClassII);
    p2->setContentsMargins(0, 0, 0, 0);
    auto* m2 = new QLabel(QStringLiteral("zmierzona"), PanelClassII);
    auto* r2 = new QLabel(QStringLiteral("wymagana"), PanelClassII);
    m_measuredLabels << m2;
    m_requiredLabels << r2;
    auto* basic = new QLabel(tr("Izolacja podstawowa:"), PanelClassII);
    auto* extra = new QLabel(tr("Izolacja dodatkowa:"), PanelClassII);
    DBEditValue3 = NumberEdit(QStringLiteral("value3"), PanelClassII);
    DBEditValue4 = NumberEdit(QStringLiteral("value4"), PanelClassII);
    DBEditValue5 = NumberEdit(QStringLiteral("value5"), PanelClassII);
    DBEditValue6 = NumberEdit(QStringLiteral("value6"), PanelClassII);
    p2->addWidget(m2, 0, 1);
    p2->addWidget(r2, 0, 2);
    p2->addWidget(basic, 1, 0);
    p2->addWidget(DBEditValue3, 1, 1);
    p2->addWidget(DBEditValue4, 1, 2);
    p2->addWidget(extra, 2, 0);
    p2->addWidget(DBEditValue5, 2, 1);
    p2->addWidget(DBEditValue6, 2, 2);
    m_panelItems << m2 << r2 << basic << extra << DBEditValue3 << DBEditValue4 << DBEditValue5 << DBEditValue6;
    // Both panels take the same place: at most one is shown.
    m_panels = new QStackedWidget(insulation);
    m_panels->addWidget(PanelClassI);
    m_panels->addWidget(PanelClassII);
    // An empty third page for class III, chosen by its index 2 in FormShow(). The stack keeps room
    // for its largest page, so the layout does not jump between classes.
    m_panels->addWidget(new QWidget(m_panels));
    grid->addWidget(m_panels, 3, 0, 1, 2);
    layout->addWidget(insulation);

    auto* inspection = new QGroupBox(tr("Oględziny: "), this);
    auto* form = new QGridLayout(inspection);
    form->addWidget(new QLabel(tr("Wynik oględzin zewnętrznych:"), inspection), 0, 0);
    DBComboBox1 = AnswerCombo(QStringLiteral("string2"), inspection);
    form->addWidget(DBComboBox1, 0, 1);
    form->addWidget(new QLabel(tr("Wynik oględzin wewnętrznych:"), inspection), 1, 0);
    DBComboBox2 = AnswerCombo(QStringLiteral("string3"), inspection);
    form->addWidget(DBComboBox2, 1, 1);
    layout->addWidget(inspection);

    auto* idle = new QGroupBox(tr("Bieg jałowy: "), this);
    auto* idleRow = new QGridLayout(idle);
    idleRow->addWidget(new QLabel(tr("Sprawdzenie biegu jałowego:"), idle), 0, 0);
    DBComboBox3 = AnswerCombo(QStringLiteral("string4"), idle);
    idleRow->addWidget(DBComboBox3, 0, 1);
    layout->addWidget(idle);
    layout->addStretch(1);

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    CancelBtn = new QPushButton(tr("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->hide();
    OKBtn = new QPushButton(tr("&Zamknij"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // Closing has nothing left to save, since each control has already written its value into the
    // row.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    HelpBtn = new QPushButton(tr("&Pomoc"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    bar->addWidget(CancelBtn);
    bar->addWidget(OKBtn);
    bar->addWidget(HelpBtn);
    layout->addLayout(bar);
}

// Makes an edit bound to one field by two callbacks. The first passes a number to Write(), with a
// null QVariant when there is no number, so a cleared edit empties the field instead of storing 0.
// The second puts the stored value back into the edit, and does nothing without a current row.
QLineEdit* TToolsEditDlg::NumberEdit(const QString& field, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit_") + field);
    WatchNumberEdit(
        edit,
        [this, field](
            std::optional<double> number) { Write(field, number ? QVariant(*number) : QVariant()); },
        [this, edit, field] {
            if (ProtData && ProtData->m_values_client->Active() && !ProtData->m_values_client->IsEmpty())
                edit->setText(numberText(ProtData->m_values_client->FieldByName(field)));
        });
    return edit;
}

// The answer is stored as the item's text, not its index, and ShowRow() finds it again by that
// text. Changing a wording here would leave rows with the old one without a selection.
QComboBox* TToolsEditDlg::AnswerCombo(const QString& field, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("Combo_") + field);
    combo->addItems({ QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Nie dotyczy") });
    connect(combo, &QComboBox::activated, this,
        [this, field, combo](int index) { Write(field, combo->itemText(index)); });
    return combo;
}

// The way for a single control to change the row. It returns false, with nothing written, while
// ShowRow() is filling the controls, when there is no current row, when the data set refuses to go
// into edit mode, or when setting the field throws. After a success the row stays in edit mode;
// this class does not post it.
bool TToolsEditDlg::Write(const QString& field, const QVariant& value)
{
    if (m_showing || !ProtData)
        return false;
    DataSet& ds = *ProtData->m_values_client;
    if (!ds.Active() || ds.IsEmpty())
        return false;
    const bool editing = ds.Editing();
    if (!editing && !ds.Edit())
        return false;
    try {
        ds.FieldByName(field).SetValue(value);
    } catch (const std::exception&) {
        return false;
    }
    // Setting one field can change others, so all the controls are read again.
    ShowRow();
    return true;
}

void TToolsEditDlg::ShowRow()
{
    if (!ProtData)
        return;
    DataSet& ds = *ProtData->m_values_client;
    if (!ds.Active() || ds.IsEmpty())
        return;
    // Setting a text or an index below can set off the controls' own handlers; while this flag is
    // up, Write() turns them away.
    m_showing = true;
    auto show = [&](QLineEdit* edit, const char* field) {
        // An edit with the focus keeps what is being typed: a refresh after each change would
        // otherwise reformat the text under the cursor. An empty one is filled even when it has
        // the focus, which DBComboBoxClassChange() relies on after clearing the edits.
        if (!edit->hasFocus() || edit->text().isEmpty())
            edit->setText(numberText(ds.FieldByName(QString::fromLatin1(field))));
    };
    show(DBEdit1, "value1");
    show(DBEdit4, "value2");
    // Each field feeds one edit in either panel, so the hidden panel is up to date when the class
    // brings it forward.
    for (auto [a, b, field] : { std::tuple { DBEditClassIValue3, DBEditValue3, "value3" },
             std::tuple { DBEditClassIValue4, DBEditValue4, "value4" },
             std::tuple { DBEditClassIValue5, DBEditValue5, "value5" },
             std::tuple { DBEditClassIValue6, DBEditValue6, "value6" } }) {
        show(a, field);
        show(b, field);
    }
    // findText() gives -1 for a text not in the list, and the combo box then shows no selection.
    // With an empty class, FormShow() enters none of its branches and leaves the page and the
    // check box as they were.
    DBComboBoxClass->setCurrentIndex(DBComboBoxClass->findText(ds.FieldByName(QStringLiteral("string1")).AsString()));
    DBComboBox1->setCurrentIndex(DBComboBox1->findText(ds.FieldByName(QStringLiteral("string2")).AsString()));
    DBComboBox2->setCurrentIndex(DBComboBox2->findText(ds.FieldByName(QStringLiteral("string3")).AsString()));
    DBComboBox3->setCurrentIndex(DBComboBox3->findText(ds.FieldByName(QStringLiteral("string4")).AsString()));
    m_showing = false;
}

void TToolsEditDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Fits the form to the row's class. ShowRow() comes first because the class is read from the combo
// box, not from the row.
void TToolsEditDlg::FormShow()
{
    ShowRow();
    for (QLabel* label : m_measuredLabels)
        label->setText(tr("zmierzona [MΩ]"));
    for (QLabel* label : m_requiredLabels)
        label->setText(tr("wymagana [MΩ]"));
    m_classIComputed->setText(tr("R obliczone [Ω]"));
    m_classIRequired->setText(tr("R wymagane [Ω]"));
    const QString cls = DBComboBoxClass->currentText();
    if (cls == QLatin1String("I")) {
        m_panels->setCurrentWidget(PanelClassI);
        CheckBox->setChecked(true);
        CheckBox->show();
        CheckBox->setText(tr("Ciągłość przewodu PE"));
    } else if (cls == QLatin1String("II")) {
        m_panels->setCurrentWidget(PanelClassII);
        CheckBox->show();
        DataSet& ds = *ProtData->m_values_client;
        // A positive measured value of the basic or the additional insulation means that the
        // measurement was made, so the box is ticked. With value3 empty and value5 at 7, the test
        // gives 0 > 0 or 7 > 0, and the panel opens enabled. With neither positive the box keeps
        // its state.
        if (numberOr0(ds.FieldByName(QStringLiteral("value3"))) > 0
            || numberOr0(ds.FieldByName(QStringLiteral("value5"))) > 0)
            CheckBox->setChecked(true);
        CheckBox->setText(tr("Pomiar rezystancji izolacji podstawowej i dodatkowej:"));
    } else if (cls == QLatin1String("III")) {
        m_panels->setCurrentIndex(2);
        CheckBox->setChecked(false);
        CheckBox->hide();
    }
    CheckBoxClick();
    DBComboBoxClass->setFocus();
}

void TToolsEditDlg::CheckBoxClick()
{
    for (QWidget* w : m_panelItems)
        w->setEnabled(CheckBox->isChecked());
}

// Expects the new class in the combo box and the row already carrying it. It replaces the values
// that depend on the class, empties their edits and lets FormShow() fill them again and switch the
// panel.
void TToolsEditDlg::DBComboBoxClassChange()
{
    if (!ProtData)
        return;
    DataSet& ds = *ProtData->m_values_client;
    const QString cls = DBComboBoxClass->currentText();
    struct Required {
        const char* cls;
        double value2;
        QVariant value4;
        QVariant value6;
        bool keepValue6;
    };
    const Required table[] = {
        { "I", 1, QVariant(), 0.3, false },
        { "II", 2, 2.0, 5.0, false },
        { "III", 0.25, QVariant(), QVariant(), true },
    };
    for (const Required& r : table) {
        if (cls != QLatin1String(r.cls))
            continue;
        const bool editing = ds.Editing();
        if (!editing && !ds.Edit())
            return;
        // Required values written quietly: the verdict follows the next change of a value.
        ds.FieldByName(QStringLiteral("value2")).SetQuietly(r.value2);
        ds.FieldByName(QStringLiteral("value3")).SetQuietly(QVariant());
        ds.FieldByName(QStringLiteral("value4")).SetQuietly(r.value4);
        ds.FieldByName(QStringLiteral("value5")).SetQuietly(QVariant());
        if (!r.keepValue6)
            ds.FieldByName(QStringLiteral("value6")).SetQuietly(r.value6);
    }
    m_showing = true;
    // Emptied so that ShowRow() also refills an edit that has the focus. DBEdit1 is left out
    // because value1 does not depend on the class. The flag keeps the clearing from being written
    // into the row as nulls.
    for (QLineEdit* e : { DBEdit4, DBEditClassIValue3, DBEditClassIValue4, DBEditClassIValue5, DBEditClassIValue6,
             DBEditValue3, DBEditValue4, DBEditValue5, DBEditValue6 })
        e->clear();
    m_showing = false;
    FormShow();
}

// Computes the resistance as voltage over current from the stored fields, not from the edits'
// texts. An empty or zero current ends it before the division and leaves value5 alone; an empty
// voltage counts as 0. With value3 at 2 and value4 at 10, the quotient passed to RoundDecimals()
// is 0.2.
void TToolsEditDlg::SpeedButtonEqualClick()
{
    if (!ProtData)
        return;
    DataSet& ds = *ProtData->m_values_client;
    if (!ds.Active() || ds.IsEmpty())
        return;
    const Field& current = ds.FieldByName(QStringLiteral("value4"));
    if (current.IsNull() || current.AsFloat() == 0)
        return;
    const double voltage = numberOr0(ds.FieldByName(QStringLiteral("value3")));
    Write(QStringLiteral("value5"), RoundDecimals(voltage / current.AsFloat(), 2, 0));
    // ShowRow() passes over an edit that has the focus, so the result is put into this one
    // directly.
    DBEditClassIValue5->setText(numberText(ds.FieldByName(QStringLiteral("value5"))));
}

} // namespace vorlix
