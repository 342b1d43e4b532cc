#pragma once
// The protective-device picker as the result grid uses it: filled from the
// current row, shown, and on OK written into each selected row. The device
// catalogue dialog implements it; the editor only knows this interface.

namespace vorlix
{

class DataSet;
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

} // namespace vorlix
