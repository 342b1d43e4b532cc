#pragma once
// Chooses the measurement kinds the protocol list shows: any of the
// selected kinds (the general kind is not offered).

#include <QDialog>
#include <QSqlDatabase>

class QTreeWidget;

namespace vorlix
{

class TFilterTypeDlg : public QDialog
{
    Q_OBJECT
public:
    TFilterTypeDlg(const QSqlDatabase& db, QWidget* parent = nullptr);

    QTreeWidget* KindListView = nullptr;
    // Filled when the dialog closes, whatever its result.
    QString FilterText;
    QString FilterCaption;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillKinds();
    QSqlDatabase m_db;
};

} // namespace vorlix
