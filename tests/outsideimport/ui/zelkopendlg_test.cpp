// The import dialog offscreen on folders written by the tests, and the
// protocol list's entry that opens it in the main window.

#include "outsideimport/ui/zelkopendlg.h"

#include "../paradoxwriter.h"
#include "../zelkfolders.h"
#include "../zelktestsupport.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "moduletest.h"
#include "outsideimporttools.h"
#include "protocol/pdata.h"
#include "registers/ui/protlistform.h"
#include "registers/ui/registerpages.h"
#include "shell/selerecords.h"
#include "shell/ui/appform.h"
#include "testclock.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Fixture for the dialog tests. Its helpers write protocol folders under DANE_001 of the temporary
// root and work the dialog's folder list.
class ZelkOpenDlgTest : public ZelkTest
{
protected:
    // The folder is made even for an empty title, so passing {} gives a folder that the list shows
    // but that has no StrTytKo.001.
    QString folder(const QString& name, const QByteArray& title)
    {
        const QString path = root.filePath(QStringLiteral("DANE_001/") + name);
        QDir().mkpath(path);
        if (!title.isEmpty())
            WriteBytes(path + QStringLiteral("/StrTytKo.001"), title);
        return path;
    }
    // Selects the named folders of the list once it has read them.
    static void select(TZelkOpenDlg& d, const QStringList& names, int listed)
    {
        // QFileSystemModel reads folders in the background, so the rows arrive some time after
        // show(). The count waited for is that of all folders listed, not of the names to select:
        // with A to D on disk it is 4 even when one is chosen.
        ASSERT_TRUE(
            WaitUntil([&] { return d.LMDShellFolder->rowCount(d.LMDShellList->rootIndex()) == listed; }));
        // The Select flag adds to the current selection, so without clearing, the folders of an
        // earlier call would stay chosen. Clearing also makes choosing the same folder twice in a
        // row a real change of the selection.
        d.LMDShellList->clearSelection();
        for (const QString& name : names) {
            const QModelIndex index = d.LMDShellFolder->index(QDir(d.CurrentFolder()).filePath(name));
            ASSERT_TRUE(index.isValid()) << name.toStdString();
            d.LMDShellList->selectionModel()->select(index, QItemSelectionModel::Select);
        }
    }
    int protocols() { return count(QStringLiteral("SELECT COUNT(*) FROM prot")); }
};

// One dialog is led through four kinds of folder: a full title, a short but usable one, one cut
// too early and none. Keeping the same dialog shows that each choice replaces the text and button
// state left by the one before.
TEST_P(ZelkOpenDlgTest, ShowsTheTitleOfTheChosenFolderAndRefusesABrokenOne)
{
    TitleBytes title = SampleTitle();
    title.text(67, QString(200, QLatin1Char('9')));
    folder(QStringLiteral("A"), title.bytes);
    // A title of 100 bytes has room for the texts at 0 and 67 but not for the later fields, and is
    // accepted. Cut to 60 bytes it ends before offset 67, where the number stands, and folder C is
    // refused with it.
    TitleBytes small(100);
    small.text(0, QStringLiteral("Mała")).text(67, QStringLiteral("5/2003"));
    folder(QStringLiteral("B"), small.bytes);
    folder(QStringLiteral("C"), small.bytes.left(60));
    folder(QStringLiteral("D"), {});

    TZelkOpenDlg d(*module, settings);
    d.show();
    EXPECT_EQ(d.CurrentFolder(), root.filePath(QStringLiteral("DANE_001")));
    EXPECT_FALSE(d.ImportSelectedFoldersBtn->isEnabled());
    EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Zamknij"));

    select(d, { QStringLiteral("A") }, 4);
    const QString date = QStringLiteral("14.06.2003");
    EXPECT_EQ(d.ProtPanelLabel->text(),
        QStringLiteral("Nazwa skrócona:   Hala\nNumer kolejny:   ") + QString(200, QLatin1Char('9'))
            + QStringLiteral(",     Data wykonania:   ") + date
            + QStringLiteral("\nUżytkownik obiektu:   Zakład Mięsny\nMiejsce pomiarów:   Hala produkcyjna\n"
                             "Rok:   2003,     Grupa:   7"));
    EXPECT_TRUE(d.ImportSelectedFoldersBtn->isEnabled());

    select(d, { QStringLiteral("B") }, 4);
    EXPECT_TRUE(d.TitleFound);
    EXPECT_TRUE(d.ProtPanelLabel->text().contains(QStringLiteral("Mała")));
    // No date fits into the 100 bytes, so the day count is taken as zero, and day zero is
    // 30.12.1899. On the same scale 14.06.2003, the date shown for folder A, is day 37786.
    EXPECT_TRUE(d.ProtPanelLabel->text().contains(QStringLiteral("30.12.1899")));

    // Too short: refused with the reason, and the configured folder named.
    select(d, { QStringLiteral("C") }, 4);
    EXPECT_FALSE(d.TitleFound);
    EXPECT_FALSE(d.ImportSelectedFoldersBtn->isEnabled());
    EXPECT_TRUE(d.ProtPanelLabel->text().startsWith(
        QStringLiteral("Nie znaleziono protokołu lub wybrano więcej niż jeden! \n"
                       "Standardowo należy szukać w ")
        + QDir::toNativeSeparators(root.filePath(QStringLiteral("DANE_001/")))));
    EXPECT_TRUE(d.ProtPanelLabel->text().contains(QStringLiteral("za krótki")));
    // After an import the setting holds the folder browsed: DANE_001 itself
    // or a protocol folder in it. The hint names DANE_001 once all the same.
    for (const char* browsed : { "DANE_001", "DANE_001/A" }) {
        SCOPED_TRACE(browsed);
        // With DANE_001 already in the setting, adding the name again would give
        // DANE_001/DANE_001/, and a protocol folder would give DANE_001/A/DANE_001/. The line
        // break expected right after the path rules out both.
        settings.ZelkProgramDir = QDir::toNativeSeparators(root.filePath(QLatin1String(browsed)));
        select(d, { QStringLiteral("C") }, 4);
        EXPECT_TRUE(d.ProtPanelLabel->text().contains(QStringLiteral("Standardowo należy szukać w ")
            + QDir::toNativeSeparators(root.filePath(QStringLiteral("DANE_001/"))) + QLatin1Char('\n')))
            << d.ProtPanelLabel->text().toStdString();
    }
    settings.ZelkProgramDir = root.path();
    // Run over the broken and the empty folder: nothing is written.
    select(d, { QStringLiteral("C"), QStringLiteral("D") }, 4);
    // The button is enabled for two folders although neither can be imported and C alone disables
    // it. The run itself therefore has to cope with folders that have no usable title.
    EXPECT_TRUE(d.ImportSelectedFoldersBtn->isEnabled());
    const int before = protocols();
    // The click below returns when the whole run is over, and the closing message appears inside
    // it, so the message must be announced beforehand.
    prompt.expectNotice(QStringLiteral("Zakończono wczytywanie danych."));
    d.ImportSelectedFoldersBtn->click();
    EXPECT_EQ(protocols(), before);
    EXPECT_TRUE(d.NewIds.isEmpty());
    EXPECT_TRUE(d.LogMemo->toPlainText().isEmpty());
    EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Wróć"));
}

// One CancelBtn serves both pages and its caption follows the page: on the log it goes back to the
// folders, on the folders it closes the dialog. Leaving from the log therefore takes two clicks,
// here and in the tests below.
TEST_P(ZelkOpenDlgTest, LogBeforeARunShowsTheEmptyLogAndGoesBack)
{
    TZelkOpenDlg d(*module, settings);
    d.show();
    d.ZelkLogBtn->click();
    EXPECT_EQ(d.PageControl->currentIndex(), 1);
    EXPECT_TRUE(d.LogMemo->toPlainText().isEmpty());
    EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Wróć"));
    EXPECT_FALSE(d.ImportSelectedFoldersBtn->isEnabled());
    d.CancelBtn->click();
    EXPECT_EQ(d.PageControl->currentIndex(), 0);
    EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Zamknij"));
    EXPECT_TRUE(d.isVisible());
    d.CancelBtn->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_P(ZelkOpenDlgTest, FormIsCleanOnBothPagesAndInEveryLanguage)
{
    folder(QStringLiteral("A"), SampleTitle().bytes);
    auto look = [&](const char* language) {
        TZelkOpenDlg d(*module, settings);
        d.show();
        select(d, { QStringLiteral("A") }, 1);
        EXPECT_TRUE(FormIsClean(d));
        // ProtPanelLabel shows data from the folder's title, which stays Polish in a translated
        // dialog. The counts are equal when every Polish text found belongs to that label, so one
        // untranslated caption elsewhere makes them differ.
        if (language)
            EXPECT_TRUE(
                PolishTextsIn(d).filter(QStringLiteral("ProtPanelLabel")).size() == PolishTextsIn(d).size())
                << PolishTextsIn(d).join(QLatin1Char('\n')).toStdString();
        else
            SaveFormPicture(d, QStringLiteral("outside-program import, folders"));
        d.ZelkLogBtn->click();
        // No import runs here, so a line is added by hand to have the log page checked with text
        // in it.
        d.LogMemo->appendPlainText(QStringLiteral("Rozpoczęcie importu danych z protokołu nr: 17/2003"));
        EXPECT_TRUE(FormIsClean(d));
        if (!language)
            SaveFormPicture(d, QStringLiteral("outside-program import, log"));
        else
            EXPECT_EQ(d.CancelBtn->text(), InLanguage(language, "Back", "Zurück"));
    };
    look(nullptr);
    ForEachTranslation([&](const char* language) {
        TZelkOpenDlg d(*module, settings);
        EXPECT_EQ(d.windowTitle(),
            InLanguage(language, "Adding a protocol from the data of the Tarvelo program",
                "Protokoll aus den Daten des Programms Tarvelo hinzufügen"));
        look(language);
    });
}

// The main window with the list page and the import's service, on the test's database file.
class ZelkThroughAppFormTest : public ZelkOpenDlgTest
{
};

TEST_P(ZelkThroughAppFormTest, TheListEntryBuildsTheSelectedFoldersAndSelectsTheirProtocols)
{
    if (dialect() != Dialect::File)
        GTEST_SKIP() << "the main window opens a file database here";
    folder(QStringLiteral("P1"), SampleTitle(QStringLiteral("1/2003")).bytes);
    folder(QStringLiteral("P2"), SampleTitle(QStringLiteral("2/2003")).bytes);
    folder(QStringLiteral("P3"), SampleTitle(QStringLiteral("3/2003")).bytes);
    const QString file = db.databaseName();
    // The file name is copied first because it is lost with the handle. Connection and module are
    // then let go so that the main window opens the file by itself; from here on, queries go
    // through the window's connection, not the fixture's helpers.
    db = QSqlDatabase();
    module.reset();

    TAppForm form(QStringList { file });
    form.SetDatabaseMaker([](TSettings& s) { return std::make_unique<TDataProt>(s); });
    ProtListServices services;
    InstallOutsideImportServices(form, services);
    InstallRegisterPages(form, services);
    form.resize(1100, 700);
    prompt.allowNotices(true);
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return form.DataProt() && form.DataProt()->Connected(); }));
    prompt.allowNotices(false);
    form.Settings.ZelkProgramDir = root.path();
    ASSERT_TRUE(form.OpenPage(0, -1));
    auto* page = qobject_cast<TProtListForm*>(form.FindPageForm(QStringLiteral("TProtListForm")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->ProtAddTarveloAct->isEnabled());

    // Two folders in list order; the label counts them.
    QStringList labels;
    // The trigger below blocks in the modal dialog's event loop until the dialog closes. This
    // timer is queued beforehand and fires inside that loop, where the dialog is the active modal
    // widget. The locals captured by reference are still alive then.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZelkOpenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // P2 is selected before P1, yet the protocols must come out as 1/2003 and then 2/2003: the
        // run follows the list, not the order of selection.
        select(*d, { QStringLiteral("P2"), QStringLiteral("P1") }, 3);
        // The stub stands in for the first table's importer and notes the label while each folder
        // is worked on. It never opens the file it is given, so the one-byte danep002.db files are
        // enough.
        d->Importers[0] = [&labels, d](TZelkBuild&, const QString&) -> std::optional<int> {
            labels << d->LMDLabelAll->text();
            return std::nullopt;
        };
        WriteBytes(root.filePath(QStringLiteral("DANE_001/P1/danep002.db")), "x");
        WriteBytes(root.filePath(QStringLiteral("DANE_001/P2/danep002.db")), "x");
        prompt.expectNotice(QStringLiteral("Zakończono wczytywanie danych."));
        d->ImportSelectedFoldersBtn->click();
        EXPECT_EQ(d->CancelBtn->text(), QStringLiteral("Wróć"));
        d->CancelBtn->click();
        d->CancelBtn->click();
    });
    page->ProtAddTarveloAct->trigger();
    EXPECT_EQ(labels, QStringList({ QStringLiteral("Protokół 1 z 2"), QStringLiteral("Protokół 2 z 2") }));
    auto* database = dynamic_cast<TDataProt*>(form.DataProt());
    const auto numbers
        = SelectRows(database->Connection(), QStringLiteral("SELECT number_text FROM prot ORDER BY id"));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].value(0).toString(), QStringLiteral("1/2003"));
    EXPECT_EQ(numbers[1].value(0).toString(), QStringLiteral("2/2003"));
    TSeleRecords selected(page->ProtGrid->selectionModel(), QStringLiteral("id"));
    EXPECT_EQ(selected.Keys.size(), 2);

    // "Przerwij" in the first of three: no table, no further folder.
    QString log;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZelkOpenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        select(*d, { QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3") }, 3);
        // Runs at the build's first pause, after its opening lines.
        QTimer::singleShot(0, d, [d] {
            // During a run the same button reads "Przerwij". The timer has to be queued before the
            // import is clicked, since that click does not return until the run ends; it fires
            // when the build lets events through.
            EXPECT_EQ(d->CancelBtn->text(), QStringLiteral("Przerwij"));
            d->CancelBtn->click();
        });
        prompt.expectNotice(QStringLiteral("Zakończono wczytywanie danych."));
        d->ImportSelectedFoldersBtn->click();
        log = d->LogMemo->toPlainText();
        d->CancelBtn->click();
        d->CancelBtn->click();
    });
    page->ProtAddTarveloAct->trigger();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Trwa import danych nagłówka i strony końcowej...\n"
                                            "Import przerwano przez użytkownika!")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Skuteczność")));
    // A stop keeps the protocol already begun: two rows from the first run and one from this run
    // make 3. Had the run gone on to the other two folders, there would be 5.
    EXPECT_EQ(SelectRows(database->Connection(), QStringLiteral("SELECT id FROM prot")).size(), 3u);
}

TEST_P(ZelkThroughAppFormTest, AFolderWithAllElevenTablesGivesOneProtocolWithElevenTables)
{
    if (dialect() != Dialect::File)
        GTEST_SKIP() << "the main window opens a file database here";
    const QString all = folder(QStringLiteral("ALL"), SampleTitle().bytes);
    for (const zelk::TableStep& step : zelk::TableSteps()) {
        const QByteArray code = step.kind == 9 ? "AXXXX" : step.kind == 10 ? "A" : "";
        // One column layout with a single row serves all eleven files, each under the name its
        // step looks for. The real importers read them, with no stub in between.
        ASSERT_TRUE(WriteParadox(all + QLatin1Char('/') + step.fileName,
            { { "LP", 4 }, { "NR_Z_RYS", 6 }, { "NAZ_OBIEKT", 40 }, { "OPIS", 60 }, { "OCENA", 5 },
                { "INNE", 5 } },
            { { "1", "S1", "Obwód", "Obwód", "pozyt", code } }));
    }
    const QString file = db.databaseName();
    db = QSqlDatabase();
    module.reset();

    TAppForm form(QStringList { file });
    form.SetDatabaseMaker([](TSettings& s) { return std::make_unique<TDataProt>(s); });
    ProtListServices services;
    InstallOutsideImportServices(form, services);
    InstallRegisterPages(form, services);
    prompt.allowNotices(true);
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return form.DataProt() && form.DataProt()->Connected(); }));
    prompt.allowNotices(false);
    form.Settings.ZelkProgramDir = root.path();
    ASSERT_TRUE(form.OpenPage(0, -1));
    auto* page = qobject_cast<TProtListForm*>(form.FindPageForm(QStringLiteral("TProtListForm")));
    ASSERT_NE(page, nullptr);
    QString log;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TZelkOpenDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        select(*d, { QStringLiteral("ALL") }, 1);
        prompt.expectNotice(QStringLiteral("Zakończono wczytywanie danych."));
        d->ImportSelectedFoldersBtn->click();
        log = d->LogMemo->toPlainText();
        d->CancelBtn->click();
        d->CancelBtn->click();
    });
    page->ProtAddTarveloAct->trigger();
    EXPECT_EQ(log.count(QStringLiteral("Zaimportowano 1 pomiarów.")), 11) << log.toStdString();

    auto* database = dynamic_cast<TDataProt*>(form.DataProt());
    const auto ids = SelectRows(database->Connection(), QStringLiteral("SELECT id FROM prot"));
    ASSERT_EQ(ids.size(), 1u);
    QStringList kinds;
    // The left join keeps a node without values and counts it as 0, so a table that failed to fill
    // its node would appear as, say, 5:0 instead of vanishing. Types from 1000 up are left out
    // because the root node has type 1000.
    for (const QSqlRecord& r : SelectRows(database->Connection(),
             QStringLiteral(
                 "SELECT s.type, COUNT(v.id) FROM prot_struct s LEFT JOIN m_values v ON v.struct_id = s.id"
                 " WHERE s.type < 1000 GROUP BY s.type ORDER BY s.type")))
        kinds << r.value(0).toString() + QLatin1Char(':') + r.value(1).toString();
    EXPECT_EQ(kinds.join(QLatin1Char(' ')).toStdString(), "2:1 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 12:1 14:1");
    // The protocol opens with all its rows.
    TPData data(*database, form.Settings);
    data.ProtId = ids.front().value(0).toInt();
    ASSERT_TRUE(data.OpenProtocol(true));
    data.m_values_client->SetFiltered(false); // the editor shows one table at a time
    EXPECT_EQ(data.m_values_client->RecordCount(), 11);
    // Eleven table nodes and the root make 12.
    EXPECT_EQ(data.prot_struct_client->RecordCount(), 12);
}

VORLIX_ON_BOTH_DIALECTS(ZelkOpenDlgTest);
// The derived fixture needs its own instantiation, which does not run the base fixture's tests
// again. Its tests skip themselves on the dialect that is not a file database.
VORLIX_ON_BOTH_DIALECTS(ZelkThroughAppFormTest);

} // namespace
