#pragma once
// The catalogue of protective devices shown read-only where no picker is
// installed: nothing is chosen or written.

#include "shell/ui/protectionpicker.h"

#include <QDialog>

#include <memory>

class QTableView;

namespace vorlix
{

class DataSet;
class TDataProt;
class TPData;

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
