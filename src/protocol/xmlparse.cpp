// Reading the exchange file into an XmlDocument. Files as this program and
// its mobile sibling write them (UTF-8, elements and text, no attributes)
// go through a plain scanner; anything else, including every malformed
// file, goes through the stream reader, which accepts or refuses it.
// Either reads the file in pieces: only the element records stay.

#include "protocol/xml.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <string_view>
#include <utility>

namespace vorlix
{

// Builds the flat records from the events of either reader.
class XmlDocumentBuilder
{
public:
    XmlDocumentBuilder()
        : m_document(new XmlDocument)
    {
    }

    // False for a second root or nesting deeper than the format.
    bool start(QStringView name)
    {
        XmlDocument& document = *m_document;
        if (m_open.size() >= MaxDepth || (m_open.empty() && document.m_nodeCount > 0))
            return false;
        int id = -1;
        if (m_open.empty()) {
            id = nameId(name);
        } else {
            // The entries of a table repeat their columns in one order: the name
            // that came after the same one last time is tried before the hash.
            const XmlDocument::Node& parent = document.node(m_open.back());
            std::vector<int>& seen = parent.lastChild >= 0 ? m_after : m_firstUnder;
            const size_t key
                = size_t(parent.lastChild >= 0 ? document.node(parent.lastChild).name : parent.name);
            if (key < seen.size() && seen[key] >= 0
                && XmlDocument::SameName(document.NameText(seen[key]), name)) {
                id = seen[key];
            } else {
                id = nameId(name);
                if (key >= seen.size())
                    seen.resize(key + 1, -1);
                seen[key] = id;
            }
        }
        const int index = document.m_nodeCount;
        if ((size_t(index) & (XmlDocument::BlockSize - 1)) == 0)
            document.m_blocks.push_back(std::make_unique<XmlDocument::Node[]>(XmlDocument::BlockSize));
        ++document.m_nodeCount;
        XmlDocument::Node& node = document.node(index);
        node.name = id;
        node.textStart = document.m_text.size();
        if (!m_open.empty()) {
            XmlDocument::Node& parent = document.node(m_open.back());
            if (parent.lastChild >= 0)
                document.node(parent.lastChild).next = index;
            else
                parent.firstChild = index;
            parent.lastChild = index;
        }
        m_open.push_back(index);
        return true;
    }

    void end() { m_open.pop_back(); }

    void text(QStringView text)
    {
        if (m_open.empty())
            return;
        XmlDocument::Node& node = m_document->node(m_open.back());
        // Only a leaf keeps text, and its pieces are the last ones in the pool.
        if (node.firstChild >= 0 || node.textStart + node.textLength != m_document->m_text.size())
            return;
        m_document->m_text.append(text);
        node.textLength += text.size();
    }

    // Whether the tag names the innermost open element.
    bool closes(QStringView tag) const
    {
        return XmlDocument::SameName(tag, m_document->NameText(m_document->node(m_open.back()).name));
    }
    bool inside() const { return !m_open.empty(); }
    bool empty() const { return m_document->m_nodeCount == 0; }
    std::unique_ptr<XmlDocument> take() { return std::move(m_document); }

private:
    // Root, section, entry, column, and the trip points under a device: five
    // levels; a little room beyond, and nothing like a file of nesting.
    static constexpr size_t MaxDepth = 8;

    int nameId(QStringView name)
    {
        XmlDocument& document = *m_document;
        const size_t hash = qHash(name, document.m_seed);
        const size_t slot = document.NameSlot(name, hash);
        int id = document.m_nameSlots[slot].id;
        if (id < 0) {
            id = int(document.m_nameStarts.size() - 1);
            document.m_namePool.append(name);
            document.m_nameStarts.push_back(document.m_namePool.size());
            document.m_nameSlots[slot] = { hash, id };
            if (size_t(id + 1) * 2 > document.m_nameSlots.size())
                growNames();
        }
        return id;
    }

    void growNames()
    {
        const std::vector<XmlDocument::NameEntry> old = std::exchange(
            m_document->m_nameSlots, std::vector<XmlDocument::NameEntry>(m_document->m_nameSlots.size() * 2));
        const size_t mask = m_document->m_nameSlots.size() - 1;
        for (const XmlDocument::NameEntry& entry : old) {
            if (entry.id < 0)
                continue;
            size_t i = entry.hash & mask;
            while (m_document->m_nameSlots[i].id >= 0)
                i = (i + 1) & mask;
            m_document->m_nameSlots[i] = entry;
        }
    }

    std::unique_ptr<XmlDocument> m_document;
    std::vector<int> m_open;
    // By name id: the name of the element that last came next after one of
    // that name, and first inside one of that name; -1 for none yet.
    std::vector<int> m_after;
    std::vector<int> m_firstUnder;
};

namespace
{

    bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    // Name characters every XML edition accepts: ASCII and the Latin letters
    // of Polish texts. Colons (namespaces) and other scripts take the full reader.
    bool isLatinNameStart(char16_t c)
    {
        if (c >= 0xC0 && c <= 0xFF)
            return c != 0xD7 && c != 0xF7;
        return c >= 0x100 && c <= 0x17E && c != 0x132 && c != 0x133 && c != 0x13F && c != 0x140 && c != 0x149;
    }

    // ASCII first, where nearly every name lives, small enough to be inlined.
    bool isNameStart(char16_t c)
    {
        if (c < 0x80)
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        return isLatinNameStart(c);
    }

    bool isNameChar(char16_t c)
    {
        if (c < 0x80)
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                || c == u'_' || c == u'.' || c == u'-';
        return isLatinNameStart(c);
    }

    // A character XML allows in text, taken as it is (a carriage return would be normalised).
    bool isPlainTextChar(char16_t c)
    {
        return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == u'\t' || c == u'\n';
    }

    enum class Scan { Done, Unsure };

    class PlainScanner
    {
    public:
        explicit PlainScanner(XmlDocumentBuilder& builder)
            : m_builder(builder)
        {
        }

        // The next part of the text; every construct in it is whole. False when unsure.
        bool feed(QStringView text)
        {
            m_p = text.utf16();
            m_end = m_p + text.size();
            if (!m_started) {
                m_started = true;
                if (!declaration())
                    return false;
            }
            while (m_p < m_end) {
                if (*m_p != u'<') {
                    if (!characters())
                        return false;
                } else if (m_end - m_p > 1 && m_p[1] == u'/') {
                    if (!endTag())
                        return false;
                } else if (!startTag()) {
                    return false;
                }
            }
            return true;
        }

        Scan finish() const { return m_builder.empty() || m_builder.inside() ? Scan::Unsure : Scan::Done; }

    private:
        bool at(std::u16string_view s) const
        {
            return size_t(m_end - m_p) >= s.size() && std::u16string_view(m_p, s.size()) == s;
        }

        void skipSpace()
        {
            while (m_p < m_end && isSpace(*m_p))
                ++m_p;
        }

        QStringView name()
        {
            const char16_t* start = m_p;
            if (m_p < m_end && isNameStart(*m_p))
                for (++m_p; m_p < m_end && isNameChar(*m_p); ++m_p) { }
            return QStringView(start, m_p - start);
        }

        // <?xml version="1.0" encoding="UTF-8" standalone="..."?>, or none.
        bool declaration()
        {
            if (!at(u"<?xml"))
                return true;
            m_p += 5;
            bool version = false;
            for (;;) {
                const char16_t* before = m_p;
                skipSpace();
                if (at(u"?>")) {
                    m_p += 2;
                    return version;
                }
                if (m_p == before)
                    return false;
                const QStringView key = name();
                skipSpace();
                if (m_p >= m_end || *m_p != u'=')
                    return false;
                ++m_p;
                skipSpace();
                if (m_p >= m_end || (*m_p != u'"' && *m_p != u'\''))
                    return false;
                const char16_t quote = *m_p++;
                const char16_t* valueStart = m_p;
                while (m_p < m_end && *m_p != quote)
                    ++m_p;
                if (m_p >= m_end)
                    return false;
                const QStringView value(valueStart, m_p - valueStart);
                ++m_p;
                if (key == u"version")
                    version = value == u"1.0";
                else if (key == u"encoding") {
                    if (value.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
                        return false;
                } else if (key != u"standalone" || (value != u"yes" && value != u"no"))
                    return false;
            }
        }

        // <name> or <name/>, nothing else inside the tag.
        bool startTag()
        {
            ++m_p;
            const QStringView tag = name();
            if (tag.isEmpty())
                return false;
            skipSpace();
            if (at(u"/>")) {
                m_p += 2;
                if (!m_builder.start(tag))
                    return false;
                m_builder.end();
                return true;
            }
            if (m_p >= m_end || *m_p != u'>')
                return false;
            ++m_p;
            return m_builder.start(tag);
        }

        bool endTag()
        {
            m_p += 2;
            const QStringView tag = name();
            skipSpace();
            if (m_p >= m_end || *m_p != u'>' || !m_builder.inside() || !m_builder.closes(tag))
                return false;
            ++m_p;
            m_builder.end();
            return true;
        }

        // A run of text up to the next tag, the five named and the numeric
        // character references resolved; outside the root only white space.
        bool characters()
        {
            const char16_t* start = m_p;
            bool plain = true;
            while (m_p < m_end && *m_p != u'<') {
                const char16_t c = *m_p;
                if (c == u'&')
                    plain = false;
                else if (!isPlainTextChar(c))
                    return false;
                else if (c == u'>' && m_p - start >= 2 && m_p[-1] == u']' && m_p[-2] == u']')
                    return false; // "]]>" may not stand in text
                ++m_p;
            }
            const QStringView run(start, m_p - start);
            if (!m_builder.inside()) {
                return std::all_of(run.begin(), run.end(), [](QChar c) { return isSpace(c.unicode()); });
            }
            if (plain) {
                m_builder.text(run);
                return true;
            }
            QString decoded;
            decoded.reserve(run.size());
            for (qsizetype i = 0; i < run.size(); ++i) {
                if (run[i] != u'&') {
                    decoded.append(run[i]);
                    continue;
                }
                const qsizetype semicolon = run.indexOf(u';', i);
                if (semicolon < 0)
                    return false;
                const QStringView ref = run.sliced(i + 1, semicolon - i - 1);
                i = semicolon;
                if (ref == u"lt")
                    decoded.append(u'<');
                else if (ref == u"gt")
                    decoded.append(u'>');
                else if (ref == u"amp")
                    decoded.append(u'&');
                else if (ref == u"quot")
                    decoded.append(u'"');
                else if (ref == u"apos")
                    decoded.append(u'\'');
                else if (!numericReference(ref, decoded))
                    return false;
            }
            m_builder.text(decoded);
            return true;
        }

        static bool numericReference(QStringView ref, QString& out)
        {
            if (ref.size() < 2 || ref[0] != u'#')
                return false;
            const bool hex = ref[1] == u'x';
            const QStringView digits = ref.sliced(hex ? 2 : 1);
            if (digits.isEmpty() || digits.size() > 8)
                return false;
            uint code = 0;
            for (const QChar ch : digits) {
                const char16_t d = ch.unicode();
                int value = -1;
                if (d >= u'0' && d <= u'9')
                    value = d - u'0';
                else if (hex && d >= u'a' && d <= u'f')
                    value = d - u'a' + 10;
                else if (hex && d >= u'A' && d <= u'F')
                    value = d - u'A' + 10;
                if (value < 0)
                    return false;
                code = code * (hex ? 16 : 10) + uint(value);
            }
            const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
            if (!allowed)
                return false;
            const char32_t c = code;
            out.append(QString::fromUcs4(&c, 1));
            return true;
        }

        const char16_t* m_p = nullptr;
        const char16_t* m_end = nullptr;
        XmlDocumentBuilder& m_builder;
        bool m_started = false;
    };

    // The device decoded piece by piece onto what the last piece left, and
    // scanned up to the last "<": no construct the scanner takes holds a "<"
    // but at its start, so none is cut, and a file costs one piece of memory.
    Scan ScanPlain(QIODevice& device, XmlDocumentBuilder& builder, qsizetype pieceBytes)
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QByteArray piece(pieceBytes, Qt::Uninitialized);
        QString window;
        PlainScanner scanner(builder);
        for (;;) {
            const qint64 read = device.read(piece.data(), pieceBytes);
            if (read < 0)
                return Scan::Unsure;
            const qsizetype kept = window.size();
            window.resize(kept + decoder.requiredSpace(read));
            const QChar* end
                = decoder.appendToBuffer(window.data() + kept, QByteArrayView(piece.constData(), read));
            window.truncate(end - window.constData());
            if (decoder.hasError())
                return Scan::Unsure;
            // Only the new part is searched: the kept rest starts at its only "<".
            qsizetype cut = window.size();
            if (read > 0) {
                const qsizetype last = QStringView(window).sliced(kept).lastIndexOf(u'<');
                cut = last < 0 ? 0 : kept + last;
            }
            if (cut > 0) {
                if (!scanner.feed(QStringView(window).first(cut)))
                    return Scan::Unsure;
                // The rest moves to the front; the window keeps its capacity.
                std::copy(window.cbegin() + cut, window.cend(), window.begin());
                window.truncate(window.size() - cut);
            }
            if (read == 0)
                return scanner.finish();
        }
    }

    std::unique_ptr<XmlDocument> ParseWithStreamReader(QIODevice& device)
    {
        // Read through the device: handed the whole file at once, the reader
        // takes some three times as long.
        QXmlStreamReader reader(&device);
        // External entities are never resolved; declarations are refused below.
        reader.setEntityResolver(nullptr);
        XmlDocumentBuilder builder;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                return nullptr;
            case QXmlStreamReader::StartElement:
                if (!builder.start(reader.name()))
                    return nullptr;
                break;
            case QXmlStreamReader::EndElement:
                builder.end();
                break;
            case QXmlStreamReader::Characters:
                builder.text(reader.text());
                break;
            default:
                break;
            }
        }
        if (reader.hasError() || builder.empty())
            return nullptr;
        return builder.take();
    }

} // namespace

std::unique_ptr<XmlDocument> XmlDocument::Parse(QIODevice& device, qsizetype pieceBytes)
{
    const qint64 start = device.pos();
    {
        XmlDocumentBuilder builder;
        if (ScanPlain(device, builder, std::max<qsizetype>(pieceBytes, 1)) == Scan::Done)
            return builder.take();
    }
    if (!device.seek(start))
        return nullptr;
    return ParseWithStreamReader(device);
}

std::unique_ptr<XmlDocument> XmlDocument::Parse(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return Parse(buffer);
}

} // namespace vorlix
