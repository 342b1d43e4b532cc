// The actions of the customers and objects page: editing, copying,
// deleting, type change, search, keys, popup menu and import.

#include "base/appservices.h"
#include "base/prompt.h"
#include "base/ui/gridtext.h"
#include "database/database.h"
#include "database/protlistfilter.h"
#include "registers/objectregister.h"
#include "registers/ui/customereditdlg.h"
#include "registers/ui/objecteditdlg.h"
#include "registers/ui/objectlistform.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

namespace vorlix
{

namespace
{

    // Besides being its parent, the owner gets the action in its actions() list. BuildActions
    // walks that list for the shortcut context and FillMainMenu walks it to fill the menu, so an
    // action left out of it would be missing from both.
    QAction* makeAction(QWidget* owner, const char* name, const QString& category, const QString& caption,
        const QString& hint)
    {
        auto* action = new QAction(caption, owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setProperty("category", category);
        action->setToolTip(hint.isEmpty() ? caption : hint);
        owner->addAction(action);
        return action;
    }

} // namespace

// Has to run before the panels are built, because their buttons take these actions as default
// actions. The order of creation is also the order in which FillMainMenu lists the actions of the
// objects category.
void TObjectListForm::BuildActions()
{
    // Categories are keys the menus look actions up by: they stay in Polish in every language.
    const QString& objects = ObjectsCategory;
    const QString customers = QStringLiteral("Kartoteka zleceniodawców"); // untranslated: a menu key
    ObjectInsertAction = makeAction(this, "ObjectInsertAction", objects, tr("Dodaj"), tr("Dodaj obiekt"));
    ObjSearchAct = makeAction(this, "ObjSearchAct", objects, tr("Szukaj"), {});
    ObjSearchAct->setCheckable(true);
    CustomerCopyAction = makeAction(this, "CustomerCopyAction", customers, tr("Kopiuj"), tr("Kopiuj obiekt"));
    ObjSelectAllAction = makeAction(
        this, "ObjSelectAllAction", QStringLiteral("Inne"), tr("Zaznacz wszystko"), tr("Zaznacz wszystko"));
    ObjectCopyAction = makeAction(this, "ObjectCopyAction", objects, tr("Kopiuj"), tr("Kopiuj obiekt"));
    ObjectDeleteAction = makeAction(this, "ObjectDeleteAction", objects, tr("Usuń"), tr("Usuń obiekt"));
    FindProtAction = makeAction(this, "FindProtAction", objects, tr("Znajdź protokoły dla obiektu"), {});
    ObiektChangeAction = makeAction(this, "ObiektChangeAction", objects, tr("Zmień typ obiektu"), {});
    AllGridCopyAction = makeAction(this, "AllGridCopyAction", objects, tr("Kopiuj do schowka"), {});
    CustSearchAct = makeAction(this, "CustSearchAct", customers, tr("Szukaj"), {});
    CustSearchAct->setCheckable(true);
    ObjectsImportAction = makeAction(
        this, "ObjectsImportAction", objects, tr("Import zleceniodawców i obiektów"), tr("Import kartoteki"));
    ObjectsExportAction = makeAction(
        this, "ObjectsExportAction", objects, tr("Eksport zleceniodawców i obiektów"), tr("Eksport kartoteki"));
    // On once a tester export is installed (SetTesterExport).
    ObjectsExportAction->setEnabled(false);
    // Limits a shortcut of these actions to the time when the focus is in the page or one of its
    // children, so it doesn't act from elsewhere in the window.
    for (QAction* action : actions())
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    connect(ObjectInsertAction, &QAction::triggered, this, [this] { ObjectInsert(); });
    connect(CustomerCopyAction, &QAction::triggered, this, [this] { CustomerCopy(); });
    connect(ObjectCopyAction, &QAction::triggered, this, [this] { ObjectCopy(); });
    connect(ObjectsExportAction, &QAction::triggered, this, [this] { ExportToTesters({}, SelectedCustomerIds()); });
    connect(ObjectDeleteAction, &QAction::triggered, this, [this] { ObjectDelete(); });
    connect(ObiektChangeAction, &QAction::triggered, this, [this] { ObjectChangeType(); });
    connect(FindProtAction, &QAction::triggered, this, [this] { FindProtocols(); });
    connect(AllGridCopyAction, &QAction::triggered, this, [this] { AllGridCopy(); });
    connect(ObjSelectAllAction, &QAction::triggered, this, [this] { ObjSelectAll(); });
    connect(ObjectsImportAction, &QAction::triggered, this, [this] { ObjectsImport(); });
    // The search actions are checkable and use toggled, not triggered, so a setChecked(false) from
    // the key handler closes the panel the same way as a click does.
    connect(CustSearchAct, &QAction::toggled, this, [this](bool on) { SearchActToggled(true, on); });
    connect(ObjSearchAct, &QAction::toggled, this, [this](bool on) { SearchActToggled(false, on); });
}

// --- customers ---

void TObjectListForm::CustomerInsert()
{
    // Append leaves the new row in editing, and CustomerEdit then shows the dialog for it. If the
    // append fails, no dialog opens.
    SqlDataSet& customers = *m_database.customers_sql;
    if (!customers.Active() || !customers.Append())
        return;
    CustomerEdit();
}

// Serves both an existing row and one that CustomerInsert has just appended. Every way out of the
// dialog ends the editing: OK stores the row, anything else cancels it.
void TObjectListForm::CustomerEdit()
{
    SqlDataSet& customers = *m_database.customers_sql;
    // An empty dataset has nothing to edit unless a row is already being edited, which is how a
    // first customer gets through.
    if (!customers.Active() || (customers.IsEmpty() && !customers.Editing()))
        return;
    // Edit is called only for a row not yet in editing; an appended one goes straight to the
    // dialog.
    if (!customers.Editing() && !customers.Edit())
        return;
    TCustomerEditDlg dialog(m_database, this);
    dialog.setWindowTitle(LoadStr(23080));
    if (dialog.exec() == QDialog::Accepted)
        StoreChanges(customers);
    else
        customers.Cancel();
}

// The dialog works on the copy made by CopyCurrentCustomer, so a cancel drops the copy and not the
// source row. If no copy could be made, nothing is shown or reopened.
void TObjectListForm::CustomerCopy()
{
    SqlDataSet& customers = *m_database.customers_sql;
    if (!CopyCurrentCustomer(m_database))
        return;
    TCustomerEditDlg dialog(m_database, this);
    dialog.setWindowTitle(LoadStr(23090));
    if (dialog.exec() == QDialog::Accepted)
        StoreChanges(customers);
    else
        customers.Cancel();
    // Runs after a stored copy and after a cancelled one, so the list is read again in both cases.
    m_database.ReopenAndLocate(customers, QStringLiteral("id"));
}

void TObjectListForm::CustomerDelete()
{
    DeleteCurrentCustomer(m_database);
}

// --- objects ---

void TObjectListForm::ObjectInsert()
{
    // An object belongs to a customer, so with an empty customer list nothing is appended.
    SqlDataSet& objects = *m_database.objects_sql;
    if (!objects.Active() || m_database.customers_sql->IsEmpty() || !objects.Append())
        return;
    // The defaults must be in the row before the dialog reads it. They include the type of the tab
    // now open, so the new object belongs to the list the user is looking at.
    SetNewObjectDefaults(objects, ObjectType, QDate::currentDate());
    ObjectEdit();
}

// Follows the same rule as CustomerEdit: a row that is already in editing, such as one from
// ObjectInsert, is taken as it is, and another one is put into editing first.
void TObjectListForm::ObjectEdit()
{
    SqlDataSet& objects = *m_database.objects_sql;
    if (!objects.Active() || (objects.IsEmpty() && !objects.Editing()))
        return;
    if (!objects.Editing() && !objects.Edit())
        return;
    TObjectEditDlg dialog(m_database, this);
    dialog.setWindowTitle(tr("Obiekt - edycja"));
    if (dialog.exec() == QDialog::Accepted)
        StoreChanges(objects);
    else
        objects.Cancel();
}

// Works like CustomerCopy, on the objects: the dialog edits the copy, and the list is reopened
// whether the copy was stored or cancelled.
void TObjectListForm::ObjectCopy()
{
    SqlDataSet& objects = *m_database.objects_sql;
    if (!CopyCurrentObject(m_database))
        return;
    TObjectEditDlg dialog(m_database, this);
    dialog.setWindowTitle(LoadStr(23190));
    if (dialog.exec() == QDialog::Accepted)
        StoreChanges(objects);
    else
        objects.Cancel();
    m_database.ReopenAndLocate(objects, QStringLiteral("id"));
}

void TObjectListForm::ObjectDelete()
{
    // The ids include the current row even if it isn't selected, so the command works with no
    // selection. They are gathered before the question and stay the same whatever happens to the
    // grid meanwhile.
    const QList<int> ids = SelectedObjectIds();
    if (ids.isEmpty())
        return;
    if (Prompt::current().ask(Prompt::Icon::Question, LoadStr(23120), Prompt::Ok | Prompt::Cancel, Prompt::Ok)
        != Prompt::Ok)
        return;
    DeleteObjects(m_database, ids);
}

void TObjectListForm::ObjectChangeType()
{
    const QList<int> ids = SelectedObjectIds();
    if (ids.isEmpty())
        return;
    // The button's position is the new type: the first four answers give 0 to 3. The cancel button
    // gives 4, which the test below turns away together with a negative answer.
    const int choice = Prompt::current().choose(Prompt::Icon::Question,
        LoadStr(23130) + QStringLiteral("\n\n") + LoadStr(23140),
        { LoadStr(23150), LoadStr(23160), LoadStr(23170), LoadStr(23180), tr("Anuluj") }, 0);
    if (choice < 0 || choice > 3)
        return;
    // The ids are already collected, so clearing the selection doesn't change which objects get
    // the new type.
    CurrentObjectGrid()->clearSelection();
    ChangeObjectsType(m_database, ids, choice);
}

// Hands the current object over to the protocols page through the filter settings. The other
// filters are cleared first, since one left from earlier could hide protocols of this object.
void TObjectListForm::FindProtocols()
{
    const DataSet& objects = *m_database.objects_sql;
    if (!objects.Active() || objects.IsEmpty())
        return;
    m_settings.FilterDate.clear();
    m_settings.FilterKind.clear();
    m_settings.FilterStatus.clear();
    m_settings.FilterType.clear();
    m_settings.FilterPrinted.clear();
    m_settings.FilterCustomer = ProtListFilter::CustomerText(
        objects.FieldByName(QStringLiteral("customer_id")).AsInteger(),
        objects.FieldByName(QStringLiteral("id")).AsInteger());
    m_settings.FilterCustomerText
        = tr("Obiekt: ") + objects.FieldByName(QStringLiteral("description")).AsString();
    m_settings.FilterIsActive = true;
    // The page is opened last, when the whole filter is in the settings.
    AppServices::current().OpenPage(Page::Protocols, -1);
}

void TObjectListForm::ObjectsImport()
{
    const QString file = Prompt::current().openFileName(tr("Import zleceniodawców i obiektów"),
        m_settings.ImportFilesDir, tr("Plik Excela CSV") + QStringLiteral(" (*.csv);;") + tr("Plik Excela xls")
            + QStringLiteral(" (*.xls)"));
    if (file.isEmpty())
        return;
    // Both lists are read again afterwards, because the import can touch either of them.
    m_database.ImportCustomersAndObjects(file);
    Refresh(true);
    Refresh(false);
}

void TObjectListForm::AllGridCopy()
{
    QApplication::clipboard()->setText(GridRowsText(*CurrentObjectGrid(), false));
}

void TObjectListForm::ObjSelectAll()
{
    CurrentObjectGrid()->selectAll();
}

// Reopens one register and looks up the current row again by its id, since its row number may have
// changed. A closed register stays closed.
void TObjectListForm::Refresh(bool customers)
{
    SqlDataSet& data = customers ? *m_database.customers_sql : *m_database.objects_sql;
    if (data.Active())
        m_database.ReopenAndLocate(data, QStringLiteral("id"));
}

// --- search ---

void TObjectListForm::SearchEditChange(QLineEdit* edit)
{
    // One handler serves both search fields; the sender decides which dataset and which list of
    // fields are searched.
    const bool customers = edit == CustSearchEdit;
    const QString text = edit->text();
    QPalette palette = edit->palette();
    // The yellow background tells the user that the list is filtered. An empty text brings back
    // the application's normal colour, and the filter is set with that empty text.
    palette.setColor(QPalette::Base, text.isEmpty() ? QApplication::palette().color(QPalette::Base) : Qt::yellow);
    edit->setPalette(palette);
    DataSet& data = customers ? static_cast<DataSet&>(*m_database.customers_sql) : *m_database.objects_sql;
    if (data.Active())
        SetSearchFilter(data, customers ? CustomerSearchFields() : ObjectSearchFields(), text);
}

// Switching on only shows the panel and puts the cursor in the field. Switching off also ends the
// search and returns to the row the user had reached.
void TObjectListForm::SearchActToggled(bool customers, bool on)
{
    QWidget* panel = customers ? CustSearchPanel : ObjSearchPanel;
    QLineEdit* edit = customers ? CustSearchEdit : ObjSearchEdit;
    if (on) {
        panel->show();
        edit->setFocus();
        return;
    }
    DataSet& data = customers ? static_cast<DataSet&>(*m_database.customers_sql) : *m_database.objects_sql;
    // The id must be read before the field is cleared: clearing a text fires textChanged,
    // SearchEditChange resets the filter, and the cursor may move. If the search led to id 42, the
    // full list comes back with 42 as its current row. With no rows found, or an id of 0, nothing
    // is looked up.
    const QVariant id = data.Active() && !data.IsEmpty() ? data.FieldByName(QStringLiteral("id")).Value() : QVariant();
    edit->clear();
    panel->hide();
    if (id.isValid() && id.toString() != QLatin1String("0"))
        data.Locate(QStringLiteral("id"), id);
}

// --- keys, double clicks and popup ---

bool TObjectListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are examined. Returning true ends the event here; returning false passes it
    // on to the watched widget.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == CustSearchEdit || watched == ObjSearchEdit) {
        const bool customers = watched == CustSearchEdit;
        // The modifiers are compared exactly, so Ctrl+Shift+F doesn't count as Ctrl+F.
        const bool ctrlF = key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier;
        // Unchecking the action closes the panel through SearchActToggled. Escape also gives the
        // focus back to the grid, if that is visible and enabled; Ctrl+F doesn't.
        if (ctrlF || key->key() == Qt::Key_Escape) {
            (customers ? CustSearchAct : ObjSearchAct)->setChecked(false);
            QTableView* grid = customers ? MasterCustGrid : CurrentObjectGrid();
            if (key->key() == Qt::Key_Escape && grid->isEnabled() && grid->isVisible())
                grid->setFocus();
            return true;
        }
        return false;
    }
    if (auto* grid = qobject_cast<QTableView*>(watched))
        return GridKey(grid, key->key(), key->modifiers());
    return QWidget::eventFilter(watched, event);
}

// Checks the page's own keys first and leaves the rest to the shared grid search. Ctrl+Enter
// confirms the host from the customers grid, while F5 and F8 copy and delete in the object grids,
// provided no modifier is held.
bool TObjectListForm::GridKey(QTableView* grid, int key, Qt::KeyboardModifiers modifiers)
{
    const bool customers = grid == MasterCustGrid;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (customers && enter && modifiers == Qt::ControlModifier) {
        ConfirmHost();
        return true;
    }
    if (!customers && modifiers == Qt::NoModifier && (key == Qt::Key_F5 || key == Qt::Key_F8)) {
        (key == Qt::Key_F5 ? ObjectCopyAction : ObjectDeleteAction)->trigger();
        return true;
    }
    // The key is passed in a variable, and a 0 found in it after the call counts as handled. Enter
    // is reported as handled in any case, so it goes no further than the grid.
    int code = key;
    AppServices::current().GridSearchKeyDown(grid, code, modifiers, customers ? CustSearchAct : ObjSearchAct,
        customers ? static_cast<QWidget*>(CustSearchEdit) : ObjSearchEdit);
    return code == 0 || enter;
}

void TObjectListForm::ConfirmHost()
{
    // The picker hosting the page takes an Enter as its OK.
    QWidget* host = window();
    // The key is posted, not sent, so the handler running now returns before the host reacts to
    // it. When the page is itself the window, there is no host and nothing is posted. Qt's event
    // queue owns the event and deletes it.
    if (host && host != this)
        QCoreApplication::postEvent(host, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void TObjectListForm::GridDoubleClicked(bool customers)
{
    // In a picker a double click in either grid means the choice is made, so it confirms the host
    // instead of opening an editor.
    if (PickerMode != 0) {
        ConfirmHost();
        return;
    }
    customers ? CustomerEdit() : ObjectEdit();
}

void TObjectListForm::PopupMenu(QTableView* grid, const QPoint& at)
{
    QMenu menu(this);
    if (grid == MasterCustGrid) {
        menu.addAction(CustomerCopyAction);
        menu.addAction(ObjectsExportAction);
    } else {
        menu.addAction(ObjectCopyAction);
        // This entry mirrors ExportBtn and clicks it, so both follow the same rules: it is hidden
        // on the tabs where ShowTab hides the button, and disabled until an exporter is installed.
        QAction* exportItem = menu.addAction(ExportBtn->text());
        exportItem->setVisible(ExportBtn->isVisible());
        exportItem->setEnabled(ExportBtn->isEnabled());
        connect(exportItem, &QAction::triggered, ExportBtn, &QToolButton::click);
        menu.addAction(ObjectInsertAction);
        menu.addAction(ObiektChangeAction);
        menu.addAction(FindProtAction);
        menu.addSeparator();
        menu.addAction(ObjectDeleteAction);
        QMenu* list = menu.addMenu(tr("Operacje na liście"));
        list->addAction(AllGridCopyAction);
    }
    // The point arrives in the coordinates of the grid's viewport, not of the grid with its
    // headers. The call returns only when the menu closes, so a menu on the stack lives long
    // enough.
    menu.exec(grid->viewport()->mapToGlobal(at));
}

} // namespace vorlix
