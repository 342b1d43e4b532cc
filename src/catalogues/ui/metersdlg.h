#pragma once
// "Kartoteka mierników": the register of the firm's meters (table meters) on
// two pages whose tabs are hidden: editing the register, and choosing a meter
// for a protocol. Certificate files are referred to by path, never copied.

#include <QDialog>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;

class TMetersDlg : public QDialog
{
    Q_OBJECT
public:
    // meters: the database module's meters_sql; checkAccess: the access test for an entry of the access list.
    TMetersDlg(SqlDataSet* meters, std::function<bool(int aclId)> checkAccess, QWidget* owner = nullptr);
    ~TMetersDlg() override;

    // The callers choose the page before each showing.
    QWidget* TabSheetMetersSelect = nullptr;
    QWidget* TabSheetMetersEdit = nullptr;
    QStackedWidget* PageControlMeters = nullptr;
    void SetPage(QWidget* page);

    // Id of the meter current when the dialog last closed (0: none); -1 after construction.
    int SelectedMeterId = -1;

    // Opens the maker's page of meters; tests replace it.
    std::function<void()> OpenMetersOffer;

    // select page
    QLineEdit* SearchEdit = nullptr;
    QTableView* MetersDBGridSelect = nullptr;
    QPushButton* HelpSelectBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QLabel* OfferLabel = nullptr;
    QPushButton* OkSelectButton = nullptr;
    // edit page
    QTableView* MetersDBGridEdit = nullptr;
    QGroupBox* EditGroupBox = nullptr;
    QLineEdit* TypeEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QLineEdit* SerialEdit = nullptr;
    QCheckBox* Add2NewProtCheckBox = nullptr;
    QGroupBox* CheckGroupBox = nullptr;
    QDateEdit* LegDateEdit = nullptr;
    QCheckBox* LegDateCheckCheckBox = nullptr;
    QLineEdit* LegDocEdit = nullptr;
    QPushButton* LegDocClearBtn = nullptr;
    QPushButton* LegDocAddBtn = nullptr;
    QCheckBox* LegPrintCheckBox = nullptr;
    QWidget* MetersDBNavigator = nullptr;
    QToolButton *PriorBtn = nullptr, *NextBtn = nullptr, *InsertBtn = nullptr, *DeleteBtn = nullptr,
                *EditRecordBtn = nullptr, *PostBtn = nullptr, *RefreshBtn = nullptr;
    QPushButton* OkEditButton = nullptr;
    QPushButton* HelpEditBtn = nullptr;
    QCheckBox* ShowNotActiveCheckBox = nullptr;

    void SetActiveClick();
    void SetNotActiveClick();
    void LegDocAddClick();
    void LegDocClearClick();
    void DeleteMeter();

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ApplyAccess();
    void SearchEditChange(const QString& text);
    void ShowFilter();
    void FillEditors();
    void SetField(const QString& name, const QVariant& value);
    void SelectCurrentRow();
    // Stores what the page shows, a box or cell being typed in too; false when that failed.
    bool StoreEdits();
    bool Connected() const;

    SqlDataSet* m_meters;
    std::function<bool(int)> m_checkAccess;
    DataSetModel* m_editModel = nullptr;
    DataSetModel* m_selectModel = nullptr;
    QString m_search;
    bool m_activeOnly = true;
    bool m_allowed = false;
    bool m_filling = false;
};

} // namespace vorlix
