#pragma once
// The rules of the customers and objects register that need no window:
// object types and their choice lists, the defaults of a new object, the
// next test date, the customer address text, the name of an object, the
// search filter, and the copy, delete and type change of rows of the shared
// datasets customers_sql and objects_sql. Every change is written to the
// database at once; a failed write drops it again and shows the error.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vorlix
{

class DataSet;
class SqlDataSet;
class TDataProt;

namespace ObjectType
{
    constexpr int Building = 0;
    constexpr int Portable = 1;
    constexpr int Transformer = 2;
    constexpr int Device = 3;
} // namespace ObjectType

// A stored value with the text a list shows for it.
struct ValueText {
    QString value;
    QString text;
};

// The test intervals (months as the stored value).
const QList<ValueText>& TestIntervals();
const QList<ValueText>& TestStandards();
const QList<ValueText>& TestSequences();
// The tester's own name of a Benning entry of TestSequences() ("1 Device of
// Class I"): the text after "Benning ST: " without its Polish note; empty for
// a Megger code.
QString BenningSequenceName(const ValueText& sequence);

// street, then ", " zip and " " post, each only when the text so far and
// the part are not empty; an empty street gives an empty address.
QString ComposeAddress(const QString& street, const QString& zip, const QString& post);

// The test date plus months calendar months (day clamped to the month's end).
QDate ObjectNextTestDate(const QDate& testDate, int months);

// Type, test interval, test dates and the type's own defaults of the new
// object in objects (which must be in insert state).
void SetNewObjectDefaults(DataSet& objects, int type, const QDate& today);

// The text that names the current object: description, the address (type
// 0) or serial number (types 1, 2), and the code, joined by ", ".
QString ObjectDisplayText(const DataSet& objects);

// Shows only the rows in which one of fields contains text (any case);
// an empty text removes the filter.
void SetSearchFilter(DataSet& data, const QStringList& fields, const QString& text);
QStringList CustomerSearchFields();
QStringList ObjectSearchFields();

// Posts the row being edited and writes the dataset's changes; on failure
// the changes are dropped and the error shown. False then.
bool StoreChanges(SqlDataSet& data);

// Whether another customer than id already has code; *failed is set when
// the database could not tell (the error is shown).
bool CustomerCodeTaken(TDataProt& database, const QString& code, const QVariant& id, bool* failed = nullptr);

// Stores a copy of the current customer (objects) row with the next code
// of the copied code's series and leaves it current in edit state. False
// when nothing was stored.
bool CopyCurrentCustomer(TDataProt& database);
bool CopyCurrentObject(TDataProt& database);

// Deletes the current customer after the question and the usage checks.
bool DeleteCurrentCustomer(TDataProt& database);
// Deletes the objects with these ids without a question per object; one
// that protocols use is refused with its message and skipped. The number
// deleted.
int DeleteObjects(TDataProt& database, const QList<int>& ids);
// Gives the objects with these ids the type; the number changed.
int ChangeObjectsType(TDataProt& database, const QList<int>& ids, int type);

} // namespace vorlix
