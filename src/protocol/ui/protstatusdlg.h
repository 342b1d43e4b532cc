#pragma once
// "Statusy protokołów": the protocol statuses (p_status), which protocols
// point at through prot.status_id. Read-only for users below entry 13 of
// the access list.

#include "protocol/ui/dictionarydlg.h"

namespace vorlix
{

class TDataProt;

class TProtStatusDlg : public TDictionaryDlg
{
    Q_OBJECT
public:
    // checkAccess: the access test for an entry of the access list.
    TProtStatusDlg(TDataProt& database, std::function<bool(int aclId)> checkAccess, QWidget* owner = nullptr);

    QTableView* StatusDBGrid = nullptr;

protected:
    void SetUpColumns() override;
};

// Shows the dialog modally over owner; its modal result.
int RunProtStatusDlg(TDataProt& database, QWidget* owner);

} // namespace vorlix
