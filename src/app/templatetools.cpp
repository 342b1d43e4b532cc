#include "templatetools.h"

#include "database/database.h"
#include "editor/ui/noteslistform.h"
#include "editor/ui/rtfeditdlg.h"
#include "shell/ui/appform.h"
#include "shell/ui/pagefactory.h"

namespace vorlix
{

void InstallTemplateTools(TAppForm& form)
{
    form.Pages().Register(4, false, [&form](QWidget* owner, int) -> QWidget* {
        auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        if (!database)
            return nullptr;
        return new TNotesListForm(owner, 0, *database, &form.Settings);
    });
}

int EditTableFootInRtfEditor(TAppForm& form, QWidget*, QByteArray& foot)
{
    TRtfEditDlg& editor = TRtfEditDlg::Shared(&form, dynamic_cast<TDataProt*>(form.DataProt()));
    editor.SetMode(0, QStringLiteral("Edytor tekstu"));
    // RTF bytes, one character each, as the editor takes stored texts.
    editor.SetRtfText(QString::fromLatin1(foot));
    const int result = editor.exec();
    if (result == QDialog::Accepted)
        foot = editor.GetRtfText().toLatin1();
    return result;
}

} // namespace vorlix
