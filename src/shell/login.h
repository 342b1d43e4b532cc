#pragma once
// Access levels and the login of a user of table users: the password test,
// where the logged-in user lives (the run-time members of TSettings), and
// the replacement of a plain password by its hash.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vorlix
{

class TSettings;

// Levels of users.isadmin and acl.access_permissions; a smaller number is a higher level.
enum AccessLevel : int {
    LevelNone = 0,
    LevelAdministrator = 1,
    LevelManager = 2,
    LevelMaster = 3,
    LevelMeasurer = 4
};

// 0 "Brak logowania", 1 "Administrator" ... 4 "Pomiarowiec".
QString UserLevelName(int level);
// 0 "Wszyscy", 1 "Administrator" ... 4 "Pomiarowiec".
QString RequiredLevelName(int level);

// One row of the login list.
struct LoginUser {
    int id = -1;
    QString lastname;
    QVariant password; // NULL: no password
    QVariant isadmin; // NULL or 0: may not log in
};

enum class LoginResult {
    LoggedIn,
    // An administrator without a password got in with the empty entry; he
    // must set a password before the login stands.
    PasswordRequired,
    NoRight, // "Nie masz uprawnień do logowania!"
    // An administrator without a password where another administrator has
    // one: only a user who manages users may give it one.
    NoPassword,
    WrongPassword, // "Błędne hasło!"
};

struct LoginCheck {
    LoginResult result = LoginResult::WrongPassword;
    bool replaceStored = false; // the stored value is plain text
};

// administratorPasswordSet: some administrator of the database has a
// password; only while none has may the first one set his at login.
LoginCheck CheckLogin(const LoginUser& user, const QString& entered, bool administratorPasswordSet = false);
// The refusal text of a failed check; empty for the others.
QString LoginRefusalText(LoginResult result);

// The run-time members of a login and of a logout.
void SetLoggedIn(TSettings& settings, const LoginUser& user);
void SetLoggedOut(TSettings& settings);

// Writes HashPassword(plain) into the user's row; false and *error on a database error.
bool StorePasswordHash(const QSqlDatabase& db, int userId, const QString& plain, QString* error);

// Whether an administrator of the database has a password; false also on a database error.
bool AdministratorPasswordSet(const QSqlDatabase& db);

// Logins may be switched on only when an administrator has a password: when
// none has, asks one (ask) for the first administrator and stores it. False
// when refused or not stored (*error says why then).
bool EnsureAdministratorPassword(const QSqlDatabase& db, const std::function<std::optional<QString>()>& ask,
    QString* error);

} // namespace vorlix
