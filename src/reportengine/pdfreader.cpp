/*
 * Resolves the PDF module's entry function when a PDF is first opened, then passes each path to it
 * and puts the raw pointer that comes back into a unique_ptr.
 */
#include "reportengine/pdfreader.h"

#include "base/besideprogram.h"

#include <QLibrary>
#include <QLoggingCategory>

namespace vorlix::report
{

namespace
{

    Q_LOGGING_CATEGORY(pdfLog, "vorlix.pdf")

    // Loaded once, on the first PDF; kept until the end.
    VorlixOpenPdf* moduleEntry()
    {
        // A failed load is kept too: the static then holds null, so later calls neither try again
        // nor repeat the warning.
        static VorlixOpenPdf* const entry = [] {
            QLibrary module(BesideProgram(
                QStringLiteral(VORLIX_PDFREADER_NAME), QStringLiteral(VORLIX_PDFREADER_IN_BUILD)));
            module.setLoadHints(QLibrary::PreventUnloadHint);
            auto* found = reinterpret_cast<VorlixOpenPdf*>(module.resolve("vorlix_open_pdf"));
            if (!found)
                qCWarning(pdfLog) << "No PDF reader:" << module.errorString();
            return found;
        }();
        return entry;
    }

} // namespace

std::unique_ptr<PdfDocument> OpenPdf(const QString& path)
{
    VorlixOpenPdf* open = moduleEntry();
    return std::unique_ptr<PdfDocument>(open ? open(path) : nullptr);
}

} // namespace vorlix::report
