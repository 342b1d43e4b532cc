#include "shell/ui/registerparts.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "base/datetext.h"

#include "base/dataset/datasetmodel.h"
#include "base/dataset/sqldataset.h"
#include "base/ui/dateedit.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/catalogueedits.h"
#include "shell/ui/gridheaderview.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace vorlix
{

QTableView* RegisterGrid(QWidget* parent, const char* name, DataSetModel* model, int lines)
{
    auto* grid = Named(new QTableView(parent), name);
    grid->setHorizontalHeader(new GridHeaderView(grid));
    grid->setModel(model);
    grid->setWordWrap(true);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(lines * grid->fontMetrics().lineSpacing() + 6);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QHBoxLayout* SearchRow(QWidget* page, QLineEdit* edit, const QString& label)
{
    auto* row = new QHBoxLayout;
    auto* searchLabel = Named(new QLabel(label, page), "SearchLabel");
    searchLabel->setBuddy(edit);
    row->addWidget(searchLabel);
    row->addWidget(edit, 1);
    return row;
}

QWidget* NavigatorBar(QWidget* parent, const char* name)
{
    auto* bar = Named(new QWidget(parent), name);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    return bar;
}

QToolButton* NavButton(
    QWidget* bar, const char* name, const QString& glyph, const QString& tip, NavigatorButton role)
{
    auto* button = Named(new QToolButton(bar), name);
    button->setText(glyph);
    button->setToolTip(tip);
    auto* layout = static_cast<QHBoxLayout*>(bar->layout());
    layout->insertWidget(layout->count() - 1, button); // before the closing stretch
    SetNavigatorButton(button, role);
    return button;
}

bool SetRegisterField(SqlDataSet& rows, const QString& name, const QVariant& value)
{
    if (!rows.Active() || (rows.IsEmpty() && rows.State() == DataSetState::Browse))
        return false;
    if (rows.State() == DataSetState::Browse && !rows.Edit())
        return false;
    rows.FieldByName(name).SetValue(value);
    return true;
}

QDateEdit* RegisterDateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new TDateEdit(parent), name);
    edit->setDisplayFormat(ShortDateFormat(ProgramLocale()));
    // The lowest date stands for "no date" and shows as an empty box.
    edit->setMinimumDate(QDate(1900, 1, 1));
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(edit->minimumDate()); // empty until a record shows its date
    return edit;
}

void ShowRegisterDate(QDateEdit* edit, const Field& field)
{
    edit->setDate(field.IsNull() || !field.AsDateTime().isValid() ? edit->minimumDate() : field.AsDateTime().date());
}

QVariant RegisterDateValue(const QDateEdit* edit, QDate date)
{
    return date == edit->minimumDate() ? QVariant() : QVariant(WallClock(date));
}

void ShowCurrentRow(const SqlDataSet& rows, std::initializer_list<QTableView*> grids)
{
    const int row = rows.Active() ? rows.RecNo() - 1 : -1;
    if (row < 0)
        return;
    for (QTableView* grid : grids)
        if (grid->currentIndex().row() != row)
            grid->setCurrentIndex(grid->model()->index(row, 0));
}

std::optional<QVariant> LeaveRegister(QWidget* scope, SqlDataSet& rows)
{
    if (!StoreCatalogueEdits(scope, { &rows }))
        return std::nullopt;
    const QVariant id = rows.IsEmpty() ? QVariant() : rows.FieldByName(QStringLiteral("id")).Value();
    rows.SetFiltered(false);
    rows.OnFilterRecord = nullptr;
    rows.Refilter();
    if (id.isValid())
        rows.Locate(QStringLiteral("id"), id);
    return id;
}

} // namespace vorlix
