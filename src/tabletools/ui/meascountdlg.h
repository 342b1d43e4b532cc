#pragma once
// "Podsumowanie": the priced measurement summary of the protocols its
// caller names. Counts and prices are edited in the grid; F5 totals; the
// menu keeps prices as defaults, copies the list and prints it.

#include "tabletools/meascount.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vorlix
{

class DataSet;
class TDataProt;
class TSettings;
class MeasCountModel;

class TMeasCountDlg : public QDialog
{
    Q_OBJECT
public:
    TMeasCountDlg(TDataProt& database, TSettings& settings, QWidget* owner = nullptr);
    ~TMeasCountDlg() override;

    // Set by the caller before every show.
    DataSet* ProtocolData = nullptr;
    QStringList ProtocolIds;

    double GrandTotal = 0;
    MeasCountSummary Summary;

    QPlainTextEdit* HeaderMemo = nullptr;
    QTableView* CalcGrid = nullptr;
    QLabel* TotalsLabel = nullptr;
    QPushButton* MoreButton = nullptr;

    void FormShow();
    void RecalcClick();
    void SaveDefPriceClick();
    void LoadDefPriceClick();
    void CopyToClipboardClick();
    void PrintReportClick();
    // Shows the printout in a preview; tests replace it.
    std::function<void(report::Report& report)> ShowPreview;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDataProt& m_database;
    TSettings& m_settings;
    MeasCountModel* m_model = nullptr;
};

} // namespace vorlix
