#pragma once
// The protocol list page ("Kartoteka protokołów"): the list query in one
// grid with a search panel, a filter panel, title-click sorting, the
// archive view and a totals row. Enter or a double click asks the main
// window for the protocol's editor.
//
// Search, filter, sort and archive changes all end in RefreshKeepSelection,
// which reopens the list query and selects again the rows that stay.

#include <QPointer>
#include <QWidget>

#include <initializer_list>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;
class QToolButton;

namespace vorlix
{

// The categories the list's actions are filed under.
inline const QString ProtListCategory = QStringLiteral("Kartoteka protokołów"); // untranslated: a menu key
inline const QString ProtListPageCategory = QStringLiteral("Kartoteka");

class AppServices;
class DataSet;
class SqlDataSet;
class TDataProt;
class TProtListModel;
class TSettings;

class TProtListForm : public QWidget
{
    Q_OBJECT
public:
    TProtListForm(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent = nullptr);
    ~TProtListForm() override;

    void RefreshKeepSelection();
    void FillMainMenu();
    void BuildFilterMenus();
    Q_INVOKABLE void FilterByCustomerObject(int customerId, int objectId);

    // The dialogs the filters open; tests replace them. Each returns true on OK
    // and fills its results.
    std::function<bool(QDate& first, QDate& last)> RunSelectDate;
    std::function<bool(QString& condition, QString& caption)> RunCustomerDialog;
    std::function<bool(QString& condition, QString& caption)> RunKindDialog;
    // The date the date filters count from; tests fix it.
    std::function<QDate()> Today;

    // The printouts and the summary live in other subsystems; the program
    // installs them. An entry without one stays disabled.
    std::function<void(int protocolId)> PreviewWithBuilder;
    std::function<void(int protocolId)> PreviewWithTemplate;
    // True when every protocol went out; otherwise the selection stays for another try.
    std::function<bool(const QList<int>& ids)> PrintWithBuilder;
    std::function<bool(const QList<int>& ids)> PrintWithTemplate;
    std::function<void(DataSet& list, const QStringList& ids)> ShowMeasCount;
    std::function<bool(int protocolId, const QString& path, QString* error)> ExportWithBuilder;
    // Shows a PDF, XLS or RTF file exported alone in the desktop's viewer.
    std::function<void(const QString& path)> OpenExportedFile;
    std::function<QStringList()> ImportFromOtherDatabase;
    // Runs a tester's import and selects the protocols it made.
    void ImportFromTester(const std::function<QStringList(QWidget*)>& import);
    // After an import: the changed shared lists and the protocol list read
    // again, exactly the new protocols selected.
    void ShowImported(const QStringList& ids, std::initializer_list<SqlDataSet*> changed);
    std::function<QStringList(QWidget* owner)> ImportFromAmprobe;
    std::function<QStringList(QWidget* owner)> ImportFromBenning;
    std::function<QStringList(QWidget* owner)> ImportFromMegger;
    std::function<QStringList()> ImportFromOutsideProgram;

    int LastId = -1;
    TSettings& Settings;

    QTableView* ProtGrid = nullptr;
    TProtListModel* Model = nullptr;
    QLabel* TotalsLabel = nullptr;
    QLabel* DamageLabel = nullptr;
    QWidget* ProtSearchPanel = nullptr;
    QLineEdit* ProtSearchEdit = nullptr;
    QWidget* ProtFilterPanel = nullptr;
    QToolBar* ProtFilterActionToolBar = nullptr;
    QToolBar* ProtListActionToolBar = nullptr;
    QMenu* PopupMenu = nullptr;

    QAction* ProtEditAction = nullptr;
    QAction* ProtSearchAct = nullptr;
    QAction* ProtSearchOffAct = nullptr;
    QAction* ProtFilterAct = nullptr;
    QAction* ProtArchAct = nullptr;
    QAction* ProtRefreshAct = nullptr;
    QAction* FilterCloseAct = nullptr;
    QAction* SetProtFilterObjectAct = nullptr;
    QAction* SetProtFilterCustomerAct = nullptr;
    QAction* FilterActiveYearAct = nullptr;
    QAction* FilterYearActs[5] = {};
    QAction* AddProtAction = nullptr;
    QAction* ProtCopyAct = nullptr;
    QAction* ProtPrintPrevFastAction = nullptr;
    QAction* ProtPrintAllAct = nullptr;
    QAction* ProtPrintPrevAction = nullptr;
    QAction* ProtPrintAllOldAct = nullptr;
    QAction* ProtDeleteAct = nullptr;
    QAction* ProtCalcMeasAct = nullptr;
    QAction* ProtSetNoPrintAct = nullptr;
    QAction* ProtSetPrintAct = nullptr;
    QAction* ProtSetNoArchAct = nullptr;
    QAction* ProtSetArchAct = nullptr;
    QAction* GridCopyAction = nullptr;
    QAction* ProtStructFix = nullptr;
    QAction* ProtDuplicatesAct = nullptr;
    QMenu* NewProtocolMenu = nullptr;
    QAction* ProtImportXMLAct = nullptr;
    QAction* ImportFromVorlixAct = nullptr;
    QAction* AddProtFromBenningAct = nullptr;
    QAction* AddProtFromAmprobeAct = nullptr;
    QAction* AddProtFromMeggerAct = nullptr;
    QAction* ProtAddTarveloAct = nullptr;
    QAction* ProtExportPdfAct = nullptr;
    QAction* ProtExportXlsAct = nullptr;
    QAction* ProtExportRtfAct = nullptr;
    QAction* ProtExportXMLAct = nullptr;
    QAction* DBTransfersAct = nullptr;

    // The page's actions of one menu category, in menu order ("-" separators).
    QList<QAction*> CategoryActions(const QString& category) const;

    // --- handlers ---
    void ProtEditActionExecute();
    void ProtSearchActExecute();
    void ProtFilterActExecute();
    void FilterCloseActExecute();
    void ProtArchActExecute();
    void ProtGridTitleClick(int column);
    void FilterDateSetExecute(int tag);
    void FilterNoDateFilterActExecute();
    void FilterCustSelectActExecute();
    void FilterCustNoFilterActExecute();
    void FilterTypeSelectActExecute();
    void FilterTypeNoFilterActExecute();
    void FilterKind1ActExecute(int typeId, const QString& caption);
    void FilterKindNoFilterActExecute();
    void FilterStatusPrintedActExecute();
    void FilterStatusNoPrintedActExecute();
    void FilterStatusNoFilterActExecute();
    void FilterProtStatusActionExecute(int statusId, const QString& caption);
    void FilterProtStatusNoFilterActExecute();
    void SetProtFilterCustomerActExecute();
    void SetProtFilterObjectActExecute();
    // Sets each filter button's caption and pressed state.
    void FilterActUpdate();
    // --- actions on the current and the selected protocols ---
    void BuildNewProtocolMenu();
    void AddProtActionExecute(int kind);
    void ProtDeleteActExecute();
    void ProtSetFlagExecute(const QString& field, int value);
    void ProtSetStatusActExecute(int statusId);
    void ProtCalcMeasActExecute();
    void GridCopyActionExecute();
    void ProtCopyActExecute();
    void ProtPrintPrevFastActionExecute();
    void ProtPrintPrevActionExecute();
    void ProtPrintAllActExecute(bool withBuilder);
    void ProtDuplicatesActExecute();
    void ProtStructFixExecute();
    // --- export and import entries ---
    void ExportProtocols(const QString& extension);
    void ProtImportXMLActExecute();
    void ImportFromVorlixActExecute();
    void ProtAddTarveloActExecute();
    // The selected protocols' ids, the current one among them, in selection order.
    QList<int> SelectedIds() const;
    // Selects exactly the rows of those ids.
    void SelectIds(const QList<int>& ids);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPage();
    void BuildActions();
    void BuildProtocolActions();
    void BuildExchangeActions();
    void ReopenAtCurrent();
    void SetListControlsEnabled(bool enabled);
    void ReportOutcomeNotices(const QList<int>& locked, bool refused, const QString& refusedText);
    QStringList ListedNumbers(const QList<int>& ids) const;
    static constexpr int NoticeMs = 4000; // how long the page's notices stay
    void BuildFilterPanel();
    QToolButton* FilterButton(const char* name, const QString& caption);
    QAction* NewAction(const char* name, const QString& category, const QString& caption,
        const QString& hint, const std::function<void()>& handler);
    void FormShow();
    void UpdateSortMarkers();
    void UpdateTotals();
    void UpdateEnabled();
    void ApplyLinesPerRow();
    void PopupMenuPopup(const QPoint& at);
    bool ProtGridKeyDown(QKeyEvent* event);
    bool ProtSearchEditKeyDown(QKeyEvent* event);
    void FocusGrid();
    void RememberLastId();
    int CurrentId() const;
    QVariant CurrentValue(const char* field) const;

    QPointer<TDataProt> m_database;
    AppServices& m_app;
    bool m_shown = false;
    bool m_openOnShow = false; // the list opens once, with its order and conditions
    int m_sortColumn = -1; // the marked title before a click turns it
    bool m_sortAscending = false;
    bool m_closed = false;
    QMenu* m_kindMenu = nullptr;
    QMenu* m_statusMenu = nullptr;
    QList<QAction*> m_builtEntries;
};

// The page while it exists.
extern QPointer<TProtListForm> ProtListForm;

} // namespace vorlix
