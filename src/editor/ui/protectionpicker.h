#pragma once
// The protective-device picker as the result grid uses it: filled from the
// current row, shown, and on OK written into each selected row. The device
// catalogue dialog implements it; until then the catalogue is shown
// read-only and nothing is written.

#include <QDialog>

#include <memory>

class QTableView;

namespace vorlix
{

class DataSet;
class TDataProt;
class TPData;

class ProtectionPicker
{
public:
    virtual ~ProtectionPicker() = default;
    // Takes the device of the current row of rows.
    virtual void LoadFromMeasRow(TPData& data, DataSet& rows) = 0;
    // Shown modally; QDialog::Accepted when a device was chosen.
    virtual int Show() = 0;
    // Writes the chosen device into the current row of rows.
    virtual bool SaveToMeasRow(DataSet& rows) = 0;
};

// The catalogue of protective devices, read-only: nothing is chosen.
class TProtectionsView : public QDialog, public ProtectionPicker
{
    Q_OBJECT
public:
    TProtectionsView(TDataProt& dataProt, QWidget* parent = nullptr);

    void LoadFromMeasRow(TPData& data, DataSet& rows) override;
    int Show() override;
    bool SaveToMeasRow(DataSet&) override { return false; }

    QTableView* ProtectionsGrid = nullptr;

private:
    TDataProt& m_dataProt;
};

} // namespace vorlix
