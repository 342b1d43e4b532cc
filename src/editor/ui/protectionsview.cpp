/*
 * Shows the catalogue's protective devices in a read-only grid inside a modal dialog.
 * LoadFromMeasRow comes before Show: it queries the catalogue, gives the grid its model and
 * selects the device of the passed row, while Show merely displays the result. However the dialog
 * is closed, the caller gets a rejection.
 */
#include "editor/ui/protectionsview.h"

#include "base/dataset/dataset.h"
#include "database/database.h"
#include "protocol/pdata.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

TProtectionsView::TProtectionsView(TDataProt& dataProt, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("ProtectionsView"));
    setWindowTitle(tr("Zabezpieczenia"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    ProtectionsGrid = new QTableView(this);
    ProtectionsGrid->setObjectName(QStringLiteral("ProtectionsGrid"));
    ProtectionsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProtectionsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProtectionsGrid->verticalHeader()->hide();
    ProtectionsGrid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(ProtectionsGrid, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Zamknij"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TProtectionsView::LoadFromMeasRow(TPData&, DataSet& rows)
{
    // The grid owns the model, so the last one loaded goes with the dialog.
    auto* model = new QSqlQueryModel(ProtectionsGrid);
    QSqlQuery query(m_dataProt.Connection());
    query.prepare(QStringLiteral(
        "SELECT id, description AS \"Opis\", \"in\" AS \"In [A]\" FROM protections ORDER BY description, \"in\""));
    query.exec();
    model->setQuery(std::move(query));
    // A second load replaces the first model. Deletion is deferred, so the grid still holds a
    // valid model until setModel below.
    if (QAbstractItemModel* old = ProtectionsGrid->model(); old && old != model)
        old->deleteLater();
    ProtectionsGrid->setModel(model);
    // Hiding needs the model's columns in place. The id stays readable through the model for the
    // match below.
    ProtectionsGrid->hideColumn(0);
    // The device of the row, when it is in the catalogue.
    const Field* ref = rows.FindField(QStringLiteral("ref1"));
    if (ref && !ref->IsNull())
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toInt() == ref->AsInteger())
                ProtectionsGrid->selectRow(r);
}

int TProtectionsView::Show()
{
    exec();
    return QDialog::Rejected;
}

} // namespace vorlix
