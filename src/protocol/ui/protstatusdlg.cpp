/*
 * Builds a fixed-size dialog around the shared status dataset. The base class takes the dataset
 * and the access test and makes the grid, while the code here supplies the four columns and the
 * delegates that draw and change their values. Columns are looked up by field name in the grid's
 * model, so the grid has to exist before the columns are set up. The run function binds the access
 * test to the same database and blocks until the dialog is closed.
 */
#include "protocol/ui/protstatusdlg.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "database/database.h"
#include "shell/login.h"
#include "shell/ui/leveldelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vorlix
{

namespace
{

    // A check box for 1 and 0, toggled by a click while the grid may edit.
    class PrintDelegate : public QStyledItemDelegate
    {
    public:
        explicit PrintDelegate(QAbstractItemView* view)
            : QStyledItemDelegate(view)
            , m_view(view)
        {
        }

        void paint(
            QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            // initStyleOption has filled in the display text; clearing it keeps the cell's
            // background and selection but prints no number beside the box.
            item.text.clear();
            QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
            QStyleOptionButton box;
            box.rect = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
            box.rect.moveCenter(option.rect.center());
            // Only 1 is drawn checked; a value that does not convert to a number reads as 0.
            box.state = QStyle::State_Enabled
                | (index.data(Qt::EditRole).toInt() == 1 ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        }
        QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
        {
            // With no editor the number never opens for typing; a click reaches editorEvent
            // instead.
            return nullptr;
        }
        bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&,
            const QModelIndex& index) override
        {
            // Acting on the release alone gives one toggle per click. setData is called directly
            // below, so this test of the edit triggers is what stops the toggle in a read-only
            // grid.
            if (event->type() != QEvent::MouseButtonRelease
                || m_view->editTriggers() == QAbstractItemView::NoEditTriggers)
                return false;
            return model->setData(index, index.data(Qt::EditRole).toInt() == 1 ? 0 : 1, Qt::EditRole);
        }

    private:
        QAbstractItemView* m_view;
    };

} // namespace

TProtStatusDlg::TProtStatusDlg(TDataProt& database, std::function<bool(int)> checkAccess, QWidget* owner)
    : TDictionaryDlg(database.p_status_sql, database.Connected(), std::move(checkAccess), owner)
{
    setObjectName(QStringLiteral("ProtStatusDlg"));
    setWindowTitle(tr("Statusy protokołów"));
    StatusDBGrid = MakeGrid(this, QStringLiteral("StatusDBGrid"));
    FinishLayout(StatusDBGrid);
    setFixedSize(634, 392);
    // The size is fixed before this, so rect() is final and the window is centred on the screen's
    // available area.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    SetUpColumns();
}

void TProtStatusDlg::SetUpColumns()
{
    // QT_TR_NOOP only marks the titles for translation; what is passed on is still the source
    // text.
    SetUpFields(
        { { "print", QT_TR_NOOP("Drukuj"), 50 }, { "description", QT_TR_NOOP("Opis rodzaju protokołu"), 283 },
            { "access_permissions", QT_TR_NOOP("Edycja protokołu"), 140 },
            { "setstatus_permissions", QT_TR_NOOP("Ustawienie statusu"), 140 } });
    QTableView* grid = StatusDBGrid;
    auto columnOf = [this](const char* field) {
        const auto* m = qobject_cast<const DataSetModel*>(StatusDBGrid->model());
        return m ? m->columnOf(QString::fromLatin1(field)) : -1;
    };
    const int print = columnOf("print");
    if (print >= 0) {
        // The view does not take ownership of a column delegate; the grid as its parent deletes
        // it.
        grid->setItemDelegateForColumn(print, new PrintDelegate(grid));
        // With print 70 wide instead of 50, a description of 283 shrinks to 263, so the total
        // width stays the same.
        grid->horizontalHeader()->setSectionResizeMode(print, QHeaderView::Fixed);
        // A print title wider in another language takes its room from the description's.
        if (const int description = columnOf("description"); description >= 0)
            grid->setColumnWidth(
                description, grid->columnWidth(description) - (grid->columnWidth(print) - 50));
    }
    for (const char* level : { "access_permissions", "setstatus_permissions" })
        if (const int column = columnOf(level); column >= 0)
            grid->setItemDelegateForColumn(column, new LevelPickDelegate(grid));
}

int RunProtStatusDlg(TDataProt& database, QWidget* owner)
{
    // Holding the database by reference is enough, since the dialog does not outlive this call.
    TProtStatusDlg dialog(
        database, [&database](int aclId) { return database.CheckAccess(aclId); }, owner);
    return dialog.exec();
}

} // namespace vorlix
