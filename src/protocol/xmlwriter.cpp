// The exchange file of one protocol: the version header, the protocol's
// rows and the catalogue rows they name, each entry one element per column.

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/xmlformat.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSaveFile>
#include <QSet>
#include <QSqlRecord>
#include <QXmlStreamWriter>

namespace vorlix
{

using namespace xmlformat;

namespace
{

    class Writer
    {
    public:
        Writer(QString* text, const QSqlDatabase& db)
            : m_text(text)
            , m_xml(text)
            , m_db(db)
        {
        }

        QXmlStreamWriter& Xml() { return m_xml; }

        void Value(const Column& column, const QVariant& value)
        {
            const QString text = ValueText(value, column.type);
            if (WrittenAsItIs(text)) {
                // The element the stream writer would write, put together in
                // place: it makes and frees a text for every piece it writes.
                // The start tag it keeps open is closed first.
                m_xml.writeCharacters(QString());
                const QLatin1StringView name(column.name);
                m_text->append(u'<').append(name).append(u'>').append(text);
                m_text->append(u"</").append(name).append(u'>');
                return;
            }
            if (!text.contains(QLatin1Char('\r'))) {
                m_xml.writeTextElement(QLatin1String(column.name), text);
                return;
            }
            // A bare CR would be read back as a line feed; as a reference it stays.
            m_xml.writeStartElement(QLatin1String(column.name));
            const QStringList parts = text.split(QLatin1Char('\r'));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    m_xml.writeEntityReference(QStringLiteral("#13"));
                m_xml.writeCharacters(parts[i]);
            }
            m_xml.writeEndElement();
        }

        // One element per column of the catalogue row; none when it is missing.
        void Record(std::span<const Column> columns, const std::optional<QSqlRecord>& row,
            const QVariantMap& replaced = {})
        {
            if (!row)
                return;
            for (const Column& c : columns) {
                const QString name = QLatin1String(c.name);
                Value(c, replaced.contains(name) ? replaced.value(name) : row->value(name));
            }
        }

        // The fields of the columns in a dataset, null where it has none; looked up once for its rows.
        static std::vector<const Field*> Fields(std::span<const Column> columns, const DataSet& ds)
        {
            std::vector<const Field*> fields;
            fields.reserve(columns.size());
            for (const Column& c : columns)
                fields.push_back(ds.FindField(QLatin1String(c.name)));
            return fields;
        }

        // Every column of a row of a dataset of the protocol, read without
        // moving its cursor; row -1 is the current row as edited.
        void Row(std::span<const Column> columns, const std::vector<const Field*>& fields, const DataSet& ds,
            int row)
        {
            for (size_t i = 0; i < columns.size(); ++i) {
                const Field* f = fields[i];
                if (!f)
                    Value(columns[i], QVariant());
                else
                    Value(columns[i], row < 0 ? f->Value() : ds.ValueAt(row, f->Index()));
            }
        }

        std::optional<QSqlRecord> CatalogueRow(const char* table, const QVariant& id)
        {
            if (id.isNull() || !id.isValid())
                return std::nullopt;
            const auto rows = SelectRows(
                m_db, QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(QLatin1String(table)), { id });
            return rows.empty() ? std::nullopt : std::optional<QSqlRecord>(rows.front());
        }

        // Entries named prefix + id, one per row of the dataset in its order.
        void Entries(
            const QString& section, const QString& prefix, DataSet& ds, std::span<const Column> columns)
        {
            m_xml.writeStartElement(section);
            const int id = ds.FieldByName(QStringLiteral("id")).Index();
            const auto fields = Fields(columns, ds);
            for (int row = 0; row < ds.RecordCount(); ++row) {
                m_xml.writeStartElement(prefix + ds.ValueAt(row, id).toString());
                Row(columns, fields, ds, row);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }

        // Catalogue entries named by the catalogue's id, one per link row of the protocol.
        void LinkedEntries(const QString& section, const QString& prefix, DataSet& links,
            const char* linkField, const char* table, std::span<const Column> columns)
        {
            m_xml.writeStartElement(section);
            const int index = links.FieldByName(QLatin1String(linkField)).Index();
            for (int row = 0; row < links.RecordCount(); ++row) {
                const QVariant link = links.ValueAt(row, index);
                m_xml.writeStartElement(prefix + link.toString());
                Record(columns, CatalogueRow(table, link));
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }

        // The devices that kind-4 rows name, each once, under a tag made from its description.
        void Devices(const QStringList& descriptions)
        {
            m_xml.writeStartElement(Devices_);
            QSet<QString> tags;
            for (const QString& description : descriptions) {
                QString tag = DeviceTag(description);
                if (tag.isEmpty())
                    continue;
                // Different descriptions may give one tag; each keeps its own element.
                const QString base = tag;
                for (int n = 2; tags.contains(tag); ++n)
                    tag = base + QLatin1Char('_') + QString::number(n);
                tags.insert(tag);
                m_xml.writeStartElement(tag);
                const auto rows = SelectRows(m_db,
                    QStringLiteral("SELECT * FROM protections WHERE description = ? ORDER BY id"),
                    { description });
                if (!rows.empty()) {
                    const QSqlRecord& device = rows.front();
                    Record(DeviceColumns(), device);
                    if (!device.value(QStringLiteral("type")).isNull()
                        && device.value(QStringLiteral("type")).toInt() == 0)
                        for (const QSqlRecord& point : SelectRows(m_db,
                                 QStringLiteral(
                                     "SELECT * FROM protections_ia WHERE protection_id = ? ORDER BY id"),
                                 { device.value(QStringLiteral("id")) })) {
                            m_xml.writeStartElement(
                                tag + QLatin1Char('_') + point.value(QStringLiteral("id")).toString());
                            Record(DevicePointColumns(), point);
                            m_xml.writeEndElement();
                        }
                }
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }

    private:
        // A text the stream writer writes unchanged: no character it escapes
        // or leaves out (tabs and line feeds it keeps; a CR is written apart).
        static bool WrittenAsItIs(QStringView text)
        {
            for (const QChar c : text) {
                const char16_t u = c.unicode();
                if (u >= 0xD800 || (u < 0x20 && u != u'\t' && u != u'\n') || u == u'<' || u == u'>' || u == u'&'
                    || u == u'"')
                    return false;
            }
            return true;
        }

        const QString Devices_ = xmlformat::Devices;
        QString* m_text;
        QXmlStreamWriter m_xml;
        QSqlDatabase m_db;
    };

} // namespace

bool TPData::ExportToXml(const QString& fileName)
{
    if (!prot_client->Active() || prot_client->IsEmpty()) {
        m_lastError = LoadStrOfText("Protokół nie jest otwarty.");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastError = file.errorString();
        return false;
    }
    // Written whole at the end: a device would take and encode each small piece on its own.
    QString text;
    Writer w(&text, m_dataProt.Connection());
    QXmlStreamWriter& xml = w.Xml();
    xml.setAutoFormatting(false);
    // The declaration as for a device (the writer names no encoding on a text).
    xml.writeProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
    xml.writeStartElement(Root);

    xml.writeStartElement(xmlformat::Settings);
    xml.writeTextElement(QStringLiteral("ProgramType"), ProgramType);
    xml.writeTextElement(QStringLiteral("ProgramVer"), QString::number(ProgramVersion));
    xml.writeTextElement(QStringLiteral("Username"), m_settings.HeaderLineUser);
    xml.writeEndElement();

    xml.writeStartElement(Header);
    w.Row(HeaderColumns(), Writer::Fields(HeaderColumns(), *prot_client), *prot_client, -1);
    xml.writeEndElement();

    auto header = [&](const char* name) { return prot_client->FieldByName(QLatin1String(name)).Value(); };
    xml.writeStartElement(Customer);
    w.Record(CustomerColumns(), w.CatalogueRow("customers", header("customer_id")));
    xml.writeEndElement();
    // The protocol keeps its own copies of the object's description, address and voltage.
    xml.writeStartElement(Object);
    w.Record(ObjectColumns(), w.CatalogueRow("objects", header("object_id")),
        { { QStringLiteral("description"), header("object_description") },
            { QStringLiteral("address"), header("object_address") },
            { QStringLiteral("voltage"), header("object_voltage") } });
    xml.writeEndElement();

    w.LinkedEntries(
        Meters, QStringLiteral("Miernik_"), *p_meters_client, "meter_id", "meters", MeterColumns());
    w.Entries(Structure, QStringLiteral("Wezel_"), *prot_struct_client, NodeColumns());
    w.LinkedEntries(Users, QStringLiteral("Wykonawca_"), *p_users_client, "user_id", "users", UserColumns());
    w.Entries(NextDates, QStringLiteral("Data_"), *p_nextdates_client, NextDateColumns());
    w.Entries(Documents, QStringLiteral("Dokument_"), *p_docs_client, DocumentColumns());

    // All tables, not only the one the editor shows; its filter and row are put back.
    SqlDataSet& rows = *m_values_client;
    const DataSet::Bookmark current = rows.GetBookmark();
    const bool filtered = rows.Filtered();
    rows.DisableControls();
    rows.SetFiltered(false);
    QStringList devices;
    QSet<QString> named;
    bool anyDeviceRow = false;
    const int id = rows.FieldByName(QStringLiteral("id")).Index();
    const int type = rows.FieldByName(QStringLiteral("type_id")).Index();
    const int string1 = rows.FieldByName(QStringLiteral("string1")).Index();
    const auto fields = Writer::Fields(ResultColumns(), rows);
    xml.writeStartElement(Results);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        const QVariant kind = rows.ValueAt(row, type);
        if (!kind.isNull() && kind.toInt() == 4) {
            anyDeviceRow = true;
            const QString description = rows.ValueAt(row, string1).toString();
            if (!description.isEmpty() && !named.contains(description)) {
                named.insert(description);
                devices << description;
            }
        }
        xml.writeStartElement(QStringLiteral("pomiar_") + rows.ValueAt(row, id).toString());
        w.Row(ResultColumns(), fields, rows, row);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    rows.SetFiltered(filtered);
    if (current && rows.BookmarkValid(current))
        rows.GotoBookmark(current);
    rows.EnableControls();
    if (anyDeviceRow)
        w.Devices(devices);

    xml.writeEndElement();
    xml.writeEndDocument();
    const QByteArray bytes = text.toUtf8();
    if (xml.hasError() || file.write(bytes) != bytes.size() || !file.commit()) {
        m_lastError = file.errorString();
        return false;
    }
    return true;
}

} // namespace vorlix
