#pragma once
// A transfer's readings written into a protocol: the last step of the
// download wizard. The target is a new protocol, one the user chose, or the
// protocol whose structure was written to the meter (the transfer's id_ref).
//
// Everything goes through the protocol data module in one transaction:
// the protocol is opened with its lock and the user's rights, the memory
// nodes become containers, the readings complete the rows they point to or
// become new rows under table nodes of their kind, every touched table is
// recalculated, the protocol is saved once, the memory nodes are marked
// with their protocol nodes and the transfer gets its note. A failure
// anywhere leaves the protocol and the transfer as they were.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace vorlix
{

class DataSet;
class TDataProt;
class TDataTransfers;
class TSettings;

// One copy of a reading's value into a result row. Copies of one step
// fail together: a copy that cannot be made ends its step.
struct ReadingCopy {
    QString target; // m_values column
    QString source; // transfers_values column; empty: constant
    std::optional<double> constant;
    bool onlyNotNull = false; // a NULL reading leaves the row's value
    int step = 0;
};
// The copies a row of the kind takes from a reading; none for kinds
// without measured values.
const std::vector<ReadingCopy>& KindColumnCopies(int kind);

// The columns of a reading the copies read, in the order ReadingRow holds them.
const QStringList& ReadingColumns();

class TransferIntoProtocol
{
public:
    TransferIntoProtocol(TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers);

    struct Target {
        bool newProtocol = true;
        int protocolId = -1; // the chosen protocol, unless new or exported
        bool exported = false; // complete the protocol written to the meter
        bool skipMeterStructure = false;
    };
    struct Outcome {
        int protocolId = -1; // -1: nothing was written
        bool added = false; // a new protocol was made
        int rows = 0; // rows written (new and completed)
        // Readings left out for want of a table kind, each named by its symbol and description.
        QStringList withoutKind;
        bool nothingToWrite = false; // no reading had a row to go to: nothing was written
        // The transfer holds part of the meter's memory: how far its download
        // got, and the results it skipped.
        QString cut;
    };
    // What the wizard says after a processing: with rows written, the
    // question whether to open the protocol; without, why nothing was
    // written. Readings without a kind are named with the way to give them one.
    static QString ClosingText(const Outcome& outcome);

    // The exported protocol of the current transfer, made the current row of
    // the protocol list; -1 when there is none. Unless quiet, a protocol
    // measured more than two months ago is written into only after a Yes.
    int FindExportedProtocol(bool quiet);

    // The current transfer into the target. Questions and refusals go to
    // the prompt; nothing is written when the result has no protocol, nor
    // when no reading has a table kind (the outcome then names them).
    Outcome Process(const Target& target);

private:
    struct Run;
    bool Write(Run& run, QString* error);

    TDataProt& m_dataProt;
    TSettings& m_settings;
    TDataTransfers& m_transfers;
};

} // namespace vorlix
