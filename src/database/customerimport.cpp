// Import of customers and their objects from a ";"-separated CSV file or an
// XLS sheet whose first row names the columns customers__<field> and
// objects__<field>. Missing customers and objects are added; existing ones,
// found by their codes, stay as they are. The whole import is one transaction.

#include "base/appservices.h"
#include "base/prompt.h"
#include "base/textlength.h"
#include "base/xlsreader.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "shell/messages.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // Stands between table and field in a column name: customers and id_txt give
    // customers__id_txt. Literals such as "customers__id_txt" and "objects__" further down spell
    // it out, so they have to change together with it.
    const QString Separator = QStringLiteral("__");

    QString tooLongText(const QString& column, int size)
    {
        return LoadStrOfText("Wartość w kolumnie %1 jest dłuższa niż %2 znaków").arg(column).arg(size);
    }

    // Adds one row to table from the memory table's current row; false with *error.
    bool appendRow(const QSqlDatabase& db, DataSet& memory, const QString& table, const QString& parentField,
        int parentId, QString* error)
    {
        // The condition 1 = 0 fetches no rows; the query is opened for the table's columns, which
        // drive the copying loop.
        SqlDataSet target(
            db, QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QuoteName(DialectOf(db), table)));
        target.SetUpdateTable(table);
        if (!target.Open()) {
            *error = target.LastError();
            return false;
        }
        target.Append();
        for (int i = 0; i < target.FieldCount(); ++i) {
            Field& field = target.FieldAt(i);
            const QString name = field.FieldName();
            // A file column such as customers__id or objects__customer_id has no effect here: the
            // row's own id is never copied, and the parent's comes only from parentId. An empty
            // parentField, as for customers, excludes nothing more.
            if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0
                || name.compare(parentField, Qt::CaseInsensitive) == 0)
                continue;
            // A column the file lacks or leaves empty is not touched in the new row.
            const Field* source = memory.FindField(table + Separator + name);
            if (!source || source->IsNull())
                continue;
            const QString value = source->AsString();
            // A longer text would be cut silently on assignment.
            if (field.DataType() == FieldType::Text && field.Size() > 0 && !FitsChars(value, field.Size())) {
                *error = tooLongText(source->FieldName(), field.Size());
                return false;
            }
            // The text is assigned to a field of the column's own type. A refused value becomes an
            // error text naming the column, so the caller can stop in the ordinary way.
            try {
                field.SetValue(value);
            } catch (const DataSetError&) {
                *error = LoadStrOfText("Nieprawidłowa wartość \"%1\" w kolumnie %2")
                             .arg(source->AsString(), source->FieldName());
                return false;
            }
        }
        if (parentId > 0 && !parentField.isEmpty())
            target.FieldByName(parentField).SetValue(parentId);
        // Objects the file gives no type belong to the ordinary ones the lists show.
        if (table == QLatin1String("objects") && target.FieldByName(QStringLiteral("type")).IsNull())
            target.FieldByName(QStringLiteral("type")).SetValue(0);
        target.Post();
        // Inside the import's transaction when there is one.
        if (!target.WriteUpdates()) {
            *error = target.LastError();
            return false;
        }
        target.AcceptWrite();
        return true;
    }

    // One text field of 255 characters for every column of the tables.
    void addMemoryFields(const QSqlDatabase& db, DataSet& memory, const QString& table)
    {
        // Field names are lower-cased because hasValue compares its prefix with case, and the
        // prefixes passed to it are lower case.
        const QSqlRecord columns = db.record(table);
        for (int i = 0; i < columns.count(); ++i)
            memory.AddField(table + Separator + columns.fieldName(i).toLower(), FieldType::Text, 255);
    }

    // Looks at the current record only. The prefix includes the separator, and one non-empty
    // column is enough.
    bool hasValue(const DataSet& memory, const QString& prefix)
    {
        for (int i = 0; i < memory.FieldCount(); ++i) {
            const Field& f = memory.FieldAt(i);
            if (f.FieldName().startsWith(prefix) && !f.AsString().isEmpty())
                return true;
        }
        return false;
    }

} // namespace

// Adds a single row from the current record of memoryTable, whose fields must be named
// table__field. A parentId of 0 or less leaves the parent column unset. Opens no transaction
// itself and shows the error before returning false.
bool TDataProt::AppendImportedRow(
    DataSet& memoryTable, const QString& table, const QString& parentField, int parentId)
{
    QString error;
    if (!appendRow(Connection(), memoryTable, table, parentField, parentId, &error)) {
        Prompt::current().error(error);
        return false;
    }
    return true;
}

// Returns -1 when the file is missing or the import is refused, 0 for a name ending in neither
// .csv nor .xls, otherwise the number of rows handled. The file is first read entirely into a
// memory table and checked for length there, so a refusal at that stage comes before any write to
// the database.
int TDataProt::ImportCustomersAndObjects(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return -1;
    const bool csv = fileName.endsWith(QLatin1String(".csv"));
    if (!csv && !fileName.endsWith(QLatin1String(".xls")))
        return 0;

    TextTable file;
    ReadProblem problem;
    const bool read = csv ? ReadCsvFile(fileName, CsvOptions(), &file, &problem)
                          : ReadXlsSheet(fileName, 0, &file, &problem);
    auto refuse = [&](const QString& why) {
        Prompt::current().error(
            QStringLiteral("Nie zaimportowano pliku %1:\n%2").arg(QFileInfo(fileName).fileName(), why));
        return -1;
    };
    if (!read)
        return refuse(problem.text);

    QSqlDatabase db = Connection();
    DataSet memory;
    addMemoryFields(db, memory, QStringLiteral("customers"));
    addMemoryFields(db, memory, QStringLiteral("objects"));
    memory.CreateDataSet();
    // Maps a file column to its memory field, -1 for a header that matches none; such columns are
    // ignored. With the headers customers__id_txt and remarks, the second entry is -1.
    std::vector<int> memoryColumn;
    for (const QString& name : file.header) {
        const Field* f = memory.FindField(name);
        memoryColumn.push_back(f ? f->Index() : -1);
    }
    // Without the customer code no row can be imported; say so instead of importing nothing.
    if (file.ColumnOf(QStringLiteral("customers__id_txt")) < 0) {
        QStringList expected;
        for (int i = 0; i < memory.FieldCount(); ++i)
            expected << memory.FieldAt(i).FieldName();
        return refuse(LoadStrOfText("Plik nie zawiera kolumny customers__id_txt. Pierwszy wiersz pliku "
                                    "powinien nazywać kolumny, np.:\n%1")
                          .arg(expected.join(QStringLiteral(", "))));
    }
    // Objects come only from files that name them.
    const bool withObjects = file.ColumnOf(QStringLiteral("objects__id_txt")) >= 0
        || file.ColumnOf(QStringLiteral("objects__description")) >= 0;
    // Each file row gives exactly one memory record, even a row without values. The second loop
    // relies on this when it takes file.lines[i] as the line of record i.
    for (size_t r = 0; r < file.rows.size(); ++r) {
        const QStringList& row = file.rows[r];
        memory.Append();
        for (int c = 0; c < row.size(); ++c) {
            if (memoryColumn[size_t(c)] < 0 || row.at(c).isEmpty())
                continue;
            Field& field = memory.FieldAt(memoryColumn[size_t(c)]);
            // The limit here is the 255 of the memory field; appendRow checks the real column size
            // later. For a column of 40, a text of 300 stops here and one of 60 only there.
            if (!FitsChars(row.at(c), field.Size()))
                return refuse(QStringLiteral("Wiersz %1: %2")
                                  .arg(file.lines[r])
                                  .arg(tooLongText(field.FieldName(), field.Size())));
            field.SetValue(row.at(c));
        }
        memory.Post();
    }

    Transaction transaction(db);
    if (!transaction.Active())
        return refuse(transaction.LastError());
    AppServices& app = AppServices::current();
    int count = 0;
    QString error;
    int failedLine = 0;
    if (!memory.IsEmpty()) {
        app.ShowStatusProgress(
            1, 0, LoadStrOfText("Importowanie zleceniodawców oraz obiektów"), memory.RecordCount());
        memory.First();
        for (int i = 0; !memory.Eof(); ++i, memory.Next()) {
            // A false return ends the loop with failedLine still 0, so the rows added so far are
            // committed and counted.
            if (!app.ShowStatusProgress(0, i, QString(), 0))
                break;
            const QString code = memory.FieldByName(QStringLiteral("customers__id_txt")).AsString();
            if (code.isEmpty())
                continue;
            int customerId = FindCustomerByIdTxt(code);
            if (customerId < 0) {
                if (!appendRow(db, memory, QStringLiteral("customers"), QString(), -1, &error)) {
                    failedLine = file.lines[size_t(i)];
                    break;
                }
                // Reads back the id of the new customer, needed for its objects. Later rows with
                // the same code find this customer too: three rows with one new code add one
                // customer and up to three objects.
                customerId = FindCustomerByIdTxt(code);
            }
            // Counts rows with a customer code, including those whose customer already existed.
            ++count;
            // An empty object code makes FindObjectByIdTxt return -1, so an object given only by
            // its description is added without being matched to an existing one.
            if (customerId > 0 && withObjects && hasValue(memory, QStringLiteral("objects__"))
                && FindObjectByIdTxt(
                       customerId, memory.FieldByName(QStringLiteral("objects__id_txt")).AsString())
                    < 0
                && !appendRow(db, memory, QStringLiteral("objects"), QStringLiteral("customer_id"),
                    customerId, &error)) {
                failedLine = file.lines[size_t(i)];
                break;
            }
        }
        // Reached after every way out of the loop, so the progress display is ended before a
        // refusal is shown.
        app.ShowStatusProgress(2, 0, QString(), 0);
    }
    // A positive failedLine is the failure flag as well as the line shown. Returning here skips
    // Commit.
    if (failedLine > 0)
        return refuse(QStringLiteral("Wiersz %1: %2").arg(failedLine).arg(error));
    if (!transaction.Commit())
        return refuse(transaction.LastError());

    // Only data sets already open are reopened, after the commit, so that they show the new rows.
    if (count > 0) {
        for (SqlDataSet* ds : { customers_sql, objects_sql })
            if (ds->Active())
                ReopenAndLocate(*ds, QStringLiteral("id"));
    }
    return count;
}

} // namespace vorlix
