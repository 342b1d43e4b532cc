/*
 * Passes copies and collation to the system's print dialog and, once it is accepted, reads the
 * user's choices back from the printer; a cancel leaves options unchanged.
 */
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
    // A report without pages still gets a valid range, 1 to 1.
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    readPrintOptions(printer, options);
    return true;
}

void readPrintOptions(QPrinter& printer, PrintOptions& options)
{
    options.printerName = printer.printerName();
    options.copies = std::max(1, printer.copyCount());
    options.collate = printer.collateCopies();
    options.pageRange = printer.printRange() == QPrinter::PageRange
        ? pageRangeText(printer.fromPage(), printer.toPage())
        : QString();
    // With options.copies at 3, a printer also set to 3 would give 9.
    printer.setCopyCount(1);
}

} // namespace vorlix::report
