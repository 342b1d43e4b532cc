/*
 * Lets the user pick a customer, and with the check box one of its objects, by moving the cursors
 * of two shared datasets. Each grid is tied to its dataset in both directions, so the row selected
 * on screen and the dataset's current record stay the same. Closing the dialog reads the ids at
 * those cursors and turns them into the filter text and caption. The datasets belong to the
 * database module, so a cursor moved here stays moved after the dialog is gone.
 */
#include "registers/ui/filtercustdlg.h"

#include "base/dataset/datasetmodel.h"
#include "database/database.h"
#include "database/protlistfilter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    class TitledModel : public DataSetModel
    {
    public:
        TitledModel(DataSet* dataSet, const QStringList& titles, QObject* parent)
            : DataSetModel(dataSet, parent)
            , m_titles(titles)
        {
        }
        // Titles go with columns by position. Sections past the end of the list, vertical headers
        // and other roles fall back to the base model.
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override
        {
            if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_titles.size())
                return m_titles[section];
            return DataSetModel::headerData(section, orientation, role);
        }

    private:
        QStringList m_titles;
    };

    // fields and titles must run in the same order, since title n heads column n. The view owns
    // the model, while the dataset is held by a plain pointer and has to outlive the view.
    QTableView* grid(QWidget* parent, const char* name, DataSet* dataSet, const QStringList& fields,
        const QStringList& titles)
    {
        auto* view = new QTableView(parent);
        view->setObjectName(QLatin1String(name));
        auto* model = new TitledModel(dataSet, titles, view);
        model->setColumns(fields);
        // The model is set before the connections below, because setModel gives the view a new
        // selection model and a connection to the earlier one would be lost.
        view->setModel(model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        // The dataset's cursor follows the grid, and the grid the cursor.
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
            [dataSet](const QModelIndex& current) {
                // RecNo counts from 1 and view rows from 0, so row 0 is record 1. The comparison
                // ends the round trip: once both sides agree, neither moves the other again.
                if (current.isValid() && dataSet->RecNo() != current.row() + 1)
                    dataSet->SetRecNo(current.row() + 1);
            });
        // The view is the context object, so this connection ends with it. A negative row leaves
        // the grid's current row alone.
        QObject::connect(model, &DataSetModel::currentRowChanged, view, [view, model](int row) {
            if (row >= 0 && view->currentIndex().row() != row)
                view->selectionModel()->setCurrentIndex(
                    model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        });
        return view;
    }

} // namespace

TFilterCustDlg::TFilterCustDlg(TDataProt& database, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
{
    setObjectName(QStringLiteral("FilterCustDlg"));
    setWindowTitle(tr("Filtrowanie protokołów"));
    // Opened before the grid is built and only when there is a connection; a dataset already open
    // keeps its cursor.
    if (database.Connected() && !database.customers_sql->Active())
        database.customers_sql->Open();
    CustomerGrid = grid(this, "CustomerGrid", database.customers_sql,
        { QStringLiteral("id_txt"), QStringLiteral("firm"), QStringLiteral("address") },
        { tr("Kod"), tr("Zleceniodawca"), tr("Adres") });
    ObjectGrid = grid(this, "ObjectGrid", database.objects_sql,
        { QStringLiteral("id_txt"), QStringLiteral("description"), QStringLiteral("address") },
        { tr("Kod"), tr("Obiekt"), tr("Lokalizacja") });
    CustomerGrid->horizontalHeader()->resizeSection(0, 90);
    CustomerGrid->horizontalHeader()->resizeSection(1, 260);
    ObjectGrid->horizontalHeader()->resizeSection(0, 90);
    ObjectGrid->horizontalHeader()->resizeSection(1, 260);
    // The connections in grid() react only to later moves, so the starting row is set by hand:
    // record 3 selects row 2.
    if (database.customers_sql->Active() && !database.customers_sql->IsEmpty())
        CustomerGrid->selectRow(database.customers_sql->RecNo() - 1);

    ObjectFilterCheck = new QCheckBox(tr("Zastosouj również filtr dla obiektu"), this);
    ObjectFilterCheck->setObjectName(QStringLiteral("ObjectFilterCheck"));
    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(tr("&Pomoc"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    // QDialog's accept and reject both end in done(), so the filter strings are filled on either
    // way out.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ObjectFilterCheck);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Zleceniodawcy"), this));
    // The stretch factors share the spare height 3 to 2 between customers and objects.
    layout->addWidget(CustomerGrid, 3);
    layout->addWidget(new QLabel(tr("Obiekty"), this));
    layout->addWidget(ObjectGrid, 2);
    layout->addLayout(buttons);
    resize(760, 520);
}

// Builds the filter from the current records. Without an open, non-empty customers dataset and a
// non-null id, both strings keep what they held before.
void TFilterCustDlg::done(int result)
{
    DataSet& customers = *m_database.customers_sql;
    DataSet& objects = *m_database.objects_sql;
    const QVariant customer = customers.Active() && !customers.IsEmpty()
        ? customers.FieldByName(QStringLiteral("id")).Value()
        : QVariant();
    if (!customer.isNull() && customer.isValid()) {
        // -1 tells CustomerText that no object is chosen. For customer 7 and current object 12, a
        // ticked box gives CustomerText(7, 12) and an unticked one CustomerText(7, -1). A closed
        // or empty objects dataset or a null id also leaves -1.
        int object = -1;
        if (ObjectFilterCheck->isChecked() && objects.Active() && !objects.IsEmpty()) {
            const QVariant id = objects.FieldByName(QStringLiteral("id")).Value();
            if (!id.isNull())
                object = id.toInt();
        }
        FilterText = ProtListFilter::CustomerText(customer.toInt(), object);
        FilterCaption = customers.FieldByName(QStringLiteral("firm")).Value().toString();
    }
    // The base call comes last, as it emits the signals that report the result and ends exec();
    // the strings must be ready by then.
    QDialog::done(result);
}

} // namespace vorlix
