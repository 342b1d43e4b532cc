// The additional documents of a protocol in the editor, on the real
// modules: added, edited in the rich-text editor, sorted, moved and removed;
// print places of every kind kept; attachments taken only as files of the
// listed kinds; the notes opened in the full editor; templates inserted.

#include "editor/ui/docspanel.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/rtfeditdlg.h"
#include "editor/ui/templatelistform.h"
#include "formcheck.h"
#include "modal.h"
#include "protocoltest.h"
#include "richtext/rtf.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolBox>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The tests work on the documents of one protocol at three levels: the panel's actions and cells,
// the client dataset p_docs_client behind them, and the database. Changes gather in the client
// dataset and reach the tables when the protocol is saved, or earlier when sorting stores them;
// titles() shows the first state and stored() the second. The text editor and the template list
// open as modal dialogs, so a test registers its answer with OnModal before it triggers the
// action. Questions and notices are answered by a ScriptedPrompt in the same way, ahead of time.
class DocsPanelTest : public ProtocolTest
{
protected:
    std::unique_ptr<TProtEditForm> open()
    {
        auto form = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
        form->resize(1200, 800);
        form->EnsureNotesPane(); // the documents are on the notes pane
        return form;
    }
    // The documents' titles in list order, pending ones included. Rows are read by index because
    // the tests go on to use the current record afterwards.
    static QStringList titles(TProtEditForm& form)
    {
        QStringList list;
        DataSet& docs = *form.ProtData->p_docs_client;
        for (int row = 0; row < docs.RecordCount(); ++row)
            list << docs.ValueAt(row, docs.FieldByName("description").Index()).toString();
        return list;
    }
    QString stored(const QString& column, const QString& title)
    {
        return one(
            QStringLiteral("SELECT %1 FROM documents WHERE prot_id = :p AND description = :d").arg(column),
            { { "p", protId }, { "d", title } });
    }
};

} // namespace

TEST_P(DocsPanelTest, DocumentsAreAddedEditedSortedMovedAndRemoved)
{
    ScriptedPrompt prompt;
    auto form = open();
    ASSERT_TRUE(form->Opened());
    TProtDocsPanel& panel = *form->DocsPanel;
    DataSet& docs = *form->ProtData->p_docs_client;
    ASSERT_EQ(titles(*form), QStringList { "Schemat" });

    // Cancelled at once: the new row keeps its default title.
    bool checked = false;
    // The action blocks while the editor is open, so the answer is registered first. The flag
    // shows that the editor really appeared; otherwise the checks inside would be passed over in
    // silence.
    OnModal<TRtfEditDlg>([&](TRtfEditDlg& d) {
        EXPECT_EQ(d.Mode, 3);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edytor tekstu - [Dokument dodatkowy]"));
        EXPECT_TRUE(d.GetTitle().startsWith(QStringLiteral("Dokument dodatkowy #")));
        EXPECT_EQ(d.GetPrintPlace(), 1);
        checked = true;
        d.reject();
    });
    panel.ProtDocsAddAction->trigger();
    ASSERT_TRUE(checked);
    // The row was added before the editor opened, and rejecting the editor does not take it away.
    ASSERT_EQ(docs.RecordCount(), 2);
    // The number after the # is not fixed by the test, so the title is read once and used in the
    // later comparisons.
    const QString defaultTitle = titles(*form).at(1);
    EXPECT_TRUE(defaultTitle.startsWith(QStringLiteral("Dokument dodatkowy #")))
        << defaultTitle.toStdString();

    // A second one with a title and a place under the kind 34 table.
    OnModal<TRtfEditDlg>([](TRtfEditDlg& d) {
        d.SetTitle(QStringLiteral("Sprawdzenie - opis"));
        d.SetPrintPlace(34);
        d.LMDRichEdit->setPlainText(QStringLiteral("Treść"));
        d.accept();
    });
    panel.ProtDocsAddAction->trigger();
    EXPECT_EQ(titles(*form), (QStringList { "Schemat", defaultTitle, "Sprawdzenie - opis" }));
    // The document just added is the current record, so the fields are read without a Locate.
    EXPECT_EQ(docs.FieldByName("type_id").AsInteger(), 34);
    // The cell shows a short mark for place 34 and stays empty for the protocol's first document.
    EXPECT_EQ(panel.CellText(2, "type_id"), QStringLiteral("SPR"));
    EXPECT_EQ(panel.CellText(0, "type_id"), QString());
    // Not yet stored.
    EXPECT_EQ(stored("type_id", "Sprawdzenie - opis"), "<none>");

    // "Sortuj" stores the pending document first, then numbers the list.
    panel.ProtDocsSortAction->trigger();
    EXPECT_EQ(stored("type_id", "Sprawdzenie - opis"), "34");
    EXPECT_EQ(titles(*form), (QStringList { "Schemat", defaultTitle, "Sprawdzenie - opis" }));
    QStringList sorts;
    for (int row = 0; row < docs.RecordCount(); ++row)
        sorts << docs.ValueAt(row, docs.FieldByName("sort").Index()).toString();
    EXPECT_EQ(sorts, (QStringList { "0", "1", "2" }));
    // The current record is still the same document after sorting, which the move actions below
    // rely on.
    EXPECT_EQ(docs.FieldByName("description").AsString(), QStringLiteral("Sprawdzenie - opis"));

    // The document changes places with its neighbour and stays the current record, so the move
    // down that follows takes the same one back.
    panel.ProtDocsMoveUpAction->trigger();
    EXPECT_EQ(titles(*form), (QStringList { "Schemat", "Sprawdzenie - opis", defaultTitle }));
    EXPECT_EQ(docs.FieldByName("description").AsString(), QStringLiteral("Sprawdzenie - opis"));
    panel.ProtDocsMoveDownAction->trigger();
    EXPECT_EQ(titles(*form), (QStringList { "Schemat", defaultTitle, "Sprawdzenie - opis" }));

    // "Nagłówek" twice leaves the flag as it was.
    EXPECT_EQ(panel.CellText(2, "noprint"), QStringLiteral("[x]"));
    // The cell shows the opposite of the field: noprint 0 is "[x]" and noprint 1 is "[ ]".
    panel.ProtDocsNoPrintAction->trigger();
    EXPECT_EQ(docs.FieldByName("noprint").AsInteger(), 1);
    EXPECT_EQ(panel.CellText(2, "noprint"), QStringLiteral("[ ]"));
    panel.ProtDocsNoPrintAction->trigger();
    EXPECT_EQ(docs.FieldByName("noprint").AsInteger(), 0);

    // Cancel keeps all three documents; the same question answered with Ok then removes the
    // current one.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony dokument z protokołu?"), Prompt::Cancel);
    panel.ProtDocsRemoveAction->trigger();
    EXPECT_EQ(docs.RecordCount(), 3);
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony dokument z protokołu?"), Prompt::Ok);
    // F8 in the grid has to do the same as the remove action, question included.
    QTest::keyClick(panel.ProtDocsXDBGrid, Qt::Key_F8);
    EXPECT_EQ(titles(*form), (QStringList { "Schemat", defaultTitle }));
    ASSERT_TRUE(form->SaveProtocol());
    // Saving also carries the removal to the table: the first document and the one with the
    // default title remain.
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM documents WHERE prot_id = :p"), { { "p", protId } }), "2");
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(DocsPanelTest, PrintPlacesOfEveryKindSurviveOk)
{
    // The places are inserted directly into the table, and 0 is a code that the editor's list does
    // not offer.
    for (int kind : { 34, 35, 31, 39, 0 })
        sql(QStringLiteral("INSERT INTO documents (prot_id, type_id, sort, description, noprint) "
                           "VALUES (:p, :k, :k, :d, 0)"),
            { { "p", protId }, { "k", kind }, { "d", QStringLiteral("Kind %1").arg(kind) } });
    auto form = open();
    ASSERT_TRUE(form->Opened());
    DataSet& docs = *form->ProtData->p_docs_client;
    for (int kind : { 34, 35, 31, 39, 0 }) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(docs.Locate("description", QStringLiteral("Kind %1").arg(kind)));
        // The editor is accepted without touching anything, so a changed place could only come
        // from loading it into the editor and reading it back.
        OnModal<TRtfEditDlg>([](TRtfEditDlg& d) { d.accept(); });
        form->DocsPanel->ProtDocsEditAction->trigger();
        // A stored code without an entry of its own is "at the end".
        EXPECT_EQ(docs.FieldByName("type_id").AsInteger(), kind == 0 ? 1 : kind);
    }
    // The checks in the loop see the client dataset; those after the save see the table, where the
    // 0 has become 1 as well.
    ASSERT_TRUE(form->SaveProtocol());
    EXPECT_EQ(stored("type_id", "Kind 34"), "34");
    EXPECT_EQ(stored("type_id", "Kind 35"), "35");
    EXPECT_EQ(stored("type_id", "Kind 0"), "1");
}

TEST_P(DocsPanelTest, ADocumentSurvivesEditSaveAndReopen)
{
    auto form = open();
    ASSERT_TRUE(form->Opened());
    ASSERT_TRUE(form->ProtData->p_docs_client->Locate("description", QStringLiteral("Schemat")));
    // Builds a text with what is easily lost on the way through RTF: Polish letters, a subscript,
    // a superscript and a table.
    OnModal<TRtfEditDlg>([](TRtfEditDlg& d) {
        d.SetTitle(QStringLiteral("Schemat rozdzielnicy"));
        QTextCursor c(d.LMDRichEdit->document());
        QTextCharFormat sub;
        sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        QTextCharFormat sup;
        sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        c.insertText(QStringLiteral("Żółta łąka, źdźbło: U"));
        c.insertText(QStringLiteral("0"), sub);
        // The empty format ends the subscript; without it the cursor would go on writing in the
        // format of the "0".
        c.insertText(QStringLiteral(" i 10"), {});
        c.insertText(QStringLiteral("-3"), sup);
        c.insertBlock();
        QTextTable* t = c.insertTable(2, 3);
        // Rows and columns count from 0, so this is the last cell of the 2 by 3 table.
        t->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("Ściana"));
        d.accept();
    });
    form->DocsPanel->ProtDocsEditAction->trigger();
    ASSERT_TRUE(form->SaveProtocol());
    // The first form is destroyed before the second is opened, so what the second one shows can
    // only have come from the database.
    form.reset();

    form = open();
    ASSERT_TRUE(form->ProtData->p_docs_client->Locate("description", QStringLiteral("Schemat rozdzielnicy")));
    bool seen = false;
    OnModal<TRtfEditDlg>([&](TRtfEditDlg& d) {
        QTextDocument* doc = d.LMDRichEdit->document();
        EXPECT_TRUE(doc->toPlainText().startsWith(QStringLiteral("Żółta łąka, źdźbło: U0 i 10-3")))
            << doc->toPlainText().toStdString();
        QTextCursor probe(doc);
        // A cursor reports the format of the character before it. At the end of the match "U0"
        // that is the "0", the only subscript character.
        probe.setPosition(doc->find(QStringLiteral("U0")).selectionEnd());
        EXPECT_EQ(probe.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
        probe.setPosition(doc->find(QStringLiteral("-3")).selectionEnd());
        EXPECT_EQ(probe.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QTextTable* table = nullptr;
        // Looks for the first table among the frames directly below the root, because a table is a
        // kind of frame in a QTextDocument.
        for (QTextFrame* f : doc->rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(f)))
                break;
        EXPECT_NE(table, nullptr);
        if (table) {
            EXPECT_EQ(table->rows(), 2);
            EXPECT_EQ(table->columns(), 3);
            // Selects from the first to the last position in the cell, so the comparison covers
            // its whole content and nothing beside it.
            QTextCursor cell = table->cellAt(1, 2).firstCursorPosition();
            cell.setPosition(table->cellAt(1, 2).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(cell.selectedText(), QStringLiteral("Ściana"));
        }
        seen = true;
        // This visit only looks; rejecting leaves the document as it was saved.
        d.reject();
    });
    form->DocsPanel->ProtDocsEditAction->trigger();
    EXPECT_TRUE(seen);
}

TEST_P(DocsPanelTest, AttachmentsAreOnlyExistingFilesOfTheListedKinds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("plan.png"));
    const QString script = dir.filePath(QStringLiteral("plan.sh"));
    // Both files hold a single "x". The one named .png is accepted all the same, so the kind is
    // judged by the name and not by the content.
    for (const QString& name : { png, script }) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A directory whose name ends like a permitted file, which must be refused for not being a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    ScriptedPrompt prompt;
    auto form = open();
    ASSERT_TRUE(form->Opened());
    DataSet& docs = *form->ProtData->p_docs_client;

    prompt.expectNotice(QStringLiteral("Załącznik został dodany do protokołu"));
    // As the main window calls it.
    ASSERT_TRUE(QMetaObject::invokeMethod(form.get(), "AddAttachment", Q_ARG(QString, png)));
    // Index 2 is the notes pane with the documents, which adding an attachment brings to the
    // front.
    EXPECT_EQ(form->DetailsCategoryPanelGroup->currentIndex(), 2);
    ASSERT_EQ(docs.RecordCount(), 2);
    EXPECT_EQ(docs.FieldByName("description").AsString(), QStringLiteral("Załącznik plan.png"));
    EXPECT_EQ(docs.FieldByName("link").AsString(), png);
    EXPECT_EQ(docs.FieldByName("type_id").AsInteger(), 1);
    prompt.expectNotice(QStringLiteral("Załącznik został dodany do protokołu"));
    // The same file may be attached twice; the second call adds another document.
    form->AddAttachment(png);
    EXPECT_EQ(docs.RecordCount(), 3);

    prompt.expectNotice(QStringLiteral("Nie znaleziono pliku załącznika"));
    form->AddAttachment(dir.filePath(QStringLiteral("missing.png")));
    prompt.expectNotice(QStringLiteral("Załącznikiem może być tylko"));
    form->AddAttachment(script);
    prompt.expectNotice(QStringLiteral("Załącznik nie jest plikiem"));
    form->AddAttachment(dir.filePath(QStringLiteral("folder.pdf")));
    // Each of the three refusals gave its own notice, and none of them added a row to the 3
    // documents.
    EXPECT_EQ(docs.RecordCount(), 3);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(DocsPanelTest, TheNotesOpenInTheFullEditorAtTheirSelection)
{
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->NotesEditor->insertPlainText(QStringLiteral("Uwagi końcowe"));
    QTextCursor selection(form->NotesEditor->document());
    // "Uwagi" takes positions 0 to 4 and the space position 5, so 6 to 13 selects the seven
    // letters of "końcowe".
    selection.setPosition(6);
    selection.setPosition(13, QTextCursor::KeepAnchor);
    form->NotesEditor->setTextCursor(selection);
    OnModal<TRtfEditDlg>([](TRtfEditDlg& d) {
        EXPECT_EQ(d.Mode, 2);
        EXPECT_FALSE(d.TitlePanel->isVisible());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edytor tekstu - [Dokument dodatkowy]"));
        EXPECT_EQ(d.LMDRichEdit->textCursor().selectedText(), QStringLiteral("końcowe"));
        // Inserting over a selection replaces it, so only the selected word changes and "Uwagi "
        // stays.
        d.LMDRichEdit->textCursor().insertText(QStringLiteral("wstępne"));
        d.accept();
    });
    form->EditNotesAction->trigger();
    // The accepted text is already in the client dataset as RTF before anything is saved, and the
    // notes pane shows the same text.
    const QString notes = form->ProtData->prot_client->FieldByName("notes").AsString();
    EXPECT_TRUE(Rtf::isRtf(notes.toLatin1()));
    EXPECT_EQ(Rtf::toPlainText(notes.toLatin1()), QStringLiteral("Uwagi wstępne"));
    EXPECT_EQ(form->NotesEditor->toPlainText(), QStringLiteral("Uwagi wstępne"));
    ASSERT_TRUE(form->SaveProtocol());
    EXPECT_EQ(
        Rtf::toPlainText(
            one(QStringLiteral("SELECT notes FROM prot WHERE id = :p"), { { "p", protId } }).toLatin1()),
        QStringLiteral("Uwagi wstępne"));
}

TEST_P(DocsPanelTest, ATemplateSetsTitleAndPlaceAsTheModeSays)
{
    sql(QStringLiteral(
            "INSERT INTO notes (kind_id, firstline, description, sort) VALUES (35, 'Instalacja PV', "
            ":d, 1)"),
        { { "d", QStringLiteral("{\\rtf1\\ansi Moduły {\\b PV} sprawdzono.}") } });
    // A second template of another kind, so that the test has to pick the right one instead of
    // taking whatever comes first.
    sql(QStringLiteral(
        "INSERT INTO notes (kind_id, firstline, description, sort) VALUES (1, 'Inny', 'x', 2)"));
    // Registers the answer to the next template list. The list works on the module's notes_sql, so
    // moving that dataset to the wanted title selects the template there.
    auto choose = [this](const QString& title) {
        OnModal<TTemplateListForm>([this, title](TTemplateListForm& chooser) {
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybierz szablon"));
            EXPECT_TRUE(module->notes_sql->Locate("firstline", title));
            chooser.accept();
        });
    };
    struct Case {
        int mode;
        const char* title;
        const char* titleAfter;
        int placeAfter;
    };
    // In mode 3 the template gives its place 35 in every case, but its title only where the old
    // one is empty or the default: "Mój tytuł" stays. Mode 4 keeps both title and place. Mode 1
    // takes the title "Instalacja PV" and leaves the place at 1.
    const Case cases[] = {
        { 3, "Dokument dodatkowy #4", "Instalacja PV", 35 },
        { 3, "", "Instalacja PV", 35 },
        { 3, "Mój tytuł", "Mój tytuł", 35 },
        { 4, "Szablon", "Szablon", 1 },
        { 1, "Węzeł", "Instalacja PV", 1 },
    };
    // One dialog serves all the cases, so each round sets mode, title, place, text and selection
    // afresh.
    TRtfEditDlg dialog(nullptr, module.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        dialog.SetMode(c.mode, QStringLiteral("x"));
        dialog.SetTitle(QString::fromUtf8(c.title));
        dialog.SetPrintPlace(1);
        dialog.SetRtfText(QStringLiteral("Początek: "));
        // "Początek: " has ten characters, so this puts the cursor at its end with nothing
        // selected, and the template is added after it.
        dialog.SetSelection(10, 0);
        // Setting up the case may itself count as a change; cleared here, the flag can be true
        // afterwards only through the insertion.
        dialog.Modified = false;
        choose(QStringLiteral("Instalacja PV"));
        dialog.InsertTemplateAction->trigger();
        EXPECT_EQ(dialog.LMDRichEdit->toPlainText(), QStringLiteral("Początek: Moduły PV sprawdzono."));
        // The inserted template is left selected, without the text that stood before it.
        EXPECT_EQ(dialog.LMDRichEdit->textCursor().selectedText(), QStringLiteral("Moduły PV sprawdzono."));
        EXPECT_EQ(dialog.GetTitle(), QString::fromUtf8(c.titleAfter));
        EXPECT_EQ(dialog.GetPrintPlace(), c.placeAfter);
        EXPECT_TRUE(dialog.Modified);
    }
    // Cancel inserts nothing.
    OnModal<TTemplateListForm>([](TTemplateListForm& chooser) { chooser.reject(); });
    dialog.SetRtfText(QStringLiteral("A"));
    dialog.InsertTemplateAction->trigger();
    EXPECT_EQ(dialog.LMDRichEdit->toPlainText(), QStringLiteral("A"));

    TTemplateListForm chooser(nullptr, *module);
    EXPECT_TRUE(FormIsClean(chooser));
    // Saving a picture does not create its directory, so it is made first; mkpath also succeeds
    // when the directory exists.
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(chooser.grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QStringLiteral("templatelist.png"))));
    SaveFormPicture(chooser, QStringLiteral("TemplateListForm"));
}

TEST_P(DocsPanelTest, DocumentsUnderTheTablesLiveInTheStructure)
{
    ScriptedPrompt prompt;
    // As the program installs it: the structure's documents in the shared editor.
    EditorServices& services = EditorServices::current();
    // The services are shared beyond this test, so the former callback is kept and put back at the
    // end.
    const auto previous = services.EditDocument;
    // Title and text are passed in and out by reference. After a cancel the callback returns false
    // and leaves both as they were; only an accepted dialog overwrites them.
    services.EditDocument = [this](QWidget* owner, QString& title, QString& rtf) {
        TRtfEditDlg& dialog = TRtfEditDlg::Shared(owner, module.get());
        dialog.LoadDocument(1, QStringLiteral("Edytor tekstu"), title, rtf, -1);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        title = dialog.GetTitle();
        rtf = dialog.GetRtfText();
        return true;
    };
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TProtDocsPanel& panel = *form->DocsPanel;
    DataSet& nodes = *form->ProtData->prot_struct_client;
    DataSet& docs = *form->ProtData->p_docs_client;
    const int nodesBefore = nodes.RecordCount();
    const int docsBefore = docs.RecordCount();
    auto nodeText = [&](const QString& title) {
        return nodes.Locate("description", title)
            ? Rtf::toPlainText(nodes.FieldByName("doc").AsString().toLatin1())
            : QStringLiteral("<none>");
    };

    // "Dodaj pod tabelą": a text-document node, written at once in the editor.
    bool edited = false;
    OnModal<TRtfEditDlg>([&](TRtfEditDlg& d) {
        edited = true;
        d.SetTitle(QStringLiteral("Opis pod tabelą"));
        d.LMDRichEdit->setPlainText(QStringLiteral("Pomiary wykonano miernikiem."));
        d.accept();
    });
    // The action opens the editor through the callback installed above, so the answer has to be
    // registered before it.
    panel.ProtDocsAddStructAction->trigger();
    ASSERT_TRUE(edited);
    EXPECT_EQ(nodes.RecordCount(), nodesBefore + 1);
    EXPECT_EQ(nodeText(QStringLiteral("Opis pod tabelą")), QStringLiteral("Pomiary wykonano miernikiem."));
    // The text went into the structure alone; the list of documents has not grown.
    EXPECT_EQ(docs.RecordCount(), docsBefore);

    // A document given the place under the tables moves into the structure.
    OnModal<TRtfEditDlg>([](TRtfEditDlg& d) {
        d.SetTitle(QStringLiteral("Uwagi do tabel"));
        d.SetPrintPlace(DocPrintPlaces::UnderTables);
        d.LMDRichEdit->setPlainText(QStringLiteral("Tekst pod tabelami"));
        d.accept();
    });
    // Expected before the action, because the notice appears while the action is still running.
    prompt.expectNotice(QStringLiteral("Dokument został przeniesiony do struktury pomiarów"));
    panel.ProtDocsAddAction->trigger();
    // The add action first puts a row into the documents, and the move takes it out again: their
    // count is back at the start, while the structure now has two nodes more.
    EXPECT_EQ(docs.RecordCount(), docsBefore);
    EXPECT_EQ(nodes.RecordCount(), nodesBefore + 2);
    EXPECT_EQ(nodeText(QStringLiteral("Uwagi do tabel")), QStringLiteral("Tekst pod tabelami"));

    ASSERT_TRUE(form->SaveProtocol());
    // After saving, both texts are rows of the structure's table, the one created there and the
    // one moved there.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND description IN "
                                 "('Opis pod tabelą', 'Uwagi do tabel')"),
                  { { "p", protId } }),
        "2");
    // The moved document must not be stored in the old place as well, or the protocol would hold
    // it twice.
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM documents WHERE prot_id = :p AND description = 'Uwagi do "
                           "tabel'"),
            { { "p", protId } }),
        "0");
    // The callback captures this test's fixture, so it must not stay installed after the test.
    services.EditDocument = previous;
}

TEST_P(DocsPanelTest, NotesPagePictureWithDocuments)
{
    // One attachment with a link and one document with a print place join the first document, so
    // the picture shows the different kinds of row.
    sql(QStringLiteral("INSERT INTO documents (prot_id, type_id, sort, description, noprint, link) "
                       "VALUES (:p, 1, 2, 'Załącznik szkic.png', 1, '/tmp/szkic.png')"),
        { { "p", protId } });
    sql(QStringLiteral("INSERT INTO documents (prot_id, type_id, sort, description, noprint) "
                       "VALUES (:p, 35, 3, 'Opis instalacji PV', 0)"),
        { { "p", protId } });
    auto form = open();
    ASSERT_TRUE(form->Opened());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->CategoryPanelExpand(2);
    // The pane has just been unfolded; its widgets get their final sizes only once the layouts
    // have run, and the check below measures them.
    SettleLayouts();
    // Checks the notes pane alone, at the size it has inside the form.
    EXPECT_TRUE(FormIsClean(*form->NotesCategoryPanel, form->NotesCategoryPanel->size()));
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(form->grab().save(
        QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath(QStringLiteral("editor-docs.png"))));
}

// Instantiates the suite, so the tests above run on the file and on the server dialect.
VORLIX_ON_BOTH_DIALECTS(DocsPanelTest);
