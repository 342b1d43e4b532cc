#pragma once
// Picks the circuit (or device) text of a result row from the circuits
// catalogue, filtered by measurement kind, and offers to add a typed text
// that the catalogue does not hold yet.

#include <QDialog>

#include <set>

class QComboBox;
class QLineEdit;
class QTableView;
class QTreeWidget;
class QWidget;

namespace vorlix
{

class TDataProt;
class TSettings;

class TCircutsDlg : public QDialog
{
    Q_OBJECT
public:
    TCircutsDlg(TDataProt& dataProt, TSettings& settings, QWidget* parent = nullptr);

    int KindId = 0;
    QString InitialText;
    QString LastText;

    QTreeWidget* FilterTreeView = nullptr;
    QLineEdit* CircutsEdit = nullptr;
    QTableView* CircutsDBGrid = nullptr;
    QWidget* OptionPanel = nullptr;
    QComboBox* AppendCircuitComboBox = nullptr;

    // The kinds whose circuits are offered; empty: all.
    std::set<int> FilterKinds() const { return m_kinds; }
    void FilterTreeViewSelectionChange();
    // Whether the catalogue holds exactly this text.
    bool CatalogueHolds(const QString& text) const;
    // The close query of OK; true lets the dialog close.
    bool CloseQuery();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillKindTree();
    void InstallKeys();
    void CopyCurrent();
    QString CurrentDescription() const;

    TDataProt& m_dataProt;
    TSettings& m_settings;
    std::set<int> m_kinds;
    bool m_allKinds = true;
};

} // namespace vorlix
