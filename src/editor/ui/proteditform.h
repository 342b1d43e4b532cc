#pragma once
// The window in which one protocol is edited: page 0 of the main window
// opened with a protocol id. It owns the protocol's TPData (opened with the
// session lock), embeds the structure tree, and shows for the selected node
// the result grid with its measurement-condition bar; the header pane and
// the notes and verdict pane sit in the two other category panels.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPoint;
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
class TMeasRndSetupDlg;
class TPData;
class TProtDocsPanel;
class TProtStructForm;
class TResultGrid;
enum class RndGenerator;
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
    // The save alone: what is being typed stays open (the autosave saves
    // between the user's keys). The user's actions call TakeTyped first.
    Q_INVOKABLE bool SaveProtocol();
    // Takes what is being typed anywhere in the editor (an open cell, a
    // number field, the notes, a document) as Enter would; false when a
    // typed value was refused with its message and the action must wait.
    bool TakeTyped();
    Q_INVOKABLE void SetCustomerAndObject(int customerId, int objectId);
    // A protocol just made from the list: its root and, for a kind above 1,
    // that kind's table, each only where missing; the table is selected.
    Q_INVOKABLE void PrepareNewProtocol(int kind);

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
            *EarthKindPanel = nullptr, *ProtUlPanel = nullptr, *LKablePanel = nullptr,
            *KableFELVPanel = nullptr, *ProtUffPanel = nullptr, *MeasNotesPanel = nullptr;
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
    // Its widgets are made on the pane's first show; code that needs them before asks here.
    void EnsureNotesPane();
    QPlainTextEdit* DecisionMemo = nullptr;
    QTextEdit* NotesEditor = nullptr;
    void NotesFromMeasActionExecute();
    // --- documents and the rich-text editor of the notes (proteditdocs.cpp) ---
    TProtDocsPanel* DocsPanel = nullptr;
    QAction* EditNotesAction = nullptr;
    void EditNotesActionExecute();
    // The main window attaches a dropped or opened file here.
    Q_INVOKABLE void AddAttachment(const QString& path);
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

    // --- protocol menu, print entries, list actions and keys (proteditactions.cpp) ---
    QAction* SelectObjectAction = nullptr;
    QAction* ProtPrintPrevAction = nullptr;
    QAction* ProtPrintPrevNewAction = nullptr;
    QAction* ProtPrintAction = nullptr;
    QAction* ProtCalcMeasAct = nullptr;
    QAction* MeasConditionsAct = nullptr;
    QAction* ExportMetrelAction = nullptr;
    QAction* ProtMettersAddAction = nullptr;
    QAction* ProtMettersRowUpAction = nullptr;
    QAction* ProtMettersRowDownAction = nullptr;
    QAction* ProtUsersAddUserAction = nullptr;
    QAction* ProtUsersMoveUpAction = nullptr;
    QAction* ProtUsersMoveDownAction = nullptr;
    QAction* ProtNextDateMoveUpAction = nullptr;
    QAction* ProtNextDateMoveDownAction = nullptr;
    // The actions of the category "Protokół", in the order of the protocol menu.
    QList<QAction*> ProtocolActions() const;
    void InstallProtocolMenu();
    // Enables and marks the actions by the state of the editor and of the services.
    void UpdateActions();
    // The page caption for this protocol: "Edycja protokołu", its number and object address.
    QString CaptionText() const;
    void UpdateCaption();
    void SelectObjectActionExecute();
    void ProtMettersAddActionExecute();
    void ProtUsersAddUserActionExecute();
    void ProtPrintPrevActionExecute();
    void ProtPrintPrevNewActionExecute();
    void ProtPrintActionExecute();
    void ProtCalcMeasActExecute();
    void MeasConditionsActExecute();
    // The performers dialog on its select page: the chosen id, -1 when cancelled.
    std::function<int()> ChooseUser;
    // The customer and object picker, preset with the protocol's pair.
    struct PickedObject {
        bool ok = false;
        int customerId = -1;
        int objectId = -1;
        QString text;
    };
    std::function<PickedObject(int customerId, int objectId)> ChooseObject;

    // --- structure actions, clipboard, wizards and dynamic menus (proteditstruct.cpp) ---
    QMenu* StructPopupMenu = nullptr;
    void StructPopupMenuPopup();
    // Refills DynamicPopupMenu for the control it pops up for.
    void DynamicPopupMenuPopup(QWidget* control);
    void StructDataCopyActionExecute();
    void StructDataCutActionExecute();
    void StructDataPasteActionExecute();
    void AddWizardValues(QObject* sender);
    void StructDocEditActionExecute();
    // Opens DynamicPopupMenu at a screen point with the entries of control.
    void PopupDynamicMenu(QWidget* control, const QPoint& globalPoint);

    // --- further handlers (proteditrows.cpp) ---
    // Tag 1 group rows, 0 measurement rows, -1 values cleared; on the selected rows.
    void MeasGroupActExecute(int tag);
    // A row for the value generators when the table shown has none.
    void EnsureMeasLine();

    // --- insulation value generators (proteditrnd.cpp) ---
    void MeasRndSetupActExecute();
    void GenerateValues(RndGenerator generator);
    // Numbers in [0, 1) for the generated values; unset, the program's generator.
    std::function<double()> RandomSource;
    void ProtDocMoveToStructActionExecute();
    void ProtDocsMoveToStructActionExecute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's parts, over ProtData as it stands.
    void Build();
    // Takes the parts down again, ProtData left as it is.
    void TearDown();
    // The whole window made anew in the language in force, with every unsaved
    // change, the page, the node and the cell the user had.
    void Remake();
    QAction* NewAction(const char* name, const QString& caption, const QString& hint);
    void BuildFrame();
    void BuildConditionBar();
    QWidget* BuildHeaderPane();
    QWidget* BuildNotesPane();
    void BuildNotesActions();
    QWidget* BuildNotesPaneContents();
    // The notes pane's grids and editors given their columns, keys and menus.
    void SetUpNotesWidgets();
    QWidget* BuildListsPanel();
    QTableView* ListGrid(DataSet* dataSet, const QList<QPair<QString, QString>>& columns, const char* name);
    void ReselectNode();
    void BuildDocsPanel(QWidget* column);
    void HookNotesEditor();
    void NotesToEditor();
    void NotesFromEditor();
    void BuildActions();
    void BuildStructActions();
    void InstallKeys();
    void MoveListRow(DataSet& list, int direction, const QString& key, QTableView* grid);
    void ShowDocument();
    void BuildRowActions();
    void BuildGeneratorActions();
    // Shows the generators of the table's kind; a new table starts on L1.
    void ShowGeneratorActions(int kind);
    // Moves the current document into the structure; false when it stays.
    bool MoveDocumentToStructure(bool single);
    void DocumentFromEditor();

    TDataProt& m_dataProt;
    bool m_opened = false;
    int m_builtLanguage = -1;
    bool m_remakePending = false;
    bool m_showingNotes = false;
    FieldBinder* m_binder = nullptr;
    // Bindings of a condition panel's editable combos, made when a table first shows the panel.
    std::vector<std::pair<QWidget*, std::function<void()>>> m_bindWhenShown;
    DataSetModel* m_rows = nullptr;
    std::unique_ptr<TResultTable> m_table;
    bool m_showingDocument = false;
    QWidget* m_popupFor = nullptr; // the control DynamicPopupMenu opens for
    QToolButton* m_docCreatorBtn = nullptr;
    QPointer<TMeasRndSetupDlg> m_rndSetupDlg;
    int m_rndTableNode = 0;
};

} // namespace vorlix
