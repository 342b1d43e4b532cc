// The editor's entries beyond its frame: the protocol menu, the print
// entries on the editor's own protocol and the services behind them, the
// list actions and keys of the header pane, the menus built when they open
// (a table of their contents per control, kind and node), the structure
// clipboard between protocols, and the wizard entries.

#include "editor/ui/decisionsdlg.h"
#include "editor/ui/editormenus.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "formcheck.h"
#include "modal.h"
#include "protocol/structclipboard.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "shell/messages.h"
#include "shell/ui/appform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Flattens a menu into one comma-joined string so a whole menu can be checked with a single text
// search. The order of the tests matters: a separator may carry an object name of its own, as
// "Separator1Action" does, so it is recognised first and written as "-". A submenu gives only "{"
// and its title, without descending into it. Bracketed text is the last resort, for an action with
// neither an object name nor a "standIn" property.
QString Names(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (a->menu())
            names << QLatin1Char('{') + a->text();
        else if (!a->objectName().isEmpty())
            names << a->objectName();
        else if (a->property("standIn").isValid())
            names << a->property("standIn").toString();
        else
            names << QLatin1Char('[') + a->text() + QLatin1Char(']');
    }
    return names.join(QLatin1Char(','));
}

// Fixture for the tests that need a real protocol. The base class supplies the protocol ids, the
// data module and the settings; this class adds form creation and lookups by name or by node text.
class EditorActionsTest : public ProtocolTest
{
protected:
    // EditorServices::current() outlives a single test, and the tests fill it with lambdas that
    // capture their locals by reference. Resetting it here keeps those lambdas from being called
    // later and lets the next test start with no services, which the "shown, disabled" checks
    // depend on.
    void TearDown() override
    {
        EditorServices::current() = EditorServices {};
        ProtocolTest::TearDown();
    }
    // A negative id stands for the fixture's own protocol. The caller owns the form, so resetting
    // the pointer destroys it at a chosen moment, which several tests use. The constructor does
    // not report whether the protocol was loaded; callers check Opened() first.
    std::unique_ptr<TProtEditForm> open(int id = -1)
    {
        auto form = std::make_unique<TProtEditForm>(nullptr, id < 0 ? protId : id, *module, settings);
        form->resize(1200, 800);
        return form;
    }
    // Searches the form's direct children only, so a same-named action deeper in the object tree
    // is not picked up by mistake. A missing name is recorded as a failure, but the test goes on
    // with null, so pass names that the form really has.
    QAction* action(TProtEditForm& form, const char* name)
    {
        auto* a = form.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Selects the first node, in the tree's item order, whose text starts with the given prefix.
    // The prefix must therefore be distinctive: "Wyniki" would also match a node called "Wyniki
    // pomiarów". A miss fails the test but leaves the old selection in place.
    void select(TProtEditForm& form, const QString& text)
    {
        for (StructItem* item : form.StructForm->Tree()->Items())
            if (item->Text.startsWith(text)) {
                form.StructForm->Tree()->Select(item);
                return;
            }
        ADD_FAILURE() << "no node " << text.toStdString();
    }
    // Same prefix match as select(), but it neither changes the selection nor records a failure.
    // Null is a legitimate answer here, so that a test can assert on presence itself.
    StructItem* find(TProtEditForm& form, const QString& text)
    {
        for (StructItem* item : form.StructForm->Tree()->Items())
            if (item->Text.startsWith(text))
                return item;
        return nullptr;
    }
};

} // namespace

// Pins the exact content and order of the menus that are built on opening. In the expected text
// "-" is a separator and brackets mark a heading. An empty string means that the control and kind
// have no entries at all, as with MetersGrid or the creator button under kind 4.
TEST(EditorMenus, DynamicMenuPerControlAndKind)
{
    struct Case {
        const char* control;
        int kind;
        const char* entries;
    };
    // The creator button is the control whose menu varies with the kind in this table, so it has
    // one row per kind. A new kind or a reordered entry has to be changed here as well, since the
    // comparison is on the full text.
    const Case cases[] = {
        { "UniDBGrid", 4,
            "MeasInsertMeasDownAct,MeasSelectAllAct,MeasEditNotes,MeasClearNotesAct,-,MeasCopyToClpAct,"
            "MeasCopyColumnToClpAct,MeasCutAct,MeasPasteAct,-,MeasCopyAct,MeasGridFillAct,MeasCreateGroupAct,"
            "MeasGroupsAct,MeasInsertObjectDownAct,-,MeasDeleteAct,MeasRowsToColsAct,MeasCreateGroupAct,-,"
            "TableRecalcAction,-,MeasToMeasAct,MeasToGroupAct,MeasClearAct" },
        { "ProtDocsXDBGrid", 4, "ProtDocMoveToStructAction,ProtDocsMoveToStructAction" },
        { "LMDDBRichEditNotes", 4, "EditNotesAction,-,NotesFromMeasAction" },
        { "DocCreatorBtn", 4, "StructDocEditAction" },
        { "GridCreatorBtn", 2,
            "MeasRndSetupAct,-,MeasRnd1FAct,MeasRnd13FAct,MeasRnd1F4PAct,MeasRnd3FAct,MeasRnd4ZylybezNAct" },
        { "GridCreatorBtn", 3,
            "MeasRndSetupAct,-,MeasRnd1FAct,MeasRnd13FAct,MeasRnd1F4PAct,MeasRnd3FAct,MeasRnd4ZylybezNAct" },
        { "GridCreatorBtn", 8,
            "OSWEditAction,-,OSWOgolneEditAction,OSWStanZadEditAction,OSWStanOtoczEditAction,"
            "OSWStanTloEditAction,OSWAwarZapasEditAction,OSWAwarEwakSrodekEditAction,"
            "OSWAwarEwakPasEditAction,"
            "OSWAwarStrefaEditAction,OSWAwarRyzykoEditAction,OSWPpozEditAction,-,OSWCalculateAction" },
        { "GridCreatorBtn", 15,
            "INSPStandardAddAction,INSPTestAddAction,INSPInitialVerificationAddAction,"
            "INSPBkrVerificationAddAction" },
        { "GridCreatorBtn", 16, "MeasRndSetupAct,MeasRnd3FAct" },
        { "GridCreatorBtn", 20,
            "RIZWARTE4pAddAction,RIZWARTE4pnAddAction,RIZWARTE5pAddAction,-,RIZWARTETrafoSucheAddAction,-,"
            "MeasAddCableAct" },
        { "GridCreatorBtn", 22,
            "[Urządzenia medyczne],-,PATAddVDE751Act,PATAddMedEndoskopAct,PATAddMedInsuflatorAct,"
            "PATAddMedElektrochirurgAct,[Urządzanie elektryczne],-,PATAddClassIAct,PATAddClassIIAct,"
            "PATAddClassIIIAct,PATAddSpawarkiAct,PATAddPrzedluzaczAct,PATAddVDE701Act,"
            "PATAddSilnikZwarteAct" },
        { "GridCreatorBtn", 25, "OSWLEditAction,OSWLCalculateAction" },
        { "GridCreatorBtn", 26, "SNTRRIAddAction" },
        { "GridCreatorBtn", 27, "SNTRRUAddAction" },
        { "GridCreatorBtn", 36, "SNTRYynRIAddAction,SNTRMotorAddAction" },
        { "GridCreatorBtn", 4, "" },
        { "MetersGrid", 4, "" },
        { "", 4, "" },
    };
    for (const Case& c : cases) {
        // Adds the control and kind to any failure message, because one loop body serves all rows
        // and the line number alone would not tell them apart.
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.kind));
        const QList<MenuEntry> entries = DynamicMenuEntries(QString::fromLatin1(c.control), c.kind);
        EXPECT_EQ(MenuEntriesText(entries), QString::fromUtf8(c.entries));
    }
    // The grid's menu: 25 entries, separators included; the kind-22 headings start the columns.
    EXPECT_EQ(DynamicMenuEntries(QStringLiteral("UniDBGrid"), 0).size(), 25);
    const QList<MenuEntry> pat = DynamicMenuEntries(QStringLiteral("GridCreatorBtn"), 22);
    // Index 6 is the second heading: the first heading, a separator and four medical entries take
    // 0 to 5. That heading has to open a new column in the menu.
    EXPECT_TRUE(pat[6].newColumn);
}

// Checks that only the middle part of the structure menu depends on the selection, while the add,
// edit and table parts stay the same in all three cases.
TEST(EditorMenus, StructureMenuPerSelection)
{
    const QString head = QStringLiteral(
        "StructAddBuildingAction,StructAddFloorAction,StructAddFlatAction,StructAddRoomAction,"
        "StructAddDeviceAction,StructAddObjectAction,-,StructAddTrafoAction");
    // This part begins with its own separator. With a selection but no node the middle is just
    // ",-", so the expected text has two separators in a row:
    // "StructAddTrafoAction,-,-,StructEditAction".
    const QString edit = QStringLiteral("-,StructEditAction,StructDataCopyAction,StructDataCutAction,"
                                        "StructDataPasteAction,StructDeleteAction");
    // "{" opens a submenu with its title and a lone "}" closes it. The title of the second submenu
    // itself contains commas, so this text can be compared as a whole but not split back into
    // entries.
    const QString tables = QStringLiteral(
        "-,{Bezpieczeństwo elektryczne,StructAddINSPAction,StructAddSPRAction,StructAddTNCAction,"
        "StructAddTNSAction,StructAddRIZWARAction,StructAddSWZAction,StructAddRCDAction,StructAddKABLEAction,"
        "StructAddODBRCDAction,StructAddODGRAction,StructAddUZIOMAction,StructAddPOCHRAction,},"
        "{Urządzenia przenośne, spawarki, urządzenia medyczne,StructAddPATAction,},{Oświetlenie,"
        "StructAddOSWAction,StructAddOSWTAction,StructAddOSWLAction,},"
        "{Więcej protokołów,StructAddRLOAction,StructAddSWZLAction,StructAddRoAction,StructAddRIURZAction,"
        "StructAddRIPODLAction,StructAddTOOLSAction,StructAddSPAWAction,StructAddLANAction,"
        "StructAddSTYCZAction,StructAddWYLAction,StructAddSNTRRIAction,StructAddTRRIAction,"
        "StructAddSNTRRUAction,StructAddSNUKAction,StructAddSNURAction,StructAddPNKAction,StructAddPPEAction,"
        "StructAddRWEZYAction,StructAddPVAction,StructAddAKUAction,StructAddBKRAction,},-,"
        "StructAddDocAction");
    const QString print = QStringLiteral(",-,NewPagePrintYesAction,NewPagePrintNoAction,"
                                         "NewPagePrintNoneAction,-,PrintInTocAction,PrintTitleAction");
    struct Case {
        bool selected;
        bool hasNode;
        QString middle;
    };
    const Case cases[]
        = { { false, false, QString() }, { true, false, QStringLiteral(",-") }, { true, true, print } };
    for (const Case& c : cases) {
        const QString text = MenuEntriesText(StructMenuEntries(c.selected, c.hasNode));
        EXPECT_EQ(text, head + c.middle + QLatin1Char(',') + edit + QLatin1Char(',') + tables);
    }
    // Agrees with the table entries expected above: the four submenus hold 12, 1, 3 and 21 of
    // them, 37 together. StructAddDocAction stands outside the submenus and is not part of that
    // sum.
    EXPECT_EQ(TableActionKinds().size(), 37);
    EXPECT_EQ(TableActionCaption(4).left(13), QStringLiteral("Dodaj tabelę "));
}

TEST_P(EditorActionsTest, ProtocolMenuAndPrintEntriesUseTheEditorsOwnProtocol)
{
    // Set before the form is built, because the form takes the value over when it opens. The last
    // lines of this test rely on this 3.
    settings.GridLinesCount = 3;
    auto form = open();
    ASSERT_TRUE(form->Opened());
    QStringList names;
    for (QAction* a : form->ProtocolActions())
        names << a->objectName();
    EXPECT_EQ(names.join(QLatin1Char(',')),
        QStringLiteral("ProtEditSaveAction,ProtEditCloseAction,SelectObjectAction,ProtPrintPrevAction,"
                       "ProtPrintPrevNewAction,ProtPrintAction,ProtCalcMeasAct,Separator1Action,"
                       "ProtViewHeaderAction,ProtViewMeasAction,ProtViewNotesAction,Separator2Action,"
                       "ExportMetrelAction"));

    // Each showing fills the main window's protocol menu once, with the thirteen entries.
    {
        TAppForm window;
        // Two showings, because filling the menu on each show could append the entries a second
        // time; the count of 13 below would then be 26.
        for (int showing = 0; showing < 2; ++showing) {
            form->show();
            form->hide();
        }
        ASSERT_NE(window.PageMenu, nullptr);
        EXPECT_EQ(window.PageMenu->title(), QStringLiteral("Protokół"));
        EXPECT_EQ(window.PageMenu->actions().size(), 13);
        EXPECT_EQ(window.PageMenu->actions().at(7)->objectName(), QStringLiteral("Separator1Action"));
        // Drawn as lines, with no "-" beside them.
        for (const int at : { 7, 11 }) {
            EXPECT_TRUE(window.PageMenu->actions().at(at)->isSeparator());
            EXPECT_TRUE(window.PageMenu->actions().at(at)->text().isEmpty());
        }
    }

    // Nothing behind them yet: shown, disabled.
    form->UpdateActions();
    for (QAction* a : { form->ProtPrintPrevAction, form->ProtPrintPrevNewAction, form->ProtPrintAction,
             form->ProtCalcMeasAct, form->ExportMetrelAction, form->ProtMettersAddAction })
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    QList<int> previewed, previewedOld, printed, summed;
    EditorServices& services = EditorServices::current();
    services.PreviewProtocol = [&](QWidget*, int id) { previewed << id; };
    services.PreviewProtocolOld = [&](QWidget*, int id) { previewedOld << id; };
    services.PrintProtocols = [&](QWidget*, const QList<int>& ids) { printed << ids; };
    services.MeasSummary = [&](QWidget*, const QList<int>& ids) { summed << ids; };
    // Throws if it is called. The expectations below still require each print entry to reach its
    // service with the protocol's id, so a failing conditions text must not stop them.
    services.ConditionsText = [](int) -> QString { throw std::runtime_error("Brak danych wydruku"); };
    form->UpdateActions();
    ASSERT_TRUE(form->ProtPrintPrevNewAction->isEnabled());
    ASSERT_TRUE(form->ProtPrintPrevAction->isEnabled());
    // The list query stands elsewhere; the editor's own id is printed all the same.
    module->protlist_sql->Close();
    form->ProtPrintPrevNewAction->trigger();
    form->ProtPrintPrevAction->trigger();
    form->ProtPrintAction->trigger();
    form->ProtCalcMeasAct->trigger();
    // One element each, so this checks three things at once: the right service was called, it was
    // called once, and it got the id of the protocol open in the editor. The old and the new
    // preview have separate lists to show that the two entries are not swapped.
    EXPECT_EQ(previewed, QList<int> { protId });
    EXPECT_EQ(previewedOld, QList<int> { protId });
    services.PreviewProtocolOld = nullptr;
    EXPECT_EQ(printed, QList<int> { protId });
    EXPECT_EQ(summed, QList<int> { protId });

    // The caption follows the protocol.
    DataSet& prot = *form->ProtData->prot_client;
    // The address is changed through the data set and not through a control, so the caption has to
    // take its text from the protocol's record.
    ASSERT_TRUE(prot.Edit());
    prot.FieldByName(QStringLiteral("object_address")).SetValue(QStringLiteral("ul. Długa 5"));
    ASSERT_TRUE(prot.Post());
    EXPECT_TRUE(form->CaptionText().startsWith(LoadStr(21240) + QLatin1Char(' ')));
    EXPECT_TRUE(form->CaptionText().endsWith(QStringLiteral(" > ul. Długa 5")))
        << form->CaptionText().toStdString();
    // The grid's lines per row come from the settings and go back to them.
    settings.GridLinesCount = 0;
    form.reset();
    EXPECT_EQ(settings.GridLinesCount, 3);
}

TEST_P(EditorActionsTest, ListActionsMetersUsersAndDates)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    // Keyboard focus takes hold only in a window that is shown, and the key presses below are sent
    // to grids that are given the focus first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

    // "Dodaj miernik" saves first, then takes the catalogue's choice.
    const int meter
        = one(QStringLiteral("SELECT MIN(id) FROM meters WHERE description = 'Miernik pętli'")).toInt();
    int asked = 0;
    // Stands in for the catalogue dialog: it counts the calls and returns a fixed id, so no modal
    // window opens.
    EditorServices::current().ChooseMeter = [&](QWidget*) {
        ++asked;
        return meter;
    };
    form->UpdateActions();
    ASSERT_TRUE(form->ProtMettersAddAction->isEnabled());
    DataSet& prot = *form->ProtData->prot_client;
    // Leaves an edit that is posted but not explicitly saved. Finding "9/2024" in the database
    // after the Insert key shows that adding a meter saved the protocol on the way.
    ASSERT_TRUE(prot.Edit());
    prot.FieldByName(QStringLiteral("number_text")).SetValue(QStringLiteral("9/2024"));
    ASSERT_TRUE(prot.Post());
    form->MetersGrid->setFocus();
    // Ctrl+Insert comes first, while the counter is still 0, so an add by the wrong key cannot be
    // hidden behind the legitimate one.
    QTest::keyClick(form->MetersGrid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(asked, 0) << "only the plain key adds";
    QTest::keyClick(form->MetersGrid, Qt::Key_Insert);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(
        one(QStringLiteral("SELECT number_text FROM prot WHERE id = :p"), { { "p", protId } }), "9/2024");
    DataSet& meters = *form->ProtData->p_meters_client;
    ASSERT_EQ(meters.RecordCount(), 2);

    // Move the new meter up: the order of the list follows "sort".
    meters.Last();
    const QString second = meters.FieldByName(QStringLiteral("p_description")).AsString();
    form->ProtMettersRowUpAction->trigger();
    meters.First();
    EXPECT_EQ(meters.FieldByName(QStringLiteral("p_description")).AsString(), second);

    // The certificate box: checked is stored as 0.
    auto* grid = form->MetersGrid;
    // The column is looked up by its heading, so the test does not depend on the column order. If
    // the heading is missing, -1 makes the assertion below stop the test before an invalid index
    // is used.
    const int column = [&] {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString()
                == QStringLiteral("Drukuj certyfikat"))
                return c;
        return -1;
    }();
    ASSERT_GE(column, 0);
    meters.First();
    const QModelIndex box = grid->model()->index(0, column);
    const int before = meters.FieldByName(QStringLiteral("p_leg_print")).AsInteger();
    // The stored flag is the reverse of the box. With 0 stored the box shows checked, unchecking
    // it must store 1, and the other way round; the test works from whichever value the record
    // starts with.
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), before == 0 ? Qt::Checked : Qt::Unchecked);
    ASSERT_TRUE(grid->model()->setData(box, before == 0 ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole));
    meters.First();
    EXPECT_EQ(meters.FieldByName(QStringLiteral("p_leg_print")).AsInteger(), before == 0 ? 1 : 0);
    // The cell must give no display text, otherwise the stored number would be drawn next to the
    // box.
    EXPECT_TRUE(box.data(Qt::DisplayRole).toString().isEmpty());

    // "Dodaj wykonawcę" through the performers' choice.
    sql(QStringLiteral("INSERT INTO users (firstname, lastname, add2newprot) VALUES ('Anna', 'Nowak', 0)"));
    const int user = one(QStringLiteral("SELECT id FROM users WHERE lastname = 'Nowak'")).toInt();
    // The performer's choice is a hook on the form itself, unlike the meter's, which lies in
    // EditorServices, so TearDown has no need to reset it: it goes with the form.
    form->ChooseUser = [user] { return user; };
    const int users = form->ProtData->p_users_client->RecordCount();
    form->ProtUsersAddUserAction->trigger();
    EXPECT_EQ(form->ProtData->p_users_client->RecordCount(), users + 1);

    // Next-test dates: Insert adds, F8 removes after the question.
    DataSet& dates = *form->ProtData->p_nextdates_client;
    const int count = dates.RecordCount();
    form->CategoryPanelExpand(2);
    form->NextDateXDBGrid->setFocus();
    QTest::keyClick(form->NextDateXDBGrid, Qt::Key_Insert);
    EXPECT_EQ(dates.RecordCount(), count + 1);
    // The answer has to be scripted before the key is sent, because the question is asked while
    // the key press is still being handled.
    prompt.expectAsk(QString(), Prompt::Yes);
    QTest::keyClick(form->NextDateXDBGrid, Qt::Key_F8);
    EXPECT_EQ(dates.RecordCount(), count);
}

TEST_P(EditorActionsTest, StructureClipboardBetweenProtocols)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    // A quote inside a description travels unchanged.
    sql(QStringLiteral("UPDATE prot_struct SET description = 'Budynek \"A\"' WHERE id = :b"),
        { { "b", buildingId } });
    auto form = open();
    ASSERT_TRUE(form->Opened());
    QAction* paste = action(*form, "StructDataPasteAction");
    // The clipboard is shared by the whole process and perhaps the desktop. Without clearing it, a
    // node copied earlier could enable the paste entry and break the next check.
    QApplication::clipboard()->clear();
    form->UpdateActions();
    EXPECT_FALSE(paste->isEnabled()) << "nothing to paste";

    select(*form, QStringLiteral("Budynek \"A\""));
    action(*form, "StructDataCopyAction")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(StructClipboardMime()));
    EXPECT_TRUE(data->hasText());
    // The private format decodes to four fields. The first two are the id of the copied node and
    // the id of its parent, here the building and the root.
    const QStringList fields = SplitClipboardFields(DecodeClipboardText(data->data(StructClipboardMime())));
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0].toInt(), buildingId);
    EXPECT_EQ(fields[1].toInt(), rootId);
    // There is no UpdateActions() call in between: copying alone must be enough to enable the
    // paste entry.
    EXPECT_TRUE(paste->isEnabled());
    // The source form is destroyed before pasting, so the paste cannot lean on its data sets or
    // tree; the clipboard and the database are all that is left.
    form.reset();

    // Another protocol: an empty root only.
    const int other
        = sql(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, net_id) VALUES "
                             "('8', 1, 0, 2) RETURNING id"))
              .toInt();
    sql(QStringLiteral(
            "INSERT INTO prot_struct (prot_id, type, description, sort) VALUES (:p, 1000, 'Wyniki', 1)"),
        { { "p", other } });
    auto target = open(other);
    ASSERT_TRUE(target->Opened());
    select(*target, QStringLiteral("Wyniki"));
    action(*target, "StructDataPasteAction")->trigger();
    StructItem* pasted = find(*target, QStringLiteral("Budynek \"A\""));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->NodeType(), 1001);
    ASSERT_EQ(pasted->ChildCount(), 1);
    EXPECT_EQ(pasted->Child(0)->NodeType(), 4);
    // The new protocol was inserted without a client or an object, so saving asks whether to go
    // on. Yes is needed for the pasted nodes and measurements to reach the database.
    prompt.expectAsk(QStringLiteral("nie ma wybranego klienta ani obiektu"), Prompt::Yes);
    target->ProtEditSaveActionExecute();
    // The measured rows must travel with the table node, not just the node itself: three rows of
    // type 4 now belong to the other protocol.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id = :p AND type_id = 4"),
                  { { "p", other } }),
        "3");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND description = :d"),
                  { { "p", other }, { "d", QStringLiteral("Budynek \"A\"") } }),
        "1");

    // A pasted root arrives as a building with all its children.
    select(*target, QStringLiteral("Wyniki"));
    action(*target, "StructDataCopyAction")->trigger();
    action(*target, "StructDataPasteAction")->trigger();
    int buildings = 0;
    for (StructItem* item : target->StructForm->Tree()->Items())
        buildings += item->NodeType() == 1001 && item->Text == QStringLiteral("Wyniki");
    EXPECT_EQ(buildings, 1);
}

TEST_P(EditorActionsTest, StructureMenuMarksAndWizardEntries)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    // A text document just added: both print flags on (1), so neither entry is checked.
    select(*form, QStringLiteral("Wyniki pomiarów"));
    action(*form, "StructAddDocAction")->trigger();
    // Adding a document also selects it, so the entries triggered below act on the new node.
    StructItem* doc = form->StructForm->Tree()->Selected();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->NodeType(), 38);
    // The check marks are brought up to date when the menu opens, so the popup handler is called
    // before they are read, and again after the flag has changed.
    form->StructPopupMenuPopup();
    EXPECT_FALSE(action(*form, "PrintInTocAction")->isChecked());
    EXPECT_FALSE(action(*form, "PrintTitleAction")->isChecked());
    EXPECT_TRUE(Names(form->StructPopupMenu).contains(QStringLiteral("NewPagePrintYesAction")));
    // The entry works in reverse: the flag starts at 1 with the mark off, the trigger writes 0,
    // and the next opening shows the mark on.
    action(*form, "PrintInTocAction")->trigger();
    EXPECT_EQ(form->ProtData->prot_struct_client->FieldByName(QStringLiteral("printintoc")).AsInteger(), 0);
    form->StructPopupMenuPopup();
    EXPECT_TRUE(action(*form, "PrintInTocAction")->isChecked());

    // Automatic sorting disables the hand moves.
    settings.StructAutoSort = false;
    action(*form, "StructAutoSortNodeAction")->trigger();
    EXPECT_TRUE(settings.StructAutoSort);
    EXPECT_FALSE(action(*form, "StructMoveUpAction")->isEnabled());
    action(*form, "StructAutoSortNodeAction")->trigger();
    EXPECT_TRUE(action(*form, "StructMoveUpAction")->isEnabled());

    // Wizards: disabled until the wizard is there, then given their numbers.
    QAction* pat = action(*form, "PATAddClassIIAct");
    EXPECT_FALSE(pat->isEnabled());
    EXPECT_EQ(pat->toolTip(), QStringLiteral("Grupa \"PAT-CLASS-II\" lub zakres standardowy"));
    QList<int> numbers;
    EditorServices::current().RunWizard = [&](TProtEditForm&, int number) { numbers << number; };
    form->UpdateActions();
    ASSERT_TRUE(pat->isEnabled());
    pat->trigger();
    form->AddWizardValues(form.get());
    // The class II entry passes number 10. The direct call hands over the form, which is not a
    // wizard entry, and this gives -1.
    EXPECT_EQ(numbers, (QList<int> { 10, -1 }));

    // The creator button's menu on a PAT table: headings and scopes; later tools shown disabled.
    ASSERT_TRUE(form->ProtData->prot_client->Edit());
    form->ProtData->prot_client->FieldByName(QStringLiteral("kind_filter")).SetValue(22);
    form->DynamicPopupMenuPopup(form->GridCreatorBtn);
    const QList<QAction*> items = form->DynamicPopupMenu->actions();
    ASSERT_EQ(items.size(), 15);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_EQ(items[0]->text(), QStringLiteral("Urządzenia medyczne"));
    // Compares pointers: the menu must show the form's own action and not a copy, so that its
    // enabled state and handler are shared with every other place it appears.
    EXPECT_EQ(items[2], pat->parent()->findChild<QAction*>(QStringLiteral("PATAddVDE751Act")));
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    form->DynamicPopupMenu->adjustSize();
    EXPECT_TRUE(form->DynamicPopupMenu->grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("menu-creator-pat.png")));
    form->StructPopupMenuPopup();
    form->StructPopupMenu->adjustSize();
    EXPECT_TRUE(form->StructPopupMenu->grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("menu-structure.png")));
    form->DynamicPopupMenuPopup(form->UniDBGrid);
    // 25 entries; "Utwórz grupę" is listed twice and, as one action, shows once.
    EXPECT_EQ(form->DynamicPopupMenu->actions().size(), 24);
    for (QAction* a : form->DynamicPopupMenu->actions()) {
        // A "standIn" property marks an entry with no working action behind it. It may appear in
        // the menu but must not be selectable.
        if (a->property("standIn").isValid()) {
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        }
    }
    form->ProtData->prot_client->Cancel();
}

TEST_P(EditorActionsTest, EntriesTriggeredWhileTheFormGoesReachNothing)
{
    // The layout goes with QWidget's destructor, before the actions made after
    // it: an entry triggered then ran its lambda on a form that was no longer
    // one (member access on a QWidget, which the sanitizer build stops on).
    auto form = open();
    ASSERT_TRUE(form->Opened());
    int reached = 0;
    for (const char* name : { "PrintInTocAction", "StructAddDocAction", "StructSortNodeAction" }) {
        QAction* a = action(*form, name);
        // The layout's destruction is used as the trigger point. The action is the context object
        // of the connection, so the lambda can run only while that action still exists.
        QObject::connect(form->layout(), &QObject::destroyed, a, [a] { a->trigger(); });
        // This counter has no context object tied to the form, so it still runs when the form's
        // own handlers no longer may. A count of 3 shows that all three actions were alive and
        // triggered at that point.
        QObject::connect(a, &QAction::triggered, [&reached] { ++reached; });
    }
    form.reset();
    EXPECT_EQ(reached, 3); // triggered, and no handler of the form ran
}

TEST_P(EditorActionsTest, DecisionsDialogFollowsTheAccessLevel)
{
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna')"));
    TDecisionsDlg dialog(*module);
    // The filter is set before the dialog is shown and matches the kind of the verdict inserted
    // above, so the grid has a row to take.
    dialog.SetKindFilter(0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* insert = dialog.NotesXDBNavigator->findChild<QWidget*>(QStringLiteral("InsertBtn"));
    ASSERT_NE(insert, nullptr);
    // Inserting verdicts is for access level 1. The check compares with the level the dialog
    // found, so it holds whichever user the fixture runs as.
    EXPECT_EQ(insert->isVisible(), dialog.AccessLevel == 1);
    // Taking an entry works at any level: into an empty memo it closes with OK.
    dialog.NotesMemo->clear();
    dialog.NotesDBGrid->setFocus();
    QTest::keyClick(dialog.NotesDBGrid, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NotesMemo->toPlainText(), QStringLiteral("Instalacja sprawna"));
    dialog.SetKindFilter(-1);
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    // Return has closed the dialog with Accepted, so it must be shown again before its layout is
    // checked and its picture taken.
    dialog.show();
    EXPECT_TRUE(FormIsClean(dialog, dialog.size()));
    EXPECT_TRUE(dialog.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("decisions.png")));
}

TEST_P(EditorActionsTest, TheCatalogueEntryShowsTheGeneralVerdicts)
{
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna')"));
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (1, 'Brak osłony')"));
    // One dialog serves both passes, so anything left over from the first opening, such as memo
    // text, a filter or a changed access level, would show up in the second.
    TDecisionsDlg dialog(*module);
    for (const bool entry11 : { true, false }) {
        SCOPED_TRACE(entry11);
        settings.LoginMode = entry11 ? 1 : 0;
        settings.LoggedUserId = 987654; // nobody: no access list entry is granted
        dialog.NotesMemo->setPlainText(QStringLiteral("z poprzedniego razu"));
        QStringList listed;
        int newKind = -1;
        // Registered before ExecCatalogue(), which runs a modal loop and returns only when the
        // dialog closes. The checks therefore run inside that loop, and the reject() at their end
        // lets the call return.
        OnModal<TDecisionsDlg>([&](TDecisionsDlg& d) {
            DataSet& decisions = *module->decisions_sql;
            for (decisions.First(); !decisions.Eof(); decisions.Next())
                listed << decisions.FieldByName("description").AsString();
            EXPECT_TRUE(d.NotesMemo->toPlainText().isEmpty());
            auto* insert = d.NotesXDBNavigator->findChild<QToolButton*>(QStringLiteral("InsertBtn"));
            EXPECT_EQ(insert->isVisible(), entry11);
            EXPECT_EQ(d.AccessLevel, entry11 ? 1 : 0);
            if (entry11) {
                insert->click();
                // A verdict added from the catalogue belongs to kind 0 from the start. Cancel()
                // then discards the new row, so the second pass sees the same list.
                newKind = decisions.FieldByName("kind_id").AsInteger();
                decisions.Cancel();
            }
            d.reject();
        });
        dialog.ExecCatalogue();
        // Of the two verdicts inserted, only the one of kind 0 may be listed; the one of kind 1 is
        // filtered out.
        EXPECT_EQ(listed, QStringList { QStringLiteral("Instalacja sprawna") });
        EXPECT_EQ(newKind, entry11 ? 0 : -1);
        // The query belongs to the data module and outlives the dialog, so a filter left on it
        // would narrow what its other users see.
        EXPECT_FALSE(module->decisions_sql->Filtered());
    }
}

// Samples the print place names, including places without one: 0 and 40 give an empty text, and so
// does 38, although 37 and 39 on either side of it have names.
TEST(EditorMenus, PrintPlaceTexts)
{
    const QList<QPair<int, const char*>> cases { { -2, "BRAK!" }, { -1, "TYTUŁ" }, { 1, "KONIEC" },
        { 20, "RI-ZWARTE" }, { 21, "PODLOG" }, { 37, "AKU" }, { 38, "" }, { 39, "BKR" }, { 0, "" },
        { 40, "" } };
    for (const auto& [place, text] : cases)
        EXPECT_EQ(PrintPlaceText(place), QString::fromUtf8(text)) << place;
}

TEST_P(EditorActionsTest, RowConversionAndDocumentsIntoTheStructure)
{
    ScriptedPrompt prompt;
    prompt.allowNotices(true);
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    // Selecting the table node is what makes m_values_client hold that table's rows, three of them
    // here.
    select(*form, QStringLiteral("SWZ"));
    DataSet& rows = *form->ProtData->m_values_client;
    ASSERT_EQ(rows.RecordCount(), 3);
    // "Wyczyść wartości" on two rows keeps circuit, symbol and numbering.
    form->UniDBGrid->selectionModel()->select(
        form->UniDBGrid->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Select without Clear adds this row to the first one, so the action sees two selected rows.
    form->UniDBGrid->selectionModel()->select(
        form->UniDBGrid->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    action(*form, "MeasClearAct")->trigger();
    rows.First();
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("value1")).IsNull());
    EXPECT_EQ(rows.FieldByName(QStringLiteral("circuit")).AsString(), QStringLiteral("Obwód 1"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("symbol")).AsString(), QStringLiteral("L1"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("isgroup")).AsInteger(), 0);
    rows.Last();
    EXPECT_FALSE(rows.FieldByName(QStringLiteral("value1")).IsNull()) << "the third row was not selected";
    // "Przeksztać w linię opisową" on the current row.
    form->UniDBGrid->clearSelection();
    form->UniDBGrid->setCurrentIndex(form->UniDBGrid->model()->index(2, 0));
    action(*form, "MeasToGroupAct")->trigger();
    ASSERT_TRUE(rows.Locate(QStringLiteral("circuit"), QStringLiteral("Obwód 3")));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("isgroup")).AsInteger(), 1);
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("value1")).IsNull());

    // Documents: one with a file stays, one of the title page stays in "Wszystko", the others move.
    DataSet& docs = *form->ProtData->p_docs_client;
    // An ASSERT here leaves only the lambda, not the test. The place goes into "type_id": -1 is
    // the title page, -2 no place, and a positive value a kind of table. A link is written only
    // when there is one, so the field stays null for documents without a file.
    const auto addDoc = [&](const QString& description, int place, const QString& link) {
        ASSERT_TRUE(docs.Append());
        docs.FieldByName(QStringLiteral("description")).SetValue(description);
        docs.FieldByName(QStringLiteral("type_id")).SetValue(place);
        docs.FieldByName(QStringLiteral("details")).SetValue(QStringLiteral("{\\rtf1 %1}").arg(description));
        if (!link.isEmpty())
            docs.FieldByName(QStringLiteral("link")).SetValue(link);
        ASSERT_TRUE(docs.Post());
    };
    while (!docs.IsEmpty()) {
        // The BeforeDelete handler is detached so that emptying the list does not run the form's
        // own delete handling. Only the documents added below are then left to count.
        HandlerDetach<DataSet::Event> quiet(docs.BeforeDelete);
        docs.First();
        docs.Delete();
    }
    addDoc(QStringLiteral("Tytułowy"), -1, {});
    addDoc(QStringLiteral("Opis techniczny"), -2, {});
    addDoc(QStringLiteral("Zdjęcie"), -2, QStringLiteral("zdjecie.jpg"));
    addDoc(QStringLiteral("Schemat"), 4, {});
    prompt.expectNotice(QStringLiteral("Nie możesz przenieść wszystkich dokumentów"));
    // Of the four documents, "Opis techniczny" and "Schemat" move and the title page and the photo
    // stay, which leaves 2 and brings up the notice that not everything could be moved.
    action(*form, "ProtDocsMoveToStructAction")->trigger();
    EXPECT_EQ(docs.RecordCount(), 2);
    ASSERT_NE(find(*form, QStringLiteral("Opis techniczny")), nullptr);
    EXPECT_EQ(find(*form, QStringLiteral("Schemat"))->NodeType(), 38);
    // "Schemat" was meant for place 4, yet its node hangs directly under the root and not under a
    // table or the selected node.
    EXPECT_EQ(find(*form, QStringLiteral("Schemat"))->Parent(), form->StructForm->Tree()->FirstItem());
    // The single move does not look at the print place; a file keeps the document in the list.
    ASSERT_TRUE(docs.Locate(QStringLiteral("description"), QStringLiteral("Zdjęcie")));
    prompt.expectNotice(QStringLiteral("z załączonym plikiem"));
    action(*form, "ProtDocMoveToStructAction")->trigger();
    ASSERT_TRUE(docs.Locate(QStringLiteral("description"), QStringLiteral("Tytułowy")));
    prompt.expectNotice(QStringLiteral("został przeniesiony do struktury"));
    action(*form, "ProtDocMoveToStructAction")->trigger();
    EXPECT_EQ(docs.RecordCount(), 1);
    EXPECT_NE(find(*form, QStringLiteral("Tytułowy")), nullptr);
    // Notices in general are allowed in this test, so this line is what proves that the three
    // expected ones really appeared.
    EXPECT_TRUE(prompt.allConsumed());
}

// Gives the parameterised tests above their one run, on the file dialect. Tests declared with
// plain TEST need no database and do not depend on this line.
INSTANTIATE_TEST_SUITE_P(File, EditorActionsTest, ::testing::Values(Dialect::File), DialectName);
