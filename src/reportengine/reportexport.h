#pragma once
// Export of prepared pages to a file, the format chosen by its extension:
// ".pdf", ".xlsx" (".xls" is written as ".xlsx") or ".rtf". The file is
// written beside the target under a temporary name and renamed over it only
// when it is complete, so a failed export never costs the file that was there.

#include "reportengine/preparedreport.h"

#include <optional>

namespace vorlix::report
{

enum class ExportFormat { Pdf, Xlsx, Rtf };
std::optional<ExportFormat> exportFormatOf(const QString& fileName);
// The file an export to fileName writes (".xls" becomes ".xlsx").
QString exportedFileName(const QString& fileName);

struct ExportOptions {
    // A batch never asks: an existing file is refused with an error.
    bool batch = false;
    // The caller has asked already (or must not ask): an existing file is
    // replaced once the new one is complete.
    bool replace = false;
};

enum class ExportResult { Done, Cancelled, Failed };

// Asks through the prompt before an existing file is replaced. *written gets
// the name of the file made.
ExportResult exportReport(const PreparedReport& report, const QString& fileName, const ExportOptions& options,
    QString* error = nullptr, QString* written = nullptr);

} // namespace vorlix::report
