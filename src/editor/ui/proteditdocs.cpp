// The editor's additional documents panel, its attachments, and the notes
// opened in the full rich-text editor.

#include "base/prompt.h"
#include "database/database.h"
#include "docspanel.h"
#include "proteditform.h"
#include "protocol/pdata.h"
#include "rtfeditdlg.h"
#include "shell/messages.h"
#include "shell/ui/listgrids.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QTextEdit>

namespace vorlix
{

void TProtEditForm::BuildDocsPanel(QWidget* column)
{
    DocsPanel = new TProtDocsPanel(this, *ProtData, m_dataProt);
    // The panel saves through this hook, and the && stops the save when TakeTyped reports that an
    // open edit could not be taken.
    DocsPanel->Docs.Save = [this] { return TakeTyped() && SaveProtocol(); };
    column->layout()->addWidget(DocsPanel);
}

void TProtEditForm::HookNotesEditor()
{
    auto* menu = new QMenu(NotesEditor);
    menu->setObjectName(QStringLiteral("NotesPopupMenu"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // The menu is refilled at each opening. clear() deletes the separator, which the menu
        // owns, but leaves actions that have another owner.
        menu->clear();
        menu->addAction(EditNotesAction);
        menu->addSeparator();
        menu->addAction(NotesFromMeasAction);
    });
    NotesEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NotesEditor, &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint& pos) { menu->popup(NotesEditor->mapToGlobal(pos)); });
    OnEvent(NotesEditor->viewport(), QEvent::MouseButtonDblClick, [this] {
        EditNotesAction->trigger();
        return true;
    });
}

void TProtEditForm::EditNotesActionExecute()
{
    if (!m_opened)
        return;
    EnsureNotesPane();
    const QTextCursor selection = NotesEditor->textCursor();
    const int start = selection.selectionStart();
    // A selection from position 5 to 9 gives start 5 and length 4; a bare cursor gives length 0.
    const int length = selection.selectionEnd() - start;
    TRtfEditDlg& dialog = TRtfEditDlg::Shared(this, &m_dataProt);
    // What was typed in the pane goes into the header first, so the dialog
    // opens on it.
    NotesFromEditor();
    DataSet& prot = *ProtData->prot_client;
    if (prot.Editing() && !prot.Post())
        return;
    if (!ProtData->BeginProtocolEdit())
        return;
    dialog.SetMode(2, LoadStr(20120));
    dialog.SetRtfText(prot.FieldByName(QStringLiteral("notes")).AsString());
    dialog.SetSelection(start, length);
    // exec() runs its own event loop, so the right to edit is asked for again before the text is
    // written.
    if (dialog.exec() != QDialog::Accepted || !ProtData->BeginProtocolEdit())
        return;
    // An edit or insert already under way is kept; in other states Edit() is called, and a refusal
    // leaves the field as it was.
    if (prot.State() != DataSetState::Edit && prot.State() != DataSetState::Insert && !prot.Edit())
        return;
    try {
        prot.FieldByName(QStringLiteral("notes")).SetValue(dialog.GetRtfText());
    } catch (const DataSetError&) {
        return;
    }
    NotesToEditor();
}

void TProtEditForm::AddAttachment(const QString& path)
{
    if (!m_opened)
        return;
    EnsureNotesPane();
    // Only a file that passes the check opens the notes page, but the path goes to the panel
    // either way.
    if (Attachments::CheckFile(path) == Attachments::Check::Ok)
        CategoryPanelExpand(2);
    DocsPanel->AddAttachment(path);
}

} // namespace vorlix
