#include "transfers/padfximport.h"

#include "base/prompt.h"
#include "meters/meterstructlevel.h"
#include "transfers/datatransfers.h"
#include "transfers/readerutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace vorlix
{

namespace
{

    // Deeper documents are no ES Manager database, and would only cost stack.
    constexpr int MaxXmlDepth = 64;

    const QString EntryName = QLatin1String(PadfxEntryName);

    // The lines of the information are shown in the dialog's language.
    QString infoText(const char* text)
    {
        return QCoreApplication::translate("vorlix::TMetrelInDlg", text);
    }

} // namespace

const XmlElement* XmlElement::Child(QStringView childName) const
{
    for (const XmlElement& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

QString XmlElement::ChildText(QStringView childName) const
{
    const XmlElement* child = Child(childName);
    return child ? child->text : QString();
}

std::optional<QString> XmlElement::Attribute(QStringView attributeName) const
{
    for (const auto& [name, value] : attributes)
        if (name == attributeName)
            return value;
    return std::nullopt;
}

QString ExtractDataSource(const QString& path, const QString& folder, QString* error)
{
    return UnzipDataEntry(path, folder, EntryName, error, MaxPadfxXmlBytes);
}

bool LoadXmlDocument(const QString& xmlPath, XmlElement* root, QString* error)
{
    *root = XmlElement();
    QFile file(xmlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Nie można odczytać pliku %1: %2").arg(xmlPath, file.errorString());
        return false;
    }
    if (file.size() > MaxPadfxXmlBytes) {
        *error = QStringLiteral("Plik \"%1\" jest za duży (ponad %2 MB).")
                     .arg(EntryName)
                     .arg(MaxPadfxXmlBytes / (1024 * 1024));
        return false;
    }
    QXmlStreamReader xml(&file);
    // The open elements, the document element at the bottom; while open, an
    // element's position counts its own child nodes, its place is kept aside.
    std::vector<XmlElement> open;
    std::vector<int> places;
    bool haveRoot = false;
    auto fail = [&](const QString& why) {
        *error = QStringLiteral("Plik \"%1\" nie jest poprawnym dokumentem XML (wiersz %2): %3")
                     .arg(EntryName)
                     .arg(xml.lineNumber())
                     .arg(why);
        return false;
    };
    auto nextPlace = [&]() { return open.empty() ? 0 : open.back().position++; };
    // The few names of a document shared, not copied for every element.
    std::vector<QString> names;
    auto intern = [&names](QStringView name) {
        for (const QString& known : names)
            if (known == name)
                return known;
        // A document of ever new names is no ES Manager database: they are not kept.
        if (names.size() < 256)
            names.push_back(name.toString());
        return name.toString();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return fail(QStringLiteral("dokument z deklaracją DTD nie jest czytany"));
        case QXmlStreamReader::EntityReference:
            return fail(QStringLiteral("nieznana encja \"%1\"").arg(xml.name().toString()));
        case QXmlStreamReader::StartElement: {
            if (open.size() >= size_t(MaxXmlDepth))
                return fail(QStringLiteral("zbyt głęboko zagnieżdżone elementy"));
            places.push_back(nextPlace());
            haveRoot = true;
            XmlElement element;
            element.name = intern(xml.name());
            for (const QXmlStreamAttribute& a : xml.attributes())
                element.attributes.append({ intern(a.name()), a.value().toString() });
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlElement element = std::move(open.back());
            open.pop_back();
            element.position = places.back();
            places.pop_back();
            if (open.empty())
                *root = std::move(element);
            else
                open.back().children.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                open.back().text += xml.text();
                if (!xml.isWhitespace())
                    nextPlace();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            nextPlace();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        return fail(xml.errorString());
    if (!haveRoot)
        return fail(QStringLiteral("brak elementu głównego"));
    return true;
}

double ParseResultValue(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // Longer units before the shorter ones they end in.
    static const char* const marks[] = { ">", "&gt;", "<", "---", "!", "MOhm", "Ohm", "V", "ms", "mA", "A" };
    for (const char* mark : marks)
        t.remove(QLatin1String(mark), Qt::CaseSensitive);
    return ReadDecimal(t).value_or(-1);
}

QString RangeRemark(const QString& text)
{
    return text.contains(QLatin1String("&gt;")) || text.contains(QLatin1Char('>'))
        ? QStringLiteral("Przekroczenie zakresu")
        : QString();
}

namespace
{

    class PadfxReader
    {
    public:
        PadfxReader(const QString& path, PadfxFile* file)
            : m_path(path)
            , m_file(file)
        {
        }

        bool Data(const XmlElement& data)
        {
            m_file->nodes.push_back({ QStringLiteral("-1"), -1, 0, QString() });
            QHash<QString, int> nodeOf { { QStringLiteral("-1"), 0 } };
            for (const XmlElement& so : data.children) {
                if (so.name != QLatin1String("SO"))
                    continue;
                const std::optional<QString> id = so.Attribute(u"Id");
                if (!id) {
                    m_problem
                        = QStringLiteral("W pliku %1 obiekt \"SO\" (pozycja %2 w \"Data\") nie ma atrybutu "
                                         "\"Id\".")
                              .arg(m_path)
                              .arg(so.position + 1);
                    return false;
                }
                PadfxNode node;
                node.id = *id;
                node.parent = nodeOf.value(so.ChildText(u"PID"), -1);
                node.number = so.position + 1;
                if (nodeOf.contains(*id)) {
                    if (!m_file->duplicateIds.contains(*id))
                        m_file->duplicateIds << *id;
                } else {
                    nodeOf.insert(*id, int(m_file->nodes.size()));
                }
                m_file->nodes.push_back(node);
                if (const XmlElement* ms = so.Child(u"Ms"))
                    for (const XmlElement& m : ms->children)
                        if (m.name == QLatin1String("M") && !Measurement(m, so.ChildText(u"N"), node.number))
                            return false;
            }
            RenameStructNodes(data);
            return true;
        }

        QString Problem() const { return m_problem; }

    private:
        // The first result (or parameter) numbered n that has a value;
        // m_problem set when one met has no "Id".
        std::optional<NodeData> FindResult(const XmlElement& m, const char* container, int n)
        {
            const XmlElement* c = m.Child(QString::fromLatin1(container));
            if (!c)
                return std::nullopt;
            const QString itemName = c->name.chopped(1);
            for (const XmlElement& item : c->children) {
                if (item.name != itemName)
                    continue;
                const std::optional<QString> id = item.Attribute(u"Id");
                if (!id) {
                    if (m_problem.isEmpty())
                        m_problem = QStringLiteral("W pliku %1 element \"%2\" pomiaru obiektu \"%3\" nie ma "
                                                   "atrybutu \"Id\".")
                                        .arg(m_path, itemName, m_object);
                    return std::nullopt;
                }
                if (idNumber(*id) != n)
                    continue;
                const XmlElement* v = item.Child(u"V");
                if (!v)
                    continue;
                return NodeData { ParseResultValue(v->text), v->text, RangeRemark(v->text) };
            }
            return std::nullopt;
        }

        // Most Ids are plain digits: read without the general number reader.
        static int idNumber(const QString& text)
        {
            if (text.isEmpty() || text.size() > 9)
                return ReadWholeNumber(text).value_or(-1);
            int value = 0;
            for (const QChar ch : text) {
                if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                    return ReadWholeNumber(text).value_or(-1);
                value = value * 10 + (ch.unicode() - '0');
            }
            return value;
        }

        static void AddRemark(ValueData& reading, const std::optional<NodeData>& result)
        {
            if (result && !result->Remark.isEmpty())
                reading.Notes += QStringLiteral(", ") + result->Remark;
        }

        static double ValueOf(const std::optional<NodeData>& result) { return result ? result->Value : -1; }

        void Store(ValueData& reading, int number)
        {
            m_file->readings.push_back({ std::move(reading), number });
        }

        bool Measurement(const XmlElement& m, const QString& name, int number)
        {
            const QString midText = m.ChildText(u"MID");
            const int mid = ReadWholeNumber(midText).value_or(0);
            if (mid <= 0)
                return true;
            m_object = name;
            auto R = [&](int n) { return FindResult(m, "Rs", n); };
            auto MP = [&](int n) { return FindResult(m, "MPs", n); };
            ValueData reading;
            reading.Description = name;
            auto titled = [&](const char* suffix, const std::optional<NodeData>& main, const char* title) {
                reading.Description += QString::fromUtf8(suffix);
                if (main)
                    reading.Notes = QString::fromUtf8(title);
                AddRemark(reading, main);
            };
            switch (mid) {
            case 2: {
                reading.Description += QStringLiteral(" / U");
                const auto r1 = R(1);
                if (r1) {
                    reading.Notes = QStringLiteral("Pomiar U");
                    if (!r1->Text.isEmpty())
                        reading.Notes += QStringLiteral(", Uln=") + r1->Text;
                }
                const std::pair<int, const char*> parts[]
                    = { { 2, ", Ulpe=" }, { 3, ", Unpe=" }, { 4, ", f=" } };
                for (const auto& [n, label] : parts)
                    if (const auto r = R(n); r && !r->Text.isEmpty())
                        reading.Notes += QLatin1String(label) + r->Text;
                break;
            }
            case 4: {
                const auto r9 = R(9);
                titled(" / IZOL", r9, "Pomiar Riso");
                if (const auto mp11 = MP(11); mp11 && mp11->Text.compare(QLatin1String("0")) > 0)
                    reading.Notes += QStringLiteral(", ") + mp11->Text;
                reading.Riso = ValueOf(r9);
                reading.Uiso = ValueOf(R(10));
                break;
            }
            case 7:
            case 9:
            case 94: {
                const int n = mid == 94 ? 253 : 21;
                const auto r = R(n);
                titled(" / CIĄGŁ", r, mid == 7 ? "Pomiar RLO" : mid == 9 ? "Pomiar RCONT" : "Pomiar RPE");
                reading.R = ValueOf(r);
                break;
            }
            case 15:
            case 16: {
                const auto r205 = R(205);
                titled(" / PĘTLA", r205, mid == 15 ? "Pomiar Zs LOOP" : "Pomiar Zs RCD");
                reading.Zs = ValueOf(r205);
                reading.Ik = ValueOf(R(34));
                break;
            }
            case 20: {
                const auto r43 = R(43);
                titled(" / UZIEM", r43, "Pomiar Earth");
                reading.Re = ValueOf(r43);
                break;
            }
            case 6: {
                // Varistor voltages are no earth resistance: notes only.
                reading.Description += QStringLiteral(" / IZOL");
                reading.Notes = QStringLiteral("Pomiar Varistor, Udc=");
                if (const auto r137 = R(137))
                    reading.Notes += r137->Text;
                if (const auto r138 = R(138))
                    reading.Notes += QStringLiteral(", Uac=") + r138->Text;
                break;
            }
            case 11:
            case 12:
            case 13: {
                const auto r114 = R(114);
                titled(" / RCD", r114,
                    mid == 11       ? "Pomiar RCD Ud"
                        : mid == 12 ? "Pomiar RCD Td"
                                    : "Pomiar RCD Id");
                reading.Ud = ValueOf(r114);
                if (mid == 12) {
                    const auto r28 = R(28);
                    AddRemark(reading, r28);
                    reading.td = ValueOf(r28);
                } else if (mid == 13) {
                    const auto r31 = R(31);
                    const auto r29 = R(29);
                    AddRemark(reading, r31);
                    AddRemark(reading, r29);
                    reading.Id = ValueOf(r31);
                    reading.td = ValueOf(r29);
                }
                reading.Idn = ValueOf(MP(15));
                break;
            }
            case 14:
                AutoRcd(m, name, number);
                return m_problem.isEmpty();
            default:
                reading.Notes = QStringLiteral("Funkcja nieobsługiwana ") + midText;
                break;
            }
            if (!m_problem.isEmpty())
                return false;
            Store(reading, number);
            return true;
        }

        // The automatic RCD test: one reading per partial result.
        void AutoRcd(const XmlElement& m, const QString& name, int number)
        {
            struct Part {
                const char* title;
                int result;
                double ValueData::*column;
            };
            static const Part parts[] = {
                { "Pomiar RCD Auto, t (Idnx1+)", 116, &ValueData::td },
                { "Pomiar RCD Auto, t (Idnx1-)", 117, &ValueData::td },
                { "Pomiar RCD Auto, t (Idnx5+)", 120, &ValueData::td },
                { "Pomiar RCD Auto, t (Idnx5-)", 121, &ValueData::td },
                { "Pomiar RCD Auto, t (Idnx0.5+)", 122, &ValueData::td },
                { "Pomiar RCD Auto, t (Idnx0.5-)", 123, &ValueData::td },
                { "Pomiar RCD Auto, Id (+)", 124, &ValueData::Id },
                { "Pomiar RCD Auto, Id (-)", 125, &ValueData::Id },
            };
            bool first = true;
            for (const Part& part : parts) {
                ValueData reading;
                reading.Description = name + QStringLiteral(" / RCD");
                reading.Notes = QLatin1String(part.title);
                const auto main = FindResult(m, "Rs", part.result);
                reading.*part.column = ValueOf(main);
                AddRemark(reading, main);
                const auto r114 = FindResult(m, "Rs", 114);
                reading.Ud = ValueOf(r114);
                AddRemark(reading, r114);
                reading.Idn = ValueOf(FindResult(m, "MPs", 15));
                if (!m_problem.isEmpty())
                    return;
                if (first || reading.*part.column >= 0)
                    Store(reading, number);
                first = false;
            }
        }

        // Each object's node takes the first non-empty name given to its Id;
        // the root, still "-1", becomes "Wyniki pomiarów".
        void RenameStructNodes(const XmlElement& data)
        {
            QHash<QString, QString> names;
            for (const XmlElement& so : data.children) {
                if (so.name != QLatin1String("SO"))
                    continue;
                const QString id = so.Attribute(u"Id").value_or(QString());
                const QString name = so.ChildText(u"N");
                if (!id.isEmpty() && !name.isEmpty() && !names.contains(id))
                    names.insert(id, name);
            }
            for (PadfxNode& node : m_file->nodes) {
                node.description = names.value(node.id, node.id);
                if (node.description == QLatin1String("-1"))
                    node.description = QStringLiteral("Wyniki pomiarów");
            }
        }

        QString m_path;
        PadfxFile* m_file;
        QString m_object;
        QString m_problem;
    };

} // namespace

bool ReadPadfxDocument(
    const XmlElement& root, const QString& path, PadfxMode mode, PadfxFile* file, QString* problem)
{
    const QDateTime start = file->start.isValid() ? file->start : QDateTime::currentDateTime();
    *file = PadfxFile();
    file->start = start;
    if (root.name != QLatin1String("Database")) {
        *problem
            = QStringLiteral("Plik %1 nie jest bazą programu Metrel ES Manager: jego dokument ma element "
                             "główny \"%2\" zamiast \"Database\".")
                  .arg(path, root.name);
        return false;
    }
    QString& description = file->description;
    QString& information = file->information;
    if (const XmlElement* header = root.Child(u"Header")) {
        description = QStringLiteral("Plik bazy: ") + path;
        information = infoText("Plik bazy: ") + path;
        if (const XmlElement* creator = header->Child(u"FileCreator")) {
            description += QStringLiteral(", Baza utworzona przez: ") + creator->text;
            information += QLatin1Char('\n') + infoText("Baza utworzona przez: ") + creator->text;
        }
        if (const XmlElement* saved = header->Child(u"LastSavedDate"))
            information += QLatin1Char('\n') + infoText("Data zapisu: ") + saved->text;
        if (const XmlElement* owner = header->Child(u"FileOwner")) {
            description += QStringLiteral(", Właściciel bazy: ") + owner->text;
            information += QLatin1Char('\n') + infoText("Właściciel bazy: ") + owner->text;
        }
    }
    if (const XmlElement* instruments = root.Child(u"Is")) {
        description += QStringLiteral(", Mierniki: ");
        information += QLatin1Char('\n') + infoText("Mierniki: ");
        for (size_t k = 0; k < instruments->children.size(); ++k) {
            const XmlElement& i = instruments->children[k];
            if (i.name != QLatin1String("I"))
                continue;
            QString part = k > 0 ? QStringLiteral(", ") : QString();
            if (const XmlElement* model = i.Child(u"IMiNm"))
                part += model->text;
            if (const XmlElement* serial = i.Child(u"ISer"))
                part += QStringLiteral("/SN") + serial->text;
            description += part;
            information += part;
        }
    }
    if (mode == PadfxMode::Information)
        return true;
    const XmlElement* data = root.Child(u"Data");
    file->hasData = data != nullptr;
    if (!data)
        return true;
    PadfxReader reader(path, file);
    if (!reader.Data(*data)) {
        *problem = reader.Problem();
        const QDateTime kept = file->start;
        *file = PadfxFile();
        file->start = kept;
        return false;
    }
    return true;
}

bool ReadPadfxFile(const QString& path, PadfxMode mode, PadfxFile* file, QString* problem)
{
    file->start = QDateTime::currentDateTime();
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *problem = QStringLiteral("Nie można utworzyć folderu tymczasowego: %1").arg(folder.errorString());
        return false;
    }
    const QString xmlPath = ExtractDataSource(path, folder.path(), problem);
    if (xmlPath.isEmpty())
        return false;
    XmlElement root;
    if (!LoadXmlDocument(xmlPath, &root, problem)) {
        *problem = QStringLiteral("Plik %1: %2").arg(path, *problem);
        return false;
    }
    return ReadPadfxDocument(root, path, mode, file, problem);
}

bool StorePadfxFile(TDataTransfers& store, const PadfxFile& file, QString* error)
{
    if (!store.BeginBatch(error))
        return false;
    store.AppendTransfer(-1, file.description, file.start);
    MeterStructLevel position(4);
    std::vector<int> ids(file.nodes.size(), -1);
    for (size_t k = 0; k < file.nodes.size() && !store.BatchFailed(); ++k) {
        const PadfxNode& node = file.nodes[k];
        position.Reset();
        position.SetNumber(0, node.number);
        const int parent = node.parent >= 0 ? ids[size_t(node.parent)] : -1;
        ids[k] = store.AddTypedStructNode(parent, position, 0, node.description);
    }
    for (size_t k = 0; k < file.readings.size() && !store.BatchFailed(); ++k) {
        position.Reset();
        position.SetNumber(0, file.readings[k].number);
        // Without a kind, as the readings dataset would write it.
        store.InsertReadingInBatch(file.readings[k].value, position, -1, QString());
    }
    return store.CommitBatch(error);
}

bool ImportPadfxFile(TDataTransfers& store, const QString& path)
{
    Prompt& prompt = Prompt::current();
    const QString notImported = QStringLiteral("Nie zaimportowano pliku %1.").arg(path);
    PadfxFile file;
    QString problem;
    if (!ReadPadfxFile(path, PadfxMode::Import, &file, &problem)) {
        prompt.error(notImported, problem);
        return false;
    }
    if (!file.hasData) {
        prompt.warning(notImported, QStringLiteral("Baza nie zawiera danych instalacji (element \"Data\")."));
        return false;
    }
    QString error;
    if (!StorePadfxFile(store, file, &error)) {
        prompt.error(notImported + QStringLiteral(" Baza danych pozostała bez zmian."), error);
        return false;
    }
    if (!file.duplicateIds.isEmpty())
        prompt.information(QStringLiteral("W pliku %1 kilka obiektów ma ten sam identyfikator (%2). Obiekty "
                                          "podrzędne podłączono do pierwszego z nich.")
                               .arg(path, file.duplicateIds.join(QStringLiteral(", "))));
    return true;
}

} // namespace vorlix
