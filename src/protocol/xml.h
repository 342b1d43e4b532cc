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

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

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

// One element of the file: its text, or its child elements.
struct XmlElement {
    QString name;
    QString text;
    std::vector<XmlElement> children;
    const XmlElement* Child(const QString& childName) const;
    // The text of a child, or nullopt when there is none.
    std::optional<QString> ChildText(const QString& childName) const;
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

    const XmlElement* Document() const { return m_root.get(); }

private:
    const XmlElement* Section(const QString& name) const;
    int InsertRow(const QString& table, std::span<const xmlformat::Column> columns, const XmlElement& entry,
        const QStringList& skipped, const QVariantMap& fixed);
    std::optional<int> FindId(const QString& sql, const QVariantMap& params);

    TDataProt& m_dataProt;
    QString m_fileName;
    std::unique_ptr<XmlElement> m_root;
};

} // namespace vorlix
