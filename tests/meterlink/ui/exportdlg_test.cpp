// The structure upload dialog offscreen on the real modules: opened from the
// editor's entry with the last port chosen, an upload through its buttons to
// a meter simulated on a pseudo-terminal, a protocol whose rows cannot be
// read, closing during an upload, and its texts in every language.

#include "editor/ui/editorservices.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "meterlink/downloadobserver.h"
#include "meterlink/ui/exportdlg.h"
#include "meterlinktools.h"
#include "meters/meter.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "ptymeter.h"
#include "scripts.h"
#include "shell/ui/appform.h"
#include "testclock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace vorlix::test
{

namespace
{

    namespace sim = metersim;

    // The seeded protocol's tree from the root's first child: "Budynek A"
    // with its loop table "SWZ" (a text without a blank: no symbol) and its
    // three rows, then the RCD table under the root with its row.
    QList<QByteArray> SeededCommands(int building, int loopTable, int loopRow1, int rcdTable, int rcdRow)
    {
        auto n = [](int v) { return QString::number(v); };
        const QStringList commands { "MCM", "MFM;1", "MAS;1;0;0;0;1;[" + n(building) + "]Budynek A;00",
            "MAS;1;1;0;0;3;[" + n(loopTable) + "];04", "MAS;1;1;1;0;6;[" + n(loopRow1) + "]Obwód 1;04",
            "MAS;1;1;2;0;6;[" + n(loopRow1 + 1) + "]Obwód 2;04", "MAS;1;1;3;0;6;[" + n(loopRow1 + 2) + "]Obwód 3;04",
            "MAS;2;0;0;0;1;[" + n(rcdTable) + "];05", "MAS;2;1;0;0;6;[" + n(rcdRow) + "]Wyłącznik RCD;05", "MFM;0",
            "MEX" };
        QList<QByteArray> bytes;
        for (const QString& c : commands)
            bytes << TMeter::MeterBytes(c);
        return bytes;
    }

    class ExportDlgTest : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            startMeter(true);
        }
        // The meter on the test clock for a dialog of the test's own, on the
        // real one for a dialog the program makes.
        void startMeter(bool testClock)
        {
            meter = std::make_unique<sim::PtyMeter>(sim::MetrelUploadScript("MI 3102BT"));
            if (testClock)
                meter->useTestClock();
            QString error;
            ASSERT_TRUE(meter->start(&error)) << error.toStdString();
            settings.ExtraComPorts = meter->slavePath();
            settings.LastComPortUsed.clear();
        }
        void choosePort(TExportDlg& d)
        {
            d.PortOpener = meter->portOpener();
            d.ComPortComboBox->setCurrentIndex(int(d.PortList.indexOf(meter->slavePath())));
        }
        void TearDown() override
        {
            editor.reset();
            meter.reset();
            ProtocolTest::TearDown();
        }
        TProtEditForm& openEditor()
        {
            editor = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
            EXPECT_TRUE(editor->Opened());
            return *editor;
        }
        const StructItem* startItem()
        {
            const StructItem* root = editor->StructForm->Tree()->FirstItem();
            return root && root->ChildCount() ? root->Child(0) : nullptr;
        }
        int id(const char* sql) { return one(QString::fromLatin1(sql), { { "p", protId } }).toInt(); }
        QList<QByteArray> expected()
        {
            return SeededCommands(buildingId, tableId, id("SELECT MIN(id) FROM m_values WHERE p_id = :p AND type_id = 4"),
                id("SELECT id FROM prot_struct WHERE prot_id = :p AND type = 5"),
                id("SELECT id FROM m_values WHERE p_id = :p AND type_id = 5"));
        }
        QStringList log(const TExportDlg& d) { return d.LogMemo->toPlainText().split('\n'); }

        std::unique_ptr<sim::PtyMeter> meter;
        std::unique_ptr<TProtEditForm> editor;
        ScriptedPrompt prompt;
    };

    // The editor's entry, installed as the program installs it: enabled on
    // the open protocol, it opens the dialog on the last port used; "Prześlij >"
    // writes the editor's own protocol into the meter.
    TEST_P(ExportDlgTest, TheEditorsEntryUploadsTheProtocol)
    {
        startMeter(false); // the dialog opens its ports as the program does, in real time
        TAppForm window;
        window.Settings.ExtraComPorts = meter->slavePath();
        window.Settings.LastComPortUsed = meter->slavePath();
        InstallMeterLinkTools(window);
        struct Uninstall {
            ~Uninstall() { EditorServices::current().ExportStructure = nullptr; }
        } uninstall;
        TProtEditForm& form = openEditor();
        form.UpdateActions();
        ASSERT_TRUE(form.ExportMetrelAction->isEnabled());

        prompt.expectAsk("Istniejąca struktura i wyniki będą nadpisane!", Prompt::Yes);
        bool seen = false;
        QTimer::singleShot(50, [&] {
            auto* d = qobject_cast<TExportDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            seen = true;
            EXPECT_EQ(d->parent(), &form);
            EXPECT_EQ(d->ComPortComboBox->currentText(), meter->slavePath());
            EXPECT_EQ(d->PortList.value(0), AutoPortItem);
            EXPECT_EQ(d->StartItem, startItem());
            EXPECT_EQ(d->ProtId, protId);
            EXPECT_TRUE(d->IdSendCheckBox->isChecked());
            EXPECT_TRUE(d->MeasSendCheckBox->isChecked());
            EXPECT_TRUE(d->CircuitNameRadio->isChecked());
            d->NextButton->click();
            EXPECT_FALSE(d->NextButton->isEnabled());
            EXPECT_FALSE(d->ComPortComboBox->isEnabled());
            EXPECT_TRUE(WaitUntil([&] { return d->CurrentState() == TExportDlg::State::Idle; }));
            EXPECT_TRUE(d->NextButton->isEnabled());
            EXPECT_TRUE(d->ComPortComboBox->isEnabled());
            EXPECT_EQ(log(*d).last(), "Zakończono komunikację z miernikiem.");
            d->CloseButton->click();
        });
        form.ExportMetrelAction->trigger();
        ASSERT_TRUE(seen);
        EXPECT_TRUE(prompt.allConsumed());
        // The last command is written when the dialog is done; the meter's
        // thread takes it off the line in its own time.
        EXPECT_TRUE(WaitUntil([&] { return meter->received().endsWith("MEX\r"); }));
        EXPECT_EQ(sim::MetrelUploadedCommands(meter->received()), expected());
        // The meter's bytes: the commands in its code page, each ended by CR.
        EXPECT_TRUE(meter->received().contains("MAS;1;0;0;0;1;[" + QByteArray::number(buildingId) + "]Budynek A;00\r"));
        EXPECT_TRUE(meter->received().contains("]Wy\xB3\xB9\x63znik RCD;05\rMFM;0\rMEX\r"));
        // One dialog per editor, kept.
        EXPECT_EQ(form.findChildren<TExportDlg*>().size(), 1);
    }

    TEST_P(ExportDlgTest, RowsThatCannotBeReadLeaveTheMeterAlone)
    {
        openEditor();
        TExportDlg d(*module, settings);
        d.StartItem = startItem();
        d.ProtId = protId;
        d.show();
        choosePort(d);
        sql(QStringLiteral("ALTER TABLE m_values RENAME TO m_values_away"));
        prompt.expectNotice("Nie można odczytać wierszy protokołu.");
        d.NextButton->click();
        sql(QStringLiteral("ALTER TABLE m_values_away RENAME TO m_values"));
        EXPECT_TRUE(prompt.allConsumed());
        EXPECT_EQ(d.CurrentState(), TExportDlg::State::Idle);
        EXPECT_EQ(log(d), QStringList({ "Nie można odczytać wierszy protokołu. Do miernika nic nie wysłano." }));
        QTest::qWait(300);
        EXPECT_TRUE(meter->received().isEmpty());

        // The answer "Nie": identified, nothing cleared or sent.
        prompt.expectAsk("Istniejąca struktura", Prompt::No);
        d.NextButton->click();
        ASSERT_TRUE(WaitUntil([&] { return d.CurrentState() == TExportDlg::State::Idle; }));
        EXPECT_TRUE(meter->received().contains("MRD\r"));
        EXPECT_FALSE(meter->received().contains("MCM"));
        EXPECT_EQ(log(d).mid(log(d).size() - 2),
            QStringList({ "Przerwano przesyłanie struktury do miernika.", "Zakończono komunikację z miernikiem." }));
    }

    // Closing while the commands go out stops the thread and waits for it:
    // the meter never gets "MEX", and the log ends on the break.
    TEST_P(ExportDlgTest, ClosingDuringAnUploadStopsIt)
    {
        StructItem top;
        StructItem* root = top.AddChild("Wyniki pomiarów", rootId, 1000);
        for (int i = 1; i <= 40; ++i)
            root->AddChild(QStringLiteral("Pokój %1").arg(i), 1000 + i, 1004);
        TExportDlg d(*module, settings);
        d.StartItem = root->Child(0);
        d.ProtId = protId;
        d.show();
        choosePort(d);
        // The meter keeps the fourth room waiting until the dialog is closed.
        std::atomic<bool> held { false }, released { false };
        meter->addRule(sim::Rule { "MAS;4;", QByteArray() });
        meter->setOnRequest([&](const QByteArray& request) {
            if (request != "MAS;4;")
                return;
            held = true;
            while (!released)
                QThread::msleep(1);
        });
        prompt.expectAsk("Istniejąca struktura", Prompt::Yes);
        d.NextButton->click();
        EXPECT_TRUE(d.UserBreakBtn->isVisible());
        ASSERT_TRUE(WaitUntil([&] { return held.load(); }));
        d.reject();
        released = true;
        EXPECT_EQ(d.CurrentState(), TExportDlg::State::Idle);
        EXPECT_FALSE(d.UserBreakBtn->isVisible());
        QTest::qWait(200);
        const QList<QByteArray> sent = sim::MetrelUploadedCommands(meter->received());
        EXPECT_GE(sent.size(), 4);
        EXPECT_LT(sent.size(), 43);
        EXPECT_FALSE(sent.contains("MEX"));
        EXPECT_EQ(d.LogMemo->toPlainText().split('\n').last(), "Przerwano przesyłanie struktury do miernika.");
    }

    TEST_P(ExportDlgTest, CleanInEveryLanguage)
    {
        auto check = [&](const char* language) {
            TExportDlg d(*module, settings);
            d.show();
            EXPECT_TRUE(FormIsClean(d));
            EXPECT_TRUE(d.ReadProgressBar->isHidden());
            EXPECT_EQ(d.ComPortComboBox->currentIndex(), 0);
            if (language) {
                const QStringList polish = PolishTextsIn(d);
                EXPECT_TRUE(polish.isEmpty()) << polish.join('\n').toStdString();
                EXPECT_EQ(d.NextButton->text(), InLanguage(language, "Send >", "Senden >"));
            }
            SaveFormPicture(d, QStringLiteral("exportdlg-%1").arg(QLatin1String(language ? language : "pl")));
        };
        check(nullptr);
        ForEachTranslation(check);
    }

} // namespace

VORLIX_ON_BOTH_DIALECTS(ExportDlgTest);

} // namespace vorlix::test
