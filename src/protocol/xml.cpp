// Loading the exchange file, its version header, and the catalogue sections
// (customer, object, meters, performers, protective devices).

#include "protocol/xml.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "shell/messages.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace vorlix
{

using namespace xmlformat;

namespace
{

    // A missing child and an empty one look the same here; callers that must tell them apart use
    // Child or ChildText.
    QString Text(XmlElement entry, const char* name)
    {
        return entry.ChildText(QLatin1String(name)).value_or(QString());
    }

} // namespace

QString XmlElement::Name() const
{
    return IsNull() ? QString() : m_document->NameText(m_document->node(m_index).name).toString();
}

int XmlElement::NameId() const
{
    return IsNull() ? -1 : m_document->node(m_index).name;
}

// An element with children gives an empty string. The result is a string of its own and may
// outlive the document.
QString XmlElement::Text() const
{
    if (IsNull())
        return {};
    const auto& node = m_document->node(m_index);
    if (node.firstChild >= 0)
        return {};
    return m_document->m_text.mid(node.textStart, node.textLength);
}

QStringView XmlElement::TextView() const
{
    if (IsNull())
        return {};
    const auto& node = m_document->node(m_index);
    if (node.firstChild >= 0)
        return {};
    return QStringView(m_document->m_text).sliced(node.textStart, node.textLength);
}

bool XmlElement::HasChildren() const
{
    return !IsNull() && m_document->node(m_index).firstChild >= 0;
}

// An index of -1 in the record gives a null element, which is what ends the loops over children.
XmlElement XmlElement::FirstChild() const
{
    return IsNull() ? XmlElement() : XmlElement(m_document, m_document->node(m_index).firstChild);
}

XmlElement XmlElement::NextSibling() const
{
    return IsNull() ? XmlElement() : XmlElement(m_document, m_document->node(m_index).next);
}

XmlElement XmlElement::Child(const QString& name) const
{
    if (IsNull())
        return {};
    // The name is looked up once and the siblings are then compared by number; -1 means no element
    // of the file has it, so the children need not be walked.
    const int id = m_document->NameId(name);
    if (id < 0)
        return {};
    for (XmlElement c = FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.NameId() == id)
            return c;
    return {};
}

// An element that is present but empty gives an empty string, not nullopt, so InsertRow still
// passes it to ParseValue.
std::optional<QString> XmlElement::ChildText(const QString& name) const
{
    const XmlElement c = Child(name);
    return c.IsNull() ? std::nullopt : std::optional<QString>(c.Text());
}

// Reads nothing yet: until LoadFile succeeds, Section returns null elements and the import loops
// have nothing to go through.
TXml::TXml(TDataProt& dataProt, const QString& fileName)
    : m_dataProt(dataProt)
    , m_fileName(fileName)
{
}

TXml::~TXml() = default;

bool TXml::LoadFile()
{
    // Dropped first, so a failed load does not leave the tree of an earlier one in use.
    m_document.reset();
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_document = XmlDocument::Parse(file);
    return m_document != nullptr;
}

// The version is tested before the program type, so a mobile file of the expected version gives 0,
// not 1. With 12 expected, " 12 " gives 0, while 11 or unreadable text gives 1 for the mobile type
// and -1 for another. A missing version is refused for both.
int TXml::CheckHeader(int expectedVersion) const
{
    if (!m_document || m_document->Root().Name() != Root)
        return -1;
    const XmlElement settings = m_document->Root().Child(Settings);
    if (settings.IsNull())
        return -1;
    const auto version = settings.ChildText(QStringLiteral("ProgramVer"));
    if (!version)
        return -1;
    bool ok = false;
    const int number = version->trimmed().toInt(&ok);
    if (ok && number == expectedVersion)
        return 0;
    return settings.ChildText(QStringLiteral("ProgramType")).value_or(QString()) == MobileProgramType ? 1
                                                                                                      : -1;
}

XmlElement TXml::Section(const QString& name) const
{
    return m_document ? m_document->Root().Child(name) : XmlElement();
}

std::optional<int> TXml::FindId(const QString& sql, const QVariantMap& params)
{
    QString error;
    const auto id = SelectValue(m_dataProt.Connection(), sql, params, &error);
    // A failed query must not pass for "not found", or the caller would add a second row for
    // something already there.
    if (!error.isEmpty())
        throw XmlImportError(error);
    // MIN(id) returns a row even when nothing matches, holding NULL, so the null test is the one
    // that means "not found". Of several matches the lowest id wins.
    if (!id || id->isNull())
        return std::nullopt;
    return id->toInt();
}

// Builds one INSERT from the entry's known columns and the fixed values, and returns the new row's
// id. A column the entry lacks is left out of the statement, so the table's default applies.
int TXml::InsertRow(const QString& table, std::span<const Column> columns, XmlElement entry,
    const QStringList& skipped, const QVariantMap& fixed)
{
    const Dialect dialect = m_dataProt.DatabaseDialect();
    QStringList names;
    QStringList placeholders;
    QVariantMap params;
    // Names, placeholders and values grow together here, which keeps each value with its column.
    // Three columns give VALUES (:v0, :v1, :v2); the key is taken before names grows.
    auto add = [&](const QString& column, const QVariant& value) {
        const QString key = QStringLiteral("v%1").arg(names.size());
        names << QuoteName(dialect, column);
        placeholders << QLatin1Char(':') + key;
        params.insert(key, value);
    };
    for (const Column& column : columns) {
        const QString name = QLatin1String(column.name);
        // A fixed column is added after the loop; taking it from the entry as well would name it
        // twice in the statement.
        if (name == QLatin1String("id") || skipped.contains(name) || fixed.contains(name))
            continue;
        const auto text = entry.ChildText(name);
        if (!text)
            continue;
        const auto value = ParseValue(*text, column.type);
        // The message quotes at most 64 characters of the value, so a long text does not flood it.
        if (!value)
            throw XmlImportError(LoadStrOfText("Nieprawidłowa wartość \"%1\" w polu %2 (%3).")
                                     .arg(text->left(64), name, entry.Name()));
        add(name, *value);
    }
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        add(it.key(), it.value());
    QString error;
    const auto id = SelectValue(m_dataProt.Connection(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
            .arg(table, names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        params, &error);
    if (!id || !id->isValid())
        throw XmlImportError(error);
    return id->toInt();
}

// Reused only when code and firm agree; a code held by another customer
// gives the new one the next free code, so nothing local is overwritten.
int TXml::ImportCustomer()
{
    const XmlElement customer = Section(Customer);
    // Only a missing id_txt element means there is no customer; an empty one still leads to a row
    // with a generated code.
    if (customer.Child(QStringLiteral("id_txt")).IsNull())
        return -1;
    const QString code = Text(customer, "id_txt");
    const QString firm = Text(customer, "firm");
    // A code of 0 counts as none: the search for a match is skipped and a code is generated.
    const bool hasCode = !code.isEmpty() && code != QLatin1String("0");
    if (hasCode) {
        if (const auto same = FindId(
                QStringLiteral("SELECT MIN(id) FROM customers WHERE id_txt = :c AND COALESCE(firm, '') = :f"),
                { { QStringLiteral("c"), code }, { QStringLiteral("f"), firm } }))
            return *same;
    }
    // If the file has K7 with firm A and K7 is held locally by firm B, the search above misses and
    // a new code is generated; if nobody holds K7, it is kept.
    const bool codeFree = hasCode
        && !FindId(QStringLiteral("SELECT MIN(id) FROM customers WHERE id_txt = :c"),
            { { QStringLiteral("c"), code } });
    const QString newCode = codeFree ? code : m_dataProt.NextCustomerIdTxt(QStringLiteral("Z"));
    if (newCode.isEmpty())
        throw XmlImportError(LoadStrOfText("Nie można nadać kodu zleceniodawcy."));
    // Passed as a fixed value, so the code chosen here replaces the one in the file.
    return InsertRow(QStringLiteral("customers"), CustomerColumns(), customer, {},
        { { QStringLiteral("id_txt"), newCode } });
}

// Reused only when the code and the description or serial number agree.
int TXml::ImportObject(int customerId)
{
    // ImportCustomer gives -1 when the file has no customer, and an object is not added without
    // one.
    if (customerId < 0)
        return -1;
    const XmlElement object = Section(Object);
    if (object.Child(QStringLiteral("id_txt")).IsNull())
        return -1;
    const QString code = Text(object, "id_txt");
    const bool hasCode = !code.isEmpty() && code != QLatin1String("0");
    if (hasCode) {
        // The serial number counts only when the file has one; otherwise objects sharing a code
        // and an empty serial would pass for the same one.
        const QString serial = Text(object, "serial_number");
        if (const auto same
            = FindId(QStringLiteral("SELECT MIN(id) FROM objects WHERE customer_id = :cu AND id_txt = :c AND "
                                    "(COALESCE(description, '') = :d OR (:s <> '' AND serial_number = :s2))"),
                { { QStringLiteral("cu"), customerId }, { QStringLiteral("c"), code },
                    { QStringLiteral("d"), Text(object, "description") }, { QStringLiteral("s"), serial },
                    { QStringLiteral("s2"), serial } }))
            return *same;
    }
    // The search above stays within the customer, but this one covers all objects, so a code used
    // under another customer also counts as taken.
    const bool codeFree = hasCode
        && !FindId(QStringLiteral("SELECT MIN(id) FROM objects WHERE id_txt = :c"),
            { { QStringLiteral("c"), code } });
    const QString newCode = codeFree ? code : m_dataProt.NextObjectIdTxt(QStringLiteral("E"));
    if (newCode.isEmpty())
        throw XmlImportError(LoadStrOfText("Nie można nadać kodu obiektu."));
    return InsertRow(QStringLiteral("objects"), ObjectColumns(), object, {},
        { { QStringLiteral("id_txt"), newCode }, { QStringLiteral("customer_id"), customerId } });
}

// Ids come in file order. Entries without a description are skipped, so the list can be shorter
// than the section, and two entries that match the same meter list its id twice.
QList<int> TXml::ImportMeters()
{
    QList<int> ids;
    const XmlElement meters = Section(Meters);
    for (XmlElement entry = meters.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
        const auto description = entry.ChildText(QStringLiteral("description"));
        if (!description)
            continue;
        auto id = FindId(QStringLiteral("SELECT MIN(id) FROM meters WHERE description = :d"),
            { { QStringLiteral("d"), *description } });
        if (!id)
            id = InsertRow(QStringLiteral("meters"), MeterColumns(), entry, {}, {});
        ids << *id;
    }
    return ids;
}

// Matched by first and last name, and the certificate number when the file
// has one. A performer from a file never brings an access level or password.
QList<int> TXml::ImportUsers()
{
    QList<int> ids;
    const XmlElement users = Section(Users);
    for (XmlElement entry = users.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
        const auto lastname = entry.ChildText(QStringLiteral("lastname"));
        if (!lastname)
            continue;
        // When empty, the names alone decide. Otherwise the stored number must be equal, so a
        // namesake with another number or none does not match and a new user is added.
        const QString legNo = Text(entry, "leg_no");
        auto id = FindId(
            QStringLiteral("SELECT MIN(id) FROM users WHERE COALESCE(lastname, '') = :l AND "
                           "COALESCE(firstname, '') = :f AND (:n = '' OR COALESCE(leg_no, '') = :n2)"),
            { { QStringLiteral("l"), *lastname }, { QStringLiteral("f"), Text(entry, "firstname") },
                { QStringLiteral("n"), legNo }, { QStringLiteral("n2"), legNo } });
        // A user already there is left unchanged; a new one gets isadmin 0, whatever the file
        // says.
        if (!id)
            id = InsertRow(QStringLiteral("users"), UserColumns(), entry, { QStringLiteral("isadmin") },
                { { QStringLiteral("isadmin"), 0 } });
        ids << *id;
    }
    return ids;
}

// Several devices may share a description, hence a list for each; the query's order puts the
// lowest id first.
TXml::DeviceCatalogue TXml::ReadDevices() const
{
    DeviceCatalogue devices;
    for (const QSqlRecord& r : SelectRows(m_dataProt.Connection(),
             QStringLiteral("SELECT id, description, type FROM protections ORDER BY id")))
        devices[r.value(1).toString()].emplace_back(r.value(0).toInt(), r.value(2).toInt());
    return devices;
}

// Devices are found by description in the catalogue read once; a missing one is added with its trip points.
void TXml::ImportProtections()
{
    DeviceCatalogue known = ReadDevices();
    bool added = false;
    const XmlElement devices = Section(Devices);
    for (XmlElement device = devices.FirstChild(); !device.IsNull(); device = device.NextSibling()) {
        const auto description = device.ChildText(QStringLiteral("description"));
        // A device whose description is already known keeps its stored row and trip points;
        // nothing from the file is merged into it.
        if (!description || description->isEmpty() || known.contains(*description))
            continue;
        const int id = InsertRow(QStringLiteral("protections"), DeviceColumns(), device, {}, {});
        // A second device of the description in the file is the one added now.
        known[*description];
        // The entry just made in known is an empty list with no id or type: enough for contains,
        // but not for a lookup. This flag keeps such a catalogue out of m_devices.
        added = true;
        // Trip points are copied for type 0 only. A type that fails to parse or holds no value is
        // ruled out first, since toInt would turn it into 0 as well.
        const auto type = ParseValue(Text(device, "type"), ColumnType::Integer);
        if (!type || !type->isValid() || type->toInt() != 0)
            continue;
        // The device's plain fields and its trip points are siblings; having child elements is
        // what marks a point.
        for (XmlElement point = device.FirstChild(); !point.IsNull(); point = point.NextSibling())
            if (point.HasChildren())
                InsertRow(QStringLiteral("protections_ia"), DevicePointColumns(), point, {},
                    { { QStringLiteral("protection_id"), id } });
    }
    // The results look devices up in it next; one added is read again there with its stored type.
    if (added)
        m_devices.reset();
    else
        m_devices = std::move(known);
}

} // namespace vorlix
