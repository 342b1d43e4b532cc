#pragma once
// One column of a DataSet: typed access to the current row's value.
// NULL is an invalid QVariant and stays distinct from 0 and "".

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <stdexcept>

namespace vorlix
{

class DataSet;

enum class FieldType {
    Unknown,
    Integer,
    Float,
    Text, // text with a maximum length (Size)
    Memo, // long text
    DateTime,
    Boolean,
    Blob,
};

// A misuse of a dataset (unknown field, write outside Edit/Insert, a value
// that cannot be converted to the field's type). Database failures are not
// thrown: they come back as false with the database's text in LastError().
class DataSetError : public std::runtime_error
{
public:
    explicit DataSetError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class Field
{
public:
    Field(DataSet* owner, const QString& name, FieldType type, int size, bool calculated);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    // Maximum characters (code points) of a Text field; 0 = unlimited. Longer texts are cut
    // on assignment, never inside a surrogate pair.
    int Size() const { return m_size; }
    int Index() const { return m_index; }
    // In memory only (lp_idx, display texts): never read from nor written to the database.
    bool Calculated() const { return m_calculated; }
    DataSet& Owner() const { return *m_owner; }

    // Value of the row under the cursor (the row being tested inside a filter
    // or calculation). Invalid QVariant = NULL.
    QVariant Value() const;
    // The same without a copy; valid until the row or the dataset changes.
    const QVariant& ValueRef() const;
    // The value as loaded or last applied (equal to Value() for an unchanged row).
    QVariant OldValue() const;
    bool IsNull() const { return !Value().isValid(); }

    // Conversions of the current value; NULL reads as 0, "" or an invalid date.
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    QString AsString() const; // dates as "yyyy-MM-dd HH:mm:ss", numbers in C locale
    QDateTime AsDateTime() const;
    bool AsBoolean() const;

    // Assigns a value converted to the field's type (text "" clears a non-text
    // field; numbers accept "," and "."). Requires Edit or Insert state.
    // Fires OnChange on every assignment. Throws DataSetError when the value
    // does not convert.
    void SetValue(const QVariant& value);
    void Clear() { SetValue(QVariant()); }
    // Assigns without firing OnChange, and only when the value differs.
    // Returns true when the value was changed.
    bool SetQuietly(const QVariant& value);

    // Converts a value to this field's type as SetValue would (throws DataSetError).
    QVariant Convert(const QVariant& value) const;

    // Fired after SetValue changed the field. Detach with SetQuietly or HandlerDetach.
    std::function<void(Field&)> OnChange;
    // Free text a caller hands to the dataset's handlers (a current default).
    QString DefaultExpression;
    // Column of the update table this field is written to; empty = the field name.
    QString Origin;
    // False for columns of joined tables that are never written back.
    bool InUpdate = true;
    bool ReadOnly = false;
    // Grid presentation.
    QString DisplayLabel;
    bool Visible = true;

private:
    friend class DataSet;
    friend class SqlDataSet;
    void assign(QVariant converted, bool fire);

    DataSet* m_owner;
    QString m_name;
    FieldType m_type;
    int m_size;
    bool m_calculated;
    int m_index = -1;
};

// Compares two values of one field type: NULL sorts first; texts by locale.
int CompareFieldValues(FieldType type, const QVariant& a, const QVariant& b);
// True when both are NULL, or both hold the same value for that type.
bool SameFieldValue(FieldType type, const QVariant& a, const QVariant& b);
// "yyyy-MM-dd HH:mm:ss": the form dates are stored in as text, written and
// read as the wall clock (see WallClock in base/datetext.h).
QString DateTimeText(const QDateTime& value);
QDateTime DateTimeFromText(const QString& text);
// A stored time as a query or a field gives it: text of the stored form (the
// file's driver), a date or a date-time; invalid for NULL.
QDateTime DateTimeOfValue(const QVariant& value);

// DateTimeFromText for the rows of one load: a text of the stored form read
// before gives its value again without asking the zone (a list's dates
// repeat from row to row).
class DateTimeTexts
{
public:
    QDateTime Read(const QString& text);
    // The same for a text as the file keeps it (UTF-8), when of the stored
    // form; nullopt for any other text, which is read as a QString.
    std::optional<QDateTime> Read(QByteArrayView utf8);
    // The value of a text of the stored form that names a possible date and
    // time; nullopt for any other text, which the caller reads its own way.
    std::optional<QDateTime> ReadPlain(QByteArrayView utf8);

private:
    QDateTime ofDigits(quint64 digits, const QString& text);

    static constexpr qsizetype MaxKept = 1 << 16;
    QHash<quint64, QDateTime> m_read; // by the text's digits
    QHash<quint64, std::optional<QDateTime>> m_plain;
};

// Puts an event slot (a dataset event or a field's OnChange) out of action for
// a scope and restores it afterwards, also when an exception passes.
template <class Slot> class HandlerDetach
{
public:
    explicit HandlerDetach(Slot& slot)
        : m_slot(slot)
        , m_saved(std::move(slot))
    {
        m_slot = nullptr;
    }
    ~HandlerDetach() { m_slot = std::move(m_saved); }
    HandlerDetach(const HandlerDetach&) = delete;
    HandlerDetach& operator=(const HandlerDetach&) = delete;

private:
    Slot& m_slot;
    Slot m_saved;
};

} // namespace vorlix
