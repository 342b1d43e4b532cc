#pragma once
// The protocol report template in code: six pages with their bands and
// views, the datasets by name, the declared variables and fifteen styles.
// The section bands of every measurement kind are empty; the report start
// fills them. Handlers are hung on by the printout form.

#include "reportengine/report.h"

#include <memory>

namespace vorlix::printout
{

std::unique_ptr<report::Report> BuildReportTemplate();
// A copy of the template built for the current language: it is built once
// a language and copied for every printout.
std::unique_ptr<report::Report> ReportTemplateCopy();

// Names of the declared variables, in their categories' order.
QStringList TemplateVariableNames();

} // namespace vorlix::printout
