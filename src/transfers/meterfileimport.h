#pragma once
// The logic of the imports register's "Z pliku..." action, and of a file
// handed over by the main window: recognise the file's format, ask for a
// file (and format) when it is not recognised, run the format's reader and
// show the outcome.

#include "transfers/meterfilereader.h"

#include <functional>

namespace vorlix
{

class TDataProt;
class TDataTransfers;
class TSettings;

class MeterFileImport
{
public:
    MeterFileImport(TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers,
        MeterFileReaders readers = MeterFileReaders::Standard());

    // givenPath: the file the main window hands over; empty asks for one.
    // The format that was imported, 0 when nothing was (cancelled, unreadable,
    // refused or rolled back); then the register stays on the row it was on.
    int ImportFileActExecute(const QString& givenPath);

    // The Metrel ES Manager dialog (format 1), true when it stored anything;
    // unset: a notice that it is not available.
    std::function<bool(const QString& path)> MetrelImport;
    // After a PAT-10 import, which ends on the protocol list with the
    // protocols it made (their ids) selected.
    std::function<void(const QStringList& newIds)> ShowProtocolList;
    // Progress of the storing; false stops it. ProgressEnd follows every
    // reading of a file, however it ended.
    ImportProgress Progress;
    std::function<void()> ProgressEnd;

private:
    TDataProt& m_dataProt;
    TSettings& m_settings;
    TDataTransfers& m_transfers;
    MeterFileReaders m_readers;
    QStringList m_newProtocols;
};

} // namespace vorlix
