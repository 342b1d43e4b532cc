// The main window's rules that need no window: file dispatch table,
// command-line database, status texts, record rights, backup question.

#include "shell/appformrules.h"
#include "shell/filedispatch.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vorlix;

// The upper-case and mixed-case rows pin that the extension is matched without regard to case. The
// last two rows pin that it must belong to the file name itself: "/a.xml/f" has its dot in the
// folder and "/a/xml" has no dot, so both are refused.
TEST(FileDispatch, ExtensionTableInLowerCase)
{
    // Extensions match whole, not by their first letters: xls is imported but xlsx is refused, and
    // jpg is attached but jpeg is refused.
    const struct {
        const char* path;
        FileAction action;
    } cases[] = {
        { "/a/p.xml", FileAction::ImportProtocol },
        { "/a/P.XML", FileAction::ImportProtocol },
        { "/a/p.MXML", FileAction::ImportProtocol },
        { "/a/baza.mdb", FileAction::SwitchDatabase },
        { "/a/baza.Mdb", FileAction::SwitchDatabase },
        { "/a/m.padfx", FileAction::ImportTransfer },
        { "/a/m.csv", FileAction::ImportTransfer },
        { "/a/m.txt", FileAction::ImportTransfer },
        { "/a/m.ser", FileAction::ImportTransfer },
        { "/a/m.XLS", FileAction::ImportTransfer },
        { "/a/m.zst", FileAction::ImportTransfer },
        { "/a/b.sdf", FileAction::BenningImport },
        { "/a/f.JPG", FileAction::Attachment },
        { "/a/f.pdr", FileAction::Attachment },
        { "/a/f.pdf", FileAction::Attachment },
        { "/a/f.xlsx", FileAction::Refuse },
        { "/a/f.jpeg", FileAction::Refuse },
        { "/a.xml/f", FileAction::Refuse },
        { "/a/xml", FileAction::Refuse },
    };
    // All rows share one expectation, so the trace names the path that failed, and the casts to
    // int let a mismatch print as plain numbers.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(int(FileActionOf(QString::fromUtf8(c.path))), int(c.action));
    }
}

TEST(FileDispatch, CommandLineDatabaseIsTheLastExactMdb)
{
    EXPECT_EQ(DatabaseArgumentOf(
                  { QStringLiteral("/x/a.mdb"), QStringLiteral("/x/p.xml"), QStringLiteral("/x/b.mdb") }),
        QStringLiteral("/x/b.mdb"));
    // Capitals are not taken: the start compares exactly.
    EXPECT_EQ(DatabaseArgumentOf({ QStringLiteral("/x/A.MDB") }), QString());
    // A relative path comes back absolute, resolved against the current folder, with its space
    // intact.
    EXPECT_EQ(DatabaseArgumentOf({ QStringLiteral("rel dir/c.mdb") }),
        QDir::current().absoluteFilePath(QStringLiteral("rel dir/c.mdb")));
    // A null and an empty QString compare equal, so either one passes as the answer for no
    // database.
    EXPECT_EQ(DatabaseArgumentOf({}), QString());
}

TEST(AppFormRules, CaptionAndStatusTexts)
{
    // No language is set before this check, so it relies on Polish being current when the test
    // begins.
    EXPECT_EQ(PageCaption(QStringLiteral("Kartoteka protokołów")),
        QStringLiteral("VORLIX+ wersja 7.72 - [Kartoteka protokołów]"));
    for (const auto& [language, caption] : { std::pair { Language::English, "VORLIX+ version 7.72 - [x]" },
             std::pair { Language::German, "VORLIX+ Version 7.72 - [x]" } }) {
        SetCurrentLanguage(language);
        EXPECT_EQ(PageCaption(QStringLiteral("x")), QString::fromLatin1(caption));
    }
    // The language outlives the call that sets it, so it goes back to Polish for the texts below
    // and for tests that run later in the same process.
    SetCurrentLanguage(Language::Polish);
    EXPECT_EQ(AlarmStatusText(0), QStringLiteral("Brak alarmów"));
    EXPECT_EQ(AlarmStatusText(3), QStringLiteral("Sprawdź Alarmy: (3)"));
    EXPECT_EQ(UserStatusText(QString()), QStringLiteral("Użytkownik: "));
    EXPECT_EQ(DatabaseStatusText(QString()), QStringLiteral("Baza danych: Brak"));
    EXPECT_EQ(DatabaseStatusText(QStringLiteral("/d/v.mdb")), QStringLiteral("Baza danych: /d/v.mdb"));
}

TEST(AppFormRules, RecordRights)
{
    // The rows pin the order of the decision. Login mode 1 grants the right before the user is
    // looked at. Otherwise an id of -1 or 0 is refused, even at level 1 and even where the creator
    // is 0 as well. After that level 1 may change another's record, while levels 2 and 4 may not.
    const struct {
        int loginMode, loggedId, level, creator;
        bool may;
    } cases[] = {
        { 1, -1, 1, 7, true }, // logins off: everybody
        { 0, -1, 1, 7, false }, // nobody logged in
        { 0, 0, 1, 0, false },
        { 0, 5, 2, 5, true }, // own record
        { 0, 5, 2, 6, false }, // another's record
        { 0, 5, 1, 6, true }, // administrator
        { 0, 5, 4, 6, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.loginMode << ' ' << c.loggedId << ' ' << c.level << ' ' << c.creator);
        TSettings s;
        s.LoginMode = c.loginMode;
        s.LoggedUserId = c.loggedId;
        s.LoggedUserLevel = c.level;
        EXPECT_EQ(CanModifyRecordOf(s, c.creator), c.may);
    }
}

TEST(AppFormRules, BackupQuestionDue)
{
    // The date is passed in, so the result does not depend on the day the test runs.
    const QDate today(2024, 5, 10);
    TSettings s;
    s.AskForBackUp = true;
    s.BakcUpFreq = 0;
    s.LastBackUpDate = today;
    s.LastConnectionType = 0;
    EXPECT_TRUE(BackupQuestionDue(s, today, false)); // frequency 0: every exit
    EXPECT_FALSE(BackupQuestionDue(s, today, true)); // an update is about to start
    // The limit is inclusive: with a frequency of 7, a copy made 6 days ago asks nothing and one
    // made 7 days ago does.
    s.BakcUpFreq = 7;
    s.LastBackUpDate = today.addDays(-6);
    EXPECT_FALSE(BackupQuestionDue(s, today, false));
    s.LastBackUpDate = today.addDays(-7);
    EXPECT_TRUE(BackupQuestionDue(s, today, false));
    s.LastConnectionType = 1; // a server database is never copied
    EXPECT_FALSE(BackupQuestionDue(s, today, false));
    // Restoring the connection type leaves the switched-off question as the sole reason for the
    // last refusal.
    s.LastConnectionType = 0;
    s.AskForBackUp = false;
    EXPECT_FALSE(BackupQuestionDue(s, today, false));
}

TEST(AppFormRules, AutosaveIntervalStaysSane)
{
    TSettings s;
    // The period is in minutes: 10 * 60 * 1000 = 600000 ms. A period of 0 is raised to one minute.
    s.BackUpPeriod = 10;
    EXPECT_EQ(AutosaveIntervalMs(s), 600000);
    s.BackUpPeriod = 0;
    EXPECT_EQ(AutosaveIntervalMs(s), 60000);
    // One million minutes are 60000000000 ms, far above the 32-bit maximum of 2147483647. Cut to
    // 32 bits that would be -129542144, which the check for a positive interval catches.
    s.BackUpPeriod = 1000000;
    EXPECT_GT(AutosaveIntervalMs(s), 0);
}
