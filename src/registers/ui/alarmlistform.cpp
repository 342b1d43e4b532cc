#include "registers/ui/alarmlistform.h"
#include "base/ui/sortarrow.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "base/datetext.h"

#include "base/appservices.h"
#include "base/dataset/datasetmodel.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/waitcursor.h"
#include "shell/appformrules.h"
#include "shell/selerecords.h"
#include "shell/settings.h"
#include "shell/ui/pageparts.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    struct AlarmColumn {
        const char* field;
        const char* title;
        int width;
        bool fixed;
    };

    const AlarmColumn Columns[] = {
        { "alarm_number", QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Numer protokołu"), 74, false },
        { "alarm_print_date", QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Data protokołu"), 150, true },
        { "alarm_description", QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Opis daty"), 150, false },
        { "alarm_next_date", QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Data następnych pomiarów"), 80,
            true },
        { "alarm_customer_firm",
            QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Zleceniodawca pomiarów na obiekcie"), 250, false },
        { "alarm_object_description", QT_TRANSLATE_NOOP("vorlix::TAlarmListForm", "Nazwa badanego obiektu"),
            250, false },
    };

    class AlarmListModel : public DataSetModel
    {
    public:
        using DataSetModel::DataSetModel;
        QVariant headerData(int section, Qt::Orientation orientation, int role) const override
        {
            if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
                && section < int(std::size(Columns)))
                return QCoreApplication::translate("vorlix::TAlarmListForm", Columns[section].title);
            return DataSetModel::headerData(section, orientation, role);
        }
        Qt::ItemFlags flags(const QModelIndex& index) const override
        {
            return DataSetModel::flags(index) & ~Qt::ItemIsEditable;
        }
        // The dates come as text from the query: shown as dates, without a midnight time.
        QVariant data(const QModelIndex& index, int role) const override
        {
            const QVariant v = DataSetModel::data(index, role);
            const int column = index.column();
            if (role != Qt::DisplayRole || column < 0 || column >= int(std::size(Columns))
                || !QByteArray(Columns[column].field).endsWith("_date"))
                return v;
            const QDateTime dt = DateTimeFromText(v.toString());
            if (!dt.isValid())
                return v;
            const QLocale locale = ProgramLocale();
            const QString date = ShortDateFormat(locale);
            return dt.time() == QTime(0, 0) ? locale.toString(dt.date(), date)
                                            : locale.toString(dt, date + QStringLiteral(" HH:mm"));
        }
    };

    QStringList columnFields()
    {
        QStringList fields;
        for (const AlarmColumn& column : Columns)
            fields << QLatin1String(column.field);
        return fields;
    }

} // namespace

TAlarmListForm::TAlarmListForm(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent)
    : QWidget(parent)
    , m_database(database)
    , m_settings(settings)
    , m_app(app)
{
    setObjectName(QStringLiteral("AlarmListForm"));
    LastAlarmId = database.LastAlarmId;

    QPushButton* header = MakePageHeader(this,
        tr("Alarmy - kartoteka alarmów informuje o zbliżających się terminach badań lub "
           "odnowienia uprawnień"),
        2);
    AlertsDBGrid = new QTableView(this);
    AlertsDBGrid->setObjectName(QStringLiteral("AlertsDBGrid"));

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("AlarmsToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    AddRecordMoves(ToolBar, AlertsDBGrid, false);
    ToolBar->addSeparator();
    auto button = [this](const char* name, const QString& caption, QStyle::StandardPixmap icon, auto handler) {
        QAction* action = ToolBar->addAction(style()->standardIcon(icon), caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    button("RefreshButton", tr("Odśwież"), QStyle::SP_BrowserReload, [this] { RefreshButtonClick(); });
    button("DeleteButton", tr("Skasuj"), QStyle::SP_DialogDiscardButton, [this] { MarkAlarmsDone(); });
    button("FindButton", tr("Protokół"), QStyle::SP_FileDialogContentsView, [this] { OpenAlarmProtocol(); });

    Model = new AlarmListModel(database.alarms_sql, this);
    Model->setColumns(columnFields());
    AlertsDBGrid->setModel(Model);
    AlertsDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AlertsDBGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AlertsDBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AlertsDBGrid->setAlternatingRowColors(true);
    AlertsDBGrid->verticalHeader()->hide();
    AlertsDBGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* titles = AlertsDBGrid->horizontalHeader();
    PointSortArrowsAsValuesRun(titles);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    for (int c = 0; c < int(std::size(Columns)); ++c) {
        // A title is never cut: the column is at least as wide as its title.
        const int titleWidth = titles->fontMetrics().horizontalAdvance(tr(Columns[c].title)) + 24;
        titles->resizeSection(c, qMax(Columns[c].width, titleWidth));
        if (Columns[c].fixed)
            titles->setSectionResizeMode(c, QHeaderView::Fixed);
    }
    titles->setStretchLastSection(true);
    disconnect(titles, &QHeaderView::sectionPressed, AlertsDBGrid, nullptr);
    connect(titles, &QHeaderView::sectionClicked, this, &TAlarmListForm::AlertsDBGridTitleClick);
    connect(AlertsDBGrid, &QAbstractItemView::doubleClicked, this, [this] { OpenAlarmProtocol(); });
    connect(AlertsDBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            DataSet& alarms = *m_database.alarms_sql;
            if (current.isValid() && alarms.Active() && alarms.RecNo() != current.row() + 1)
                alarms.SetRecNo(current.row() + 1);
        });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(ToolBar);
    layout->addWidget(AlertsDBGrid, 1);

    if (database.Connected()) {
        // The list opens on the alarm the page stood on last time, in the default order.
        database.LastAlarmId = LastAlarmId;
        Rebuild(QString());
    }
}

TAlarmListForm::~TAlarmListForm()
{
    if (m_database.Connected()) {
        const int id = CurrentAlarmId();
        if (id >= 0)
            LastAlarmId = id;
    }
    m_settings.GridListLinesCount = AlertsDBGrid->property("linesPerRow").toInt();
    m_database.LastAlarmId = LastAlarmId;
}

void TAlarmListForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    HidePageMenus();
    const int lines = m_settings.GridListLinesCount > 0 ? qMin(m_settings.GridListLinesCount, 10) : 2;
    AlertsDBGrid->setProperty("linesPerRow", lines);
    AlertsDBGrid->verticalHeader()->setDefaultSectionSize(lines * AlertsDBGrid->fontMetrics().lineSpacing() + 6);
    Reposition();
    AlertsDBGrid->setFocus();
}

void TAlarmListForm::HidePageMenus()
{
    auto* bar = window()->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar"));
    if (!bar)
        return;
    for (QAction* entry : bar->actions()) {
        const int tag = entry->property("tag").toInt();
        if (tag == 2001 || tag == 2002)
            entry->setVisible(false);
    }
}

int TAlarmListForm::CurrentAlarmId() const
{
    const DataSet& alarms = *m_database.alarms_sql;
    if (!alarms.Active() || alarms.IsEmpty())
        return -1;
    const Field* id = alarms.FindField(QStringLiteral("alarm_id"));
    return id && !id->IsNull() ? id->AsInteger() : -1;
}

void TAlarmListForm::Reposition()
{
    const DataSet& alarms = *m_database.alarms_sql;
    if (alarms.Active() && !alarms.IsEmpty())
        AlertsDBGrid->selectionModel()->setCurrentIndex(
            Model->index(alarms.RecNo() - 1, 0), QItemSelectionModel::NoUpdate);
}

void TAlarmListForm::Rebuild(const QString& order)
{
    const int count = m_database.RefreshAlarms(order);
    AlertsDBGrid->clearSelection();
    Reposition();
    m_app.SetStatusTexts(count, QStringLiteral("0"), QStringLiteral("0"));
}

void TAlarmListForm::AlertsDBGridTitleClick(int column)
{
    if (!m_database.Connected() || !m_database.alarms_sql->Active() || column < 0
        || column >= int(std::size(Columns)))
        return;
    // The first click on a title sorts ascending, the next one descending.
    const bool ascending = !(m_sortColumn == column && m_sortAscending);
    const QString order
        = QLatin1String(Columns[column].field) + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    const int current = CurrentAlarmId();
    if (current >= 0)
        LastAlarmId = current;
    SortOrder = order;
    m_database.LastAlarmId = LastAlarmId;
    Rebuild(order);
    m_sortColumn = column;
    m_sortAscending = ascending;
    AlertsDBGrid->horizontalHeader()->setSortIndicatorShown(true);
    AlertsDBGrid->horizontalHeader()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TAlarmListForm::RefreshButtonClick()
{
    if (!m_database.Connected() || !m_database.alarms_sql->Active())
        return;
    m_database.ReopenAndLocate(*m_database.alarms_sql, QStringLiteral("alarm_id"));
    Reposition();
}

void TAlarmListForm::OpenAlarmProtocol()
{
    const int id = CurrentAlarmId();
    if (!m_database.Connected() || id < 0)
        return;
    m_database.CurrentProtocolId = id;
    m_app.OpenPage(Page::Protocols, -1);
}

void TAlarmListForm::MarkAlarmsDone()
{
    if (!m_database.Connected() || !m_database.alarms_sql->Active() || m_database.alarms_sql->IsEmpty())
        return;
    WaitCursor wait;
    AlertsDBGrid->setEnabled(false);
    const TSeleRecords selected(AlertsDBGrid->selectionModel(), QStringLiteral("alarm_id"));
    for (const QString& key : selected.Keys) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bool ok = false;
        const int protocolId = key.toInt(&ok);
        if (ok)
            m_database.DisableProtocolAlarms(protocolId);
    }
    const int current = CurrentAlarmId();
    if (current >= 0)
        LastAlarmId = current;
    m_database.LastAlarmId = LastAlarmId;
    Rebuild(SortOrder);
    AlertsDBGrid->setEnabled(true);
    AlertsDBGrid->setFocus();
}

} // namespace vorlix
