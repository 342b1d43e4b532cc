#pragma once
// The reader of a protocol exchange file: checks its version header, copies
// its header into a protocol's module, finds or adds its customer, object,
// meters, performers and protective devices in the catalogues, and appends
// its structure, result rows, next-test dates and documents to the protocol.
//
// The file is read whole into a small element tree first; a document type
// declaration, entities or nesting deeper than the format's refuse the file.
// Only the format's known columns are copied, each through its fixed type;
// element names never reach SQL. Failures throw XmlImportError; the caller
// owns the transaction that undoes what was written.

#include "protocol/xmlformat.h"

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace vorlix
{

class TDataProt;
class TPData;
class DataSet;

class XmlImportError : public std::runtime_error
{
public:
    explicit XmlImportError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class XmlDocument;

// One element of the loaded file: a light handle into its document.
class XmlElement
{
public:
    XmlElement() = default;
    XmlElement(const XmlDocument* document, int index)
        : m_document(document)
        , m_index(index)
    {
    }
    bool IsNull() const { return !m_document || m_index < 0; }
    QString Name() const;
    // The element's own text (empty for an element with child elements).
    QString Text() const;
    // The same without a copy, valid as long as the document.
    QStringView TextView() const;
    bool HasChildren() const;
    XmlElement FirstChild() const;
    XmlElement NextSibling() const;
    // The first child of that name; a null element when there is none.
    XmlElement Child(const QString& name) const;
    // The text of a child, or nullopt when there is none.
    std::optional<QString> ChildText(const QString& name) const;
    int NameId() const;

private:
    const XmlDocument* m_document = nullptr;
    int m_index = -1;
};

// The whole file as flat element records and one pool of texts, so a file
// of many thousand entries costs a few allocations, not one per element.
class XmlDocument
{
public:
    // Nullptr when the data is not well-formed, declares a document type or
    // entities, or nests deeper than the format does. The device is read
    // from where it stands, pieceBytes at a time, and must be able to seek
    // back there.
    static std::unique_ptr<XmlDocument> Parse(QIODevice& device, qsizetype pieceBytes = 1 << 20);
    static std::unique_ptr<XmlDocument> Parse(const QByteArray& data);
    XmlElement Root() const { return XmlElement(this, m_nodeCount == 0 ? -1 : 0); }
    // The id of an element name, -1 when no element of the file has it.
    int NameId(QStringView name) const { return m_nameSlots[NameSlot(name, qHash(name, m_seed))].id; }

private:
    friend class XmlElement;
    friend class XmlDocumentBuilder;
    struct Node {
        int name = -1;
        int firstChild = -1;
        int lastChild = -1;
        int next = -1;
        qsizetype textStart = 0;
        qsizetype textLength = 0;
    };
    // The records go in blocks of 1 MB, under the size from which glibc maps
    // every block afresh: a large file neither copies its records as they
    // grow nor faults in new memory where the heap has served a file before.
    static constexpr size_t BlockBits = 15;
    static constexpr size_t BlockSize = size_t(1) << BlockBits;
    const Node& node(int index) const
    {
        return m_blocks[size_t(index) >> BlockBits][size_t(index) & (BlockSize - 1)];
    }
    Node& node(int index) { return m_blocks[size_t(index) >> BlockBits][size_t(index) & (BlockSize - 1)]; }

    // Element names, each entry of a section having one of its own: their
    // texts in one pool, found through an open-addressing table (at most
    // half full) under the process's hash seed, so no file makes it slow.
    struct NameEntry {
        size_t hash = 0;
        int id = -1;
    };
    // Compared in place: names are short, and Qt's comparison is a call of its own.
    static bool SameName(QStringView a, QStringView b)
    {
        return a.size() == b.size() && std::equal(a.utf16(), a.utf16() + a.size(), b.utf16());
    }
    QStringView NameText(int id) const
    {
        return QStringView(m_namePool)
            .sliced(m_nameStarts[size_t(id)], m_nameStarts[size_t(id) + 1] - m_nameStarts[size_t(id)]);
    }
    // The slot of the name, or the empty one where it would go.
    size_t NameSlot(QStringView name, size_t hash) const
    {
        const size_t mask = m_nameSlots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const NameEntry& entry = m_nameSlots[i];
            if (entry.id < 0 || (entry.hash == hash && SameName(NameText(entry.id), name)))
                return i;
        }
    }

    std::vector<std::unique_ptr<Node[]>> m_blocks;
    int m_nodeCount = 0;
    QString m_text;
    QString m_namePool;
    std::vector<qsizetype> m_nameStarts { 0 };
    std::vector<NameEntry> m_nameSlots = std::vector<NameEntry>(64);
    size_t m_seed = QHashSeed::globalSeed();
};

class TXml
{
public:
    TXml(TDataProt& dataProt, const QString& fileName);
    ~TXml();

    // Reads and parses the file; false (no message) when it is missing,
    // not well-formed or not plain elements as the format has them.
    bool LoadFile();
    // 0 same version, 1 a file of the mobile program, -1 refused.
    int CheckHeader(int expectedVersion) const;

    // One column of the file's header, read through its type; nullopt when
    // the file has none or it does not read.
    std::optional<QVariant> HeaderValue(const QString& name) const;
    // Copies the header's columns, or only those named.
    void ReadHeader(TPData& data, const QStringList& only = {}) const;
    // Catalogue ids, -1 when the file has none.
    int ImportCustomer();
    int ImportObject(int customerId);
    QList<int> ImportMeters();
    QList<int> ImportUsers();
    void ImportProtections();
    void ReadStructure(TPData& data) const;
    void ReadResults(TPData& data) const;
    void ReadNextDates(TPData& data) const;
    void ReadDocuments(TPData& data) const;

private:
    XmlElement Section(const QString& name) const;
    int InsertRow(const QString& table, std::span<const xmlformat::Column> columns, XmlElement entry,
        const QStringList& skipped, const QVariantMap& fixed);
    std::optional<int> FindId(const QString& sql, const QVariantMap& params);
    // The device catalogue by description: (id, type) of each, in id order.
    using DeviceCatalogue = QHash<QString, std::vector<std::pair<int, int>>>;
    DeviceCatalogue ReadDevices() const;

    TDataProt& m_dataProt;
    QString m_fileName;
    std::unique_ptr<XmlDocument> m_document;
    // The catalogue as ImportProtections read it, while it added no device.
    std::optional<DeviceCatalogue> m_devices;
};

} // namespace vorlix
