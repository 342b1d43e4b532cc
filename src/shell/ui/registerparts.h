#pragma once
// What the register dialogs (meters, performers) are built from: named
// controls, their list grids, the search row, the record navigator, and the
// handling of the register's shared dataset when changes are applied, the
// current row shown and the dialog left.

#include "base/ui/named.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;

namespace vorlix
{

class DataSetModel;
class Field;
class SqlDataSet;
enum class NavigatorButton;

// A read-only list of whole rows, one selectable at a time, without row
// headers; each row `lines` text lines high.
QTableView* RegisterGrid(QWidget* parent, const char* name, DataSetModel* model, int lines);

// The label (buddy of edit) and the search field filling the rest of the row.
QHBoxLayout* SearchRow(QWidget* page, QLineEdit* edit, const QString& label);

// An empty navigator bar; NavButton adds its buttons from the left.
QWidget* NavigatorBar(QWidget* parent, const char* name);
QToolButton* NavButton(
    QWidget* bar, const char* name, const QString& glyph, const QString& tip, NavigatorButton role);

// Puts the current row into edit state and sets a field; false when there
// is no row or it cannot be edited.
bool SetRegisterField(SqlDataSet& rows, const QString& name, const QVariant& value);

// A register's date picker ("yyyy-MM-dd", drop-down calendar). It shows what
// the row stores: an empty date shows empty, never a date that is not kept.
QDateEdit* RegisterDateEdit(QWidget* parent, const char* name);
void ShowRegisterDate(QDateEdit* edit, const Field& field);
// The value a date the user picked stores: NULL for the empty date.
QVariant RegisterDateValue(const QDateEdit* edit, QDate date);

// Makes the dataset's current row current in each grid.
void ShowCurrentRow(const SqlDataSet& rows, std::initializer_list<QTableView*> grids);

// As the dialog closes: stores what it shows, a field or cell being typed in
// under scope too (a failure is told and nullopt returned: the dialog stays
// open), then leaves the shared dataset unfiltered for its other users, on
// the same row. The id of that row; null when the list was empty.
std::optional<QVariant> LeaveRegister(QWidget* scope, SqlDataSet& rows);

} // namespace vorlix
