// The protocol's own sections of the exchange file, copied into the
// protocol's module: header, structure, result rows, next-test dates and
// documents.

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/xml.h"
#include "shell/messages.h"

#include <QHash>
#include <QSqlRecord>

namespace vorlix
{

using namespace xmlformat;

namespace
{

    // The known columns of a section that the target dataset has, found by name once per section.
    class ColumnMap
    {
    public:
        ColumnMap(const XmlDocument& document, DataSet& ds, std::span<const Column> columns,
            const QStringList& skipped)
        {
            for (const Column& c : columns) {
                const QString name = QLatin1String(c.name);
                const int id = document.NameId(name);
                if (id < 0 || name == QLatin1String("id") || skipped.contains(name))
                    continue;
                Field* field = ds.FindField(name);
                if (!field || field->Calculated())
                    continue;
                if (size_t(id) >= m_fields.size())
                    m_fields.resize(size_t(id) + 1);
                m_fields[size_t(id)] = { c.type, field };
            }
        }

        // Copies the entry's columns; an unreadable value stops the reading.
        void Copy(XmlElement entry) const
        {
            for (XmlElement element = entry.FirstChild(); !element.IsNull();
                 element = element.NextSibling()) {
                const size_t id = size_t(element.NameId());
                if (id >= m_fields.size() || !m_fields[id].field)
                    continue;
                const Target& target = m_fields[id];
                const QStringView text = element.TextView();
                const auto value = ParseValue(text, target.type);
                if (!value)
                    throw XmlImportError(LoadStrOfText("Nieprawidłowa wartość \"%1\" w polu %2 (%3).")
                                             .arg(text.left(64), element.Name(), entry.Name()));
                target.field->SetValue(*value);
            }
        }

    private:
        struct Target {
            ColumnType type = ColumnType::Text;
            Field* field = nullptr;
        };
        std::vector<Target> m_fields; // by name id of the document
    };

    void Post(DataSet& ds)
    {
        if (!ds.Post()) {
            const QString error = ds.LastError();
            ds.Cancel();
            throw XmlImportError(error);
        }
    }

    void Append(DataSet& ds)
    {
        if (!ds.Append())
            throw XmlImportError(ds.LastError());
    }

    // Clears a flag of the module on every way out.
    struct FlagOn {
        bool& flag;
        explicit FlagOn(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~FlagOn() { flag = false; }
    };

    // Kinds whose ref1 names a protective device by its string1, and whether
    // the lookup is restricted to the device type in vinteger1.
    std::optional<bool> DeviceLookup(int kind)
    {
        switch (kind) {
        case 4:
        case 5:
        case 31:
            return true;
        case 11:
        case 34:
            return false;
        default:
            return std::nullopt;
        }
    }

} // namespace

// Header fields the file never sets: keys, the protocol's own state and who made it.
std::optional<QVariant> TXml::HeaderValue(const QString& name) const
{
    const XmlElement header = Section(Header);
    for (const Column& c : HeaderColumns())
        if (name == QLatin1String(c.name))
            if (const auto text = header.IsNull() ? std::nullopt : header.ChildText(name))
                return ParseValue(*text, c.type);
    return std::nullopt;
}

void TXml::ReadHeader(TPData& data, const QStringList& only) const
{
    const XmlElement header = Section(Header);
    if (header.IsNull())
        return;
    SqlDataSet& prot = *data.prot_client;
    if (!data.BeginProtocolEdit())
        throw XmlImportError(prot.LastError());
    static const QStringList Kept { "id", "customer_id", "object_id", "number_calc", "status_id",
        "user_createdby_id", "user_modifyby_id", "printed", "deleted" };
    for (const Column& c : HeaderColumns()) {
        const QString name = QLatin1String(c.name);
        Field* field = prot.FindField(name);
        if (Kept.contains(name) || !field || field->Calculated() || (!only.isEmpty() && !only.contains(name)))
            continue;
        const auto text = header.ChildText(name);
        if (!text)
            continue;
        const auto value = ParseValue(*text, c.type);
        // An unreadable value, or an empty date of the protocol, keeps the field.
        if (!value
            || (c.type == ColumnType::DateTime && !value->isValid()
                && (name == QLatin1String("meas_date") || name == QLatin1String("print_date"))))
            continue;
        field->SetValue(*value);
    }
}

void TXml::ReadStructure(TPData& data) const
{
    SqlDataSet& nodes = *data.prot_struct_client;
    SqlDataSet& prot = *data.prot_client;
    // Appending nodes moves the editor's selection; the file's stays.
    const QVariant kindFilter = prot.FieldByName(QStringLiteral("kind_filter")).Value();
    const QVariant nodeFilter = prot.FieldByName(QStringLiteral("node_filter")).Value();
    const XmlElement structure = Section(Structure);
    if (structure.IsNull()) {
        Append(nodes);
        nodes.FieldByName(QStringLiteral("description"))
            .SetValue(QStringLiteral("Wyniki pomiarów")); // untranslated: the root's stored name
        nodes.FieldByName(QStringLiteral("type")).SetValue(StructNodeType::Root);
        nodes.FieldByName(QStringLiteral("prot_id")).SetValue(data.ProtId);
        Post(nodes);
    } else {
        const ColumnMap map(*m_document, nodes, NodeColumns(), { QStringLiteral("prot_id") });
        for (XmlElement entry = structure.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
            Append(nodes);
            map.Copy(entry);
            nodes.FieldByName(QStringLiteral("prot_id")).SetValue(data.ProtId);
            Post(nodes);
        }
    }
    if (data.BeginProtocolEdit()) {
        prot.FieldByName(QStringLiteral("kind_filter")).SetValue(kindFilter);
        prot.FieldByName(QStringLiteral("node_filter")).SetValue(nodeFilter);
    }
}

void TXml::ReadResults(TPData& data) const
{
    const XmlElement results = Section(Results);
    if (results.IsNull())
        return;
    const DeviceCatalogue devices = m_devices ? *m_devices : ReadDevices();

    SqlDataSet& rows = *data.m_values_client;
    FlagOn quiet(data.NoLineHandlers);
    const bool filtered = rows.Filtered();
    rows.SetFiltered(false);
    rows.DisableControls();
    // A held view is built once, when released.
    struct Restore {
        SqlDataSet& rows;
        bool filtered;
        ~Restore()
        {
            rows.EnableControls();
            rows.SetFiltered(filtered);
        }
    } restore { rows, filtered && !data.ResultViewHeld() };

    const ColumnMap map(*m_document, rows, ResultColumns(), { QStringLiteral("p_id") });
    Field& id = rows.FieldByName(QStringLiteral("id"));
    Field& pId = rows.FieldByName(QStringLiteral("p_id"));
    Field& type = rows.FieldByName(QStringLiteral("type_id"));
    Field& string1 = rows.FieldByName(QStringLiteral("string1"));
    Field& vinteger1 = rows.FieldByName(QStringLiteral("vinteger1"));
    Field& ref1 = rows.FieldByName(QStringLiteral("ref1"));
    int tempId = 0;
    for (XmlElement entry = results.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
        Append(rows);
        map.Copy(entry);
        id.SetValue(--tempId);
        pId.SetValue(data.ProtId);
        // The file's device ids are the writer's: a device is found again by its description, or none.
        if (const auto restricted = DeviceLookup(type.AsInteger()); restricted && !type.IsNull()) {
            const QString description = string1.AsString();
            if (!description.isEmpty() || !ref1.IsNull()) {
                const int wanted = vinteger1.IsNull() ? 1 : vinteger1.AsInteger();
                QVariant found;
                if (const auto known = devices.constFind(description); known != devices.cend())
                    for (const auto& [deviceId, deviceType] : *known)
                        if (!*restricted || deviceType == wanted) {
                            found = deviceId;
                            break;
                        }
                ref1.SetValue(found);
            }
        }
        Post(rows);
    }
}

void TXml::ReadNextDates(TPData& data) const
{
    const XmlElement dates = Section(NextDates);
    if (dates.IsNull())
        return;
    SqlDataSet& ds = *data.p_nextdates_client;
    ds.First();
    while (!ds.IsEmpty())
        if (!ds.Delete())
            throw XmlImportError(ds.LastError());
    const ColumnMap map(*m_document, ds, NextDateColumns(), { QStringLiteral("p_id") });
    for (XmlElement entry = dates.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
        Append(ds);
        map.Copy(entry);
        ds.FieldByName(QStringLiteral("p_id")).SetValue(data.ProtId);
        Post(ds);
    }
}

// Links stay text: nothing opens them here.
void TXml::ReadDocuments(TPData& data) const
{
    const XmlElement documents = Section(Documents);
    if (documents.IsNull())
        return;
    SqlDataSet& ds = *data.p_docs_client;
    const ColumnMap map(*m_document, ds, DocumentColumns(), { QStringLiteral("prot_id") });
    for (XmlElement entry = documents.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
        Append(ds);
        map.Copy(entry);
        ds.FieldByName(QStringLiteral("prot_id")).SetValue(data.ProtId);
        Post(ds);
    }
}

} // namespace vorlix
