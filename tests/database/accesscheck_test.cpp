// The access test against users' levels, the access list and protocol statuses.

#include "databasetestsupport.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Each test starts connected to a database of its own, with one user per level, an access entry
// with permission 0, three protocol statuses, logins on and nobody logged in. A lower level number
// means more rights.
class AccessCheckTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure inside the base set-up only leaves that function, so without
        // this check the rest would run with no database prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        ScriptedPrompt prompt;
        module = makeModule();
        storeConnection(databaseAt743());
        ASSERT_EQ(module->ConnectDatabase(true), 1);
        // The connection is fetched after ConnectDatabase has returned 1, as the inserts below go
        // through it.
        const QSqlDatabase db = module->Connection();
        // Users 101..104 of levels 1..4, 105 of level 0, 106 without a level.
        for (int level = 0; level <= 5; ++level)
            ASSERT_TRUE(
                ExecSql(db, QStringLiteral("INSERT INTO users (id, lastname, isadmin) VALUES (:ID, 'u', :L)"),
                    { { QStringLiteral("ID"),
                          100
                              + (level == 0        ? 5
                                      : level == 5 ? 6
                                                   : level) },
                        { QStringLiteral("L"), level == 5 ? QVariant() : QVariant(level) } }));
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("INSERT INTO acl (id, description, pos, access_permissions)"
                           " VALUES (50, 'wszyscy', 50, 0)")));
        // Status 201 needs level 2 to work on; 202 needs level 1 to be given; 203 restricts nothing.
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("INSERT INTO p_status (id, description, access_permissions,"
                           " setstatus_permissions) VALUES (201, 'a', 2, 0)")));
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("INSERT INTO p_status (id, description, access_permissions,"
                           " setstatus_permissions) VALUES (202, 'b', 0, 1)")));
        ASSERT_TRUE(ExecSql(db,
            QStringLiteral("INSERT INTO p_status (id, description, access_permissions,"
                           " setstatus_permissions) VALUES (203, 'c', NULL, NULL)")));
        // Mode 0 makes CheckAccess compare levels, while mode 1 lets everybody through, as the end
        // of the first test shows. A user id of -1 stands for nobody logged in.
        settings.LoginMode = 0;
        settings.LoggedUserId = -1;
    }

    std::unique_ptr<TDataProt> module;
};

// One row holds the four arguments of CheckAccess in their order and the expected answer; -1 in a
// status field means that no status is given.
struct AccessCase {
    const char* what;
    int aclId;
    int userId;
    int statusId;
    // The status about to be given. Its setstatus_permissions count only for entries 5 and 6, and
    // only when there is a current status as well.
    int targetStatusId;
    bool allowed;
};

// A user passes when his level is not above the one required, for the entry and for the status
// alike. User 103 has level 3 and passes entry 4, which needs 3, but status 201 needs 2 and so
// refuses him; user 102 with level 2 passes both. In a status, 0 or NULL restricts nothing. In
// entry 50, 0 admits the measurer of level 4, yet users of level 0 or without a level are still
// refused.
TEST_P(AccessCheckTest, LevelsEntriesAndStatuses)
{
    ScriptedPrompt prompt;
    // Neighbouring rows mostly differ in one argument, so a failing row points at one rule. Status
    // 202 as the target refuses user 103 at entry 6, but not at entry 4 and not without a current
    // status.
    const AccessCase cases[] = {
        { "administrator, access levels", 1, 101, -1, -1, true },
        { "manager, access levels", 1, 102, -1, -1, false },
        { "master, all protocols (needs 3)", 4, 103, -1, -1, true },
        { "measurer, all protocols", 4, 104, -1, -1, false },
        { "measurer, own protocols (needs 4)", 3, 104, -1, -1, true },
        { "master, protocol whose status needs 2", 4, 103, 201, -1, false },
        { "manager, protocol whose status needs 2", 4, 102, 201, -1, true },
        { "status without restriction", 4, 103, 202, -1, true },
        { "status with NULL levels", 4, 103, 203, -1, true },
        { "missing status", 4, 103, 999, -1, true },
        { "administrator gives a status that needs 1", 6, 101, 203, 202, true },
        { "master gives a status that needs 1", 6, 103, 203, 202, false },
        { "measurer, own protocol, status that needs 1", 5, 104, 203, 202, false },
        { "no current status: the target is not read", 6, 103, -1, 202, true },
        { "target read only for entries 5 and 6", 4, 103, 203, 202, true },
        { "entry for everybody, measurer", 50, 104, -1, -1, true },
        { "entry for everybody, level 0", 50, 105, -1, -1, false },
        { "entry for everybody, no level", 50, 106, -1, -1, false },
        { "entry without a row", 99, 101, -1, -1, false },
        { "unknown user", 7, 999, -1, -1, false },
        { "nobody logged in", 7, -1, -1, -1, false },
    };
    for (const AccessCase& c : cases) {
        // The row's text is added to a failure message, as all rows share the one expectation
        // below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(module->CheckAccess(c.aclId, c.userId, c.statusId, c.targetStatusId), c.allowed);
    }

    // With the entry as the only argument the user comes from the settings, so 103 must be stored
    // before these calls.
    settings.LoggedUserId = 103;
    EXPECT_TRUE(module->CheckAccess(7));
    EXPECT_FALSE(module->CheckAccess(9));

    // Logins off: everybody may do everything, without reading the database.
    settings.LoginMode = 1;
    // The missing entry 99 and the unknown user 999 are each refused in the table above, so this
    // answer can only come from the login mode.
    EXPECT_TRUE(module->CheckAccess(99, 999, 201, 202));
    EXPECT_TRUE(module->CheckAccess(1, -1));
}

// A failed query is not the same as a missing row: status 999 in the table above lets the user
// pass, but a status table that cannot be read refuses even a level 1 user.
TEST_P(AccessCheckTest, ADatabaseErrorRefusesAndIsShown)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(ExecSql(module->Connection(), QStringLiteral("DROP TABLE p_status")));
    // The notice appears during CheckAccess, so it has to be scripted before the call.
    prompt.expectNotice(QStringLiteral("p_status"));
    EXPECT_FALSE(module->CheckAccess(4, 101, 201));
}

TEST_P(AccessCheckTest, EveryConnectionStartsASessionOfItsOwn)
{
    ScriptedPrompt prompt;
    ASSERT_TRUE(module->Sessions);
    // The number is copied, because connecting again gives the module a session with another one.
    const int first = module->Sessions->SessionId;
    EXPECT_GT(first, 0);
    // A result of 0 means the lock was granted. The same record is locked again after the second
    // connection, which would fail if the first session still held it.
    EXPECT_EQ(module->Sessions->LockRecord(QStringLiteral("prot"), 10), 0);
    ASSERT_EQ(module->ConnectDatabase(true), 1);
    EXPECT_GT(module->Sessions->SessionId, first);
    // The earlier session of this copy ended with its lock, as at a close.
    EXPECT_EQ(module->Sessions->LockRecord(QStringLiteral("prot"), 10), 0);
    EXPECT_EQ(one(module->Connection(), QStringLiteral("SELECT count(*) FROM login_session WHERE id = %1").arg(first)),
        QStringLiteral("0"));
}

VORLIX_ON_BOTH_DIALECTS(AccessCheckTest);

} // namespace
