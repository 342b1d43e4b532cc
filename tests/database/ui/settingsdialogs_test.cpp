// The options dialog's login switch and the users register on the database
// module, on both dialects.

#include "../openmoduletest.h"
#include "formcheck.h"
#include "shell/passwords.h"
#include "shell/ui/gridheaderview.h"
#include "shell/ui/logindlg.h"
#include "shell/ui/optionsdlg.h"
#include "shell/ui/usersdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// The tests drive the options dialog and the users register through their widgets and then look at
// the settings object, the dataset and the database itself. The register works directly on the
// module's users_sql, so a test picks a user by moving that dataset with Locate, and the dialog's
// editors follow the current record. Rights come from LoginMode, LoggedUserId and LoggedUserLevel
// in the settings, which are set before the dialog is built. A password box is modal, so its
// answer is queued before the button that opens it is clicked.
class SettingsDialogsTest : public OpenModuleTest
{
protected:
    QString nologin() { return value(QStringLiteral("SELECT param_str FROM settings WHERE param_name = 'nologin'")); }
    QString password(int id) { return value(QStringLiteral("SELECT password FROM users WHERE id = %1").arg(id)); }
    std::unique_ptr<TUsersDlg> ShowUsers(TUsersDlg::Page page)
    {
        // The dialog gets the module's own dataset, not a copy, so its position, filter and edit
        // state are shared with the test. The callback captures the fixture, which outlives the
        // dialog.
        auto dlg = std::make_unique<TUsersDlg>(
            settings, module->users_sql, [this](int aclId) { return module->CheckAccess(aclId); });
        // The page is chosen before the dialog is shown, so it appears in the right mode from the
        // start.
        dlg->SetPage(page);
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    // Answers the password box of "Zmień hasło" once it shows: both entries
    // masked; OK when it may be pressed (*okEnabled), else Cancel.
    void AnswerPasswordBox(const QString& first, const QString& second, bool* okEnabled)
    {
        // The click that opens the box blocks until the box closes, so this has to be queued first
        // and runs from the box's own event loop. The strings are copied, but okEnabled is a plain
        // pointer: the caller's variable must still exist when the timer fires.
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<TNewPasswordDlg*>(QApplication::activeModalWidget());
            // A failed assertion leaves only this lambda, not the test that queued it.
            ASSERT_NE(box, nullptr) << "no password box";
            EXPECT_EQ(box->NewPasswordEdit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(box->RepeatPasswordEdit->echoMode(), QLineEdit::Password);
            box->NewPasswordEdit->setText(first);
            box->RepeatPasswordEdit->setText(second);
            *okEnabled = box->OKBtn->isEnabled();
            if (*okEnabled)
                box->OKBtn->click();
            else
                box->reject();
        });
    }
};

TEST_P(SettingsDialogsTest, TheLoginSwitchWritesNologin)
{
    settings.LoginMode = 0;
    settings.LoggedUserId = 1;
    settings.LoggedUserLevel = 1;
    TOptionsDlg dlg(settings);
    // The dialog writes its settings through this callback; here it leads to the database, where
    // nologin() reads the value back.
    dlg.WriteSettingText = [this](const QString& name, const QString& text) { module->WriteSettingText(name, text); };
    // LoginMode starts at 0. The first round flips the box and gives "1", the second flips it
    // again and gives "0", so both directions are covered.
    for (const char* expected : { "1", "0" }) {
        dlg.show();
        dlg.LoginCheckBox->setChecked(!dlg.LoginCheckBox->isChecked());
        dlg.OKBtn->click();
        EXPECT_EQ(nologin(), QString::fromLatin1(expected));
        EXPECT_EQ(settings.LoginMode, QString::fromLatin1(expected).toInt());
        // Switching logins either way drops the logged user to -1, while the level checked after
        // the loop stays 1.
        EXPECT_EQ(settings.LoggedUserId, -1);
    }
    EXPECT_EQ(settings.LoggedUserLevel, 1);
}

TEST_P(SettingsDialogsTest, ANewPasswordIsStoredAsAHashOnlyAndAnEmptyOneAsNull)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (20, 'Jan Kowalski', 4, 0)"));
    settings.LoggedUserLevel = 1;
    auto dlg = ShowUsers(TUsersDlg::EditPage);
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 20));
    EXPECT_EQ(dlg->NameEdit->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_TRUE(dlg->ComboBoxIsAdmin->isEnabled());
    // Starts as true, so the first EXPECT_FALSE also proves that the answer really ran.
    bool ok = true;
    AnswerPasswordBox(QStringLiteral("tajne hasło"), QStringLiteral("tajne hasł"), &ok);
    dlg->SetPasswordButton->click();
    EXPECT_FALSE(ok) << "two different entries are not taken";
    // The refused entry left no trace: the user still has no password in the table.
    EXPECT_TRUE(password(20).isEmpty());
    AnswerPasswordBox(QStringLiteral("tajne hasło"), QStringLiteral("tajne hasło"), &ok);
    dlg->SetPasswordButton->click();
    EXPECT_TRUE(ok);
    // The password is read from the table only after this button has closed the register.
    dlg->OkEditButton->click();
    EXPECT_EQ(dlg->ChosenUserId, 20);
    const QString stored = password(20);
    EXPECT_TRUE(IsPasswordHash(stored)) << stored.toStdString();
    // The hash is checked through VerifyPassword against the entered text, not compared with a
    // fixed string.
    EXPECT_TRUE(VerifyPassword(QStringLiteral("tajne hasło"), stored).matches);
    EXPECT_FALSE(stored.contains(QStringLiteral("tajne")));
    // Points the settings at a file in the test's own directory, so SaveToRegistry writes there
    // and the file can be searched for the password.
    settings.StorePath = m_dir.filePath(QStringLiteral("store"));
    ASSERT_TRUE(settings.SaveToRegistry());
    QFile file(settings.StorePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("tajne")) << "no password text in the settings file";

    dlg->show();
    // The register was closed and shown again, so the user is located anew before the button is
    // pressed.
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 20));
    AnswerPasswordBox(QStringLiteral("inne"), QStringLiteral("inne!"), &ok); // refused: nothing changes
    dlg->SetPasswordButton->click();
    dlg->OkEditButton->click();
    // The stored hash must be the very same string: a refused entry followed by OK does not write
    // the password again.
    EXPECT_EQ(password(20), stored);
}

TEST_P(SettingsDialogsTest, WithoutTheRightOnlyTheOwnPasswordCanBeChanged)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (21, 'Ewa Nowak', 4, 0)"));
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (22, 'Piotr Zając', 4, 0)"));
    settings.LoginMode = 0;
    // User 21 is logged in at level 4, the same value both users have in isadmin, and so lacks the
    // right to edit others.
    settings.LoggedUserId = 21;
    settings.LoggedUserLevel = 4;
    auto dlg = ShowUsers(TUsersDlg::EditPage);
    // On the record of another user neither the name nor the password may be touched.
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 22));
    EXPECT_FALSE(dlg->NameEdit->isEnabled());
    EXPECT_FALSE(dlg->SetPasswordButton->isEnabled());
    // On the own record the password button comes alive, but the user still cannot change the own
    // role.
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 21));
    EXPECT_TRUE(dlg->GroupBoxLogin->isEnabled());
    EXPECT_TRUE(dlg->SetPasswordButton->isEnabled());
    EXPECT_FALSE(dlg->ComboBoxIsAdmin->isEnabled());
    // The column holds 64 characters.
    ASSERT_NE(dlg->NameEdit->validator(), nullptr);
    // One character over the limit is invalid; after chop(1) the 64 that remain are acceptable.
    // The text and the position are variables because validate() takes both by reference.
    QString name(65, QLatin1Char('x'));
    int at = 0;
    EXPECT_EQ(dlg->NameEdit->validator()->validate(name, at), QValidator::Invalid);
    name.chop(1);
    EXPECT_EQ(dlg->NameEdit->validator()->validate(name, at), QValidator::Acceptable);
    // The two inserted users and one that was there before: the whole list stays visible without
    // the right.
    EXPECT_EQ(dlg->UsersListDBGrid->model()->rowCount(), 3);
}

TEST_P(SettingsDialogsTest, SelectModeSearchesInactiveUsersAndReturnsTheChosenOne)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (23, 'Anna Czynna', 4, 0)"));
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (24, 'Adam Uśpiony', 4, 1)"));
    auto dlg = ShowUsers(TUsersDlg::SelectPage);
    // Takes the row count from the grid but the names from the dataset, relying on row n of the
    // grid being row n of the dataset under its current filter.
    auto shown = [&] {
        QStringList names;
        for (int row = 0; row < dlg->UsersXDBGrid->model()->rowCount(); ++row)
            names << module->users_sql->ValueAt(row, module->users_sql->FieldByName(QStringLiteral("lastname")).Index()).toString();
        return names;
    };
    EXPECT_FALSE(shown().contains(QStringLiteral("Adam Uśpiony")));
    dlg->SearchEdit->setText(QStringLiteral("Uśpiony"));
    // Without a search the inactive user is hidden; a search for the name brings that user up,
    // alone in the list.
    EXPECT_EQ(shown(), QStringList { QStringLiteral("Adam Uśpiony") });
    dlg->OkSelectButton->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->ChosenUserId, 24);
    // The filter sits on the shared dataset, so the dialog has to take it off when it closes.
    EXPECT_FALSE(module->users_sql->Filtered()) << "the rest of the program sees every user";

    // The same dialog is used again: Cancel must replace the Accepted left from the first run.
    dlg->show();
    dlg->CancelButton->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_P(SettingsDialogsTest, TheNewRowIsTheMarkedOneAfterInsert)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname, isadmin, notactive) VALUES (23, 'Anna Bis', 4, 0), "
                        "(24, 'Zenon Ostatni', 4, 0)"));
    settings.LoginMode = 1; // logins off: the register may be edited
    settings.LoggedUserLevel = 1;
    auto dlg = ShowUsers(TUsersDlg::EditPage);
    // The insert starts from user 23 with another user after it, so the marked row is checked away
    // from a plain end of the list.
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 23));
    ASSERT_TRUE(dlg->InsertBtn->isVisible() && dlg->InsertBtn->isEnabled());
    dlg->InsertBtn->click();
    ASSERT_EQ(module->users_sql->State(), DataSetState::Insert);
    // RecNo counts from 1 and grid rows from 0: record 2 is row 1.
    const int row = module->users_sql->RecNo() - 1;
    QTableView* grid = dlg->UsersListDBGrid;
    EXPECT_EQ(grid->currentIndex().row(), row);
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), row);
    // The marked row is the one the editors show.
    EXPECT_EQ(grid->model()->index(row, 0).data().toString(), dlg->NameEdit->text());
    // Whatever the new record shows as its name is selected first, so the typing replaces it
    // instead of adding to it.
    dlg->NameEdit->selectAll();
    QTest::keyClicks(dlg->NameEdit, QStringLiteral("Nowy Wykonawca"));
    dlg->PostBtn->click();
    // After posting, the grid still stands on the new record and shows its new name.
    EXPECT_EQ(grid->currentIndex().data().toString(), QStringLiteral("Nowy Wykonawca"));
    dlg->OkEditButton->click();
}

TEST_P(SettingsDialogsTest, UsersListsShowTheirHeadersLinesAndInactiveNames)
{
    exec(QStringLiteral("INSERT INTO users (id, lastname, func, leg_name, leg_no, isadmin, notactive) VALUES "
                        "(25, 'Anna Czynna', 'Wykonał', 'E', 'E/123/2020', 4, 0), "
                        "(26, 'Adam Uśpiony', 'Sprawdził', 'D', 'D/9/2019', 4, 1)"));
    auto dlg = ShowUsers(TUsersDlg::SelectPage);
    if (dialect() == Dialect::File) {
        EXPECT_TRUE(FormIsClean(*dlg));
        SaveFormPicture(*dlg, QStringLiteral("users register, select page with performers"));
    }
    // "Uprawnienia" spans its two columns above their captions.
    auto* header = qobject_cast<GridHeaderView*>(dlg->UsersXDBGrid->horizontalHeader());
    ASSERT_TRUE(header);
    QStringList captions, groups;
    // Each header cell becomes its text with the first and last visual column: a group over
    // columns 2 and 3 reads "Uprawnienia@2-3", a caption over one column "Funkcja@1-1".
    for (const GridHeaderView::Cell& cell : header->cells())
        (cell.caption ? captions : groups)
            << cell.text + QStringLiteral("@%1-%2").arg(cell.firstVisual).arg(cell.lastVisual);
    EXPECT_EQ(captions,
        QStringList({ QStringLiteral("Imię i nazwisko@0-0"), QStringLiteral("Funkcja@1-1"),
            QStringLiteral("Nazwa@2-2"), QStringLiteral("Numer@3-3") }));
    EXPECT_EQ(groups, QStringList({ QStringLiteral("Uprawnienia@2-3") }));
    const int line = dlg->UsersXDBGrid->fontMetrics().lineSpacing();
    // With a line spacing of 16 pixels, a row of the select list needs at least 48, while one of
    // the register's list lies from 32 to 47.
    EXPECT_GE(dlg->UsersXDBGrid->rowHeight(0), 3 * line);
    EXPECT_GE(dlg->UsersListDBGrid->rowHeight(0), 2 * line);
    EXPECT_LT(dlg->UsersListDBGrid->rowHeight(0), 3 * line);
    EXPECT_EQ(dlg->UsersListDBGrid->model()->headerData(0, Qt::Horizontal).toString(),
        QStringLiteral("Użytkownicy"));
    EXPECT_EQ(dlg->findChild<QLabel*>(QStringLiteral("SearchLabel"))->buddy(), dlg->SearchEdit);

    // Down and Enter in the search move on to the list; Enter there chooses.
    dlg->SearchEdit->setFocus();
    QTest::keyClick(dlg->SearchEdit, Qt::Key_Down);
    EXPECT_TRUE(dlg->UsersXDBGrid->hasFocus());
    // The focus is put back before each key, as the Down key has just moved it to the grid.
    dlg->SearchEdit->setFocus();
    QTest::keyClick(dlg->SearchEdit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(dlg->SearchEdit->hasFocus()) << "Enter with Shift stays";
    QTest::keyClick(dlg->SearchEdit, Qt::Key_Return);
    EXPECT_TRUE(dlg->UsersXDBGrid->hasFocus());
    // Enter in the grid takes the current record, so the dataset is placed on user 25 first.
    ASSERT_TRUE(module->users_sql->Locate(QStringLiteral("id"), 25));
    QTest::keyClick(dlg->UsersXDBGrid, Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->ChosenUserId, 25);

    // The inactive name is struck out in the register's list, the active one is not.
    dlg = ShowUsers(TUsersDlg::EditPage);
    // Brings the inactive user into the list; the Locate for user 26 below depends on it.
    dlg->ShowNotActiveCheckBox->click();
    // Moves the shared dataset to the user, turns the record number into a grid row and reads the
    // font the model gives for that cell.
    const auto struck = [&](int id) {
        EXPECT_TRUE(module->users_sql->Locate(QStringLiteral("id"), id));
        const QModelIndex index = dlg->UsersListDBGrid->model()->index(module->users_sql->RecNo() - 1, 0);
        return index.data(Qt::FontRole).value<QFont>().strikeOut();
    };
    EXPECT_TRUE(struck(26));
    EXPECT_FALSE(struck(25));
    if (dialect() == Dialect::File)
        SaveFormPicture(*dlg, QStringLiteral("users register, edit page with an inactive performer"));
    dlg->OkEditButton->click();
}

// Instantiates the suite, so the tests above run once for each dialect.
VORLIX_ON_BOTH_DIALECTS(SettingsDialogsTest);

} // namespace
