/*
 * Decides whether a user row may log in, keeps the result in the settings, and looks after the
 * administrator's password in table users. A check only returns a verdict: the caller shows the
 * refusal text, stores a new hash when the check asks for it, and then sets the logged-in members.
 * The administrator functions read the database anew at each call and keep no state of their own.
 */
#include "shell/login.h"

#include "base/dataset/sqlsupport.h"
#include "shell/messages.h"
#include "shell/passwords.h"
#include "shell/settings.h"

namespace vorlix
{

// Differs from RequiredLevelName only at level 0, which means no login for a user but everybody
// for a required level.
QString UserLevelName(int level)
{
    return level == LevelNone ? QStringLiteral("Brak logowania") : RequiredLevelName(level);
}

// untranslated from here: level names as the level column keeps them, translated where shown
QString RequiredLevelName(int level)
{
    switch (level) {
    case LevelNone:
        return QStringLiteral("Wszyscy");
    case LevelAdministrator:
        return QStringLiteral("Administrator");
    case LevelManager:
        return QStringLiteral("Menadżer");
    case LevelMaster:
        return QStringLiteral("Mistrz");
    case LevelMeasurer:
        return QStringLiteral("Pomiarowiec");
    default:
        return QString();
    }
}
// untranslated to here

LoginCheck CheckLogin(const LoginUser& user, const QString& entered, bool administratorPasswordSet)
{
    // The result starts as WrongPassword, so a path that sets nothing would refuse.
    LoginCheck check;
    const QString stored = user.password.isNull() ? QString() : user.password.toString();
    const PasswordCheck password = VerifyPassword(entered, stored);
    const int level = user.isadmin.isNull() ? 0 : user.isadmin.toInt();
    // A user without rights gets NoRight whether the password matches or not, so the answer for
    // level 0 does not depend on the entry.
    if (!password.matches) {
        check.result = level == 0 ? LoginResult::NoRight : LoginResult::WrongPassword;
        return check;
    }
    if (level == 0) {
        check.result = LoginResult::NoRight;
        return check;
    }
    // Set before the cases below, so it can be true together with PasswordRequired or NoPassword
    // as well as with LoggedIn.
    check.replaceStored = password.mustReplace;
    // An administrator without a password (a new database) leaves everybody's rights open;
    // once one administrator has a password, nobody sets another's at the login.
    if (stored.isEmpty() && level == LevelAdministrator)
        check.result = administratorPasswordSet ? LoginResult::NoPassword : LoginResult::PasswordRequired;
    else
        check.result = LoginResult::LoggedIn;
    return check;
}

// PasswordRequired gives an empty text just as LoggedIn does, so an empty text alone does not mean
// that the login stands; the caller has to look at the result too.
QString LoginRefusalText(LoginResult result)
{
    switch (result) {
    case LoginResult::NoRight:
        return LoadStrOfText("Nie masz uprawnień do logowania!");
    case LoginResult::WrongPassword:
        return LoadStrOfText("Błędne hasło!");
    case LoginResult::NoPassword:
        return LoadStrOfText("To konto nie ma hasła. Hasło może mu nadać tylko użytkownik z prawem "
                             "zarządzania użytkownikami.");
    default:
        return QString();
    }
}

void SetLoggedIn(TSettings& settings, const LoginUser& user)
{
    settings.LoggedUserLevel = user.isadmin.toInt();
    settings.LoggedUserId = user.id;
    settings.LoggedUserName = user.lastname;
}

// Level 0 and id -1 stand for nobody, the same values an unfilled LoginUser has. The name is kept
// in Polish and not translated here.
void SetLoggedOut(TSettings& settings)
{
    settings.LoggedUserLevel = 0;
    settings.LoggedUserId = -1;
    settings.LoggedUserName = QStringLiteral("Niezalogowany");
}

bool StorePasswordHash(const QSqlDatabase& db, int userId, const QString& plain, QString* error)
{
    return ExecSql(db, QStringLiteral("UPDATE users SET password = :PASSWORD WHERE id = :ID"),
        { { QStringLiteral("PASSWORD"), HashPassword(plain) }, { QStringLiteral("ID"), userId } }, error);
}

// The error text stays local, as callers get only yes or no. NULL and the empty text both count as
// no password.
bool AdministratorPasswordSet(const QSqlDatabase& db)
{
    QString error;
    const auto count = SelectValue(db,
        QStringLiteral("SELECT COUNT(*) FROM users WHERE isadmin = :LEVEL AND password IS NOT NULL"
                       " AND password <> ''"),
        { { QStringLiteral("LEVEL"), int(LevelAdministrator) } }, &error);
    return error.isEmpty() && count && count->toInt() > 0;
}

bool EnsureAdministratorPassword(
    const QSqlDatabase& db, const std::function<std::optional<QString>()>& ask, QString* error)
{
    // A database error here also reads as "none set"; the next query then runs and reports its own
    // error to the caller.
    if (AdministratorPasswordSet(db))
        return true;
    const auto id = SelectValue(db,
        QStringLiteral("SELECT MIN(id) FROM users WHERE isadmin = :LEVEL"),
        { { QStringLiteral("LEVEL"), int(LevelAdministrator) } }, error);
    // MIN over no rows still returns one row, holding NULL, so a missing administrator shows as a
    // null value and not as a missing one. A text the database already gave is kept.
    if (!id || id->isNull()) {
        if (error && error->isEmpty())
            *error = QStringLiteral("Brak konta administratora.");
        return false;
    }
    // Asked only once an account to receive the password is known. A missing ask, a cancelled one
    // and an empty password all count as a refusal, and no error text is written for them here.
    const std::optional<QString> password = ask ? ask() : std::nullopt;
    if (!password || password->isEmpty())
        return false;
    return StorePasswordHash(db, id->toInt(), *password, error);
}

} // namespace vorlix
