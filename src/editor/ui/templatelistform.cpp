#include "templatelistform.h"

#include "base/dataset/datasetmodel.h"
#include "database/database.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

TTemplateListForm::TTemplateListForm(QWidget* owner, TDataProt& dataProt)
    : QDialog(owner)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("TemplateListForm"));
    setWindowTitle(QStringLiteral("Wybierz szablon"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);

    // The catalogue's failures leave an empty list; the chooser still opens.
    SqlDataSet& notes = *dataProt.notes_sql;
    if (!notes.Active() && dataProt.Connected())
        notes.Open();
    notes.SetFiltered(false);
    if (dataProt.LastNoteId >= 0 && notes.Active())
        notes.Locate(QStringLiteral("id"), dataProt.LastNoteId);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* panel = new QVBoxLayout(MainPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    XDBGridDocs = new QTableView(MainPanel);
    XDBGridDocs->setObjectName(QStringLiteral("XDBGridDocs"));
    auto* model = new DataSetModel(&notes, XDBGridDocs);
    XDBGridDocs->setModel(model);
    if (Field* f = notes.FindField(QStringLiteral("firstline")))
        f->DisplayLabel = QStringLiteral("Tytuł dokumentu");
    for (int c = 0; c < model->columnCount(); ++c)
        XDBGridDocs->setColumnHidden(c, c != model->columnOf(QStringLiteral("firstline")));
    XDBGridDocs->horizontalHeader()->setStretchLastSection(true);
    XDBGridDocs->verticalHeader()->hide();
    XDBGridDocs->setSelectionBehavior(QAbstractItemView::SelectRows);
    XDBGridDocs->setSelectionMode(QAbstractItemView::SingleSelection);
    XDBGridDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panel->addWidget(XDBGridDocs);
    layout->addWidget(MainPanel, 1);
    if (notes.Active() && !notes.IsEmpty())
        XDBGridDocs->setCurrentIndex(
            model->index(notes.RecNo() - 1, model->columnOf(QStringLiteral("firstline"))));
    connect(XDBGridDocs->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [&notes](const QModelIndex& current) {
            if (current.isValid() && notes.Active() && notes.RecNo() != current.row() + 1)
                notes.SetRecNo(current.row() + 1);
        });
    // A double click picks the template, as the default button does.
    connect(XDBGridDocs, &QTableView::doubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* insert = buttons->addButton(QStringLiteral("Wstaw"), QDialogButtonBox::AcceptRole);
    insert->setObjectName(QStringLiteral("InsertButton"));
    insert->setDefault(true);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    XDBGridDocs->setFocus();
}

void TTemplateListForm::done(int result)
{
    SqlDataSet& notes = *m_dataProt.notes_sql;
    try {
        if (notes.Active() && !notes.IsEmpty()) {
            TemplateTitle = notes.FieldByName(QStringLiteral("firstline")).AsString();
            TemplateText = notes.FieldByName(QStringLiteral("description")).AsString();
            TemplatePlace = notes.FieldByName(QStringLiteral("kind_id")).AsInteger();
            m_dataProt.LastNoteId = notes.FieldByName(QStringLiteral("id")).AsInteger();
        }
    } catch (const DataSetError&) {
    }
    QDialog::done(result);
}

} // namespace vorlix
