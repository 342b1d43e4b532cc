#pragma once
// The transfer viewer (page 3 with a transfer id): the current transfer's
// number, date and editable description, the tree of the meter's memory,
// and the readings under the selected node with every quantity and the raw
// values titled for the transfer's type. Readings get their measurement
// kinds here, automatically or as chosen for the selected rows.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;
class QToolBar;
class QToolButton;
class QTreeView;

namespace vorlix
{

class AppServices;
class HeaderedDataSetModel;
class TDataProt;
class TDataTransfers;

class TTransferEditForm : public QWidget
{
    Q_OBJECT
public:
    TTransferEditForm(TDataProt& database, AppServices& app, TDataTransfers& store, int transferId,
        QWidget* parent = nullptr);
    ~TTransferEditForm() override;

    const int TransferId;

    QToolBar* TransferActionToolBar = nullptr;
    QAction* ProtEditCloseAction = nullptr;
    QAction* TransferValueStrechAct = nullptr;
    QAction* AutoSetTypeAct = nullptr;
    QToolButton* AutoSetTypeButton = nullptr;
    QMenu* KindMenu = nullptr; // the drop-down list of "Przypisz do tabel"
    QPlainTextEdit* Description = nullptr;
    QLabel* TransferIdLabel = nullptr;
    QLabel* TransferDateLabel = nullptr;
    QTreeView* TransferValuesTree = nullptr;
    QStandardItemModel* TreeModel = nullptr;
    QTableView* TransferValuesGrid = nullptr;
    HeaderedDataSetModel* Model = nullptr;
    QMenu* PopupMenu = nullptr;

    // Number of the grid's first raw-value column (value1).
    static constexpr int FirstRawColumn = 17;

    void ProtEditCloseActionExecute();
    void TransferValueStrechActExecute();
    void TransferValuesTreeAfterSelectionChange();
    void AutoSetTypeActExecute();
    void BuildKindActions();
    void PopupMenuPopup();
    // kind and symbol of the chosen entry: the selected readings get them
    // (kind 1 deduces each reading's kind).
    void ManualSetTypeClick(int kind, const QString& symbol);
    void SetValueColumns();
    // Writes a changed description; false when the database refused (reported).
    bool PostDescription();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kind {
        int id;
        QString symbol;
        QString description;
    };
    // The kinds catalogue by position; false on a database error (reported).
    bool ReadKinds(QList<Kind>* kinds);
    // An entry of the kinds' lists that gives the selected readings its kind.
    void AddKindEntry(QMenu* menu, const QString& caption, int kind, const QString& symbol);
    void ShowHeader();
    void ApplyColumnWidths();

    TDataProt& m_database;
    AppServices& m_app;
    TDataTransfers& m_store;
    // Thirty-odd columns fitted to the page could not be read: own widths first.
    bool m_stretched = false;
};

} // namespace vorlix
