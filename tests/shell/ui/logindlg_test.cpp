// The login dialog on a database file of the program's schema.

#include "base/dataset/sqldataset.h"
#include "database/schemascripts.h"
#include "scriptedprompt.h"
#include "shell/login.h"
#include "shell/passwords.h"
#include "shell/settings.h"
#include "shell/ui/logindlg.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Gives each test a database file in a temporary directory of its own, built by the schema script,
// and a dialog over it. User 5 is an administrator of level 1 without a password, 20 has level 3
// and a plain-text password, 21 has level 4 and a hashed one, 22 has level 0. Tests act through
// the dialog's controls, then read the settings and the users table.
class LoginDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp; gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(dir.isValid());
        {
            // The connection stays registered under its name after this handle goes out of scope;
            // Exec, StoredPassword and Show fetch it again by that name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(dir.filePath(QStringLiteral("baza.mdb")));
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
                << error.toStdString();
            // The schema's "Administrator" (id 5, level 1, no password) and:
            Exec(
                QStringLiteral("INSERT INTO users (id, lastname, isadmin, password) VALUES"
                               " (20, 'Kowalski', 3, 'stare'), (21, 'Nowak', 4, '%1'), (22, 'Zero', 0, NULL)")
                    .arg(HashPassword(QStringLiteral("tajne"))));
        }
        // Mode 0 is the one in which logins are required. "Brak" differs from the "Niezalogowany"
        // that a logout writes, so a test can tell an untouched name from a logged-out one.
        settings.LoginMode = 0;
        settings.LoggedUserId = -1;
        settings.LoggedUserLevel = 0;
        settings.LoggedUserName = QStringLiteral("Brak");
    }
    void TearDown() override
    {
        // The order matters: the dialog works on the connection and must go first, and Qt wants no
        // handle in use when removeDatabase runs. The false keeps database() from opening a closed
        // connection.
        dialog.reset();
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // goes on.
    void Exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    QString StoredPassword(int id)
    {
        QSqlQuery q(QSqlDatabase::database(name));
        q.exec(QStringLiteral("SELECT password FROM users WHERE id = %1").arg(id));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    // Replaces the dialog of an earlier call, so a reference from that call must not be used
    // afterwards. The dialog is shown with show() and not exec(), which would block the test until
    // it closed.
    TLoginDlg& Show()
    {
        dialog = std::make_unique<TLoginDlg>(nullptr, QSqlDatabase::database(name), settings);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    // Picks the user's row in the list, as a click would.
    void Pick(const QString& lastname)
    {
        // Searches both columns, so the column order does not matter, and sets the current index
        // without sending a mouse event.
        QAbstractItemModel* model = dialog->UsersListDBGrid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->index(row, column).data().toString() == lastname) {
                    dialog->UsersListDBGrid->setCurrentIndex(model->index(row, column));
                    return;
                }
        ADD_FAILURE() << "no row of " << lastname.toStdString();
    }
    void LogIn(const QString& lastname, const QString& password)
    {
        // The row comes first, so that the password belongs to the chosen user when OK is clicked.
        // A click on a disabled button does nothing.
        Pick(lastname);
        dialog->PasswordEdit->setText(password);
        dialog->OKBtn->click();
    }

    // All tests share this name, which works because TearDown removes the connection before the
    // next SetUp adds it.
    const QString name = QStringLiteral("logindlg");
    QTemporaryDir dir;
    TSettings settings;
    std::unique_ptr<TLoginDlg> dialog;
};

TEST_F(LoginDlgTest, ListsOnlyUsersWhoMayLogInWithATickForAdministrators)
{
    ScriptedPrompt prompt;
    TLoginDlg& dlg = Show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Logowanie do VORLIX+"));
    QAbstractItemModel* model = dlg.UsersListDBGrid->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 2);
    // Asks the header which model column is displayed first. With two columns the other is 1 -
    // tick: tick 1 gives name 0, tick 0 gives name 1. The local name hides the fixture's
    // connection name here.
    const int tick = dlg.UsersListDBGrid->horizontalHeader()->logicalIndex(0);
    const int name = 1 - tick;
    EXPECT_EQ(model->headerData(tick, Qt::Horizontal).toString(), QStringLiteral("Administrator"));
    EXPECT_EQ(model->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Imię i Nazwisko"));
    // Turns a row into its name plus "+" or "-": level 1 is ticked, levels 3 and 4 are not. Zero,
    // of level 0, is not listed, hence three rows for four users.
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << model->index(row, name).data().toString()
                + (model->index(row, tick).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "+" : "-");
    EXPECT_EQ(rows, (QStringList { "Administrator+", "Kowalski-", "Nowak-" }));
}

TEST_F(LoginDlgTest, WrongPasswordIsRefusedAndTheRightOneLogsIn)
{
    ScriptedPrompt prompt;
    TLoginDlg& dlg = Show();
    prompt.expectNotice(QStringLiteral("Błędne hasło!"));
    // "Tajne" differs from the right password in the case of one letter, so the refusal also shows
    // that case counts. The settings must stay as SetUp left them.
    LogIn(QStringLiteral("Nowak"), QStringLiteral("Tajne"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.LoginMessage, QStringLiteral("Błędne hasło!"));
    EXPECT_EQ(settings.LoggedUserId, -1);
    EXPECT_EQ(settings.LoggedUserName, QStringLiteral("Brak"));

    LogIn(QStringLiteral("Nowak"), QStringLiteral("tajne"));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(settings.LoggedUserId, 21);
    EXPECT_EQ(settings.LoggedUserLevel, 4);
    EXPECT_EQ(settings.LoggedUserName, QStringLiteral("Nowak"));
}

TEST_F(LoginDlgTest, LegacyPasswordLogsInOnceAndIsThenStoredHashed)
{
    ScriptedPrompt prompt;
    Show();
    LogIn(QStringLiteral("Kowalski"), QStringLiteral("stare"));
    EXPECT_EQ(settings.LoggedUserId, 20);
    // The table held the plain text "stare" until the login above; the successful login itself
    // replaced it by a hash.
    const QString stored = StoredPassword(20);
    EXPECT_TRUE(IsPasswordHash(stored)) << stored.toStdString();

    // The next login goes through the hash and leaves it as it is.
    SetLoggedOut(settings);
    // Without the logout before it, this dialog would open for a logged-in user, with its list,
    // password field and OK button disabled.
    Show();
    LogIn(QStringLiteral("Kowalski"), QStringLiteral("stare"));
    EXPECT_EQ(settings.LoggedUserId, 20);
    EXPECT_EQ(StoredPassword(20), stored);
}

TEST_F(LoginDlgTest, AdministratorWithoutPasswordMustSetOneBeforeGoingOn)
{
    ScriptedPrompt prompt;
    TLoginDlg& dlg = Show();
    // An empty optional stands for a password dialog that was cancelled. The lambda captures by
    // reference, so assigning answer later changes the next reply.
    std::optional<QString> answer;
    int asked = 0;
    dlg.AskNewPassword = [&] {
        ++asked;
        return answer;
    };
    // Enter on a user without a password logs in at once, asking for the new password.
    Pick(QStringLiteral("Administrator"));
    // The key press goes to the list itself, so this takes the Enter path and not the OK button
    // that LogIn uses.
    dlg.UsersListDBGrid->setFocus();
    QTest::keyClick(dlg.UsersListDBGrid, Qt::Key_Return);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(settings.LoggedUserId, -1);
    // The cancelled question leaves the login undone and the table unchanged.
    EXPECT_EQ(StoredPassword(5), QString());

    answer = QStringLiteral("Nowe hasło");
    QTest::keyClick(dlg.UsersListDBGrid, Qt::Key_Return);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(settings.LoggedUserId, 5);
    EXPECT_EQ(settings.LoggedUserLevel, 1);
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Nowe hasło"), StoredPassword(5)).matches);

    // The password dialog takes the same text twice.
    TNewPasswordDlg ask;
    // Two empty fields are equal too, yet OK stays disabled: the texts must match and not be
    // empty.
    EXPECT_FALSE(ask.OKBtn->isEnabled());
    ask.NewPasswordEdit->setText(QStringLiteral("abc"));
    ask.RepeatPasswordEdit->setText(QStringLiteral("abd"));
    EXPECT_FALSE(ask.OKBtn->isEnabled());
    ask.RepeatPasswordEdit->setText(QStringLiteral("abc"));
    EXPECT_TRUE(ask.OKBtn->isEnabled());
    EXPECT_EQ(ask.Password(), QStringLiteral("abc"));
}

TEST_F(LoginDlgTest, NoOneSetsAnAdministratorPasswordOnceAnAdministratorHasOne)
{
    // With one administrator's password set, user 5 is no longer offered a first password and is
    // refused instead. The row goes in before Show, so the dialog opens on a table that has it.
    Exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, password) VALUES (30, 'Szef', 1, '%1')")
             .arg(HashPassword(QStringLiteral("szef"))));
    ScriptedPrompt prompt;
    TLoginDlg& dlg = Show();
    int asked = 0;
    dlg.AskNewPassword = [&]() -> std::optional<QString> {
        ++asked;
        return QStringLiteral("przejęte");
    };
    prompt.expectNotice(LoginRefusalText(LoginResult::NoPassword));
    LogIn(QStringLiteral("Administrator"), QString());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(settings.LoggedUserId, -1);
    EXPECT_EQ(StoredPassword(5), QString());
}

// Calls the functions without a dialog. The count runs 1 for the cancelled question, 2 for the
// answered one, and stays 2 once a password is stored.
TEST_F(LoginDlgTest, LoginsNeedTheAdministratorPasswordFirst)
{
    const QSqlDatabase db = QSqlDatabase::database(name);
    QString error;
    int asked = 0;
    std::optional<QString> answer;
    auto ask = [&] {
        ++asked;
        return answer;
    };
    EXPECT_FALSE(AdministratorPasswordSet(db));
    EXPECT_FALSE(EnsureAdministratorPassword(db, ask, &error));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(StoredPassword(5), QString());
    answer = QStringLiteral("admin");
    EXPECT_TRUE(EnsureAdministratorPassword(db, ask, &error)) << error.toStdString();
    EXPECT_TRUE(VerifyPassword(QStringLiteral("admin"), StoredPassword(5)).matches);
    EXPECT_TRUE(AdministratorPasswordSet(db));
    // Set once, it is not asked again.
    EXPECT_TRUE(EnsureAdministratorPassword(db, ask, &error));
    EXPECT_EQ(asked, 2);
}

TEST_F(LoginDlgTest, ALoggedInUserSeesOnlyLogout)
{
    ScriptedPrompt prompt;
    // Set before Show, because the dialog takes its logged-in or logged-out state from the
    // settings as it opens.
    settings.LoggedUserId = 21;
    settings.LoggedUserLevel = 4;
    TLoginDlg& dlg = Show();
    EXPECT_FALSE(dlg.UsersListDBGrid->isEnabled());
    EXPECT_FALSE(dlg.PasswordEdit->isEnabled());
    EXPECT_FALSE(dlg.OKBtn->isEnabled());
    EXPECT_TRUE(dlg.LogoutBtn->isEnabled());
    EXPECT_EQ(dlg.UsersQuery->FieldByName(QStringLiteral("id")).AsInteger(), 21);

    int loggedOut = 0;
    QObject::connect(&dlg, &TLoginDlg::LoggedOut, [&] { ++loggedOut; });
    // Logging out leaves the dialog open and turns the controls round, so that another user can
    // log in at once.
    dlg.LogoutBtn->click();
    EXPECT_EQ(loggedOut, 1) << "the status bar is told at once";
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(settings.LoggedUserId, -1);
    EXPECT_EQ(settings.LoggedUserLevel, 0);
    EXPECT_EQ(settings.LoggedUserName, QStringLiteral("Niezalogowany"));
    EXPECT_TRUE(dlg.OKBtn->isEnabled());
    EXPECT_FALSE(dlg.LogoutBtn->isEnabled());
}

TEST_F(LoginDlgTest, LeavingWithoutLoginAsksOnlyWhileLoginsAreRequired)
{
    ScriptedPrompt prompt;
    TLoginDlg& dlg = Show();
    // Escape answered with No keeps the dialog open; the Cancel button answered with Yes closes it
    // as rejected.
    prompt.expectAsk(QStringLiteral("Logowanie jest wymagane. Czy zamknąć program?"), Prompt::No);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    prompt.expectAsk(QStringLiteral("Logowanie jest wymagane. Czy zamknąć program?"), Prompt::Yes);
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    // With mode 1 no question is scripted and the dialog closes at once. The Show below destroys
    // the first dialog, so dlg is dead from there on.
    settings.LoginMode = 1;
    TLoginDlg& quiet = Show();
    quiet.close();
    EXPECT_FALSE(quiet.isVisible());
}

} // namespace
