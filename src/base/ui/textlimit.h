#pragma once
// Stops input at a column's length, counted as the database counts it
// (characters, see base/textlength.h): a key or a paste that would not fit
// is refused whole, and the user is told beside the field. chars <= 0: no limit.

class QComboBox;
class QLineEdit;
class QModelIndex;
class QString;
class QWidget;

namespace vorlix
{

void LimitTextLength(QLineEdit* edit, int chars);
// An editable combo box: its typed text.
void LimitTextLength(QComboBox* combo, int chars);
// A cell editor (line edit or editable combo box) of index: the length
// its model tells under TextLimitRole.
void LimitCellEditor(QWidget* editor, const QModelIndex& index);
// What the user is told when a text does not fit.
QString TextLimitNotice(int chars);

} // namespace vorlix
