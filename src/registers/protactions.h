#pragma once
// What the protocol list's actions do to the database, one protocol at a
// time: the printed and archive flags, the status, duplicates and the
// structure repair. The page walks the selection and reports; these
// functions hold no widgets and take every value as a bound parameter.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorlix
{

class TDataProt;

namespace ProtActions
{

    // The outcome of a pass over several protocols.
    struct Outcome {
        QList<int> changed;
        QList<int> refused; // by the access rights
        QList<int> locked; // open in another session's editor
        QStringList errors; // one text per failed protocol
    };

    // True when a session other than this copy's holds the protocol's lock.
    bool LockedElsewhere(TDataProt& database, int protocolId);

    // field is "printed" or "deleted"; only protocols whose value differs are
    // written (an empty value differs from both 0 and 1). mayChange, when set,
    // is asked per protocol with its creator and status (archiving needs the
    // edit right).
    Outcome SetFlag(TDataProt& database, const QList<int>& ids, const QString& field, int value,
        const std::function<bool(int creatorId, int statusId)>& mayChange = {});

    // Gives the protocols the status targetStatus; a protocol already there
    // needs no right. The right is entry 5 for the user's own protocols, else 6.
    Outcome SetStatus(TDataProt& database, const QList<int>& ids, int targetStatus, int userId);

    // Protocols with an equal number text, print date and type as another
    // protocol of lower id; count is the number of such pairs.
    struct Duplicates {
        QList<int> ids;
        int count = 0;
        QString error; // empty when the statement ran
    };
    Duplicates FindDuplicates(TDataProt& database);

    // Self-parented nodes hang under the root, nodes naming a root other
    // than the protocol's only one are removed, and every node gets its own
    // id as number (parents and result rows moved along). One transaction;
    // false leaves the protocol as it was and sets *error.
    bool RepairStructure(TDataProt& database, int protocolId, QString* error);

} // namespace ProtActions

} // namespace vorlix
