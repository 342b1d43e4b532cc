#pragma once
// "Kartoteka wykonawców pomiarów": the users and performers (table users),
// on two pages whose tabs are hidden: editing the register, and choosing a
// performer for a protocol. Passwords are stored only as hashes.

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;
class TSettings;

class TUsersDlg : public QDialog
{
    Q_OBJECT
public:
    enum Page { SelectPage = 0, EditPage = 1 };

    // users: the database module's users_sql; checkAccess: the access test for an entry of the access list.
    TUsersDlg(TSettings& settings, SqlDataSet* users, std::function<bool(int aclId)> checkAccess,
        QWidget* owner = nullptr);
    ~TUsersDlg() override;

    // The callers choose the page before each showing.
    void SetPage(Page page);
    Page CurrentPage() const;

    // id of the current row when the dialog last closed; -1 when none.
    int ChosenUserId = -1;

    // "Zmień hasło": the new password, masked and twice; nullopt when cancelled.
    // Shows TNewPasswordDlg unless replaced.
    std::function<std::optional<QString>(const QString& text)> AskPassword;

    QStackedWidget* PageControl = nullptr;
    // select page
    QLineEdit* SearchEdit = nullptr;
    QTableView* UsersXDBGrid = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* OkSelectButton = nullptr;
    QPushButton* CancelButton = nullptr;
    // edit page
    QTableView* UsersListDBGrid = nullptr;
    QGroupBox* GroupBoxEdit = nullptr;
    QLineEdit* NameEdit = nullptr;
    QComboBox* FuncComboBox = nullptr;
    QCheckBox* Add2NewProtCheckBox = nullptr;
    QGroupBox* GroupBoxLeg = nullptr;
    QLineEdit* LegNameEdit = nullptr;
    QDateEdit* LegDateEdit = nullptr;
    QLineEdit* LegName2Edit = nullptr;
    QDateEdit* LegDate2Edit = nullptr;
    QCheckBox* LegDateCheckCheckBox = nullptr;
    QLineEdit* LegDocEdit = nullptr;
    QPushButton* LegDocClearBtn = nullptr;
    QPushButton* LegDocAddBtn = nullptr;
    QCheckBox* LegPrintCheckBox = nullptr;
    QLineEdit* LegStampEdit = nullptr;
    QPushButton* LegStampClearBtn = nullptr;
    QPushButton* LegStampAddBtn = nullptr;
    QGroupBox* GroupBoxLogin = nullptr;
    QComboBox* ComboBoxIsAdmin = nullptr;
    QPushButton* SetPasswordButton = nullptr;
    QWidget* UsersDBNavigator = nullptr;
    QToolButton* PriorBtn = nullptr;
    QToolButton* NextBtn = nullptr;
    QToolButton* InsertBtn = nullptr;
    QToolButton* DeleteBtn = nullptr;
    QToolButton* EditRecordBtn = nullptr;
    QToolButton* PostBtn = nullptr;
    QToolButton* RefreshBtn = nullptr;
    QCheckBox* ShowNotActiveCheckBox = nullptr;
    QPushButton* OkEditButton = nullptr;
    QPushButton* OKBtn = nullptr; // hidden: back to the select page

    void SetPasswordButtonClick();
    void SetActiveClick();
    void SetNotActiveClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void SearchEditChange(const QString& text);
    void UsersListDBGridSelectedRowsChanged();
    void FillEditors();
    // Puts the row into edit state and sets a field.
    void SetField(const QString& name, const QVariant& value);
    void SelectCurrentRow();
    // Stores what the page shows, a box being typed in too; false when that failed.
    bool StoreEdits();
    void ShowFilter();

    TSettings& m_settings;
    SqlDataSet* m_users;
    std::function<bool(int)> m_checkAccess;
    DataSetModel* m_listModel = nullptr;
    DataSetModel* m_selectModel = nullptr;
    QString m_search;
    bool m_activeOnly = true;
    bool m_filling = false;
    bool m_inserting = false; // "+" under way: the grids follow the dataset, not the other way
};

} // namespace vorlix
