// The download wizard offscreen on the real modules: its lists, a search
// over meters simulated on pseudo-terminals through its buttons, a break,
// closing during a download, the target page's check boxes, the processing
// through "Przetwarzaj...", and the register's two entries that open it.

#include "base/appservices.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "meterlink/commthread.h"
#include "meterlink/downloadsession.h"
#include "meterlink/ui/importdlg.h"
#include "meterlinktools.h"
#include "meters/kyoritsu.h"
#include "meters/metrel.h"
#include "protocoltest.h"
#include "ptymeter.h"
#include "scripts.h"
#include "shell/ui/appform.h"
#include "testclock.h"
#include "transfers/datatransfers.h"
#include "transfers/ui/transferslistform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <atomic>

namespace vorlix::test
{

namespace
{

    namespace sim = metersim;

    class RecordingApp : public NullAppServices
    {
    public:
        bool OpenPage(int page, int id) override
        {
            opened << qMakePair(page, id);
            return true;
        }
        QList<QPair<int, int>> opened;
    };

    class ImportDlgTest : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            settings.LoginMode = 1;
            settings.LastComPortUsed.clear();
            store = std::make_unique<TDataTransfers>(*module);
            store->OpenTransfers();
        }
        void TearDown() override
        {
            dialog.reset();
            store.reset();
            ProtocolTest::TearDown();
        }
        // The wizard with the program's drivers; download: the Metrel's, when given.
        TImportDlg& wizard(std::function<void(TCommThread&)> download = {})
        {
            MakerTable table = MakerTable::Standard(settings.MeterTimeouts);
            if (download)
                table[MakerIndex::Metrel].download = download;
            dialog = std::make_unique<TImportDlg>(*module, settings, *store, app, std::move(table));
            dialog->Session().OpenFailPauseMs = 0;
            return *dialog;
        }
        // The wizard on page 1 with the simulated meter (on the test clock) as the only port.
        void search(TImportDlg& d, const sim::PtyMeter& meter, int producer)
        {
            const QString port = meter.slavePath();
            d.Session().SetPortOpener(meter.portOpener());
            settings.ExtraComPorts = port;
            d.Open(TImportDlg::SearchPage);
            d.show();
            const int item = int(d.PortList.indexOf(port));
            ASSERT_GT(item, 0);
            d.ComPortComboBox->setCurrentIndex(item);
            d.ProducerComboBox->setCurrentIndex(producer);
            d.ProducerComboBoxChange();
            d.NextButton->click();
        }
        int readingCount() { return one(QStringLiteral("SELECT COUNT(*) FROM transfers_values")).toInt(); }

        std::unique_ptr<TDataTransfers> store;
        std::unique_ptr<TImportDlg> dialog;
        RecordingApp app;
        ScriptedPrompt prompt;
    };

    TEST_P(ImportDlgTest, ProducerFillsItsModels)
    {
        TImportDlg& d = wizard();
        d.Open(TImportDlg::SearchPage);
        EXPECT_EQ(d.PortList.value(0), AutoPortItem);
        EXPECT_EQ(d.ComPortComboBox->currentIndex(), 0);
        d.ProducerComboBox->setCurrentIndex(MakerIndex::Metrel);
        d.ProducerComboBoxChange();
        ASSERT_EQ(d.ModelComboBox->count(), 19);
        EXPECT_EQ(d.ModelComboBox->currentIndex(), 0);
        EXPECT_EQ(d.ModelComboBox->itemText(13), d.ModelComboBox->itemText(16));
        EXPECT_EQ(d.MeterLabel->text(), "Producent i model miernika: Metrel - Nieokreślony");
        EXPECT_EQ(d.NextButton->text(), "Dalej >>");
        // A remembered port that no longer exists leaves the automatic item.
        settings.LastComPortUsed = QStringLiteral("/dev/nieistniejacy");
        d.Open(TImportDlg::SearchPage);
        EXPECT_EQ(d.ComPortComboBox->currentIndex(), 0);
    }

    // A silent meter: the search ends with the not-found message, page 1
    // unlocked; "Przerwij" during another search gives the buttons back.
    TEST_P(ImportDlgTest, SearchStatesAndBreak)
    {
        sim::PtyMeter silent;
        silent.useTestClock();
        QString error;
        ASSERT_TRUE(silent.start(&error)) << error.toStdString();
        TImportDlg& d = wizard();
        prompt.expectNotice(QStringLiteral("Nie znaleziono"));
        search(d, silent, MakerIndex::Kyoritsu);
        EXPECT_EQ(d.CurrentState(), TImportDlg::State::Searching);
        EXPECT_TRUE(d.UserBreakBtn->isVisible());
        EXPECT_FALSE(d.NextButton->isVisible());
        ASSERT_TRUE(WaitUntil([&] { return !d.Session().Running(); }, 30000));
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(d.CurrentState(), TImportDlg::State::Failed);
        EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::SearchPage);
        EXPECT_TRUE(d.NextButton->isVisible());
        EXPECT_TRUE(d.ProducerComboBox->isEnabled());
        EXPECT_FALSE(d.InfoPanel->isVisible());

        // The meter keeps the program waiting for its answer to the probe until the break.
        sim::Rule hold { TKyoritsu::BuildFrame("QD"), QByteArray() };
        hold.times = -1;
        silent.addRule(hold);
        std::atomic<bool> held { false }, released { false };
        silent.setOnRequest([&](const QByteArray&) {
            held = true;
            while (!released)
                QThread::msleep(1);
        });
        search(d, silent, MakerIndex::Kyoritsu);
        ASSERT_TRUE(WaitUntil([&] { return held.load(); }));
        ASSERT_TRUE(d.Session().Running());
        d.UserBreakBtn->click();
        released = true;
        EXPECT_FALSE(d.Session().Running());
        EXPECT_TRUE(d.NextButton->isVisible());
        EXPECT_TRUE(d.CloseButton->isVisible());
        EXPECT_FALSE(d.UserBreakBtn->isVisible());
        EXPECT_TRUE(d.ProducerComboBox->isEnabled());
        EXPECT_TRUE(d.LogMemo->toPlainText().contains(QStringLiteral("Oczekiwanie na zakończenie")));
        EXPECT_TRUE(prompt.log().size() == 1) << prompt.log().join('\n').toStdString();
    }

    // A Metrel on a pseudo-terminal, found and read through the wizard's
    // buttons: page 2 shows it, "Dalej >>" leads to the target page with
    // the new transfer current, and "Przetwarzaj..." writes it into a new protocol.
    TEST_P(ImportDlgTest, DownloadThroughTheButtonsEndsOnTheTargetPage)
    {
        sim::PtyMeter meter(sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", ""), {}, {}));
        meter.useTestClock();
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        TImportDlg& d = wizard([](TCommThread& t) {
            t.CreateTransfer(1001, QDateTime::currentDateTime(), QStringLiteral("Metrel MI 3125B"));
            ValueData v;
            v.Riso = 250;
            MeterStructLevel at(4);
            at.SetNumber(0, 1);
            t.StoreReading(v, at);
        });
        search(d, meter, MakerIndex::Metrel);
        ASSERT_TRUE(WaitUntil([&] { return !d.Session().Running(); })) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(d.CurrentState(), TImportDlg::State::Done);
        EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TransmissionPage);
        EXPECT_TRUE(d.CommMemo->toPlainText().contains(meter.slavePath()));
        EXPECT_EQ(settings.LastComPortUsed, meter.slavePath());
        const int stored = d.Session().StoredTransferId();
        ASSERT_GT(stored, 0);
        EXPECT_TRUE(d.NextButton->isVisible());
        d.NextButton->click();
        EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);
        EXPECT_EQ(d.NextButton->text(), "Przetwarzaj...");
        EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), stored);
        EXPECT_TRUE(d.CreateNewBtn->isChecked());

        prompt.expectAsk(QStringLiteral("Dodano nowy protokół.Uzupełniono tabele"), Prompt::No);
        d.NextButton->click();
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id <> :p"), { { "p", protId } }), "1");
        // No: the wizard stays on its target page for the next transfer.
        EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);
        EXPECT_TRUE(app.opened.isEmpty());
    }

    // The Metrel's own download over the simulated meter's memory, through
    // the buttons, then into a new protocol: one row per reading with a kind.
    TEST_P(ImportDlgTest, RealMetrelDownloadIntoANewProtocol)
    {
        sim::PtyMeter meter(sim::MetrelNewerScript(
            sim::MetrelNewerIdReply("MI 3125B", "12345678", "12.3"), sim::MetrelNewerRecords(4), {}));
        meter.useTestClock();
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        TImportDlg& d = wizard();
        prompt.allowNotices(true);
        search(d, meter, MakerIndex::Metrel);
        ASSERT_TRUE(WaitUntil([&] { return !d.Session().Running(); }, 30000));
        prompt.allowNotices(false);
        const int stored = d.Session().StoredTransferId();
        ASSERT_GT(stored, 0) << d.LogMemo->toPlainText().toStdString();
        d.NextButton->click();
        ASSERT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);
        EXPECT_EQ(store->transfers->FieldByName(QStringLiteral("id")).AsInteger(), stored);
        const QString kinds = one(
            QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t AND type_id >= 0"),
            { { "t", stored } });
        ASSERT_GT(kinds.toInt(), 0);
        prompt.expectAsk(QStringLiteral("Dodano nowy protokół."), Prompt::Yes);
        d.NextButton->click();
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM m_values WHERE p_id <> :p"), { { "p", protId } }), kinds);
        // Yes: the editor on the new protocol, the wizard closed.
        ASSERT_EQ(app.opened.size(), 1);
        EXPECT_EQ(app.opened[0].first, 0);
        EXPECT_EQ(QString::number(app.opened[0].second),
            one(QStringLiteral("SELECT MAX(id) FROM prot")));
        EXPECT_FALSE(d.isVisible());
    }

    // Closing the wizard while the meter is read stops the thread, waits
    // for it and keeps what was read.
    TEST_P(ImportDlgTest, ClosingDuringADownloadKeepsTheReadings)
    {
        sim::PtyMeter meter(sim::MetrelNewerScript(sim::MetrelNewerIdReply("MI 3125B", "12345678", ""), {}, {}));
        meter.useTestClock();
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        std::atomic<int> read { 0 };
        TImportDlg& d = wizard([&read](TCommThread& t) {
            t.CreateTransfer(1001, QDateTime::currentDateTime(), QStringLiteral("Metrel MI 3125B"));
            // Reads until broken off.
            while (!t.UserBreak()) {
                ValueData v;
                v.Riso = 100 + read;
                t.StoreReading(v, MeterStructLevel(4));
                ++read;
                QThread::msleep(5);
            }
        });
        const int before = readingCount();
        search(d, meter, MakerIndex::Metrel);
        ASSERT_TRUE(WaitUntil([&] { return read.load() >= 3 && d.CurrentState() == TImportDlg::State::Downloading; }));
        d.close();
        EXPECT_FALSE(d.Session().Running());
        EXPECT_GE(readingCount() - before, 3);
        EXPECT_EQ(readingCount() - before, read.load());
    }

    // A download cut off, by the meter going silent and by Esc: the wizard
    // stays on what was read, says why and how far it got, never shows the
    // finished state, and the transfer is marked cut.
    TEST_P(ImportDlgTest, ACutDownloadIsShownAndEscBreaksOff)
    {
        for (const bool esc : { false, true }) {
            SCOPED_TRACE(esc ? "Esc" : "meter gone");
            sim::PtyMeter meter(sim::KyoritsuScript("KEW6516BT 1234567", 20, sim::KyoritsuRecords(20)));
            meter.useTestClock();
            std::atomic<bool> held { false }, released { false };
            if (esc) {
                // The meter keeps the program waiting for the sixth result until the user acts.
                meter.setOnRequest([&](const QByteArray& request) {
                    if (request != TKyoritsu::BuildFrame("QM005"))
                        return;
                    held = true;
                    while (!released)
                        QThread::msleep(1);
                });
            } else {
                meter.hangUpAfter(3 + 10); // probe, identification, count and ten results
            }
            QString error;
            ASSERT_TRUE(meter.start(&error)) << error.toStdString();
            TImportDlg& d = wizard();
            const QString said = esc ? QStringLiteral("Użytkownik przerwał transmisje!")
                                     : QStringLiteral("Miernik przestał odpowiadać. Odczytano wyników: 10 z 20.");
            if (!esc)
                prompt.expectNotice(said);
            search(d, meter, MakerIndex::Kyoritsu);
            if (esc) {
                ASSERT_TRUE(WaitUntil([&] { return held.load(); }));
                QTest::keyClick(&d, Qt::Key_Escape);
                released = true;
            }
            ASSERT_TRUE(WaitUntil([&] { return !d.Session().Running() && d.LogMemo->toPlainText().contains(said); }))
                << d.LogMemo->toPlainText().toStdString();
            EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TransmissionPage);
            const int read = esc ? 5 : 10;
            EXPECT_EQ(d.InofLabel->text(), QStringLiteral("Odczyt przerwany: %1 z 20").arg(read));
            EXPECT_EQ(d.ReadProgressBar->value(), read);
            EXPECT_LT(d.ReadProgressBar->value(), d.ReadProgressBar->maximum());
            EXPECT_TRUE(d.NextButton->isVisible());
            EXPECT_EQ(one(QStringLiteral("SELECT description FROM transfers WHERE id = :t"),
                          { { "t", d.Session().StoredTransferId() } }),
                QStringLiteral("Import z miernika firmy KYORITSU: KEW6516BT 1234567 (przerwano po %1 z 20)").arg(read));
            SaveFormPicture(d, QStringLiteral("importdlg-cut-%1").arg(esc ? "esc" : "silent"));

            // Processed, the cut is named in the closing question and kept in the transfer's note.
            d.NextButton->click();
            ASSERT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);
            const QString cut = QStringLiteral("przerwano po %1 z 20").arg(read);
            prompt.expectAsk(
                QStringLiteral("Dodano nowy protokół.Uzupełniono tabele wynikami pomiarowymi.\n\nTransfer "
                               "zawiera tylko część pamięci miernika: ")
                    + cut + QStringLiteral(".\n\nCzy chesz"),
                Prompt::No);
            d.NextButton->click();
            EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
            const QString protocol = one(QStringLiteral("SELECT MAX(id) FROM prot"));
            EXPECT_TRUE(one(QStringLiteral("SELECT description FROM transfers WHERE id = :t"),
                { { "t", d.Session().StoredTransferId() } })
                            .endsWith(QStringLiteral(": Przetwarzanie transferu w protokół") + protocol
                                + QStringLiteral(" (") + cut + QLatin1Char(')')));
        }
    }

    // The target page for a transfer whose structure came from a protocol:
    // "append" chosen on that protocol, the check boxes as they must be;
    // another protocol in the grid turns "complete" off, checking it again
    // goes back.
    TEST_P(ImportDlgTest, TargetPageCheckBoxes)
    {
        const int other = sql(QStringLiteral("INSERT INTO prot (number_text, kind_id, kind_filter, number_sort) "
                                             "VALUES ('9', 1, 4, 1) RETURNING id"))
                              .toInt();
        const int exported = sql(QStringLiteral("INSERT INTO transfers (type_id, description, id_ref) VALUES "
                                                "(1001, 'Metrel', :p) RETURNING id"),
            { { "p", protId } })
                                 .toInt();
        store->transfers->Refresh();
        ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), exported));
        TImportDlg& d = wizard();
        d.Open(TImportDlg::TargetPage);
        d.show();
        EXPECT_TRUE(d.AppendToBtn->isChecked());
        EXPECT_TRUE(d.ExistProtGrid->isVisible());
        EXPECT_TRUE(d.AppendToExportedCheckBox->isChecked());
        EXPECT_TRUE(d.AppendToExportedCheckBox->isEnabled());
        EXPECT_FALSE(d.SkipMeterStructCheckBox->isChecked());
        EXPECT_FALSE(d.SkipMeterStructCheckBox->isEnabled());
        EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), protId);

        // Another protocol chosen in the grid.
        ASSERT_TRUE(module->protlist_sql->Locate(QStringLiteral("id"), other));
        d.ExistProtGrid->setCurrentIndex(d.ExistProtGrid->model()->index(module->protlist_sql->RecNo() - 1, 0));
        QTest::mouseClick(d.ExistProtGrid->viewport(), Qt::LeftButton, {},
            d.ExistProtGrid->visualRect(d.ExistProtGrid->currentIndex()).center());
        EXPECT_FALSE(d.AppendToExportedCheckBox->isChecked());
        d.AppendToExportedCheckBox->click();
        EXPECT_EQ(module->protlist_sql->FieldByName(QStringLiteral("id")).AsInteger(), protId);

        // "New protocol": no grid, no completing, the structure may be skipped.
        d.CreateNewBtn->click();
        EXPECT_FALSE(d.ExistProtGrid->isVisible());
        EXPECT_FALSE(d.AppendToExportedCheckBox->isEnabled());
        EXPECT_FALSE(d.AppendToExportedCheckBox->isChecked());
        EXPECT_TRUE(d.SkipMeterStructCheckBox->isEnabled());

        // A transfer without a protocol of its own opens on "new".
        const int plain = sql(QStringLiteral("INSERT INTO transfers (type_id, description) VALUES (1, 'Plik') "
                                             "RETURNING id"))
                              .toInt();
        store->transfers->Refresh();
        ASSERT_TRUE(store->transfers->Locate(QStringLiteral("id"), plain));
        d.Open(TImportDlg::TargetPage);
        EXPECT_TRUE(d.CreateNewBtn->isChecked());
        EXPECT_FALSE(d.ExistProtGrid->isVisible());
    }

    TEST_P(ImportDlgTest, PagesAreCleanInEveryLanguage)
    {
        auto check = [&](const char* language) {
            TImportDlg d(*module, settings, *store, app, MakerTable::Standard(settings.MeterTimeouts));
            for (TImportDlg::Page page : { TImportDlg::SearchPage, TImportDlg::TransmissionPage, TImportDlg::TargetPage }) {
                d.Open(page);
                if (page == TImportDlg::TargetPage)
                    d.AppendToBtn->click();
                d.show();
                EXPECT_TRUE(FormIsClean(d)) << "page " << int(page);
                if (language) {
                    QStringList polish = PolishTextsIn(d);
                    // Grid contents are data.
                    polish.removeIf([](const QString& t) { return t.startsWith(QLatin1String("ExistProtGrid")); });
                    EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
                }
                SaveFormPicture(d, QStringLiteral("importdlg-%1-%2").arg(QLatin1String(language ? language : "pl")).arg(int(page)));
            }
            d.hide();
        };
        check(nullptr);
        ForEachTranslation([&](const char* language) {
            check(language);
            TImportDlg d(*module, settings, *store, app, MakerTable::Standard(settings.MeterTimeouts));
            d.Open(TImportDlg::SearchPage);
            EXPECT_EQ(d.NextButton->text(), InLanguage(language, "Next >>", "Weiter >>"));
        });
    }

    // A wizard made in Polish and kept for the run, open on its search page
    // after a Metrel was chosen, follows each switch of the language at once:
    // every page's texts, the first port and model, the meter line; what the
    // user chose stays chosen and the thread reads the same ports.
    TEST_P(ImportDlgTest, AnOpenWizardSwitchesWithTheLanguage)
    {
        TImportDlg& d = wizard();
        d.Open(TImportDlg::SearchPage);
        d.show();
        d.ProducerComboBox->setCurrentIndex(MakerIndex::Metrel);
        d.ProducerComboBoxChange();
        const qsizetype ports = d.PortList.size();
        ForEachTranslation([&](const char* language) {
            QCoreApplication::sendPostedEvents();
            const QStringList polish = PolishTextsIn(d);
            EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
            EXPECT_EQ(d.windowTitle(), InLanguage(language, "Data import wizard ", "Datenimport-Assistent "));
            EXPECT_EQ(d.PortList.value(0),
                InLanguage(language, "(Auto) - search for the port", "(Auto) - Port suchen"));
            EXPECT_EQ(d.ComPortComboBox->itemText(0), d.PortList.value(0));
            EXPECT_EQ(d.PortList.size(), ports);
            EXPECT_EQ(d.ProducerComboBox->currentIndex(), int(MakerIndex::Metrel));
            EXPECT_EQ(d.ModelComboBox->count(), 19);
            EXPECT_EQ(d.MeterLabel->text(),
                InLanguage(language, "Meter manufacturer and model: Metrel - Unspecified",
                    "Hersteller und Modell des Messgeräts: Metrel - Nicht angegeben"));
            EXPECT_EQ(d.CreateNewBtn->text(),
                InLanguage(language, "Add a &new protocol", "&Neues Protokoll hinzufügen"));
        });
        // And back.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(d.PortList.value(0), AutoPortItem);
        EXPECT_EQ(d.MeterLabel->text(), "Producent i model miernika: Metrel - Nieokreślony");
    }

    // From the main window's register: every entry enabled, each wizard
    // entry opening the wizard on its page; F9 is the second. The wizard's
    // buttons are enabled on every page.
    TEST_P(ImportDlgTest, TheRegistersEntriesOpenTheWizard)
    {
        if (dialect() != Dialect::File)
            GTEST_SKIP() << "the main window opens a file database here";
        sql(QStringLiteral("INSERT INTO transfers (type_id, description) VALUES (1, 'Plik')"));
        TAppForm form(QStringList { where.file });
        form.SetDatabaseMaker([](TSettings& s) { return std::make_unique<TDataProt>(s); });
        InstallMeterLinkTools(form);
        form.resize(1100, 700);
        prompt.allowNotices(true);
        form.show();
        ASSERT_TRUE(WaitUntil([&] { return form.DataProt() && form.DataProt()->Connected(); }, 5000));
        prompt.allowNotices(false);
        ASSERT_TRUE(form.OpenPage(3, -1));
        auto* page = qobject_cast<TTransfersListForm*>(form.FindPageForm(QStringLiteral("TTransfersListForm")));
        ASSERT_NE(page, nullptr);
        for (QAction* action : page->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

        // Each opening: the page the wizard shows and its buttons' state.
        QList<int> pages;
        auto look = [&] {
            QTimer::singleShot(50, [&] {
                auto* d = qobject_cast<TImportDlg*>(QApplication::activeModalWidget());
                if (!d)
                    return;
                pages << d->ImportPageControl->currentIndex();
                for (QPushButton* b : { d->NextButton, d->CloseButton })
                    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
                EXPECT_TRUE(d->ProducerComboBox->isEnabled());
                d->reject();
            });
        };
        look();
        page->ImportMetersAct->trigger();
        page = qobject_cast<TTransfersListForm*>(form.FindPageForm(QStringLiteral("TTransfersListForm")));
        ASSERT_NE(page, nullptr);
        look();
        page->ImportMakeProtAct->trigger();
        look();
        page->TransferGrid->setFocus();
        QTest::keyClick(page->TransferGrid, Qt::Key_F9);
        EXPECT_EQ(pages, (QList<int> { TImportDlg::SearchPage, TImportDlg::TargetPage, TImportDlg::TargetPage }));
        form.SkipBackupOnExit = true;
        form.BackupOnExit = nullptr;
    }

} // namespace

VORLIX_ON_BOTH_DIALECTS(ImportDlgTest);

} // namespace vorlix::test
