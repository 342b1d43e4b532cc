// The update dialog on a local update site and on both dialects: the ticks
// follow what the database lacks, "Aktualizuj" adds each kind of record
// under its parent once, rights and failing servers change nothing, and the
// shipped definitions stand in when the site cannot be reached.

#include "catalogues/ui/updatedlg.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "protocoltest.h"
#include "testclock.h"
#include "tinyhttpserver.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Runs the update dialog against a small HTTP server and compares its lists, messages and the
// database tables. open() points a dialog at the server, shows it and fires its start timer, which
// fills the three lists; the tests then set ticks and press OK to write the ticked records.
// Address, timeout and offline mode have to be set before that timer fires. The shared state is
// `server`: tests replace it to serve another folder, stop it to make the site unreachable, and
// read its log to see what was requested.
class UpdateDlgTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        server = std::make_unique<TinyHttpServer>(QStringLiteral(VORLIX_UPDATE_FIXTURES));
        // Without a listening server the dialog would turn to the shipped files and later checks
        // would fail for a misleading reason. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(server->listening());
    }

    std::unique_ptr<TUpdateDlg> open(std::function<bool(int)> access = {})
    {
        auto dlg = std::make_unique<TUpdateDlg>(*module, std::move(access));
        dlg->SiteAddress = server->address();
        dlg->TimeoutMs = 5000;
        dlg->show();
        // The window has to be exposed before the tests send mouse clicks to it or take its
        // picture.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        waitForLists(*dlg);
        return dlg;
    }

    // The lists fill 50 ms after showing, the downloads inside: its time is made to come now.
    static void waitForLists(TUpdateDlg& dlg)
    {
        FireTimer(*dlg.StartDonwloadTimer);
        // The timer must fire once only; if it were still running, the lists could be loaded again
        // in the middle of a test.
        EXPECT_FALSE(dlg.StartDonwloadTimer->isActive());
        QCoreApplication::processEvents();
    }

    // Gives each top-level row as its tick and its first column, so one comparison covers order,
    // names and ticks.
    static QStringList items(QTreeWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << (list->topLevelItem(i)->checkState(0) == Qt::Checked ? QStringLiteral("[x] ")
                                                                         : QStringLiteral("[ ] "))
                    + list->topLevelItem(i)->text(0);
        return out;
    }

    static void tickAll(QTreeWidget* list)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }

    // Row counts of six tables an update can write to. Equal lists before and after mean that no
    // table grew or shrank; a changed column would not be noticed.
    QStringList counts()
    {
        QStringList out;
        for (const char* table : { "notes", "protections", "protections_ia", "osw_norms", "osw_groups", "osw_values" })
            out << one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
        return out;
    }

    std::unique_ptr<TinyHttpServer> server;
};

TEST_P(UpdateDlgTest, AddsWhatTheDatabaseLacksOnce)
{
    sql(QStringLiteral("DELETE FROM notes"));
    // Number 11 is also in the site's catalogue, so "Protokół A" starts without a tick.
    sql(QStringLiteral("INSERT INTO notes (firstline, notes_number, kind_id) VALUES ('A', 11, 1)"));
    // The site offers this device too, but here it is stored without a maker. The update has to
    // fill in the maker and not add a second row.
    sql(QStringLiteral("INSERT INTO protections (description, type, \"in\") VALUES ('RCD 30 mA', 1, 0)"));
    const QVariant emergency
        = sql(QStringLiteral("INSERT INTO osw_norms (reference, description) VALUES ('PN-EN 1838', 'x') RETURNING id"));
    ScriptedPrompt prompt;
    auto dlg = open();
    EXPECT_EQ(items(dlg->FileToDownloadListView),
        QStringList({ "[ ] Protokół A", "[x] Nie RTF", "[x] Szablon E" }));
    // Manufacturers start without a tick even though both offer a device the database lacks. The
    // second column holds the number of devices offered, 2 for the first.
    EXPECT_EQ(items(dlg->ProtToDownloadListView), QStringList({ "[ ] Firma  Test", "[ ] Brak producenta" }));
    EXPECT_EQ(dlg->ProtToDownloadListView->topLevelItem(0)->text(1), QStringLiteral("2"));
    EXPECT_EQ(items(dlg->NormToDownloadListView), QStringList({ "[x] PN-EN 12464-1:2012", "[ ] PN-EN 1838" }));
    EXPECT_FALSE(dlg->FromShippedFiles(TUpdateDlg::Templates));
    EXPECT_EQ(dlg->CategoryPanelGroup->currentIndex(), 0);
    tickAll(dlg->ProtToDownloadListView);
    // This norm exists but has no groups. Ticked by hand, it receives the missing ones under its
    // stored row.
    dlg->NormToDownloadListView->topLevelItem(1)->setCheckState(0, Qt::Checked);

    // Refused: two catalogue entries, the text file, two devices and a value without a number.
    prompt.expectNotice(QStringLiteral("Liczba pobranych szablonów: 1.\nLiczba pobranych zabezpieczeń: 2.\n"
                                       "Liczba pobranych norm: 1.\nPominięto błędnych pozycji: 6."));
    // Only new records are counted. Three devices and two norms are touched, but RCD 30 mA and
    // PN-EN 1838 were there before, which leaves 2 and 1 in the message.
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("SELECT notes_number, kind_id, firstline FROM notes ORDER BY notes_number")),
        QStringList({ "11|1|A", "16|-2|Szablon E" }));
    EXPECT_TRUE(one(QStringLiteral("SELECT description FROM notes WHERE notes_number = 16")).startsWith("{\\rtf1"));
    EXPECT_EQ(rows(QStringLiteral("SELECT description, type, COALESCE(manufacturer, '') FROM protections ORDER BY description")),
        QStringList({ "Bezpiecznik gG 16|0|", "MCB B10|0|Firma  Test", "RCD 30 mA|1|Firma  Test" }));
    // The query shows a null t_4 as -1, so the first row proves that an empty current is stored as
    // null and not as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT i.\"in\", i.t_04, i.t_1, COALESCE(i.t_4, -1) FROM protections_ia i JOIN protections "
                                  "p ON p.id = i.protection_id WHERE p.description = 'MCB B10' ORDER BY i.\"in\"")),
        QStringList({ "10|50.5|50.5|-1", "16|80|80|80" }));
    EXPECT_EQ(rows(QStringLiteral("SELECT n.reference, g.reference, v.reference, v.value_E, v.value_UY FROM osw_values v "
                                  "JOIN osw_groups g ON g.id = v.group_id JOIN osw_norms n ON n.id = g.norm_id "
                                  "ORDER BY n.reference, v.reference")),
        QStringList({ "PN-EN 12464-1:2012|5.1|5.1.1|100|0.4", "PN-EN 12464-1:2012|5.26|5.26.2|500|0.6",
            "PN-EN 12464-1:2012|5.26|5.26.3|750|0.7", "PN-EN 1838|4.2|4.2.1|1|0" }));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM osw_norms WHERE reference = 'PN-EN 1838'")), "1");
    // Group 4.2 must refer to the id returned by the insert at the top. Together with the count of
    // 1 this shows that the stored norm was used again.
    EXPECT_EQ(one(QStringLiteral("SELECT norm_id FROM osw_groups WHERE reference = '4.2'")), emergency.toString());

    // Again with the same ticks: the existing template is kept ("No"), nothing is added.
    const QStringList before = counts();
    // The ticks are still set, so the template written by the first click is now a duplicate, and
    // the dialog asks before it overwrites.
    prompt.expectAsk(QStringLiteral("Dokument: \"Szablon E\" już istnieje.\nCzy nadpisać?"), Prompt::No);
    prompt.expectNotice(QStringLiteral("Wszystkie dane są aktualne."));
    QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
    EXPECT_EQ(counts(), before);
    EXPECT_TRUE(prompt.allConsumed());

    // The log holds the paths that were requested. The catalogue entry whose file name leaves the
    // folder must not have led to a request.
    for (const QString& path : server->log)
        EXPECT_TRUE(path.startsWith(QLatin1String("/download/")) && !path.contains(QLatin1String(".."))) << path.toStdString();
    // The path is copied while the dialog still exists, because destroying the dialog has to
    // remove the folder and the check comes after that.
    const QString folder = dlg->DownloadFolder();
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(FormIsClean(*dlg));
    SaveFormPicture(*dlg, QStringLiteral("UpdateDlg"));
    dlg.reset();
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_P(UpdateDlgTest, WithoutTheRightNoDeviceIsAdded)
{
    ScriptedPrompt prompt;
    // Entry 10 is the right to the device catalogue. Without it the list is disabled, the label
    // says why, and the device file is not even requested.
    auto dlg = open([](int aclId) { return aclId != 10; });
    EXPECT_FALSE(dlg->ProtToDownloadListView->isEnabled());
    EXPECT_TRUE(dlg->CategoryLabels[1]->text().contains(QStringLiteral("uprawnień")));
    EXPECT_FALSE(server->log.contains(QStringLiteral("/download/protections.xml")));
    // With these ticks gone nothing is selected, so OK has nothing to add and reports that the
    // data is up to date.
    for (QTreeWidget* list : { dlg->FileToDownloadListView, dlg->NormToDownloadListView })
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    const QString devices = one(QStringLiteral("SELECT COUNT(*) FROM protections"));
    prompt.expectNotice(QStringLiteral("Wszystkie dane są aktualne."));
    dlg->OKBtnClick();
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM protections")), devices);
}

// A half-uploaded device file and a damaged norm file on the site: each
// panel names its file and why, and "Aktualizuj" never says "up to date".
TEST_P(UpdateDlgTest, ACutOrDamagedFileIsNamedAndNeverUpToDate)
{
    QTemporaryDir site;
    const QDir fixtures(QStringLiteral(VORLIX_UPDATE_FIXTURES));
    // Only the catalogue is copied, not the templates it names, so the ticks on templates are
    // removed further down before OK is pressed.
    ASSERT_TRUE(QFile::copy(
        fixtures.filePath(QStringLiteral("lastver.ini")), site.filePath(QStringLiteral("lastver.ini"))));
    // ASSERT inside a lambda leaves only the lambda, so a failed write is reported but does not
    // end the test.
    auto write = [&site](const char* name, const QByteArray& bytes) {
        QFile file(site.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    QFile devices(fixtures.filePath(QStringLiteral("protections.xml")));
    ASSERT_TRUE(devices.open(QIODevice::ReadOnly));
    write("protections.xml", devices.readAll().left(300));
    write(
        "lighting.xml", "<?xml version=\"1.0\"?>\n<root>\n<n reference=\"A\" description=\"x\">\n</root>\n");
    // This server has an address of its own and must be in place before open() asks for it.
    server = std::make_unique<TinyHttpServer>(site.path());
    const QStringList before = counts();
    ScriptedPrompt prompt;
    auto dlg = open();
    EXPECT_EQ(dlg->ProtToDownloadListView->topLevelItemCount(), 0);
    EXPECT_EQ(dlg->NormToDownloadListView->topLevelItemCount(), 0);
    // The shipped definitions stand in for a site that cannot be reached, not for a file that
    // arrived damaged; that one is refused and its list stays empty.
    EXPECT_FALSE(dlg->FromShippedFiles(TUpdateDlg::Protections));
    // The expected text stops before the line number, so the check does not depend on the line in
    // which the cut falls.
    const QString cut = QStringLiteral(
        "Nie odczytano pliku protections.xml: plik jest niekompletny, urywa się przed końcem "
        "dokumentu (wiersz ");
    EXPECT_TRUE(dlg->Refusal(TUpdateDlg::Protections).startsWith(cut))
        << dlg->Refusal(TUpdateDlg::Protections).toStdString();
    EXPECT_EQ(dlg->CategoryLabels[TUpdateDlg::Protections]->text(), dlg->Refusal(TUpdateDlg::Protections));
    // The label carries the readable sentence, the tooltip the XML reader's own words.
    EXPECT_EQ(dlg->CategoryLabels[TUpdateDlg::Protections]->toolTip(),
        QStringLiteral("Premature end of document."));
    const QString mismatch = QStringLiteral(
        "Nie odczytano pliku lighting.xml: znacznik zamykający nie pasuje do otwierającego (wiersz 4).");
    EXPECT_EQ(dlg->Refusal(TUpdateDlg::Norms), mismatch);
    // Told on the closed panels' bars too.
    EXPECT_FALSE(dlg->CategoryPanelGroup->itemIcon(TUpdateDlg::Norms).isNull());
    EXPECT_EQ(dlg->CategoryPanelGroup->itemToolTip(TUpdateDlg::Norms), mismatch);
    EXPECT_TRUE(dlg->CategoryPanelGroup->itemIcon(TUpdateDlg::Templates).isNull());

    for (int i = 0; i < dlg->FileToDownloadListView->topLevelItemCount(); ++i)
        dlg->FileToDownloadListView->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // Part of the text is enough for the script: the box itself begins with another sentence,
    // which is checked from the log below.
    prompt.expectNotice(cut);
    dlg->OKBtnClick();
    EXPECT_TRUE(prompt.allConsumed());
    const QString box = prompt.log().last();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Nie pobrano żadnych danych.\n"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("aktualne"))) << box.toStdString();
    // The reader's own words follow after the readable texts, those for the devices before those
    // for the norms.
    EXPECT_TRUE(box.contains(
        mismatch + QStringLiteral("\nPremature end of document.\nOpening and ending tag mismatch.")))
        << box.toStdString();
    EXPECT_EQ(counts(), before);
    dlg->CategoryPanelGroup->setCurrentIndex(TUpdateDlg::Protections);
    EXPECT_TRUE(FormIsClean(*dlg));
    SaveFormPicture(*dlg, QStringLiteral("UpdateDlg_refused"));
}

TEST_P(UpdateDlgTest, AFailingSiteGivesOneMessagePerFileThenTheShippedFiles)
{
    const QStringList before = counts();
    // In the last case the mode Serve marks the pass in which the server is stopped, hence the
    // message about the missing connection.
    const struct {
        TinyHttpServer::Mode mode;
        const char* message;
    } cases[] = {
        { TinyHttpServer::Mode::Silent, "brak połączenia z internetem." },
        { TinyHttpServer::Mode::NotFound, "Not Found." },
        { TinyHttpServer::Mode::Oversized, "plik jest większy niż 4096 kB." },
        { TinyHttpServer::Mode::Serve, "brak połączenia z internetem." }, // the server stopped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        server->mode = c.mode;
        ScriptedPrompt prompt;
        // The template catalogue, the devices and the norms are fetched one by one, and each
        // failure raises its own notice. They are scripted before show() because they come up
        // while the lists are loading.
        for (int file = 0; file < 3; ++file)
            prompt.expectNotice(QString::fromUtf8(c.message));
        // Copied first, since the server that knows the address may be gone in the next step.
        QString address = server->address();
        if (c.mode == TinyHttpServer::Mode::Serve)
            server.reset(); // nobody listens there any more
        auto dlg = std::make_unique<TUpdateDlg>(*module, nullptr);
        dlg->SiteAddress = address;
        dlg->TimeoutMs = c.mode == TinyHttpServer::Mode::Silent ? 300 : 5000; // a loaded machine is slow, not silent
        dlg->show();
        waitForLists(*dlg);
        EXPECT_TRUE(prompt.allConsumed());
        for (auto category : { TUpdateDlg::Templates, TUpdateDlg::Protections, TUpdateDlg::Norms })
            EXPECT_TRUE(dlg->FromShippedFiles(category));
        EXPECT_TRUE(dlg->HeaderLabel->text().contains(QStringLiteral("niedostępny")));
        EXPECT_GT(dlg->ProtToDownloadListView->topLevelItemCount(), 0);
        // Turning to the shipped files only fills the lists; nothing is written before OK is
        // pressed.
        EXPECT_EQ(counts(), before);
        const QString folder = dlg->DownloadFolder();
        dlg.reset();
        EXPECT_FALSE(QDir(folder).exists());
        // Each pass begins by setting server->mode, so a pass that stopped the server has to leave
        // a new one behind.
        if (!server)
            server = std::make_unique<TinyHttpServer>(QStringLiteral(VORLIX_UPDATE_FIXTURES));
    }
}

TEST_P(UpdateDlgTest, OfflineAFreshDatabaseGetsTheShippedDevicesNormsAndTemplates)
{
    // The points refer to their devices through protection_id and are therefore deleted first.
    sql(QStringLiteral("DELETE FROM protections_ia"));
    sql(QStringLiteral("DELETE FROM protections"));
    ScriptedPrompt prompt;
    auto dlg = std::make_unique<TUpdateDlg>(*module, nullptr);
    dlg->Offline = true;
    dlg->StartCategory = TUpdateDlg::Protections;
    dlg->show();
    waitForLists(*dlg);
    EXPECT_EQ(dlg->CategoryPanelGroup->currentIndex(), 1);
    tickAll(dlg->ProtToDownloadListView);
    prompt.expectNotice(QStringLiteral("Liczba pobranych zabezpieczeń: 11."));
    dlg->OKBtnClick();
    // The server is running all the time, so its empty log proves that offline mode did not
    // contact the site.
    EXPECT_TRUE(server->log.isEmpty());
    // The points of a C 16 A breaker: 160 A within every time.
    EXPECT_EQ(rows(QStringLiteral("SELECT i.t_04, i.t_5 FROM protections_ia i JOIN protections p ON p.id = "
                                  "i.protection_id WHERE p.description = 'Wyłącznik nadprądowy C' AND i.\"in\" = 16")),
        QStringList({ "160|160" }));
    // Only the devices were ticked by the test. Templates and norms the database lacks are ticked
    // by the dialog itself, so the same click brought them in.
    EXPECT_GE(one(QStringLiteral("SELECT COUNT(*) FROM notes WHERE notes_number > 100")).toInt(), 3);
    EXPECT_GE(one(QStringLiteral("SELECT COUNT(*) FROM osw_values")).toInt(), 30);
    SaveFormPicture(*dlg, QStringLiteral("UpdateDlg_offline"));
}

TEST_P(UpdateDlgTest, InEnglishAndGerman)
{
    ScriptedPrompt prompt;
    ForEachTranslation([&](const char* language) {
        // A new dialog is built for each language, so its texts are made in the language then in
        // force. Offline mode fills the lists without the site.
        TUpdateDlg dlg(*module, nullptr);
        dlg.Offline = true;
        dlg.show();
        waitForLists(dlg);
        EXPECT_EQ(dlg.windowTitle(), InLanguage(language, "Data update", "Datenaktualisierung"));
        EXPECT_TRUE(FormIsClean(dlg));
        // Any Polish text left in the form is one that has no translation; the failure message
        // lists them.
        EXPECT_TRUE(PolishTextsIn(dlg).isEmpty()) << PolishTextsIn(dlg).join(QLatin1Char('\n')).toStdString();
        SaveFormPicture(dlg, QStringLiteral("UpdateDlg_%1").arg(QLatin1String(language)));
    });
}

} // namespace

// This stands outside the unnamed namespace, whose names remain visible in the rest of the file.
VORLIX_ON_BOTH_DIALECTS(UpdateDlgTest);
