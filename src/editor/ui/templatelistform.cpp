/*
 * Hosts a notes list in a dialog and, on closing, copies the current row into public fields for
 * the caller to read. The list is given the same TDataProt whose notes_sql is read at the end.
 * Confirming and cancelling both run through done(), which stores pending edits first and reads
 * the row only after that.
 */
#include "templatelistform.h"

#include "database/database.h"
#include "editor/ui/noteslistform.h"

#include <QDialogButtonBox>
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
    setWindowTitle(tr("Wybierz szablon"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);

    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* panel = new QVBoxLayout(MainPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    NotesList = new TNotesListForm(MainPanel, 1, dataProt);
    XDBGridDocs = NotesList->XDBGridDocs;
    panel->addWidget(NotesList);
    layout->addWidget(MainPanel, 1);
    // A double click or Enter in the list picks the template, as the default button does.
    connect(NotesList, &TNotesListForm::Picked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* insert = buttons->addButton(tr("Wstaw"), QDialogButtonBox::AcceptRole);
    insert->setObjectName(QStringLiteral("InsertButton"));
    insert->setDefault(true);
    buttons->addButton(tr("Anuluj"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The grid belongs to NotesList; it takes the focus last, so the keyboard works in the list at
    // once.
    XDBGridDocs->setFocus();
}

// QDialog's accept() and reject() both end here. When StoreEdits() fails, the base done() is not
// reached and the dialog stays open.
void TTemplateListForm::done(int result)
{
    // The list keeps a title retitled in it, whichever way the chooser closes.
    if (!NotesList->StoreEdits())
        return;
    SqlDataSet& notes = *m_dataProt.notes_sql;
    try {
        // Without a current row the fields keep their values, TemplatePlace its initial 1, and the
        // dialog still closes.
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
