// What a user types in the protocol editor and leaves without Enter is
// theirs: a cell of the result grids, of the notes pane's lists or a node of
// the tree holds a value typed and not confirmed while the user saves,
// previews, prints, exports, changes the table, closes the editor, changes
// the page or quits; the protocol is then read back from a fresh connection,
// as the program started again reads it. A value that is no number is
// refused, and the action waits.

#include "celltyping.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "editorwindow.h"
#include "formcheck.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"
#include "shell/ui/translations.h"
#include "testclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QString CloseQuestion = QStringLiteral("Czy zapisać protokół przed zamknięciem?");

class TypedValuesTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        services = EditorServices::current();
        nullText = QString(); // an empty cell reads the same in both dialects
        settings.AppendMeas = 1;
        sql(QStringLiteral("UPDATE prot SET customer_id = :c, object_id = :o WHERE id = :p"),
            { { "c", customerId }, { "o", objectId }, { "p", protId } });
        // The first SWZ row within its limit: Zsz 0,7 against Zs 2,88.
        sql(QStringLiteral("UPDATE m_values SET value2 = 80, value5 = 230, value3 = 0.7, value4 = 2.88, "
                           "vinteger2 = 1, result = 'Tak' WHERE p_id = :p AND type_id = 4 AND lp = 10000"),
            { { "p", protId } });
        earthId = sql(
            QStringLiteral("INSERT INTO prot_struct (prot_id, type, description, parent_node_id, "
                           "parent_node_type, sort) VALUES (:p, 14, 'UZIOM', :r, 1000, 5) RETURNING id"),
            { { "p", protId }, { "r", rootId } })
                      .toInt();
        sql(QStringLiteral("UPDATE prot_struct SET node_id = id WHERE id = :n"), { { "n", earthId } });
        rcdId = one(
            QStringLiteral("SELECT id FROM prot_struct WHERE prot_id = :p AND type = 5"), { { "p", protId } })
                    .toInt();
    }
    void TearDown() override
    {
        window.reset();
        EditorServices::current() = services;
        ProtocolTest::TearDown();
    }

    // The main window with the editor as its page 0, as the program opens it from the list.
    TProtEditForm* openEditor() { return OpenEditorWindow(window, *module, settings, protId); }
    // The program ends and starts again: a fresh connection reads what was stored.
    void restart()
    {
        window.reset();
        module = connectModule();
    }

    // Selects the tree's node with the given prot_struct id.
    static void selectNode(TProtEditForm& editor, int nodeId)
    {
        TStructTree& tree = *editor.StructForm->Tree();
        for (StructItem* item : tree.Items())
            if (item->Node && item->Node->Id == nodeId)
                tree.Select(item);
    }
    // A click on the button of the editor's tool bar: it takes no focus.
    static void click(TProtEditForm& editor, QAction* action)
    {
        QTest::mouseClick(editor.ActionToolBar1->widgetForAction(action), Qt::LeftButton);
    }
    // The column of a list grid under its title.
    static int columnTitled(QTableView& grid, const QString& title)
    {
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (!grid.isColumnHidden(c) && grid.model()->headerData(c, Qt::Horizontal).toString() == title)
                return c;
        return -1;
    }
    static QModelIndex cell(TResultGrid& grid, int row, const char* field)
    {
        for (int c = 0; c < grid.gridModel()->columnCount(); ++c)
            if (grid.gridModel()->column(c).field == QLatin1String(field) && !grid.isColumnHidden(c))
                return grid.gridModel()->index(row, c);
        return {};
    }
    static void typeInto(QAbstractItemView& view, const QModelIndex& index, const QString& text)
    {
        ASSERT_NE(TypeIntoCell(view, index, text), nullptr) << "no cell editor opened";
    }

    // The printouts and the meter upload record the protocol handed to them.
    void handOver(QList<int>& shown)
    {
        EditorServices& s = EditorServices::current();
        s.PreviewProtocol = [&shown](QWidget*, int id) { shown << id; };
        s.PreviewProtocolOld = s.PreviewProtocol;
        s.PrintProtocols = [&shown](QWidget*, const QList<int>& ids) { shown << ids; };
        // The structure goes to the meter as the protocol stands: nothing still being typed.
        s.ExportStructure = [&shown](TProtEditForm& editor) {
            bool typing = false;
            for (const QAbstractItemView* view : editor.findChildren<QAbstractItemView*>())
                typing = typing || view->indexWidget(view->currentIndex());
            shown << (typing ? -1 : editor.ProtId);
        };
    }

    EditorServices services;
    std::unique_ptr<TAppForm> window;
    int earthId = -1;
    int rcdId = -1;
};

// A place of the editor: how a value is typed there without Enter (the
// n-th case types its own), and what the database holds there afterwards.
struct Place {
    const char* name;
    std::function<void(TProtEditForm&, int n)> type;
    std::function<QString()> stored;
    std::function<QString(int n)> expected;
    QString original; // stored before any case
};

// An action on the editor that must take what is being typed first.
struct Action {
    const char* name;
    int answer; // to the close question; 0: the action asks nothing
    std::function<void(TProtEditForm&)> run;
    bool printout = false; // hands the protocol to a printout or the meter
};

} // namespace

TEST_P(TypedValuesTest, AValueTypedWithoutEnterIsStoredByEveryAction)
{
    QList<int> shown;
    handOver(shown);
    const QVariantMap p { { "p", protId } };
    const auto last = [this, p](const char* query) {
        const QStringList found = rows(QString::fromLatin1(query), p);
        return found.isEmpty() ? QString() : found.last();
    };
    const auto inGrid = [](TProtEditForm& e, int kindNode, const char* field, int row, const QString& text) {
        e.CategoryPanelExpand(1);
        selectNode(e, kindNode);
        TResultGrid& grid = *e.UniDBGrid;
        if (row < 0) {
            // A new row, as the Insert key makes it.
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Insert);
            row = grid.currentIndex().row();
        }
        typeInto(grid, cell(grid, row, field), text);
    };
    const auto inList
        = [](TProtEditForm& e, QTableView* TProtEditForm::*list, const QString& title, const QString& text) {
              e.CategoryPanelExpand(2);
              QTableView& grid = *(e.*list);
              typeInto(grid, grid.model()->index(0, columnTitled(grid, title)), text);
          };
    const Place places[] = {
        { "SWZ Zsz",
            [&](TProtEditForm& e, int n) {
                inGrid(e, tableId, "value3", 0, QStringLiteral("%1,3").arg(3 + n));
            },
            [&] {
                return last(
                    "SELECT value3, result FROM m_values WHERE p_id = :p AND type_id = 4 AND lp = 10000");
            },
            [](int n) { return QStringLiteral("%1.3|Nie").arg(3 + n); }, QStringLiteral("0.7|Tak") },
        { "UZIOM Ruz of a new row",
            [&](TProtEditForm& e, int n) { inGrid(e, earthId, "value1", -1, QString::number(10 + n)); },
            [&] { return last("SELECT value1 FROM m_values WHERE p_id = :p AND type_id = 14 ORDER BY id"); },
            [](int n) { return QString::number(10 + n); }, QString() },
        { "the verdict drop-down of a new row",
            [&](TProtEditForm& e, int) {
                e.CategoryPanelExpand(1);
                selectNode(e, rcdId);
                TResultGrid& grid = *e.UniDBGrid;
                grid.setFocus();
                QTest::keyClick(&grid, Qt::Key_Insert);
                grid.setCurrentIndex(cell(grid, grid.currentIndex().row(), "result"));
                ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
                ASSERT_TRUE(grid.EditorOpen());
                ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            },
            [&] { return last("SELECT count(*) FROM m_values WHERE p_id = :p AND type_id = 5"); },
            [](int n) { return QString::number(1 + n); }, QStringLiteral("1") },
        { "Data następnego badania, Opis",
            [&](TProtEditForm& e, int n) {
                inList(e, &TProtEditForm::NextDateXDBGrid, QStringLiteral("Opis"),
                    QStringLiteral("Termin %1").arg(n));
            },
            [&] { return last("SELECT description FROM p_nextdates WHERE p_id = :p"); },
            [](int n) { return QStringLiteral("Termin %1").arg(n); }, QStringLiteral("Nie później niż") },
        { "Zuzozad wykonał, Funkcja",
            [&](TProtEditForm& e, int n) {
                inList(e, &TProtEditForm::UsersGrid, QStringLiteral("Funkcja"),
                    QStringLiteral("Kierownik %1").arg(n));
            },
            [&] { return last("SELECT user_func FROM p_users WHERE p_id = :p"); },
            [](int n) { return QStringLiteral("Kierownik %1").arg(n); }, QStringLiteral("Pomiary") },
        { "a node of the tree renamed",
            [&](TProtEditForm& e, int n) {
                e.CategoryPanelExpand(1);
                selectNode(e, buildingId);
                QTreeView& tree = *e.StructForm->ProtStructTreeView;
                typeInto(tree, tree.currentIndex(), QStringLiteral("Budynek %1").arg(n));
            },
            [&] {
                return one("SELECT description FROM prot_struct WHERE id = :n", { { "n", buildingId } });
            },
            [](int n) { return QStringLiteral("Budynek %1").arg(n); }, QStringLiteral("Budynek A") },
    };
    const auto key = [](Qt::Key k) {
        return [k](TProtEditForm& editor) {
            // An open drop-down has the keys: Esc closes it first, the cell stays open.
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
            // The open cell editor has the keys, whatever the focus says on a slow start;
            // the shortcut needs its window active.
            QWidget* target = nullptr;
            for (QAbstractItemView* view : editor.findChildren<QAbstractItemView*>())
                if (QWidget* open = view->indexWidget(view->currentIndex()))
                    target = open;
            if (!target)
                target = QApplication::focusWidget();
            QApplication::setActiveWindow(editor.window());
            if (target)
                target->setFocus();
            QTest::keyClick(target ? target : &editor, k, Qt::ControlModifier);
        };
    };
    const Action actions[] = {
        // First: nothing is stored yet, and No keeps it so.
        { "Zamknij, No", Prompt::No, [](TProtEditForm& e) { e.ProtEditCloseAction->trigger(); } },
        { "Zapisz", 0, [](TProtEditForm& e) { click(e, e.ProtEditSaveAction); } },
        { "Ctrl+S", 0, key(Qt::Key_S) },
        { "Podgląd", 0, [](TProtEditForm& e) { e.ProtPrintPrevNewAction->trigger(); }, true },
        { "Podgląd (stary)", 0, [](TProtEditForm& e) { e.ProtPrintPrevAction->trigger(); }, true },
        { "Drukuj", 0, [](TProtEditForm& e) { e.ProtPrintAction->trigger(); }, true },
        { "Zapisz strukturę do miernika, then Zapisz", 0,
            [](TProtEditForm& e) {
                e.ExportMetrelAction->trigger();
                e.ProtEditSaveAction->trigger();
            },
            true },
        { "another table, then Zapisz", 0,
            [this](TProtEditForm& e) {
                // As the structure's menu selects a table it adds or pastes.
                const StructItem* at = e.StructForm->Tree()->Selected();
                selectNode(e, at && at->Node && at->Node->Id == rcdId ? tableId : rcdId);
                e.ProtEditSaveAction->trigger();
            } },
        { "Zamknij", Prompt::Yes, [](TProtEditForm& e) { click(e, e.ProtEditCloseAction); } },
        { "Ctrl+F4", Prompt::Yes, key(Qt::Key_F4) },
        { "another page", Prompt::Yes,
            [this](TProtEditForm&) { window->SectionItems->button(Page::Customers)->click(); } },
        { "the main window's [X]", Prompt::Yes, [this](TProtEditForm&) { window->close(); } },
    };
    for (const Place& place : places) {
        for (int n = 0; n < int(std::size(actions)); ++n) {
            const Action& action = actions[n];
            SCOPED_TRACE(std::string(place.name) + ", " + action.name);
            ScriptedPrompt prompt;
            TProtEditForm* editor = openEditor();
            ASSERT_NE(editor, nullptr);
            place.type(*editor, n);
            if (HasFatalFailure())
                return;
            if (action.answer)
                prompt.expectAsk(CloseQuestion, action.answer);
            if (n == 1)
                SaveFormPicture(
                    *window, QStringLiteral("typed, not confirmed: ") + QString::fromUtf8(place.name));
            shown.clear();
            action.run(*editor);
            QCoreApplication::processEvents();
            EXPECT_TRUE(prompt.allConsumed());
            if (n == 1) {
                EXPECT_TRUE(FormIsClean(*window, window->size()));
                SaveFormPicture(*window, QStringLiteral("after Zapisz: ") + QString::fromUtf8(place.name));
            }
            if (!action.answer) {
                // The action took it all: leaving asks nothing.
                EXPECT_TRUE(window->OpenPage(Page::Protocols, -1));
                EXPECT_TRUE(prompt.allConsumed());
            }
            if (action.printout) {
                EXPECT_EQ(shown, QList<int> { protId });
            }
            restart();
            EXPECT_EQ(place.stored(), action.answer == Prompt::No ? place.original : place.expected(n));
        }
    }
}

TEST_P(TypedValuesTest, AValueThatIsNoNumberIsRefusedAndTheActionWaits)
{
    QList<int> shown;
    handOver(shown);
    const struct {
        const char* name;
        std::function<void(TProtEditForm&)> run;
    } actions[] = {
        { "Zapisz", [](TProtEditForm& e) { click(e, e.ProtEditSaveAction); } },
        { "Podgląd", [](TProtEditForm& e) { e.ProtPrintPrevNewAction->trigger(); } },
        { "Drukuj", [](TProtEditForm& e) { e.ProtPrintAction->trigger(); } },
        { "Zamknij", [](TProtEditForm& e) { click(e, e.ProtEditCloseAction); } },
        { "another page",
            [this](TProtEditForm&) { window->SectionItems->button(Page::Customers)->click(); } },
        { "the main window's [X]", [this](TProtEditForm&) { window->close(); } },
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        ScriptedPrompt prompt;
        TProtEditForm* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        editor->CategoryPanelExpand(1);
        selectNode(*editor, tableId);
        typeInto(*editor->UniDBGrid, cell(*editor->UniDBGrid, 0, "value3"), QStringLiteral("3,x"));
        prompt.expectNotice(QStringLiteral("\"3,x\" nie jest liczbą."));
        shown.clear();
        action.run(*editor);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompt.allConsumed());
        // The editor stays, nothing was handed on; the cell shows its value again.
        EXPECT_EQ(window->CurrentPage(), editor);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(cell(*editor->UniDBGrid, 0, "value3").data().toString(), "0,7");
        SaveFormPicture(*window, QStringLiteral("refused: ") + QString::fromLatin1(action.name));
        restart();
        EXPECT_EQ(rows("SELECT value3, result FROM m_values WHERE p_id = :p AND type_id = 4 AND lp = 10000",
                      { { "p", protId } }),
            QStringList { "0.7|Tak" });
    }
}

TEST_P(TypedValuesTest, TheEditorMadeAnewInAnotherLanguageKeepsAndTakesWhatIsTyped)
{
    struct BackToPolish {
        ~BackToPolish()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } back;
    const struct {
        QAction* TAppForm::*entry;
        const char* save;
        const char* close;
        const char* question;
    } languages[] = {
        { &TAppForm::LanguageActionEN, "Save", "Close", "Save the protocol before closing?" },
        { &TAppForm::LanguageActionDE, "Speichern", "Schließen", "Protokoll vor dem Schließen speichern?" },
    };
    const auto typeZsz = [this](TProtEditForm& e, const QString& text) {
        e.CategoryPanelExpand(1);
        selectNode(e, tableId);
        typeInto(*e.UniDBGrid, cell(*e.UniDBGrid, 0, "value3"), text);
    };
    const auto stored = [this] {
        return rows("SELECT value3, result FROM m_values WHERE p_id = :p AND type_id = 4 AND lp = 10000",
            { { "p", protId } });
    };
    int n = 4;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.save);
        ScriptedPrompt prompt;
        // Switched from the main window while a value is being typed: the editor is made anew with it.
        TProtEditForm* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        typeZsz(*editor, QStringLiteral("%1,3").arg(++n));
        (window.get()->*language.entry)->trigger();
        const auto caption = [&editor](QAction* action) {
            auto* button = qobject_cast<QAbstractButton*>(editor->ActionToolBar1->widgetForAction(action));
            return button ? button->text().remove(QLatin1Char('&')) : QString();
        };
        ASSERT_TRUE(WaitUntil([&] { return caption(editor->ProtEditSaveAction) == language.save; }));
        QTest::mouseClick(
            editor->ActionToolBar1->widgetForAction(editor->ProtEditSaveAction), Qt::LeftButton);
        restart();
        EXPECT_EQ(stored(), QStringList { QStringLiteral("%1.3|Nie").arg(n) });

        // Typed in that language and closed: its question, then stored.
        editor = openEditor();
        ASSERT_NE(editor, nullptr);
        (window.get()->*language.entry)->trigger();
        ASSERT_TRUE(WaitUntil(
            [&] { return caption(editor->ProtEditCloseAction) == QString::fromUtf8(language.close); }));
        typeZsz(*editor, QStringLiteral("%1,3").arg(++n));
        prompt.expectAsk(QString::fromUtf8(language.question), Prompt::Yes);
        QTest::mouseClick(
            editor->ActionToolBar1->widgetForAction(editor->ProtEditCloseAction), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompt.allConsumed());
        restart();
        EXPECT_EQ(stored(), QStringList { QStringLiteral("%1.3|Nie").arg(n) });
    }
}

VORLIX_ON_BOTH_DIALECTS(TypedValuesTest);
