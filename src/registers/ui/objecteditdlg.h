#pragma once
// "Obiekty": edits the current row of objects_sql, which the caller has put
// into edit or insert state, with the fields of the object's type. The next
// test date follows the test date and interval. "Zmień" moves the object to
// another customer; the move is stored with OK and forgotten on "Anuluj".
// As the customer editor, it shows the row as stored when it opens and
// stores only what the user changed, merged into the row as stored then,
// with the next test date made from the merged row; a row another user
// changed meanwhile is shown anew before anything is written (RecordEdit).

#include "registers/objectregister.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace vorlix
{

class RecordEdit;
class TDataProt;

class TObjectEditDlg : public QDialog
{
    Q_OBJECT
public:
    TObjectEditDlg(TDataProt& database, QWidget* owner = nullptr);
    ~TObjectEditDlg() override;

    void UpdateNextTestDate();
    // The first call shows the customer list; later calls take the customer
    // chosen in it as the new owner.
    void ChangeOwner();
    // The customer the object will belong to after OK.
    int OwnerId() const { return m_ownerId; }

    QTabWidget* PageControl = nullptr;
    QLineEdit* IdTxtEdit = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QStackedWidget* DetailPages = nullptr;
    QComboBox* IntervalCombo = nullptr;
    QDateEdit* TestDateEdit = nullptr;
    QDateEdit* NextDateEdit = nullptr;
    QPushButton* ChangeOwnerBtn = nullptr;
    QListWidget* CustomerList = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    // The widget bound to a field on the sheet of the object's type (or a common one).
    QWidget* Editor(const QString& field) const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        QWidget* widget;
        QString field;
        int type; // -1: every type
    };
    QWidget* BuildDetails();
    QWidget* BuildOwnerTab();
    QLineEdit* LineEdit(int type, const char* field);
    QComboBox* Combo(int type, const char* field, const QStringList& items, bool editable);
    QComboBox* ValueCombo(int type, const char* field, const QList<ValueText>& items);
    void LoadValues();
    void ShowValue(const Binding& b, const QVariant& value);
    // What a field's widget shows, as two showings compare.
    QVariant Shown(const Binding& b) const;
    // The row as stored in the fields; the fields the user changed keep theirs.
    void ShowStored(const QVariantMap& keep = {});
    // The values of the fields the user changed, as the row takes them.
    QVariantMap Changes() const;
    void ShowOwner();
    QString FirmOf(int customerId) const;

    TDataProt& m_database;
    std::vector<Binding> m_bound;
    std::unique_ptr<RecordEdit> m_edit;
    QVariantMap m_shown; // field: what its widget showed of the stored row
    int m_type = 0;
    int m_ownerId = -1;
    int m_originalOwnerId = -1;
    QLabel* m_ownerLabels[2] = {};
    QLabel* m_listTitle = nullptr;
    bool m_loading = false;
};

} // namespace vorlix
