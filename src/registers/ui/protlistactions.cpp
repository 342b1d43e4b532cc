// The protocol list's actions on the current and the selected protocols:
// new, copy, delete, printed and archive marks, status, summary, clipboard,
// printing entries, duplicates and the structure repair.

#include "base/appservices.h"
#include "base/dataset/sqlsupport.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "base/ui/gridtext.h"
#include "database/database.h"
#include "protocol/newprotocol.h"
#include "protocol/waitcursor.h"
#include "registers/protactions.h"
#include "registers/ui/protlistform.h"
#include "registers/ui/protlistmodel.h"
#include "shell/messages.h"
#include "shell/selerecords.h"
#include "shell/settings.h"
#include "shell/ui/imagesform.h"
#include "verdicts/measkind.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>

namespace vorlix
{

namespace
{

    // A key that does not parse as an integer is dropped, so the result may be shorter than the
    // input: "12", "x", "7" gives 12 and 7. Order and duplicates are kept. The comma in the
    // condition makes toInt set ok before ok is tested.
    QList<int> idsOf(const QStringList& keys)
    {
        QList<int> ids;
        for (const QString& key : keys)
            if (bool ok = false; key.toInt(&ok), ok)
                ids << key.toInt();
        return ids;
    }

    // The way back from idsOf, needed because TSeleRecords holds its keys as text.
    QStringList keysOf(const QList<int>& ids)
    {
        QStringList keys;
        for (int id : ids)
            keys << QString::number(id);
        return keys;
    }

} // namespace

void TProtListForm::BuildProtocolActions()
{
    const TImagesForm& images = TImagesForm::Instance();
    // Triggering the action itself starts a protocol of kind 1. The other kinds come from the menu
    // attached below, which is empty until BuildNewProtocolMenu fills it.
    AddProtAction = NewAction("AddProtAction", ProtListCategory, tr("&Nowy protokół"), tr("Dodaj nowy protokół"),
        [this] { AddProtActionExecute(1); });
    AddProtAction->setIcon(TImagesForm::At(images.ProtImageList, 1));
    NewProtocolMenu = new QMenu(this);
    NewProtocolMenu->setObjectName(QStringLiteral("NewProtocolMenu"));
    AddProtAction->setMenu(NewProtocolMenu);
    ProtCopyAct = NewAction("ProtCopyAct", ProtListCategory, tr("&Kopiuj protokół"), tr("Kopiuj protokół"),
        [this] { ProtCopyActExecute(); });
    ProtCopyAct->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ProtPrintPrevFastAction = NewAction("ProtPrintPrevFastAction", ProtListCategory, tr("P&odgląd wydruku"),
        tr("Podgląd wydruku"), [this] { ProtPrintPrevFastActionExecute(); });
    ProtPrintPrevFastAction->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ProtPrintAllAct = NewAction("ProtPrintAllAct", ProtListCategory, tr("&Drukuj"), tr("Drukuje"),
        [this] { ProtPrintAllActExecute(true); });
    ProtPrintAllAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ProtPrintAllAct->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ProtPrintAllAct->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ProtPrintPrevAction = NewAction("ProtPrintPrevAction", ProtListCategory, tr("Podgląd (stary)"),
        tr("Podgląd wydruku"), [this] { ProtPrintPrevActionExecute(); });
    ProtPrintPrevAction->setProperty("tag", 1);
    ProtPrintAllOldAct = NewAction("ProtPrintAllOldAct", ProtListCategory, tr("Drukuj (stary)"), tr("Drukuje"),
        [this] { ProtPrintAllActExecute(false); });
    ProtDeleteAct = NewAction("ProtDeleteAct", ProtListCategory, tr("Usuń protokół"), tr("Usuń protokół"),
        [this] { ProtDeleteActExecute(); });
    ProtDeleteAct->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ProtCalcMeasAct = NewAction("ProtCalcMeasAct", ProtListCategory, tr("&Zestawienie"),
        tr("Oblicza zestawienie pomiarów"), [this] { ProtCalcMeasActExecute(); });
    ProtCalcMeasAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    ProtCalcMeasAct->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ProtCalcMeasAct->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // One handler serves all four marks, told apart by field and value. The archive is the
    // "deleted" field set to 1, so archiving keeps the protocol, while ProtDeleteAct removes it.
    ProtSetNoPrintAct = NewAction("ProtSetNoPrintAct", ProtListPageCategory, tr("&Ustaw nie wydrukowany"),
        tr("Zmieniastatus protokołu na nie wydrukowany"),
        [this] { ProtSetFlagExecute(QStringLiteral("printed"), 0); });
    ProtSetNoPrintAct->setToolTip(tr("Ustaw nie wydrukowany"));
    ProtSetPrintAct = NewAction("ProtSetPrintAct", ProtListPageCategory, tr("&Ustaw wydrukowany"),
        tr("Zmieniastatus protokołu na wydrukowany"),
        [this] { ProtSetFlagExecute(QStringLiteral("printed"), 1); });
    ProtSetPrintAct->setToolTip(tr("Oznacz jako wydrukowany"));
    ProtSetArchAct = NewAction("ProtSetArchAct", ProtListPageCategory, tr("Przenieś do archiwum"),
        tr("Przenosi protokoły do archiwum"), [this] { ProtSetFlagExecute(QStringLiteral("deleted"), 1); });
    ProtSetNoArchAct = NewAction("ProtSetNoArchAct", ProtListPageCategory, tr("Przywróć z archiwum"),
        tr("Przywraca protokoły z archiwum"), [this] { ProtSetFlagExecute(QStringLiteral("deleted"), 0); });
    GridCopyAction = NewAction("GridCopyAction", ProtListPageCategory, tr("Kopiuj wiersze tabeli do schowka"),
        tr("Kopiuje zaznaczone wiersze tabeli do schowka"), [this] { GridCopyActionExecute(); });
    ProtStructFix = NewAction("ProtStructFix", ProtListPageCategory, tr("Napraw strukturę"),
        tr("Naprawia zaginione węzły w strukturze"), [this] { ProtStructFixExecute(); });
    ProtDuplicatesAct = NewAction("ProtDuplicatesAct", tr("Kartoteka protokołów Narzędzia"),
        tr("Zaznacz duplikaty (numer, data, typ)"), tr("Zaznacza protokoły na podstawie numeru oraz daty"),
        [this] { ProtDuplicatesActExecute(); });
    for (QAction* action : { AddProtAction, ProtPrintAllAct, ProtCalcMeasAct })
        addAction(action);
}

QList<int> TProtListForm::SelectedIds() const
{
    return idsOf(TSeleRecords(ProtGrid->selectionModel(), QStringLiteral("id")).Keys);
}

// Replaces the selection as a whole: the old one is cleared first, then the new keys are set and
// applied to the grid. An empty list therefore ends with no keys to select.
void TProtListForm::SelectIds(const QList<int>& ids)
{
    TSeleRecords select(ProtGrid->selectionModel(), QStringLiteral("id"));
    select.ClearSelection(true);
    select.SetKeyList(keysOf(ids));
    select.Reselect();
}

// Rereads the list and puts the grid's current row back on the dataset's record. RecNo counts from
// 1 and model rows from 0, so record 5 becomes row 4. NoUpdate moves the current cell without
// touching the selection, which the callers restore themselves from the keys they took beforehand.
void TProtListForm::ReopenAtCurrent()
{
    if (!m_database || !m_database->Connected())
        return;
    SqlDataSet& list = *m_database->protlist_sql;
    if (list.Active())
        m_database->ReopenAndLocate(list, QStringLiteral("id"));
    // The state is read again after the reopen: a list that is now closed or empty skips the row
    // move, while the totals and the enabled actions are still refreshed.
    if (list.Active() && !list.IsEmpty())
        ProtGrid->selectionModel()->setCurrentIndex(Model->index(list.RecNo() - 1, 0), QItemSelectionModel::NoUpdate);
    UpdateTotals();
    UpdateEnabled();
}

void TProtListForm::SetListControlsEnabled(bool enabled)
{
    ProtGrid->setEnabled(enabled);
    ProtListActionToolBar->setEnabled(enabled);
}

// Gives one text per id in the order of ids, so the first text belongs to the first id. With 7
// listed as "12/A" and 9 gone from the list, the ids 7 and 9 give "12/A" and "9". Rows are scanned
// by number instead of with Locate, at a cost of ids times rows.
QStringList TProtListForm::ListedNumbers(const QList<int>& ids) const
{
    // Numbers as the list shows them; a protocol no longer listed by its id.
    const DataSet* list = Model->dataSet();
    const int idField = list->FieldByName(QStringLiteral("id")).Index();
    const int numberField = list->FieldByName(QStringLiteral("number_calc")).Index();
    QStringList numbers;
    for (int id : ids) {
        QString number = QString::number(id);
        for (int row = 0; row < Model->rowCount(); ++row)
            if (list->ValueAt(row, idField).toInt() == id)
                number = list->ValueAt(row, numberField).toString();
        numbers << number;
    }
    return numbers;
}

// The two notices are independent, and one action may show both. Locked protocols are named
// through ListedNumbers, so the callers reopen the list first and the numbers come from its fresh
// rows.
void TProtListForm::ReportOutcomeNotices(const QList<int>& locked, bool refused, const QString& refusedText)
{
    if (!locked.isEmpty())
        m_app.ShowNotice(tr("Pominięto protokoły otwarte w innej sesji: ") + ListedNumbers(locked).join(QStringLiteral(", ")),
            NoticeMs, nullptr);
    if (refused)
        m_app.ShowNotice(refusedText, NoticeMs, nullptr);
}

// --- new protocol ---

void TProtListForm::BuildNewProtocolMenu()
{
    // The entries are children of the form, not of the menu, so clear() would take them out of the
    // menu without deleting them and they would pile up with each rebuild. deleteLater puts the
    // deletion off until control is back in the event loop.
    for (QAction* entry : NewProtocolMenu->actions())
        entry->deleteLater();
    NewProtocolMenu->clear();
    if (!m_database || !m_database->Connected())
        return;
    QSqlQuery q(m_database->Connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM p_kind"))) {
        Prompt::current().error(DatabaseErrorText(q.lastError()));
        return;
    }
    // The columns are found by name once, before the loop, because SELECT * promises no fixed
    // order.
    const QSqlRecord record = q.record();
    const int idColumn = record.indexOf(QStringLiteral("id"));
    const int symbolColumn = record.indexOf(QStringLiteral("symbol"));
    const int descriptionColumn = record.indexOf(QStringLiteral("description"));
    while (q.next()) {
        const int kind = q.value(idColumn).toInt();
        auto* entry = new QAction(LoadStr(20960) + QStringLiteral(" - ") + q.value(symbolColumn).toString()
                + QStringLiteral(" - ")
                + MeasKinds::descriptionInLanguage(kind, q.value(descriptionColumn).toString()),
            this);
        entry->setObjectName(QStringLiteral("NewProtocolKind%1").arg(kind));
        entry->setProperty("tag", kind);
        // A kind of zero or less starts kind 1 instead: 0 gives 1, 3 stays 3. The object name and
        // the tag keep the kind as read from the table.
        connect(entry, &QAction::triggered, this, [this, kind] { AddProtActionExecute(kind > 0 ? kind : 1); });
        NewProtocolMenu->addAction(entry);
    }
}

// Adds the protocol, makes it the list's current record and then opens the editor. The order
// matters, since ProtEditActionExecute is given no id. A result of zero or less from
// AddNewListedProtocol ends the action with the list left where it was. PrepareNewProtocol is
// invoked by name through the meta-object, so the editor's class need not be known here.
void TProtListForm::AddProtActionExecute(int kind)
{
    if (!m_database || !m_database->Connected())
        return;
    const int id = AddNewListedProtocol(*m_database, Settings, kind, WallClock(Today()));
    if (id <= 0)
        return;
    m_database->protlist_sql->Locate(QStringLiteral("id"), id);
    ProtEditActionExecute();
    // The editor replaced this page; it selects the new protocol's table.
    if (QWidget* editor = m_app.FindPageForm(QStringLiteral("TProtEditForm")))
        QMetaObject::invokeMethod(editor, "PrepareNewProtocol", Q_ARG(int, kind));
}

// --- delete ---

void TProtListForm::ProtDeleteActExecute()
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TDataProt& database = *m_database;
    // The selection is taken as ids up front, because the Locate calls below move the current
    // record and the reopen replaces the rows.
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    const QList<int> ids = idsOf(keep.Keys);
    SqlDataSet& list = *database.protlist_sql;
    // The rights first: nobody is asked twice about protocols he may not delete.
    QList<int> permitted;
    QStringList refusedNumbers;
    for (const int id : std::as_const(ids)) {
        // An id that is not in the list is passed over silently: it counts neither as permitted
        // nor as refused.
        if (!list.Locate(QStringLiteral("id"), id))
            continue;
        const Field& creator = list.FieldByName(QStringLiteral("user_createdby_id"));
        // A protocol with no creator is checked as belonging to user -1.
        if (m_app.CanModifyRecordOf(creator.IsNull() ? -1 : creator.AsInteger()))
            permitted << id;
        else
            refusedNumbers << list.FieldByName(QStringLiteral("number_calc")).AsString();
    }
    if (!refusedNumbers.isEmpty())
        m_app.ShowNotice(tr("Nie masz uprawnień do usunięcia protokołów nr: %1").arg(refusedNumbers.join(QStringLiteral(", "))),
            NoticeMs, nullptr);
    if (permitted.isEmpty())
        return;
    // NoConfirm covers both questions and the whole deletion loop. The guard clears it on each way
    // out, a No to either question included.
    database.NoConfirm = true;
    const auto quietOff = qScopeGuard([&database] { database.NoConfirm = false; });
    Prompt& prompt = Prompt::current();
    // The question names what goes: the number of one protocol, the count of several.
    const QString question = ids.size() == 1
        ? tr("Czy na pewno usunąć protokół nr %1?").arg(ListedNumbers(ids).value(0))
        : LoadStr(21020) + tr(" (liczba protokołów: %1)?").arg(ids.size());
    const QString again
        = ids.size() == 1 ? tr("Jesteś pewien, że chcesz usunąć ten protokół?") : LoadStr(21030);
    // Both boxes default to No, and the second is asked only after a Yes to the first, as || stops
    // at the first other answer.
    if (prompt.ask(Prompt::Icon::Question, question, Prompt::Yes | Prompt::No, Prompt::No) != Prompt::Yes
        || prompt.ask(Prompt::Icon::Question, again, Prompt::Yes | Prompt::No, Prompt::No) != Prompt::Yes)
        return;

    WaitCursor wait;
    // There is no return between here and the call that enables the controls again; an early exit
    // added in between would leave the grid and the toolbar disabled.
    SetListControlsEnabled(false);
    // The first argument picks the phase: 1 starts the progress with its total, 0 moves it to a
    // step, 2 ends it. Steps count from 1, so three protocols report 1, 2 and 3.
    m_app.ShowStatusProgress(1, 0, LoadStr(21040), int(permitted.size()));
    // Every protocol left is named with why; another session's lock is told how it is freed.
    QStringList refusals;
    bool locked = false;
    for (int i = 0; i < permitted.size(); ++i) {
        if (!m_app.ShowStatusProgress(0, i + 1, {}, 0))
            break; // Esc: the protocols done so far stay deleted
        if (!list.Locate(QStringLiteral("id"), permitted[i]))
            continue;
        // Read before the deletion, since the number is needed for a refusal and the current
        // record is not to be relied on afterwards.
        const QString number = list.FieldByName(QStringLiteral("number_calc")).AsString();
        // The list's delete handler removes the protocol in one transaction
        // (or leaves it, when another session holds it) and keeps the row.
        list.Delete();
        // Delete() gives no result here; the outcome is read from the database object, where an
        // empty LastDeleteRefusal means the protocol is gone. It has to be read before the next
        // Delete().
        if (database.LastDeleteRefusal.isEmpty())
            continue;
        refusals << tr("nr %1 %2").arg(number, database.LastDeleteRefusal);
        locked = locked || database.LastDeleteLocked;
    }
    m_app.ShowStatusProgress(2, 0, {}, 0);
    ReopenAtCurrent();
    // What is still there stays selected, for another try.
    QList<int> left;
    // Goes through the original ids, not the permitted ones, so protocols refused for lack of
    // rights or not reached after Esc are selected again too. Of 4, 5 and 6 with 5 deleted, 4 and
    // 6 remain.
    for (const int id : std::as_const(ids))
        if (list.Locate(QStringLiteral("id"), id))
            left << id;
    keep.ClearSelection(true);
    keep.SetKeyList(keysOf(left));
    keep.Reselect();
    SetListControlsEnabled(true);
    FocusGrid();
    if (refusals.isEmpty())
        return;
    // One locked protocol among the refusals is enough for the hint, which also needs a Sessions
    // object to supply its text.
    const QString hint
        = locked && database.Sessions ? QStringLiteral("\n") + database.Sessions->FreeingHint() : QString();
    // Shown after the list is reopened and its controls are enabled again. With three permitted
    // protocols and one refusal, the longer text says 1 of 3 and lists that one with its reason.
    if (ids.size() == 1)
        prompt.warning(tr("Nie usunięto protokołu: %1.").arg(refusals.first()) + hint);
    else
        prompt.warning(tr("Nie usunięto %1 z %2 protokołów:").arg(refusals.size()).arg(permitted.size())
            + QStringLiteral("\n - ") + refusals.join(QStringLiteral(";\n - ")) + QLatin1Char('.') + hint);
}

// --- printed and archive marks, status ---

void TProtListForm::ProtSetFlagExecute(const QString& field, int value)
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TDataProt& database = *m_database;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    WaitCursor wait;
    SetListControlsEnabled(false);
    // Stays empty for the printed mark and for the return from the archive, so SetFlag gets a
    // check to run just for moves into the archive.
    std::function<bool(int, int)> mayChange;
    if (field == QLatin1String("deleted") && value == 1) {
        // Moving to the archive hides the protocol: it takes the edit right.
        const int user = Settings.LoggedUserId;
        // The access level asked for depends on whose protocol it is: for user 5, a protocol
        // created by 5 asks for level 3 and one created by 8 for level 4. The protocol's status
        // goes into the same check.
        mayChange = [&database, user](int creator, int status) {
            return database.CheckAccess(creator == user ? 3 : 4, user, status);
        };
    }
    const ProtActions::Outcome outcome = ProtActions::SetFlag(database, idsOf(keep.Keys), field, value, mayChange);
    for (const QString& error : outcome.errors)
        Prompt::current().error(error);
    ReopenAtCurrent();
    // False clears the grid but keeps the stored keys, which Reselect then needs. This follows the
    // reopen because the ids survive it while a selection bound to the old rows need not.
    keep.ClearSelection(false);
    keep.Reselect();
    SetListControlsEnabled(true);
    ReportOutcomeNotices(
        outcome.locked, !outcome.refused.isEmpty(), tr("Nie masz uprawnień do wszystkich operacji"));
}

void TProtListForm::ProtSetStatusActExecute(int statusId)
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    WaitCursor wait;
    SetListControlsEnabled(false);
    // No check is passed in, unlike when setting a mark: SetStatus gets the logged user's id and
    // reports refused and locked protocols in its outcome.
    const ProtActions::Outcome outcome
        = ProtActions::SetStatus(*m_database, idsOf(keep.Keys), statusId, Settings.LoggedUserId);
    for (const QString& error : outcome.errors)
        Prompt::current().error(error);
    ReopenAtCurrent();
    keep.ClearSelection(false);
    keep.Reselect();
    SetListControlsEnabled(true);
    ReportOutcomeNotices(
        outcome.locked, !outcome.refused.isEmpty(), tr("Nie masz uprawnień do zmiany statusu"));
}

// --- summary, clipboard ---

void TProtListForm::ProtCalcMeasActExecute()
{
    // Without the ShowMeasCount callback the action does nothing. It gets the open list and the
    // selected keys as text. An empty list is let through, unlike in the marking and deleting
    // actions.
    if (!ShowMeasCount || !m_database || !m_database->protlist_sql->Active())
        return;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    ShowMeasCount(*m_database->protlist_sql, keep.Keys);
}

void TProtListForm::GridCopyActionExecute()
{
    QApplication::clipboard()->setText(GridRowsText(*ProtGrid, true));
}

// --- copy ---

void TProtListForm::ProtCopyActExecute()
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TDataProt& database = *m_database;
    TSeleRecords sources(ProtGrid->selectionModel(), QStringLiteral("id"));
    const QList<int> ids = idsOf(sources.Keys);
    if (!Prompt::current().confirm(LoadStr(21010)))
        return;
    sources.ClearSelection(false);
    WaitCursor wait;
    SqlDataSet& list = *database.protlist_sql;
    // A pending edit of the list's record is written first, so that it is in the database before
    // protocols are copied there.
    if (list.Editing())
        list.Post();
    // Each copy is whole or absent, and takes its number inside its own
    // transaction, so copies made together get consecutive numbers.
    QList<int> copies;
    // Taken once, so that copies made in one run carry the same date even when the run passes
    // midnight.
    const QDate today = Today();
    for (int id : ids) {
        const int copy = database.CopyProtocol(id, today);
        if (copy < 0)
            break; // shown already; the copies made stay
        copies << copy;
    }
    // The copies become the selection and the first of them the current row,
    // so the sources are in no action that follows.
    ReopenAtCurrent();
    // With no copy made, the current row stays where the reopen put it and SelectIds gets an empty
    // list, so the sources are not selected again.
    if (!copies.isEmpty() && list.Locate(QStringLiteral("id"), copies.first()))
        ProtGrid->selectionModel()->setCurrentIndex(Model->index(list.RecNo() - 1, 0), QItemSelectionModel::NoUpdate);
    SelectIds(copies);
}

// --- printing ---

void TProtListForm::ProtPrintPrevFastActionExecute()
{
    // The preview takes the current protocol, while printing takes the whole selection. It needs
    // both its callback and an id above zero.
    const int id = CurrentId();
    if (PreviewWithBuilder && id > 0)
        PreviewWithBuilder(id);
}

void TProtListForm::ProtPrintPrevActionExecute()
{
    const int id = CurrentId();
    if (PreviewWithTemplate && id > 0)
        PreviewWithTemplate(id);
}

void TProtListForm::ProtPrintAllActExecute(bool withBuilder)
{
    // Picks the callback once, so the test below concerns the chosen way of printing; one may be
    // set while the other is not.
    const auto& print = withBuilder ? PrintWithBuilder : PrintWithTemplate;
    if (!print || !m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    bool printed = false;
    // Declared after keep and printed, so it runs while both still exist, and it also runs when
    // the callback throws. It captures printed by reference to see the final result, which is
    // false until the callback returns true. The wait cursor is declared later and so ends before
    // the list is reopened.
    const auto restore = qScopeGuard([this, &keep, &printed] {
        // A failed or cancelled print keeps the selection for another try.
        keep.ClearSelection(printed);
        ReopenAtCurrent();
        if (!printed)
            keep.Reselect();
        if (m_database)
            m_database->NoConfirm = false;
    });
    WaitCursor wait;
    printed = print(idsOf(keep.Keys));
}

// --- duplicates, structure repair ---

void TProtListForm::ProtDuplicatesActExecute()
{
    if (!m_database || !m_database->Connected())
        return;
    const ProtActions::Duplicates found = ProtActions::FindDuplicates(*m_database);
    if (!found.error.isEmpty())
        Prompt::current().error(found.error);
    // An error does not end the action: whatever ids came back replace the selection, and just the
    // closing count is left out.
    SelectIds(found.ids);
    if (found.error.isEmpty())
        Prompt::current().information(tr("Liczba znalezionych duplikatów: %1").arg(found.count));
}

void TProtListForm::ProtStructFixExecute()
{
    if (!m_database || !m_database->protlist_sql->Active() || m_database->protlist_sql->IsEmpty())
        return;
    TSeleRecords keep(ProtGrid->selectionModel(), QStringLiteral("id"));
    WaitCursor wait;
    SetListControlsEnabled(false);
    SqlDataSet& list = *m_database->protlist_sql;
    // Protocols are repaired one by one. A failure shows its error and the loop goes on, so one
    // bad structure does not hold up the rest; an id no longer listed is skipped.
    for (int id : idsOf(keep.Keys)) {
        if (!list.Locate(QStringLiteral("id"), id))
            continue;
        QString error;
        if (!ProtActions::RepairStructure(*m_database, id, &error))
            Prompt::current().error(error);
    }
    ReopenAtCurrent();
    keep.ClearSelection(false);
    keep.Reselect();
    SetListControlsEnabled(true);
}

} // namespace vorlix
