#include "decisionsdlg.h"

#include "base/dataset/datasetmodel.h"
#include "database/database.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlix
{

TDecisionsDlg::TDecisionsDlg(TDataProt& dataProt, QWidget* parent)
    : QDialog(parent)
    , m_dataProt(dataProt)
{
    setObjectName(QStringLiteral("DecisionsDlg"));
    setWindowTitle(QStringLiteral("Kartoteka uwag i orzeczeń"));
    resize(560, 480);
    auto* layout = new QVBoxLayout(this);
    DataSet& decisions = *dataProt.decisions_sql;
    if (!decisions.Active())
        decisions.Open();
    NotesDBGrid = new QTableView(this);
    NotesDBGrid->setObjectName(QStringLiteral("NotesDBGrid"));
    auto* model = new DataSetModel(&decisions, NotesDBGrid);
    NotesDBGrid->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c)
        NotesDBGrid->setColumnHidden(c, c != model->columnOf(QStringLiteral("description")));
    if (Field* f = decisions.FindField(QStringLiteral("description")))
        f->DisplayLabel = QStringLiteral("Kartoteka");
    NotesDBGrid->horizontalHeader()->setStretchLastSection(true);
    NotesDBGrid->verticalHeader()->setDefaultSectionSize(4 * fontMetrics().lineSpacing() + 4);
    NotesDBGrid->verticalHeader()->hide();
    NotesDBGrid->setWordWrap(true);
    NotesDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    NotesDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(NotesDBGrid, 2);
    layout->addWidget(new QLabel(QStringLiteral("Edytowany tekst:"), this));
    NotesMemo = new QPlainTextEdit(this);
    NotesMemo->setObjectName(QStringLiteral("NotesMemo"));
    NotesMemo->setTabChangesFocus(true);
    layout->addWidget(NotesMemo, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(NotesDBGrid, &QTableView::doubleClicked, this, &TDecisionsDlg::TakeCurrentEntry);
}

void TDecisionsDlg::SetKindFilter(int kind)
{
    DataSet& decisions = *m_dataProt.decisions_sql;
    decisions.SetFiltered(false);
    if (kind < 0)
        return;
    decisions.OnFilterRecord
        = [kind](DataSet& ds) { return ds.FieldByName(QStringLiteral("kind_id")).AsInteger() == kind; };
    decisions.SetFiltered(true);
}

void TDecisionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DataSet& decisions = *m_dataProt.decisions_sql;
    if (!decisions.Active())
        decisions.Open();
    if (m_dataProt.LastDecisionId >= 0)
        decisions.Locate(QStringLiteral("id"), m_dataProt.LastDecisionId);
    NotesMemo->selectAll();
    NotesDBGrid->setFocus();
}

QString TDecisionsDlg::CurrentDescription() const
{
    const DataSet& decisions = *m_dataProt.decisions_sql;
    if (!decisions.Active() || decisions.IsEmpty())
        return {};
    return decisions.FieldByName(QStringLiteral("description")).AsString();
}

void TDecisionsDlg::TakeCurrentEntry()
{
    const QString entry = CurrentDescription();
    NotesMemo->textCursor().insertText(entry);
    NotesMemo->setFocus();
    if (NotesMemo->toPlainText() == entry)
        accept();
}

void TDecisionsDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        DataSet& decisions = *m_dataProt.decisions_sql;
        if (decisions.Active() && !decisions.IsEmpty())
            m_dataProt.LastDecisionId = decisions.FieldByName(QStringLiteral("id")).AsInteger();
        if (NotesMemo->toPlainText().isEmpty())
            NotesMemo->setPlainText(CurrentDescription());
    }
    QDialog::done(result);
}

} // namespace vorlix
