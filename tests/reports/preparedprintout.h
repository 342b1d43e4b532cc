#pragma once
// A protocol laid out by either printout, as the reports' tests print it.

#include "printout/fastform.h"
#include "reportengine/engine.h"
#include "reports/reportsform.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorlix::test
{

QStringList TemplateKinds();

// The builder's (false) or the template's (true) preparation of the
// protocol; what went wrong without stopping it (the form's run errors)
// into errors when given.
inline std::unique_ptr<report::Engine> PreparedPrintout(
    TDataProt& module, TSettings& settings, int prot, bool fromTemplate, QStringList* errors = nullptr)
{
    std::unique_ptr<report::Engine> engine;
    if (fromTemplate) {
        reports::TReportsForm form(module, settings);
        form.CollectErrors = true;
        EXPECT_TRUE(form.OpenReportData(prot, TemplateKinds()));
        engine = form.PrepareReport();
        if (errors)
            *errors = form.RunErrors;
    } else {
        printout::TFastForm form(module, settings);
        form.CollectErrors = true;
        EXPECT_TRUE(form.OpenReportData(prot));
        engine = form.PrepareReport();
        if (errors)
            *errors = form.RunErrors;
    }
    return engine;
}

} // namespace vorlix::test
