#pragma once
// A customer or object row edited in a dialog while other inspectors may
// change the same row.
//
// Open() reads the row as stored when the dialog opens; the dialog shows
// those values. Store() takes only what the user changed, merges it into
// the row as stored at that moment, makes the derived columns (a customer's
// composed address, an object's next test date) from the merged row, and
// writes it in one transaction that holds the row meanwhile. When another
// user changed the row since Open(), nothing is written: the row as now
// stored becomes the opened one and the dialog shows it, with the user's
// own changes kept, before the user confirms again.

#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace vorlix
{

class SqlDataSet;
class TDataProt;

class RecordEdit
{
public:
    // The derived columns' values from the row's others.
    using Derive = std::function<QVariantMap(const QVariantMap& row)>;

    // columns: what the dialog edits; derived: what derive makes. The row is
    // the current one of data, which the caller put into edit or insert state.
    RecordEdit(TDataProt& database, SqlDataSet& data, const QStringList& columns, Derive derive);

    // The row as stored (a row being inserted: as the dataset holds it);
    // false when it is no longer stored (shown).
    bool Open();
    const QVariantMap& Opened() const { return m_opened; }

    enum class Result { Stored, ChangedMeanwhile, Failed };
    // changes: the user's values of the columns he changed.
    Result Store(const QVariantMap& changes);
    // After ChangedMeanwhile: the columns another user changed.
    const QStringList& ChangedByOthers() const { return m_changedByOthers; }

    // Whether two values of a column are the same for the user (NULL and an empty text are).
    static bool SameValue(const QVariant& a, const QVariant& b);

private:
    bool ReadStored(QVariantMap* row, bool* found, QString* error, bool forUpdate);
    void SetFields(const QVariantMap& row);

    TDataProt& m_database;
    SqlDataSet& m_data;
    QStringList m_columns;
    Derive m_derive;
    QStringList m_derived;
    QVariant m_id;
    QVariantMap m_opened;
    QStringList m_changedByOthers;
};

} // namespace vorlix
