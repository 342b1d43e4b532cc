#pragma once
// The window in which one protocol is edited: page 0 of the main window
// opened with a protocol id. It owns the protocol's TPData (opened with the
// session lock), embeds the structure tree, and shows for the selected node
// the result grid with its measurement-condition bar; the header pane and
// the notes and verdict pane sit in the two other category panels.

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QLineEdit;
class QTableView;
class QTextEdit;
class QToolBar;
class QToolBox;
class QToolButton;

namespace vorlix
{

class DataSet;
class DataSetModel;
class FieldBinder;
class TDataProt;
class TMeasGridActions;
class TPData;
class TProtStructForm;
class TResultGrid;
class TResultTable;
class TSettings;

class TProtEditForm : public QWidget
{
    Q_OBJECT
public:
    TProtEditForm(QWidget* owner, int protId, TDataProt& dataProt, TSettings& settings);
    ~TProtEditForm() override;

    TSettings& Settings;
    std::unique_ptr<TPData> ProtData;
    const int ProtId;
    TProtStructForm* StructForm = nullptr;
    bool NoDeleteQuestion = false;
    // False when the protocol could not be opened (locked elsewhere, no connection).
    bool Opened() const { return m_opened; }

    // The save itself; tests put a failing one in its place.
    std::function<bool()> SaveHandler;

    Q_INVOKABLE bool HasUnsavedChanges();
    Q_INVOKABLE bool SaveProtocol();
    Q_INVOKABLE void SetCustomerAndObject(int customerId, int objectId);

    void ShowResultTable(TResultTable* table);
    void ShowConditionPanel(QWidget* panel);
    // The close question; true lets the editor close.
    bool FormCloseQuery();
    void ProtEditSaveActionExecute();
    void ProtEditCloseActionExecute();
    void CategoryPanelExpand(int index);

    // --- layout (names other parts refer to) ---
    QToolBar* ActionToolBar1 = nullptr;
    QToolBox* DetailsCategoryPanelGroup = nullptr;
    QWidget* HeaderCategoryPanel = nullptr;
    QWidget* MeasCategoryPanel = nullptr;
    QWidget* NotesCategoryPanel = nullptr;
    QWidget* StructTreePanel = nullptr;
    QWidget* MeasPanel = nullptr;
    QWidget* MeasDocPanel = nullptr;
    QWidget* MeasCondPanel = nullptr;
    QLabel* GridTitleLabel = nullptr;
    QToolButton* GridCreatorBtn = nullptr;
    TResultGrid* UniDBGrid = nullptr;
    // The grid's actions, menus, keys and row operations.
    TMeasGridActions* GridActions = nullptr;
    QLabel* DocTitleLabel = nullptr;
    QTextEdit* StructDocEditor = nullptr;
    QMenu* DynamicPopupMenu = nullptr;

    // Condition panels.
    QWidget *NetTypePanel = nullptr, *UProbPanel = nullptr, *TempPanel = nullptr, *UProbKablePanel = nullptr,
            *ProtUoPanel = nullptr, *ProtWKPanel = nullptr, *EarthPanel = nullptr, *EarthKrPanel = nullptr,
            *AddCondPanel = nullptr, *WeatherPanel = nullptr, *ProtITNeutralPanel = nullptr,
            *EarthKindPanel = nullptr, *ProtUlPanel = nullptr, *LKablePanel = nullptr, *KableFELVPanel = nullptr,
            *ProtUffPanel = nullptr, *MeasNotesPanel = nullptr;
    QList<QWidget*> ConditionPanels() const;
    // The condition panels shown, left to right.
    QStringList ShownConditionPanels() const;

    // --- header pane ---
    QComboBox* TypeCombo = nullptr;
    QLineEdit* NumberEdit = nullptr;
    QDateEdit* PrintDateEdit = nullptr;
    QDateEdit* MeasDateEdit = nullptr;
    QLineEdit* CustomerFirmEdit = nullptr;
    QLineEdit* CustomerAddressEdit = nullptr;
    QLineEdit* ObjectDescriptionEdit = nullptr;
    QLineEdit* ObjectAddressEdit = nullptr;
    QLineEdit* ObjectVoltageEdit = nullptr;
    QTableView* MetersGrid = nullptr;
    QTableView* UsersGrid = nullptr;
    QTableView* NextDateXDBGrid = nullptr;
    QMenu* NextDatePopupMenu = nullptr;
    // Sets the current next-test date to the measurement date plus months.
    void NextDatePeriod(int months);

    // --- notes and verdict pane ---
    QPlainTextEdit* DecisionMemo = nullptr;
    QTextEdit* NotesEditor = nullptr;
    void NotesFromMeasActionExecute();
    void DecisionsOpenDBActionExecute();
    void DecisionsAddToDBActionExecute();

    // --- actions ---
    QAction* ProtEditSaveAction = nullptr;
    QAction* ProtEditCloseAction = nullptr;
    QAction* ProtViewHeaderAction = nullptr;
    QAction* ProtViewMeasAction = nullptr;
    QAction* ProtViewNotesAction = nullptr;
    QAction* ProtMettersAddAllAction = nullptr;
    QAction* ProtMetersRemoveAction = nullptr;
    QAction* ProtUsersAddAllUserAction = nullptr;
    QAction* ProtUsersRemoveUserAction = nullptr;
    QAction* ProtNextDateAddAction = nullptr;
    QAction* ProtNextDateRemoveAction = nullptr;
    QAction* NotesFromMeasAction = nullptr;
    QAction* DecisionsAddToDBAction = nullptr;
    QAction* DecisionsOpenDBAction = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* NewAction(const char* name, const QString& caption, const QString& hint);
    void BuildFrame();
    void BuildConditionBar();
    QWidget* BuildHeaderPane();
    QWidget* BuildNotesPane();
    QWidget* BuildListsPanel();
    QTableView* ListGrid(DataSet* dataSet, const QList<QPair<QString, QString>>& columns, const char* name);
    void ReselectNode();
    void NotesToEditor();
    void NotesFromEditor();

    TDataProt& m_dataProt;
    bool m_opened = false;
    bool m_showingNotes = false;
    FieldBinder* m_binder = nullptr;
    DataSetModel* m_rows = nullptr;
    std::unique_ptr<TResultTable> m_table;
};

} // namespace vorlix
