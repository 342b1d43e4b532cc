#pragma once
// "Rodzaje protokołów": the protocol kinds (p_type), which protocols point
// at through prot.type_id. Read-only for users below entry 13 of the
// access list, as the statuses are.

#include "protocol/ui/dictionarydlg.h"

namespace vorlix
{

class TDataProt;

class TProtTypeDlg : public TDictionaryDlg
{
    Q_OBJECT
public:
    TProtTypeDlg(TDataProt& database, std::function<bool(int aclId)> checkAccess, QWidget* owner = nullptr);

    QWidget* Panel1 = nullptr;
    QTableView* TypeDBGrid = nullptr;

protected:
    void SetUpColumns() override;
};

// Shows the dialog modally over owner; its modal result.
int RunProtTypeDlg(TDataProt& database, QWidget* owner);

} // namespace vorlix
