#include "registers/recordedit.h"

#include "base/dataset/sqldataset.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "registers/objectregister.h"
#include "shell/messages.h"

#include <QSqlRecord>

namespace vorlix
{

RecordEdit::RecordEdit(TDataProt& database, SqlDataSet& data, const QStringList& columns, Derive derive)
    : m_database(database)
    , m_data(data)
    , m_columns(columns)
    , m_derive(std::move(derive))
{
}

bool RecordEdit::SameValue(const QVariant& a, const QVariant& b)
{
    auto empty = [](const QVariant& v) {
        return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    if (empty(a) || empty(b))
        return empty(a) == empty(b);
    return a == b || a.toString() == b.toString();
}

bool RecordEdit::ReadStored(QVariantMap* row, bool* found, QString* error, bool forUpdate)
{
    const Dialect dialect = m_data.SqlDialect();
    QStringList names;
    for (const QString& column : std::as_const(m_columns) + m_derived)
        names << QuoteName(dialect, column);
    // Held for the transaction on the server; the file's write lock holds it there.
    const QString sql
        = QStringLiteral("SELECT %1 FROM %2 WHERE id = ?%3")
              .arg(names.join(QStringLiteral(", ")), QuoteName(dialect, m_data.UpdateTable()),
                  forUpdate && dialect == Dialect::Server ? QStringLiteral(" FOR UPDATE") : QString());
    const auto rows = SelectRows(m_database.Connection(), sql, { m_id }, error);
    if (!error->isEmpty())
        return false;
    *found = !rows.empty();
    if (*found)
        for (int i = 0; i < rows.front().count(); ++i)
            row->insert((m_columns + m_derived).at(i), rows.front().value(i));
    return true;
}

bool RecordEdit::Open()
{
    m_opened.clear();
    m_changedByOthers.clear();
    QVariantMap held;
    for (const QString& column : std::as_const(m_columns))
        if (const Field* field = m_data.FindField(column))
            held.insert(column, field->Value());
    m_derived = m_derive(held).keys();
    for (const QString& column : std::as_const(m_derived))
        if (const Field* field = m_data.FindField(column))
            held.insert(column, field->Value());
    const Field* id = m_data.FindField(QStringLiteral("id"));
    m_id = m_data.State() == DataSetState::Insert || !id || id->IsNull() ? QVariant() : id->Value();
    if (!m_id.isValid()) {
        m_opened = held;
        return true;
    }
    QString error;
    bool found = false;
    if (!ReadStored(&m_opened, &found, &error, false) || !found) {
        Prompt::current().error(
            error.isEmpty() ? LoadStrOfText("Ten rekord usunął w międzyczasie inny użytkownik.") : error);
        return false;
    }
    return true;
}

void RecordEdit::SetFields(const QVariantMap& row)
{
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (Field* field = m_data.FindField(it.key()))
            field->SetValue(it.value());
}

RecordEdit::Result RecordEdit::Store(const QVariantMap& changes)
{
    m_changedByOthers.clear();
    if (!m_data.Editing() && !m_data.Edit())
        return Result::Failed;
    if (!m_id.isValid()) {
        QVariantMap row = m_opened;
        row.insert(changes);
        row.insert(m_derive(row));
        SetFields(row);
        return StoreChanges(m_data) ? Result::Stored : Result::Failed;
    }
    WriteTransaction transaction(m_database.Connection(), false);
    QString error = transaction.Active() ? QString() : transaction.LastError();
    QVariantMap stored;
    bool found = false;
    if (error.isEmpty() && ReadStored(&stored, &found, &error, true) && !found)
        error = LoadStrOfText("Ten rekord usunął w międzyczasie inny użytkownik.");
    if (!error.isEmpty()) {
        Prompt::current().error(error);
        return Result::Failed;
    }
    for (const QString& column : std::as_const(m_columns) + m_derived)
        if (!SameValue(stored.value(column), m_opened.value(column)))
            m_changedByOthers << column;
    if (!m_changedByOthers.isEmpty()) {
        transaction.Rollback();
        m_opened = stored;
        return Result::ChangedMeanwhile;
    }
    // The derived columns follow the row as it will be stored, never the dialog's own view of it.
    QVariantMap merged = stored;
    merged.insert(changes);
    merged.insert(m_derive(merged));
    SetFields(merged);
    bool written = m_data.Post() && m_data.WriteUpdates() && transaction.Commit();
    if (!written) {
        error = m_data.LastError().isEmpty() ? transaction.LastError() : m_data.LastError();
        transaction.Rollback();
        m_data.DiscardWrite();
        m_data.CancelUpdates();
        Prompt::current().error(error);
        return Result::Failed;
    }
    m_data.AcceptWrite();
    m_opened = merged;
    return Result::Stored;
}

} // namespace vorlix
