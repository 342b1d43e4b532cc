// The editor's protocol menu and tool bar entries, the print entries, the
// list actions of the header pane, the page caption and the keys of the
// editor's lists and edits.

#include "additionalconditionsdlg.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "editorservices.h"
#include "proteditform.h"
#include "protocol/pdata.h"
#include "protocol/structclipboard.h"
#include "protocol/waitcursor.h"
#include "protstructform.h"
#include "registers/ui/objectselectform.h"
#include "resultgrid.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/appform.h"
#include "shell/ui/listgrids.h"
#include "shell/ui/pageparts.h"
#include "shell/ui/usersdlg.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <exception>

namespace vorlix
{

// Built on the first call and shared by the editors from then on. The reference is mutable: a
// service installed through it is seen by the next action that looks it up, but the buttons follow
// only after UpdateActions.
EditorServices& EditorServices::current()
{
    static EditorServices services;
    return services;
}

namespace
{

    const char* const ProtocolCategory = "Protokół"; // untranslated: a menu key

    // No text: a menu draws a separator with a text as a titled section.
    QAction* Separator(QWidget* owner, const char* name)
    {
        auto* action = new QAction(owner);
        action->setObjectName(QString::fromLatin1(name));
        action->setSeparator(true);
        return action;
    }

    // Ctrl, Shift and Alt count as modifiers here, the keypad flag does not. Enter on the numeric
    // keypad therefore still passes as a key pressed alone.
    bool Alone(const QKeyEvent* key)
    {
        return (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))
            == Qt::NoModifier;
    }

    // Lets a key act under the same conditions as the button: a disabled action is not triggered,
    // so what UpdateActions switches off is off for the keyboard too. A null action is ignored.
    void Run(QAction* action)
    {
        if (action && action->isEnabled())
            action->trigger();
    }

    // Errors of a service are shown in the program's words, never lost.
    template <class F> void Guarded(F&& f)
    {
        // After a failure the call returns normally, so a caller learns of it only from its own
        // variables. MeasConditionsActExecute, for example, goes on with an empty text.
        try {
            f();
        } catch (const std::exception& e) {
            Prompt::current().error(QString::fromUtf8(e.what()));
        }
    }

    // Null when the grid has no model yet or one of another type; callers test for it.
    ListGridModel* ListModel(QTableView* grid)
    {
        return qobject_cast<ListGridModel*>(grid->model());
    }

    // The grid shows a ListGridModel laid over the dataset's model. Field names are resolved to
    // column numbers in the lower one, and null comes back when either layer is absent.
    DataSetModel* RowsModel(QTableView* grid)
    {
        auto* list = ListModel(grid);
        return list ? qobject_cast<DataSetModel*>(list->sourceModel()) : nullptr;
    }

} // namespace

namespace
{

    // A list's tool bar: its add action first, the moves last.
    void DressListToolBar(
        QWidget* form, const char* name, QAction* first, std::initializer_list<QAction*> last)
    {
        // Found by object name; a form without this bar is left as it is.
        auto* bar = form->findChild<QToolBar*>(QString::fromLatin1(name));
        if (!bar)
            return;
        // The action goes before the current first entry. On an empty bar value(0) is null, and
        // insertAction then appends.
        if (first)
            bar->insertAction(bar->actions().value(0), first);
        // The bar's style must be set before the single buttons get theirs, because a change on
        // the bar is passed on to its buttons and would bring the text back to the moves.
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addSeparator();
        // The moves show their icons only, their hints name them.
        for (QAction* a : last) {
            bar->addAction(a);
            // The button exists only once the action has been added to the bar, so the lookup has
            // to follow addAction.
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }

    // Check-box columns: a certificate or qualification prints unless the value is 1.
    void CheckColumn(QTableView* grid, const QString& field, int checked, int unchecked)
    {
        // Works only once the grid has its models. A missing model or a field absent from the
        // dataset leaves the column as plain values.
        ListGridModel* view = ListModel(grid);
        DataSetModel* rows = RowsModel(grid);
        if (!view || !rows || rows->columnOf(field) < 0)
            return;
        // The two numbers are the stored values for ticked and unticked. With 0 and 1, as for
        // p_leg_print, a stored 0 shows a tick; with 1 and 0, as for noprint, a stored 1 does.
        view->setCheckColumn(rows->columnOf(field), checked, unchecked);
    }

    // Insert adds a row to a list, F8 removes the current one.
    void ListKeys(QTableView* grid, QAction* add, QAction* remove)
    {
        // The action pointers are copied into the handler, so the actions must exist when this is
        // called. True tells that the key was used; other keys, and these two with Ctrl, Shift or
        // Alt, are left to the grid.
        OnKeyPress(grid, [add, remove](QKeyEvent* key) {
            if (!Alone(key))
                return false;
            if (key->key() == Qt::Key_Insert) {
                Run(add);
                return true;
            }
            if (key->key() == Qt::Key_F8) {
                Run(remove);
                return true;
            }
            return false;
        });
    }

} // namespace

// Creates the remaining actions, connects them and dresses the meters' part of the form. Actions
// used here without being created, such as ProtEditCloseAction and ProtMettersAddAllAction, and
// MetersGrid must exist before. InstallKeys and SetUpNotesWidgets hand on the pointers set here,
// so they have to run afterwards.
void TProtEditForm::BuildActions()
{
    // The category holds a letter outside ASCII and is read as UTF-8. The object names in this
    // code are plain ASCII, for which fromLatin1 is enough.
    auto inCategory = [](QAction* a) { a->setProperty("category", QString::fromUtf8(ProtocolCategory)); };
    SelectObjectAction
        = NewAction("SelectObjectAction", tr("Wybierz zleceniodawcę i obiekt z kartoteki"), {});
    ProtPrintPrevAction = NewAction("ProtPrintPrevAction", tr("Podgląd (stary)"), tr("Podgląd wydruku"));
    ProtPrintPrevNewAction = NewAction("ProtPrintPrevNewAction", tr("Podgląd"), tr("Podgląd wydruku"));
    ProtPrintAction = NewAction("ProtPrintAction", tr("Drukuj"), tr("Drukuj protokół"));
    ProtCalcMeasAct = NewAction("ProtCalcMeasAct", tr("Zestawienie"), tr("Oblicza zestawienie pomiarów"));
    ProtCalcMeasAct->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    ProtCalcMeasAct->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ExportMetrelAction = NewAction("ExportMetrelAction", tr("Zapisz strukturę do miernika"), {});
    MeasConditionsAct = NewAction("MeasConditionsAct", tr("Warunki po&miarów"), tr("Warunki pomiarów"));
    // The separators must be children of the form before the loop below, since ProtocolActions
    // finds its entries by name among the form's direct children.
    addAction(Separator(this, "Separator1Action"));
    addAction(Separator(this, "Separator2Action"));
    for (QAction* a : ProtocolActions())
        inCategory(a);

    connect(SelectObjectAction, &QAction::triggered, this, &TProtEditForm::SelectObjectActionExecute);
    connect(ProtPrintPrevAction, &QAction::triggered, this, &TProtEditForm::ProtPrintPrevActionExecute);
    connect(ProtPrintPrevNewAction, &QAction::triggered, this, &TProtEditForm::ProtPrintPrevNewActionExecute);
    connect(ProtPrintAction, &QAction::triggered, this, &TProtEditForm::ProtPrintActionExecute);
    connect(ProtCalcMeasAct, &QAction::triggered, this, &TProtEditForm::ProtCalcMeasActExecute);
    connect(MeasConditionsAct, &QAction::triggered, this, &TProtEditForm::MeasConditionsActExecute);
    connect(ExportMetrelAction, &QAction::triggered, this, [this] {
        // The service is looked up at each click, so it may be installed after the form was built.
        // It is tested before TakeTyped, so that typed text is not taken when there is nothing to
        // run.
        if (auto& upload = EditorServices::current().ExportStructure; upload && TakeTyped())
            Guarded([&] { upload(*this); });
    });

    // The frame's tool bar: Zamknij, Zapisz, | Podgląd, Drukuj, | Zestawienie.
    ProtPrintPrevNewAction->setIconText(tr("&Podgląd"));
    // Tool buttons show the icon text and menus show the text, so an action can have a shorter
    // label with its own access key on the bar.
    ProtPrintAction->setIconText(tr("&Drukuj"));
    ProtCalcMeasAct->setIconText(tr("Z&estawienie"));
    ProtEditCloseAction->setIconText(tr("&Zamknij"));
    ProtEditSaveAction->setIconText(tr("Z&apisz"));
    ActionToolBar1->addSeparator();
    ActionToolBar1->addAction(ProtPrintPrevNewAction);
    ActionToolBar1->addAction(ProtPrintAction);
    ActionToolBar1->addSeparator();
    ActionToolBar1->addAction(ProtCalcMeasAct);

    if (auto* addCond = findChild<QToolButton*>(QStringLiteral("AddCondButton"))) {
        addCond->setDefaultAction(MeasConditionsAct);
        addCond->setText(QStringLiteral("..."));
        addCond->setToolTip(tr("Dodatkowe warunki pomiarów"));
    }
    // Both buttons lead to the same choice, as customer and object are picked together.
    for (const char* name : { "CustomerPickBtn", "ObjectPickBtn" })
        if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
            connect(button, &QPushButton::clicked, SelectObjectAction, &QAction::trigger);

    // Meters.
    ProtMettersAddAction = NewAction(
        "ProtMettersAddAction", tr("Dodaj miernik"), tr("Dodaj miernik do protokołu (Ctrl + Insert)"));
    ProtMettersAddAction->setIconText(tr("&Dodaj miernik"));
    ProtMettersAddAllAction->setIconText(tr("D&odaj wybrane"));
    ProtMetersRemoveAction->setIconText(tr("&Usuń"));
    ProtMettersRowUpAction = NewAction("ProtMettersRowUpAction", QString(), tr("Przenieś w górę"));
    ProtMettersRowDownAction = NewAction("ProtMettersRowDownAction", QString(), tr("Przenieś w dół"));
    // Performers.
    ProtUsersAddUserAction = NewAction(
        "ProtUsersAddUserAction", tr("Dodaj wykonawcę"), tr("Dodaj wykonawcę do protokołu (Ctrl+Insert)"));
    ProtUsersAddUserAction->setIconText(tr("&Dodaj"));
    ProtUsersAddAllUserAction->setIconText(tr("D&odaj wybranych"));
    ProtUsersRemoveUserAction->setIconText(tr("&Usuń"));
    ProtUsersMoveUpAction = NewAction("ProtUsersMoveUpAction", tr("Przenieś w górę"), tr("Przenieś w górę"));
    ProtUsersMoveDownAction
        = NewAction("ProtUsersMoveDownAction", tr("Przenieś w dół"), tr("Przenieś w dół"));
    // Next-test dates.
    ProtNextDateAddAction->setIconText(tr("&Dodaj"));
    ProtNextDateRemoveAction->setIconText(tr("&Usuń"));
    // Looked up by object name; without such an action nothing is changed.
    if (auto* change = findChild<QAction*>(QStringLiteral("ProtNextDateChagneAction")))
        change->setIconText(tr("&Termin"));
    ProtNextDateMoveUpAction
        = NewAction("ProtNextDateMoveUpAction", tr("Przenieś w górę"), tr("Przenieś w górę"));
    ProtNextDateMoveDownAction
        = NewAction("ProtNextDateMoveDownAction", tr("Przenieś w dół"), tr("Przenieś w dół"));
    // The icon text is taken from the tooltip because the two meter moves are created without a
    // text, while each of the six moves has a tooltip.
    const auto icon = [this](QAction* a, QStyle::StandardPixmap pixmap) {
        a->setIcon(PageIcon(this, pixmap));
        a->setIconText(a->toolTip());
    };
    for (QAction* up : { ProtMettersRowUpAction, ProtUsersMoveUpAction, ProtNextDateMoveUpAction })
        icon(up, QStyle::SP_ArrowUp);
    for (QAction* down : { ProtMettersRowDownAction, ProtUsersMoveDownAction, ProtNextDateMoveDownAction })
        icon(down, QStyle::SP_ArrowDown);

    // Only the meters' bar is dressed here; the bars of the performers and the next-test dates
    // follow in SetUpNotesWidgets.
    DressListToolBar(this, "MettersActionToolBar", ProtMettersAddAction,
        { ProtMettersRowUpAction, ProtMettersRowDownAction });

    connect(ProtMettersAddAction, &QAction::triggered, this, &TProtEditForm::ProtMettersAddActionExecute);
    connect(ProtUsersAddUserAction, &QAction::triggered, this, &TProtEditForm::ProtUsersAddUserActionExecute);
    // In the six move handlers 1 means up and 0 means down. Dataset and grid are read when the
    // action is triggered, not when it is connected, so a grid created after this method is still
    // found.
    connect(ProtMettersRowUpAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_meters_client, 1, QStringLiteral("p_meters_id"), MetersGrid); });
    connect(ProtMettersRowDownAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_meters_client, 0, QStringLiteral("p_meters_id"), MetersGrid); });
    connect(ProtUsersMoveUpAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_users_client, 1, QStringLiteral("p_users_id"), UsersGrid); });
    connect(ProtUsersMoveDownAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_users_client, 0, QStringLiteral("p_users_id"), UsersGrid); });
    // The dates are keyed by a field named id, unlike the meters and performers with their own key
    // names.
    connect(ProtNextDateMoveUpAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_nextdates_client, 1, QStringLiteral("id"), NextDateXDBGrid); });
    connect(ProtNextDateMoveDownAction, &QAction::triggered, this,
        [this] { MoveListRow(*ProtData->p_nextdates_client, 0, QStringLiteral("id"), NextDateXDBGrid); });

    CheckColumn(MetersGrid, QStringLiteral("p_leg_print"), 0, 1);
    // The header hint and the read-only columns need a model; a grid without one is passed over.
    if (MetersGrid->model()) {
        MetersGrid->model()->setHeaderData(0, Qt::Horizontal, tr("Wybierz miernik"), Qt::ToolTipRole);
        // A field the dataset does not have is skipped, so RowsModel and columnOf are checked for
        // each name.
        for (const char* field : { "p_type", "p_description", "p_serial" })
            if (DataSetModel* rows = RowsModel(MetersGrid);
                rows && rows->columnOf(QString::fromLatin1(field)) >= 0)
                ListModel(MetersGrid)->setReadOnlyColumn(rows->columnOf(QString::fromLatin1(field)));
    }
    // Keeps the paste action in step with the clipboard, including copies made in other programs.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TProtEditForm::UpdateActions);
    // A hidden editor also receives row changes but must not retitle the page that is showing. It
    // gets its caption when it is shown again.
    connect(ProtData->prot_client, &DataSet::rowsChanged, this, [this] {
        if (isVisible())
            UpdateCaption();
    });
    // Gives the new actions their first state; before a protocol is opened, those that depend on
    // one are disabled.
    UpdateActions();
}

// The order of the names is the order in the menu. Names without a matching direct child are left
// out, so the list can be shorter than the table. BuildActions uses the same list to set the
// category, which ties the two together.
QList<QAction*> TProtEditForm::ProtocolActions() const
{
    QList<QAction*> list;
    for (const char* name : { "ProtEditSaveAction", "ProtEditCloseAction", "SelectObjectAction",
             "ProtPrintPrevAction", "ProtPrintPrevNewAction", "ProtPrintAction", "ProtCalcMeasAct",
             "Separator1Action", "ProtViewHeaderAction", "ProtViewMeasAction", "ProtViewNotesAction",
             "Separator2Action", "ExportMetrelAction" })
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            list << a;
    return list;
}

// Takes over the main window's page menu for this editor. It does nothing when there is no main
// window or it has no such menu.
void TProtEditForm::InstallProtocolMenu()
{
    if (!AppForm || !AppForm->PageMenu)
        return;
    QMenu* menu = AppForm->PageMenu;
    // Clearing deletes only actions the menu itself owns. The entries of an editor belong to its
    // form and survive, so they can be added again at the next showing.
    menu->clear();
    menu->setTitle(LoadStr(21070));
    for (QAction* a : ProtocolActions())
        menu->addAction(a);
    // Needed because the handler below may have hidden the entry when an earlier editor was
    // closed.
    menu->menuAction()->setVisible(true);
    // The entry goes with the editor's actions, unless the next page has filled it again.
    connect(this, &QObject::destroyed, menu, [menu] {
        // When destroyed is emitted the editor's actions may still be in the menu. The check waits
        // for the event loop, when they have gone and a following page has had its chance to fill
        // the menu. The handler captures the menu alone, as the editor no longer exists by then.
        QTimer::singleShot(0, menu, [menu] {
            if (menu->actions().isEmpty())
                menu->menuAction()->setVisible(false);
        });
    });
    if (AppForm->ImportMenu)
        AppForm->ImportMenu->menuAction()->setVisible(false);
}

// Without an open protocol the caption is the base text alone. Number and address are appended
// independently: number 15 and address X give the base text followed by " 15 > X", and with no
// number it is followed by " > X".
QString TProtEditForm::CaptionText() const
{
    QString caption = LoadStr(21240);
    DataSet& prot = *ProtData->prot_client;
    if (!prot.Active() || prot.IsEmpty())
        return caption;
    const QString number = prot.FieldByName(QStringLiteral("number_calc")).AsString();
    const QString address = prot.FieldByName(QStringLiteral("object_address")).AsString();
    if (!number.isEmpty())
        caption += QLatin1Char(' ') + number;
    if (!address.isEmpty())
        caption += QStringLiteral(" > ") + address;
    return caption;
}

// Retitles the main window only for an opened protocol and only while this editor is the current
// page, so a late timer or row change cannot overwrite another page's caption.
void TProtEditForm::UpdateCaption()
{
    if (AppForm && m_opened && AppForm->CurrentPage() == this)
        AppForm->SetPageCaption(CaptionText());
}

// The page menu is shared with other pages, so it is filled again at each showing. The actions are
// refreshed too, since services, settings or the clipboard may have changed while the editor was
// hidden.
void TProtEditForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    InstallProtocolMenu();
    UpdateActions();
    // After the host has titled the page from the list's record: the editor's own protocol.
    QTimer::singleShot(0, this, &TProtEditForm::UpdateCaption);
}

// Works out the state of the actions afresh from the opened flag, the installed services, the
// settings and the clipboard. It can be called at any time after BuildActions, and has to be
// called after one of these changes for the buttons to follow.
void TProtEditForm::UpdateActions()
{
    const EditorServices& services = EditorServices::current();
    const bool open = m_opened;
    // An entry that depends on a service needs both an opened protocol and that service; an unset
    // one converts to false.
    ProtPrintPrevAction->setEnabled(open && bool(services.PreviewProtocolOld));
    ProtPrintPrevNewAction->setEnabled(open && bool(services.PreviewProtocol));
    ProtPrintAction->setEnabled(open && bool(services.PrintProtocols));
    ProtCalcMeasAct->setEnabled(open && bool(services.MeasSummary));
    ExportMetrelAction->setEnabled(open && bool(services.ExportStructure));
    ProtMettersAddAction->setEnabled(open && bool(services.ChooseMeter));
    // Needs no service: without the standard conditions the dialog opens with an empty text for
    // them.
    MeasConditionsAct->setEnabled(open);
    // These need just an opened protocol. Object and performer have a built-in dialog to fall back
    // on when no chooser is installed.
    for (QAction* a : { SelectObjectAction, ProtEditSaveAction, ProtUsersAddUserAction,
             ProtMettersAddAllAction, ProtUsersAddAllUserAction })
        a->setEnabled(open);
    // Wizard and table tool actions are recognised by a property instead of by name, so a new one
    // needs the property and a place among the form's direct children, but no change here.
    for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const QVariant wizard = a->property("wizard");
        if (wizard.isValid())
            a->setEnabled(open && bool(services.RunWizard));
        const QVariant tool = a->property("tableTool");
        if (tool.isValid())
            a->setEnabled(open && services.HasTableTool && services.HasTableTool(a->objectName()));
    }
    // Under automatic sorting the order of the structure is not set by hand, so moving and sorting
    // are switched off while the setting's own action shows a tick.
    const bool autoSort = Settings.StructAutoSort;
    // setChecked does not emit triggered, so showing the setting here does not run a handler
    // connected to that signal.
    if (auto* a = findChild<QAction*>(QStringLiteral("StructAutoSortNodeAction"), Qt::FindDirectChildrenOnly))
        a->setChecked(autoSort);
    for (const char* name : { "StructMoveUpAction", "StructMoveDownAction", "StructSortNodeAction" })
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            a->setEnabled(!autoSort);
    if (auto* paste
        = findChild<QAction*>(QStringLiteral("StructDataPasteAction"), Qt::FindDirectChildrenOnly)) {
        // The clipboard may return no data at all, hence the null test. Only the structure's own
        // format enables pasting; plain text does not.
        const QMimeData* data = QApplication::clipboard()->mimeData();
        paste->setEnabled(open && data && data->hasFormat(StructClipboardMime()));
    }
}

// Lets the user pick customer and object and sets both in the protocol. A cancelled choice returns
// before anything is written and leaves the focus where it was.
void TProtEditForm::SelectObjectActionExecute()
{
    if (!m_opened)
        return;
    DataSet& prot = *ProtData->prot_client;
    const Field& customer = prot.FieldByName(QStringLiteral("customer_id"));
    const Field& object = prot.FieldByName(QStringLiteral("object_id"));
    // An empty field is passed on as -1, so the picker can start without a current customer or
    // object.
    const int customerId = customer.IsNull() ? -1 : customer.AsInteger();
    const int objectId = object.IsNull() ? -1 : object.AsInteger();
    PickedObject picked;
    // An installed ChooseObject replaces the dialog completely and reports through the same
    // PickedObject.
    if (ChooseObject) {
        picked = ChooseObject(customerId, objectId);
    } else {
        TObjectSelectForm picker(m_dataProt, Settings, this);
        picker.SetCurrentObject(customerId, objectId);
        // The choice is copied out here because the dialog ends with this block.
        if (picker.exec() == QDialog::Accepted)
            picked = { true, picker.CustomerId, picker.ObjectId, picker.ObjectText };
    }
    if (!picked.ok)
        return;
    // Both ids go in with one call, so the protocol does not hold a new customer beside the object
    // of the previous one.
    ProtData->SetCustomerAndObject(picked.customerId, picked.objectId, false);
    MetersGrid->setFocus();
}

void TProtEditForm::ProtMettersAddActionExecute()
{
    auto& choose = EditorServices::current().ChooseMeter;
    // TakeTyped stands last because it acts on the open cell or edit; it is reached only when the
    // meter can really be chosen. A refused value ends the action here.
    if (!m_opened || !choose || !TakeTyped())
        return;
    SaveProtocol();
    // The chooser appears only if the protocol can be edited, so the user does not pick a meter
    // that could not be added.
    if (ProtData->BeginProtocolEdit()) {
        const int meterId = choose(window());
        // Zero or a negative id means that no meter was chosen.
        if (meterId > 0)
            ProtData->AddMeter(meterId);
    }
    MetersGrid->setFocus();
}

// Follows the same steps as adding a meter: take the typed value, save, start the edit, then
// choose. The chooser here is optional, with the users dialog in its place.
void TProtEditForm::ProtUsersAddUserActionExecute()
{
    if (!m_opened || !TakeTyped())
        return;
    SaveProtocol();
    if (ProtData->BeginProtocolEdit()) {
        // Stays at -1 when the dialog is cancelled, which the test before AddUser filters out.
        int userId = -1;
        if (ChooseUser) {
            userId = ChooseUser();
        } else {
            // Made per use: the database module it reads may change between uses.
            TDataProt* module = &m_dataProt;
            // The dialog gets its rights check as a callback on the same database module its user
            // list is read from.
            TUsersDlg dialog(
                Settings, module->users_sql, [module](int aclId) { return module->CheckAccess(aclId); },
                window());
            dialog.SetPage(TUsersDlg::SelectPage);
            if (dialog.exec() == QDialog::Accepted)
                userId = dialog.ChosenUserId;
        }
        if (userId > 0)
            ProtData->AddUser(userId);
    }
    // The performers' grid may be null here; the performer is added all the same.
    if (UsersGrid)
        UsersGrid->setFocus();
}

// Moves the current row one way, 1 for up and 0 for down, and lets the grid follow it. Shared by
// meters, performers and next-test dates, which differ in the name of their key field.
void TProtEditForm::MoveListRow(DataSet& list, int direction, const QString& key, QTableView* grid)
{
    // The rows move under the grid: a cell still open there is taken first.
    if (!m_opened || !list.Active() || list.IsEmpty() || !TakeTyped())
        return;
    // A row still being edited is stored first, so the move starts from posted values.
    if (list.Editing())
        list.Post();
    // The order of a list is kept in its sort field, which is what the move changes; the key field
    // identifies the rows.
    m_dataProt.MoveRecord(list, direction, { QStringLiteral("sort") }, key);
    // The move can leave the row in edit state; posting it finishes the change.
    if (list.State() == DataSetState::Edit)
        list.Post();
    if (!grid)
        return;
    // Record numbers start at 1 and model rows at 0, so record 3 is row 2. The column is kept;
    // with no current cell it is -1 and qMax turns it into 0.
    if (grid->model() && list.RecNo() > 0)
        grid->setCurrentIndex(grid->model()->index(list.RecNo() - 1, qMax(0, grid->currentIndex().column())));
    grid->setFocus();
}

// --- print entries: always on this editor's own protocol ---

void TProtEditForm::ProtPrintPrevActionExecute()
{
    auto& preview = EditorServices::current().PreviewProtocolOld;
    // A refused save still previews the stored protocol; a refused typed value waits.
    if (!m_opened || !preview || !TakeTyped())
        return;
    // The service is handed the protocol's id, so what was typed is saved before it is called.
    ProtEditSaveActionExecute();
    WaitCursor wait;
    Guarded([&] { preview(this, ProtId); });
}

void TProtEditForm::ProtPrintPrevNewActionExecute()
{
    auto& preview = EditorServices::current().PreviewProtocol;
    // A refused save still previews the stored protocol; a refused typed value waits.
    if (!m_opened || !preview || !TakeTyped())
        return;
    ProtEditSaveActionExecute();
    // The wait cursor lasts until this method returns, which covers the whole building of the
    // preview.
    WaitCursor wait;
    Guarded([&] { preview(this, ProtId); });
}

void TProtEditForm::ProtPrintActionExecute()
{
    auto& print = EditorServices::current().PrintProtocols;
    if (!m_opened || !print || !TakeTyped())
        return;
    // Saved first for the same reason as before a preview. The service takes a list of protocols,
    // and the editor passes its own id as the single entry.
    SaveProtocol();
    Guarded([&] { print(this, { ProtId }); });
}

void TProtEditForm::ProtCalcMeasActExecute()
{
    auto& summary = EditorServices::current().MeasSummary;
    if (!m_opened || !summary)
        return;
    // The summary service also takes a list; from here it covers this one protocol.
    Guarded([&] { summary(this, { ProtId }); });
}

void TProtEditForm::MeasConditionsActExecute()
{
    if (!m_opened)
        return;
    // Stays empty when there is no service or when it fails. The dialog opens in both cases, so
    // the protocol's own additional conditions remain reachable.
    QString standard;
    {
        // The inner block ends the wait cursor before the dialog opens; otherwise it would stay on
        // while the user works in it.
        WaitCursor wait;
        if (auto& conditions = EditorServices::current().ConditionsText)
            Guarded([&] { standard = conditions(ProtId); });
    }
    // Made and freed per use: the standard conditions are built afresh each time.
    TAdditionalConditionsDlg dialog(window(), *ProtData);
    dialog.SetStandardConditions(standard);
    dialog.exec();
}

// --- keys ---

void TProtEditForm::InstallKeys()
{
    // The key handler copies these action pointers, so BuildActions must have run.
    ListKeys(MetersGrid, ProtMettersAddAction, ProtMetersRemoveAction);
    for (QLineEdit* edit : { CustomerFirmEdit, ObjectDescriptionEdit }) {
        OnKeyPress(edit, [this, edit](QKeyEvent* key) {
            // Return is the key of the main block, Enter the one on the numeric keypad.
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // F2 opens the choice whatever modifiers are held, while Enter needs Ctrl and nothing
            // else. This test comes before the plain Enter below, which just goes on to the next
            // field.
            if (key->key() == Qt::Key_F2 || (enter && key->modifiers() == Qt::ControlModifier)) {
                Run(SelectObjectAction);
                return true;
            }
            if (enter && Alone(key)) {
                FocusNext(edit);
                return true;
            }
            return false;
        });
    }
    // Ctrl+Tab and Ctrl+Shift+Tab are swallowed.
    for (const char* keys : { "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+Backtab" }) {
        // Nothing is connected to the shortcut: matching the keys is enough to use them up before
        // a child widget sees them. Backtab is listed because Qt can report Shift+Tab under that
        // name.
        auto* swallow = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
        swallow->setContext(Qt::WidgetWithChildrenShortcut);
    }
}

// Finishes the lists and edits of the notes part: tool bars, tick columns, pick lists, menus and
// keys. It needs the actions from BuildActions, and the grids must have their models, as otherwise
// the columns stay undressed without any message.
void TProtEditForm::SetUpNotesWidgets()
{
    DressListToolBar(this, "UsersActionToolBar", ProtUsersAddUserAction,
        { ProtUsersMoveUpAction, ProtUsersMoveDownAction });
    // No first action is passed, so this bar gets just the separator and the two moves.
    DressListToolBar(
        this, "NextDateActionToolBar", nullptr, { ProtNextDateMoveUpAction, ProtNextDateMoveDownAction });
    CheckColumn(UsersGrid, QStringLiteral("p_leg_print"), 0, 1);
    // The reverse of p_leg_print: here the tick stands for the stored 1, so a ticked noprint means
    // that the date is not printed.
    CheckColumn(NextDateXDBGrid, QStringLiteral("noprint"), 1, 0);
    CheckColumn(NextDateXDBGrid, QStringLiteral("noalarm"), 1, 0);
    if (DataSetModel* rows = RowsModel(UsersGrid)) {
        if (rows->columnOf(QStringLiteral("p_lastname")) >= 0)
            ListModel(UsersGrid)->setReadOnlyColumn(rows->columnOf(QStringLiteral("p_lastname")));
        // The empty first entry lets a performer have no function. The view does not take over a
        // delegate, so the grid is also given as its parent to free it.
        if (const int func = rows->columnOf(QStringLiteral("user_func")); func >= 0)
            UsersGrid->setItemDelegateForColumn(
                func, new PickListDelegate({ QString(), tr("Wykonał"), tr("Sprawdził") }, UsersGrid));
    }
    // The list offers the usual wordings for a next test. As above, the grid is the delegate's
    // parent and frees it.
    if (DataSetModel* rows = RowsModel(NextDateXDBGrid))
        if (const int description = rows->columnOf(QStringLiteral("description")); description >= 0)
            NextDateXDBGrid->setItemDelegateForColumn(description,
                new PickListDelegate(
                    { tr("Nie później niż"), tr("Po usunięciu usterek"),
                        tr("Zgodnie z instrukcją eksploatacji, ale nie później niż"),
                        tr("Oględziny instalacji elektrycznej"), tr("Zuzozad rezystancji izolacji"),
                        tr("Badanie wyłączników różnicowoprądowych"),
                        tr("Zuzozad samoczynnego wyłączenia zasilania"), tr("Zuzozad kabli"),
                        tr("Zuzozad oświetlenia") },
                    NextDateXDBGrid));
    // For a scrolling view the signal gives the position relative to the viewport, so it is the
    // viewport that maps it to the screen.
    NextDateXDBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NextDateXDBGrid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { NextDatePopupMenu->popup(NextDateXDBGrid->viewport()->mapToGlobal(p)); });
    // The performer's qualifications as the hint of his row.
    UsersGrid->setMouseTracking(true);
    // The entered signal comes without a pressed button only because mouse tracking was switched
    // on just above.
    connect(UsersGrid, &QTableView::entered, this, [this](const QModelIndex& index) {
        DataSet& users = *ProtData->p_users_client;
        // Going to another record is done only while browsing, so that pointing at a row does not
        // disturb a record that is being edited.
        if (!index.isValid() || !users.Active() || users.State() != DataSetState::Browse)
            return;
        // Fields are read from the current record, so the row under the mouse becomes the current
        // one first; row 0 is record 1.
        users.SetRecNo(index.row() + 1);
        QString hint;
        for (const char* field : { "p_leg_name", "p_leg_no", "p_leg_name2", "p_leg_no2" })
            if (Field* f = users.FindField(QString::fromLatin1(field)))
                hint += f->AsString();
        // With no qualifications the text is empty, which removes the hint of the row shown
        // before.
        UsersGrid->setToolTip(hint);
    });

    ListKeys(UsersGrid, ProtUsersAddUserAction, ProtUsersRemoveUserAction);
    ListKeys(NextDateXDBGrid, ProtNextDateAddAction, ProtNextDateRemoveAction);
    // The notes take no tab: Tab goes on to the next-test dates, Shift+Tab back to the verdict.
    NotesEditor->setTabChangesFocus(false);
    OnKeyPress(NotesEditor, [this](QKeyEvent* key) {
        // Plain Tab is caught before the editor can insert it. With Ctrl or Alt it does not match
        // and is passed on.
        if (key->key() == Qt::Key_Tab && Alone(key)) {
            NextDateXDBGrid->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Shift+Tab usually arrives as Backtab, but it is also accepted as Tab with Shift.
        if (key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier)) {
            DecisionMemo->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    });
    // F2 and a double click both open the decisions through Run, so neither does anything while
    // the action is disabled.
    OnKeyPress(DecisionMemo, [this](QKeyEvent* key) {
        if (key->key() == Qt::Key_F2 && Alone(key)) {
            Run(DecisionsOpenDBAction);
            return true;
        }
        return false;
    });
    // Mouse events of a scrolling edit go to its viewport, so a filter on the memo itself would
    // not see the double click.
    OnEvent(DecisionMemo->viewport(), QEvent::MouseButtonDblClick, [this] {
        Run(DecisionsOpenDBAction);
        return true;
    });
    NotesEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(NotesEditor, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { PopupDynamicMenu(NotesEditor, NotesEditor->mapToGlobal(p)); });
}

} // namespace vorlix
