#pragma once
// "Zleceniodawca": edits the current row of customers_sql, which the caller
// has put into edit or insert state. It shows the row as stored when it
// opens. OK refuses an empty name and a code another customer has, and
// otherwise stores what the user changed, merged into the row as stored
// then, with the address composed from the merged row; when another user
// changed the customer meanwhile it says so, shows the new values and
// waits for OK again (RecordEdit). The caller cancels the row when the
// dialog is cancelled.

#include <QDialog>
#include <QHash>

#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vorlix
{

class RecordEdit;
class TDataProt;

class TCustomerEditDlg : public QDialog
{
    Q_OBJECT
public:
    TCustomerEditDlg(TDataProt& database, QWidget* owner = nullptr);
    ~TCustomerEditDlg() override;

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
    // The values shown, from the row as stored; the edits the user changed keep theirs.
    void ShowStored(const QVariantMap& keep = {});
    QVariantMap Changes() const;

    TDataProt& m_database;
    std::vector<std::pair<QLineEdit*, QString>> m_bound;
    std::unique_ptr<RecordEdit> m_edit;
    QHash<QString, QString> m_shown; // column: the text shown from the stored row
};

} // namespace vorlix
