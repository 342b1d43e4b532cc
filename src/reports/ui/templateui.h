#pragma once
// The template printout on screen and to the printer: the preview of one
// protocol and the batch print of many, each after the same opening and
// completeness check, with the kinds the main window chose to print.

#include "printout/printoutrunner.h"
#include "printout/ui/printoutui.h"

#include <QList>
#include <QStringList>

namespace vorlix::reports
{

// The template preview of a protocol, shown modally; printing from it marks
// the protocol printed. A protocol whose views do not open, or that is not
// there, gives its error and no window.
void PreviewProtocolWithTemplate(TDataProt& dataProt, TSettings& settings, QWidget* parent, int protocolId,
    const QStringList& printKinds, const std::function<void(report::PreviewWindow&)>& shown = {});

// Prints the protocols through the template after one question: each its
// own job, Esc between them, one summary at the end naming the protocols
// skipped. printKinds is read after the question (the dialog may change it).
// What was printed and what failed; nothing after a cancelled question.
printout::BatchResult PrintProtocolsWithTemplate(TDataProt& dataProt, TSettings& settings, AppServices& app, const QList<int>& ids,
    const QStringList& printKinds, const printout::AskBatchPrint& ask);

} // namespace vorlix::reports
