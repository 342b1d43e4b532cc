#pragma once
// Chooses the customer (and, with the check box, its object) whose
// protocols the list shows. It works on the database module's customers
// and objects datasets: the rows current there when it closes are the choice.

#include <QDialog>

class QCheckBox;
class QTableView;

namespace vorlix
{

class TDataProt;

class TFilterCustDlg : public QDialog
{
    Q_OBJECT
public:
    TFilterCustDlg(TDataProt& database, QWidget* parent = nullptr);

    QTableView* CustomerGrid = nullptr;
    QTableView* ObjectGrid = nullptr;
    QCheckBox* ObjectFilterCheck = nullptr;
    // Filled when the dialog closes, whatever its result.
    QString FilterText;
    QString FilterCaption;

    void done(int result) override;

private:
    TDataProt& m_database;
};

} // namespace vorlix
