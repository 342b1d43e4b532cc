// The document templates page on the real modules: templates added and
// edited in the rich-text editor, deleted, searched, moved and numbered by
// title; a user without the right sees them only; the chooser picks one.

#include "base/dataset/datasetmodel.h"
#include "editor/ui/noteslistform.h"
#include "editor/ui/rtfeditdlg.h"
#include "editor/ui/templatelistform.h"
#include "formcheck.h"
#include "modal.h"
#include "protocoltest.h"
#include "shell/ui/accesscontrol.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Drives the document templates page and its chooser against a database holding three known
// templates. SetUp replaces the notes table, page() shows the form on the module's shared notes
// dataset, and the tests then act through keys, actions and direct handler calls. Results are
// checked in three places that can disagree: the grid's model through shown(), the dataset's
// current record through current(), and the stored rows through SQL. Editors opened by a key press
// block that call, so their answers are armed before the key is sent.
class NotesListTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        sql(QStringLiteral("DELETE FROM notes"));
        // The sort column is not filled, so the first order comes from the titles. The quotes in
        // the third title are what the search test looks for.
        for (const char* title : { "Pomiary RCD", "Badanie odbiorcze", "Opis \"PV\" dachu" })
            sql(QStringLiteral("INSERT INTO notes (kind_id, firstline, description) VALUES (1, :t, 'x')"),
                { { "t", QString::fromUtf8(title) } });
        // Sorting on the page leaves the query ordered by sort alone, so the starting query is set
        // here, on a closed dataset.
        module->notes_sql->Close();
        module->notes_sql->SetSql(QStringLiteral("SELECT * FROM notes order by sort, firstline"));
        module->LastNoteId = -1;
        // With this mode the page opens with access level 1; the test of the missing right sets it
        // back to 0 before it calls page().
        settings.LoginMode = 1;
    }
    // Shows the page and waits for its window, because the tests send it keys and ask whether its
    // panel is visible. The wait is checked with EXPECT, as ASSERT cannot be used in a function
    // that returns a value.
    std::unique_ptr<TNotesListForm> page()
    {
        auto form = std::make_unique<TNotesListForm>(nullptr, 0, *module, &settings);
        form->resize(800, 500);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    // Column 0 of the model, row by row, so both the order and the search filter show in the
    // result.
    QStringList shown(const TNotesListForm& form) const
    {
        QStringList titles;
        for (int row = 0; row < form.Model->rowCount(); ++row)
            titles << form.Model->index(row, 0).data().toString();
        return titles;
    }
    // The title of the dataset's current record, read independently of the grid's selection.
    QString current() const { return module->notes_sql->FieldByName("firstline").AsString(); }
    static void key(TNotesListForm& form, Qt::Key k) { QTest::keyClick(form.XDBGridDocs, k); }
};

} // namespace

TEST_P(NotesListTest, TemplatesAreAddedEditedAndDeleted)
{
    ScriptedPrompt prompt;
    auto form = page();
    EXPECT_EQ(form->AccessLevel, 1);

    // Insert: the module's defaults, stored even when the editor is cancelled.
    bool opened = false;
    // Armed before the key press: the editor runs its own event loop inside key(), and the timer
    // of OnModal fires there. key() returns after the editor closes, so the captured flag can be
    // checked right after it.
    OnModal<TRtfEditDlg>([&](TRtfEditDlg& editor) {
        opened = true;
        EXPECT_EQ(editor.Mode, 4);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edytor tekstu - [Szablon dokumentu]"));
        EXPECT_EQ(editor.GetTitle(), QStringLiteral("Szablon dokumentu"));
        EXPECT_EQ(editor.GetPrintPlace(), 1);
        editor.reject();
    });
    key(*form, Qt::Key_Insert);
    ASSERT_TRUE(opened);
    // kind_id holds the print place: the 1 the editor showed is the 1 stored, although the editor
    // was rejected.
    EXPECT_EQ(one(QStringLiteral("SELECT kind_id FROM notes WHERE firstline = 'Szablon dokumentu'")), "1");
    // The id is given by the database, and the title is about to change, so the later checks find
    // the row by this id.
    const QString newId = one(QStringLiteral("SELECT id FROM notes WHERE firstline = 'Szablon dokumentu'"));

    // Enter edits: a cleared title becomes "Szablon nr " and the id; text and place are stored.
    OnModal<TRtfEditDlg>([](TRtfEditDlg& editor) {
        editor.SetTitle(QString());
        editor.SetRtfText(QStringLiteral("Treść szablonu"));
        editor.SetPrintPlace(35);
        editor.accept();
    });
    key(*form, Qt::Key_Return);
    // A column name cannot be a bound parameter, so it is put into the text with arg(), while the
    // id stays bound.
    const QString stored = QStringLiteral("SELECT %1 FROM notes WHERE id = :id");
    EXPECT_EQ(one(stored.arg("firstline"), { { "id", newId } }), QStringLiteral("Szablon nr ") + newId);
    EXPECT_EQ(one(stored.arg("kind_id"), { { "id", newId } }), "35");
    // The plain text set above is stored as RTF, so only the opening of the markup is compared.
    EXPECT_TRUE(one(stored.arg("description"), { { "id", newId } }).startsWith("{\\rtf1"));
    EXPECT_EQ(current(), QStringLiteral("Szablon nr ") + newId);

    // F8 asks first; No keeps the template, Yes deletes it.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony szablon z kartoteki?"), Prompt::No);
    key(*form, Qt::Key_F8);
    // Three templates from SetUp and the one added here make four; after the Yes below three are
    // left.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM notes")), "4");
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony szablon z kartoteki?"), Prompt::Yes);
    key(*form, Qt::Key_F8);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM notes")), "3");
    EXPECT_TRUE(prompt.allConsumed());

    // Leaving the page and coming back shows the template it stood on.
    ASSERT_TRUE(module->notes_sql->Locate("firstline", QStringLiteral("Badanie odbiorcze")));
    // The page is destroyed and the dataset closed, so the position found afterwards cannot be a
    // cursor that was simply left in place.
    form.reset();
    module->notes_sql->Close();
    auto again = page();
    EXPECT_EQ(current(), QStringLiteral("Badanie odbiorcze"));
    EXPECT_EQ(again->XDBGridDocs->currentIndex().data().toString(), QStringLiteral("Badanie odbiorcze"));
}

TEST_P(NotesListTest, SortNumbersByTitleAndMovesExchangeTheNumbers)
{
    ScriptedPrompt prompt;
    auto form = page();
    // Stands on the template that sorting will put last, to show that the current record is kept
    // by identity and not by row number.
    ASSERT_TRUE(module->notes_sql->Locate("firstline", QStringLiteral("Pomiary RCD")));
    form->NoteAZSortAct->trigger();
    EXPECT_EQ(shown(*form), (QStringList { "Badanie odbiorcze", "Opis \"PV\" dachu", "Pomiary RCD" }));
    // Numbers start at 0: Badanie gets 0, Opis 1 and Pomiary 2.
    EXPECT_EQ(one(QStringLiteral("SELECT sort FROM notes WHERE firstline = 'Badanie odbiorcze'")), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT sort FROM notes WHERE firstline = 'Pomiary RCD'")), "2");
    EXPECT_EQ(module->notes_sql->Sql(), QStringLiteral("SELECT * FROM notes order by sort"));
    EXPECT_EQ(current(), QStringLiteral("Pomiary RCD"));

    // Pomiary goes from 2 to 1 and Opis takes the 2; the current record moves along with its
    // template.
    form->NoteMoveUpAct->trigger();
    EXPECT_EQ(shown(*form), (QStringList { "Badanie odbiorcze", "Pomiary RCD", "Opis \"PV\" dachu" }));
    EXPECT_EQ(current(), QStringLiteral("Pomiary RCD"));
    EXPECT_EQ(one(QStringLiteral("SELECT sort FROM notes WHERE firstline = 'Pomiary RCD'")), "1");
    // The handler is called directly, so the second call reaches it at the last row even if the
    // action were disabled there.
    form->NoteMoveDownActExecute();
    form->NoteMoveDownActExecute(); // already last: nothing moves
    EXPECT_EQ(shown(*form), (QStringList { "Badanie odbiorcze", "Opis \"PV\" dachu", "Pomiary RCD" }));
}

TEST_P(NotesListTest, SearchLooksForQuotesLikeAnyOtherCharacter)
{
    ScriptedPrompt prompt;
    auto form = page();
    form->NoteSearchAct->trigger();
    EXPECT_TRUE(form->SearchPanel->isVisible());
    EXPECT_TRUE(form->NoteSearchAct->isChecked());
    // Lower case finds the upper-case PV, and the quotes are matched as part of the title.
    form->NoteSearchEdit->setText(QStringLiteral("\"pv\""));
    EXPECT_EQ(shown(*form), QStringList { "Opis \"PV\" dachu" });
    EXPECT_TRUE(form->NoteSearchEdit->styleSheet().contains("yellow"));
    // A single quote would end a string literal in SQL; here it is ordinary text that no title
    // contains, so the list is empty.
    form->NoteSearchEdit->setText(QStringLiteral("xyz' OR 1=1"));
    EXPECT_EQ(shown(*form), QStringList());
    // Esc closes the search and shows every template again.
    QTest::keyClick(form->NoteSearchEdit, Qt::Key_Escape);
    EXPECT_FALSE(form->SearchPanel->isVisible());
    EXPECT_FALSE(form->NoteSearchAct->isChecked());
    EXPECT_EQ(shown(*form).size(), 3);
}

TEST_P(NotesListTest, WithoutTheRightTheListIsOnlyShown)
{
    ScriptedPrompt prompt;
    settings.LoginMode = 0;
    // An id for a user who holds no right to the templates.
    settings.LoggedUserId = 987654;
    auto form = page();
    EXPECT_EQ(form->AccessLevel, 0);
    const QStringList before = shown(*form);
    // Counted beforehand and compared later, so an unwanted sort or move shows even if the visible
    // order stays the same.
    const QString sorts = one(QStringLiteral("SELECT COUNT(*) FROM notes WHERE sort IS NOT NULL"));
    // No editor opens and no question comes: the scripted prompt fails on any.
    for (Qt::Key k : { Qt::Key_Insert, Qt::Key_F8, Qt::Key_Return })
        key(*form, k);
    // The handlers are called directly as well, since a disabled action ignores trigger() and
    // would hide a handler that does not check the right itself.
    form->XDBGridDocsDblClick();
    form->NoteMoveDownAct->trigger();
    form->NoteMoveDownActExecute();
    form->NoteAZSortActExecute();
    form->NotesDBNavigatorClick(NavigatorButton::Insert);
    form->NotesDBNavigatorClick(NavigatorButton::Delete);
    EXPECT_EQ(shown(*form), before);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM notes")), "3");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM notes WHERE sort IS NOT NULL")), sorts);
    EXPECT_FALSE(form->NoteAZSortAct->isEnabled());
    // Searching still works.
    form->NoteSearchAct->trigger();
    form->NoteSearchEdit->setText(QStringLiteral("rcd"));
    EXPECT_EQ(shown(*form), QStringList { "Pomiary RCD" });
}

TEST_P(NotesListTest, TheChooserPicksTheDoubleClickedTemplate)
{
    ScriptedPrompt prompt;
    auto form = page();
    form->resize(900, 560);
    SettleLayouts();
    EXPECT_TRUE(FormIsClean(*form, form->size()));
    SaveFormPicture(*form, QStringLiteral("NotesListForm"));
    // Saving a picture does not create its folder.
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(form->grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("noteslist.png")));
    // The page goes away before the chooser opens its own list on the same module.
    form.reset();

    TTemplateListForm chooser(nullptr, *module);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_EQ(chooser.NotesList->ChooserMode, 1);
    EXPECT_TRUE(FormIsClean(chooser));
    EXPECT_TRUE(
        chooser.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("templatechooser.png")));
    QTableView* grid = chooser.XDBGridDocs;
    // The last of the three rows, so a chooser that returned its first row would fail.
    const int row = 2;
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // grid.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.isVisible());
    // Accepting only hides the chooser, which lives until the end of the test, so its grid can
    // still be read.
    EXPECT_EQ(chooser.TemplateTitle, grid->model()->index(row, 0).data().toString());
}

VORLIX_ON_BOTH_DIALECTS(NotesListTest);
