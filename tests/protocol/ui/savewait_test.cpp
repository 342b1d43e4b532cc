// The wait window of a long save or opening: it shows only once the wait
// has lasted half a second, counts the seconds, and goes when the work ends.
// Made slow by another program that holds the database file's lock.

#include "formcheck.h"
#include "protocoltest.h"
#include "shell/ui/appform.h"
#include "shell/ui/waitform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace vorlix::test
{

namespace
{

    class SaveWaitTest : public ProtocolTest
    {
    protected:
        ScriptedPrompt prompt;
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
        QElapsedTimer clock;
        std::vector<Sample> samples;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (auto* window = qobject_cast<TConnectWaitForm*>(form.WaitWindow())) {
                samples.push_back({ clock.elapsed(), window->isVisible() ? window->WaitLabel->text() : QString() });
                if (samples.size() == 15)
                    SaveFormPicture(*window, QStringLiteral("wait window, ") + QString::fromLatin1(c.name));
            }
            if (clock.elapsed() >= 1600 && other.isOpen())
                QSqlQuery(other).exec(QStringLiteral("COMMIT"));
        });
        sampler.start(50);
        clock.start();
        EXPECT_TRUE(save ? data->SaveProtocol() : data->OpenProtocol(true));
        const qint64 took = clock.elapsed();
        sampler.stop();
        other.close();

        EXPECT_GE(took, 1600) << "the work waited for the lock";
        EXPECT_LT(took, 4000);
        ASSERT_FALSE(samples.empty()) << "the window was never there";
        for (const Sample& s : samples)
            EXPECT_GE(s.at, 500) << "shown before half a second";
        // Drawn while the work waits, with the seconds counted.
        QStringList texts;
        for (const Sample& s : samples)
            if (!texts.contains(s.text))
                texts << s.text;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.join(QLatin1Char('|')).toStdString();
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
    bool seen = false;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { seen = seen || form.WaitWindow(); });
    sampler.start(10);
    EXPECT_TRUE(data->SaveProtocol());
    QCoreApplication::processEvents();
    EXPECT_FALSE(seen);
    EXPECT_EQ(form.WaitWindow(), nullptr);
}

// The server's statement timeout follows the options before each save.
TEST_P(ServerSaveWaitTest, TheStatementTimeoutOfTheOptionsIsUsedAtOnce)
{
    EXPECT_EQ(one("SHOW statement_timeout"), QStringLiteral("30s"));
    settings.SQLTimeout = 7;
    EXPECT_TRUE(module->ReconnectIfLost());
    EXPECT_EQ(one("SHOW statement_timeout"), QStringLiteral("7s"));
}

INSTANTIATE_TEST_SUITE_P(File, FileSaveWaitTest, ::testing::Values(Dialect::File), DialectName);
INSTANTIATE_TEST_SUITE_P(Server, ServerSaveWaitTest, ::testing::Values(Dialect::Server), DialectName);

} // namespace vorlix::test
