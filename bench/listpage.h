#pragma once
// The protocol list page as a user first sees it: made, shown and painted,
// its list query opened again (the list benchmarks' work).

#include "database/database.h"
#include "registers/ui/protlistform.h"
#include "shell/settings.h"

#include <QApplication>
#include <QTableView>

#include <memory>

namespace vorlix::bench
{

inline std::unique_ptr<TProtListForm> ShowProtocolList(TDataProt& module, TSettings& settings, AppServices& services)
{
    module.protlist_sql->Close();
    auto page = std::make_unique<TProtListForm>(module, settings, services);
    page->resize(1280, 800);
    page->show();
    QApplication::processEvents();
    page->ProtGrid->viewport()->repaint();
    return page;
}

} // namespace vorlix::bench
