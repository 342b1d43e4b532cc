#pragma once
// The one paint path of prepared pages: PDF, printer and preview all draw
// the display list through paintPage.

#include "reportengine/preparedreport.h"

#include <QPageLayout>

class QPainter;
class QPrinter;

namespace vorlix::report
{

// Draws a page on a painter whose device has the given resolution; the
// painter's origin is the paper's top left corner.
void paintPage(QPainter& painter, const PreparedPage& page, double deviceDpi);

// Paper of a prepared page, no margins; a page wider than tall is landscape.
QPageLayout pageLayoutOf(const PreparedPage& page);
// The XMP packet of a PDF: title, author, subject, keywords and creator.
QByteArray pdfXmpMetadata(const PreparedReport& report);
// PDF with text that can be extracted and fonts embedded.
bool writePdf(const PreparedReport& report, const QString& fileName, QString* error = nullptr);
bool printPages(const PreparedReport& report, QPrinter& printer);
struct PrintOptions;
// The error of a printer that would not start a job, in the language in force.
QString PrintNotStarted();
// The pages of the options' range, in copies; false with *error set when
// the range is wrong or the printer refuses.
bool printPages(const PreparedReport& report, QPrinter& printer, const PrintOptions& options,
    const QString& jobName, QString* error = nullptr);

} // namespace vorlix::report
