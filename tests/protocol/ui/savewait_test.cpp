// The wait window of a long save or opening: it shows only once the wait
// has lasted half a second, counts the seconds, and goes when the work ends.
// Made slow by another program that holds the database file's lock; the
// wait runs on the test's clock, so the machine's speed changes nothing.

#include "base/dataset/serverdriver.h"
#include "base/dataset/serverwait.h"
#include "database/savefailure.h"
#include "formcheck.h"
#include "protocoltest.h"
#include "serverfreeze.h"
#include "shell/ui/appform.h"
#include "shell/ui/serverwaitdlg.h"
#include "shell/ui/waitform.h"
#include "testclock.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vorlix::test
{

namespace
{

    class SaveWaitTest : public ProtocolTest
    {
    protected:
        ScriptedPrompt prompt;
        ManualWaitClock clock;
    };
    class FileSaveWaitTest : public SaveWaitTest
    {
    };
    class ServerSaveWaitTest : public SaveWaitTest
    {
    };

    // What the wait window showed, sampled while the work runs.
    struct Sample {
        qint64 at;
        QString text;
    };

} // namespace

TEST_P(FileSaveWaitTest, ALongSaveOrOpeningShowsTheSecondsAndClosesAfter)
{
    TAppForm form { QStringList() }; // the main window's services, as in the program
    const struct {
        const char* name;
        const char* lock;
        std::function<bool(std::unique_ptr<TPData>&)> work;
        const char* text;
    } cases[] = {
        { "save", "BEGIN IMMEDIATE",
            [this](std::unique_ptr<TPData>& data) {
                data = openProtocol();
                EXPECT_TRUE(data->BeginProtocolEdit());
                data->prot_client->FieldByName(QStringLiteral("notes")).SetValue(QStringLiteral("po czekaniu"));
                return true;
            },
            "Zapisywanie protokołu... 1 s" },
        { "open", "BEGIN EXCLUSIVE", [](std::unique_ptr<TPData>&) { return true; },
            "Otwieranie protokołu... 1 s" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPData> data;
        ASSERT_TRUE(c.work(data));
        const bool save = data != nullptr;
        if (!save) {
            data = std::make_unique<TPData>(*module, settings);
            data->ProtId = protId;
        }
        // Another program writes for 1.6 s.
        QSqlDatabase other = openDatabase(where);
        ASSERT_TRUE(QSqlQuery(other).exec(QString::fromLatin1(c.lock)));
        const qint64 start = clock.NowMs();
        std::vector<Sample> samples;
        bool pictured = false;
        // What the user sees at each moment of the wait.
        clock.whileWaiting = [&](qint64 now) {
            auto* window = qobject_cast<TConnectWaitForm*>(form.WaitWindow());
            const QString text = window && window->isVisible() ? window->WaitLabel->text() : QString();
            samples.push_back({ now - start, text });
            if (!pictured && text.endsWith(QLatin1String(" 1 s"))) {
                pictured = true;
                SaveFormPicture(*window, QStringLiteral("wait window, ") + QString::fromLatin1(c.name));
            }
            if (now - start >= 1600 && other.isOpen())
                QSqlQuery(other).exec(QStringLiteral("COMMIT"));
        };
        EXPECT_TRUE(save ? data->SaveProtocol() : data->OpenProtocol(true));
        const qint64 took = clock.NowMs() - start;
        clock.whileWaiting = nullptr;
        other.close();

        EXPECT_GE(took, 1600) << "the work waited for the lock";
        EXPECT_LT(took, 1700) << "and went on once it was free";
        ASSERT_FALSE(samples.empty()) << "the work never waited";
        // Nothing for the first half second, then drawn with the seconds counted.
        QStringList texts;
        for (const Sample& s : samples) {
            EXPECT_EQ(s.text.isEmpty(), s.at < 500) << s.at << " ms: " << s.text.toStdString();
            if (!s.text.isEmpty() && !texts.contains(s.text))
                texts << s.text;
        }
        const QString seconds = QString::fromUtf8(c.text).chopped(3);
        EXPECT_EQ(texts, QStringList({ seconds + QStringLiteral("0 s"), seconds + QStringLiteral("1 s") }));
        EXPECT_EQ(form.WaitWindow(), nullptr) << "the window goes with the work";
        if (save) {
            EXPECT_EQ(one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }),
                QStringLiteral("po czekaniu"));
        } else {
            EXPECT_TRUE(data->prot_client->Active());
        }
    }
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(FileSaveWaitTest, AShortSaveShowsNoWindow)
{
    TAppForm form { QStringList() };
    auto data = openProtocol();
    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName(QStringLiteral("notes")).SetValue(QStringLiteral("szybko"));
    // Another program writes for 0.4 s: the save waits, the window would only flicker.
    QSqlDatabase other = openDatabase(where);
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
    const qint64 start = clock.NowMs();
    int waits = 0;
    bool seen = false;
    clock.whileWaiting = [&](qint64 now) {
        ++waits;
        seen = seen || form.WaitWindow();
        if (now - start >= 400 && other.isOpen())
            QSqlQuery(other).exec(QStringLiteral("COMMIT"));
    };
    EXPECT_TRUE(data->SaveProtocol());
    clock.whileWaiting = nullptr;
    other.close();
    EXPECT_GT(waits, 10);
    EXPECT_FALSE(seen);
    EXPECT_EQ(form.WaitWindow(), nullptr);
    EXPECT_EQ(one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }), QStringLiteral("szybko"));
}

// The server's statement timeout follows the options before each save.
TEST_P(ServerSaveWaitTest, TheStatementTimeoutOfTheOptionsIsUsedAtOnce)
{
    EXPECT_EQ(one("SHOW statement_timeout"), QStringLiteral("30s"));
    settings.SQLTimeout = 7;
    EXPECT_TRUE(module->ReconnectIfLost());
    EXPECT_EQ(one("SHOW statement_timeout"), QStringLiteral("7s"));
}

// The save on a server whose process of the connection is stopped: the main
// window stays alive, after a few seconds its box says that the program
// waits, and its button ends the wait; the changes stay in the editor.
TEST_P(ServerSaveWaitTest, ASaveOnAStoppedServerCanBeStoppedFromTheMainWindowsBox)
{
    TAppForm form { QStringList() };
    auto data = openProtocol();
    ASSERT_TRUE(data->BeginProtocolEdit());
    data->prot_client->FieldByName(QStringLiteral("notes")).SetValue(QStringLiteral("po przerwaniu"));
    const QString before = one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } });
    int turns = 0;
    bool pictured = false;
    // The event loop's turns move the wait clock; the user looks and presses the button.
    QTimer user;
    user.callOnTimeout([&] {
        if (!ServerWait::Active())
            return;
        ++turns;
        clock.Advance(250);
        TServerWaitDlg* box = form.ServerWaitWindow();
        if (!box || !box->isVisible())
            return;
        if (!pictured) {
            pictured = true;
            EXPECT_TRUE(FormIsClean(*box));
            SaveFormPicture(*box, QStringLiteral("server wait window, during a save"));
        }
        QTest::mouseClick(box->StopBtn, Qt::LeftButton);
    });
    user.start(5);
    prompt.expectNotice(SaveFailure::Stopped());
    {
        FrozenProcess frozen(ServerDriverOf(module->Connection())->BackendPid());
        EXPECT_FALSE(data->SaveProtocol());
    }
    EXPECT_TRUE(pictured);
    EXPECT_GE(turns, ServerWait::NoticeMs / 250) << "the window lived while the program waited";
    EXPECT_EQ(form.ServerWaitWindow(), nullptr);
    EXPECT_TRUE(data->HasUnsavedChanges());
    QCoreApplication::processEvents();
    EXPECT_TRUE(data->SaveProtocol());
    EXPECT_NE(before, QStringLiteral("po przerwaniu"));
    EXPECT_EQ(
        one("SELECT notes FROM prot WHERE id = :p", { { "p", protId } }), QStringLiteral("po przerwaniu"));
    EXPECT_TRUE(prompt.allConsumed());
}

INSTANTIATE_TEST_SUITE_P(File, FileSaveWaitTest, ::testing::Values(Dialect::File), DialectName);
INSTANTIATE_TEST_SUITE_P(Server, ServerSaveWaitTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
