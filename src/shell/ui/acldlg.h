#pragma once
// "Poziomy dostępu do funkcji programu": the access list (table acl) with
// the level each guarded function requires. Editable only for users who
// pass entry 1 of the list itself; read-only while the list is not open.

#include <QDialog>

#include <functional>

class QPushButton;
class QTableView;
class QToolButton;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;

class TAclDlg : public QDialog
{
    Q_OBJECT
public:
    // acl: the database module's acl_sql; checkAccess: the access test for an entry of the list.
    TAclDlg(SqlDataSet* acl, std::function<bool(int aclId)> checkAccess, QWidget* owner = nullptr);
    ~TAclDlg() override;

    // Opens the protocol-status dictionary; unset: the button is disabled.
    std::function<void()> OnProtocolStatuses;

    QTableView* AclDBGrid = nullptr;
    QWidget* ACLDBNavigator = nullptr;
    QToolButton* PriorBtn = nullptr;
    QToolButton* NextBtn = nullptr;
    QToolButton* InsertBtn = nullptr;
    QToolButton* DeleteBtn = nullptr;
    QToolButton* EditBtn = nullptr;
    QToolButton* PostBtn = nullptr;
    QToolButton* RefreshBtn = nullptr;
    QPushButton* ProtStatusBtn = nullptr;
    QPushButton* CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void ApplyAccess(bool allowed);
    void SetUpFields();
    void SelectCurrentRow();
    void ApplyUpdates();
    void DeleteRecord();
    // Cancels a new row nothing was entered in; true when it did.
    bool DropEmptyInsert();
    // Stores what the grid shows, a cell being typed in too; false (told) when that failed.
    bool StoreEdits();

    SqlDataSet* m_acl;
    std::function<bool(int)> m_checkAccess;
    DataSetModel* m_model = nullptr;
    bool m_allowed = false;
};

} // namespace vorlix
