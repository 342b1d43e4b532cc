#pragma once
// A dictionary of the protocol header edited in a grid bound straight to a
// shared dataset of the database module, with a navigator and a close
// button. Every posted change and deletion goes to the database at once;
// the dataset's own rules give the defaults and refuse what must stay.
// Changing a dictionary needs entry 13 of the access list; without it the
// grid is read-only and the navigator only moves and refreshes.

#include <QDialog>

#include <functional>
#include <vector>

class QTableView;
class QToolButton;
class QPushButton;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;

class TDictionaryDlg : public QDialog
{
    Q_OBJECT
public:
    ~TDictionaryDlg() override;

    QWidget* ButtonsPanel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QWidget* ProtStatusDBNavigator = nullptr;
    QToolButton* PriorBtn = nullptr;
    QToolButton* NextBtn = nullptr;
    QToolButton* InsertBtn = nullptr;
    QToolButton* DeleteBtn = nullptr;
    QToolButton* EditBtn = nullptr;
    QToolButton* PostBtn = nullptr;
    QToolButton* RefreshBtn = nullptr;

    SqlDataSet* DataSet() const { return m_data; }
    QTableView* Grid() const { return m_grid; }
    // Read-only grid and no insert, delete, edit or post without the right.
    void ApplyAccess(bool allowed);
    // Reads the dictionary again and goes back to the row that was current.
    void RefreshData();

protected:
    // checkAccess: the access test for an entry of the access list.
    TDictionaryDlg(
        SqlDataSet* data, bool connected, std::function<bool(int aclId)> checkAccess, QWidget* owner);
    // Builds the grid (named gridName) into parent; the columns come from SetUpFields.
    QTableView* MakeGrid(QWidget* parent, const QString& gridName);
    void FinishLayout(QWidget* gridHolder);
    // Shows the named fields in this order with these titles and widths.
    struct Column {
        const char* field;
        const char* title;
        int width;
    };
    void SetUpFields(const std::vector<Column>& columns);
    virtual void SetUpColumns() = 0;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void SelectCurrentRow();
    bool PostAndApply();
    void DeleteRecord();

    SqlDataSet* m_data;
    QTableView* m_grid = nullptr;
    DataSetModel* m_model = nullptr;
    std::function<bool(int)> m_checkAccess;
    bool m_allowed = true;
};

} // namespace vorlix
