#pragma once
// The copy of protocols of the second database into the open one, with the
// catalogue records they name matched by name or copied. Each protocol is
// one transaction: it arrives whole or not at all.

#include <QString>
#include <QStringList>

#include <functional>

namespace vorlix
{

class TDataProt;
class TbckDataProt;

class SourceImport
{
public:
    SourceImport(TDataProt& target, TbckDataProt& source);

    // newNumber above 0: that number, today's date and a new sort key;
    // statusId above 0: that status. The new protocol's id, or -1 (the
    // reason in LastError(); empty when the user declined or it stopped).
    int ImportProtocol(int sourceId, int newNumber, int statusId);

    // Tested before each protocol and between rows; a stop in the middle
    // rolls the protocol back.
    std::function<bool()> StopRequested;
    // Called as rows are written (position, maximum); the dialog keeps its
    // window alive from here.
    std::function<void(int, int)> Progress;

    // The user declined a protocol without its lighting norms: the import of the selection ends.
    bool Declined = false;
    bool CustomersAdded = false;
    bool ProtectionsAdded = false;
    QStringList ImportedIds;
    const QString& LastError() const { return m_error; }

private:
    class Run;
    TDataProt& m_target;
    TbckDataProt& m_source;
    QString m_error;
};

} // namespace vorlix
