/*
 * Edits the protocol kinds in a modal dialog with a single description column, leaving the
 * dataset, the access test and the buttons to the base class.
 */
#include "protocol/ui/prottypedlg.h"

#include "base/dataset/sqldataset.h"
#include "database/database.h"

#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

TProtTypeDlg::TProtTypeDlg(TDataProt& database, std::function<bool(int)> checkAccess, QWidget* owner)
    : TDictionaryDlg(database.p_type_sql, database.Connected(), std::move(checkAccess), owner)
{
    setObjectName(QStringLiteral("ProtTypeDlg"));
    setWindowTitle(tr("Rodzaje protokołów"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(5, 5, 5, 5);
    TypeDBGrid = MakeGrid(Panel1, QStringLiteral("TypeDBGrid"));
    panel->addWidget(TypeDBGrid);
    // The panel is handed over instead of the grid, which already sits in the panel's own layout.
    FinishLayout(Panel1);
    setFixedSize(558, 392);
    if (owner)
        move(owner->geometry().center() - rect().center());
    // Follows MakeGrid, as the columns are set on an existing grid.
    SetUpColumns();
}

void TProtTypeDlg::SetUpColumns()
{
    SetUpFields({ { "description", QT_TR_NOOP("Opis rodzaju protokołu"), 283 } });
}

int RunProtTypeDlg(TDataProt& database, QWidget* owner)
{
    TProtTypeDlg dialog(
        database, [&database](int aclId) { return database.CheckAccess(aclId); }, owner);
    return dialog.exec();
}

} // namespace vorlix
