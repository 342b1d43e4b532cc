#pragma once
// "Zleceniodawca": edits the current row of customers_sql, which the caller
// has put into edit or insert state. OK refuses an empty name and a code
// another customer has, and otherwise stores the row with its composed
// address; the caller cancels the row when the dialog is cancelled.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vorlix
{

class TDataProt;

class TCustomerEditDlg : public QDialog
{
    Q_OBJECT
public:
    TCustomerEditDlg(TDataProt& database, QWidget* owner = nullptr);

    // The address the street, zip and post edits give.
    QString ComposeAddress() const;
    // False (with the warning) when another customer has the code of the id edit.
    bool CheckIdTxtUnique();

    QTabWidget* PageControl = nullptr;
    QLineEdit* IdTxtEdit = nullptr;
    QLineEdit* FirmEdit = nullptr;
    QLineEdit* StreetEdit = nullptr;
    QLineEdit* ZipEdit = nullptr;
    QLineEdit* PostEdit = nullptr;
    QLineEdit* AddressEdit = nullptr;
    QLineEdit* FirstNameEdit = nullptr;
    QLineEdit* LastNameEdit = nullptr;
    QLineEdit* PhoneEdit = nullptr;
    QLineEdit* FaxEdit = nullptr;
    QLineEdit* EmailEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddEdit(const char* name, const char* field);
    void LoadValues();
    bool WriteValues();

    TDataProt& m_database;
    std::vector<std::pair<QLineEdit*, QString>> m_bound;
};

} // namespace vorlix
