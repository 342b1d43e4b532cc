#pragma once
// "Badanie elektronarzędzi": edits the current row of a power-tool table
// (kind 9). Every control writes into the row as the user edits it, so a
// value field or the external inspection recalculates the verdict at once;
// choosing a class fills the required values of that class quietly.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace vorlix
{

class TPData;

class TToolsEditDlg : public QDialog
{
    Q_OBJECT
public:
    TToolsEditDlg(QWidget* owner, TPData* data);

    TPData* ProtData = nullptr;

    QComboBox* DBComboBoxClass = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    QLineEdit* DBEdit4 = nullptr;
    QCheckBox* CheckBox = nullptr;
    QWidget* PanelClassI = nullptr;
    QLineEdit* DBEditClassIValue3 = nullptr;
    QLineEdit* DBEditClassIValue4 = nullptr;
    QLineEdit* DBEditClassIValue5 = nullptr;
    QLineEdit* DBEditClassIValue6 = nullptr;
    QToolButton* SpeedButtonEqual = nullptr;
    QWidget* PanelClassII = nullptr;
    QLineEdit* DBEditValue3 = nullptr;
    QLineEdit* DBEditValue4 = nullptr;
    QLineEdit* DBEditValue5 = nullptr;
    QLineEdit* DBEditValue6 = nullptr;
    QComboBox* DBComboBox1 = nullptr;
    QComboBox* DBComboBox2 = nullptr;
    QComboBox* DBComboBox3 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

    void FormShow();
    void DBComboBoxClassChange();
    void CheckBoxClick();
    void SpeedButtonEqualClick();
    // Shows the row's values in every control.
    void ShowRow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* NumberEdit(const QString& field, QWidget* parent);
    QComboBox* AnswerCombo(const QString& field, QWidget* parent);
    bool Write(const QString& field, const QVariant& value);
    QList<QWidget*> m_panelItems;
    QList<QLabel*> m_measuredLabels;
    QList<QLabel*> m_requiredLabels;
    QStackedWidget* m_panels = nullptr;
    QLabel* m_classIComputed = nullptr;
    QLabel* m_classIRequired = nullptr;
    bool m_showing = false;
};

} // namespace vorlix
