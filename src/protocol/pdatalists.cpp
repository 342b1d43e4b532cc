// The protocol's lists: meters, performers, next-test dates and documents.

#include "base/dataset/sqlsupport.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/protocolentries.h"
#include "shell/messages.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // Matches on keyField and returns that same field, so a valid result means a row with this id
    // exists, and an invalid one means the id is still free.
    bool listed(const DataSet& list, const QString& keyField, const QVariant& id)
    {
        return list.Lookup(keyField, id, keyField).isValid();
    }

} // namespace

// Called by the BeforeEdit handlers of the four lists: a list row may change only when the
// protocol itself can be put into edit, otherwise they abort.
bool TPData::ListEditAllowed()
{
    return BeginProtocolEdit();
}

// Shared by the BeforeDelete handlers. yesButton must be one of the buttons offered, since any
// other answer aborts the deletion.
void TPData::AskBeforeDelete(const QString& question, int buttons, int yesButton)
{
    // The confirming button is also the preselected one.
    const int defaultButton = yesButton;
    if (Prompt::current().ask(Prompt::Icon::Question, question, buttons, defaultButton) != yesButton)
        DataSet::Abort();
    // Reached once the deletion is confirmed, so a declined question does not put the protocol
    // into edit.
    BeginProtocolEdit();
}

// --- meters ---

void TPData::p_meters_clientAfterInsert(DataSet& ds)
{
    // The id has to be drawn before sort is set: sort is the absolute value of the counter that
    // NextTempId has just moved, which keeps new rows in the order they were added.
    ds.FieldByName(QStringLiteral("p_meters_id")).SetValue(NextTempId(m_meterIds));
    ds.FieldByName(QStringLiteral("sort")).SetValue(std::abs(m_meterIds));
    // A row added by hand belongs to this protocol too.
    ds.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
}

void TPData::p_meters_clientBeforeEdit(DataSet&)
{
    if (!ListEditAllowed())
        DataSet::Abort();
}

void TPData::p_meters_clientBeforeDelete(DataSet&)
{
    AskBeforeDelete(LoadStrOfText("Czy na pewno usunąć zaznaczony miernik z protokołu?"),
        Prompt::Ok | Prompt::Cancel, Prompt::Ok);
}

// Adds one meter at most once per protocol. The duplicate check runs before Append, so a meter
// already listed leaves the dataset without a half-open row.
void TPData::AddMeterRow(const QSqlRecord& meter)
{
    DataSet& list = *p_meters_client;
    const QVariant id = RecordValue(meter, "id");
    if (listed(list, QStringLiteral("meter_id"), id) || !list.Append())
        return;
    list.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    // This is the field the duplicate check searches; meters_id receives the same id.
    list.FieldByName(QStringLiteral("meter_id")).SetValue(id);
    list.FieldByName(QStringLiteral("meters_id")).SetValue(id);
    // FillMeterEntry gets one function that reads a column of the meter record and one that writes
    // a column of the open row, so it needs to know neither the record nor the dataset.
    FillMeterEntry([&](const char* column) { return RecordValue(meter, column); },
        [&](const char* column, const QVariant& value) { list.FieldByName(QLatin1String(column)).SetValue(value); });
    for (const char* shown : { "type", "description", "serial", "leg_print" })
        list.FieldByName(QString::fromLatin1(shown)).SetValue(RecordValue(meter, shown));
    list.Post();
}

void TPData::AddDefaultMeters()
{
    // A meter never marked inactive (an empty notactive) is active.
    for (const QSqlRecord& meter : SelectRows(m_dataProt.Connection(), DefaultMetersSql))
        AddMeterRow(meter);
}

void TPData::AddMeter(int meterId)
{
    const auto rows = SelectRows(
        m_dataProt.Connection(), QStringLiteral("SELECT * FROM meters WHERE id = ?"), { meterId });
    // An id that is not in meters leaves the list unchanged.
    if (rows.size() == 1)
        AddMeterRow(rows.front());
}

// --- performers ---

void TPData::p_users_clientAfterInsert(DataSet& ds)
{
    ds.FieldByName(QStringLiteral("p_users_id")).SetValue(NextTempId(m_userIds));
    ds.FieldByName(QStringLiteral("sort")).SetValue(std::abs(m_userIds));
    // A row added by hand belongs to this protocol too.
    ds.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
}

void TPData::p_users_clientBeforeEdit(DataSet&)
{
    if (!ListEditAllowed())
        DataSet::Abort();
}

void TPData::p_users_clientBeforeDelete(DataSet&)
{
    AskBeforeDelete(LoadStrOfText("Czy na pewno usunąć zaznaczonego wykonawcę z protokołu?"),
        Prompt::Ok | Prompt::Cancel, Prompt::Ok);
}

// Works like AddMeterRow, with user_id as the field that rules out duplicates.
void TPData::AddUserRow(const QSqlRecord& user)
{
    DataSet& list = *p_users_client;
    const QVariant id = RecordValue(user, "id");
    if (listed(list, QStringLiteral("user_id"), id) || !list.Append())
        return;
    list.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    list.FieldByName(QStringLiteral("user_id")).SetValue(id);
    list.FieldByName(QStringLiteral("users_id")).SetValue(id);
    list.FieldByName(QStringLiteral("lastname")).SetValue(RecordValue(user, "lastname"));
    FillUserEntry([&](const char* column) { return RecordValue(user, column); },
        [&](const char* column, const QVariant& value) { list.FieldByName(QLatin1String(column)).SetValue(value); });
    list.Post();
}

void TPData::AddDefaultUsers()
{
    // Performers already listed are skipped by AddUserRow, so a repeated call adds only those
    // still absent.
    for (const QSqlRecord& user : SelectRows(m_dataProt.Connection(), DefaultUsersSql))
        AddUserRow(user);
}

void TPData::AddUser(int userId)
{
    const auto rows = SelectRows(
        m_dataProt.Connection(), QStringLiteral("SELECT * FROM users WHERE id = ?"), { userId });
    if (rows.size() == 1)
        AddUserRow(rows.front());
}

// --- next-test dates ---

void TPData::p_nextdates_clientAfterInsert(DataSet& ds)
{
    ds.FieldByName(QStringLiteral("id")).SetValue(NextTempId(m_nextDateIds));
    ds.FieldByName(QStringLiteral("sort")).SetValue(std::abs(m_nextDateIds));
    ds.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    // Five years from today; a row added on 29 February 2024 gets 28 February 2029, because
    // addYears falls back to the last valid day.
    ds.FieldByName(QStringLiteral("next_date")).SetValue(WallClock(QDate::currentDate().addYears(5)));
    ds.FieldByName(QStringLiteral("description"))
        .SetValue(QStringLiteral("Nie później niż")); // untranslated: a default value of the new row
    ds.FieldByName(QStringLiteral("noprint")).SetValue(0);
    ds.FieldByName(QStringLiteral("noalarm")).SetValue(0);
}

void TPData::p_nextdates_clientBeforeEdit(DataSet&)
{
    if (!ListEditAllowed())
        DataSet::Abort();
}

// The header keeps the earliest date that raises an alarm.
void TPData::p_nextdates_clientBeforePost(DataSet& ds)
{
    const QDateTime date = ds.FieldByName(QStringLiteral("next_date")).AsDateTime();
    const QDateTime headerDate = prot_client->FieldByName(QStringLiteral("next_date")).AsDateTime();
    // The header date only moves earlier here: with 2029-05-01 in the header, a row dated
    // 2027-03-01 replaces it and one dated 2030-01-01 does not. An empty header date stays empty,
    // and a row with noalarm set has no influence.
    if (!date.isValid() || !headerDate.isValid() || headerDate <= date
        || ds.FieldByName(QStringLiteral("noalarm")).AsInteger() != 0)
        return;
    // If the protocol cannot be edited, the header keeps its date and the row is still posted.
    if (BeginProtocolEdit())
        prot_client->FieldByName(QStringLiteral("next_date")).SetValue(date);
}

void TPData::p_nextdates_clientBeforeDelete(DataSet&)
{
    // In quiet mode the deletion goes ahead without a question.
    if (QuietMode) {
        BeginProtocolEdit();
        return;
    }
    AskBeforeDelete(LoadStrOfText("Czy na pewno usunąć zaznaczoną datę pomiarów z protokołu?"),
        Prompt::Yes | Prompt::No, Prompt::Yes);
}

// --- documents ---

void TPData::p_docs_clientAfterInsert(DataSet& ds)
{
    // A new document sorts after the ones already there.
    const int existing = ds.RecordCount() - 1;
    // The new row is already counted, hence the minus one above. With three documents present and
    // the counter at 0, it is set to -3, so the next id lies below -3 and sort above 3. A counter
    // already at -5 is left alone, which avoids handing out an id twice.
    if (m_docIds >= -existing)
        m_docIds = -existing;
    ds.FieldByName(QStringLiteral("id")).SetValue(NextTempId(m_docIds));
    ds.FieldByName(QStringLiteral("sort")).SetValue(std::abs(m_docIds));
    // Documents refer to the protocol through prot_id, while the other three lists use p_id.
    ds.FieldByName(QStringLiteral("prot_id"))
        .SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    ds.FieldByName(QStringLiteral("noprint")).SetValue(0);
}

void TPData::p_docs_clientBeforeEdit(DataSet&)
{
    if (!ListEditAllowed())
        DataSet::Abort();
}

void TPData::p_docs_clientBeforeDelete(DataSet&)
{
    AskBeforeDelete(LoadStrOfText("Czy na pewno usunąć zaznaczony dokument z protokołu?"),
        Prompt::Ok | Prompt::Cancel, Prompt::Ok);
}

} // namespace vorlix
