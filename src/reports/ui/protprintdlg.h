#pragma once
// The dialog in front of printing one or many protocols, with either
// engine: all tables or the chosen kinds, the table of contents, the
// printer's options and, for one protocol, a preview. It knows no engine:
// the caller gives the preview and prints afterwards.

#include "printout/ui/printoutui.h"
#include "reportengine/printoptions.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPrintDialog;
class QPrinter;
class QPushButton;
class QTreeWidget;

namespace vorlix
{
class TDataProt;
class TSettings;
} // namespace vorlix

namespace vorlix::reports
{

class TProtPrintDlg : public QDialog
{
    Q_OBJECT
public:
    // printKinds: the main window's list of kinds the template printout prints.
    TProtPrintDlg(TDataProt& dataProt, TSettings& settings, QStringList& printKinds, QWidget* parent = nullptr);
    ~TProtPrintDlg() override;

    int ProtocolCount = 1;
    // The options the caller prints with; the dialog's own until it points elsewhere.
    report::PrintOptions* PrintOptions = nullptr;
    report::PrintOptions& OwnPrintOptions() { return m_ownOptions; }
    // The preview of the one protocol; empty hides nothing but does nothing.
    printout::BatchPreview Preview;
    bool KindListFilled = false;

    TDataProt& DataProt() const { return m_dataProt; }

    // The printer the options dialog sets up (the dialog's own by default).
    void SetPrinter(QPrinter* printer);
    QPrintDialog* OptionsDialog = nullptr;

    QFrame* OptionsPanel = nullptr;
    QCheckBox* PrintAllTableCheckBox = nullptr;
    QCheckBox* PrintTOCCheckBox = nullptr;
    QFrame* SelectTablePanel = nullptr;
    QFrame* HeadersPanel = nullptr;
    QLabel* HeadersLabel = nullptr;
    QPushButton* DeselectAllBtn = nullptr;
    QPushButton* SelectAllBtn = nullptr;
    QTreeWidget* KindListView = nullptr;
    QFrame* ButtonsPanel = nullptr;
    QPushButton* SelectPrinterBtn = nullptr;
    QPushButton* PrintPreviewBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FillKindList(bool printAll);
    void PrintAllTableCheckBoxClick();
    void SelectAllBtnClick();
    void DeselectAllBtnClick();
    void SelectPrinterBtnClick();
    // The printer's state after the options dialog, into PrintOptions.
    void TakePrinterOptions();
    void PrintPreviewBtnClick();
    void SaveSelectBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    bool FormCloseQuery();
    void setTicks(bool ticked);

    TDataProt& m_dataProt;
    TSettings& m_settings;
    QStringList& m_printKinds;
    report::PrintOptions m_ownOptions;
    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter* m_printer = nullptr;
};

// The batch question of either engine answered through the dialog.
printout::AskBatchPrint ProtPrintDialogAsk(TProtPrintDlg& dialog);

} // namespace vorlix::reports
