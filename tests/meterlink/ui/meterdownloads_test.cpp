// Every simulated meter from its memory to the editor, as a user goes: the
// meter's pseudo-terminal typed into the download wizard's port box, the
// download, "Przetwarzaj..." into a new protocol, Yes to the editor. Then
// where the data landed: one row per stored reading, each in the container
// of its memory position beside a table node of its kind, its values in the
// columns' units, the verdict the simulator's values earn, the reason on a
// negative loop's cell, the editor's grids showing the rows and the
// builder's printout printing the same verdicts. A meter that hands nothing
// over leaves nothing to process, whatever the register stands on.

#include "base/appservices.h"
#include "catalogues/shippeddefinitions.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "formcheck.h"
#include "meterlink/downloadsession.h"
#include "meterlink/transferintoprotocol.h"
#include "meterlink/ui/importdlg.h"
#include "printout/printoutrunner.h"
#include "programoutput.h"
#include "protocol/gridtext.h"
#include "protocol/structtree.h"
#include "protocoltest.h"
#include "ptymeter.h"
#include "scripts.h"
#include "transfers/datatransfers.h"
#include "transfers/meterfileimport.h"
#include "transfers/ui/transfereditform.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTest>
#include <QToolBox>

#include <map>

namespace vorlix::test
{

namespace
{

    namespace sim = metersim;

    // The main window's services as the wizard uses them: its Yes opens the
    // editor on the new protocol, whose completing actions it then runs.
    class EditorApp : public NullAppServices
    {
    public:
        EditorApp(TDataProt& module, TSettings& settings)
            : m_module(module)
            , m_settings(settings)
        {
        }
        bool OpenPage(int page, int id) override
        {
            if (page != 0)
                return false;
            editor = std::make_unique<TProtEditForm>(nullptr, id, m_module, m_settings);
            editor->resize(1200, 800);
            return editor->Opened();
        }
        QWidget* FindPageForm(const QString& name) override
        {
            return name == QLatin1String("TProtEditForm") ? editor.get() : nullptr;
        }
        std::unique_ptr<TProtEditForm> editor;

    private:
        TDataProt& m_module;
        TSettings& m_settings;
    };

    // What one script's download must leave. A row of the protocol, in the
    // order of the readings: "kind|container path|values the kind copies|verdict".
    struct Download {
        const char* script;
        int maker;
        int readings; // the results the simulator holds, as rows of the transfer
        // The protocol's rows; with a period, the rows of one round of the
        // memory's results, which every later round repeats (in its own containers).
        QStringList rows;
        int period = 0;
        const char* logLine = nullptr; // a meter recognised but not downloaded: why, in the log and on page 2
        int withoutKind = 0; // readings no table takes (a voltage)
    };

    const QString Yes = QStringLiteral("Tak");

    // The verdicts the simulator's values earn. A loop is judged against the
    // catalogue device its meter names (a C16 breaker, a gG fuse); a device
    // the catalogue lacks keeps the meter's text marked "?", and a loop
    // without one has no Ia: both "Nie". A row of an automatic RCD test
    // carries its multiple of IΔn and whether the device stayed on (the
    // last two values) and is judged by them: at half IΔn it must not trip,
    // at 2 and 5 IΔn it must trip within the break time of its type.
    // Lighting and PAT rows have no verdict ("Brak").
    std::vector<Download> Downloads()
    {
        const QString no = QStringLiteral("Nie");
        const QString none = QStringLiteral("Brak");
        const QString c16 = QStringLiteral("0.35 230 16 0.4 Wyłącznik nadprądowy C|");
        // The KEW6516BT's generated memory: loops (C16, gG 16 A, an RCD the
        // meter gives no rating), insulation tests, the six rows of an
        // automatic test of a selective device.
        const QString kew = QStringLiteral("|Obiekt 1/Rozdzielnia 1|");
        QStringList kewRound;
        for (const QString& loop :
            { "4" + kew + c16 + Yes, "4" + kew + "0.35 230 16 0.4 Wkładka bezpiecznikowa gG|" + Yes,
                "4" + kew + "0.35 230 - 0.4 TYP_RCD?|" + no })
            kewRound << loop << "3" + kew + "250|" + Yes << "5" + kew + "30 15 12 - 1 0.5 0|" + no
                     << "5" + kew + "30 15 300 - 1 0.5 1|" + Yes << "5" + kew + "30 30 15 - 1 1 0|" + Yes
                     << "5" + kew + "30 30 16 - 1 1 0|" + Yes << "5" + kew + "30 150 45 - 1 5 0|" + Yes
                     << "5" + kew + "30 150 300 - 1 5 1|" + no;
        // The MFT1845's: a general device that stays on at half IΔn, trips in 45 ms at 5 IΔn 0°.
        const QString megger = QStringLiteral("|Obiekt 1/Rozdzielnica 1/Obwód 1|");
        const QStringList meggerRound { "3" + megger + "250|" + Yes, "4" + megger + "0.41 230 - 0.4 -|" + no,
            "5" + megger + "30 15 300 2 0 0.5 1|" + Yes, "5" + megger + "30 30 25 2 0 1 0|" + Yes,
            "5" + megger + "30 30 30 2 0 1 0|" + Yes, "5" + megger + "30 60 20 2 0 2 0|" + Yes,
            "5" + megger + "30 60 21 2 0 2 0|" + Yes, "5" + megger + "30 150 45 2 0 5 0|" + no,
            "5" + megger + "30 150 11 2 0 5 0|" + Yes };
        // The MI 3125B's: trips at 2 IΔn in 9 ms, at half IΔn 180° in 8 ms.
        const QString metrel = QStringLiteral("|Budynek/Rozdzielnica R1/Obwód 1|");
        const QStringList metrelRound { "3" + metrel + "250|" + Yes, "11" + metrel + "0.35|" + Yes,
            "4" + metrel + "0.35 230 - 0.4 -|" + no, "5" + metrel + "30 30 20 2 - 1 0|" + Yes,
            "5" + metrel + "30 30 21 2 - 1 0|" + Yes, "5" + metrel + "30 60 9 2 - 2 0|" + Yes,
            "5" + metrel + "30 60 10 2 - 2 0|" + Yes, "5" + metrel + "30 150 5 2 - 5 0|" + Yes,
            "5" + metrel + "30 150 6 2 - 5 0|" + Yes, "5" + metrel + "30 15 300 2 - 0.5 1|" + Yes,
            "5" + metrel + "30 15 8 2 - 0.5 0|" + no };
        const QString fluke = QStringLiteral("|Rozdzielnica 1/Obwód 1/Gniazdo ");
        const QStringList flukeRound { "3" + fluke + "1|55|" + Yes,
            "5" + fluke + "2|- 23.05 - - - - -|" + Yes };
        const QString kew6016 = QStringLiteral("|Obiekt 1/Rozdzielnia 1/Obwód ");
        return {
            { "kyoritsu6516", MakerIndex::Kyoritsu, 2,
                { "4|Obiekt 1/Rozdzielnia 2|" + c16 + Yes, "3|Obiekt 1/Rozdzielnia 2|550|" + Yes } },
            { "kyoritsu6016", MakerIndex::Kyoritsu, 4,
                { "4" + kew6016 + "1|0.35 230 - 0.4 -|" + no, "5" + kew6016 + "2|30 - 25 - 0 - -|" + Yes,
                    "3" + kew6016 + "3|250|" + Yes, "11" + kew6016 + "4|0.12|" + Yes } },
            { "kyoritsu6516-200", MakerIndex::Kyoritsu, 67 + 67 + 66 * 6, kewRound, int(kewRound.size()) },
            { "megger1845", MakerIndex::Megger, 1, { "3|Obiekt 1/Rozdzielnica 2/Obwód 3|999|" + Yes } },
            { "megger1845-200", MakerIndex::Megger, 67 + 67 + 66 * 7, meggerRound, int(meggerRound.size()) },
            { "metrel3102", MakerIndex::Metrel, 1, { "3|Szkoła nr 1/Blok A|999|" + Yes } },
            { "metrel3125-200", MakerIndex::Metrel, 50 * 3 + 50 * 8, metrelRound, int(metrelRound.size()) },
            { "metrel2124", MakerIndex::Metrel, 1, { "14||1.25|" + Yes } },
            { "fluke1664", MakerIndex::Fluke, 1, { "3|Rozdzielnica 1/Obwód 4/Gniazdo 2|55|" + Yes } },
            { "fluke1664-200", MakerIndex::Fluke, 200, flukeRound, int(flukeRound.size()) },
            // Its voltage reading has no table: named, not written.
            { "fluke1654", MakerIndex::Fluke, 2, { "5|Rozdzielnica 1/Obwód 2|- - 25 - - - -|" + Yes }, 0,
                nullptr, 1 },
            // An illuminance point without a requirement has no verdict of its own.
            { "sonellxp1", MakerIndex::Sonel, 1, { "8||500|-" } },
            { "sonelpat10", MakerIndex::Sonel, 3,
                { "22|Bank1/Komórka1||" + none, "22|Bank1/Komórka2||" + none,
                    "22|Bank3/Komórka1||" + none } },
            { "sonelpat10-full", MakerIndex::Sonel, 300, { "22|Bank1/Komórka1||" + none }, 1 },
            { "sonelmic1000", MakerIndex::Sonel, 0, {}, 0,
                "Pamięć tego miernika nie jest odczytywana przez kabel w programie VORLIX+." },
            { "sonelmru200", MakerIndex::Sonel, 0, {}, 0,
                "Pamięć tego miernika nie jest odczytywana przez kabel w programie VORLIX+." },
            { "htitalia", MakerIndex::HtItalia, 0, {}, 0,
                "Aby pobrać dane z miernika wykorzystaj firmową apliakację Topview. Następnie wczytaj "
                "pobrane dane "
                "z plików .zst" },
        };
    }

    // A row without its container path.
    QString WithoutPath(const QString& row)
    {
        QStringList parts = row.split(QLatin1Char('|'));
        if (parts.size() > 1)
            parts[1].clear();
        return parts.join(QLatin1Char('|'));
    }

    class MeterDownloads : public ProtocolTest
    {
    protected:
        void SetUp() override
        {
            ProtocolTest::SetUp();
            if (IsSkipped() || HasFatalFailure())
                return;
            nullText = QStringLiteral("-");
            settings.LoginMode = 1;
            store = std::make_unique<TDataTransfers>(*module);
            store->OpenTransfers();
            // The devices a new database ships with, which downloaded loops are linked to.
            const UpdateImportResult shipped = AddShippedDefinitions(module->Connection());
            ASSERT_TRUE(shipped.ok) << shipped.error.toStdString();
        }
        void TearDown() override
        {
            app.reset();
            dialog.reset();
            store.reset();
            ProtocolTest::TearDown();
        }
        void downloadIntoANewProtocol(const Download& c);
        // The wizard's download from the meter (started on the test clock) as a
        // user starts it: its port typed, the maker chosen, "Dalej >>"; the
        // transfer stored, -1 for none.
        int downloadFrom(sim::PtyMeter& meter, int maker);
        // "Przetwarzaj..." on the target page into a new protocol, Yes to the editor; the protocol.
        int processIntoANewProtocol(const QString& afterSuccess);
        // The transfer's rows in the protocol as "kind|container path|values the kind copies|verdict",
        // each checked against the reading it came from.
        QStringList landedRows(int p, int transfer);
        // The rows the editor's grids show, table by table.
        int rowsInTheEditor();
        // The builder's printout of the protocol prints each row's verdict.
        void printedVerdicts(int p);
        // For a person to look at (with VORLIX_FORM_PNG_DIR): the editor on the
        // protocol's first loop and RCD tables, and the printout's first pages.
        void savePictures(const QString& script, int p);
        // The place of a container: the descriptions from below the root down to it.
        QString pathOf(const QVariant& node)
        {
            QStringList path;
            for (QVariant at = node; !at.isNull();) {
                const auto row = SelectRows(module->Connection(),
                    QStringLiteral("SELECT description, parent_node_id, type FROM prot_struct WHERE id = ?"),
                    { at });
                if (row.size() != 1 || row.front().value(2).toInt() == StructNodeType::Root)
                    break;
                path.prepend(row.front().value(0).toString());
                at = row.front().value(1);
            }
            return path.join(QLatin1Char('/'));
        }

        std::unique_ptr<TDataTransfers> store;
        std::unique_ptr<TImportDlg> dialog;
        std::unique_ptr<EditorApp> app;
        ScriptedPrompt prompt;
    };

    // Units the kinds' columns hold, as bounds a reading in another unit
    // falls out of (mA stored as A, megaohms as ohms, ms as s).
    struct Bound {
        const char* column;
        double low, high;
    };
    const std::map<int, std::vector<Bound>>& UnitBounds()
    {
        static const std::map<int, std::vector<Bound>> bounds {
            { 3, { { "value1", 0.01, 100000 } } }, // Riso, MΩ
            { 20, { { "value1", 0.01, 100000 } } }, { 4, { { "value3", 0.01, 2000 } } }, // Zs, Ω
            { 5,
                { { "value1", 6, 1000 }, { "value2", 3, 5000 },
                    { "value3", 1, 5000 } } }, // IΔn, Id mA; td ms
            { 11, { { "value4", 0, 2000 } } }, // R, Ω
            { 8, { { "value1", 1, 400000 } } }, // E, lx
        };
        return bounds;
    }

    void MeterDownloads::downloadIntoANewProtocol(const Download& c)
    {
        bool known = false;
        sim::PtyMeter meter(sim::ScriptByName(QString::fromLatin1(c.script), &known));
        ASSERT_TRUE(known) << c.script;
        meter.useTestClock();
        QString error;
        ASSERT_TRUE(meter.start(&error)) << error.toStdString();
        prompt.allowNotices(true); // the Megger shows its identity
        const int transfer = downloadFrom(meter, c.maker);
        prompt.allowNotices(false);
        TImportDlg& d = *dialog;
        const QString log = d.LogMemo->toPlainText();
        if (c.readings == 0) {
            // Nothing to process, whatever transfer the register stands on:
            // page 2 says why, its bar is not full, and there is no way on.
            EXPECT_EQ(transfer, -1);
            const QString why = QString::fromUtf8(c.logLine);
            EXPECT_TRUE(log.contains(why)) << log.toStdString();
            EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TransmissionPage);
            EXPECT_EQ(d.InofLabel->text(), why);
            EXPECT_LT(d.ReadProgressBar->value(), d.ReadProgressBar->maximum());
            EXPECT_FALSE(d.ReadProgressBar->isTextVisible());
            EXPECT_FALSE(d.NextButton->isVisible());
            EXPECT_TRUE(d.CloseButton->isVisible());
            EXPECT_EQ(d.CurrentState(), TImportDlg::State::NothingStored);
            QCoreApplication::processEvents();
            EXPECT_TRUE(FormIsClean(d)) << c.script;
            SaveFormPicture(d, QStringLiteral("download-%1-nothing").arg(QString::fromLatin1(c.script)));
            const QString protocols = one(QStringLiteral("SELECT COUNT(*) FROM prot"));
            d.NextButton->click();
            EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TransmissionPage);
            d.ImportPageControl->setCurrentIndex(TImportDlg::TargetPage);
            d.NextButton->click();
            EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot")), protocols);
            return;
        }
        ASSERT_GT(transfer, 0) << log.toStdString();
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t"),
                      { { "t", transfer } }),
            QString::number(c.readings))
            << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Liczba zapisanych odczytów: %1").arg(c.readings)))
            << log.toStdString();

        d.NextButton->click();
        ASSERT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);
        // Readings without a kind are named before the question.
        const int p = processIntoANewProtocol(c.withoutKind
                ? QStringLiteral("Odczyty bez typu tabeli pomiarowej (%1)").arg(c.withoutKind)
                : QStringLiteral("Czy chesz"));
        ASSERT_GT(p, 0);
        const QStringList landed = landedRows(p, transfer);
        EXPECT_EQ(landed.size(), c.readings - c.withoutKind);
        if (qEnvironmentVariableIsSet("SHOW_VERDICTS"))
            qInfo().noquote() << c.script << "Tak" << landed.filter(QRegularExpression("\\|Tak$")).size()
                              << "Nie" << landed.filter(QRegularExpression("\\|Nie$")).size();
        if (qEnvironmentVariableIsSet("SHOW_LANDED"))
            qInfo().noquote() << c.script << landed.mid(0, 40).join(QLatin1Char('\n'));
        if (c.period == 0) {
            EXPECT_EQ(landed, c.rows);
        } else {
            // A whole memory: its first round as named, every row as its place in a round.
            EXPECT_EQ(landed.mid(0, c.period), c.rows);
            int differing = 0;
            for (qsizetype i = 0; i < landed.size(); ++i)
                if (WithoutPath(landed[i]) != WithoutPath(c.rows[i % c.period]) && ++differing <= 3)
                    ADD_FAILURE() << "row " << i << ": " << landed[i].toStdString() << ", expected "
                                  << c.rows[i % c.period].toStdString();
            EXPECT_EQ(differing, 0);
        }
        EXPECT_EQ(rowsInTheEditor(), landed.size());
        printedVerdicts(p);
        if (c.period > 0)
            savePictures(QString::fromLatin1(c.script), p);
    }

    int MeterDownloads::downloadFrom(sim::PtyMeter& meter, int maker)
    {
        settings.LastComPortUsed.clear();
        settings.ExtraComPorts.clear();
        app = std::make_unique<EditorApp>(*module, settings);
        dialog = std::make_unique<TImportDlg>(
            *module, settings, *store, *app, MakerTable::Standard(settings.MeterTimeouts));
        TImportDlg& d = *dialog;
        d.Session().SetPortOpener(meter.portOpener());
        d.Session().OpenFailPauseMs = 0;
        d.Open(TImportDlg::SearchPage);
        d.show();
        // The port typed as a new user types it: it is not in the list.
        EXPECT_EQ(d.PortList.indexOf(meter.slavePath()), -1);
        d.ComPortComboBox->lineEdit()->clear();
        QTest::keyClicks(d.ComPortComboBox->lineEdit(), meter.slavePath());
        d.ProducerComboBox->setCurrentIndex(maker);
        d.ProducerComboBoxChange();
        d.NextButton->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.Session().Running(); }, 60000));
        EXPECT_EQ(settings.ExtraComPorts, meter.slavePath());
        EXPECT_EQ(settings.LastComPortUsed, meter.slavePath());
        return d.Session().StoredTransferId();
    }

    int MeterDownloads::processIntoANewProtocol(const QString& afterSuccess)
    {
        TImportDlg& d = *dialog;
        EXPECT_TRUE(d.CreateNewBtn->isChecked());
        prompt.expectAsk(QStringLiteral("Dodano nowy protokół.Uzupełniono tabele wynikami pomiarowymi.\n\n")
                + afterSuccess,
            Prompt::Yes);
        // The editor's save of a protocol without a customer.
        prompt.expectAsk(QStringLiteral("Protokół nie ma wybranego klienta ani obiektu."), Prompt::Yes);
        d.NextButton->click();
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_FALSE(d.isVisible());
        return app->editor ? app->editor->ProtId : -1;
    }

    QStringList MeterDownloads::landedRows(int p, int transfer)
    {
        // Row by row, with the reading it came from (both in the order of reading).
        std::vector<QSqlRecord> readings;
        for (const QSqlRecord& r : SelectRows(module->Connection(),
                 QStringLiteral("SELECT type_id, struct_level1_num, struct_level2_num, struct_level3_num, "
                                "struct_level4_num FROM transfers_values WHERE transfer_id = ? ORDER BY id"),
                 { transfer }))
            if (r.value(0).toInt() >= 1)
                readings.push_back(r);
        const std::vector<QSqlRecord> rows = SelectRows(module->Connection(),
            QStringLiteral("SELECT * FROM m_values WHERE p_id = ? AND lp_txt IS NOT NULL ORDER BY lp"),
            { p });
        EXPECT_EQ(rows.size(), readings.size()) << "every reading with a kind a row";
        // Where each memory position went: its node's protocol node.
        std::map<QString, QVariant> placeOf;
        for (const QSqlRecord& n : SelectRows(module->Connection(),
                 QStringLiteral("SELECT level1_num, level2_num, level3_num, level4_num, id_ref FROM "
                                "transfers_struct WHERE transfer_id = ?"),
                 { transfer })) {
            QStringList key;
            for (int i = 0; i < 4; ++i)
                key << QString::number(PositionLevel(n.value(i)));
            placeOf[key.join('|')] = n.value(4);
        }
        QStringList landed;
        for (size_t i = 0; i < std::min(rows.size(), readings.size()); ++i) {
            SCOPED_TRACE(i);
            const QSqlRecord& row = rows[i];
            const int kind = row.value("type_id").toInt();
            EXPECT_EQ(kind, readings[i].value(0).toInt());
            // In the container its position's node went to (the root's rows have no struct_id).
            QStringList key;
            for (int l = 1; l <= 4; ++l)
                key << QString::number(PositionLevel(readings[i].value(l)));
            const auto place = placeOf.find(key.join('|'));
            EXPECT_NE(place, placeOf.end()) << key.join('|').toStdString();
            const QVariant structId = row.value("struct_id");
            if (place != placeOf.end()) {
                EXPECT_EQ(structId.isNull() ? 0 : structId.toInt(),
                    pathOf(place->second).isEmpty() ? 0 : place->second.toInt());
            }
            // Beside it a table node of the row's kind.
            EXPECT_EQ(
                one(QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE prot_id = :p AND type = :k AND "
                                   "(parent_node_id = :c OR (:n = 1 AND parent_node_type = 1000))"),
                    { { "p", p }, { "k", kind }, { "c", structId.isNull() ? -1 : structId.toInt() },
                        { "n", structId.isNull() ? 1 : 0 } }),
                "1");
            const auto bounds = UnitBounds().find(kind);
            if (bounds != UnitBounds().end())
                for (const Bound& b : bounds->second) {
                    const QVariant v = row.value(QLatin1String(b.column));
                    if (!v.isNull()) {
                        EXPECT_TRUE(v.toDouble() >= b.low && v.toDouble() <= b.high)
                            << "kind " << kind << " " << b.column << " = " << v.toString().toStdString();
                    }
                }
            QStringList values;
            for (const ReadingCopy& copy : KindColumnCopies(kind))
                values << (row.value(copy.target).isNull() ? QStringLiteral("-")
                                                           : row.value(copy.target).toString());
            const QVariant result = row.value("result");
            // A negative loop says why on its verdict's cell, and that it is negative.
            if (kind == 4 && result.toString() == QLatin1String("Nie")) {
                GridRowView view;
                view.value = [&row](const QString& field) { return row.value(field); };
                view.text = [&row](const QString& field) { return row.value(field).toString(); };
                const QString hint = VerdictHint(view);
                EXPECT_TRUE(hint.startsWith(QStringLiteral("Ocena negatywna: "))) << hint.toStdString();
                const QString device = row.value("string1").toString();
                if (device.endsWith(QLatin1Char('?'))) {
                    EXPECT_TRUE(hint.contains(QLatin1Char('"') + device.chopped(1) + QLatin1Char('"')))
                        << hint.toStdString();
                }
            }
            landed << QStringLiteral("%1|%2|%3|%4")
                          .arg(kind)
                          .arg(pathOf(structId), values.join(' '),
                              result.isNull() || result.toString().isEmpty() ? QStringLiteral("-")
                                                                             : result.toString());
        }
        return landed;
    }

    int MeterDownloads::rowsInTheEditor()
    {
        TProtEditForm& editor = *app->editor;
        editor.show();
        int shown = 0;
        for (StructItem* item : editor.StructForm->Tree()->Items())
            if (item->IsTable()) {
                editor.StructForm->Tree()->Select(item);
                QCoreApplication::processEvents();
                shown += editor.UniDBGrid->model()->rowCount();
            }
        return shown;
    }

    void MeterDownloads::savePictures(const QString& script, int p)
    {
        const QString folder = qEnvironmentVariable("VORLIX_FORM_PNG_DIR");
        if (folder.isEmpty())
            return;
        TProtEditForm& editor = *app->editor;
        editor.DetailsCategoryPanelGroup->setCurrentWidget(editor.MeasCategoryPanel);
        editor.resize(1900, 800); // the verdicts in sight
        for (int kind : { 4, 5 })
            for (StructItem* item : editor.StructForm->Tree()->Items())
                if (item->IsTable() && item->Node->NodeType == kind) {
                    editor.StructForm->Tree()->Select(item);
                    QCoreApplication::processEvents();
                    SaveFormPicture(editor, QStringLiteral("download-%1-kind%2").arg(script).arg(kind));
                    break;
                }
        ProgramOutput(QStringLiteral("pdftoppm"),
            { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("3"),
                m_dir.filePath(QStringLiteral("protocol%1.pdf").arg(p)),
                QDir(folder).filePath(QStringLiteral("download-%1-printout").arg(script)) });
    }

    void MeterDownloads::printedVerdicts(int p)
    {
        const QString pdf = m_dir.filePath(QStringLiteral("protocol%1.pdf").arg(p));
        QString error;
        // The meter's certificate names no file: its page says so.
        prompt.expectNotice(QStringLiteral("Świadectwo 12/2023 nie został wydrukowany"));
        ASSERT_TRUE(printout::PrintoutRunner(*module, settings).Export(p, pdf, &error))
            << error.toStdString();
        const QString text = ProgramText(
            QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        ASSERT_FALSE(text.isEmpty());
        // A printed row: its number first, its verdict last ("Ocena pomiaru").
        static const QRegularExpression printedRow(
            QStringLiteral("^\\s{0,6}(\\d+)\\s{2,}\\S.*\\s(Tak|Nie)\\s*$"));
        std::map<QString, QString> printed;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = printedRow.match(line);
            if (m.hasMatch()) {
                EXPECT_TRUE(printed.emplace(m.captured(1), m.captured(2)).second)
                    << "printed twice: " << m.captured(1).toStdString();
            }
        }
        std::map<QString, QString> stored;
        for (const QSqlRecord& r : SelectRows(module->Connection(),
                 QStringLiteral(
                     "SELECT lp_txt, result FROM m_values WHERE p_id = ? AND result IN ('Tak', 'Nie')"),
                 { p }))
            stored.emplace(r.value(0).toString(), r.value(1).toString());
        EXPECT_EQ(printed, stored);
        if (qEnvironmentVariableIsSet("SHOW_VERDICTS"))
            qInfo() << "printed verdicts" << printed.size();
    }

    // A tester's file whose reader names no kinds (a Fluke DMS export): its
    // processing writes nothing and says which readings want a kind and how;
    // after "Przypisz do tabel" in the transfer's viewer they land like a download's.
    TEST_P(MeterDownloads, AFileWithoutKindsThenAssignedInTheViewer)
    {
        MeterFileImport import(*module, settings, *store);
        prompt.expectNotice(QStringLiteral("Licza zaimportowanych pomiarów: 3"));
        ASSERT_EQ(import.ImportFileActExecute(QStringLiteral(VORLIX_TRANSFER_FIXTURES "/flukedms.csv")), 3);
        const int transfer = store->transfers->FieldByName(QStringLiteral("id")).AsInteger();
        const QString protocols = one(QStringLiteral("SELECT COUNT(*) FROM prot"));

        app = std::make_unique<EditorApp>(*module, settings);
        dialog = std::make_unique<TImportDlg>(
            *module, settings, *store, *app, MakerTable::Standard(settings.MeterTimeouts));
        TImportDlg& d = *dialog;
        d.Open(TImportDlg::TargetPage);
        d.show();
        prompt.expectNotice(
            QStringLiteral("Nie dodano żadnych wyników do protokołu.\n\nOdczyty bez typu tabeli "
                           "pomiarowej (3) nie zostały przeniesione do protokołu:\n- 2/7 "
                           "12.05.2023 10:15:00, Value = 550, Function = 500V\n"));
        d.NextButton->click();
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_TRUE(prompt.log().last().contains(QStringLiteral("\"Przypisz do tabel\"")));
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM prot")), protocols);
        EXPECT_EQ(d.ImportPageControl->currentIndex(), TImportDlg::TargetPage);

        // "Przypisz do tabel" on the transfer's root: each reading the kind its
        // values tell; the loop line, whose value the reader takes for no
        // quantity, stays without one.
        NullAppServices services;
        TTransferEditForm viewer(*module, services, *store, transfer);
        viewer.show();
        viewer.AutoSetTypeAct->trigger();
        EXPECT_EQ(
            rows(QStringLiteral("SELECT type_id_symbol FROM transfers_values WHERE transfer_id = :t ORDER "
                                "BY id"),
                { { "t", transfer } }),
            (QStringList { "RI-TNS", "BRAK", "RI-TNS" }));

        const int p
            = processIntoANewProtocol(QStringLiteral("Odczyty bez typu tabeli pomiarowej (1) nie zostały "
                                                     "przeniesione do protokołu:\n- A1/3 12.05.2023 "
                                                     "10:25:00"));
        ASSERT_GT(p, 0);
        EXPECT_EQ(landedRows(p, transfer),
            (QStringList {
                "3|Obiekt 2/Rozdzielnica 7|550|" + Yes, "3|Obiekt 2/Rozdzielnica 8|299.9|" + Yes }));
        EXPECT_EQ(rowsInTheEditor(), 2);
    }

    // The MI 3125B's 200 results with every tenth reply 1.5 s late, more than
    // the driver waits: each late result is asked for again and stored, in
    // its place. Two results never answered are counted in the summary, in
    // the transfer's note and when it is processed into a protocol.
    TEST_P(MeterDownloads, LateAndMissingMetrelRepliesAsAUserMeetsThem)
    {
        const int readings = 50 * 3 + 50 * 8;
        auto countOf = [this](int transfer) {
            return one(QStringLiteral("SELECT COUNT(*) FROM transfers_values WHERE transfer_id = :t"),
                { { "t", transfer } })
                .toInt();
        };
        bool known = false;
        const QList<sim::Rule> script = sim::ScriptByName(QStringLiteral("metrel3125-200"), &known);
        ASSERT_TRUE(known);
        {
            sim::PtyMeter meter(script);
            meter.useTestClock();
            meter.lateEvery(10, 1500);
            ASSERT_TRUE(meter.start());
            const int transfer = downloadFrom(meter, MakerIndex::Metrel);
            ASSERT_GT(transfer, 0);
            EXPECT_EQ(countOf(transfer), readings);
            // Each result number once, in the meter's order.
            QStringList numbers;
            for (int i = 1; i <= 200; ++i)
                numbers << QString::number(i);
            EXPECT_EQ(
                rows(QStringLiteral("SELECT DISTINCT CAST(symbol AS INTEGER) FROM transfers_values WHERE "
                                    "transfer_id = :t ORDER BY 1"),
                    { { "t", transfer } }),
                numbers);
            const QString log = dialog->LogMemo->toPlainText();
            EXPECT_FALSE(log.contains(QStringLiteral("Pominięto"))) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("Liczba zapisanych odczytów: %1").arg(readings)));
            EXPECT_GT(meter.received().count("MR1;"), 200); // the late ones asked again
        }
        QList<sim::Rule> silent = script;
        for (const QByteArray& result : { QByteArray("MR1;17\r"), QByteArray("MR1;33\r") }) {
            sim::Rule never { result, {} };
            never.times = -1;
            silent.prepend(never);
        }
        sim::PtyMeter meter(silent);
        meter.useTestClock();
        ASSERT_TRUE(meter.start());
        const QString summary = QStringLiteral("Pominięto wyników: 2 z 200 (nr 17, 33).");
        prompt.expectNotice(summary);
        const int transfer = downloadFrom(meter, MakerIndex::Metrel);
        ASSERT_GT(transfer, 0);
        EXPECT_TRUE(prompt.allConsumed()) << prompt.log().join('\n').toStdString();
        EXPECT_TRUE(dialog->LogMemo->toPlainText().contains(summary));
        // Result 17 is a continuity test, 33 an insulation test: a row each.
        EXPECT_EQ(countOf(transfer), readings - 2);
        const QString note
            = one(QStringLiteral("SELECT description FROM transfers WHERE id = :t"), { { "t", transfer } });
        EXPECT_TRUE(note.endsWith(QStringLiteral(" (pominięto wyników: 2 z 200)"))) << note.toStdString();
        dialog->NextButton->click();
        ASSERT_EQ(dialog->ImportPageControl->currentIndex(), TImportDlg::TargetPage);
        const int p = processIntoANewProtocol(
            QStringLiteral("Transfer zawiera tylko część pamięci miernika: pominięto wyników: 2 z 200."));
        ASSERT_GT(p, 0);
        EXPECT_TRUE(
            one(QStringLiteral("SELECT description FROM transfers WHERE id = :t"), { { "t", transfer } })
                .endsWith(QStringLiteral("Przetwarzanie transferu w protokół%1 (pominięto wyników: 2 z 200)")
                              .arg(p)));
    }

    TEST_P(MeterDownloads, FromTheMeterToTheEditor)
    {
        for (const Download& c : Downloads()) {
            SCOPED_TRACE(c.script);
            downloadIntoANewProtocol(c);
            app.reset();
            dialog.reset();
        }
    }

    // The table covers every download script of the simulator.
    TEST(MeterDownloadScripts, EveryScriptInTheTable)
    {
        QStringList covered;
        for (const Download& d : Downloads())
            covered << QString::fromLatin1(d.script);
        for (const QString& name : sim::ScriptNames())
            if (!name.endsWith(QLatin1String("-upload"))) {
                EXPECT_TRUE(covered.contains(name)) << name.toStdString();
            }
    }

} // namespace

VORLIX_ON_BOTH_DIALECTS(MeterDownloads);

} // namespace vorlix::test
