#pragma once
// The structure clipboard entry "VORLIX.STRUCT": a copied node with
// everything below it and the result rows of its tables, as four fields
// joined by "^" (node id, parent id, the structure packet, the rows packet).
// A field holding a double quote, a "^" or a zero character is quoted with
// its quotes doubled. The packets are self-describing XML: field names and
// types, then every row with every non-empty value.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorlix
{

class DataSet;
class TPData;

// The clipboard format's name, shared by every running copy of the program.
inline QString StructClipboardMime()
{
    return QStringLiteral("VORLIX.STRUCT");
}

QString JoinClipboardFields(const QStringList& fields);
QStringList SplitClipboardFields(const QString& text);

// Every row of the dataset, whatever its filter, with its unposted edit.
QString DataPacket(DataSet& dataSet);
// Makes into a fresh dataset holding the packet's fields and rows; false
// when the packet cannot be read.
bool LoadDataPacket(const QString& packet, DataSet& into);

// The entry of the structure node the structure dataset stands on.
QString StructClipboardText(TPData& data);

// The clipboard block: UTF-16 text with its terminating zero; reading stops at the zero.
QByteArray EncodeClipboardText(const QString& text);
QString DecodeClipboardText(const QByteArray& block);

} // namespace vorlix
