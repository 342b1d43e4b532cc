#include "reportengine/ui/printoptionsdialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vorlix::report
{

bool askPrintOptions(QWidget* parent, QPrinter& printer, PrintOptions& options, int pageCount)
{
    printer.setCopyCount(std::max(1, options.copies));
    printer.setCollateCopies(options.collate);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options.printerName = printer.printerName();
    options.copies = std::max(1, printer.copyCount());
    options.collate = printer.collateCopies();
    options.pageRange = printer.printRange() == QPrinter::PageRange
        ? QStringLiteral("%1-%2").arg(printer.fromPage()).arg(printer.toPage())
        : QString();
    // The copies are counted here, not once more by the printer.
    printer.setCopyCount(1);
    return true;
}

} // namespace vorlix::report
