#pragma once
// The template printout's report in code: the title-page documents, the two
// front pages, the results page with one sub-detail band per measurement
// kind, the kind pages, the documents after the tables, the closing page,
// the attachments and the certificates; datasets by name, the declared
// variables in their groups and the fifteen styles. Handlers are hung on by
// the template form.

#include "reportengine/report.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

namespace vorlix::reports
{

std::unique_ptr<report::Report> BuildTemplateReport();

// The declared variables by group, groups in their stored order.
QList<QPair<QString, QStringList>> TemplateVariableGroups();

// The stored paragraph of the table of contents, with its dotted tab stop.
QByteArray TocStoredRtf();

// The top-level pages in their stored order.
QStringList TemplatePageNames();

} // namespace vorlix::reports
