#pragma once
// "Logowanie do VORLIX+": the user picks his name among the users who may
// log in and gives his password. The result lives in the run-time login
// members of the settings. Closing without a login while logins are
// required asks whether to end the program.

#include "shell/login.h"

#include <QDialog>
#include <QSqlDatabase>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;
class TSettings;

class TLoginDlg : public QDialog
{
    Q_OBJECT
public:
    TLoginDlg(QWidget* owner, const QSqlDatabase& connection, TSettings& settings);

    void UpdateControls();

    SqlDataSet* UsersQuery = nullptr;
    QString LoginMessage; // text of the last refusal

    QTableView* UsersListDBGrid = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QPushButton* OKBtn = nullptr; // "Zaloguj"
    QPushButton* CancelBtn = nullptr; // "Zamknij"
    QPushButton* LogoutBtn = nullptr; // "Wyloguj"

    // Asks an administrator who has no password for a new one; nullopt when
    // he gives none. Shows TNewPasswordDlg unless replaced.
    std::function<std::optional<QString>()> AskNewPassword;

signals:
    void LoggedOut();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    // False keeps the dialog open.
    bool FormCloseQuery(int result);
    bool TryLogin();
    void LogoutBtnClick();
    LoginUser CurrentUser() const;
    void SelectCurrentRow();

    QSqlDatabase m_connection;
    TSettings& m_settings;
    DataSetModel* m_model = nullptr;
};

// Sets the password of an administrator who had none: the password twice.
class TNewPasswordDlg : public QDialog
{
    Q_OBJECT
public:
    // text: the line above the boxes (empty: the administrator's); allowEmpty: an
    // empty password, removing the one there was, may be given; title: the
    // window's (empty: "Hasło administratora").
    explicit TNewPasswordDlg(QWidget* owner = nullptr, const QString& text = {}, bool allowEmpty = false,
        const QString& title = {});

    QString Password() const;

    QLineEdit* NewPasswordEdit = nullptr;
    QLineEdit* RepeatPasswordEdit = nullptr;
    QPushButton* OKBtn = nullptr;

private:
    void UpdateControls();
    bool m_allowEmpty = false;
};

} // namespace vorlix
