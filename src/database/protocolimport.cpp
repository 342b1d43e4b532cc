// The protocol exchange import as the main window reaches it, and the
// status dictionary lookup it uses.

#include "base/prompt.h"
#include "database/database.h"

namespace vorlix
{

// Stricter than the call it wraps: id 12 gives true, while 0 and -1 both give false.
bool TDataProt::ImportProtocolXml(const QString& path)
{
    return ImportProtocolXmlFile(path) > 0;
}

// Any negative result becomes -1. With no XmlImporter set it returns -1 without a message.
int TDataProt::ImportProtocolXmlFile(const QString& path)
{
    if (!XmlImporter)
        return -1;
    QString error;
    const int id = XmlImporter(*this, path, &error);
    if (id < 0 && !error.isEmpty())
        Prompt::current().error(error);
    return id >= 0 ? id : -1;
}

// Opens the dictionary on demand and returns -1 when it cannot be opened, the text is not found or
// the new row is not saved.
int TDataProt::FindOrCreateStatus(const QString& description, bool create)
{
    SqlDataSet& ds = *p_status_sql;
    if (!ds.Active() && Connected())
        ds.Open();
    if (!ds.Active())
        return -1;
    // Exact and case-sensitive, whatever the database's comparison.
    auto find = [&]() -> int {
        const int index = ds.FieldByName(QStringLiteral("description")).Index();
        const int idIndex = ds.FieldByName(QStringLiteral("id")).Index();
        for (int row = 0; row < ds.RecordCount(); ++row)
            if (ds.ValueAt(row, index).toString() == description)
                return ds.ValueAt(row, idIndex).toInt();
        return -1;
    };
    // With create set, an id of 0 or below counts as not found and leads to a new row.
    if (const int id = find(); id > 0 || !create)
        return id;
    if (!ds.Append())
        return -1;
    ds.FieldByName(QStringLiteral("description")).SetValue(description);
    ds.FieldByName(QStringLiteral("print")).SetValue(0);
    if (!ds.Post() || !ds.ApplyUpdates()) {
        Prompt::current().error(ds.LastError());
        return -1;
    }
    // The new row's id is read back by the same search.
    return find();
}

} // namespace vorlix
