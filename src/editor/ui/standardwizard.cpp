/*
 * Runs a wizard on the table of an opened editor, hands a title it reports to the selected
 * structure node and returns the focus to the grid.
 */
#include "standardwizard.h"

#include "measgridactions.h"
#include "proteditform.h"
#include "protstructform.h"
#include "protocol/structtree.h"
#include "resultgrid.h"
#include "tabletools/ui/wizarddlgs.h"
#include "tabletools/wizard.h"

namespace vorlix
{

void RunStandardWizard(TProtEditForm& editor, int number)
{
    if (!editor.Opened())
        return;
    TWizard wizard(*editor.ProtData);
    InstallWizardDialogs(wizard, editor.window());
    wizard.RunWizard(number, *editor.GridActions, [&editor](const QString& title) {
        if (!editor.StructForm)
            return;
        // Without a structure form or a selected node the title is dropped.
        if (StructItem* item = editor.StructForm->Tree()->Selected())
            editor.StructForm->ProtStructTreeViewEndEditItem(item, title);
    });
    if (editor.UniDBGrid->isVisible() && editor.UniDBGrid->isEnabled())
        editor.UniDBGrid->setFocus();
}

} // namespace vorlix
