#include "printout/ui/printoutui.h"

#include "base/appservices.h"
#include "printout/printoutrunner.h"
#include "reportengine/ui/previewwindow.h"
#include "reportengine/ui/printoptionsdialog.h"
#include "shell/protexport.h"
#include "shell/settings.h"

#include <QGuiApplication>
#include <QPrinter>

namespace vorlix::printout
{

using namespace report;

void PreviewProtocol(TDataProt& dataProt, TSettings& settings, QWidget* parent, int protocolId,
    const std::function<void(PreviewWindow&)>& shown)
{
    PrintoutRunner runner(dataProt, settings);
    std::unique_ptr<TFastForm> form = runner.Open(protocolId);
    if (!form)
        return;
    auto prepare = [&form]() -> std::shared_ptr<const PreparedReport> {
        auto engine = form->PrepareReport();
        engine->reportErrors();
        return std::make_shared<PreparedReport>(engine->prepared());
    };
    PreviewWindow window(prepare(), parent);
    window.setZoom(form->PreviewZoom);
    window.setJobName(PrintoutRunner::JobName(*form));
    window.setExportPath(
        settings.ExportFolder() + QLatin1Char('/') + ProtExport::FileNameOf(form->ProtocolNumber(), QStringLiteral(".pdf")));
    TFastForm* f = form.get();
    window.setAfterPrint([f] { f->frxNewReportAfterPrintReport(); });
    const PageMargins margins { settings.PrintLeftMargin * 10, settings.PrintTopMargin * 10,
        settings.PrintRightMargin * 10, settings.PrintBottomMargin * 10 };
    window.setPageSetup(margins, [&settings, &prepare](const PageMargins& m) {
        settings.PrintLeftMargin = m.left / 10;
        settings.PrintTopMargin = m.top / 10;
        settings.PrintRightMargin = m.right / 10;
        settings.PrintBottomMargin = m.bottom / 10;
        return prepare();
    });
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

AskBatchPrint SystemPrintDialog(QWidget* parent)
{
    return [parent](QPrinter& printer, PrintOptions& options, int) {
        // The pages of each protocol are not known before it is prepared.
        return askPrintOptions(parent, printer, options, 9999);
    };
}

void PrintProtocolsWithBuilder(TDataProt& dataProt, TSettings& settings, AppServices& app,
    const QList<int>& ids, const AskBatchPrint& ask)
{
    QPrinter printer(QPrinter::HighResolution);
    PrintOptions options;
    if (!ask || !ask(printer, options, int(ids.size())) || ids.isEmpty())
        return;
    PrintoutRunner(dataProt, settings).PrintBatch(ids, printer, options, app);
}

} // namespace vorlix::printout
