// The protocol's texts as the columns hold them: a header field, a cell of
// the performers' and next tests' lists or of a result grid, or a node
// renamed in the tree takes no more characters than its column, a paste
// that would not fit is refused and told, "Zapisz" stores what the field
// shows whole (a letter beyond the basic plane counting once); and the
// autosave of a printed protocol asks as the user's own save does.

#include "base/ui/textlimit.h"
#include "celltyping.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/resultgridmodel.h"
#include "editorwindow.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// size characters ending in a letter beyond the basic plane: size + 1 UTF-16 units.
QString FittingText(int size)
{
    QString text;
    while (text.size() < size - 1)
        text += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return text.left(size - 1) + Emoji;
}

class HeaderTextTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A protocol with its customer and object: the save asks nothing for them.
        sql(QStringLiteral("UPDATE prot SET customer_id = :c, object_id = :o WHERE id = :p"),
            { { "c", customerId }, { "o", objectId }, { "p", protId } });
    }
    void TearDown() override
    {
        window.reset();
        ProtocolTest::TearDown();
    }

    TProtEditForm* openEditor()
    {
        TProtEditForm* editor = OpenEditorWindow(window, *module, settings, protId);
        if (editor)
            editor->CategoryPanelExpand(0);
        return editor;
    }
    void restart()
    {
        window.reset();
        module = connectModule();
    }
    static void focus(QLineEdit* edit)
    {
        edit->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    }
    static void pasteOver(QWidget* edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // The text of a cell editor: a line edit or an editable combo box.
    static QString textOf(const QWidget* editor)
    {
        if (const auto* edit = qobject_cast<const QLineEdit*>(editor))
            return edit->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(editor))
            return combo->currentText();
        return QStringLiteral("<no text editor>");
    }
    // The first row's cell of a list grid under a column title.
    static QModelIndex firstRowTitled(QTableView& grid, const QString& title)
    {
        for (int c = 0; c < grid.model()->columnCount(); ++c)
            if (!grid.isColumnHidden(c) && grid.model()->headerData(c, Qt::Horizontal).toString() == title)
                return grid.model()->index(0, c);
        return {};
    }

    std::unique_ptr<TAppForm> window;
};

TEST_P(HeaderTextTest, EveryFieldStopsAtItsColumnAndZapiszStoresItWhole)
{
    ScriptedPrompt prompt;
    const struct {
        QLineEdit* TProtEditForm::*edit;
        const char* column;
        int size; // as the schema gives it
    } fields[] = {
        { &TProtEditForm::NumberEdit, "number_text", 255 },
        { &TProtEditForm::CustomerFirmEdit, "customer_firm", 128 },
        { &TProtEditForm::CustomerAddressEdit, "customer_address", 255 },
        { &TProtEditForm::ObjectDescriptionEdit, "object_description", 128 },
        { &TProtEditForm::ObjectAddressEdit, "object_address", 128 },
        { &TProtEditForm::ObjectVoltageEdit, "object_voltage", 16 },
    };
    EXPECT_EQ(FittingText(16), QStringLiteral("ABCDEFGHIJKLMNO") + Emoji);
    TProtEditForm* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.column);
        QLineEdit* edit = editor->*f.edit;
        const QString fitting = FittingText(f.size);
        const QString before = edit->text();
        focus(edit);
        // One character too many, pasted: refused whole, and told.
        QToolTip::hideText();
        pasteOver(edit, fitting + QLatin1Char('X'));
        EXPECT_EQ(edit->text(), before);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), TextLimitNotice(f.size));
        // What fits is taken; one more key is refused.
        pasteOver(edit, fitting);
        EXPECT_EQ(edit->text(), fitting);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), fitting);
    }
    QTest::mouseClick(editor->ActionToolBar1->widgetForAction(editor->ProtEditSaveAction), Qt::LeftButton);
    EXPECT_TRUE(prompt.allConsumed());

    restart();
    for (const auto& f : fields)
        EXPECT_EQ(one(QStringLiteral("SELECT %1 FROM prot WHERE id = :p").arg(QLatin1String(f.column)),
                      { { "p", protId } }),
            FittingText(f.size))
            << f.column;
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    for (const auto& f : fields)
        EXPECT_EQ((editor->*f.edit)->text(), FittingText(f.size)) << f.column;
}

TEST_P(HeaderTextTest, CellsOfTheListsAndTheTreeStopAtTheirColumn)
{
    ScriptedPrompt prompt;
    TProtEditForm* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // Each opens its cell's editor as a user does and hands it over.
    using Opener = std::function<QWidget*()>;
    const auto inList = [editor](QTableView* TProtEditForm::*grid, const char* title) -> Opener {
        return [editor, grid, title] {
            editor->CategoryPanelExpand(2);
            QTableView& view = *(editor->*grid);
            return TypeIntoCell(view, firstRowTitled(view, QString::fromUtf8(title)), QString());
        };
    };
    const auto select = [editor](int nodeId) {
        editor->CategoryPanelExpand(1);
        TStructTree& tree = *editor->StructForm->Tree();
        for (StructItem* item : tree.Items())
            if (item->Node && item->Node->Id == nodeId)
                tree.Select(item);
    };
    // F2 there opens the column's picker: a key typed opens the editor.
    const auto inGrid = [this, editor, select](const char* field) -> Opener {
        return [this, editor, select, field]() -> QWidget* {
            select(tableId);
            TResultGrid& grid = *editor->UniDBGrid;
            for (int c = 0; c < grid.gridModel()->columnCount(); ++c)
                if (grid.gridModel()->column(c).field == QLatin1String(field) && !grid.isColumnHidden(c)) {
                    grid.setFocus();
                    grid.setCurrentIndex(grid.gridModel()->index(0, c));
                    QTest::keyClick(&grid, Qt::Key_A);
                    QWidget* opened = QApplication::focusWidget();
                    return opened == &grid ? nullptr : opened;
                }
            return nullptr;
        };
    };
    const Opener node = [this, editor, select] {
        select(buildingId);
        QTreeView& view = *editor->StructForm->ProtStructTreeView;
        return TypeIntoCell(view, view.currentIndex(), QString());
    };
    const struct {
        const char* name;
        Opener open;
        const char* stored; // the query of what the database holds there
        int size; // as the schema gives it
    } cells[] = {
        { "Zuzozad wykonał, Funkcja", inList(&TProtEditForm::UsersGrid, "Funkcja"),
            "SELECT user_func FROM p_users WHERE p_id = :p", 255 },
        { "Zuzozad wykonał, E", inList(&TProtEditForm::UsersGrid, "E"),
            "SELECT p_leg_name FROM p_users WHERE p_id = :p", 64 },
        { "Data następnego badania, Opis", inList(&TProtEditForm::NextDateXDBGrid, "Opis"),
            "SELECT description FROM p_nextdates WHERE p_id = :p", 255 },
        { "SWZ, the circuit", inGrid("circuit"),
            "SELECT circuit FROM m_values WHERE p_id = :p AND type_id = 4 AND lp = 10000", 255 },
        { "a node of the tree renamed", node,
            "SELECT description FROM prot_struct WHERE prot_id = :p AND id = :n", 255 },
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        QPointer<QWidget> cellEditor = c.open();
        ASSERT_TRUE(cellEditor);
        const QString before = textOf(cellEditor);
        const QString fitting = FittingText(c.size);
        QToolTip::hideText();
        pasteOver(cellEditor, fitting + QLatin1Char('X'));
        EXPECT_EQ(textOf(cellEditor), before);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), TextLimitNotice(c.size));
        pasteOver(cellEditor, fitting);
        EXPECT_EQ(textOf(cellEditor), fitting);
        QTest::keyClick(cellEditor, Qt::Key_End);
        QTest::keyClicks(cellEditor, QStringLiteral("x"));
        EXPECT_EQ(textOf(cellEditor), fitting);
        // The last one is left open: "Zapisz" takes it.
        if (&c != &cells[std::size(cells) - 1]) {
            QTest::keyClick(cellEditor, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&cellEditor] { return !cellEditor || !cellEditor->isVisible(); }));
        }
    }
    QTest::mouseClick(editor->ActionToolBar1->widgetForAction(editor->ProtEditSaveAction), Qt::LeftButton);
    EXPECT_TRUE(prompt.allConsumed());

    restart();
    for (const auto& c : cells) {
        const QString query = QString::fromLatin1(c.stored);
        QVariantMap params { { "p", protId } };
        if (query.contains(QLatin1String(":n")))
            params.insert(QStringLiteral("n"), buildingId);
        EXPECT_EQ(one(query, params), FittingText(c.size)) << c.name;
    }
}

TEST_P(HeaderTextTest, TheAutosaveOfAPrintedProtocolAsksBeforeItSaves)
{
    ScriptedPrompt prompt;
    sql(QStringLiteral("UPDATE prot SET printed = 1 WHERE id = :p"), { { "p", protId } });
    const QVariantMap p { { "p", protId } };
    const QString stored = one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p);
    TProtEditForm* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    window->Settings.BackUpMake = true;
    focus(editor->CustomerFirmEdit);
    editor->CustomerFirmEdit->clear();
    QTest::keyClicks(editor->CustomerFirmEdit, QStringLiteral("Nowa firma"));

    const QString asked = QStringLiteral("Ten protokół został już wydrukowany");
    prompt.expectAsk(asked, Prompt::No);
    window->BackUpTimerTimer();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p), stored);
    EXPECT_EQ(one(QStringLiteral("SELECT printed FROM prot WHERE id = :p"), p), QStringLiteral("1"));
    EXPECT_EQ(editor->CustomerFirmEdit->text(), QStringLiteral("Nowa firma"));

    prompt.expectAsk(asked, Prompt::Yes);
    window->BackUpTimerTimer();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(
        one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p), QStringLiteral("Nowa firma"));
    EXPECT_EQ(one(QStringLiteral("SELECT printed FROM prot WHERE id = :p"), p), QStringLiteral("0"));
}

} // namespace

VORLIX_ON_BOTH_DIALECTS(HeaderTextTest);
