/*
 * Keeps the register's choice lists and changes rows of the shared customers and objects datasets.
 * Copies, deletions and type changes all end in StoreChanges, which posts the row, applies the
 * pending updates and drops them again when the database refuses. The functions work on the
 * dataset's current row: those that take a list of ids move it with Locate, so the caller's row is
 * not kept. A copy goes through storeCopy, which needs the dataset in insert state and leaves the
 * new row open for editing. New objects take their default standard and sequence from the heads of
 * the lists here.
 */
#include "registers/objectregister.h"

#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/dbquery.h"

namespace vorlix
{

namespace
{

    const QString Id = QStringLiteral("id");
    const QString IdTxt = QStringLiteral("id_txt");

    void setField(DataSet& data, const char* name, const QVariant& value)
    {
        data.FieldByName(QLatin1String(name)).SetValue(value);
    }

    // A field the dataset lacks reads as empty text, so ObjectDisplayText leaves it out just like
    // an empty value.
    QString fieldText(const DataSet& data, const char* name)
    {
        const Field* field = data.FindField(QLatin1String(name));
        return field ? field->AsString() : QString();
    }

    // Stores the copy the database module appended (insert state) under the
    // next code of the copied code's series, and puts it into edit state.
    bool storeCopy(SqlDataSet& data, const QString& nextCode)
    {
        // AppendRecordCopy's outcome is read from the dataset's state: without insert state there
        // is no copy to give a code to.
        if (data.State() != DataSetState::Insert)
            return false;
        if (nextCode.isEmpty()) {
            // With no next code the copy cannot be stored, so the appended row is dropped rather
            // than left pending in insert state.
            data.Cancel();
            return false;
        }
        data.FieldByName(IdTxt).SetValue(nextCode);
        // The copy is written before Edit opens it again, so cancelling the later edit loses only
        // the edits and not the copied row.
        if (!StoreChanges(data))
            return false;
        return data.Edit();
    }

} // namespace

// untranslated from here: the lists' texts are shown through the catalogue; sequence names are Benning's
const QList<ValueText>& TestIntervals()
{
    // The values are month counts kept as text. SetNewObjectDefaults writes 1, 12 or 60, and all
    // three must stay in this list for a new object's interval to have a text.
    static const QList<ValueText> list {
        { QStringLiteral("1"), QStringLiteral("1 miesiąc") },
        { QStringLiteral("2"), QStringLiteral("2 miesiące") },
        { QStringLiteral("3"), QStringLiteral("3 miesiące") },
        { QStringLiteral("4"), QStringLiteral("4 miesiące") },
        { QStringLiteral("5"), QStringLiteral("5 miesięcy") },
        { QStringLiteral("6"), QStringLiteral("6 miesięcy") },
        { QStringLiteral("12"), QStringLiteral("1 rok") },
        { QStringLiteral("24"), QStringLiteral("2 lata") },
        { QStringLiteral("36"), QStringLiteral("3 lata") },
        { QStringLiteral("48"), QStringLiteral("4 lata") },
        { QStringLiteral("60"), QStringLiteral("5 lat") },
    };
    return list;
}

const QList<ValueText>& TestStandards()
{
    static const QList<ValueText> list {
        { QStringLiteral("VDE 0701-0702"), QStringLiteral("VDE 0701-0702 - urządzenia elektryczne") },
        { QStringLiteral("VDE 0751-1"), QStringLiteral("VDE 0751-1 - urządzenia medyczne") },
        { QStringLiteral("PN-EN 60974-4"), QStringLiteral("PN-EN 60974-4 - spawarki łukowe") },
    };
    return list;
}

// The number after "Benning ST: " starts again at 1 for each device class, so only the value
// identifies an entry. The wording matters as well: BenningSequenceName cuts the prefix and the
// last parenthesis off these texts, so a new entry has to keep that form.
const QList<ValueText>& TestSequences()
{
    static const QList<ValueText> list {
        { QStringLiteral("19005463001"), QStringLiteral("Benning ST: 1 Device of Class I (Urządzenie w I klasie)") },
        { QStringLiteral("19005467002"),
            QStringLiteral("Benning ST: 2 Device of Class I with RPE 10A (Urządzenie w I klasie z RPE 10A)") },
        { QStringLiteral("19006487034"),
            QStringLiteral("Benning ST: 3 Device of Class I with ICont (Urządzenie w I klasie z ICont)") },
        { QStringLiteral("19006483029"),
            QStringLiteral(
                "Benning ST: 4 Device of Class I without RPE + ICont (Urządzenie w I klasie bez RPE + ICount)") },
        { QStringLiteral("19005463030"),
            QStringLiteral(
                "Benning ST: 5 Device of Class I with heating <3.5 kW (Urządzenie grzewcze w I klasie <3.5kW)") },
        { QStringLiteral("18874519003"),
            QStringLiteral("Benning ST: 6 Device of Class I with IPE (alt.) (Urządzenie w I klasie z IPE alt.)") },
        { QStringLiteral("18874523009"),
            QStringLiteral(
                "Benning ST: 7 Device of Class I RPE 10A + IPE (alt.) (Urządzenie w I klasie z RPE 10A + IPE alt)") },
        { QStringLiteral("19005463004"),
            QStringLiteral("Benning ST: 8 Device of Class I with RInsu 250V (Urządzenie w I klasie z RInsu 250V)") },
        { QStringLiteral("19005447005"),
            QStringLiteral("Benning ST: 9 Device of Class I without RInsu (Urządzenie w I klasie bez RInsu)") },
        { QStringLiteral("19006471008"),
            QStringLiteral(
                "Benning ST: 10 Device of Class I without RInsu + ICont (Urządzenie w I klasie bez RInsu + ICont)") },
        { QStringLiteral("3241280535031"),
            QStringLiteral(
                "Benning ST: 11 Device of Class I with sec. U_output (Urządzenie w pierwszej klasie z zastępczym IPE)") },
        { QStringLiteral("18874647027"),
            QStringLiteral("Benning ST: 12 Device of Class I with IPE (clamp) (Urządzenie w I klasie z IPE clamp)") },
        { QStringLiteral("18874651039"),
            QStringLiteral(
                "Benning ST: 13 Device of Class I RPE 10A + IPE (clamp) (Urządzenie w I klasie z IPE 10A + IPE clamp)") },
        { QStringLiteral("19398807017"), QStringLiteral("Benning ST: 14 Shock-proof cable (Urządzenie w I klasie)") },
        { QStringLiteral("19398807028"), QStringLiteral("Benning ST: 15 Shock-proof cable RInsu 250V") },
        { QStringLiteral("21102611010"), QStringLiteral("Benning ST: 1 Device of Class II (Urządzenie w II klasie)") },
        { QStringLiteral("20973587011"),
            QStringLiteral("Benning ST: 2 Device of Class II with ICont (alt.) (Urządzenie w II klasie z ICont alt)") },
        { QStringLiteral("21102611012"),
            QStringLiteral("Benning ST: 3 Device of Class II RInsu 250V (Urządzenie w II klasie RInsu 250V)") },
        { QStringLiteral("21102595014"),
            QStringLiteral("Benning ST: 4 Device of Class II without RInsu (Urządzenie w II klasie z RInsu)") },
        { QStringLiteral("21103619013"),
            QStringLiteral(
                "Benning ST: 5 Device of Class II without RInsu + ICont (Urządzenie w II klasie RInsu + ICont)") },
        { QStringLiteral("2169634819032"),
            QStringLiteral("Benning ST: 6 Device of Class II with U_output (Urządzenie w II klasie z U wyjściowym)") },
        { QStringLiteral("2173698051015"),
            QStringLiteral("Benning ST: 1 Device of Class III (Urządzenie w III klasie)") },
        { QStringLiteral("35782679033"),
            QStringLiteral("Benning ST: 1 Med. device of Class I (Urządzenie medyczne w I klasie)") },
        { QStringLiteral("35782663037"),
            QStringLiteral(
                "Benning ST: 2 Med. device of Class I without RInsu (Urządzenie medyczne w I klasie bez RInsu)") },
        { QStringLiteral("37879827036"),
            QStringLiteral("Benning ST: 1 Med. device of Class II (Urządzenie medyczne w II klasie)") },
        { QStringLiteral("37879811038"),
            QStringLiteral(
                "Benning ST: 2 Med. device of Class II without RInsu (Urządzenie medyczne w II klasie bez RInsu)") },
        { QStringLiteral("E-SC1"), QStringLiteral("Megger PAT: E-SC1 - urządzenie w 1 klasie ochronności") },
        { QStringLiteral("E-SC2"), QStringLiteral("Megger PAT: E-SC2 - urządzenie w 2 klasie ochronności") },
    };
    return list;
}
// untranslated to here

QString BenningSequenceName(const ValueText& sequence)
{
    static const QString prefix = QStringLiteral("Benning ST: ");
    if (!sequence.text.startsWith(prefix))
        return {};
    // "Benning ST: 2 Device of Class II with ICont (alt.) (Urządzenie w II klasie z ICont alt)"
    // becomes "2 Device of Class II with ICont (alt.)", as the cut is made at the last " (" and
    // not at the first.
    const QString name = sequence.text.mid(prefix.size());
    // The Polish note is the last parenthesis; names may hold one of their own ("(alt.)").
    if (name.endsWith(QLatin1Char(')')))
        return name.left(name.lastIndexOf(QStringLiteral(" (")));
    // Reached by an entry without a note, such as "15 Shock-proof cable RInsu 250V", which is
    // already the whole name.
    return name;
}

QString ComposeAddress(const QString& street, const QString& zip, const QString& post)
{
    QString text = street;
    if (!text.isEmpty() && !zip.isEmpty())
        text += QStringLiteral(", ") + zip;
    // The post does not depend on the zip: street "A 1", no zip and post "B" give "A 1 B", without
    // a comma.
    if (!text.isEmpty() && !post.isEmpty())
        text += QLatin1Char(' ') + post;
    return text;
}

// An invalid testDate gives an invalid result, as addMonths does not make up a date.
QDate ObjectNextTestDate(const QDate& testDate, int months)
{
    // QDate clamps the day to the end of the target month (01-31 + 1 -> 02-28/29).
    return testDate.addMonths(months);
}

void SetNewObjectDefaults(DataSet& objects, int type, const QDate& today)
{
    // Outside insert state nothing is written, so a call on a stored object cannot overwrite its
    // values with defaults.
    if (objects.State() != DataSetState::Insert)
        return;
    int interval = 12;
    if (type == ObjectType::Building)
        interval = 60;
    else if (type == ObjectType::Portable)
        interval = 1;
    setField(objects, "type", type);
    setField(objects, "test_interval", interval);
    setField(objects, "test_date", WallClock(today));
    // The next date follows from the same today and interval as the two fields above, so the three
    // agree. A portable object created on 2024-01-31 gets interval 1 and the next date 2024-02-29.
    setField(objects, "test_nextdate", WallClock(ObjectNextTestDate(today, interval)));
    // Only portable objects get these electrical and tester values; for the other types the fields
    // are left untouched.
    if (type == ObjectType::Portable) {
        setField(objects, "appliance_class", QStringLiteral("I"));
        setField(objects, "nominal_power", 0);
        setField(objects, "line_length", 5.0);
        setField(objects, "line_cross", 1.5);
        setField(objects, "conductors_number", 3);
        setField(objects, "output_voltage", 0);
        // Both defaults are the first entries of their lists, now "VDE 0701-0702" and
        // "19005463001", so reordering a list changes what new objects get.
        setField(objects, "test_stadard", TestStandards().first().value);
        setField(objects, "benning_sequence", TestSequences().first().value);
    }
}

QString ObjectDisplayText(const DataSet& objects)
{
    QString text;
    try {
        // The separator is added only between two non-empty parts. With an empty description,
        // serial number "S1" and code "C5", the result is "S1, C5", with no leading comma.
        auto add = [&text](const QString& part) {
            if (part.isEmpty())
                return;
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += part;
        };
        text = fieldText(objects, "description");
        // The type is read with FieldByName, not through fieldText. If that throws a DataSetError,
        // the code is not added either and the description alone is returned.
        const int type = objects.FieldByName(QStringLiteral("type")).AsInteger();
        if (type == ObjectType::Building)
            add(fieldText(objects, "address"));
        else if (type == ObjectType::Portable || type == ObjectType::Transformer)
            add(fieldText(objects, "serial_number"));
        add(fieldText(objects, "id_txt"));
    } catch (const DataSetError&) {
        // The text built so far names what could be read.
    }
    return text;
}

QStringList CustomerSearchFields()
{
    return { QStringLiteral("firm"), QStringLiteral("post"), QStringLiteral("street") };
}

QStringList ObjectSearchFields()
{
    return { QStringLiteral("description"), QStringLiteral("address"), QStringLiteral("voltage"), IdTxt };
}

void SetSearchFilter(DataSet& data, const QStringList& fields, const QString& text)
{
    if (text.isEmpty()) {
        // Filtering is switched off before the handler is cleared, so the dataset is not left
        // filtering without one.
        data.SetFiltered(false);
        data.OnFilterRecord = nullptr;
        return;
    }
    // The typed text is compared as it is, never parsed as an expression.
    data.OnFilterRecord = [fields, text](DataSet& row) {
        // One matching field is enough to show the row. A name the dataset does not have is
        // skipped, and a row without any match is hidden. The lambda holds its own copies of
        // fields and text because it is called long after SetSearchFilter has returned.
        for (const QString& name : fields)
            if (const Field* field = row.FindField(name))
                if (field->AsString().contains(text, Qt::CaseInsensitive))
                    return true;
        return false;
    };
    // While a filter is already on, the switch does not change when the text does, so the rows
    // have to be tested again explicitly against the new handler.
    if (data.Filtered())
        data.Refilter();
    else
        data.SetFiltered(true);
}

bool StoreChanges(SqlDataSet& data)
{
    // A row that is not being edited needs no Post, which is the case after Delete; its pending
    // change is written below all the same.
    if (data.Editing() && !data.Post())
        return false;
    // Nothing to write counts as success, so storing an unchanged row does not look like a failure
    // to the callers.
    if (data.ChangeCount() == 0)
        return true;
    if (data.ApplyUpdates())
        return true;
    // The error text is fetched before CancelUpdates, which works on the same dataset and could
    // replace it. Without the cancel, the refused change would stay pending and be sent again with
    // the next row's.
    const QString error = data.LastError();
    data.CancelUpdates();
    Prompt::current().error(error);
    return false;
}

bool CustomerCodeTaken(TDataProt& database, const QString& code, const QVariant& id, bool* failed)
{
    std::vector<QVariantList> rows;
    QString error;
    QString sql = QStringLiteral("SELECT id FROM customers WHERE id_txt = :CODE");
    QVariantMap params { { QStringLiteral("CODE"), code } };
    // A customer being edited is left out of the search, or its own unchanged code would be
    // reported as taken. A new customer passes an invalid id, and then any row with the code
    // counts.
    if (id.isValid()) {
        sql += QStringLiteral(" AND id <> :ID");
        params.insert(QStringLiteral("ID"), id);
    }
    const bool ok = SelectRows(database.Connection(), sql, params, &rows, &error);
    // Written on success too, so the caller need not initialise it.
    if (failed)
        *failed = !ok;
    // False is returned here as well as for a free code; only *failed tells the two apart.
    if (!ok) {
        Prompt::current().error(error);
        return false;
    }
    return !rows.empty();
}

bool CopyCurrentCustomer(TDataProt& database)
{
    SqlDataSet& data = *database.customers_sql;
    if (!data.Active() || data.IsEmpty() || !data.CheckBrowseMode())
        return false;
    // The code has to be read before AppendRecordCopy, because afterwards the current row is the
    // copy and no longer its source.
    const QString code = data.FieldByName(IdTxt).AsString();
    database.AppendRecordCopy(data, false);
    return storeCopy(data, database.NextCustomerIdTxt(code));
}

bool CopyCurrentObject(TDataProt& database)
{
    SqlDataSet& data = *database.objects_sql;
    if (!data.Active() || data.IsEmpty() || !data.CheckBrowseMode())
        return false;
    const QString code = data.FieldByName(IdTxt).AsString();
    database.AppendRecordCopy(data, true);
    return storeCopy(data, database.NextObjectIdTxt(code));
}

bool DeleteCurrentCustomer(TDataProt& database)
{
    SqlDataSet& data = *database.customers_sql;
    // Delete stands last, so it is not tried on a closed or empty dataset. When it returns false,
    // nothing is written.
    if (!data.Active() || data.IsEmpty() || !data.Delete())
        return false;
    return StoreChanges(data);
}

int DeleteObjects(TDataProt& database, const QList<int>& ids)
{
    SqlDataSet& data = *database.objects_sql;
    if (!data.Active())
        return 0;
    // This switch belongs to the shared database object, so it must be set back after the loop or
    // later single deletions would also go without their question.
    database.NoConfirm = true;
    int deleted = 0;
    // Each deletion is written on its own, so a failure does not undo earlier ones. Of three ids
    // where the second is refused, the other two are deleted and the result is 2.
    for (int id : ids)
        if (data.Locate(Id, id) && data.Delete() && StoreChanges(data))
            ++deleted;
    database.NoConfirm = false;
    return deleted;
}

int ChangeObjectsType(TDataProt& database, const QList<int>& ids, int type)
{
    SqlDataSet& data = *database.objects_sql;
    // The range check relies on the ObjectType constants running without gaps from Building to
    // Device; a type added after Device needs the upper bound moved.
    if (!data.Active() || type < ObjectType::Building || type > ObjectType::Device)
        return 0;
    int changed = 0;
    for (int id : ids) {
        if (!data.Locate(Id, id) || !data.Edit())
            continue;
        data.FieldByName(QStringLiteral("type")).SetValue(type);
        // A row that already has the type is counted too when storing succeeds.
        if (StoreChanges(data))
            ++changed;
    }
    // Runs once after the loop, also when no row was changed.
    database.ReopenAndLocate(data, Id);
    return changed;
}

} // namespace vorlix
