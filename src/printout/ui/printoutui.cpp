/*
 * Shows a prepared protocol in a preview window and runs batch printing. PreviewProtocol() opens
 * the form, wraps it in the callbacks of a ProtocolPreview and passes that to
 * ShowProtocolPreview(), which blocks until the window closes. PrintProtocolsWithBuilder() asks
 * for the print options first and then hands the ids to PrintoutRunner.
 */
#include "printout/ui/printoutui.h"

#include "base/appservices.h"
#include "printout/printoutrunner.h"
#include "reportengine/preparation.h"
#include "reportengine/ui/previewwindow.h"
#include "shell/protexport.h"
#include "shell/settings.h"

#include <QGuiApplication>
#include <QPrinter>

namespace vorlix::printout
{

using namespace report;

void ShowProtocolPreview(TSettings& settings, QWidget* parent, const ProtocolPreview& run,
    const std::function<void(PreviewWindow&)>& shown)
{
    // Stopped with Esc while it was prepared: no window.
    std::shared_ptr<const PreparedReport> first = run.prepare();
    if (!first)
        return;
    PreviewWindow window(std::move(first), parent);
    window.setZoom(run.zoom);
    window.setJobName(run.jobName);
    window.setExportPath(settings.ExportFolder() + QLatin1Char('/')
        + ProtExport::FileNameOf(run.protocolNumber, QStringLiteral(".pdf")));
    window.setAfterPrint(run.afterPrint);
    // The window works in tenths of the stored unit: a setting of 2 becomes 20 here, and the
    // callback below divides by 10 again.
    const PageMargins margins { settings.PrintLeftMargin * 10, settings.PrintTopMargin * 10,
        settings.PrintRightMargin * 10, settings.PrintBottomMargin * 10 };
    // The new margins are stored before the report is prepared again, and stay stored even if that
    // run is stopped. Both captures are references, so run and settings must outlive the window.
    window.setPageSetup(margins, [&settings, &run](const PageMargins& m) {
        settings.PrintLeftMargin = m.left / 10;
        settings.PrintTopMargin = m.top / 10;
        settings.PrintRightMargin = m.right / 10;
        settings.PrintBottomMargin = m.bottom / 10;
        return run.prepare();
    });
    // Called with the window fully set up, because exec() below does not return until it is
    // closed.
    if (shown)
        shown(window);
    // A caller's busy cursor must not hang over the window the user works in.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    window.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
}

void PreviewProtocol(TDataProt& dataProt, TSettings& settings, QWidget* parent, int protocolId,
    const std::function<void(PreviewWindow&)>& shown)
{
    // One printout at a time: another one's wait lets this click through.
    if (Preparation::TellBusy())
        return;
    PrintoutRunner runner(dataProt, settings);
    std::unique_ptr<TFastForm> form = runner.Open(protocolId);
    if (!form)
        return;
    TFastForm* f = form.get();
    ProtocolPreview run;
    // f points into form without owning it; form lives long enough because ShowProtocolPreview()
    // returns only after the window closes.
    run.prepare = [f]() -> std::shared_ptr<const PreparedReport> {
        auto engine = f->PrepareReport();
        if (engine->stopped())
            return nullptr;
        engine->reportErrors();
        return std::make_shared<PreparedReport>(engine->prepared());
    };
    run.zoom = form->PreviewZoom;
    run.jobName = PrintoutRunner::JobName(*form);
    run.protocolNumber = form->ProtocolNumber();
    run.afterPrint = [f] { f->frxNewReportAfterPrintReport(); };
    ShowProtocolPreview(settings, parent, run, shown);
}

BatchResult PrintProtocolsWithBuilder(TDataProt& dataProt, TSettings& settings, AppServices& app,
    const QList<int>& ids, const AskBatchPrint& ask)
{
    if (Preparation::TellBusy())
        return {};
    QPrinter printer(QPrinter::HighResolution);
    PrintOptions options;
    BatchPreview preview;
    if (ids.size() == 1)
        preview = [&dataProt, &settings, id = ids.first()](
                      QWidget* owner) { PreviewProtocol(dataProt, settings, owner, id); };
    // With an empty list ask still runs, with a count of 0, and nothing is printed. preview is set
    // only for a single id, so ask has to test it before calling it.
    if (!ask || !ask(printer, options, int(ids.size()), preview) || ids.isEmpty())
        return {};
    return PrintoutRunner(dataProt, settings).PrintBatch(ids, printer, options, app);
}

} // namespace vorlix::printout
