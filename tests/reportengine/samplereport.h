#pragma once
// A sample protocol-like report defined in code: title with a contents line
// and a rotated memo, two groups whose header and data bands are chosen per
// group, units with subscripts and a Symbol-face unit, performers in two
// columns and notes that run over a page end.

#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"

#include <memory>

namespace vorlix::report::sample
{

struct SampleData {
    MemoryDataset rows { QStringLiteral("rows"), { "grp", "lp", "circuit", "result", "value" } };
    MemoryDataset users { QStringLiteral("users"), { "name" } };
    MemoryDataset prot { QStringLiteral("Protokół"), { "number_calc" } };

    SampleData()
    {
        for (int i = 1; i <= 30; ++i)
            rows.appendRow({ QStringLiteral("A"), i, QStringLiteral("Obwód %1").arg(i),
                QStringLiteral("pozytywna"), 0.5 });
        for (int i = 1; i <= 15; ++i)
            rows.appendRow({ QStringLiteral("B"), i, QStringLiteral("Gniazdo %1").arg(i),
                QStringLiteral("negatywna"), i * 0.25 });
        for (const char* n : { "Jan Kowalski", "Anna Nowak", "Piotr Wiśniewski", "Ewa Zielińska" })
            users.appendRow({ QString::fromUtf8(n) });
        prot.appendRow({ QStringLiteral("7/2024") });
        prot.setAlias(QStringLiteral("number_calc"), QStringLiteral("Numer"));
    }
    void bind(Report& r)
    {
        r.addDataset(&rows);
        r.addDataset(&users);
        r.addDataset(&prot);
    }
};

std::unique_ptr<Report> sampleTemplate();

} // namespace vorlix::report::sample
