#pragma once
// Hands the main window the pages of the registers: the protocol list as
// page 0 and the alarms as page 2.

#include <QList>
#include <QStringList>

#include <functional>

class QWidget;

namespace vorlix
{

class DataSet;
class TAppForm;

// What the protocol list asks of other parts of the program; an unset one
// leaves its entries disabled.
struct ProtListServices {
    std::function<void(int protocolId)> previewWithBuilder;
    std::function<void(int protocolId)> previewWithTemplate;
    // Each prints after its own question; true when every protocol went out.
    std::function<bool(const QList<int>& ids)> printWithBuilder;
    std::function<bool(const QList<int>& ids)> printWithTemplate;
    std::function<void(DataSet& list, const QStringList& ids)> showMeasCount;
    // Writes one protocol as ".pdf", ".xls" or ".rtf"; false sets *error.
    std::function<bool(int protocolId, const QString& path, QString* error)> exportWithBuilder;
    // Shows a file exported alone in the desktop's viewer.
    std::function<void(const QString& path)> openExportedFile;
    // The protocols of another database of the program; the ids made.
    std::function<QStringList()> importFromOtherDatabase;
    // The testers' imports, each through its dialog; the ids made.
    std::function<QStringList(QWidget* owner)> importFromAmprobe;
    std::function<QStringList(QWidget* owner)> importFromBenning;
    std::function<QStringList(QWidget* owner)> importFromMegger;
    // Protocols built from the other program's folders; the ids made.
    std::function<QStringList()> importFromOutsideProgram;
};

void InstallRegisterPages(TAppForm& form, ProtListServices services = {});

} // namespace vorlix
