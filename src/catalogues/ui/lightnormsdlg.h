#pragma once
// "Normy oświetleniowe": the catalogue of lighting norms, their groups of
// interiors, tasks or activities, and the required values of each. The edit
// page maintains the three tables; the selection page picks one requirement
// for a room of the lighting calculation. Works on the database module's
// shared datasets; one instance is made on first use and kept.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableView;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;
class TDataProt;

class TOswNormDlg : public QDialog
{
    Q_OBJECT
public:
    enum Page { EditPage = 0, SelectPage = 1 };
    // The result of "Pobierz normy" when no OnDownload is set: the caller runs the online update.
    static constexpr int DownloadResult = 4;
    // The online update, run while the catalogue stays open; it shows the new norms after it.
    std::function<void()> OnDownload;

    TOswNormDlg(TDataProt& dataProt, QWidget* owner = nullptr);
    ~TOswNormDlg() override;

    void SetPage(Page page);
    Page CurrentPage() const;

    int LocateNormId = 0;
    int LocateGroupId = -1;
    int LocateValuesId = -1;
    // The access test's answer on the edit page (entry 12).
    int AccessLevel = 0;

    // --- edit page ---
    QTableView* NormsGrid = nullptr;
    QTableView* GroupsGrid = nullptr;
    QTableView* ValuesGrid = nullptr;
    QWidget* NormsNavigator = nullptr;
    QWidget* GroupsNavigator = nullptr;
    QWidget* ValuesNavigator = nullptr;
    QPushButton* DownloadButton = nullptr;
    // --- selection page ---
    QTableView* SelectNormsGrid = nullptr;
    QLabel* NormLabel = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QTableView* OswXDBGrid = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void TabSheetSelectShow();
    void SearchEditChange(const QString& text);
    void OswXDBGridDblClick();
    // Navigator buttons of the three edit grids; role as NavigatorButton.
    void DBNavigatorClick(SqlDataSet& dataSet, int role);
    // Deletes the current row of dataSet (and what lies under it) after a question.
    void DeleteRow(SqlDataSet& dataSet);
    void DownloadButtonClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildEditPage();
    QWidget* BuildSelectPage();
    QWidget* MakeNavigator(const char* name, SqlDataSet& dataSet, QWidget* parent);
    void ShowNormLabel();
    // Stores what the edit page shows, a cell being typed in too; false when that failed.
    bool StoreEdits();

    TDataProt& m_dataProt;
    QStackedWidget* m_pages = nullptr;
    DataSetModel* m_requirements = nullptr;
};

} // namespace vorlix
