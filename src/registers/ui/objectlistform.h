#pragma once
// "Zleceniodawcy": the register of customers (upper half) and of the
// current customer's objects on four tabs, one per object type. The main
// window shows it as a page (mode 0); the object picker embeds it in
// picker mode (any other mode), where a double click confirms the picker.

#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QTableView;
class QPushButton;
class QToolButton;

namespace vorlix
{

class DataSetModel;
class TDataProt;
class TSettings;

class TObjectListForm : public QWidget
{
    Q_OBJECT
public:
    TObjectListForm(TDataProt& database, TSettings& settings, QWidget* owner, int mode);
    ~TObjectListForm() override;

    int CustomerId = -1;
    int ObjectId = -1;
    int ObjectType = 0;
    const int PickerMode;

    void LocateCustomerObject(int customerId, int objectId);
    Q_INVOKABLE void GoToCustomerObject(int customerId, int objectId, int type = -1);
    void RememberCurrent();
    QString ObjectDisplayText() const;
    QTableView* GridOfType(int type) const;
    QTableView* CurrentObjectGrid() const { return GridOfType(ObjectType); }

    // The ids of the selected rows of the current objects grid, the current row included.
    QList<int> SelectedObjectIds() const;
    QList<int> SelectedCustomerIds() const;

    // Writes appliances into a tester's file: kind 0 Benning ST 755, 1 Megger
    // PAT 450; the closing box's text, empty when there is nothing more to
    // tell (the user cancelled, or a refusal was told already).
    using TesterExport = std::function<QString(
        int kind, const QString& path, const QStringList& objectIds, const QStringList& customerIds)>;
    // Set, it enables "Eksport" and "Eksport zleceniodawców i obiektów".
    void SetTesterExport(TesterExport exporter);
    // The save dialog, the export and its closing box.
    void ExportToTesters(const QList<int>& objectIds, const QList<int>& customerIds);

    // The page's actions.
    QAction* ObjectInsertAction = nullptr;
    QAction* ObjSearchAct = nullptr;
    QAction* CustomerCopyAction = nullptr;
    QAction* ObjSelectAllAction = nullptr;
    QAction* ObjectCopyAction = nullptr;
    QAction* ObjectDeleteAction = nullptr;
    QAction* FindProtAction = nullptr;
    QAction* ObiektChangeAction = nullptr;
    QAction* AllGridCopyAction = nullptr;
    QAction* CustSearchAct = nullptr;
    QAction* ObjectsImportAction = nullptr;
    QAction* ObjectsExportAction = nullptr;

    QPushButton* HeaderBtn = nullptr;
    QWidget* CustDBNavigator = nullptr;
    QWidget* ObjDBNavigator = nullptr;
    QWidget* CustSearchPanel = nullptr;
    QWidget* ObjSearchPanel = nullptr;
    QLineEdit* CustSearchEdit = nullptr;
    QLineEdit* ObjSearchEdit = nullptr;
    QTableView* MasterCustGrid = nullptr;
    QTabWidget* ObjectsPageControl = nullptr;
    QToolButton* ExportBtn = nullptr;
    QSplitter* Splitter = nullptr;

    // --- handlers (also for tests) ---
    void CustomerInsert();
    void CustomerEdit();
    void CustomerDelete();
    void CustomerCopy();
    void ObjectInsert();
    void ObjectEdit();
    void ObjectCopy();
    void ObjectDelete();
    void ObjectChangeType();
    void FindProtocols();
    void ObjectsImport();
    void AllGridCopy();
    void ObjSelectAll();
    void Refresh(bool customers);
    void SearchEditChange(QLineEdit* edit);
    void SearchActToggled(bool customers, bool on);
    void ShowTab(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The category of the objects' entries, the key of the main window's page menu.
    static inline const QString ObjectsCategory
        = QStringLiteral("Kartoteka obiektów"); // untranslated: a menu key

    void BuildActions();
    QWidget* BuildCustomersPanel();
    QWidget* BuildObjectsPanel();
    QWidget* MakeNavigator(const QString& name, bool customers);
    void FormShow();
    void FillMainMenu();
    void SetCustomerColumns();
    void SetObjectColumns();
    void SyncGrid(QTableView* grid);
    void GridDoubleClicked(bool customers);
    bool GridKey(QTableView* grid, int key, Qt::KeyboardModifiers modifiers);
    void PopupMenu(QTableView* grid, const QPoint& at);
    void ConfirmHost();

    TDataProt& m_database;
    TSettings& m_settings;
    TesterExport m_testerExport;
    DataSetModel* m_custModel = nullptr;
    DataSetModel* m_objModel = nullptr;
    QTableView* m_objectGrids[4] = {};
    QLabel* m_tabHeaders[4] = {};
    QWidget* m_header = nullptr;
    bool m_shown = false;
    bool m_settingColumns = false;
};

} // namespace vorlix
