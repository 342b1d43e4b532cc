#pragma once
// Prepared pages as RTF: every text and picture in a frame at its place on
// the page, pictures as PNG, a page break before every page after the first.

#include "reportengine/preparedreport.h"

#include <QByteArray>

namespace vorlix::report
{

QByteArray rtfOfReport(const PreparedReport& report);
bool writeRtf(const PreparedReport& report, const QString& fileName, QString* error = nullptr);

} // namespace vorlix::report
