#pragma once
// The import of one Metrel ES Manager project file (".padfx"): shows who
// made the database, when it was saved, its owner and instruments; another
// file may be chosen; "Importuj" stores it as one transfer.

#include <QDialog>

class QLabel;
class QPushButton;

namespace vorlix
{

class TDataTransfers;
class TSettings;

class TMetrelInDlg : public QDialog
{
    Q_OBJECT
public:
    TMetrelInDlg(TDataTransfers& store, TSettings& settings, QWidget* parent = nullptr);

    // The file shown and imported; set before the dialog is shown.
    QString FileName;
    // A transfer was stored by "Importuj".
    bool Imported = false;

    // Shows the information of FileName (or why it cannot be read).
    void ReadInformation();
    void OpenBtnClick();

    QLabel* InfoLabel = nullptr;
    QPushButton* OpenBtn = nullptr;
    QPushButton* GoButton = nullptr;
    QPushButton* CloseButton = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDataTransfers& m_store;
    TSettings& m_settings;
};

} // namespace vorlix
