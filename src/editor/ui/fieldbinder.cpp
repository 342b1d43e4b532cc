/*
 * Ties Qt edit widgets to fields of a dataset's current row, in both directions. A bind call
 * routes the widget's changes to write, which puts the row into edit state and sets the field, and
 * gives add a closure that copies the field back into the widget. refresh runs these closures when
 * the dataset reports a change. Two flags keep the directions from feeding each other: m_showing
 * makes write turn away signals raised by filling a widget, and m_writing makes refresh stand
 * still while a field is being set.
 */
#include "fieldbinder.h"

#include "base/dataset/dataset.h"
#include "base/dataset/field.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "base/ui/numberedit.h"
#include "base/ui/textlimit.h"
#include "shell/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace vorlix
{

// The dataset is held by reference and the widgets as plain pointers inside the closures, so both
// must outlive the last refresh.
FieldBinder::FieldBinder(DataSet& dataSet, QObject* parent)
    : QObject(parent)
    , m_dataSet(dataSet)
{
    connect(&dataSet, &DataSet::reset, this, &FieldBinder::refresh);
    connect(&dataSet, &DataSet::rowsChanged, this, &FieldBinder::refresh);
    connect(&dataSet, &DataSet::currentChanged, this, &FieldBinder::refresh);
}

void FieldBinder::add(std::function<void()> show)
{
    // The closure is kept for later refreshes and also run once now, so a widget bound while a row
    // is current shows its value at once.
    m_shows.push_back(std::move(show));
    m_showing = true;
    m_shows.back()();
    m_showing = false;
}

void FieldBinder::refresh()
{
    // Setting a field can make the dataset report a change; refilling the widgets then would
    // disturb the one the user is typing in.
    if (m_writing)
        return;
    m_showing = true;
    for (auto& show : m_shows)
        show();
    m_showing = false;
}

bool FieldBinder::write(const QString& field, const QVariant& value)
{
    // A false here is no refusal: the change came from showing a row, or there is no row to write
    // to, so nothing is refreshed.
    if (m_showing || !m_dataSet.Active() || m_dataSet.IsEmpty())
        return false;
    m_writing = true;
    const bool editing = m_dataSet.Editing();
    // BeginEdit is asked only when the row is not being edited yet; later keystrokes in the same
    // edit pass without asking. An unset BeginEdit counts as consent.
    bool ok = editing || ((!BeginEdit || BeginEdit()) && m_dataSet.Edit());
    if (ok) {
        try {
            m_dataSet.FieldByName(field).SetValue(value);
        } catch (const std::exception&) {
            // A field that cannot be found or will not take the value ends as a refused edit, so
            // no exception escapes into Qt's signal delivery.
            ok = false;
        }
    }
    // Must be cleared before the refresh below, which would otherwise return at once and leave the
    // refused input on screen.
    m_writing = false;
    if (!ok)
        refresh();
    return ok;
}

namespace
{
// The field's value in the current row; a closed or empty dataset and an unknown field all give an
// invalid variant, so the closures need no checks of their own.
QVariant current(DataSet& ds, const QString& field)
{
    if (!ds.Active() || ds.IsEmpty())
        return {};
    const Field* f = ds.FindField(field);
    return f ? f->Value() : QVariant();
}

std::optional<double> numberOf(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? std::optional<double>(v.toDouble()) : std::nullopt;
}
} // namespace

// Looked up once, when the widget is bound, so the field must already exist in the dataset then;
// an unknown field is treated as text.
bool FieldBinder::isNumber(const QString& field) const
{
    const Field* f = m_dataSet.FindField(field);
    return f && f->DataType() == FieldType::Float;
}

int FieldBinder::textSize(const QString& field) const
{
    const Field* f = m_dataSet.FindField(field);
    return f && f->DataType() == FieldType::Text ? f->Size() : 0;
}

// The path for Float fields, shared by bindText and bindComboText. An emptied edit arrives as no
// number and is stored as null, not as 0.
void FieldBinder::bindNumber(QLineEdit* edit, const QString& field)
{
    WatchNumberEdit(
        edit,
        [this, field](
            std::optional<double> number) { write(field, number ? QVariant(*number) : QVariant()); },
        [this] { refresh(); });
    add([this, edit, field] {
        const std::optional<double> stored = numberOf(current(m_dataSet, field));
        // The typed text stays while it means the stored number ("0,70", "0.7").
        if (edit->text().trimmed().isEmpty() ? !stored : ReadTypedNumber(edit->text()) == stored)
            return;
        edit->setText(NumberEditText(stored));
    });
}

void FieldBinder::bindText(QLineEdit* edit, const QString& field)
{
    if (isNumber(field)) {
        bindNumber(edit, field);
        return;
    }
    LimitTextLength(edit, textSize(field));
    // textEdited reports the user's typing only, not setText.
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { write(field, text); });
    add([this, edit, field] {
        const QString text = current(m_dataSet, field).toString();
        // Setting an equal text would still move the cursor to the end and drop the undo history,
        // so it is left alone.
        if (edit->text() != text)
            edit->setText(text);
    });
}

void FieldBinder::bindMemo(QPlainTextEdit* edit, const QString& field)
{
    // textChanged also fires for setPlainText below; only m_showing keeps a shown row from being
    // written back and put into edit state.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, field] { write(field, edit->toPlainText()); });
    add([this, edit, field] {
        const QString text = current(m_dataSet, field).toString();
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
    });
}

void FieldBinder::bindComboText(QComboBox* combo, const QString& field)
{
    // Comes first because a combo box has no lineEdit() until it is editable, and bindNumber needs
    // one.
    combo->setEditable(true);
    if (isNumber(field)) {
        // The choices are numbers: listed as the language writes them.
        for (int i = 0; i < combo->count(); ++i)
            if (const auto number = ReadDecimal(combo->itemText(i)))
                combo->setItemText(i, NumberEditText(number));
        bindNumber(combo->lineEdit(), field);
        // Writes a number picked from the list at once; a choice that does not read as a number
        // writes nothing.
        connect(combo, &QComboBox::activated, this, [this, combo, field] {
            if (const auto number = ReadTypedNumber(combo->currentText()))
                write(field, *number);
        });
        return;
    }
    LimitTextLength(combo, textSize(field));
    connect(combo, &QComboBox::currentTextChanged, this,
        [this, field](const QString& text) { write(field, text); });
    add([this, combo, field] {
        const QString text = current(m_dataSet, field).toString();
        if (combo->currentText() != text)
            combo->setEditText(text);
    });
}

void FieldBinder::bindComboIndex(QComboBox* combo, const QString& field, int nullIndex)
{
    connect(combo, &QComboBox::activated, this, [this, field](int index) { write(field, index); });
    add([this, combo, field, nullIndex] {
        const QVariant v = current(m_dataSet, field);
        // A null field is not index 0: with nullIndex -1 it shows no item, while a stored 0 shows
        // the first one.
        combo->setCurrentIndex(v.isValid() && !v.isNull() ? v.toInt() : nullIndex);
    });
}

void FieldBinder::bindLookup(QComboBox* combo, const QString& field, DataSet& dictionary, const QString& keyField,
    const QString& listField)
{
    // Run at each refresh, so dictionary changes appear the next time the bound dataset reports
    // one; the dictionary's own signals are not watched. It is captured by reference and must live
    // as long as the binder.
    auto fill = [combo, &dictionary, keyField, listField] {
        combo->clear();
        if (!dictionary.Active())
            return;
        const int key = dictionary.FieldByName(keyField).Index();
        const int text = dictionary.FieldByName(listField).Index();
        // The shipped entries read in the language in force, as the printouts print them.
        for (int row = 0; row < dictionary.RecordCount(); ++row)
            combo->addItem(
                LoadStrOfText(dictionary.ValueAt(row, text).toString()), dictionary.ValueAt(row, key));
    };
    connect(combo, &QComboBox::activated, this,
        [this, combo, field](int index) { write(field, combo->itemData(index)); });
    add([this, combo, field, fill] {
        fill();
        const QVariant v = current(m_dataSet, field);
        // Keys are matched as integers; a key missing from the dictionary gives -1 and shows no
        // item.
        combo->setCurrentIndex(v.isNull() ? -1 : combo->findData(v.toInt()));
    });
}

void FieldBinder::bindCheck(QCheckBox* box, const QString& field, const QVariant& checked, const QVariant& unchecked)
{
    connect(box, &QCheckBox::toggled, this,
        [this, field, checked, unchecked](bool on) { write(field, on ? checked : unchecked); });
    add([this, box, field, checked] {
        const QVariant v = current(m_dataSet, field);
        // Compared as text, so a field holding "1" matches a checked value of 1. Null and unlisted
        // contents show as cleared, and showing them does not change the field.
        box->setChecked(!v.isNull() && v.toString() == checked.toString());
    });
}

void FieldBinder::bindSpin(QSpinBox* spin, const QString& field)
{
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) { write(field, value); });
    // A null field shows as 0, and a value outside the spin box's range as the nearest limit;
    // m_showing keeps either from being stored.
    add([this, spin, field] { spin->setValue(current(m_dataSet, field).toInt()); });
}

void FieldBinder::bindDate(QDateEdit* edit, const QString& field)
{
    connect(edit, &QDateEdit::userDateChanged, this,
        [this, field](const QDate& date) { write(field, WallClock(date)); });
    add([this, edit, field] { edit->setDate(current(m_dataSet, field).toDateTime().date()); });
}

} // namespace vorlix
