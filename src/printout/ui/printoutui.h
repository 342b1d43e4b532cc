#pragma once
// The printout on screen and to the printer: the modal preview of one
// protocol, and the batch printing of the protocol list and the editor.

#include "reportengine/printoptions.h"

#include <QList>

#include <functional>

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
// each its own job, Esc between them, one summary at the end.
void PrintProtocolsWithBuilder(TDataProt& dataProt, TSettings& settings, AppServices& app,
    const QList<int>& ids, const AskBatchPrint& ask);

} // namespace vorlix::printout
