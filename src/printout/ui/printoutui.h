#pragma once
// The printout on screen and to the printer: the modal preview of one
// protocol, and the batch printing of the protocol list and the editor.

#include "printout/printoutrunner.h"
#include "reportengine/previewmodel.h"
#include "reportengine/printoptions.h"

#include <QList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vorlix
{
class AppServices;
class TDataProt;
class TSettings;
} // namespace vorlix

namespace vorlix::report
{
class PreviewWindow;
}

namespace vorlix::printout
{

// What a preview window of one protocol needs from its engine.
struct ProtocolPreview {
    // Prepares afresh (also after the page setup changed the margins).
    std::function<std::shared_ptr<const report::PreparedReport>()> prepare;
    report::PreviewZoom zoom;
    QString jobName;
    QString protocolNumber; // names the export file
    std::function<void()> afterPrint; // the printed mark
};
// The modal preview window with print, export and page setup; shown (may be
// empty) sees the window before it runs.
void ShowProtocolPreview(TSettings& settings, QWidget* parent, const ProtocolPreview& run,
    const std::function<void(report::PreviewWindow&)>& shown = {});

// The preview of a protocol, shown modally; printing from it marks the
// protocol printed. shown (may be empty) sees the window before it runs.
void PreviewProtocol(TDataProt& dataProt, TSettings& settings, QWidget* parent, int protocolId,
    const std::function<void(report::PreviewWindow&)>& shown = {});

// The preview of the batch's one protocol over owner; empty for many protocols.
using BatchPreview = std::function<void(QWidget* owner)>;
// Asks where and how to print a batch of protocols; false when cancelled.
using AskBatchPrint = std::function<bool(
    QPrinter& printer, report::PrintOptions& options, int protocolCount, const BatchPreview& preview)>;

// Prints the protocols through the printout builder after one question:
// each its own job, Esc between them, one summary at the end. Nothing
// printed (an empty result) when the question was cancelled.
BatchResult PrintProtocolsWithBuilder(TDataProt& dataProt, TSettings& settings, AppServices& app,
    const QList<int>& ids, const AskBatchPrint& ask);

} // namespace vorlix::printout
