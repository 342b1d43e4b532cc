#pragma once
// The alarms page ("Alarmy"): the next-test dates of protocols that fall due
// within the alarm period. Title clicks sort, "Protokół" opens the protocol
// in the list, "Skasuj" switches off every date of the selected protocols.

#include <QWidget>

class QTableView;
class QToolBar;

namespace vorlix
{

class AppServices;
class DataSetModel;
class TDataProt;
class TSettings;

class TAlarmListForm : public QWidget
{
    Q_OBJECT
public:
    TAlarmListForm(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent = nullptr);
    ~TAlarmListForm() override;

    int LastAlarmId = -1;
    QString SortOrder;

    QTableView* AlertsDBGrid = nullptr;
    DataSetModel* Model = nullptr;
    QToolBar* ToolBar = nullptr;

    void AlertsDBGridTitleClick(int column);
    void RefreshButtonClick();
    void OpenAlarmProtocol();
    void MarkAlarmsDone();
    void HidePageMenus();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Rebuild(const QString& order);
    int CurrentAlarmId() const;
    void Reposition();

    TDataProt& m_database;
    TSettings& m_settings;
    AppServices& m_app;
    int m_sortColumn = -1;
    bool m_sortAscending = false;
};

} // namespace vorlix
