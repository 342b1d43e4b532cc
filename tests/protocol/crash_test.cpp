// A process killed at any moment of a save, copy, delete, new protocol or
// XML import: the test binary runs itself as a child that repeats the work
// on an SQLite file and is killed with SIGKILL, either from SQLite's commit
// hook at a seeded commit or by the parent after a seeded delay. After each
// kill the program opens and backs up the file left behind, and the stored
// protocols are whole.

#include "database/backup.h"
#include "database/databasecheck.h"
#include "protocol/newprotocol.h"
#include "protocol/xmlimport.h"
#include "protocoltest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDriver>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>
#include <unistd.h>

#include <sqlite3.h>

namespace vorlix::test
{

namespace
{

    const char* const ChildVariable = "VORLIX_CRASH_CHILD";
    const QByteArray ReadyMark = "VORLIX-CHILD-READY";
    const QString XmlFile = QStringLiteral(VORLIX_XML_FIXTURES "/protocol.xml");
    constexpr int SavedRows = 300;

    // In the child: every question gets Yes, any error ends the child with its text.
    class ChildPrompt : public SilentPrompt
    {
    public:
        int ask(Icon, const QString&, int, int) override { return Prompt::Yes; }
        void notify(Icon icon, const QString& text, const QString& detail) override
        {
            if (icon != Icon::Error)
                return;
            std::fprintf(stderr, "%s\n%s\n", qPrintable(text), qPrintable(detail));
            std::fflush(stderr);
            _exit(2);
        }
    };

    int commitsLeft = -1;

    int killAtCommit(void*)
    {
        if (commitsLeft > 0 && --commitsLeft == 0)
            ::kill(::getpid(), SIGKILL);
        return 0;
    }

    [[noreturn]] void childFails(const QString& why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        std::fflush(stderr);
        _exit(3);
    }

    // The child's work, repeated until it is killed (or, for deletions, nothing is left).
    [[noreturn]] void runChild(const QStringList& args)
    {
        const QString op = args.value(0);
        const QString file = args.value(1);
        commitsLeft = args.value(2).toInt();
        const int protId = args.value(3).toInt();
        const int customerId = args.value(4).toInt();
        TSettings settings;
        settings.StorePath = args.value(5);
        settings.LoadFromRegistry();
        ChildPrompt prompt;
        ScopedPrompt scoped(&prompt);
        TDataProt module(settings);
        if (!module.OpenConnection(0, file, {}, {}, {}) || !module.StartSession() || !module.LoadTableTitles()
            || !module.protlist_sql->Open())
            childFails(QStringLiteral("no connection"));
        InstallNewProtocolFiller(module, settings);
        QSqlDatabase db = module.Connection();
        // A small page cache makes a long save write into the file before its commit.
        ExecSql(db, QStringLiteral("PRAGMA cache_size = 8"));
        const QVariant handle = db.driver()->handle();
        if (commitsLeft > 0) {
            if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
                childFails(QStringLiteral("no SQLite handle"));
            sqlite3_commit_hook(*static_cast<sqlite3* const*>(handle.constData()), killAtCommit, nullptr);
        }
        std::fprintf(stdout, "%s\n", ReadyMark.constData());
        std::fflush(stdout);
        const QDate today = QDate::currentDate();
        for (int round = 1;; ++round) {
            if (op == QLatin1String("save")) {
                TPData data(module, settings);
                data.ProtId = protId;
                data.QuietMode = true;
                // The table node shows the rows of its kind under its container.
                if (!data.OpenProtocol(true) || !data.prot_struct_client->Locate(QStringLiteral("type"), 4))
                    childFails(QStringLiteral("not opened"));
                for (; round < 1000000; ++round) {
                    DataSet& rows = *data.m_values_client;
                    int changed = 0;
                    for (rows.First(); !rows.Eof(); rows.Next()) {
                        if (!rows.Edit())
                            childFails(QStringLiteral("row not edited"));
                        rows.FieldByName(QStringLiteral("value1")).SetValue(round);
                        if (!rows.Post())
                            childFails(QStringLiteral("row not posted"));
                        ++changed;
                    }
                    if (changed < SavedRows)
                        childFails(QStringLiteral("%1 rows shown").arg(changed));
                    data.BeginProtocolEdit();
                    data.prot_client->FieldByName(QStringLiteral("notes")).SetValue(QString::number(round));
                    if (!data.SaveProtocol())
                        childFails(QStringLiteral("not saved"));
                }
            } else if (op == QLatin1String("copy")) {
                if (module.CopyProtocol(protId, today) <= 0)
                    childFails(QStringLiteral("not copied"));
            } else if (op == QLatin1String("delete")) {
                const auto other = SelectValue(
                    db, QStringLiteral("SELECT MAX(id) FROM prot WHERE id <> :P"), { { QStringLiteral("P"), protId } });
                if (!other || other->isNull())
                    _exit(0);
                if (!module.DeleteProtocol(other->toInt()))
                    childFails(QStringLiteral("not deleted"));
            } else if (op == QLatin1String("new")) {
                const int id = round % 2
                    ? AddNewListedProtocol(module, settings, 4, QDateTime(today, QTime(0, 0)))
                    : module.AddNewProtocol(22, customerId, -1, QDateTime(today, QTime(0, 0)), -1, -1);
                if (id <= 0)
                    childFails(QStringLiteral("no new protocol"));
            } else if (op == QLatin1String("xml")) {
                QString error;
                if (ImportProtocolXml(module, settings, XmlFile, &error) <= 0)
                    childFails(QStringLiteral("not imported: ") + error);
            } else {
                childFails(QStringLiteral("unknown work ") + op);
            }
        }
    }

    struct Trial {
        int commit = 0; // the commit that kills; 0: the parent kills after delayUs
        int delayUs = 0;
    };

    // A few dozen in the normal run; VORLIX_CRASH_TRIALS asks for more.
    int trialsPerWork()
    {
        const int asked = qEnvironmentVariableIntValue("VORLIX_CRASH_TRIALS");
        return asked > 0 ? asked : 6;
    }

} // namespace

// The entry of the child; in a normal run it does nothing.
TEST(CrashChild, RunsOnlyAsTheChildOfACrashTest)
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        runChild(qEnvironmentVariable(ChildVariable).split(QLatin1Char('|')));
}

class CrashTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :N) "
                           "INSERT INTO m_values (p_id, struct_id, type_id, lp, lp_txt, isgroup, circuit, value1) "
                           "SELECT :P, :S, 4, 100000 + i, i, 0, 'Obwód ' || i, 0 FROM n"),
            { { "N", SavedRows }, { "P", protId }, { "S", buildingId } });
        sql(QStringLiteral("UPDATE m_values SET value1 = 0 WHERE p_id = :P"), { { "P", protId } });
        sql(QStringLiteral("UPDATE prot SET notes = '0' WHERE id = :P"), { { "P", protId } });
        rowsOfProtocol = one(QStringLiteral("SELECT count(*) FROM m_values WHERE p_id = :P"), { { "P", protId } })
                             .toInt();
        // The child alone works on the file; this process opens it only after each kill.
        module.reset();
    }

    // Runs the child once; false when it ended otherwise than killed (the reason added).
    bool runTrial(const QString& op, const Trial& trial)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable),
            QStringList { op, where.file, QString::number(trial.commit), QString::number(protId),
                QString::number(customerId), m_dir.filePath(QStringLiteral("child.ini")) }
                .join(QLatin1Char('|')));
        // What a killed child cannot remove goes with this test's folder.
        env.insert(QStringLiteral("TMPDIR"), m_dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=CrashChild.*"), QStringLiteral("--gtest_brief=1") });
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(ReadyMark) && child.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
            child.waitForReadyRead(100);
            out += child.readAllStandardOutput();
        }
        if (trial.commit == 0 && out.contains(ReadyMark)) {
            QThread::usleep(trial.delayUs);
            ::kill(pid_t(child.processId()), SIGKILL);
        }
        if (!child.waitForFinished(20000)) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << op.toStdString() << ": the child never reached its kill";
            return false;
        }
        const QByteArray errors = child.readAllStandardError();
        if (child.exitStatus() == QProcess::CrashExit || (op == QLatin1String("delete") && child.exitCode() == 0))
            return true;
        ADD_FAILURE() << op.toStdString() << ": the child ended with " << child.exitCode() << "\n"
                      << errors.toStdString();
        return false;
    }

    // What the program does with the file left behind: it backs it up and
    // opens it; the copy passes the open check too.
    void openAndBackUp(bool backupFirst)
    {
        const QString copy = m_dir.filePath(QStringLiteral("backup.mdb"));
        QFile::remove(copy);
        auto backUp = [&] {
            QString error;
            EXPECT_TRUE(CopyDatabaseFile(where.file, copy, &error, true)) << error.toStdString();
            const DatabaseRefusal refusal = CheckDatabaseFile(copy);
            EXPECT_FALSE(refusal.refused()) << refusal.detail.toStdString();
        };
        if (backupFirst)
            backUp();
        module = connectModule();
        ASSERT_TRUE(module && module->Connected());
        if (!backupFirst)
            backUp();
        EXPECT_TRUE(prompt.log().isEmpty()) << prompt.log().join(QLatin1Char('\n')).toStdString();
    }

    // Faults of the stored protocols, each as a line.
    QStringList faults(const QString& op)
    {
        QStringList found;
        auto expectNone = [&](const char* what, const QString& sqlText) {
            const QString n = one(sqlText);
            if (n != QLatin1String("0"))
                found << QStringLiteral("%1: %2").arg(QLatin1String(what), n);
        };
        const std::pair<const char*, const char*> children[] = { { "prot_struct", "prot_id" },
            { "m_values", "p_id" }, { "p_meters", "p_id" }, { "p_users", "p_id" }, { "p_nextdates", "p_id" },
            { "documents", "prot_id" } };
        for (const auto& [table, key] : children)
            expectNone(table,
                QStringLiteral("SELECT count(*) FROM %1 WHERE %2 NOT IN (SELECT id FROM prot)")
                    .arg(QLatin1String(table), QLatin1String(key)));
        expectNone("without structure",
            QStringLiteral("SELECT count(*) FROM prot WHERE id NOT IN (SELECT prot_id FROM prot_struct)"));
        expectNone("without the table of its kind",
            QStringLiteral("SELECT count(*) FROM prot WHERE kind_id > 1 AND id NOT IN "
                           "(SELECT prot_id FROM prot_struct WHERE type = prot.kind_id)"));
        // An imported protocol keeps the number its file gives.
        if (op != QLatin1String("xml"))
            expectNone("numbers taken twice",
            QStringLiteral("SELECT count(*) - count(DISTINCT number_text || '/' || substr(print_date, 1, 4)) "
                           "FROM prot"));
        // Copies and imports of one source: equal, or some not whole.
        expectNone("protocols of one source differing",
            QStringLiteral("SELECT CASE WHEN count(*) = 0 THEN 0 ELSE count(DISTINCT (SELECT count(*) FROM m_values "
                           "WHERE p_id = prot.id) || '/' || (SELECT count(*) FROM prot_struct WHERE prot_id = "
                           "prot.id)) - 1 END FROM prot WHERE id <> %1 AND kind_id = 1")
                .arg(protId));
        // The saved protocol: wholly one version, its header with it.
        expectNone("mixed versions",
            QStringLiteral("SELECT count(DISTINCT value1) - 1 FROM m_values WHERE p_id = %1 AND lp > 100000")
                .arg(protId));
        const QString header = one(QStringLiteral("SELECT notes FROM prot WHERE id = %1").arg(protId));
        const QString rows = one(QStringLiteral("SELECT CAST(CAST(MAX(value1) AS INTEGER) AS TEXT) FROM m_values "
                                                "WHERE p_id = %1 AND lp > 100000")
                                     .arg(protId));
        if (header != rows)
            found << QStringLiteral("header of version %1, rows of version %2").arg(header, rows);
        expectNone("rows of the saved protocol",
            QStringLiteral("SELECT count(*) - %2 FROM m_values WHERE p_id = %1").arg(protId).arg(rowsOfProtocol));
        return found;
    }

    void crashRuns(const QString& op, unsigned seed)
    {
        std::mt19937 random(seed);
        int hot = 0;
        for (int i = 0; i < trialsPerWork(); ++i) {
            Trial trial;
            if (i % 2 == 0)
                trial.commit = 1 + int(random() % 4);
            else
                trial.delayUs = int(random() % 60000);
            SCOPED_TRACE(QStringLiteral("%1, trial %2, commit %3, delay %4 us")
                             .arg(op)
                             .arg(i)
                             .arg(trial.commit)
                             .arg(trial.delayUs)
                             .toStdString());
            if (op == QLatin1String("delete")) {
                module = connectModule();
                for (int n = 0; n < 3; ++n)
                    ASSERT_GT(module->CopyProtocol(protId, QDate::currentDate()), 0);
                module.reset();
            }
            if (!runTrial(op, trial))
                return;
            const QFileInfo journal(where.file + QStringLiteral("-journal"));
            if (journal.exists() && journal.size() > 0)
                ++hot;
            openAndBackUp(i % 4 < 2);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(faults(op), QStringList());
            EXPECT_FALSE(QFileInfo::exists(where.file + QStringLiteral("-journal")));
            module.reset();
        }
        // Kills inside a commit leave the hot journal the open and the backup have to handle.
        EXPECT_GT(hot, 0) << op.toStdString();
    }

    int rowsOfProtocol = 0;
    ScriptedPrompt prompt;
};

TEST_P(CrashTest, AKilledSaveLeavesTheOldOrTheNewProtocol)
{
    crashRuns(QStringLiteral("save"), 4801);
}

TEST_P(CrashTest, AKilledCopyLeavesWholeCopiesOnly)
{
    crashRuns(QStringLiteral("copy"), 4802);
}

TEST_P(CrashTest, AKilledDeleteLeavesWholeProtocolsOnly)
{
    crashRuns(QStringLiteral("delete"), 4803);
}

TEST_P(CrashTest, AKilledNewProtocolLeavesNoProtocolWithoutItsStructure)
{
    crashRuns(QStringLiteral("new"), 4804);
}

TEST_P(CrashTest, AKilledXmlImportLeavesWholeProtocolsOnly)
{
    crashRuns(QStringLiteral("xml"), 4805);
}

INSTANTIATE_TEST_SUITE_P(File, CrashTest, ::testing::Values(Dialect::File), DialectName);

} // namespace vorlix::test
