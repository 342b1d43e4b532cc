#pragma once
// Plain Qt edits bound to fields of the current row of a dataset: an edit
// puts the row into edit state and assigns the field; the edits show the
// row again whenever the dataset reports a change.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace vorlix
{

class DataSet;

class FieldBinder : public QObject
{
    Q_OBJECT
public:
    FieldBinder(DataSet& dataSet, QObject* parent = nullptr);

    // Called before every write; false refuses the edit (the row is shown again).
    std::function<bool()> BeginEdit;

    // A text field's edit takes no more than its column holds.
    // On a number field the edit shows and reads numbers as the language
    // writes them; a text that is no number is refused when the edit is left.
    void bindText(QLineEdit* edit, const QString& field);
    void bindMemo(QPlainTextEdit* edit, const QString& field);
    // An editable combo box: the typed or chosen text is the value (a number
    // on a number field, as bindText).
    void bindComboText(QComboBox* combo, const QString& field);
    // A list of fixed choices: the item's index is the value; an empty value
    // shows the item nullIndex (-1 none).
    void bindComboIndex(QComboBox* combo, const QString& field, int nullIndex = -1);
    // A lookup: the item's data is the value; the items come from keys of a
    // dictionary, the shipped ones in the language in force.
    void bindLookup(QComboBox* combo, const QString& field, DataSet& dictionary, const QString& keyField,
        const QString& listField);
    void bindCheck(QCheckBox* box, const QString& field, const QVariant& checked, const QVariant& unchecked);
    void bindSpin(QSpinBox* spin, const QString& field);
    void bindDate(QDateEdit* edit, const QString& field);

    // Shows the current row in every bound edit.
    void refresh();

private:
    bool write(const QString& field, const QVariant& value);
    bool isNumber(const QString& field) const;
    int textSize(const QString& field) const;
    void bindNumber(QLineEdit* edit, const QString& field);
    void add(std::function<void()> show);

    DataSet& m_dataSet;
    std::vector<std::function<void()>> m_shows;
    bool m_showing = false;
    bool m_writing = false;
};

} // namespace vorlix
