#pragma once
// Datasets a report walks: named, with field names, aliases under which
// expressions may also read a field (<Protokół."Numer">), calculated fields,
// and First/Next/Prior/Eof navigation with a 1-based record number.

#include "reportengine/foundnames.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace vorlix
{
class FileStatement;
class KeptFileStatement;
} // namespace vorlix

namespace vorlix::report
{

class ReportDataset
{
public:
    using Calculated = std::function<QVariant(const ReportDataset&)>;

    explicit ReportDataset(QString name)
        : m_name(std::move(name))
    {
    }
    virtual ~ReportDataset() = default;
    ReportDataset(const ReportDataset&) = delete;
    ReportDataset& operator=(const ReportDataset&) = delete;

    const QString& name() const { return m_name; }

    virtual QStringList fieldNames() const = 0;
    virtual int recordCount() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    // 1 for the first record; 0 when the dataset is empty.
    virtual int recNo() const = 0;

    // Field, alias or calculated field, case-insensitive; nullopt when unknown.
    std::optional<QVariant> value(const QString& field) const;
    // For a field read on every record: where value() reads it, or -1 when
    // it is calculated or unknown. Holds while fieldsVersion() stays the same.
    int fieldAt(const QString& field) const;
    QVariant valueAt(int index) const { return rawValue(index); }
    quint64 fieldsVersion() const { return m_fieldsVersion; }
    bool hasField(const QString& field) const;
    void setAlias(const QString& field, const QString& alias);
    void addCalculated(const QString& name, Calculated calc);
    bool isEmpty() const { return recordCount() == 0; }

protected:
    virtual int fieldIndex(const QString& lowerName) const = 0;
    virtual QVariant rawValue(int index) const = 0;
    // The fields changed: a name may find another one now.
    void forgetFoundNames() const { m_found.forget(), ++m_fieldsVersion; }

private:
    // Where value() finds a field: its index, or -1 with *calc the calculated
    // field of the name (null when there is none).
    int locate(const QString& field, const Calculated** calc) const;
    QString m_name;
    QHash<QString, QString> m_aliases; // lower-case alias -> lower-case field
    QHash<QString, Calculated> m_calculated;

    FoundNames<int> m_found; // the fields that names were last found at
    mutable quint64 m_fieldsVersion = 0;
};

// Rows held in memory; also the base of the SQL dataset, which reads its
// query's rows into it.
class MemoryDataset : public ReportDataset
{
public:
    MemoryDataset(QString name, QStringList fields);

    QStringList fieldNames() const override { return m_fields; }
    int recordCount() const override { return int(m_filtered ? m_visible.size() : m_rows.size()); }
    void first() override;
    void next() override;
    void prior() override
    {
        if (m_pos >= 0)
            --m_pos;
    }
    bool eof() const override { return m_pos >= recordCount(); }
    bool bof() const override { return m_pos < 0; }
    int recNo() const override { return (m_pos >= 0 && m_pos < recordCount()) ? m_pos + 1 : 0; }

    void clear() { m_rows.clear(), m_visible.clear(), m_keyIndex = {}, m_pos = 0; }
    // Values in field order; missing trailing values stay null.
    void appendRow(QVariantList values);
    void setValue(const QString& field, const QVariant& value);

    // Shows only the rows whose field the test accepts, on the rows held
    // (nothing is read again); it outlives a reopening. The cursor goes to the first row.
    using FieldTest = std::function<bool(const QVariant&)>;
    void setFilter(const QString& field, FieldTest accept);
    // The same for the rows whose field holds the number key (read as an
    // integer), and with nullsToo those where it is null: the rows are found
    // through an index of the field built once for the rows held.
    void setKeyFilter(const QString& field, int key, bool nullsToo = false);
    void clearFilter();
    bool filtered() const { return m_filtered; }

protected:
    int fieldIndex(const QString& lowerName) const override { return m_index.value(lowerName, -1); }
    QVariant rawValue(int index) const override;
    void setFields(QStringList fields);
    // Every row at once; missing trailing values stay null.
    void setRows(QStringList fields, std::vector<QVariantList> rows);

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    const QVariantList* current() const;
    const QVariantList* at(int pos) const;
    void prefetchAhead();
    bool accepts(const QVariantList& row) const;
    void filterBy(const QString& field);
    void refilter();

    std::vector<QVariantList> m_rows;
    int m_pos = 0;
    int m_aheadOf = -1; // the position whose next rows were last asked for
    bool m_filtered = false;
    QString m_filterField; // lower case
    FieldTest m_filterTest;
    std::vector<int> m_visible; // indexes of m_rows shown while filtered

    // Rows by the integer value of one field; rebuilt after the rows change.
    struct KeyIndex {
        QString field; // lower case; empty while not built
        QHash<int, std::vector<int>> rows;
        std::vector<int> nulls;
    };
    const KeyIndex& keyIndex(const QString& lowerField);
    KeyIndex m_keyIndex;
};

// The rows of one SELECT with bound parameters; values never become SQL text.
class SqlDataset : public MemoryDataset
{
public:
    explicit SqlDataset(QString name)
        : MemoryDataset(std::move(name), {})
    {
    }
    // Runs the statement; false with lastError() set when it fails.
    bool open(const QSqlDatabase& db, const QString& sql, const QVariantMap& params = {});
    // The same with a statement kept prepared, for a read done anew often.
    bool open(const QSqlDatabase& db, KeptFileStatement& statement, const QVariantMap& params = {});
    const QString& lastError() const { return m_error; }
    // Rows the caller put together from statements of its own, held as open
    // holds a statement's rows; the cursor goes to the first row.
    void openRows(QStringList fields, std::vector<QVariantList> rows);

    // A file database reads the rows by its own statement, the values as
    // the driver gives them; false where it is left to the driver (another
    // driver, a statement it refuses or one that fails). Each row starts
    // with lead empty cells, left for the caller's own.
    static bool ReadFileRows(const QSqlDatabase& db, const QString& sql, const QVariantMap& params,
        QStringList& fields, std::vector<QVariantList>& rows, qsizetype lead = 0);
    static bool ReadFileRows(const QSqlDatabase& db, KeptFileStatement& statement, const QVariantMap& params,
        QStringList& fields, std::vector<QVariantList>& rows, qsizetype lead = 0);

private:
    bool open(const QSqlDatabase& db, const QString& sql, const QVariantMap& params, KeptFileStatement* kept);
    static bool readFileRows(FileStatement& s, const QVariantMap& params, QStringList& fields,
        std::vector<QVariantList>& rows, qsizetype lead);
    QString m_error;
};

} // namespace vorlix::report
