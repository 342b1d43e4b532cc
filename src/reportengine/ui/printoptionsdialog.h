#pragma once
// The print options asked through the system's print dialog: printer,
// copies, collation and a page range. Batches print without it.

#include "reportengine/printoptions.h"

class QPrinter;
class QWidget;

namespace vorlix::report
{

// False when the user cancelled; otherwise the printer is set up and options filled.
bool askPrintOptions(QWidget* parent, QPrinter& printer, PrintOptions& options, int pageCount);

// Takes what the system's print dialog left in the printer into options;
// the copies are then counted by the print run, not once more by the printer.
void readPrintOptions(QPrinter& printer, PrintOptions& options);

} // namespace vorlix::report
