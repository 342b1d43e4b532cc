// A new protocol: the header row with the program's defaults and the next
// running number, appended through the protocol list dataset, and filled
// with the caller's customer, object, meter and performer in the same
// transaction.

#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace vorlix
{

namespace
{

    // Days from the measurement to the next test of a new protocol.
    constexpr int NextTestDays = 1830;

    QDateTime dayOf(const QDate& date)
    {
        return date.isValid() ? WallClock(date) : QDateTime();
    }

} // namespace

QList<QPair<const char*, QVariant>> TDataProt::NewProtocolValues(
    int kind, const QDateTime& measDate, const QDate& today) const
{
    QList<QPair<const char*, QVariant>> values;
    auto set = [&](const char* name, const QVariant& value) { values.append({ name, value }); };
    set("kind_id", kind);
    set("kind_filter", kind == 1 ? 15 : kind);
    set("node_filter", -1);
    set("picture_view", 1);
    set("type_id", 1);
    set("status_id", 1);
    set("nonoparse", m_settings.ProtNoNoParse ? 1 : 0);
    set("pagebreaks", m_settings.ProtPageBreaks ? 1 : 0);
    for (const char* name : { "nofrontpage", "nolastpage", "printformat", "kableFELV", "printed", "deleted",
             "next_date_noprint", "noalarm", "itneutral", "kableLcalc", "kableTcalc" })
        set(name, 0);
    if (m_settings.LoggedUserId > 0)
        set("user_createdby_id", m_settings.LoggedUserId);
    set("print_date", dayOf(today));
    const QDate measDay = measDate.date();
    set("meas_date", dayOf(measDay));
    set("next_date", dayOf(measDay.isValid() ? measDay.addDays(NextTestDays) : QDate()));
    set("meas_weather_id", 1);
    set("net_id", 2);
    set("voltage_uo", 230);
    set("voltage_uff", 400);
    set("voltage_ul", 50);
    set("earth_kr", 1.0);
    set("meas_temp", 20);
    set("voltage_prob", 500);
    set("voltage_probkable", 2500);
    set("wspwk", 1);
    return values;
}

int TDataProt::AddNewProtocol(
    int kind, int customerId, int objectId, const QDateTime& measDate, int meterId, int userId)
{
    if (!Connected() || !protlist_sql->Active())
        return -1;
    SqlDataSet& ds = *protlist_sql;
    const QDate today = QDate::currentDate();
    const bool fill = customerId > 0 || objectId > 0 || meterId > 0 || userId > 0;
    Q_ASSERT(!fill || NewProtocolFiller);
    QString error;
    bool failed = false;
    int id = -1;
    bool posted = false;
    bool accepted = false;
    ds.DisableControls();
    {
        // One transaction from the number to the last row of the filling: a
        // failure or a crash leaves no protocol and uses no number. The number
        // is read under the write lock, so no other copy can take it first.
        WriteTransaction transaction(Connection());
        try {
            if (!transaction.Active()) {
                error = transaction.LastError();
            } else {
                const int number = LastProtocolNumberOfYear(today);
                if (!ds.Append())
                    throw DataSetError(ds.LastError());
                for (const auto& [name, value] : NewProtocolValues(kind, measDate, today))
                    ds.FieldByName(QLatin1String(name)).SetValue(value);
                ds.FieldByName(QStringLiteral("number_text"))
                    .SetValue(number >= 0 ? QString::number(number) : QStringLiteral("1"));
                if (!ds.Post())
                    throw DataSetError(LoadStrOfText("Zmiana wiersza została odrzucona"));
                posted = true;
                if (!ds.WriteUpdates()) {
                    error = ds.LastError();
                } else {
                    // The filler needs the stored id before the commit.
                    ds.AcceptWrite();
                    accepted = true;
                    id = ds.FieldByName(QStringLiteral("id")).AsInteger();
                    // The filler shows its own errors.
                    if (fill && NewProtocolFiller && !NewProtocolFiller(id, customerId, objectId, meterId, userId))
                        failed = true;
                    else if (!transaction.Commit())
                        error = transaction.LastError();
                }
            }
        } catch (const DataSetError& e) {
            error = QString::fromUtf8(e.what());
        }
        if (!error.isEmpty() || failed) {
            transaction.Rollback();
            id = -1;
            if (accepted) {
                // The row in memory was taken as stored; the list is read again.
                ds.Refresh();
            } else {
                ds.DiscardWrite();
                if (ds.State() == DataSetState::Insert)
                    ds.Cancel();
                else if (posted)
                    ds.UndoLastChange();
            }
        }
    }
    ds.EnableControls();
    if (!error.isEmpty())
        Prompt::current().error(LoadStrOfText("Nie udało się dodać nowego protokołu."), error);
    return id;
}

} // namespace vorlix
