/*
 * Imports an installation's structure and its measurements from the XML database packed in a zip
 * archive. ReadPadfxFile unzips the entry into a temporary folder, loads it and makes one
 * streaming pass over it, in which PadfxStream picks the elements to build and hands them to
 * PadfxReader. The reader fills a PadfxFile with nodes and readings tied together by position
 * numbers, and its calls must come in the order Begin, Data, Object, Finish. StorePadfxFile then
 * writes that result to the store as one batch, so a fault met while reading never touches the
 * database. ReadPadfxDocument drives the same reader from a tree that is already in memory.
 */
#include "transfers/padfximport.h"

#include "base/prompt.h"
#include "base/xmlfault.h"
#include "meters/meterstructlevel.h"
#include "shell/messages.h"
#include "transfers/datatransfers.h"
#include "transfers/readerutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstring>
#include <string_view>
#include <utility>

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

// Looks at direct children only and gives the first of that name. The pointer leads into this
// element's own list, so it lasts only while the element lives and its children stay unchanged.
const XmlElement* padfx::XmlElement::Child(QStringView childName) const
{
    for (const XmlElement& child : children)
        if (child.name == childName)
            return &child;
    return nullptr;
}

// A missing child and an empty one both give an empty string; use Child() where the two must be
// told apart.
QString padfx::XmlElement::ChildText(QStringView childName) const
{
    const XmlElement* child = Child(childName);
    return child ? child->text : QString();
}

// Nullopt means the attribute is absent, which differs from present but empty: an object without
// "Id" fails the import, while one with Id="" is read.
std::optional<QString> padfx::XmlElement::Attribute(QStringView attributeName) const
{
    for (const auto& [name, value] : attributes)
        if (name == attributeName)
            return value;
    return std::nullopt;
}

// The size limit goes along to the extraction, and readXml applies the same limit again to the
// file on disk. An empty result is what ReadPadfxFile takes as failure.
QString ExtractDataSource(const QString& path, const QString& folder, QString* error)
{
    return UnzipDataEntry(path, folder, EntryName, error, MaxPadfxXmlBytes);
}

namespace
{

    bool readXml(const QString& xmlPath, QByteArray* document, QString* error)
    {
        QFile file(xmlPath);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = LoadStrOfText("Nie można odczytać pliku %1: %2").arg(xmlPath, file.errorString());
            return false;
        }
        // Checked before readAll, so an oversized file is never loaded into memory. A file of
        // exactly the limit still passes.
        if (file.size() > MaxPadfxXmlBytes) {
            *error = LoadStrOfText("Plik \"%1\" jest za duży (ponad %2 MB).")
                         .arg(EntryName)
                         .arg(MaxPadfxXmlBytes / (1024 * 1024));
            return false;
        }
        *document = file.readAll();
        // readAll has no failure result of its own: after an error it returns the bytes it got so
        // far. Without this check a truncated document would go on to the parser.
        if (file.error() != QFileDevice::NoError) {
            *error = LoadStrOfText("Nie można odczytać pliku %1: %2").arg(xmlPath, file.errorString());
            return false;
        }
        return true;
    }

    // Counts non-overlapping matches in the raw bytes, before any decoding. That is good enough
    // for a reserve hint, not for an exact number. The part must not be empty, or the search would
    // not advance.
    qsizetype countOf(const QByteArray& bytes, std::string_view part)
    {
        const std::string_view text(bytes.constData(), size_t(bytes.size()));
        qsizetype count = 0;
        for (size_t at = text.find(part); at != std::string_view::npos;
             at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    // What one pass over a document builds: only the elements it asks for,
    // each whole with all it holds, handed over when it ends.
    class XmlElementSink
    {
    public:
        virtual ~XmlElementSink() = default;
        // Asked for every element outside those being built; depth 0 is the document element.
        virtual bool Build(int depth, QStringView name) = 0;
        // The depth is the one Build was asked with for this element, so a sink can tell by it
        // what it receives.
        virtual void Take(XmlElement&& element, int depth) = 0;
    };

    // The whole document is checked in one pass (no DTD, no unresolved
    // entity, no deeper than MaxXmlDepth, well-formed to its end), while
    // only the elements the sink asks for are kept.
    bool ReadXmlElements(const QByteArray& document, XmlElementSink& sink, QString* error, QString* detail)
    {
        QXmlStreamReader xml(document);
        // For every open element, how many child nodes (elements, comments,
        // texts) it has had so far: the next child's position.
        std::vector<int> counts;
        // The open elements being built, the outermost first.
        std::vector<XmlElement> built;
        bool haveRoot = false;
        // why: a fault found here; empty for the reader's own.
        auto fail = [&](const QString& why) {
            // Raising our own reason in the reader lets DescribeXmlFault treat it just like a
            // syntax error the reader found itself.
            if (!why.isEmpty())
                xml.raiseError(why);
            const XmlFault fault = DescribeXmlFault(xml);
            *error = LoadStrOfText("Plik \"%1\" nie jest poprawnym dokumentem XML: %2.")
                         .arg(EntryName, fault.text);
            // The detail is optional; callers that don't show it may pass null.
            if (detail)
                *detail = fault.detail;
            // Returns false throughout, so that a fault can be reported and the pass ended in one
            // return statement.
            return false;
        };
        // The few names of a document shared, not copied for every element.
        std::vector<QString> names;
        // Returns a QString that shares its data with the stored one. The search is linear, which
        // the limit of 256 names keeps short; names beyond it are still returned correctly, just
        // not shared.
        auto intern = [&names](QStringView name) {
            for (const QString& known : names)
                if (known == name)
                    return known;
            // A document of ever new names is no ES Manager database: they are not kept.
            if (names.size() < 256)
                names.push_back(name.toString());
            return name.toString();
        };
        // atEnd() is also true after an error, so leaving the loop doesn't mean success;
        // hasError() decides that below.
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            // With no DTD a document can't declare entities, so only the predefined ones and
            // character references get resolved; any other arrives as EntityReference and ends the
            // pass.
            case QXmlStreamReader::DTD:
                return fail(LoadStrOfText("dokument z deklaracją DTD nie jest czytany"));
            case QXmlStreamReader::EntityReference:
                return fail(LoadStrOfText("nieznana encja \"%1\"").arg(xml.name().toString()));
            case QXmlStreamReader::StartElement: {
                // The number of open elements before this one is its depth: 0 for the document
                // element, which allows depths 0 to 63 and refuses 64.
                const int depth = int(counts.size());
                if (depth >= MaxXmlDepth)
                    return fail(LoadStrOfText("zbyt głęboko zagnieżdżone elementy"));
                // Takes the parent's count and then raises it; this must come before the element's
                // own counter is pushed, since back() is still the parent's here. In a "Data"
                // holding a comment and then an "SO", the comment takes position 0 and the "SO"
                // gets 1.
                const int position = depth > 0 ? counts.back()++ : 0;
                counts.push_back(0);
                haveRoot = true;
                // The sink is asked only while nothing is being built; everything inside a wanted
                // element is kept unasked. The counter pushed above stays even for an unwanted
                // element, because its end pops one.
                if (built.empty() && !sink.Build(depth, xml.name()))
                    break;
                // This reference is good only until the next emplace_back on the list, so it isn't
                // kept beyond this case.
                XmlElement& element = built.emplace_back();
                element.name = intern(xml.name());
                element.position = position;
                const QXmlStreamAttributes attributes = xml.attributes();
                if (!attributes.isEmpty()) {
                    element.attributes.reserve(attributes.size());
                    for (const QXmlStreamAttribute& a : attributes)
                        element.attributes.append({ intern(a.name()), a.value().toString() });
                }
                break;
            }
            case QXmlStreamReader::EndElement: {
                // Popped first, so that counts.size() is now the depth of the element that has
                // just ended, the same value Build saw for it.
                counts.pop_back();
                if (built.empty())
                    break;
                // Moved out before the pop destroys its slot. A finished element goes to its
                // parent if that is being built too, otherwise it was the outermost one and goes
                // to the sink.
                XmlElement element = std::move(built.back());
                built.pop_back();
                if (built.empty())
                    sink.Take(std::move(element), int(counts.size()));
                else
                    built.back().children.push_back(std::move(element));
                break;
            }
            case QXmlStreamReader::Characters:
                if (!counts.empty()) {
                    // Appended, because comments, CDATA sections or child elements can split one
                    // element's text into several tokens. Whitespace is kept, and text of child
                    // elements isn't included.
                    if (!built.empty())
                        built.back().text += xml.text();
                    // Indentation between elements takes no position, so reformatting a document
                    // doesn't change the numbers derived from it.
                    if (!xml.isWhitespace())
                        ++counts.back();
                }
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                // Comments and instructions before or after the document element have no parent to
                // be counted in.
                if (!counts.empty())
                    ++counts.back();
                break;
            default:
                break;
            }
        }
        // An empty reason keeps the error the reader already holds.
        if (xml.hasError())
            return fail({});
        if (!haveRoot)
            return fail(LoadStrOfText("brak elementu głównego"));
        return true;
    }

    // The whole document as one tree.
    class WholeDocument : public XmlElementSink
    {
    public:
        // Only borrows the target, which must outlive the pass.
        explicit WholeDocument(XmlElement* root)
            : m_root(root)
        {
        }
        // Asked just once, for the document element, because all the others lie inside it.
        bool Build(int, QStringView) override { return true; }
        // Runs when the document element ends. Faulty content after that end still makes the pass
        // fail, so the tree counts only if ReadXmlElements returned true.
        void Take(XmlElement&& element, int) override { *m_root = std::move(element); }

    private:
        XmlElement* m_root;
    };

} // namespace

// The target is cleared first, so nothing of an earlier document remains in it. If the file itself
// can't be read, only *error is set and *detail stays as it was.
bool LoadXmlDocument(const QString& xmlPath, XmlElement* root, QString* error, QString* detail)
{
    *root = XmlElement();
    QByteArray document;
    if (!readXml(xmlPath, &document, error))
        return false;
    WholeDocument whole(root);
    return ReadXmlElements(document, whole, error, detail);
}

namespace
{

    // Plain digits read directly; any other text through the general reader.
    std::optional<int> wholeNumber(const QString& text)
    {
        // Nine digits give at most 999999999, which fits an int, so the loop below needs no
        // overflow check. Empty and longer texts are left to the general reader.
        if (text.isEmpty() || text.size() > 9)
            return ReadWholeNumber(text);
        int value = 0;
        for (const QChar ch : text) {
            // A sign, a space or anything else unusual hands the whole text over, so the shortcut
            // never decides on its own that a text is no number.
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return ReadWholeNumber(text);
            value = value * 10 + (ch.unicode() - '0');
        }
        return value;
    }

    // The usual result texts ("12.5 MOhm", "&gt;1999 MOhm", "500 V") read
    // directly: a range mark, at most 15 digits with one separator inside, a
    // space and a unit. Nullopt for any other text.
    std::optional<double> plainResultValue(QStringView t)
    {
        // At most one mark is dropped. The spelled-out "&gt;" is looked for because a doubly
        // escaped text still holds it after the XML has been decoded.
        for (const QLatin1String mark : { QLatin1String("&gt;"), QLatin1String(">"), QLatin1String("<") })
            if (t.startsWith(mark)) {
                t = t.sliced(mark.size());
                break;
            }
        // Longer units come first: were "Ohm" tried before "MOhm", an "M" would be left over and
        // the text rejected. For ">1999 MOhm" the steps leave "1999 MOhm", then "1999 ", then
        // "1999".
        for (const QLatin1String unit : { QLatin1String("MOhm"), QLatin1String("Ohm"), QLatin1String("ms"),
                 QLatin1String("mA"), QLatin1String("V"), QLatin1String("A") })
            if (t.endsWith(unit)) {
                t.chop(unit.size());
                break;
            }
        // Just one space is dropped; a second one makes the loop below give up and leaves the text
        // to the general reader.
        if (t.endsWith(u' '))
            t.chop(1);
        quint64 digits = 0;
        int count = 0;
        // -1 until a separator is met, from then on the number of digits after it.
        int decimals = -1;
        for (const QChar ch : t) {
            const char16_t c = ch.unicode();
            if (c >= u'0' && c <= u'9') {
                // Fifteen digits stay below 2^53, so the integer converts to double without
                // rounding.
                if (++count > 15)
                    return std::nullopt;
                digits = digits * 10 + (c - u'0');
                if (decimals >= 0)
                    ++decimals;
            } else if ((c == u'.' || c == u',') && count > 0 && decimals < 0) {
                // Reached only for the first separator and only after a digit, so ".5" and "1.2.3"
                // are not read here.
                decimals = 0;
            } else {
                return std::nullopt;
            }
        }
        // Refuses a text without digits and one that ends in its separator, such as "12.".
        if (count == 0 || decimals == 0)
            return std::nullopt;
        static constexpr double powers[]
            = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        // Both exact in a double, so the quotient is the double nearest the
        // decimal, as the general reader gives it.
        return decimals > 0 ? double(digits) / powers[decimals] : double(digits);
    }

} // namespace

// Gives the bare number: ">1999 MOhm" and "1999 MOhm" both yield 1999, and the overrange is told
// only by RangeRemark. Text that can't be read yields -1, the same value ValueOf gives for a
// result that is absent.
double ParseResultValue(const QString& text)
{
    if (const std::optional<double> plain = plainResultValue(text))
        return *plain;
    QString t = text;
    // The fallback passes ReadDecimal a comma as separator, whichever of the two the text used.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // Longer units before the shorter ones they end in.
    static const char* const marks[] = { ">", "&gt;", "<", "---", "!", "MOhm", "Ohm", "V", "ms", "mA", "A" };
    // Marks are removed wherever they stand, not only at the ends. Only a run of three dashes
    // goes, so a single minus survives: "-0.5 V" reaches ReadDecimal as "-0,5 ".
    for (const char* mark : marks)
        t.remove(QLatin1String(mark), Qt::CaseSensitive);
    return ReadDecimal(t).value_or(-1);
}

// Only "greater than" counts as overrange; a "<" gets no remark. An empty result means there is
// nothing to add to the notes.
QString RangeRemark(const QString& text)
{
    return text.contains(QLatin1String("&gt;")) || text.contains(QLatin1Char('>'))
        ? QStringLiteral("Przekroczenie zakresu")
        : QString();
}

namespace
{

    // The reading of one document, fed its parts in the document's order:
    // the document element's name, the first "Data", each "SO" in it, and
    // at the end the first "Header" and "Is".
    class PadfxReader
    {
    public:
        PadfxReader(const QString& path, PadfxMode mode, PadfxFile* file)
            : m_path(path)
            , m_mode(mode)
            , m_file(file)
        {
            // Taken before the file is reset, so a start time set by the caller survives; without
            // a valid one the current time is used.
            const QDateTime start = file->start.isValid() ? file->start : QDateTime::currentDateTime();
            *file = PadfxFile();
            file->start = start;
        }

        void Begin(QStringView rootName) { m_rootName = rootName.toString(); }
        bool IsDatabase() const { return m_rootName == QLatin1String("Database"); }
        PadfxMode Mode() const { return m_mode; }
        // The first problem found marks the whole reading as failed; nothing clears it, and Finish
        // then discards what was read.
        bool Failed() const { return !m_problem.isEmpty(); }

        // Room for about that many readings, so thousands are not moved as the list grows.
        void Expect(qsizetype readings) { m_file->readings.reserve(size_t(readings)); }

        // Must run before the first Object. It puts the root in as node 0 under the Id "-1", so
        // objects whose "PID" is "-1" are attached to it.
        void Data()
        {
            m_file->hasData = true;
            m_file->nodes.push_back({ QStringLiteral("-1"), -1, 0, QString() });
            m_nodeOf.insert(QStringLiteral("-1"), 0);
        }

        void Object(const XmlElement& so)
        {
            // Once something has failed, later objects are ignored and the first problem stays the
            // one reported.
            if (Failed())
                return;
            const std::optional<QString> id = so.Attribute(u"Id");
            if (!id) {
                m_problem = LoadStrOfText("W pliku %1 obiekt \"SO\" (pozycja %2 w \"Data\") nie ma atrybutu "
                                          "\"Id\".")
                                .arg(m_path)
                                .arg(so.position + 1);
                return;
            }
            PadfxNode node;
            node.id = *id;
            // The parent is looked up among objects already read, so it always has a lower index
            // than its child, which StorePadfxFile relies on. A "PID" that is unknown, or that
            // appears only later in the document, gives -1, meaning no parent.
            node.parent = m_nodeOf.value(so.ChildText(u"PID"), -1);
            // Position counted from 1 among all child nodes of "Data", not just the objects. The
            // object's readings carry the same number, and that is their only link to this node.
            node.number = so.position + 1;
            // A repeated Id still gets a node of its own, but children keep going to the first
            // one. Each such Id is listed once, however often it recurs.
            if (m_nodeOf.contains(*id)) {
                if (!m_file->duplicateIds.contains(*id))
                    m_file->duplicateIds << *id;
            } else {
                // The current size is the index this node is about to get, so this has to come
                // before the push_back.
                m_nodeOf.insert(*id, int(m_file->nodes.size()));
            }
            m_file->nodes.push_back(node);
            const QString name = so.ChildText(u"N");
            // Each object's node takes the first non-empty name given to its Id.
            if (!id->isEmpty() && !name.isEmpty() && !m_names.contains(*id))
                m_names.insert(*id, name);
            // Readings use the object's own name, even where its node will take the name of an
            // earlier object with the same Id. The cached descriptions contain that name and must
            // be dropped with it; the titles don't and stay.
            m_object = name;
            m_descriptions.clear();
            // Measurement returns false only after a failure, and then the remaining ones are
            // pointless.
            if (const XmlElement* ms = so.Child(u"Ms"))
                for (const XmlElement& m : ms->children)
                    if (m.name == QLatin1String("M") && !Measurement(m, node.number))
                        return;
        }

        // False with *problem when the document is no database or a part
        // of it failed; then the file holds nothing read.
        bool Finish(const XmlElement* header, const XmlElement* instruments, QString* problem)
        {
            // Checked first, because with another document element nothing was read and there is
            // no further problem to report.
            if (!IsDatabase()) {
                *problem = LoadStrOfText(
                    "Plik %1 nie jest bazą programu Metrel ES Manager: jego dokument ma element "
                    "główny \"%2\" zamiast \"Database\".")
                               .arg(m_path, m_rootName);
                return false;
            }
            if (Failed()) {
                *problem = m_problem;
                // The start time is the one thing that outlives a failed read.
                const QDateTime kept = m_file->start;
                *m_file = PadfxFile();
                m_file->start = kept;
                return false;
            }
            Describe(header, instruments);
            // The root, still "-1", becomes "Wyniki pomiarów".
            for (PadfxNode& node : m_file->nodes) {
                // Filled in only now, when all objects have been seen, since the name for a
                // repeated Id may come from a later object. An Id that never got a name is shown
                // as itself.
                node.description = m_names.value(node.id, node.id);
                if (node.description == QLatin1String("-1"))
                    node.description = QStringLiteral("Wyniki pomiarów"); // untranslated: stored node name
            }
            return true;
        }

    private:
        // Builds two texts side by side: the description, which is stored and keeps its fixed
        // wording, and the information, which is translated for display. The date of saving goes
        // only into the latter.
        void Describe(const XmlElement* header, const XmlElement* instruments)
        {
            QString& description = m_file->description;
            QString& information = m_file->information;
            if (header) {
                description = QStringLiteral("Plik bazy: ") + m_path;
                information = infoText(QT_TRANSLATE_NOOP("vorlix::TMetrelInDlg", "Plik bazy: ")) + m_path;
                if (const XmlElement* creator = header->Child(u"FileCreator")) {
                    description += QStringLiteral(", Baza utworzona przez: ") + creator->text;
                    information += QLatin1Char('\n')
                        + infoText(QT_TRANSLATE_NOOP("vorlix::TMetrelInDlg", "Baza utworzona przez: "))
                        + creator->text;
                }
                if (const XmlElement* saved = header->Child(u"LastSavedDate"))
                    information += QLatin1Char('\n')
                        + infoText(QT_TRANSLATE_NOOP("vorlix::TMetrelInDlg", "Data zapisu: ")) + saved->text;
                if (const XmlElement* owner = header->Child(u"FileOwner")) {
                    description
                        += QStringLiteral(", Właściciel bazy: ") + owner->text; // untranslated: stored
                    information += QLatin1Char('\n')
                        + infoText(QT_TRANSLATE_NOOP("vorlix::TMetrelInDlg", "Właściciel bazy: "))
                        + owner->text;
                }
            }
            if (instruments) {
                description += QStringLiteral(", Mierniki: ");
                information
                    += QLatin1Char('\n') + infoText(QT_TRANSLATE_NOOP("vorlix::TMetrelInDlg", "Mierniki: "));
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
        }

        // The first result (or parameter) numbered n that has a value;
        // m_problem set when one met has no "Id".
        std::optional<NodeData> FindResult(
            const XmlElement& m, QStringView container, QStringView itemName, int n)
        {
            // A measurement without the container simply lacks the result; that is no failure.
            const XmlElement* c = m.Child(container);
            if (!c)
                return std::nullopt;
            for (const XmlElement& item : c->children) {
                if (item.name != itemName)
                    continue;
                const std::optional<QString> id = item.Attribute(u"Id");
                // Ends the search and records the problem. The nullopt looks the same as "not
                // found", so callers have to ask Failed() before they store anything. Items after
                // a match aren't examined.
                if (!id) {
                    if (m_problem.isEmpty())
                        m_problem = LoadStrOfText("W pliku %1 element \"%2\" pomiaru obiektu \"%3\" nie ma "
                                                  "atrybutu \"Id\".")
                                        .arg(m_path, itemName.toString(), m_object);
                    return std::nullopt;
                }
                // An Id that isn't a number becomes -1 and matches nothing, as the numbers asked
                // for are all positive.
                if (wholeNumber(*id).value_or(-1) != n)
                    continue;
                // An item with the right number but no value is passed over, so a later one with
                // the same number can still supply it.
                const XmlElement* v = item.Child(u"V");
                if (!v)
                    continue;
                // One text gives all three parts: ">1999 MOhm" becomes the value 1999, the text as
                // written and the overrange remark.
                return NodeData { ParseResultValue(v->text), v->text, RangeRemark(v->text) };
            }
            return std::nullopt;
        }

        std::optional<NodeData> R(const XmlElement& m, int n) { return FindResult(m, u"Rs", u"R", n); }
        std::optional<NodeData> MP(const XmlElement& m, int n) { return FindResult(m, u"MPs", u"MP", n); }

        // Appends with a leading comma, so the title should already be in the notes when this is
        // called.
        static void AddRemark(ValueData& reading, const std::optional<NodeData>& result)
        {
            if (result && !result->Remark.isEmpty())
                reading.Notes += QStringLiteral(", ") + result->Remark;
        }

        // -1 stands for "no value" in the columns of a reading.
        static double ValueOf(const std::optional<NodeData>& result) { return result ? result->Value : -1; }

        // The same few texts for thousands of readings: made once, shared.
        template <class Make>
        static const QString& Shared(
            std::vector<std::pair<const char*, QString>>& made, const char* key, Make make)
        {
            // Keys are compared by content, but only their pointers are stored, so they must be
            // string literals or live as long as the list.
            for (const auto& [known, text] : made)
                if (std::strcmp(known, key) == 0)
                    return text;
            // The reference points into the vector and may dangle after the next addition; callers
            // copy the string at once, which merely shares its data.
            return made.emplace_back(key, make()).second;
        }
        // The object's name and the measurement's suffix.
        const QString& Described(const char* suffix)
        {
            // The suffixes hold Polish letters, as in "CIĄGŁ", hence fromUtf8.
            return Shared(m_descriptions, suffix, [&] { return m_object + QString::fromUtf8(suffix); });
        }
        const QString& Title(const char* title)
        {
            return Shared(m_titles, title, [&] { return QString::fromUtf8(title); });
        }

        // Takes over the contents of the reading; the caller must not use it afterwards.
        void Store(ValueData& reading, int number)
        {
            m_file->readings.emplace_back(std::move(reading), number);
        }

        // Turns one "M" element into readings for the object with the given number. True also
        // covers a measurement that was skipped; false means that m_problem is set and the import
        // has failed.
        bool Measurement(const XmlElement& m, int number)
        {
            const QString midText = m.ChildText(u"MID");
            const int mid = wholeNumber(midText).value_or(0);
            // A missing, unreadable or non-positive "MID" leaves no reading and isn't treated as
            // an error.
            if (mid <= 0)
                return true;
            ValueData reading;
            // The title is written only if the main result exists. Without it the reading is still
            // stored, with its description, empty notes and -1 in the column.
            auto titled = [&](const char* suffix, const std::optional<NodeData>& main, const char* title) {
                reading.Description = Described(suffix);
                if (main)
                    reading.Notes = Title(title);
                AddRemark(reading, main);
            };
            switch (mid) {
            // Voltages go only into the notes, each with its label and its original text, so none
            // of the numeric columns is set here.
            case 2: {
                reading.Description = Described(" / U");
                const auto r1 = R(m, 1);
                if (r1) {
                    reading.Notes = Title("Pomiar U");
                    if (!r1->Text.isEmpty())
                        reading.Notes += QStringLiteral(", Uln=") + r1->Text;
                }
                const std::pair<int, const char*> parts[]
                    = { { 2, ", Ulpe=" }, { 3, ", Unpe=" }, { 4, ", f=" } };
                for (const auto& [n, label] : parts)
                    if (const auto r = R(m, n); r && !r->Text.isEmpty())
                        reading.Notes += QLatin1String(label) + r->Text;
                break;
            }
            case 4: {
                const auto r9 = R(m, 9);
                titled(" / IZOL", r9, "Pomiar Riso");
                // A comparison of texts, not numbers: an empty text and a plain "0" are left out,
                // while "0.5" or "500 V" are added.
                if (const auto mp11 = MP(m, 11); mp11 && mp11->Text.compare(QLatin1String("0")) > 0)
                    reading.Notes += QStringLiteral(", ") + mp11->Text;
                reading.Riso = ValueOf(r9);
                reading.Uiso = ValueOf(R(m, 10));
                break;
            }
            case 7:
            case 9:
            case 94: {
                // The kinds sharing this branch differ only in the number of the result they read
                // and in their title.
                const int n = mid == 94 ? 253 : 21;
                const auto r = R(m, n);
                titled(" / CIĄGŁ", r,
                    mid == 7       ? "Pomiar RLO"
                        : mid == 9 ? "Pomiar RCONT"
                                   : "Pomiar RPE"); // untranslated: stored
                reading.R = ValueOf(r);
                break;
            }
            case 15:
            case 16: {
                const auto r205 = R(m, 205);
                titled(
                    " / PĘTLA", r205, mid == 15 ? "Pomiar Zs LOOP" : "Pomiar Zs RCD"); // untranslated: stored
                reading.Zs = ValueOf(r205);
                reading.Ik = ValueOf(R(m, 34));
                break;
            }
            case 20: {
                const auto r43 = R(m, 43);
                titled(" / UZIEM", r43, "Pomiar Earth");
                reading.Re = ValueOf(r43);
                break;
            }
            case 6: {
                // Varistor voltages are no earth resistance: notes only.
                reading.Description = Described(" / IZOL");
                // Here the title is set even if no result follows, unlike in titled().
                reading.Notes = Title("Pomiar Varistor, Udc=");
                if (const auto r137 = R(m, 137))
                    reading.Notes += r137->Text;
                if (const auto r138 = R(m, 138))
                    reading.Notes += QStringLiteral(", Uac=") + r138->Text;
                break;
            }
            case 11:
            case 12:
            case 13: {
                const auto r114 = R(m, 114);
                titled(" / RCD", r114,
                    mid == 11       ? "Pomiar RCD Ud"
                        : mid == 12 ? "Pomiar RCD Td"
                                    : "Pomiar RCD Id");
                // Common to all three kinds; the trip time and current are added below only for
                // the kinds that measure them. Each value out of range adds a remark of its own.
                reading.Ud = ValueOf(r114);
                if (mid == 12) {
                    const auto r28 = R(m, 28);
                    AddRemark(reading, r28);
                    reading.td = ValueOf(r28);
                } else if (mid == 13) {
                    const auto r31 = R(m, 31);
                    const auto r29 = R(m, 29);
                    AddRemark(reading, r31);
                    AddRemark(reading, r29);
                    reading.Id = ValueOf(r31);
                    reading.td = ValueOf(r29);
                }
                reading.Idn = ValueOf(MP(m, 15));
                break;
            }
            case 14:
                // Stores its readings itself, so this returns without passing the common Store
                // below.
                AutoRcd(m, number);
                return !Failed();
            default:
                // An unknown kind still leaves a reading with its number in the notes and no
                // values, so the user can see that something was measured there.
                reading.Description = m_object;
                reading.Notes
                    = QStringLiteral("Funkcja nieobsługiwana ") + midText; // untranslated: stored reading
                break;
            }
            // Lookups in the switch report an item without "Id" only through m_problem, so this
            // has to be asked before the reading is stored.
            if (Failed())
                return false;
            Store(reading, number);
            return true;
        }

        // The automatic RCD test: one reading per partial result.
        void AutoRcd(const XmlElement& m, int number)
        {
            struct Part {
                const char* title;
                int result;
                // Pointer to the member that receives the value, so one loop can fill either the
                // time or the current.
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
                reading.Description = Described(" / RCD");
                reading.Notes = Title(part.title);
                const auto main = R(m, part.result);
                reading.*part.column = ValueOf(main);
                AddRemark(reading, main);
                // Looked up again for each part, so that every reading stored carries these common
                // values by itself.
                const auto r114 = R(m, 114);
                reading.Ud = ValueOf(r114);
                AddRemark(reading, r114);
                reading.Idn = ValueOf(MP(m, 15));
                if (Failed())
                    return;
                // The first part is stored even without a value, so the test always leaves a
                // trace; later parts need a value of 0 or more. If only results 117 and 124 are
                // present, three readings result: an empty first one and one for each of the two.
                if (first || reading.*part.column >= 0)
                    Store(reading, number);
                first = false;
            }
        }

        QString m_path;
        PadfxMode m_mode;
        // Not owned; it belongs to the caller and must outlive the reader.
        PadfxFile* m_file;
        QString m_rootName;
        // From an Id to the index of the first node that has it.
        QHash<QString, int> m_nodeOf;
        QHash<QString, QString> m_names;
        QString m_object;
        std::vector<std::pair<const char*, QString>> m_descriptions;
        std::vector<std::pair<const char*, QString>> m_titles;
        // Empty as long as nothing has failed; see Failed().
        QString m_problem;
    };

    // The reading fed while the document streams past: only the first
    // "Header" and "Is" and, one at a time, each "SO" of the first "Data"
    // are built as elements.
    class PadfxStream : public XmlElementSink
    {
    public:
        // The number of measurements is only a hint for reserving memory; a wrong one costs speed
        // or space, not correctness.
        PadfxStream(const QString& path, PadfxMode mode, PadfxFile* file, qsizetype measurements)
            : m_reader(path, mode, file)
            , m_measurements(measurements)
        {
        }

        bool Build(int depth, QStringView name) override
        {
            switch (depth) {
            // Refusing the document element keeps it from being built whole and makes the pass ask
            // about its children one by one.
            case 0:
                m_reader.Begin(name);
                return false;
            case 1:
                // Any new element at this depth ends the previous "Data", so an "SO" under some
                // other element isn't taken for an object.
                m_inData = false;
                if (!m_reader.IsDatabase())
                    return false;
                // exchange() returns the old flag, so only the first "Header" is built and any
                // later one is refused; the same goes for "Is".
                if (name == u"Header")
                    return !std::exchange(m_headerSeen, true);
                if (name == u"Is")
                    return !std::exchange(m_instrumentsSeen, true);
                // In any mode but Import the objects are skipped and hasData stays false. "Data"
                // itself is refused too, so that each "SO" can be built, read and freed before the
                // next.
                if (name == u"Data" && m_reader.Mode() == PadfxMode::Import && !m_dataSeen) {
                    m_dataSeen = m_inData = true;
                    m_reader.Data();
                    m_reader.Expect(m_measurements);
                }
                return false;
            case 2:
                // After a failure no more objects are built, yet the rest of the document is still
                // checked; an XML fault further on is then reported in place of the object's
                // problem.
                return m_inData && name == u"SO" && !m_reader.Failed();
            default:
                return false;
            }
        }

        void Take(XmlElement&& element, int depth) override
        {
            // Build accepts only "SO" at depth 2, and only "Header" and "Is" at depth 1, so no
            // other element can arrive here.
            if (depth == 2)
                m_reader.Object(element);
            else if (element.name == QLatin1String("Header"))
                m_header = std::move(element);
            else
                m_instruments = std::move(element);
        }

        // To be called after the pass has succeeded. Null tells the reader that the part was not
        // in the document.
        bool Finish(QString* problem)
        {
            return m_reader.Finish(
                m_header ? &*m_header : nullptr, m_instruments ? &*m_instruments : nullptr, problem);
        }

    private:
        PadfxReader m_reader;
        qsizetype m_measurements;
        bool m_headerSeen = false;
        bool m_instrumentsSeen = false;
        bool m_dataSeen = false;
        bool m_inData = false;
        std::optional<XmlElement> m_header;
        std::optional<XmlElement> m_instruments;
    };

} // namespace

bool ReadPadfxDocument(
    const XmlElement& root, const QString& path, PadfxMode mode, PadfxFile* file, QString* problem)
{
    PadfxReader reader(path, mode, file);
    reader.Begin(root.name);
    // Without a "Data" element the read can still succeed; hasData then remains false and the
    // caller decides what that means.
    if (reader.IsDatabase() && mode == PadfxMode::Import)
        if (const XmlElement* data = root.Child(u"Data")) {
            reader.Data();
            for (const XmlElement& so : data->children)
                if (so.name == QLatin1String("SO"))
                    reader.Object(so);
        }
    return reader.Finish(root.Child(u"Header"), root.Child(u"Is"), problem);
}

bool ReadPadfxFile(const QString& path, PadfxMode mode, PadfxFile* file, QString* problem, QString* detail)
{
    // Set before the extraction starts; the reader's constructor finds it valid and keeps it.
    file->start = QDateTime::currentDateTime();
    // Removes the folder with the extracted document when it goes out of scope, on every way out
    // of this function.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *problem = LoadStrOfText("Nie można utworzyć folderu tymczasowego: %1").arg(folder.errorString());
        return false;
    }
    const QString xmlPath = ExtractDataSource(path, folder.path(), problem);
    if (xmlPath.isEmpty())
        return false;
    QByteArray document;
    const bool loaded = readXml(xmlPath, &document, problem);
    // Most measurements make one reading.
    PadfxStream stream(path, mode, file, loaded ? countOf(document, "<MID>") : 0);
    // The stream above is created even if loading failed, which has already cleared the caller's
    // file of any earlier content.
    if (!loaded || !ReadXmlElements(document, stream, problem, detail)) {
        *problem = LoadStrOfText("Plik %1: %2").arg(path, *problem);
        // What was read before the fault is not kept.
        const QDateTime start = file->start;
        *file = PadfxFile();
        file->start = start;
        return false;
    }
    return stream.Finish(problem);
}

bool StorePadfxFile(TDataTransfers& store, const PadfxFile& file, QString* error)
{
    // From here on everything belongs to one batch, which only CommitBatch completes.
    if (!store.BeginBatch(error))
        return false;
    store.AppendTransfer(-1, file.description, file.start);
    MeterStructLevel position(4);
    // The store's id for each node, by its index in file.nodes; -1 until it has been added.
    std::vector<int> ids(file.nodes.size(), -1);
    for (size_t k = 0; k < file.nodes.size() && !store.BatchFailed(); ++k) {
        const PadfxNode& node = file.nodes[k];
        position.Reset();
        position.SetNumber(0, node.number);
        // Parents precede their children in the list, so their ids are known by now. A node whose
        // parent has index 0 gets ids[0], the id the root received; parent -1 is passed on as -1.
        const int parent = node.parent >= 0 ? ids[size_t(node.parent)] : -1;
        ids[k] = store.AddTypedStructNode(parent, position, 0, node.description);
    }
    // A reading is placed by the same level 0 number as its object's node, so both loops must set
    // the position alike.
    for (size_t k = 0; k < file.readings.size() && !store.BatchFailed(); ++k) {
        position.Reset();
        position.SetNumber(0, file.readings[k].number);
        // Without a kind, as the readings dataset would write it.
        store.InsertReadingInBatch(file.readings[k].value, position, -1, QString());
    }
    // The individual calls above aren't checked for their results; a failed batch just ends the
    // loops, and the outcome and its error text come from here.
    return store.CommitBatch(error);
}

// True only if the data was committed. Each failure is shown to the user here, so the caller needs
// no message of its own.
bool ImportPadfxFile(TDataTransfers& store, const QString& path)
{
    Prompt& prompt = Prompt::current();
    const QString notImported = LoadStrOfText("Nie zaimportowano pliku %1.").arg(path);
    PadfxFile file;
    QString problem, detail;
    if (!ReadPadfxFile(path, PadfxMode::Import, &file, &problem, &detail)) {
        // What is wrong in our words; the XML reader's own text beneath.
        prompt.error(notImported + QLatin1Char('\n') + problem, detail);
        return false;
    }
    // A well-formed database without "Data" isn't a read error, so it gets a warning, and nothing
    // is stored.
    if (!file.hasData) {
        prompt.warning(notImported, LoadStrOfText("Baza nie zawiera danych instalacji (element \"Data\")."));
        return false;
    }
    QString error;
    if (!StorePadfxFile(store, file, &error)) {
        prompt.error(
            LoadStrOfText("Nie zaimportowano pliku %1. Baza danych pozostała bez zmian.").arg(path), error);
        return false;
    }
    // Told only after a successful store, since repeated Ids don't prevent the import; they only
    // affect where child objects were attached.
    if (!file.duplicateIds.isEmpty())
        prompt.information(LoadStrOfText("W pliku %1 kilka obiektów ma ten sam identyfikator (%2). Obiekty "
                                         "podrzędne podłączono do pierwszego z nich.")
                               .arg(path, file.duplicateIds.join(QStringLiteral(", "))));
    return true;
}

} // namespace vorlix
