#include "structclipboard.h"

#include "base/dataset/dataset.h"
#include "pdata.h"
#include "shell/utils.h"
#include "structscopes.h"

#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vorlix
{

namespace
{

    const char* TypeName(FieldType type)
    {
        switch (type) {
        case FieldType::Integer:
            return "i4";
        case FieldType::Float:
            return "r8";
        case FieldType::Text:
            return "string";
        case FieldType::Memo:
            return "memo";
        case FieldType::DateTime:
            return "datetime";
        case FieldType::Boolean:
            return "boolean";
        case FieldType::Blob:
            return "bin.hex";
        default:
            return "unknown";
        }
    }

    FieldType TypeOf(QStringView name)
    {
        for (FieldType t : { FieldType::Integer, FieldType::Float, FieldType::Text, FieldType::Memo,
                 FieldType::DateTime, FieldType::Boolean, FieldType::Blob })
            if (name == QLatin1String(TypeName(t)))
                return t;
        return FieldType::Unknown;
    }

    QString ValueText(const QVariant& value, FieldType type)
    {
        switch (type) {
        case FieldType::DateTime: // the wall clock, without a zone
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        case FieldType::Float:
            return QString::number(value.toDouble(), 'g', 17);
        case FieldType::Boolean:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case FieldType::Blob:
            return QString::fromLatin1(value.toByteArray().toHex());
        default:
            return value.toString();
        }
    }

    QVariant TextValue(const QString& text, FieldType type)
    {
        switch (type) {
        case FieldType::Integer:
            return text.toLongLong();
        case FieldType::Float:
            return text.toDouble();
        case FieldType::DateTime:
            return DateTimeFromText(text);
        case FieldType::Boolean:
            return text == QLatin1String("1");
        case FieldType::Blob:
            return QByteArray::fromHex(text.toLatin1());
        default:
            return text;
        }
    }

    bool NeedsQuotes(const QString& field)
    {
        return field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('^'))
            || field.contains(QChar(0));
    }

} // namespace

QString JoinClipboardFields(const QStringList& fields)
{
    QStringList out;
    for (const QString& field : fields) {
        if (NeedsQuotes(field)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out << QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            out << field;
        }
    }
    return out.join(QLatin1Char('^'));
}

QStringList SplitClipboardFields(const QString& text)
{
    return SplitQuotedFields(text, QLatin1Char('^'));
}

QString DataPacket(DataSet& ds)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    std::vector<int> stored;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const Field& f = ds.FieldAt(i);
        if (f.Calculated())
            continue;
        stored.push_back(i);
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), f.FieldName());
        xml.writeAttribute(QStringLiteral("fieldtype"), QString::fromLatin1(TypeName(f.DataType())));
        if (f.Size() > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.Size()));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    if (ds.Active()) {
        if (ds.Editing())
            ds.Post();
        ControlsOff controls(ds);
        const bool filtered = ds.Filtered();
        if (filtered)
            ds.SetFiltered(false);
        for (int row = 0; row < ds.RecordCount(); ++row) {
            xml.writeEmptyElement(QStringLiteral("ROW"));
            for (int i : stored) {
                const QVariant v = ds.ValueAt(row, i);
                if (v.isValid() && !v.isNull())
                    xml.writeAttribute(ds.FieldAt(i).FieldName(), ValueText(v, ds.FieldAt(i).DataType()));
            }
        }
        if (filtered)
            ds.SetFiltered(true);
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return text;
}

bool LoadDataPacket(const QString& packet, DataSet& into)
{
    QXmlStreamReader xml(packet);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("DATAPACKET"))
        return false;
    into.Close();
    struct Column {
        QString name;
        FieldType type;
    };
    std::vector<Column> columns;
    std::vector<std::vector<std::pair<int, QVariant>>> rows;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("METADATA")) {
            while (xml.readNextStartElement()) {
                if (xml.name() != QLatin1String("FIELDS")) {
                    xml.skipCurrentElement();
                    continue;
                }
                while (xml.readNextStartElement()) {
                    const auto a = xml.attributes();
                    const QString name = a.value(QStringLiteral("attrname")).toString();
                    const FieldType type = TypeOf(a.value(QStringLiteral("fieldtype")));
                    if (name.isEmpty() || type == FieldType::Unknown)
                        return false;
                    columns.push_back({ name, type });
                    into.AddField(name, type, a.value(QStringLiteral("WIDTH")).toInt());
                    xml.skipCurrentElement();
                }
            }
        } else if (xml.name() == QLatin1String("ROWDATA")) {
            while (xml.readNextStartElement()) {
                std::vector<std::pair<int, QVariant>> values;
                const auto a = xml.attributes();
                for (int c = 0; c < int(columns.size()); ++c)
                    if (a.hasAttribute(columns[size_t(c)].name))
                        values.emplace_back(c,
                            TextValue(a.value(columns[size_t(c)].name).toString(), columns[size_t(c)].type));
                rows.push_back(std::move(values));
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError() || columns.empty())
        return false;
    into.CreateDataSet();
    for (const auto& row : rows) {
        if (!into.Append())
            return false;
        for (const auto& [c, v] : row)
            into.FieldByName(columns[size_t(c)].name).SetValue(v);
        if (!into.Post())
            return false;
    }
    into.MergeChangeLog();
    into.First();
    return true;
}

QString StructClipboardText(TPData& data)
{
    DataSet& nodes = *data.prot_struct_client;
    if (!nodes.Active() || nodes.IsEmpty())
        return {};
    if (nodes.Editing())
        nodes.Post();
    const QString id = nodes.FieldByName(QStringLiteral("id")).AsString();
    const Field& parent = nodes.FieldByName(QStringLiteral("parent_node_id"));
    const QString parentId = parent.IsNull() ? QString() : parent.AsString();
    const DataSet::Bookmark here = nodes.GetBookmark();
    const QString structure = DataPacket(nodes);
    if (here)
        nodes.GotoBookmark(here);
    DataSet& values = *data.m_values_client;
    const DataSet::Bookmark row = values.GetBookmark();
    const QString rows = DataPacket(values);
    if (row)
        values.GotoBookmark(row);
    return JoinClipboardFields({ id, parentId, structure, rows });
}

QByteArray EncodeClipboardText(const QString& text)
{
    QByteArray block(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    block.append(2, '\0');
    return block;
}

QString DecodeClipboardText(const QByteArray& block)
{
    const auto* chars = reinterpret_cast<const char16_t*>(block.constData());
    const qsizetype count = block.size() / 2;
    qsizetype length = 0;
    while (length < count && chars[length] != 0)
        ++length;
    return QString::fromUtf16(chars, length);
}

} // namespace vorlix
