// The tester import dialogs through the main window's protocol list, on a
// file database: the entries, the dialogs, the marks and the refusal of
// Benning ST 750 files.

#include "../patimportfiles.h"

#include "formcheck.h"
#include "formlanguages.h"
#include "moduletest.h"
#include "pat/ui/testerindlg.h"
#include "pattools.h"
#include "registers/objectregister.h"
#include "registers/ui/objectlistform.h"
#include "registers/ui/protlistform.h"
#include "shell/appformrules.h"
#include "registers/ui/registerpages.h"
#include "scriptedprompt.h"
#include "testclock.h"
#include "shell/ui/appform.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Drives the tester import and export through a real main window on a file database, with a
// scripted prompt in place of file dialogs, notices and questions. A test queues the answers it
// expects, triggers an entry, and then checks the row counts, the list's selection or the file
// written. Import dialogs are modal and block the trigger, so throughDialog runs the test's steps
// from a timer inside the dialog's own event loop. A test body starts only after the window has
// connected and the protocol page is open.
class TesterFormsTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the window is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        form = std::make_unique<TAppForm>(QStringList { where.file });
        form->SetDatabaseMaker([](TSettings& s) { return std::make_unique<TDataProt>(s); });
        // One services object goes through both calls, the PAT installer first; in the other order
        // the register pages would be given it before that installer had its turn.
        ProtListServices services;
        InstallPatServices(*form, services);
        InstallRegisterPages(*form, services);
        InstallObjectPages(*form, MakeObjectListServices(*form));
        form->resize(1100, 700);
        // Notices are let through only while the window starts and connects. After that a test has
        // to announce the ones it expects.
        prompt.allowNotices(true);
        form->show();
        // The connection may come up after show() has returned, so the event loop runs until it is
        // there; the pages and count() need it.
        ASSERT_TRUE(WaitUntil([&] { return form->DataProt() && form->DataProt()->Connected(); }));
        prompt.allowNotices(false);
        ASSERT_TRUE(form->OpenPage(0, -1));
        list = qobject_cast<TProtListForm*>(form->FindPageForm(QStringLiteral("TProtListForm")));
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override
    {
        // The list page belongs to the window, so the pointer is cleared before the window goes.
        // The window goes before the base class tears down what lies under it.
        list = nullptr;
        form.reset();
        ModuleTest::TearDown();
    }
    QAction* entry(const char* name) { return list->findChild<QAction*>(QLatin1String(name)); }
    // Runs `inside` on the dialog the action opens, then the action's end.
    void throughDialog(QAction* action, const std::function<void(TTesterInDlg&)>& inside)
    {
        // The poll keeps running while `inside` works, and key or mouse events there can let the
        // timer fire again; `seen` keeps the steps from running twice. It also shows at the end
        // whether a dialog came up at all.
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TTesterInDlg*>(QApplication::activeModalWidget());
            if (!dialog || seen)
                return;
            seen = true;
            inside(*dialog);
            // An ASSERT that fails in `inside` returns from the lambda with the dialog still open.
            // Closing it here lets trigger() come back instead of hanging the test.
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        action->trigger();
        poll.stop();
        EXPECT_TRUE(seen);
    }
    int count(const char* table)
    {
        // The table name is put into the text because SQL cannot bind a name. A failed query gives
        // -1, which no real count can equal.
        QSqlQuery q(form->DataProt()->Connection());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    ScriptedPrompt prompt;
    std::unique_ptr<TAppForm> form;
    TProtListForm* list = nullptr;
    QTemporaryDir files;
};

TEST_P(TesterFormsTest, AmprobeEntryImportsTheMarkedLinesAndSelectsThem)
{
    for (const char* name : { "AddProtFromAmprobeAct", "AddProtFromBenningAct", "AddProtFromMeggerAct" }) {
        ASSERT_NE(entry(name), nullptr) << name;
        EXPECT_TRUE(entry(name)->isEnabled()) << name;
    }
    const QString csv = files.filePath(QStringLiteral("amprobe.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two appliances of customer K-1 and one of K-2, a line each. The dialog steps below take the
    // mark off A-2, so A-1 and A-3 are left and two protocols are expected.
    file.write("K-1,A-1,S,L,D,Jan,15.03.2019,T,Typ,PCI,VISUAL_STEP,OK\r\n"
               "K-1,A-2,S,L,D,Jan,15.03.2019,T,Typ,PCI,VISUAL_STEP,OK\r\n"
               "K-2,A-3,S,L,D,Jan,16.03.2019,T,Typ,PCI,VISUAL_STEP,FAIL\r\n");
    // Closed by hand because `file` lives to the end of the test; otherwise the lines could still
    // be in its buffer when the dialog reads the file.
    file.close();
    prompt.expectOpenFile(csv, 0);
    throughDialog(entry("AddProtFromAmprobeAct"), [&](TTesterInDlg& dialog) {
        ASSERT_EQ(dialog.RowCount(), 3);
        EXPECT_TRUE(dialog.Marked(0) && dialog.Marked(1) && dialog.Marked(2));
        // Space twice restores a mark; once takes it off.
        dialog.ImportGrid->setCurrentCell(1, 0);
        QTest::keyClick(dialog.ImportGrid, Qt::Key_Space);
        QTest::keyClick(dialog.ImportGrid, Qt::Key_Space);
        EXPECT_TRUE(dialog.Marked(1));
        QTest::keyClick(dialog.ImportGrid, Qt::Key_Space);
        EXPECT_FALSE(dialog.Marked(1));
        // Inverting all marks twice must give the same marks back, so row 1 is still off when the
        // import starts.
        dialog.InversSelectedItemClick();
        dialog.InversSelectedItemClick();
        EXPECT_FALSE(dialog.Marked(1));
        QTest::mouseClick(dialog.GoButton, Qt::LeftButton);
    });
    EXPECT_EQ(count("prot"), 2);
    // The setting takes the folder of the chosen file, without the file's name.
    EXPECT_EQ(form->Settings.ImportFilesDir, files.path());
    EXPECT_EQ(list->ProtGrid->selectionModel()->selectedRows().size(), 2);
}

TEST_P(TesterFormsTest, BenningAndMeggerEntriesReadTheirFiles)
{
    const QString sdf = files.filePath(QStringLiteral("old.SDF"));
    // Opening a temporary QFile for writing creates an empty file, and its destructor closes it at
    // the end of the statement. The suffix is in capitals here and in small letters in the drop
    // test, so both spellings are covered.
    QFile(sdf).open(QIODevice::WriteOnly);
    const QString st755 = st755File(files.path());
    const int before = count("prot");
    // The ST 755 filter comes first. An ST 750 file is refused once and the dialog does
    // not stay empty after it; the entry then reads an ST 755 file.
    prompt.expectOpenFile(sdf, 1).expectNotice(QStringLiteral("nie są obsługiwane"));
    // Triggered without throughDialog, because no import dialog may stay open after the refusal;
    // one that did would block this call.
    entry("AddProtFromBenningAct")->trigger();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_TRUE(prompt.lastFilter().startsWith(QStringLiteral("Plik bazy danych Benning ST 755 (*.db)")))
        << prompt.lastFilter().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(count("prot"), before);
    prompt.expectOpenFile(st755, 0);
    throughDialog(entry("AddProtFromBenningAct"), [&](TTesterInDlg& dialog) {
        ASSERT_EQ(dialog.RowCount(), 3);
        // A double click on the titles: all off while the current row is marked, then all on.
        dialog.ImportGrid->setCurrentCell(0, 0);
        // The signal is emitted directly, so the test does not depend on where the header section
        // lies on screen.
        emit dialog.ImportGrid->horizontalHeader()->sectionDoubleClicked(1);
        EXPECT_FALSE(dialog.Marked(0) || dialog.Marked(1) || dialog.Marked(2));
        emit dialog.ImportGrid->horizontalHeader()->sectionDoubleClicked(1);
        EXPECT_TRUE(dialog.Marked(0) && dialog.Marked(1) && dialog.Marked(2));
        dialog.GoButtonClick();
    });
    // Three marked rows end in no more than two protocols, so a row of the dialog is not always a
    // protocol of its own.
    EXPECT_EQ(count("prot"), 2);

    const QString pat450 = pat450File(files.path());
    prompt.expectOpenFile(pat450, 0);
    throughDialog(entry("AddProtFromMeggerAct"), [&](TTesterInDlg& dialog) {
        ASSERT_EQ(dialog.RowCount(), 2);
        // With all marks off, Space marks row 1 alone. That adds one protocol to the two from the
        // ST 755 file, and the list then selects only the new one, not the earlier import.
        dialog.SelectNoneItemClick();
        dialog.ImportGrid->setCurrentCell(1, 0);
        QTest::keyClick(dialog.ImportGrid, Qt::Key_Space);
        dialog.GoButtonClick();
    });
    EXPECT_EQ(count("prot"), 3);
    EXPECT_EQ(list->ProtGrid->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(TesterFormsTest, DroppedOrHandedOverSt750FilesGiveOneMessage)
{
    const QString sdf = files.filePath(QStringLiteral("old.sdf"));
    QFile(sdf).open(QIODevice::WriteOnly);
    const int before = count("prot");
    prompt.expectNotice(QStringLiteral("nie są obsługiwane"));
    form->HandOver({ sdf });
    // Queued again because each expected notice serves once: the first is for the file handed over
    // as a path, this one for the same file dropped as a URL.
    prompt.expectNotice(QStringLiteral("nie są obsługiwane"));
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(sdf) });
    // A drop follows an enter event, as in a real drag. Both events keep only a pointer to `mime`,
    // so it has to outlive them.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    // The message may come after sendEvent() has returned, so the test waits for it before it
    // counts the protocols.
    EXPECT_TRUE(WaitUntil([&] { return prompt.allConsumed(); }));
    EXPECT_EQ(count("prot"), before);
}

TEST_P(TesterFormsTest, DialogsAreCleanInEveryLanguage)
{
    // The cast holds because SetUp's database maker returns a TDataProt; with another class there
    // the result would be null and must not be dereferenced.
    auto& database = *dynamic_cast<TDataProt*>(form->DataProt());
    const QString st755 = st755File(files.path());
    ForEachTranslation([&](const char* language) {
        // Built inside the callback, so that each round's dialogs take their texts in that round's
        // language.
        TAmprobeInDlg amprobe(database, form->Settings, *form);
        TBenningInDlg benning(database, form->Settings, *form);
        TMeggerInDlg megger(database, form->Settings, *form);
        EXPECT_EQ(amprobe.windowTitle(), InLanguage(language, "Import from an Amprobe tester", "Import von einem Amprobe-Prüfgerät"));
        EXPECT_EQ(benning.GoButton->text(), InLanguage(language, "Import", "Importieren"));
        // The casts give the three pointers one type, which the braced list needs for its element
        // type to be deduced.
        for (TTesterInDlg* dialog : { static_cast<TTesterInDlg*>(&amprobe), static_cast<TTesterInDlg*>(&benning),
                 static_cast<TTesterInDlg*>(&megger) }) {
            SCOPED_TRACE(dialog->objectName().toStdString());
            EXPECT_TRUE(FormIsClean(*dialog));
            // Compared with an empty list rather than tested for emptiness, so a failure prints
            // the texts that were left in Polish.
            EXPECT_EQ(PolishTextsIn(*dialog), QStringList());
        }
        prompt.expectOpenFile(st755, 1);
        benning.OpenBtnClick();
        SaveFormPicture(benning, QStringLiteral("benning import, %1").arg(QLatin1String(language)));
    });
}

TEST_P(TesterFormsTest, ObjectsPageExportsTheChosenAppliancesAndCustomers)
{
    QSqlQuery q(form->DataProt()->Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('K-1', 'Zakład A')")));
    // The customer was inserted just before, so the highest id is taken as its own. The
    // short-circuit keeps next() from running on a failed query.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(id) FROM customers")) && q.next());
    const int customer = q.value(0).toInt();
    for (const char* code : { "A-1", "A-2", "A-3" })
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type) VALUES (%1, '%2', 'Urządzenie', 1)")
                               .arg(customer)
                               .arg(QLatin1String(code))));
    ASSERT_TRUE(form->OpenPage(Page::Customers, -1));
    auto* page = qobject_cast<TObjectListForm*>(form->FindPageForm(QStringLiteral("TObjectListForm")));
    ASSERT_NE(page, nullptr);
    // ObjectType::Portable serves twice, as the kind of object to go to and as the index of the
    // tab that shows it.
    page->GoToCustomerObject(customer, -1, ObjectType::Portable);
    page->ObjectsPageControl->setCurrentIndex(ObjectType::Portable);
    // Gives the page's pending events time to run before the buttons are checked and the grid is
    // used.
    QTest::qWait(50);
    EXPECT_TRUE(page->ExportBtn->isEnabled());
    EXPECT_TRUE(page->ObjectsExportAction->isEnabled());

    // "Eksport" with two appliances selected, into a new ST 755 file.
    QTableView* grid = page->CurrentObjectGrid();
    // Select without Clear adds to the selection, so the second call keeps the first row and two
    // appliances are chosen.
    grid->selectionModel()->select(grid->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The name has no suffix on purpose: the export adds .db, as the notice and the read below
    // expect. The Megger file further down has .DB already and keeps its name.
    const QString st755 = files.filePath(QStringLiteral("urzadzenia"));
    prompt.expectOpenFile(st755, 0).expectNotice(QStringLiteral(
        "Dane zostały dopisane do bazy:\n%1.db\nWybrane urządzenia: 2\nZapisane urządzenia: 2\n"
        "Pominięte urządzenia: 0")
                                                     .arg(st755));
    page->ExportBtn->click();
    // The save dialog leaves an existing file to the export's own question.
    EXPECT_FALSE(prompt.lastConfirmOverwrite());
    std::vector<TesterRow> read;
    QString problem;
    ASSERT_TRUE(TesterFile::Read(st755 + QStringLiteral(".db"), QStringLiteral("SELECT COUNT(*) FROM Geraete"), {}, &read, &problem));
    EXPECT_EQ(read.at(0).value(0).toInt(), 2);

    // The customer's appliances into a Megger file.
    const QString pat450 = files.filePath(QStringLiteral("megger.DB"));
    // This action exports the customer's three appliances although only two rows are selected in
    // the grid; ExportBtn above wrote just the selected ones.
    prompt.expectOpenFile(pat450, 1).expectNotice(QStringLiteral("Zapisane urządzenia: 3"));
    page->ObjectsExportAction->trigger();
    ASSERT_TRUE(TesterFile::Read(pat450, QStringLiteral("SELECT AssetId FROM Asset ORDER BY 1"), {}, &read, &problem));
    EXPECT_EQ(read.size(), 3u);
    EXPECT_EQ(count("objects"), 3);

    // Again into the ST 755 file: one question, and "Dopisz" names the two
    // appliances the file has already; "Anuluj" writes nothing and says nothing more.
    prompt.expectOpenFile(st755 + QStringLiteral(".db"), 0)
        .expectChoose(QStringLiteral("już istnieje"), 0)
        .expectNotice(
            QStringLiteral("Wybrane urządzenia: 3\nZapisane urządzenia: 1\nPominięte urządzenia: 2\n"
                           "  A-1: w pliku jest już urządzenie o tym kodzie\n"
                           "  A-2: w pliku jest już urządzenie o tym kodzie"));
    // The file has A-1 and A-2 from the first export, so of the three chosen one is written and
    // two are skipped. The ids read back show that A-3 was added beside the old rows, without
    // doubling them.
    page->ObjectsExportAction->trigger();
    EXPECT_EQ(RowsOfFile(
                  st755 + QStringLiteral(".db"), QStringLiteral("SELECT Geraete_ID FROM Geraete ORDER BY 1")),
        QStringList({ "A-1", "A-2", "A-3" }));
    // The checksum is taken after the first Megger export, so it must come out the same once the
    // question is answered with 2, the last of its three choices. No notice is queued, since none
    // should follow.
    const QByteArray sum = FileChecksum(pat450);
    prompt.expectOpenFile(pat450, 1).expectChoose(QStringLiteral("już istnieje"), 2);
    page->ObjectsExportAction->trigger();
    EXPECT_EQ(FileChecksum(pat450), sum);
    EXPECT_TRUE(prompt.allConsumed());
}

// The main window's page menus hold their page's entries as the pages
// switch, and drop down when clicked; an empty one would leave the bar's
// next page menu closed too.
TEST_P(TesterFormsTest, PageMenusDropDownWithTheirEntriesAsPagesSwitch)
{
    auto* bar = form->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar"));
    ASSERT_NE(bar, nullptr);
    // Protocols comes twice, so the last round checks that its menu has its entries again after
    // the switch to the other page.
    const struct {
        int page;
        const char* caption;
        const char* entry;
    } pages[] = {
        { Page::Protocols, "Kartoteka protokołów", "AddProtAction" },
        { Page::Customers, "Kartoteka obiektów", "ObjectsExportAction" },
        { Page::Protocols, "Kartoteka protokołów", "AddProtAction" },
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.caption);
        ASSERT_TRUE(form->OpenPage(p.page, -1));
        QTest::qWait(50);
        QAction* entry = nullptr;
        // The page menu is found by its tag because its caption changes with the page.
        for (QAction* a : bar->actions())
            if (a->property("tag").toInt() == 2001)
                entry = a;
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(entry->text().toStdString(), p.caption);
        QStringList names;
        for (QAction* a : entry->menu()->actions())
            names << a->objectName();
        EXPECT_TRUE(names.contains(QLatin1String(p.entry))) << names.join(QLatin1Char(' ')).toStdString();
        // A QAction has no area of its own, so the click goes to the menu bar, at the middle of
        // the rectangle the bar gives this action.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activePopupWidget() == entry->menu(); }, 5000));
        SaveFormPicture(*form, QStringLiteral("page menu %1").arg(QString::fromUtf8(p.caption)));
        SaveFormPicture(
            *entry->menu(), QStringLiteral("page menu %1, entries").arg(QString::fromUtf8(p.caption)));
        // Closed before the next round, because an open popup would take the next click for
        // itself.
        entry->menu()->close();
    }
}

TEST_P(TesterFormsTest, ExportDialogAndClosingBoxInEnglishAndGerman)
{
    QSqlQuery q(form->DataProt()->Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('K-1', 'Zakład A')")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(id) FROM customers")) && q.next());
    const int customer = q.value(0).toInt();
    // A single appliance, so the English and German notices below both count 1 chosen, 1 written
    // and 0 skipped.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO objects (customer_id, id_txt, description, type) VALUES (%1, 'A-1', 'Urządzenie', 1)")
                           .arg(customer)));
    ForEachTranslation([&](const char* language) {
        // The page is made anew in the language, as the language entries make it.
        ASSERT_TRUE(form->OpenPage(Page::Customers, -1));
        // Looked up afresh in each round; a pointer kept from the round before could refer to a
        // page that is gone.
        auto* page = qobject_cast<TObjectListForm*>(form->FindPageForm(QStringLiteral("TObjectListForm")));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ObjectsExportAction->text(),
            InLanguage(language, "Export of customers and objects", "Export von Auftraggebern und Objekten"));
        page->GoToCustomerObject(customer, -1, ObjectType::Portable);
        QTest::qWait(50);

        // The language is part of the name, so each round starts with a file that does not exist
        // yet and its first export asks no question.
        const QString file = files.filePath(QStringLiteral("%1.db").arg(QLatin1String(language)));
        prompt.expectOpenFile(file, 1);
        // Notices are allowed for this one export instead of being queued, because the test takes
        // the whole text from the log and compares it in full.
        prompt.allowNotices(true);
        page->ObjectsExportAction->trigger();
        prompt.allowNotices(false);
        // The log must hold at least the save dialog's caption and the notice after it; they are
        // read as its last two entries, and at() must stay in range.
        ASSERT_GE(prompt.log().size(), 2);
        const QString caption = prompt.log().at(prompt.log().size() - 2);
        EXPECT_EQ(caption, InLanguage(language, "Exporting objects", "Objekte exportieren"));
        EXPECT_EQ(prompt.lastFilter(),
            InLanguage(language, "PAT devices for the Benning ST 755 tester (*.db);;PAT devices for the Megger tester (*.db)",
                "PAT-Geräte für das Prüfgerät Benning ST 755 (*.db);;PAT-Geräte für das Megger-Prüfgerät (*.db)"));
        EXPECT_EQ(prompt.log().last(),
            InLanguage(language,
                "The data were added to the database:\n%1\n"
                "Appliances chosen: 1\nAppliances written: 1\nAppliances skipped: 0",
                "Die Daten wurden der Datenbank hinzugefügt:\n%1\n"
                "Ausgewählte Geräte: 1\nGeschriebene Geräte: 1\nÜbersprungene Geräte: 0")
                .arg(file));
        EXPECT_TRUE(QFile::exists(file));

        // Again into the same file: the question in the language, then nothing written.
        prompt.expectOpenFile(file, 1);
        prompt.expectChoose(InLanguage(language, "already exists", "existiert bereits"), 2);
        page->ObjectsExportAction->trigger();
        // The order of the captions gives the answer numbers their meaning: 0 adds, 1 replaces and
        // 2 cancels, the answer queued above.
        EXPECT_EQ(prompt.lastCaptions(),
            QStringList({ InLanguage(language, "Add", "Hinzufügen"),
                InLanguage(language, "Replace the file", "Datei ersetzen"),
                InLanguage(language, "Cancel", "Abbrechen") }));
    });
    EXPECT_TRUE(prompt.allConsumed());
}

// Each test of the suite runs once, on the file database only; a further dialect in Values would
// run all of them again on it.
INSTANTIATE_TEST_SUITE_P(Dialects, TesterFormsTest, ::testing::Values(vorlix::Dialect::File), vorlix::test::DialectName);

} // namespace
