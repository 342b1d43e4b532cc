/*
 * Leads the main window through its pages, menus, protocol editor, printing and import dialogs,
 * and hands what appears to a visit callback under a name. MakeWalkDatabase fills a database with
 * known rows beforehand; WalkAll then adds a protocol and runs the stages in order. An action goes
 * through Run and Watch, which set the current name before triggering it. A modal dialog holds up
 * that trigger, so the event filter queues it and a zero timer lets HandleShown visit and close it
 * from inside the dialog's own loop, after which the trigger returns. Actions may rebuild menus or
 * replace pages, so actions are held by QPointer and the editor is looked up again.
 */
#include "programwalk.h"

#include "base/datetext.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "pat/ui/testerindlg.h"
#include "reportengine/ui/previewwindow.h"
#include "reports/ui/protprintdlg.h"
#include "reports/ui/templateui.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/ui/appform.h"
#include "transfers/datatransfers.h"
#include "transfers/ui/metrelindlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace vorlix
{

namespace
{

    // Stops at the first step that fails and reports its SQL together with the driver's message.
    // No transaction is opened here, so the steps before it keep their effect.
    bool RunSteps(QSqlDatabase& db, const QStringList& steps, QString* error)
    {
        QSqlQuery q(db);
        for (const QString& step : steps)
            if (!q.exec(step)) {
                if (error)
                    *error = step + QStringLiteral(": ") + q.lastError().text();
                return false;
            }
        return true;
    }

    // Entries the walk leaves alone: leaving, another language, the database
    // dialog (it comes last), and what takes rows or nodes away without asking.
    bool Skipped(const TAppForm& form, const QAction* action)
    {
        if (action == form.FileExitAction || action == form.LanguageActionPL
            || action == form.LanguageActionEN || action == form.LanguageActionDE
            || action == form.ToolsDBConnectAction)
            return true;
        // These are object names, not the texts shown, so renaming one of these actions in its
        // form takes it off the list and the walk would run it.
        static const QStringList names { "ProtEditCloseAction", "ProtEditSaveAction", "ProtViewHeaderAction",
            "ProtViewMeasAction", "ProtViewNotesAction", "StructDeleteAction", "StructDataCutAction",
            "StructDataPasteAction", "MeasDeleteAct", "MeasCutAct", "MeasPasteAct", "MeasClearAct",
            "MeasClearNotesAct", "ProtDocsRemoveAction", "ProtMetersRemoveAction",
            "ProtUsersRemoveUserAction", "ProtNextDateRemoveAction" };
        // One new protocol shows the editor as every kind's would.
        if (action->objectName().startsWith(QLatin1String("NewProtocolKind")))
            return action->objectName() != QLatin1String("NewProtocolKind1");
        return names.contains(action->objectName());
    }

    // Only leaves are gathered: an entry with a submenu is replaced by that submenu's entries, and
    // one that sits in both a menu and a tool bar is taken once. Submenus are read as they stand,
    // without the aboutToShow that CollectMenu sends to the outer menu.
    void CollectActions(const QList<QAction*>& from, QList<QPointer<QAction>>& into)
    {
        for (QAction* action : from) {
            if (action->isSeparator())
                continue;
            if (QMenu* menu = action->menu())
                CollectActions(menu->actions(), into);
            else if (!into.contains(action))
                into << action;
        }
    }

    void CollectMenu(QMenu* menu, QList<QPointer<QAction>>& into)
    {
        // A menu filled on showing is filled first.
        emit menu->aboutToShow();
        // Has to come between the two signals, as a handler of aboutToHide is free to empty the
        // menu again.
        CollectActions(menu->actions(), into);
        emit menu->aboutToHide();
    }

    // The entries of the main window's menus as they stand, its own and the
    // page's, then those of the page's tool bars and their buttons' menus.
    QList<QPointer<QAction>> MenuActions(TAppForm& form)
    {
        // Gathered afresh on each call, because sending aboutToShow can make a menu replace its
        // actions. The QPointers turn null for those deleted, so callers test them before use.
        QList<QPointer<QAction>> actions;
        for (QAction* top : form.ActionMainMenuBar->actions())
            if (top->menu() && top->isVisible())
                CollectMenu(top->menu(), actions);
        if (QWidget* page = form.CurrentPage()) {
            for (QToolBar* bar : page->findChildren<QToolBar*>())
                CollectActions(bar->actions(), actions);
            for (QToolButton* button : page->findChildren<QToolButton*>())
                if (button->menu())
                    CollectMenu(button->menu(), actions);
        }
        return actions;
    }

    QString NameOf(const QAction* action)
    {
        // The name serves both as the label of a visit and as the key by which an action is found
        // again after its menu was rebuilt. Without an object name the text is used less its
        // mnemonic mark, so "&Open" gives "Open".
        return action->objectName().isEmpty() ? QString(action->text()).remove(QLatin1Char('&'))
                                              : action->objectName();
    }

    TProtEditForm* Editor(TAppForm& form)
    {
        // Gives null when no such page is open. Callers ask again after every action instead of
        // keeping the pointer, as an action can close or replace the editor.
        return qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm")));
    }

    // The structure tree's nodes, top down, by the text they show.
    void NodeTexts(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& out)
    {
        // A node is written out before its children, so the first text is the top node's and, in a
        // tree with a single root, the second is that of its first child. WalkEditor counts on
        // this order.
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            out << index.data().toString();
            NodeTexts(model, index, out);
        }
    }

    bool SelectNode(TProtEditForm& editor, const QString& text)
    {
        if (!editor.StructForm)
            return false;
        QAbstractItemView* tree = editor.StructForm->ProtStructTreeView;
        // Starts at the first top row and goes down into children, taking the first node whose
        // whole text matches, case included. Of two nodes with the same text only the upper one
        // can be selected.
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text,
            1, Qt::MatchRecursive | Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (found.isEmpty())
            return false;
        tree->setCurrentIndex(found.first());
        // Lets work that the selection queued finish, so that the caller finds the grid and its
        // menus on the new node.
        QCoreApplication::processEvents();
        return true;
    }

} // namespace

bool MakeWalkDatabase(const QString& path, QString* error)
{
    bool ok = false;
    const QString connection = QStringLiteral("programwalk");
    {
        // The inner block ends the life of this handle before removeDatabase is called; Qt warns
        // about a connection still in use when a handle to it is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QString scriptError;
        ok = db.open() && RunScriptItem(db, SchemaScripts(Dialect::File).front(), &scriptError);
        // An empty scriptError means that the script reported nothing, as when the database did
        // not open, and then the connection's own error is given.
        if (!ok && error)
            *error = scriptError.isEmpty() ? db.lastError().text() : scriptError;
        // A Fluke download: its root as the download names it, a switchboard and two circuits.
        const QString root = LoadStr(21910).replace(QLatin1Char('\''), QStringLiteral("''"));
        // Skipped when the schema failed, which keeps the first error. Values meet their nodes by
        // level numbers: the first has levels 1 and 1, those of node 3, and the other two have 1
        // and 2, those of node 4. The last has type -1 and no readings, to show a measurement
        // without a kind. WalkImports opens this transfer by its id 1.
        ok = ok
            && RunSteps(db,
                { "INSERT INTO transfers (id, type_id, description, transfer_time) VALUES (1, 10, "
                  "'Fluke 1664FC: rozdzielnica główna', '2024-03-05 10:15:00')",
                    QStringLiteral(
                        "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, type, level1_num, "
                        "level2_num, level3_num, level4_num, description) VALUES (1, 1, -1, -1, 0, 0, "
                        "0, 0, '%1')")
                        .arg(root),
                    "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, level1_num, description) "
                    "VALUES "
                    "(2, 1, 1, 1, 'Rozdzielnica 1')",
                    "INSERT INTO transfers_struct (id, transfer_id, parent_node_id, level1_num, level2_num, "
                    "description) VALUES (3, 1, 2, 1, 1, 'Obwód 1'), (4, 1, 2, 1, 2, 'Obwód 2')",
                    "INSERT INTO transfers_values (transfer_id, type_id, type_id_symbol, symbol, "
                    "description, "
                    "Value_Idn, Value_Id, Value_td, value1, value2, struct_level1_num, struct_level2_num) "
                    "VALUES "
                    "(1, 5, 'RCD', 'RCD', 'Gniazda kuchnia', 30, 21, 18, 30, 50, 1, 1), "
                    "(1, 5, 'RCD', 'RCD', 'Oświetlenie', 30, 19, 22, 30, 50, 1, 2), "
                    "(1, -1, 'BRAK', '', 'Pomiar bez rodzaju', NULL, NULL, NULL, NULL, NULL, 1, 2)" },
                error);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

ProgramWalk::ProgramWalk(TAppForm& form, Visit visit)
    : m_form(form)
    , m_visit(std::move(visit))
{
    // Installed on the application, since dialogs and menus are created deep inside actions and
    // the walk has no pointer to them beforehand.
    qApp->installEventFilter(this);
}

ProgramWalk::~ProgramWalk()
{
    qApp->removeEventFilter(this);
}

bool ProgramWalk::AddWalkProtocol()
{
    // The cast gives null when the form's data object is of another class, and the walk then goes
    // on without a protocol of its own.
    auto* db = dynamic_cast<TDataProt*>(m_form.DataProt());
    if (!db || !Open(Page::Protocols))
        return false;
    m_protocolId = db->AddNewProtocol(1, -1, -1, WallClock(QDate(2024, 3, 5)), -1, -1);
    if (m_protocolId < 0)
        return false;
    // The header a user types, and tables of the kinds whose tools differ, with a row or two.
    const QString id = QString::number(m_protocolId);
    QSqlDatabase connection = db->Connection();
    const auto quoted = [](QString text) { return text.replace(QLatin1Char('\''), QStringLiteral("''")); };
    // Node ids after those of the protocols made before.
    QSqlQuery last(connection);
    // MAX over an empty table still returns one row, holding NULL, which toInt turns into 0, so
    // the first id is 1. With a highest id of 7 the root gets 8 and the tables 9 onwards.
    const int root = last.exec(QStringLiteral("SELECT MAX(id) FROM prot_struct")) && last.next()
        ? last.value(0).toInt() + 1
        : 1;
    // The texts go into the SQL as literals, so quotes in the loaded root name are doubled first.
    // Where several values are filled in, one arg call takes them all, so a percent sign in a text
    // is not taken for a place marker.
    QStringList steps { QStringLiteral(
                            "UPDATE prot SET customer_firm = 'Zakład Energetyczny', object_description "
                            "= 'Hala produkcyjna', object_address = 'ul. Polna 1' WHERE id = %1")
                            .arg(id),
        QStringLiteral("INSERT INTO prot_struct (id, node_id, prot_id, type, description, sort) VALUES "
                       "(%1, %1, %2, 1000, '%3', 1)")
            .arg(QString::number(root), id, quoted(LoadStr(21910))) };
    // The kind goes into the node's type. The m_values rows added below use kinds 4, 5 and 2, so
    // those three tables have rows and the others start empty.
    const struct {
        int kind;
        const char* node;
    } tables[] = { { 4, "SWZ" }, { 5, "RCD" }, { 2, "Izolacja" }, { 8, "Oświetlenie" }, { 25, "Drogi" },
        { 22, "Urządzenia" }, { 26, "Transformator" }, { 20, "Przewody zwarte" }, { 34, "Sprawdzenie" },
        { 38, "Opis" } };
    int node = root + 1;
    for (const auto& table : tables) {
        // Here %1 is used three times, as id, node_id and sort, so the tables stand in the order
        // of the list. Parent type 1000 has to agree with the type given to the root above.
        steps << QStringLiteral(
            "INSERT INTO prot_struct (id, node_id, prot_id, type, description, "
            "parent_node_id, parent_node_type, sort) VALUES (%1, %1, %2, %3, '%4', %5, 1000, %1)")
                     .arg(QString::number(node), id, QString::number(table.kind),
                         QString::fromUtf8(table.node), QString::number(root));
        ++node;
    }
    steps << QStringLiteral(
        "INSERT INTO m_values (p_id, type_id, lp, lp_txt, isgroup, circuit, symbol, result) "
        "VALUES (%1, 4, 10000, '1', 0, 'Gniazda kuchnia', 'L1', 'Tak'), (%1, 4, 20000, '2', 0, "
        "'Oświetlenie', 'L2', 'Tak'), (%1, 5, 10000, '1', 0, 'Wyłącznik RCD', '', 'Tak'), "
        "(%1, 2, 10000, '1', 0, 'Obwód 1', '', 'Tak')")
                 .arg(id);
    QString error;
    if (!RunSteps(connection, steps, &error))
        return false;
    // Goes through Page::None first, so that the list is opened anew after rows were written past
    // the form, straight into the database.
    return m_form.OpenPage(Page::None, -1) && m_form.OpenPage(Page::Protocols, -1);
}

bool ProgramWalk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // A menu that waits for a choice is left without one.
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->isWindow() && CloseMenus) {
            // Deferred, because the Show event arrives before the menu has begun to wait. With the
            // menu as context the timer is dropped if the menu is deleted first.
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
            return QObject::eventFilter(watched, event);
        }
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Only what a user has to answer: a modal dialog, never one the walk shows itself.
        if (dialog && dialog->isWindow() && dialog->isModal() && !m_pending.contains(dialog)) {
            // Queued and not visited here: at this point the dialog is still being shown, and its
            // loop has not started. The contains test keeps a dialog that gets a second Show event
            // from being queued twice.
            m_pending << dialog;
            QTimer::singleShot(0, this, &ProgramWalk::HandleShown);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ProgramWalk::HandleShown()
{
    // One at a time, the newest first: it runs the innermost loop.
    if (m_handling)
        return;
    // Dialogs that were closed or destroyed before their turn are dropped from the end. Otherwise
    // a dead pointer would be visited, or a hidden dialog would hide a waiting one below it.
    while (!m_pending.isEmpty() && (!m_pending.last() || !m_pending.last()->isVisible()))
        m_pending.removeLast();
    if (m_pending.isEmpty())
        return;
    QPointer<QDialog> dialog = m_pending.takeLast();
    m_handling = true;
    // The first dialog of an action takes the bare name and later ones a number from 2 up:
    // "Print", then "Print-2", as m_shown has been raised by the time it is put into the text.
    const QString name = m_shown++ == 0 ? m_name : QStringLiteral("%1-%2").arg(m_name).arg(m_shown);
    m_visit(*dialog, name);
    // Cleared before Close, not after: closing may raise a question of its own in a nested loop,
    // and Close returns only when that one has been handled too. During the visit it stays set, so
    // that events processed there do not start a second visit.
    m_handling = false;
    if (dialog)
        Close(dialog);
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &ProgramWalk::HandleShown);
}

void ProgramWalk::Close(QDialog* dialog)
{
    // A question is answered "No" (not saved, not deleted, no copy made); anything else is cancelled.
    QAbstractButton* no = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        no = box->button(QMessageBox::No);
    // A message box without a No button is rejected like any other dialog.
    if (no)
        no->click();
    else
        dialog->reject();
    // One that refuses to close is put away: its wait ends.
    if (dialog->isVisible())
        dialog->hide();
}

void ProgramWalk::VisitForm(const QString& name)
{
    // Delivers queued layout and update events first, so that the callback sees the window in its
    // present state.
    QCoreApplication::sendPostedEvents();
    m_visit(m_form, name);
}

void ProgramWalk::Run(QAction* action, const QString& name)
{
    // The name is worked out before the trigger, as the action may not outlive its own work.
    Watch(name.isEmpty() ? NameOf(action) : name, [action] { action->trigger(); });
}

void ProgramWalk::Watch(const QString& name, const std::function<void()>& work)
{
    // Set before the work starts, because the dialogs it raises are visited while it is still
    // running and take their names from these two members.
    m_name = name;
    m_shown = 0;
    const QString title = m_form.windowTitle();
    // A QPointer, so that a page which was destroyed reads as null and differs from a new page
    // even if that one was created at the same address.
    const QPointer<QWidget> page = m_form.CurrentPage();
    work();
    // Work the action left for later (captions, queued remakes).
    QCoreApplication::processEvents();
    // processEvents leaves objects given to deleteLater alone, so they are deleted explicitly
    // here. Replaced pages and menus would otherwise still be found by the searches that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window is visited again only when its title or page has changed; an action that
    // merely raised dialogs has had its visits already.
    if (m_form.windowTitle() != title || m_form.CurrentPage() != page.data())
        VisitForm(m_name);
}

bool ProgramWalk::Open(int page, int id)
{
    // The result is that of OpenPage alone; the events are processed in either case, so a caller
    // goes on from a settled window.
    const bool ok = m_form.OpenPage(page, id);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}

void ProgramWalk::WalkAll()
{
    // Names in m_ran hold across the pages, so a main menu entry that shows up on each of them is
    // run once per walk.
    m_ran.clear();
    // A protocol of its own: what an earlier walk saved (a preview saves) is not walked again.
    AddWalkProtocol();
    WalkPages();
    WalkEditor();
    WalkPrinting();
    WalkImports();
    Run(m_form.ToolsDBConnectAction);
}

void ProgramWalk::WalkPages()
{
    const struct {
        int page;
        const char* name;
    } pages[] = { { Page::Protocols, "main" }, { Page::Customers, "customers" }, { Page::Alarms, "alarms" },
        { Page::Transfers, "transfers" }, { Page::Templates, "templates" },
        { Page::ProgramInfo, "information" } };
    for (const auto& page : pages) {
        if (!Open(page.page))
            continue;
        VisitForm(QString::fromLatin1(page.name));
        // Names are kept and not pointers, because running one entry can rebuild the menus the
        // others came from. Below, each name is looked up again in fresh menus.
        QStringList names;
        for (const QPointer<QAction>& action : MenuActions(m_form))
            if (action && !Skipped(m_form, action) && !m_ran.contains(NameOf(action)))
                names << NameOf(action);
        QPointer<QWidget> home = m_form.CurrentPage();
        for (const QString& name : names) {
            // An entry may have opened another page: this page's entries are this page's again.
            if (!home || m_form.CurrentPage() != home.data()) {
                Open(page.page);
                home = m_form.CurrentPage();
            }
            for (const QPointer<QAction>& action : MenuActions(m_form))
                if (action && NameOf(action) == name) {
                    // Noted before the enabled test: an entry that is disabled at its turn counts
                    // as done and is not tried on a later page.
                    m_ran << name;
                    if (action->isEnabled() && action->isVisible())
                        Run(action);
                    break;
                }
        }
    }
    Open(Page::Protocols);
}

void ProgramWalk::WalkEditor()
{
    if (m_protocolId < 0 || !Open(Page::Protocols, m_protocolId))
        return;
    TProtEditForm* editor = Editor(m_form);
    if (!editor)
        return;
    const char* panels[] = { "editor-header", "editor-results", "editor-notes" };
    for (int panel = 0; panel < 3; ++panel) {
        // The panel number and the name in the list go together: 0 is the header, 1 the results
        // and 2 the notes. The table loop below uses 1 for the same reason.
        editor->CategoryPanelExpand(panel);
        VisitForm(QString::fromLatin1(panels[panel]));
    }
    // The insert question comes with the setting that asks it.
    const int appendMeas = m_form.Settings.AppendMeas;
    m_form.Settings.AppendMeas = 0;
    QStringList nodes;
    NodeTexts(editor->StructForm->ProtStructTreeView->model(), {}, nodes);
    // Collects what ran on the tables, but only the last loop tests it: a grid entry is run again
    // on every table that offers it, while the remaining menus skip it.
    QSet<QString> ran;
    // On each table the entries of its grid's menus: the grid's own and its creator button's.
    for (const QString& node : nodes) {
        editor = Editor(m_form);
        if (!editor || !SelectNode(*editor, node))
            continue;
        editor->CategoryPanelExpand(1);
        VisitForm(QStringLiteral("editor-results-%1").arg(node));
        QList<QPointer<QAction>> actions;
        for (QWidget* control :
            { static_cast<QWidget*>(editor->GridCreatorBtn), static_cast<QWidget*>(editor->UniDBGrid) }) {
            // Fills the one shared menu for the given control, so its entries are collected at
            // once, before the second pass fills it for the grid.
            editor->DynamicPopupMenuPopup(control);
            CollectActions(editor->DynamicPopupMenu->actions(), actions);
        }
        for (const QPointer<QAction>& action : actions) {
            editor = Editor(m_form);
            if (!editor || !action || Skipped(m_form, action) || !action->isEnabled() || !action->isVisible())
                continue;
            // Recorded before the run, since the action may be deleted by what it starts.
            ran << NameOf(action);
            Run(action);
            // A tool may have moved to another node; the next one is for this table again.
            if ((editor = Editor(m_form)))
                SelectNode(*editor, node);
        }
    }
    // Then the rest: the protocol's menu, the structure's menu and the panes' tool bars, on the first table.
    editor = Editor(m_form);
    // Index 1 is the first node below the root, index 0 being the root itself. With fewer nodes
    // the selection is left as it is.
    if (editor && nodes.size() > 1)
        SelectNode(*editor, nodes.at(1));
    QList<QPointer<QAction>> rest;
    if (editor) {
        // Called before the entries are read, so that the structure menu suits the node selected
        // just above.
        editor->StructPopupMenuPopup();
        CollectActions(editor->ProtocolActions(), rest);
        for (QToolBar* bar : editor->findChildren<QToolBar*>())
            CollectActions(bar->actions(), rest);
        CollectActions(editor->StructPopupMenu->actions(), rest);
    }
    for (const QPointer<QAction>& action : rest) {
        if (!Editor(m_form) || !action || ran.contains(NameOf(action)) || Skipped(m_form, action)
            || !action->isEnabled() || !action->isVisible())
            continue;
        ran << NameOf(action);
        Run(action);
    }
    // Put back before the editor is left, after the last action that could ask the insert
    // question.
    m_form.Settings.AppendMeas = appendMeas;
    // Leaving asks to save; the walk keeps nothing of it.
    Open(Page::Protocols);
}

void ProgramWalk::WalkPrinting()
{
    auto* db = dynamic_cast<TDataProt*>(m_form.DataProt());
    if (!db)
        return;
    {
        // The print dialog as batch printing shows it: all tables, then chosen tables.
        reports::TProtPrintDlg print(*db, m_form.Settings, m_form.PrintKinds, &m_form);
        // Shown with show and not exec, so that control comes straight back and the walk itself
        // makes the visits, once before and once after the click on the check box.
        print.show();
        QCoreApplication::sendPostedEvents();
        m_visit(print, QStringLiteral("print-dialog"));
        print.PrintAllTableCheckBox->click();
        QCoreApplication::sendPostedEvents();
        m_visit(print, QStringLiteral("print-dialog-tables"));
        print.hide();
    }
    if (m_protocolId < 0)
        return;
    // Set by hand, as this call does not go through Watch. A modal dialog raised during it is
    // visited as "template-preview", and a second one as "template-preview-2".
    m_name = QStringLiteral("template-preview");
    m_shown = 0;
    reports::PreviewProtocolWithTemplate(*db, m_form.Settings, &m_form, m_protocolId, m_form.PrintKinds,
        [](report::PreviewWindow& window) { window.resize(1000, 760); });
}

void ProgramWalk::WalkImports()
{
    auto* db = dynamic_cast<TDataProt*>(m_form.DataProt());
    if (!db)
        return;
    // The viewer of the seeded transfer with its menu.
    if (Open(Page::Transfers) && Open(Page::Transfers, 1)) {
        VisitForm(QStringLiteral("transfer-viewer"));
        // Collected once for the viewer. An entry deleted by an earlier one reads as null and is
        // passed over.
        QList<QPointer<QAction>> own;
        if (m_form.PageMenu)
            CollectActions(m_form.PageMenu->actions(), own);
        for (const QPointer<QAction>& action : own) {
            // When an action has closed the viewer, the rest of its menu has nothing to work on,
            // so the loop ends.
            if (!m_form.FindPageForm(QStringLiteral("TTransferEditForm")))
                break;
            if (action && !Skipped(m_form, action) && action->isEnabled() && action->isVisible())
                Run(action);
        }
    }
    {
        // The Metrel ES Manager import on a file, before importing.
        TDataTransfers store(*db);
        // Declared after the store it uses, so it is destroyed first. Without a file name it is
        // built but never shown or visited.
        TMetrelInDlg metrel(store, m_form.Settings, &m_form);
        metrel.FileName = MetrelFile;
        if (!MetrelFile.isEmpty()) {
            metrel.show();
            QCoreApplication::sendPostedEvents();
            m_visit(metrel, QStringLiteral("metrel-import"));
            metrel.reject();
        }
    }
    {
        // The testers' import dialogs of the protocol list, before a file is read.
        TAmprobeInDlg amprobe(*db, m_form.Settings, m_form, &m_form);
        TBenningInDlg benning(*db, m_form.Settings, m_form, &m_form);
        TMeggerInDlg megger(*db, m_form.Settings, m_form, &m_form);
        // The dialogs are shown and hidden in turn, so that one is on the screen at a time, and
        // each visit takes the dialog's object name.
        for (QDialog* dialog : std::initializer_list<QDialog*> { &amprobe, &benning, &megger }) {
            dialog->show();
            QCoreApplication::sendPostedEvents();
            m_visit(*dialog, dialog->objectName());
            dialog->hide();
        }
    }
    Open(Page::Protocols);
}

} // namespace vorlix
