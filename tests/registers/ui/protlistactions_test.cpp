// The protocol list's actions on both dialects: copy, delete, the printed
// and archive marks, status, duplicates, structure repair and the menus.

#include "protlistactions_support.h"

#include "protocol/xmlimport.h"
#include "shell/protexport.h"
#include "shell/sessions.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Adds nothing to the fixture; it gives these tests a suite name of their own for the
// instantiation at the end.
class ProtListActionsTest : public ProtListActionsPageTest
{
};

TEST_P(ProtListActionsTest, CopiesTakeTodayConsecutiveNumbersAndShiftedNextDates)
{
    // The source is dated in another year and marked as printed, so that the copy's new date and
    // cleared mark can be told from values merely carried over.
    const int source = protocol(7, { { "print_date", day(2023, 5, 10) }, { "printed", 1 }, { "deleted", 0 },
                                       { "customer_firm", "Zorza" } });
    // Two years to the day after the protocol's date. From 10 May 2023 to 10 May 2024 there are
    // 366 days because of 29 February 2024, and as many days after 10 May 2025 comes 11 May 2026,
    // not 10 May.
    exec(QStringLiteral("INSERT INTO p_nextdates (p_id, description, next_date, noalarm) VALUES (:P, 'Pomiary', :D, 0)"),
        { { "P", source }, { "D", day(2025, 5, 10) } });
    protocol(8, { { "print_date", day(2024, 2, 1) } });
    const int other = protocol(9, { { "print_date", day(2024, 3, 1) } });
    // The day given here becomes the copies' protocol date, and its year decides which numbers
    // they continue.
    show(QDate(2024, 5, 10));

    // No copies nothing and keeps the selection.
    prompt.expectAsk(QStringLiteral("skopiować"), Prompt::No);
    selectIds({ source });
    action("ProtCopyAct")->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 3);
    EXPECT_EQ(selectedIds(), QList<int>({ source }));

    prompt.expectAsk(QStringLiteral("skopiować"), Prompt::Yes);
    // The last id belongs to no row, so selectIds passes over it and two protocols are copied.
    selectIds({ source, other, source + 100 });
    action("ProtCopyAct")->trigger();
    ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 5);
    // After the action the selection holds the copies instead of their originals, which is how the
    // test gets at their ids.
    const QList<int> copies = selectedIds();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_FALSE(copies.contains(source));
    // The firm is copied with the protocol, and the other source has a different one, so this
    // finds exactly the copy of the first source.
    const int copy = value(QStringLiteral("SELECT id FROM prot WHERE customer_firm = 'Zorza' AND id <> :S"),
        { { "S", source } })
                         .toInt();
    EXPECT_TRUE(copies.contains(copy));
    // The next numbers of 2024 (9 is the highest), one after the other.
    QStringList copyNumbers;
    // Which copy gets which number is left open; the numbers are sorted before they are compared.
    for (int id : copies)
        copyNumbers << value(QStringLiteral("SELECT number_text FROM prot WHERE id = :I"), { { "I", id } });
    copyNumbers.sort();
    EXPECT_EQ(copyNumbers, QStringList({ "10", "11" }));
    // The source was printed, but its copy has not been yet.
    EXPECT_EQ(value(QStringLiteral("SELECT printed FROM prot WHERE id = :I"), { { "I", copy } }), "0");
    // The value comes back as text. Reading it as an ISO date and time and keeping the date leaves
    // the time out of the comparison.
    EXPECT_EQ(QDateTime::fromString(value(QStringLiteral("SELECT print_date FROM prot WHERE id = :I"), { { "I", copy } }),
                  Qt::ISODate)
                  .date(),
        QDate(2024, 5, 10));
    // The dates move by the 366 days between the two protocol dates.
    EXPECT_EQ(QDateTime::fromString(
                  value(QStringLiteral("SELECT next_date FROM p_nextdates WHERE p_id = :I"), { { "I", copy } }), Qt::ISODate)
                  .date(),
        QDate(2026, 5, 11));
    EXPECT_TRUE(prompt.allConsumed());
}

// The delete here works on the selection that the copy action left behind, with no new selection
// in between. If that still pointed at the source, the original would be lost.
TEST_P(ProtListActionsTest, DeletingAFreshCopyLeavesTheOriginal)
{
    const int source = protocol(7, { { "customer_firm", "Zorza" } });
    // Makes 8 the highest number, so the copy of number 7 becomes 9 and the question below can
    // tell the two apart.
    protocol(8);
    show(QDate(2024, 5, 10));
    selectIds({ source });
    prompt.expectAsk(QStringLiteral("skopiować"), Prompt::Yes);
    action("ProtCopyAct")->trigger();
    const QList<int> copies = selectedIds();
    // Guards the first() below, which must not be called on an empty list.
    ASSERT_EQ(copies.size(), 1);
    const int copy = copies.first();
    EXPECT_NE(copy, source);
    // The data set's current record has to agree with the grid's selection, or an action that
    // reads the record would work on another protocol than the one shown as selected.
    EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), copy);

    // The question names the one protocol it deletes: the copy, numbered 9.
    const QString creator
        = value(QStringLiteral("SELECT user_createdby_id FROM prot WHERE id = :I"), { { "I", copy } });
    // value() gives the text NULL for an empty field, which is not a number; -1 then stands for
    // the missing creator.
    bool known = false;
    const int creatorId = creator.toInt(&known);
    app.modifiable = { known ? creatorId : -1 }; // the original's creator too: only the selection keeps it
    prompt.expectAsk(QStringLiteral("usunąć protokół nr 9/2024?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::Yes);
    action("ProtDeleteAct")->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot WHERE id = %1").arg(source)), 1);
    // The notices are printed on failure, since a refused delete gives its reason there.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot WHERE id = %1").arg(copy)), 0)
        << app.notices.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtListActionsTest, DeleteAsksTwiceKeepsOthersProtocolsAndStopsOnEsc)
{
    QList<int> ids;
    // Odd numbers belong to user 100 and even ones to user 200, so with the rights below three of
    // the five may be deleted.
    for (int n = 1; n <= 5; ++n)
        ids << protocol(n, { { "user_createdby_id", n % 2 == 0 ? 200 : 100 } });
    // A result row on the first protocol, to see that a delete takes the dependent rows along.
    exec(QStringLiteral("INSERT INTO m_values (p_id, type_id) VALUES (:P, 4)"), { { "P", ids[0] } });
    app.modifiable = { 100 };
    show();

    selectIds(ids);
    // The question counts the whole selection of 5, including the two protocols that will be
    // refused.
    prompt.expectAsk(QStringLiteral("usunąć wszystkie zaznaczone protokoły (liczba protokołów: 5)?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::No);
    action("ProtDeleteAct")->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 5);
    // The flag sits on the module, which outlives the action, so it has to be false after a
    // cancelled delete as well as after a refused one.
    EXPECT_FALSE(module->NoConfirm);

    selectIds(ids);
    prompt.expectAsk(QStringLiteral("usunąć wszystkie"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::Yes);
    action("ProtDeleteAct")->trigger();
    // 1, 3 and 5 were the user's; 2 and 4 are another's.
    EXPECT_EQ(sortedListed(), numbers({ 2, 4 }));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM m_values")), 0);
    // The refusal names the other user's protocols (told before the questions, each time).
    ASSERT_EQ(app.notices.size(), 2);
    EXPECT_TRUE(app.notices.last().startsWith(QStringLiteral("Nie masz uprawnień do usunięcia protokołów nr: ")))
        << app.notices.last().toStdString();
    // One separator means two numbers in the list.
    EXPECT_EQ(app.notices.last().count(QStringLiteral(", ")), 1);

    // Only protocols he may not delete: refused at once, nothing asked.
    app.notices.clear();
    selectIds({ ids[1], ids[3] });
    action("ProtDeleteAct")->trigger();
    EXPECT_EQ(app.notices.size(), 1);
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(sortedListed(), numbers({ 2, 4 }));
    EXPECT_FALSE(module->NoConfirm);
    // A delete that is refused at the start must leave the grid usable too.
    EXPECT_TRUE(page->ProtGrid->isEnabled());

    // Esc held at the second step: the first protocol stays deleted.
    app.modifiable = { 100, 200 };
    // Step 1 passes and its protocol is deleted; at step 2 the progress call returns false and the
    // run ends with one of the two left.
    app.stopAtStep = 2;
    selectIds({ ids[1], ids[3] });
    prompt.expectAsk(QStringLiteral("usunąć wszystkie"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::Yes);
    action("ProtDeleteAct")->trigger();
    // The count is enough here; which of the two went first is not checked.
    EXPECT_EQ(listed().size(), 1);
    EXPECT_TRUE(prompt.allConsumed());
}

// Anna deletes protocols while Jan, logged in on another computer, has one
// of them open: that one is named with who holds it and stays selected.
TEST_P(ProtListActionsTest, ADeleteRefusedByAnotherInspectorsLockNamesItAndKeepsTheRow)
{
    exec(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Jan Kowalski', 3)"));
    const int jan = value(QStringLiteral("SELECT id FROM users WHERE lastname = 'Jan Kowalski'")).toInt();
    const int free = protocol(1);
    const int held = protocol(2);
    const int another = protocol(3);
    settings.LoginMode = 0;
    settings.LoggedUserLevel = 4; // "Pomiarowiec": no repair action
    // The session works with the fixture's settings, so the login mode and level are set before it
    // is made.
    module->Sessions
        = std::make_unique<TSessions>(dialect() == Dialect::Server, db.connectionName(), &settings);
    ASSERT_TRUE(module->Sessions->OpenSession(QStringLiteral("PC-ANNA")));
    // The other inspector gets a connection of his own, as from a second computer; his lock then
    // reaches the page through the database alone.
    QSqlDatabase other = secondConnection();
    // Separate settings keep the two logged-in users apart. They are passed by pointer and
    // declared before the session, so they are destroyed after it.
    TSettings janCopy;
    janCopy.LoginMode = 0;
    janCopy.LoggedUserId = jan;
    janCopy.LoggedUserLevel = 3;
    TSessions janSession(dialect() == Dialect::Server, other.connectionName(), &janCopy);
    ASSERT_TRUE(janSession.OpenSession(QStringLiteral("PC-JAN")));
    // 0 means that the lock was obtained; without it the delete below would simply succeed.
    ASSERT_EQ(janSession.LockRecord(QStringLiteral("prot"), held, true), 0);
    // The protocols are stored without a creator here, and -1 grants the right to them, so that
    // the lock is the one reason left for a refusal.
    app.modifiable = { -1 };
    show();
    // The text contains the session's number, which exists only once OpenSession has run.
    const QString holder
        = QStringLiteral("jest edytowany przez użytkownika Jan Kowalski na komputerze PC-JAN (sesja: %1)")
              .arg(janSession.SessionId);
    const QString ask = QStringLiteral("poproś Administratora o zwolnienie blokady");

    // One protocol: its own question, then why it stayed.
    selectIds({ held });
    prompt.expectAsk(QStringLiteral("usunąć protokół nr 2/2024?"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::Yes);
    prompt.expectNotice(QStringLiteral("Nie usunięto protokołu: nr 2/2024 ") + holder + QLatin1Char('.'));
    action("ProtDeleteAct")->trigger();
    // The advice is looked for in the log separately from the expected notice, which covers the
    // protocol and its holder.
    EXPECT_TRUE(prompt.log().last().contains(ask)) << prompt.log().last().toStdString();
    EXPECT_EQ(selectedIds(), QList<int>({ held }));

    // Several: the others go, the summary names the one left.
    selectIds({ free, held, another });
    prompt.expectAsk(QStringLiteral("usunąć wszystkie"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("Jesteś pewien"), Prompt::Yes);
    prompt.expectNotice(
        QStringLiteral("Nie usunięto 1 z 3 protokołów:\n - nr 2/2024 ") + holder + QLatin1Char('.'));
    action("ProtDeleteAct")->trigger();
    EXPECT_EQ(sortedListed(), numbers({ 2 }));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot WHERE id = %1").arg(held)), 1);
    // The row that could not be deleted stays selected, so the user sees which one is left and can
    // try again.
    EXPECT_EQ(selectedIds(), QList<int>({ held }));
    // The refused delete may neither release the other session's lock nor add one to it.
    EXPECT_EQ(janSession.CountLocks(QStringLiteral("prot"), held), 1) << "Jan still holds it";
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtListActionsTest, MarksAndStatusSkipProtocolsOpenElsewhere)
{
    const int a = protocol(1, { { "printed", 0 }, { "deleted", 0 }, { "status_id", 1 } });
    const int b = protocol(2, { { "printed", 0 }, { "deleted", 1 }, { "status_id", 2 } });
    const int c = protocol(3, { { "status_id", 1 } }); // empty marks count as different
    // Has the same values as the first protocol, so any difference in the outcome comes from the
    // lock.
    const int locked = protocol(4, { { "printed", 0 }, { "deleted", 0 }, { "status_id", 1 } });
    module->Sessions = std::make_unique<TSessions>(dialect() == Dialect::Server, db.connectionName());
    ASSERT_TRUE(module->Sessions->OpenSession(QStringLiteral("tu")));
    QSqlDatabase other = secondConnection();
    TSessions elsewhere(dialect() == Dialect::Server, other.connectionName());
    ASSERT_TRUE(elsewhere.OpenSession(QStringLiteral("biuro")));
    // The lock is taken through the second session before the page is shown; the page's own
    // session then finds it held.
    ASSERT_EQ(elsewhere.LockRecord(QStringLiteral("prot"), locked), 0);
    show();

    // A column name cannot be a bound parameter, so it is put into the text; the id is bound.
    auto field = [this](const char* name, int id) {
        return value(QStringLiteral("SELECT %1 FROM prot WHERE id = :I").arg(QLatin1String(name)), { { "I", id } });
    };
    selectIds({ a, c, locked });
    action("ProtSetPrintAct")->trigger();
    EXPECT_EQ(field("printed", a), "1");
    EXPECT_EQ(field("printed", c), "1");
    EXPECT_EQ(field("printed", locked), "0");
    // One notice for the whole run, naming the protocol that was passed over.
    ASSERT_EQ(app.notices.size(), 1);
    EXPECT_TRUE(app.notices.first().contains(QStringLiteral("4/2024"))) << app.notices.first().toStdString();
    EXPECT_EQ(selectedIds().size(), 3); // the selection stays

    // Archiving hides the protocols; the archived one is left alone.
    app.notices.clear();
    // Without this the archived protocol would not be listed and selectIds would skip it. It also
    // keeps the first one in the list after archiving, for the status step below.
    settings.ShowArchived = true;
    page->RefreshKeepSelection();
    selectIds({ a, b });
    action("ProtSetArchAct")->trigger();
    EXPECT_EQ(field("deleted", a), "1");
    EXPECT_EQ(field("deleted", b), "1");
    // A protocol that is already archived is no failure, so nothing is reported about it.
    EXPECT_TRUE(app.notices.isEmpty());

    // The status a protocol has already needs nothing; others change.
    selectIds({ a, b, locked });
    // The slot is called directly because the status is its argument; in the menu each status has
    // an entry of its own.
    page->ProtSetStatusActExecute(2);
    EXPECT_EQ(field("status_id", a), "2");
    EXPECT_EQ(field("status_id", b), "2");
    EXPECT_EQ(field("status_id", locked), "1");
}

TEST_P(ProtListActionsTest, DuplicatesAreTheLaterOfEqualNumberDateAndType)
{
    // Number, date and type must all agree: the fourth protocol differs in type and the fifth in
    // number, so neither joins the group.
    const QVariantMap same { { "print_date", day(2024, 4, 2) }, { "type_id", 1 } };
    // Stored first, this one has the lowest id of the group and counts as the original.
    const int first = protocol(5, same);
    const int second = protocol(5, same);
    const int third = protocol(5, same);
    protocol(5, { { "print_date", day(2024, 4, 2) }, { "type_id", 2 } }); // another type
    protocol(6, same);
    show();
    // The message counts the whole group of 3, while the selection below holds the 2 later ones,
    // so that deleting the selection would keep the first.
    prompt.expectNotice(QStringLiteral("Liczba znalezionych duplikatów: 3"));
    action("ProtDuplicatesAct")->trigger();
    // The selection's order is not fixed, so the ids are sorted before the comparison.
    QList<int> selected = selectedIds();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({ second, third }));
    Q_UNUSED(first);

    // A single protocol has no equal, so the count falls to 0 and not to 1.
    exec(QStringLiteral("DELETE FROM prot WHERE id <> :I"), { { "I", first } });
    page->RefreshKeepSelection();
    prompt.expectNotice(QStringLiteral("Liczba znalezionych duplikatów: 0"));
    action("ProtDuplicatesAct")->trigger();
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtListActionsTest, RepairFixesSelfParentsStrayRootChildrenAndNodeNumbers)
{
    const int p = protocol(1);
    // Stores one node and returns its row id, or -1 if no id came back. The row id is given by the
    // database and is independent of the node number passed in, and the repair is judged by the
    // difference between the two.
    auto node = [this, p](int nodeId, QVariant parent, int parentType, int type, const char* text) {
        const auto id = SelectValue(db,
            QStringLiteral("INSERT INTO prot_struct (prot_id, node_id, parent_node_id, parent_node_type, type, description)"
                           " VALUES (:P, :N, :PA, :PT, :T, :D) RETURNING id"),
            { { "P", p }, { "N", nodeId }, { "PA", parent }, { "PT", parentType }, { "T", type }, { "D", text } });
        return id ? id->toInt() : -1;
    };
    // The root: no parent, and type 1000, which its direct children carry as parent_node_type.
    const int root = node(500, QVariant(), 0, 1000, "Obiekt");
    const int building = node(501, 500, 1000, 1, "Budynek");
    // Names itself as parent, a loop that would never reach the root.
    const int self = node(502, 502, 1, 2, "Pokój");
    // Claims a root as parent, but no node has number 9999.
    const int stray = node(503, 9999, 1000, 1, "Obcy");
    const int table = node(504, 501, 1, 4, "Tabela");
    // The result row points at the building by its old number 501, so it has to change together
    // with the node.
    exec(QStringLiteral("INSERT INTO m_values (p_id, type_id, struct_id, isgroup) VALUES (:P, 4, 501, 0)"), { { "P", p } });
    show();
    selectIds({ p });
    action("ProtStructFix")->trigger();

    // Nodes are looked up by row id, since their node numbers are what the repair changes.
    auto column = [this](const char* name, int id) {
        return value(QStringLiteral("SELECT %1 FROM prot_struct WHERE id = :I").arg(QLatin1String(name)), { { "I", id } });
    };
    // After the repair a node's number equals its row id: 500 becomes the id of the root's row.
    EXPECT_EQ(column("node_id", root), QString::number(root));
    // The parent reference changes along with the number; if 500 stayed here, the building would
    // lose its root.
    EXPECT_EQ(column("parent_node_id", building), QString::number(root));
    // The loop is cut by emptying the parent and giving the root's type as parent type; the node
    // itself is kept.
    EXPECT_EQ(column("parent_node_id", self), "NULL");
    EXPECT_EQ(column("parent_node_type", self), "1000");
    // The stray node is deleted, and value() reports the missing row with this text.
    EXPECT_EQ(column("id", stray), "<no row>");
    EXPECT_EQ(column("parent_node_id", table), QString::number(building));
    // The result rows follow their container's new number.
    EXPECT_EQ(value(QStringLiteral("SELECT struct_id FROM m_values")), QString::number(building));
}

TEST_P(ProtListActionsTest, MenusHoldTheirEntriesInOrder)
{
    protocol(1);
    show();
    // Separators become dashes, so one comparison covers the entries, their order and their
    // grouping.
    const auto texts = [](const QList<QAction*>& actions) {
        QStringList list;
        for (QAction* a : actions)
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };
    // Emptied first, so the entries read below must come from this request.
    page->PopupMenu->clear();
    // Emits what a right click on the grid would emit. The texts are read before the menu is
    // hidden again.
    QMetaObject::invokeMethod(page.get(), [this] { emit page->ProtGrid->customContextMenuRequested(QPoint(5, 5)); });
    QCoreApplication::processEvents();
    QStringList popup = texts(page->PopupMenu->actions());
    page->PopupMenu->hide();
    EXPECT_EQ(popup,
        QStringList({ "Protokół nr 1/2024", "-", "&Kopiuj protokół", "Podgląd (stary)", "&Drukuj", "-",
            "&Ustaw wydrukowany", "&Ustaw nie wydrukowany", "-", "Przenieś do archiwum", "Usuń protokół",
            "Przywróć z archiwum", "-", "Protokoły dla obiektu", "Protokoły dla zleceniodawcy",
            "Zmień status protokołu", "Operacje na liście" }));
    // The submenu is found by its object name, which therefore must not change; the assert keeps a
    // missing one from being dereferenced.
    auto* status = page->PopupMenu->findChild<QMenu*>(QStringLiteral("StatusMenu"));
    ASSERT_TRUE(status);
    // One entry per row of p_status, so the test still holds when the catalogue grows.
    EXPECT_EQ(status->actions().size(), count(QStringLiteral("SELECT count(*) FROM p_status")));
    EXPECT_EQ(texts(page->PopupMenu->findChild<QMenu*>(QStringLiteral("OperationsMenu"))->actions()),
        QStringList({ "Kopiuj wiersze tabeli do schowka", "Napraw strukturę", "Zaznacz duplikaty (numer, data, typ)" }));

    // One new-protocol entry per kind, in the catalogue's order.
    const QList<QAction*> kinds = page->NewProtocolMenu->actions();
    ASSERT_EQ(kinds.size(), count(QStringLiteral("SELECT count(*) FROM p_kind")));
    EXPECT_TRUE(kinds.first()->text().startsWith(QStringLiteral("Nowy protokół - "))) << kinds.first()->text().toStdString();

    // Without a printout installed its entries are off, never silent.
    EXPECT_FALSE(action("ProtPrintPrevFastAction")->isEnabled());
    EXPECT_FALSE(action("ProtPrintAllAct")->isEnabled());
    EXPECT_FALSE(action("ProtCalcMeasAct")->isEnabled());
    // Copying needs no printout, which shows that the entries above are off for that reason and
    // not because the whole page is disabled.
    EXPECT_TRUE(action("ProtCopyAct")->isEnabled());
}

TEST_P(ProtListActionsTest, TheNewProtocolEntryStoresTheProtocolWithItsStructure)
{
    show();
    // findChild sees only objects owned by the menu. An action can be in a menu and belong to
    // another parent, so the loop below searches the menu's own list as well.
    QAction* entry = page->NewProtocolMenu->findChild<QAction*>(QStringLiteral("NewProtocolKind4"));
    if (!entry)
        for (QAction* a : page->NewProtocolMenu->actions())
            if (a->objectName() == QLatin1String("NewProtocolKind4"))
                entry = a;
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 1);
    // Number, header, root and the kind's table came in one transaction.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot_struct WHERE type = 1000")), 1);
    // The table's type is the 4 of the kind chosen above.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot_struct WHERE type = 4")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM p_nextdates")), 1);
    // Creating a protocol must leave no record lock behind, or it would look as if it were open
    // somewhere.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM login_lockings")), 0);
}

TEST_P(ProtListActionsTest, XmlExportNamesFilesKeepsEqualNumbersApartAndImportSelectsTheNewOnes)
{
    const int a = protocol(12, { { "customer_firm", "Zorza" } });
    const int b = protocol(12, { { "customer_firm", "Apteka" } }); // the same printed number
    const int c = protocol(13);
    // The import is plugged into the module as a function; here it is the real one, working with
    // the fixture's settings.
    module->XmlImporter = [this](TDataProt& target, const QString& file, QString* error) {
        return ImportProtocolXml(target, settings, file, error);
    };
    show();
    const QString folder = m_dir.filePath(QStringLiteral("eksport"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A folder in the place of one file makes that file fail; the others are written.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Protokół-13-2024.xml")));
    selectIds({ a, b, c });
    // Several protocols ask for a folder and name the files themselves; a single one, further
    // below, asks for a file name.
    prompt.expectInput(folder);
    prompt.expectNotice(QStringLiteral("Nie wszystkie protokoły zostały wyeksportowane."));
    action("ProtExportXMLAct")->trigger();
    // Listing files alone leaves out the folder that blocks the third name.
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The second protocol with number 12 gets the suffix -2 instead of overwriting the first file.
    // It is listed first because a hyphen sorts before a dot.
    EXPECT_EQ(files, QStringList({ "Protokół-12-2024-2.xml", "Protokół-12-2024.xml" }));
    EXPECT_TRUE(prompt.log().join(QLatin1Char('\n')).contains(QStringLiteral("Protokół-13-2024.xml")));

    // One protocol: the proposed name, and the extension appended to a bare name.
    selectIds({ c });
    prompt.expectInput(m_dir.filePath(QStringLiteral("raport")));
    app.notices.clear();
    action("ProtExportXMLAct")->trigger();
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("raport.xml"))));
    // The written file is told, as after any export.
    EXPECT_EQ(app.notices,
        QStringList { QStringLiteral("Zapisano plik: ")
            + QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("raport.xml"))) });
    // The folder of the file just written is remembered, not the export folder used before it.
    EXPECT_EQ(settings.ImportFilesDir, m_dir.path());

    // Both files are protocols the database holds: each import asks first.
    // The one taken again is a new protocol, under the year's next number, selected
    // and named; the other adds nothing.
    const QDate today = QDate::currentDate();
    // Read before the import, which uses this number up. It goes into the expected text without
    // adding 1, and the year is that of the real clock, not of the day given to show().
    const QString newNumber
        = QStringLiteral("%1/%2").arg(module->LastProtocolNumberOfYear(today)).arg(today.year());
    // Two files chosen at once are answered as one text with a line break between the paths.
    prompt.expectInput(folder + QStringLiteral("/Protokół-12-2024.xml\n") + m_dir.filePath(QStringLiteral("raport.xml")));
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr 12/2024"), Prompt::Yes);
    prompt.expectAsk(QStringLiteral("W bazie jest już protokół nr 13/2024"), Prompt::No);
    app.notices.clear();
    action("ProtImportXMLAct")->trigger();
    const QList<int> selected = selectedIds();
    ASSERT_EQ(selected.size(), 1);
    // A new row has a higher id than those stored before it, so the selected one is neither of the
    // exported protocols.
    EXPECT_GT(selected.first(), c);
    // Three protocols before, one import accepted and one declined.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM prot")), 4);
    EXPECT_EQ(app.notices, QStringList { QStringLiteral("Zaimportowane protokoły: ") + newNumber });
    EXPECT_EQ(settings.ImportFilesDir, m_dir.path());

    // A cancelled choice leaves nothing selected.
    prompt.expectInput(QString());
    // An empty answer stands for a cancelled file dialog; the selection left by the previous
    // import is cleared too.
    action("ProtImportXMLAct")->trigger();
    EXPECT_TRUE(selectedIds().isEmpty());
    EXPECT_TRUE(prompt.allConsumed());
    // Without a printout the other formats stay off.
    EXPECT_FALSE(action("ProtExportPdfAct")->isEnabled());
    EXPECT_FALSE(action("AddProtFromBenningAct")->isEnabled());
}

// Works on plain strings without page or database, so it is an ordinary TEST and runs once, not
// per dialect.
TEST(ProtExportNames, NumbersBecomeSafeFileNames)
{
    // Slash and backslash turn into hyphens and quotes leave no trace. A number made of dots alone
    // leaves nothing after the prefix, so it cannot act as a path to the parent folder.
    const struct {
        const char* number;
        const char* ext;
        const char* name;
    } cases[] = {
        { "12/2023", ".pdf", "Protokół-12-2023.pdf" },
        { "\"A\"/7", ".xml", "Protokół-A-7.xml" },
        { "..", ".rtf", "Protokół-.rtf" },
        { "a\\b", ".xls", "Protokół-a-b.xls" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProtExport::FileNameOf(QString::fromUtf8(c.number), QLatin1String(c.ext)), QString::fromUtf8(c.name))
            << c.number;
    EXPECT_EQ(ProtExport::WithExtension(QStringLiteral("/t/raport"), QStringLiteral(".pdf")), QStringLiteral("/t/raport.pdf"));
    // The comparison is case-sensitive: .PDF does not count as .pdf, and the extension is added
    // once more.
    EXPECT_EQ(ProtExport::WithExtension(QStringLiteral("/t/raport.PDF"), QStringLiteral(".pdf")),
        QStringLiteral("/t/raport.PDF.pdf"));
    // The set remembers the names given out in one run, so the same set has to go into each call.
    // The second request for P-1 gets -2, and the third finds that taken too and gets -3, with the
    // number placed before the extension.
    QSet<QString> used;
    EXPECT_EQ(ProtExport::UniqueInRun(QStringLiteral("/t/P-1.xml"), used), QStringLiteral("/t/P-1.xml"));
    EXPECT_EQ(ProtExport::UniqueInRun(QStringLiteral("/t/P-1.xml"), used), QStringLiteral("/t/P-1-2.xml"));
    EXPECT_EQ(ProtExport::UniqueInRun(QStringLiteral("/t/P-1.xml"), used), QStringLiteral("/t/P-1-3.xml"));
}

// TEST_P only defines the tests; without this instantiation none of them would run.
VORLIX_ON_BOTH_DIALECTS(ProtListActionsTest);

} // namespace
