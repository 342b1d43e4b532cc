#pragma once
// Metrel ES Manager project files (".padfx"): a ZIP archive whose entry
// "DataSource.padf" is an XML document with the installation's objects
// ("SO"), their measurements ("M") and results ("R", "MP"). The whole file
// is read and checked first; only then is it written, as one transfer.

#include "transfers/valuedata.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vorlix
{

class TDataTransfers;

// Larger XML documents are refused.
inline constexpr qint64 MaxPadfxXmlBytes = 64LL * 1024 * 1024;
inline constexpr const char* PadfxEntryName = "DataSource.padf";

// Its own namespace: the exchange file reader has an XmlElement of its own,
// and two classes of one name in one program would clash at link time.
namespace padfx
{

// One element of the document as the import reads it.
struct XmlElement {
    QString name; // local name
    QList<std::pair<QString, QString>> attributes;
    QString text; // the character data directly inside
    int position = 0; // among the parent's child nodes (elements, comments, texts), from 0
    std::vector<XmlElement> children;

    // The first child of the name; nullptr when none.
    const XmlElement* Child(QStringView childName) const;
    // The text of the first child of the name; empty when none.
    QString ChildText(QStringView childName) const;
    std::optional<QString> Attribute(QStringView attributeName) const;
};

} // namespace padfx

using padfx::XmlElement;

// Extracts "DataSource.padf" through the reader child into folder; its
// path, or empty with *error naming the file.
QString ExtractDataSource(const QString& path, const QString& folder, QString* error);
// Reads the XML file into *root: no DTD (so no entities of its own), at most
// MaxPadfxXmlBytes, no deeper than a sane nesting. False with *error. The
// import itself checks the document the same way in one pass but builds
// only one object's elements at a time. *error says in the program's words
// what is wrong and on which line; *detail, when given, gets the XML
// reader's own text (empty for faults the program found itself).
bool LoadXmlDocument(const QString& xmlPath, XmlElement* root, QString* error, QString* detail = nullptr);

// One result or parameter of a measurement.
struct NodeData {
    double Value = -1;
    QString Text;
    QString Remark;
};
// The result text as a number ("&gt;1999 MOhm" 1999, "0.19 Ohm" 0.19); -1 when none.
double ParseResultValue(const QString& text);
// "Przekroczenie zakresu" for a text with an over-range mark.
QString RangeRemark(const QString& text);

struct PadfxNode {
    QString id; // the object's "Id"; "-1" the root
    int parent = -1; // index into PadfxFile::nodes; -1 none
    int number = 0; // level1_num
    QString description;
};
struct PadfxReading {
    ValueData value;
    int number = 0; // struct_level1_num
};

struct PadfxFile {
    QDateTime start; // transfer_time: when the reading began
    QString description; // one line, for transfers.description
    QString information; // lines for the dialog
    bool hasData = false;
    std::vector<PadfxNode> nodes; // the root first, then one per "SO"
    std::vector<PadfxReading> readings;
    QStringList duplicateIds; // object Ids met more than once
};

enum class PadfxMode { Information, Import };

// Reads a loaded document; false with *problem naming the file when it is
// not an ES Manager database or an object or result has no "Id".
bool ReadPadfxDocument(
    const XmlElement& root, const QString& path, PadfxMode mode, PadfxFile* file, QString* problem);
// Unpacks and reads the file in a temporary folder removed afterwards; the
// same result as LoadXmlDocument and ReadPadfxDocument.
bool ReadPadfxFile(
    const QString& path, PadfxMode mode, PadfxFile* file, QString* problem, QString* detail = nullptr);
// Header, nodes and readings as one transaction of the store; false with
// *error when anything failed (everything rolled back).
bool StorePadfxFile(TDataTransfers& store, const PadfxFile& file, QString* error);
// Reads and stores the file, telling the user of a refusal or a failure
// once; true when a transfer was stored.
bool ImportPadfxFile(TDataTransfers& store, const QString& path);

} // namespace vorlix
